# Sourced by ./play and ./test: makes sure that the machine has what the build needs.

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-quicksand
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev librecast-dev libcurl4-openssl-dev
  libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
)
check_packages=(xvfb xauth xdotool clang-format-14 clang-tidy-22)

say() { printf '%s\n' "$*" >&2; }

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { say "Please install these packages as root: ${missing[*]}"; exit 1; }
    as_root=(sudo)
  fi
  say "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# On other systems the packages have other names, so this looks for what they hold.
name_missing() {
  local name missing=()
  for name in c++ cmake ninja pkg-config; do
    command -v "$name" >/dev/null || missing+=("$name")
  done
  for name in sdl2 SDL2_mixer SDL2_ttf glesv2 bullet libcurl fmt gmock benchmark; do
    pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
  done
  for name in recastnavigation/Recast.h glm/glm.hpp nlohmann/json.hpp CLI/CLI.hpp stb/stb_image_write.h; do
    [ -e "/usr/include/$name" ] || [ -e "/usr/local/include/$name" ] || missing+=("$name")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  say "Packages are installed for you only on Debian 12. Please install what provides: ${missing[*]}"
  exit 1
}

require() { if is_debian_12; then install_missing "$@"; else name_missing; fi; }

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -e "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
  ninja -C "build/$preset" "$@" >&2
}
