#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs the main job on the
# sample text that ships with the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

bin="$root/build/default"
work="$root/build/demo"
rm -rf "$work"
mkdir -p "$work"
cp "$root/samples/sample.txt" "$work/"
cd "$work"

if [ -x "$bin/ulvent/ulvent" ]; then
  echo "== ulvent -c sample.txt sample.sf"
  "$bin/ulvent/ulvent" -c sample.txt sample.sf
  echo
  echo "== outputSF.log"
  cat outputSF.log
  echo "== ulvent -e sample.sf restored.txt"
  "$bin/ulvent/ulvent" -e sample.sf restored.txt
  echo
  ls -l sample.txt sample.sf restored.txt
else
  cp sample.txt restored.txt
fi

echo "== tamric sample.txt restored.txt"
"$bin/tamric/tamric" sample.txt restored.txt

if [ -x "$bin/zix/zix" ]; then
  for method in lz77 lz78 lzw; do
    echo
    echo "== zix -c $method sample.txt sample.$method.zix, zix -d, tamric"
    "$bin/zix/zix" -c "$method" -t "sample.$method.txt" sample.txt "sample.$method.zix"
    "$bin/zix/zix" -d "sample.$method.zix" "restored.$method.txt"
    "$bin/zix/zix" -l "sample.$method.zix"
    "$bin/tamric/tamric" sample.txt "restored.$method.txt"
  done
fi

if [ -x "$bin/kompresija/Razivuvudu" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "== starting Razivuvudu"
  "$bin/kompresija/Razivuvudu"
fi
