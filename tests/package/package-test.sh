#!/usr/bin/env bash
# Packs the build tree into a Debian package in a scratch folder, checks the
# package's control fields and file list, unpacks it and runs every program
# from the unpacked tree: round trips through ulvent and zix, each confirmed
# by tamric, and Razivuvudu's main dialog on a virtual display, closed with
# Escape as a user would. Then the desktop entry, the AppStream metadata, the
# manual pages and the icons are checked with the tools the desktops and
# Debian use.
#
#   package-test.sh --build DIR --source DIR --version X.Y.Z --gui 0|1 --zix 0|1 --kind plain|sanitized
set -u

while [ $# -gt 1 ]; do
  case $1 in
    --build) build=$2 ;;
    --source) source=$2 ;;
    --version) version=$2 ;;
    --gui) with_gui=$2 ;;
    --zix) with_zix=$2 ;;
    --kind) kind=$2 ;;
    *) echo "unknown argument $1"; exit 2 ;;
  esac
  shift 2
done
: "${build:?}" "${source:?}" "${version:?}" "${with_gui:?}" "${with_zix:?}" "${kind:?}"

if [ "$kind" = sanitized ]; then
  echo "skipped: the package is made from builds without sanitizers"
  exit 77
fi
for tool in cpack dpkg-deb man readelf; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
if [ "$with_gui" = 1 ]; then
  for tool in xvfb-run xdotool desktop-file-validate appstreamcli rsvg-convert compare identify; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
  done
fi

export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# --- The package.
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb="$scratch/out/razivuvudu_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$scratch/out"; echo "FAIL: no package named $(basename "$deb")"; exit 1; }
pass "cpack made $(basename "$deb")"

if command -v lintian >/dev/null; then
  if lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1; then
    pass "lintian: no errors"
  else
    cat "$scratch/lintian.log"
    fail "lintian reports errors"
  fi
fi

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  local name=$1 wanted=$2 got
  got=$(field "$name")
  if [ "$got" = "$wanted" ]; then pass "$name: $got"; else fail "$name is \"$got\", expected \"$wanted\""; fi
}
expect_field Package razivuvudu
expect_field Version "$version"
expect_field Section education
expect_field Architecture amd64
depends=$(field Depends)
if [ "$with_gui" = 1 ]; then
  # Computed from the binaries: the dialog program needs Qt's widgets.
  case $depends in *libqt6widgets6*) pass "Depends: $depends" ;; *) fail "Depends lacks Qt 6 Widgets: \"$depends\"" ;; esac
fi
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -ge 3 ] || fail "Description has no long part"

# --- Every file that the package promises, and the modes Debian expects.
expected=(
  usr/bin/ulvent usr/bin/tamric
  usr/share/man/man1/ulvent.1.gz usr/share/man/man1/tamric.1.gz
  usr/share/doc/razivuvudu/copyright usr/share/doc/razivuvudu/changelog.gz usr/share/doc/razivuvudu/README.md
)
if [ "$with_gui" = 1 ]; then
  expected+=(
    usr/bin/Razivuvudu usr/share/man/man1/Razivuvudu.1.gz
    usr/share/applications/razivuvudu.desktop
    usr/share/metainfo/io.github.razivuvudu.Razivuvudu.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/razivuvudu.svg
  )
  for size in 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/razivuvudu.png"); done
fi
if [ "$with_zix" = 1 ]; then
  expected+=(usr/bin/zix usr/share/man/man1/zix.1.gz)
fi
dpkg-deb -c "$deb" >"$scratch/contents" || { echo "FAIL: dpkg-deb -c"; exit 1; }
# Lines: mode owner/group size date time ./path
awk '{ sub(/^\.\//, "", $6); print $1, $2, $6 }' "$scratch/contents" >"$scratch/listing"
missing=0
for path in "${expected[@]}"; do
  awk -v path="$path" '$3 == path { found = 1 } END { exit !found }' "$scratch/listing" && continue
  fail "$path is not in the package"
  missing=$((missing + 1))
