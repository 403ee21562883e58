#!/usr/bin/env bash
# Installs what is missing, builds the whole suite and runs every test: the
# default build (warnings as errors), then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for about 30 seconds
# after replaying its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

# The ci preset is the default build with warnings treated as errors.
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh 30
