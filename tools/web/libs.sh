#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2 with its image, mixer and font companions and
# their codecs, Box2D, SQLite, the nlohmann-json headers) for WebAssembly, from the Debian source
# packages pinned in tools/web/libs.lock, into a cache folder outside the clone:
#
#   ${LN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lantern-ninja/web}/<key>
#
# where <key> is a hash of libs.lock, this script and the compiler's version, so that a machine
# builds them once and again only when one of those changes. Prints the folder (an install prefix:
# include/, lib/, lib/cmake/) on stdout; everything else goes to stderr. Needs emscripten, cmake,
# make, dpkg-dev, tcl and a C compiler for the host (tools/web/build.sh installs what is missing).
#
#   LN_WEB_JOBS=N   parallel compile jobs (default: the number of cores)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# emcc's optimiser runs on Node.js with Debian's acorn module, which a Node.js not from Debian does
# not look for in Debian's module folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${LN_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cache_root="${LN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lantern-ninja/web}"
# The first line of the version text; sed reads it all, so emcc never writes into a closed pipe
# (head would leave it to fail with a broken pipe under load, and pipefail would report that as no
# emcc at all).
emcc_version="$(emcc --version 2>/dev/null | sed -n 1p)" && [ -n "$emcc_version" ] ||
  { echo "libs.sh: emcc not found (install emscripten)" >&2; exit 1; }
key="$({ cat "$here/libs.lock" "$here/libs.sh"; echo "$emcc_version"; } | sha256sum | cut -c1-16)"
dest="$cache_root/$key"

if [ -f "$dest/ok" ]; then
  echo "$dest"
  exit 0
fi

mkdir -p "$cache_root"
# One build per machine at a time; a second run waits and then finds the first one's result.
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$dest/ok" ]; then
  echo "$dest"
  exit 0
fi

say() { echo "libs.sh: $*" >&2; }
started=$(date +%s)
say "building the browser libraries into $dest ($jobs jobs)"
rm -rf "$dest"
work="$(mktemp -d "$cache_root/.work-$key.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$dest/include" "$dest/lib"

# --- Fetch: apt-get source through a sources file of our own, never the system's ---------------
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
EOF
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")
say "apt-get update (Debian's source index)"
apt-get "${apt_opts[@]}" update -qq >&2

mkdir -p "$work/src"
declare -A dir_of
while read -r pkg version sum; do
  case "$pkg" in ''|'#'*) continue ;; esac
  say "fetching $pkg $version"
  (cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only -qq "$pkg=$version" >&2) || {
    say "apt-get source $pkg=$version failed: the pinned version may have left the archive; pin the one"
    say "'apt-cache showsrc $pkg' lists (with its .dsc sha256) in tools/web/libs.lock"
    exit 1
  }
  dsc="$work/src/${pkg}_${version#*:}.dsc"
  got="$(sha256sum "$dsc" | cut -d' ' -f1)"
  if [ "$got" != "$sum" ]; then
    say "$dsc: sha256 $got, but libs.lock pins $sum"
    exit 1
  fi
  # dpkg-source checks each tarball against the .dsc's sums and applies Debian's patches.
  (cd "$work/src" && dpkg-source -x "$dsc" "$pkg" >"$work/unpack.log" 2>&1) || { cat "$work/unpack.log" >&2; exit 1; }
  dir_of[$pkg]="$work/src/$pkg"
done < "$here/libs.lock"

# --- Build ----------------------------------------------------------------------------------------
cflags="-O2"
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_FIND_ROOT_PATH="$dest"
  -DCMAKE_PREFIX_PATH="$dest" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" -Wno-dev)

cmake_lib() {  # name source-dir cmake-options...
  local name="$1" src="$2"
  shift 2
  say "building $name"
  emcmake cmake -S "$src" -B "$work/build/$name" "${cmake_common[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 || {
    tail -n 40 "$work/$name.log" >&2
    say "$name failed (the log above)"
    exit 1
  }
}

# zlib: its own CMake build makes a shared and a static library of one name, which a platform
# without shared libraries cannot hold apart; the library is a dozen C files, compiled here.
say "building zlib"
(
  cd "${dir_of[zlib]}"
  mkdir -p "$work/build/zlib"
  for f in adler32 crc32 deflate infback inffast inflate inftrees trees zutil compress uncompr gzclose gzlib gzread gzwrite; do
    emcc $cflags -c "$f.c" -o "$work/build/zlib/$f.o"
  done
  emar rcs "$dest/lib/libz.a" "$work/build/zlib"/*.o
  cp zlib.h zconf.h "$dest/include/"
) >"$work/zlib.log" 2>&1 || { tail -n 40 "$work/zlib.log" >&2; exit 1; }

cmake_lib libpng "${dir_of[libpng1.6]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$dest/lib/libz.a" -DZLIB_INCLUDE_DIR="$dest/include"

# (On the zlib above: without it FreeType compiles a copy of its own, which the game's zlib clashes with.)
cmake_lib freetype "${dir_of[freetype]}" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$dest/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$dest/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

# CMake learns a type's size by reading it out of a compiled program, which the browser's linker
# leaves in a separate .wasm file: the sizes are given (wasm32).
sizes=()
for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done
cmake_lib libogg "${dir_of[libogg]}" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"

cmake_lib libvorbis "${dir_of[libvorbis]}" -DBUILD_TESTING=OFF

cmake_lib SDL2 "${dir_of[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF

cmake_lib SDL2_image "${dir_of[libsdl2-image]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

cmake_lib SDL2_mixer "${dir_of[libsdl2-mixer]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON

cmake_lib SDL2_ttf "${dir_of[libsdl2-ttf]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

cmake_lib box2d "${dir_of[box2d]}" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

cmake_lib nlohmann_json "${dir_of[nlohmann-json3]}" -DJSON_BuildTests=OFF -DJSON_Install=ON

# SQLite: the source tree makes its one-file amalgamation with host tools (a C compiler and tclsh);
# the amalgamation is then compiled for the browser. One thread, no loadable extensions; no WAL,
# which needs memory shared between processes: the profile keeps a rollback journal there.
say "building sqlite3"
(
  mkdir -p "$work/build/sqlite3"
  cd "$work/build/sqlite3"
  "${dir_of[sqlite3]}/configure" --disable-tcl --disable-readline >/dev/null
  make -j "$jobs" sqlite3.c >/dev/null
  emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DQS=0 \
    -c sqlite3.c -o sqlite3.o
  emar rcs "$dest/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$dest/include/"
) >"$work/sqlite3.log" 2>&1 || { tail -n 40 "$work/sqlite3.log" >&2; exit 1; }

# What went in, for anyone looking at the folder later.
cp "$here/libs.lock" "$dest/libs.lock"
echo "$emcc_version" >"$dest/emcc-version"
touch "$dest/ok"
say "done in $(( $(date +%s) - started )) s"
echo "$dest"
