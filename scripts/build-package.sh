#!/usr/bin/env bash
# Builds the Debian package of the suite: installs what is missing, makes a
# fresh Release build in build/package with Debian's hardening flags, packs it
# with CPack and checks the package with lintian (errors stop the script).
#
#   bash scripts/build-package.sh     # -> build/package/razivuvudu_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=build/package
jobs=${JOBS:-4}

# The flags every Debian package is built with, all hardening included:
# stack protector, fortified libc calls, format checks, read-only relocations,
# immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# No tests or benchmarks in this build; the programs link against the
# system's libraries, as a Debian package should.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DSUITE_BUILD_BENCH=OFF -DSUITE_STATIC_PROGRAMS=OFF \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j "$jobs"

rm -f "$build"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build"
package=$(ls "$build"/*.deb)

echo "== lintian $package"
lintian --info --fail-on error "$package"
echo "== built $package"
