#!/usr/bin/env bash
# Installs the Debian packages Lantern Ninja needs (those missing only; through sudo when not
# root), then builds and either starts the game or runs the whole test suite.
#
#   tools/bootstrap.sh play [game arguments]   release build, then start the game
#   tools/bootstrap.sh test                    sanitizer build (ASan + UBSan), then every test
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
[ $# -gt 0 ] && shift
case "$mode" in
  play|test) ;;
  *) echo "usage: tools/bootstrap.sh play [game arguments] | test" >&2; exit 2 ;;
esac

packages=(cmake make g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev zlib1g-dev)
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev tiled)
fi

tools/install-missing.sh "${packages[@]}"

jobs="$(nproc 2>/dev/null || echo 2)"
if [ "$mode" = play ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DLN_BUILD_TESTS=OFF -DLN_BUILD_BENCH=OFF
  cmake --build build/release -j "$jobs"
  exec build/release/src/lantern-ninja "$@"
fi

# Shared engine and game libraries: the 28 test and bench programs link them, and one copy on
# disk instead of one in each keeps the sanitizer build small.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DLN_SANITIZE=ON -DLN_SHARED=ON -DLN_BUILD_TESTS=ON -DLN_BUILD_BENCH=ON
cmake --build build/test -j "$jobs"
# Headless: no display and no audio device are needed (the tests use the engine's null backends).
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j "$jobs"
