# Sourced by the other scripts: installs the Debian packages the build, the
# tests and the asset tools need, when any is missing.
MAHJONG_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libstb-dev libdouble-conversion-dev liblz4-dev
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  xvfb
  python3
)

# Only the art and sound generators in tools/ need these; the build and the
# tests use the generated files committed in assets/.
MAHJONG_ASSET_TOOL_PACKAGES=(
  python3-cairo python3-pil fonts-comfortaa fonts-quicksand fonts-noto-cjk fonts-dejavu-core
  sox vorbis-tools
)

# Only the libFuzzer build (-DMAHJONG_FUZZ=ON) needs these.
MAHJONG_FUZZ_PACKAGES=(
  clang libclang-rt-dev
)

# Installs the packages of the named list (default MAHJONG_PACKAGES) that are missing.
mahjong_install_deps() {
  local -n wanted=${1:-MAHJONG_PACKAGES}
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

mahjong_configure_and_build() {
  # $1: build folder, $2: build type, rest: extra CMake options
  local dir=$1 type=$2
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  fi
  cmake --build "$dir" --parallel "${MAHJONG_JOBS:-$(nproc)}"
}
