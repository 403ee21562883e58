#!/usr/bin/env bash
# Builds the fuzz targets (clang 14, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs them all at the same time for the given number of seconds
# (default 30), each after replaying its corpus in fuzz/corpus/<target>/.
# Fails when any target finds a crash, hang, leak, out-of-memory or
# round-trip mismatch; the input that found it is kept in
# build/fuzz/findings/<target>/ until the next run (add it to the target's
# corpus with the fix).
#
#   scripts/fuzz.sh                  short run, as the test command does
#   scripts/fuzz.sh 600              long run: ten minutes per target
#   scripts/fuzz.sh 600 lz77_decode  only the targets named
#
# FUZZ_WORKERS=<n> gives every target n parallel workers, and
# FUZZ_WORKERS="<target>=<n> .." the targets named; FUZZ_RUNS=<n>
# ends each target once it has made n executions (the seconds stay the
# longest it may take), so that a long run frees the cores of the fast
# targets for the slow ones.
#
# The inputs the runs discover grow in build/fuzz/work/<target>/ and are
# kept between runs; the figures of the run are printed at the end and
# written to build/fuzz/summary.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-30}
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin="$root/build/fuzz/fuzz"
seeds="$root/fuzz/corpus"
work="$root/build/fuzz/work"
findings="$root/build/fuzz/findings"
logs="$root/build/fuzz/logs"
mkdir -p "$work" "$findings" "$logs"

# Parallel workers per target: the decoders that run slowest under the
# sanitizers (long copies, many small reads) get more of the machine.
declare -A workers=([lz77_decode]=5 [lzw_decode]=3 [lz78_decode]=2)

# Longest input per target, where libFuzzer's default (4096 bytes, or the
# largest seed) stops short of the format: a ulvent compressed file may have
# some 130 KB, and a source reaches a stream of 65536 bytes, a count of
# 65535 or a zero-byte gap of 65536 only past 64 KB.
# The decode targets get room for files of a few thousand records, where the
# bomb-shaped ones (every record extends the newest entry) make texts of
# megabytes, and a memory limit that zix's bound (a window of text and a few
# bytes a record) keeps far below, while the step decoders of such a file
# stay within it too.
# tamric_compare gets pairs past its first blocks (4, 8 and 16 KB), and
# zix_survey_steps the most its survey takes.
declare -A max_len=([ulvent_expand]=200000 [ulvent_roundtrip]=200000
  [lz77_decode]=65536 [lz78_decode]=65536 [lzw_decode]=65536 [zix_decode]=65536
  [tamric_compare]=40000 [zix_survey_steps]=4096 [zix_unix_decode]=65536)
declare -A rss_limit_mb=([lz77_decode]=1024 [lz78_decode]=1024 [lzw_decode]=1024 [zix_decode]=1024
  [zix_unix_decode]=1024)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$bin"/fuzz_*; do
    [ -x "$program" ] && targets+=("$(basename "$program" | sed 's/^fuzz_//')")
  done
fi
for target in "${targets[@]}"; do
  if [ ! -x "$bin/fuzz_$target" ]; then
    echo "fuzz: no target $target in $bin"
    exit 1
  fi
done
if [[ "${FUZZ_WORKERS:-}" == *=* ]]; then
  for pair in $FUZZ_WORKERS; do workers[${pair%%=*}]=${pair#*=}; done
elif [ -n "${FUZZ_WORKERS:-}" ]; then
  for target in "${targets[@]}"; do workers[$target]=$FUZZ_WORKERS; done
fi

# The coders' scratch files live in memory when the machine offers a tmpfs.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Large bomb-shaped seeds, made rather than kept: 1024 LZ78 and LZW records
# (texts of 525 KB) and 128 LZ77 records (4 MB), for each decode target.
bombs="$root/build/fuzz/bombs"
rm -rf "$bombs"
python3 "$root/fuzz/make_bomb_seeds.py" 1024 "$bombs"

failed=()
for target in "${targets[@]}"; do
  # Every seed and earlier finding once, before any fuzzing.
  if ! "$bin/fuzz_$target" "$seeds/$target"/* >"$logs/$target.replay.log" 2>&1; then
    echo "fuzz: $target: its corpus does not replay cleanly, see $logs/$target.replay.log"
    failed+=("$target")
  fi
done

pids=()
for target in "${targets[@]}"; do
  # Findings belong to the run that made them.
  rm -rf "${findings:?}/$target"
  mkdir -p "$work/$target" "$findings/$target"
  extra=()
  [ -d "$bombs/$target" ] && extra=("$bombs/$target")
  "$bin/fuzz_$target" \
    -fork="${workers[$target]:-1}" -ignore_timeouts=0 -ignore_ooms=0 \
    ${max_len[$target]:+-max_len="${max_len[$target]}"} \
    -max_total_time="$seconds" ${FUZZ_RUNS:+-runs="$FUZZ_RUNS"} -timeout=10 -rss_limit_mb="${rss_limit_mb[$target]:-2048}" \
    -artifact_prefix="$findings/$target/" \
    "$work/$target" "$seeds/$target" "${extra[@]}" >"$logs/$target.log" 2>&1 &
  pids+=($!)
done

summary="$root/build/fuzz/summary.txt"
printf '%-16s %8s %12s %10s %9s %8s\n' target workers executions "exec/s" findings corpus >"$summary"
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  # The last progress line: "#<executions>: cov: .. corp: <n> .. time: <s>s ..".
  last=$(grep -E '^#[0-9]+: cov:' "$logs/$target.log" | tail -n 1 || true)
  executions=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"${last:-#0:}")
  elapsed=$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<<"$last")
  corpus=$(sed -nE 's/.* corp: ([0-9]+) .*/\1/p' <<<"$last")
  rate=0
  [ "${elapsed:-0}" -gt 0 ] && rate=$((executions / elapsed))
  found=$(find "$findings/$target" -type f | wc -l)
  printf '%-16s %8s %12s %10s %9s %8s\n' "$target" "${workers[$target]:-1}" "$executions" "$rate" "$found" \
    "${corpus:-0}" >>"$summary"
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    echo "fuzz: $target found a fault (exit $status), see $logs/$target.log and $findings/$target/"
    failed+=("$target")
  fi
done
cat "$summary"

# Targets, not runs: a target that failed its replay and its run counts once.
failures=$(printf '%s\n' "${failed[@]}" | sort -u | grep -c . || true)
echo "fuzz: $(( ${#targets[@]} - failures )) passed, $failures failed"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
