#!/usr/bin/env bash
# Installs what is missing, builds the whole suite and runs every test: the
# ci build (the default build with the strict warnings, as errors), clang-tidy
# over the programs' own code (the tidy preset, every finding an error), then
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then
# each fuzz target for about 30 seconds after replaying its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

# The ci preset is the default build with the strict warnings, treated as errors.
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset tidy
cmake --build --preset tidy -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh 30
