#!/usr/bin/env bash
# Installs the Debian packages Lantern Ninja needs (those missing only; through sudo when not
# root), then builds and either starts the game or runs the whole test suite.
#
#   tools/bootstrap.sh play [game arguments]   release build, then start the game
#   tools/bootstrap.sh test                    sanitizer build (ASan + UBSan), then every test
#
# LN_JOBS sets the number of build and test jobs (default: the cores this process may use, so
# `taskset -c 0,1 tools/bootstrap.sh test` runs two). docs/build.md says what the test build is
# made of and how to measure what CI pays for it (tools/ci-measure.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
[ $# -gt 0 ] && shift
case "$mode" in
  play|test) ;;
  *) echo "usage: tools/bootstrap.sh play [game arguments] | test" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev zlib1g-dev)
if [ "$mode" = test ]; then
  # clang compiles the test build and brings libFuzzer (its runtime in libclang-rt-14-dev); lld
  # links it; llvm-14 holds the symbolizer that turns the sanitizers' reports into files and lines.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev lld llvm-14 tiled)
fi

tools/install-missing.sh "${packages[@]}"

jobs="${LN_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Configures a build folder with Ninja, or with the generator it was first configured with.
configure() {
  local dir="$1"
  shift
  local generator=(-G Ninja)
  [ -f "$dir/CMakeCache.txt" ] && generator=()
  cmake -S . -B "$dir" "${generator[@]}" "$@"
}

if [ "$mode" = play ]; then
  configure build/release -DCMAKE_BUILD_TYPE=Release -DLN_BUILD_TESTS=OFF -DLN_BUILD_BENCH=OFF
  cmake --build build/release -j "$jobs"
  exec build/release/src/lantern-ninja "$@"
fi

# A test build folder from before the test build moved to clang keeps its compiler (CMake's
# cache); it still builds and tests, without the level fuzzer.
if [ -f build/test/CMakeCache.txt ] && [ -z "${CXX:-}" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' build/test/CMakeCache.txt; then
  echo "note: build/test was configured with $(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/test/CMakeCache.txt);" \
    "the test build is compiled with clang (and runs the level fuzzer): remove build/test to switch" >&2
fi
# Shared engine and game libraries: the test and bench programs link them, and one copy on disk
# instead of one in each keeps the sanitizer build small.
configure build/test -DCMAKE_BUILD_TYPE=Debug -DLN_SANITIZE=ON -DLN_SHARED=ON -DLN_BUILD_TESTS=ON -DLN_BUILD_BENCH=ON
cmake --build build/test -j "$jobs"
# Headless: no display and no audio device are needed (the tests use the engine's null backends).
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j "$jobs"
