#!/usr/bin/env bash
# Builds Lantern Ninja as a web page (WebAssembly, for desktop and phone browsers) into build/web/:
# index.html with lantern-ninja.js, lantern-ninja.wasm and lantern-ninja.data (the assets and the
# fonts). Installs the Debian packages it needs that are missing (through sudo when not root),
# builds the libraries once per machine into a cache folder outside the clone (tools/web/libs.sh),
# then the game. docs/web.md tells the rest.
#
#   tools/web/build.sh [-j N]          build the page
#   tools/web/build.sh [-j N] play     build it, then serve build/web/ on http://127.0.0.1:8765/
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs="$(nproc 2>/dev/null || echo 2)"
mode=build
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    play) mode=play; shift ;;
    *) echo "usage: tools/web/build.sh [-j N] [play]" >&2; exit 2 ;;
  esac
done
case "$jobs" in ''|*[!0-9]*|0) echo "tools/web/build.sh: -j takes a number of jobs, not '$jobs'" >&2; exit 2 ;; esac

# emscripten brings clang, lld, binaryen and Node.js; dpkg-dev unpacks the source packages; tcl
# and a host compiler make SQLite's one-file source.
packages=(emscripten cmake make gcc libc6-dev dpkg-dev tcl xz-utils bzip2 fonts-dejavu-core python3)
tools/install-missing.sh "${packages[@]}"

# emcc's optimiser runs on Node.js with Debian's acorn module, which a Node.js not from Debian does
# not look for in Debian's module folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The sources the page is built from, taken before the build: the browser test compares it with
# the tree it runs in (tools/web/stamp.py).
stamp="$(python3 tools/web/stamp.py "$PWD")"

prefix="$(LN_WEB_JOBS="$jobs" tools/web/libs.sh)"
# The build reaches the libraries through one path whatever their cache key, so new libraries
# relink the game rather than compile it again.
mkdir -p build
ln -sfn "$prefix" build/web-libs
libs="$PWD/build/web-libs"
# CMake keeps the packages' folders it found: new libraries need a new look.
if [ -f build/web-build/CMakeCache.txt ] && [ "$(cat build/web-build/libs-prefix 2>/dev/null)" != "$prefix" ]; then
  rm -f build/web-build/CMakeCache.txt
fi

emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$libs" -DCMAKE_PREFIX_PATH="$libs" \
  -DCMAKE_PROJECT_INCLUDE="$PWD/tools/web/web.cmake" \
  -DLN_BUILD_TESTS=OFF -DLN_BUILD_BENCH=OFF -DLN_FUZZ=OFF -DLN_SHARED=OFF -DLN_SANITIZE=OFF >/dev/null
echo "$prefix" >build/web-build/libs-prefix
cmake --build build/web-build -j "$jobs" --target lantern-ninja

# The page folder holds the page and nothing else, so it can be served as it is.
rm -rf build/web.new
mkdir -p build/web.new
cp build/web-build/src/lantern-ninja.html build/web.new/index.html
cp build/web-build/src/lantern-ninja.js build/web-build/src/lantern-ninja.wasm build/web-build/src/lantern-ninja.data build/web.new/
echo "$stamp" >build/web.new/build-stamp
rm -rf build/web
mv build/web.new build/web
echo "the page: build/web/ ($(du -sh build/web | cut -f1))"

if [ "$mode" = play ]; then
  echo "serving it on http://127.0.0.1:8765/ (Ctrl+C stops)"
  exec python3 -m http.server 8765 --bind 127.0.0.1 --directory build/web
fi
