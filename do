#!/usr/bin/env bash
# The project's one entry point.
#   ./do setup   install the Debian packages that the build, the tests and the program need
#   ./do build   configure and build (build/, Ninja)
#   ./do test    setup when needed, build, run every test in parallel
#   ./do run     start the program on the demo data root
#   ./do bench   build and run the benchmark programs
# BUILD_DIR and SANITIZE=1 (address and undefined-behaviour sanitizers) may be set.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
[ "${SANITIZE:-0}" = 1 ] && BUILD_DIR=${BUILD_DIR}-asan

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core libxslt1-dev
  libzip-dev libqpdf-dev
)

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

cmd_setup() {
  local miss
  miss=$(missing_packages)
  if [ -z "$miss" ]; then
    echo "setup: all packages present"
    return 0
  fi
  echo "setup: installing" $miss
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -qq --no-install-recommends $miss
}

cmd_configure() {
  local extra=()
  [ "${SANITIZE:-0}" = 1 ] && extra+=(-DREDDITI_SANITIZE=ON)
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "${extra[@]}"
  fi
}

cmd_build() {
  cmd_configure
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

cmd_test() {
  [ -n "$(missing_packages)" ] && cmd_setup
  cmd_build
  cd "$BUILD_DIR"
  # Tests that lay a data root or register the program write settings: they go to a folder of
  # the build, never into the user's own configuration.
  export XDG_CONFIG_HOME="$BUILD_DIR/config-prove"
  mkdir -p "$XDG_CONFIG_HOME"
  ctest --output-on-failure --parallel "$(nproc)" --timeout 300
}

cmd_bench() {
  cmd_build
  local b
  for b in "$BUILD_DIR"/bin/*_bench; do
    [ -x "$b" ] && "$b"
  done
}

cmd_run() {
  [ -n "$(missing_packages)" ] && cmd_setup
  cmd_build
  local data=${REDDITI_DATA_ROOT:-$HOME/.local/share/redditi/demo}
  # A root of the earlier layout (archives under <root>/usr) is not read by the program: it is
  # put aside, whole, and a new demo root is laid in its place.
  if [ -d "$data/usr/diz4" ] || [ -d "$data/usr/base" ]; then
    local aside
    aside="$data.vecchia-$(date +%Y%m%d-%H%M%S)"
    echo "run: $data è una radice dati nella disposizione precedente (archivi sotto $data/usr);"
    echo "run: la sposto in $aside e poso una nuova radice dimostrativa"
    mv "$data" "$aside"
  fi
  if [ ! -d "$data" ]; then
    "$BUILD_DIR/bin/lay_data_root" --demo "$data"
  fi
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run: nessun display; il programma parte sulla piattaforma offscreen di Qt"
    export QT_QPA_PLATFORM=offscreen
  fi
  if [ -x "$BUILD_DIR/bin/kellauncher" ]; then
    exec "$BUILD_DIR/bin/kellauncher" --data-root "$data" "$@"
  fi
  echo "run: the program is not built yet; the demo data root is at $data"
}

case "${1:-}" in
  setup) cmd_setup ;;
  build) [ -n "$(missing_packages)" ] && cmd_setup; cmd_build ;;
  test) cmd_test ;;
  run) shift; cmd_run "$@" ;;
  bench) cmd_bench ;;
  *) echo "uso: ./do setup|build|test|run|bench" >&2; exit 2 ;;
esac
