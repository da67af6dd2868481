# Sourced by scripts/web and the browser test's runner: builds the
# WebAssembly libraries the game and its unit tests link (SDL2, SDL2_mixer,
# pugixml, double-conversion, stb, lz4, GoogleTest) from Debian's source
# packages with emscripten, once per machine. The prefix lives outside any
# build tree, under a key made of the compiler's and the packages' versions
# and the recipe's, so a second run, a clean clone or a fresh build folder
# finds it at once.

# What the web build, the browser test and this recipe need besides the
# desktop packages.
MAHJONG_WEB_PACKAGES=(
  emscripten chromium dpkg-dev brotli
)

# node and npm may come from elsewhere than Debian's packages (whose npm
# conflicts with other node builds): installed only when missing.
mahjong_web_install_node() {
  local missing=()
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] && return 0
  mahjong_web_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive mahjong_web_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Binary packages whose versions name the source packages fetched below.
MAHJONG_WEB_SOURCES=(
  libsdl2-dev:libsdl2
  libsdl2-mixer-dev:libsdl2-mixer
  libpugixml-dev:pugixml
  libdouble-conversion-dev:double-conversion
  liblz4-dev:lz4
  libgtest-dev:googletest
)

mahjong_web_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# emcc needs node's system modules (acorn and friends).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Raise when the way the prefix is built changes.
MAHJONG_WEB_RECIPE=3

mahjong_web_prefix_key() {
  {
    echo "recipe $MAHJONG_WEB_RECIPE"
    emcc --version 2>/dev/null | head -n 1
    for entry in "${MAHJONG_WEB_SOURCES[@]}"; do
      apt-cache policy "${entry%%:*}" | awk '/Candidate:/ {print $2}'
    done
  } | sha256sum | cut -c1-16
}

# Source packages need deb-src entries: copy the machine's own deb entries.
mahjong_web_enable_sources() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then return 0; fi
  local out=/etc/apt/sources.list.d/mahjong-deb-src.sources
  local text=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    [ "$f" = "$out" ] && continue
    text+=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[ \t]*deb[ \t]*(\n|$)/ { sub(/Types:[ \t]*deb/, "Types: deb-src"); print }' "$f")
    text+=$'\n\n'
  done
  if [ -f /etc/apt/sources.list ]; then
    # One-line form: turn each "deb URI SUITE COMPONENTS" into "deb-src ...".
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list |
      mahjong_web_sudo tee /etc/apt/sources.list.d/mahjong-deb-src.list >/dev/null
  fi
  if [ -n "${text//[$'\n']/}" ]; then
    printf '%s' "$text" | mahjong_web_sudo tee "$out" >/dev/null
  fi
  mahjong_web_sudo apt-get update -qq
}

# Prints the prefix folder, building it first when it is missing.
mahjong_web_prefix() {
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/mahjong-web
  local prefix
  prefix=$cache/$(mahjong_web_prefix_key)
  if [ -f "$prefix/.complete" ]; then
    touch "$prefix/.complete" 2>/dev/null || true  # the mark of a use (see below)
    echo "$prefix"
    return 0
  fi
  # One builder per machine; a second waits and then finds the prefix made.
  mkdir -p "$cache"
  exec 8>"$cache/.lock"
  flock 8
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  mahjong_web_enable_sources >&2
  local work
  work=$(mktemp -d "$cache/work.XXXXXX")
  rm -rf "$prefix"
  mkdir -p "$prefix"
  (
    set -euo pipefail
    cd "$work"
    for entry in "${MAHJONG_WEB_SOURCES[@]}"; do
      mkdir "${entry#*:}"
      (cd "${entry#*:}" && apt-get source -qq --only-source "${entry#*:}" >/dev/null 2>&1 ||
        apt-get source --only-source "${entry#*:}")
    done
    local jobs
    jobs=${MAHJONG_JOBS:-$(nproc)}
    local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
    build() {  # $1: source package folder, rest: CMake options
      local src
      src=$(find "$work/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1)
      shift
      emcmake cmake -S "$src" -B "$src/build-web" "${common[@]}" "$@" >/dev/null
      cmake --build "$src/build-web" --parallel "$jobs" >/dev/null
      cmake --install "$src/build-web" >/dev/null
    }
    echo "Building SDL2 for the web (a few minutes, once)" >&2
    build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
    echo "Building SDL2_mixer, pugixml and double-conversion for the web" >&2
    build libsdl2-mixer -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
      -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_INSTALL=ON -DSDL2MIXER_DEPS_SHARED=OFF
    build pugixml -DPUGIXML_BUILD_TESTS=OFF
    build double-conversion -DBUILD_TESTING=OFF
    echo "Building GoogleTest for the web" >&2
    # The tests' exceptions must be the program's kind (-fwasm-exceptions).
    build googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON \
      -DCMAKE_CXX_FLAGS=-fwasm-exceptions
    # Header-only libraries come from the desktop packages; stb's image
    # reader and writer are compiled here, where the desktop links Debian's
    # shared library.
    mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    cp -r /usr/include/stb "$prefix/include/"
    printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >stb.c
    emcc -O2 -I"$prefix/include/stb" -c stb.c -o stb.o
    emar rcs "$prefix/lib/libstb.a" stb.o
    # The packed images' compressor (a build-time tool) and decompressor:
    # two C files, no build system needed.
    local lz4
    lz4=$(find "$work/lz4" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    cp "$lz4/lib/lz4.h" "$lz4/lib/lz4hc.h" "$prefix/include/"
    emcc -O2 -c "$lz4/lib/lz4.c" -o lz4.o
    emcc -O2 -c "$lz4/lib/lz4hc.c" -o lz4hc.o
    emar rcs "$prefix/lib/liblz4.a" lz4.o lz4hc.o
  ) || { echo "Building the web prefix failed (work folder: $work)" >&2; rm -rf "$prefix"; return 1; }
  rm -rf "$work"
  touch "$prefix/.complete"
  # Prefixes of older compilers, packages or recipes go once no build has
  # used them for a week: another checkout on this machine (a branch with
  # another recipe) may still build with one, and removing it under that
  # checkout would make the two rebuild each other's prefix in turn.
  # (Each use touches the prefix's .complete; one without it is a build cut
  # short, since builds hold the lock taken above.)
  local old
  for old in "$cache"/????????????????; do
    [ -d "$old" ] && [ "$old" != "$prefix" ] || continue
    if [ -z "$(find "$old/.complete" -newermt '7 days ago' 2>/dev/null)" ]; then rm -rf "$old"; fi
  done
  echo "$prefix"
}
