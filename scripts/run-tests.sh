#!/usr/bin/env bash
# Installs what is missing, builds the whole suite and runs every test: the
# default build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for about 30 seconds
# after replaying its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh 30