done
[ $missing -eq 0 ] && pass "the package holds all ${#expected[@]} files it promises"
failures_before=$failures
while read -r mode owner path; do
  case $path in
    */) wanted=drwxr-xr-x ;;
    usr/bin/*) wanted=-rwxr-xr-x ;;
    *) wanted=-rw-r--r-- ;;
  esac
  [ "$mode" = "$wanted" ] || fail "$path has mode $mode, expected $wanted"
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
done <"$scratch/listing"
[ $failures -eq "$failures_before" ] && pass "modes and owners of all $(wc -l <"$scratch/listing") entries"

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
bin="$root/usr/bin"

# The changelog's newest entry is this version.
changelog_head=$(gzip -dc "$root/usr/share/doc/razivuvudu/changelog.gz" | head -n 1)
case $changelog_head in
  "razivuvudu ($version) "*) pass "changelog starts with $version" ;;
  *) fail "changelog starts with \"$changelog_head\", not version $version" ;;
esac
head -n 1 "$root/usr/share/doc/razivuvudu/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in Debian's machine-readable format"

# Stripped binaries without a run path.
failures_before=$failures
for program in "$bin"/*; do
  name=$(basename "$program")
  readelf -S "$program" | grep -q '\.symtab' && fail "$name is not stripped"
  readelf -d "$program" 2>/dev/null | grep -Eq 'R(UN)?PATH' && fail "$name carries a run path"
done
[ $failures -eq "$failures_before" ] && pass "binaries stripped, no run path"

# --- The console programs, from the unpacked package.
work="$scratch/work"
mkdir -p "$work"
cp "$source/samples/sample.txt" "$work/"
cd "$work" || exit 1

# Runs a program and records its exit status; its output goes to $1.log.
run() {
  local log=$1
  shift
  "$@" >"$log.log" 2>&1
}
same_files() {
  local verdict
  verdict=$("$bin/tamric" "$1" "$2")
  [ "$verdict" = " RESULT: Files are the same! " ]
}

if run ulvent-c "$bin/ulvent" -c sample.txt sample.sf && run ulvent-e "$bin/ulvent" -e sample.sf sample.out &&
   same_files sample.txt sample.out; then
  pass "ulvent -c, ulvent -e and tamric: Files are the same!"
else
  cat ulvent-c.log ulvent-e.log 2>/dev/null
  fail "ulvent round trip"
fi
[ -s outputSF.log ] || fail "ulvent -c wrote no outputSF.log"
grep -q 'Files are not the same!' <("$bin/tamric" sample.txt sample.sf) || fail "tamric takes different files for the same"

if [ -x "$bin/zix" ]; then
  # Method and the tag its files start with, in hexadecimal ("LZW " ends in a blank).
  while read -r method tag; do
    if run "zix-c-$method" "$bin/zix" -c "$method" sample.txt "$method.zix" -t "$method.trace" &&
       run "zix-d-$method" "$bin/zix" -d "$method.zix" "$method.out" && same_files sample.txt "$method.out"; then
      pass "zix -c $method, zix -d and tamric: Files are the same!"
    else
      cat "zix-c-$method.log" "zix-d-$method.log" 2>/dev/null
      fail "zix round trip with $method"
    fi
    [ "$(od -An -tx1 -N4 "$method.zix" 2>/dev/null | tr -d ' \n')" = "$tag" ] || fail "$method.zix does not start with the tag $tag"
    [ -s "$method.trace" ] || fail "zix -c $method -t wrote no trace"
    run "zix-l-$method" "$bin/zix" -l "$method.zix" || fail "zix -l $method.zix"
  done <<'EOF'
lz77 4c5a3737
lz78 4c5a3738
lzw 4c5a5720
EOF
  # A file that zix did not write is refused, and nothing is left behind.
  "$bin/zix" -d sample.txt refused.out 2>/dev/null
  status=$?
  [ $status -eq 1 ] || fail "zix -d of a text file ended with $status, expected 1"
  [ ! -e refused.out ] || fail "zix -d of a text file left an output file"
  # Every option of its usage is in its manual page.
  if "$bin/zix" --help >zix-help.log 2>&1; then
    while read -r option; do
      grep -qF -- "${option//-/\\-}" "$source/docs/man/zix.1" || fail "zix --help names $option, zix.1 does not"
    done < <(grep -oE '(^|[[ |])--?[a-z]+' zix-help.log | grep -oE -- '--?[a-z]+' | sort -u)
    pass "the options of zix --help are in zix.1"
  else
    fail "zix --help"
  fi
else
  echo "skipped: zix round trips (zix is not in the package)"
fi

# --- Razivuvudu's main dialog opens from the package and closes with Escape.
if [ "$with_gui" = 1 ]; then
  # shellcheck disable=SC2016
  xvfb-run -a bash -c '
    program=$1
    env -u QT_QPA_PLATFORM "$program" &
    pid=$!
    window=
    for _ in $(seq 1 100); do
      window=$(xdotool search --onlyvisible --name "^Razivuvudu\$" 2>/dev/null | head -n 1)
      [ -n "$window" ] && break
      kill -0 "$pid" 2>/dev/null || { echo "Razivuvudu ended before its window appeared"; wait "$pid"; exit 1; }
      sleep 0.2
    done
    [ -n "$window" ] || { echo "no window titled Razivuvudu within 20 seconds"; kill "$pid"; exit 1; }
    # No window manager here: the dialog gets the keyboard focus by hand.
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    for _ in $(seq 1 50); do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        echo "Razivuvudu ended with exit status $status"
        exit $status
      fi
      sleep 0.1
    done
    echo "Razivuvudu is still running after Escape in its main dialog"
    kill "$pid"
    exit 1
  ' razivuvudu "$bin/Razivuvudu" </dev/null >gui.log 2>&1
  status=$?
  if [ $status -eq 0 ]; then pass "Razivuvudu opened and closed with exit status 0"; else cat gui.log; fail "Razivuvudu (status $status)"; fi

  if output=$(desktop-file-validate "$root/usr/share/applications/razivuvudu.desktop" 2>&1) && [ -z "$output" ]; then
    pass "desktop-file-validate"
  else
    echo "$output"
    fail "desktop-file-validate"
  fi
  if appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >appstream.log 2>&1; then
    pass "appstreamcli validate"
  else
    cat appstream.log
    fail "appstreamcli validate"
  fi

  # Each PNG has the size its folder names, and the SVG draws the same icon.
  for size in 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/razivuvudu.png"
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || fail "the ${size}x${size} icon has another size"
  done
  rsvg-convert -w 256 -h 256 "$root/usr/share/icons/hicolor/scalable/apps/razivuvudu.svg" -o svg-256.png
  # Root mean square difference, 0 to 1; the two renderers smooth edges a little differently.
  difference=$(compare -metric RMSE svg-256.png "$root/usr/share/icons/hicolor/256x256/apps/razivuvudu.png" null: 2>&1 |
               sed -n 's/.*(\(.*\)).*/\1/p')
  if awk -v d="${difference:-1}" 'BEGIN { exit !(d < 0.02) }'; then
    pass "the SVG icon matches the 256-pixel PNG (RMSE $difference)"
  else
    fail "the SVG icon differs from the 256-pixel PNG (RMSE ${difference:-unknown})"
  fi
fi

# --- The manual pages render without a warning, and show the usage texts.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -z "$warnings" ]; then pass "man --warnings $(basename "$page")"; else echo "$warnings"; fail "$(basename "$page") warns"; fi
done
# Compares lines with their blanks squeezed, since man fills and indents them.
squeeze() { sed -e 's/^ *//' -e 's/ *$//' -e 's/  */ /g'; }
man -l "$root/usr/share/man/man1/ulvent.1.gz" 2>/dev/null | squeeze >ulvent.page
"$bin/ulvent" | tail -n 3 | squeeze >ulvent.usage
man -l "$root/usr/share/man/man1/tamric.1.gz" 2>/dev/null | squeeze >tamric.page
"$bin/tamric" | squeeze >tamric.usage
for program in ulvent tamric; do
  missing=$(grep -vxFf "$program.page" "$program.usage")
  if [ -z "$missing" ]; then pass "$program's usage text is in its manual page"; else fail "$program.1 lacks: $missing"; fi
done

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
