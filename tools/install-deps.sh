#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
#
#   tools/install-deps.sh [--fuzz] [--look] [--package] [--ci] [--list]
#
#   --fuzz      also clang, for the fuzz targets
#   --look      also Xvfb and poppler, for looking at the program and its PDFs
#   --package   also what `make package` needs (dpkg-shlibdeps, file)
#   --ci        also what .ci/run checks with: the package tools, the desktop,
#               AppStream and man page checkers, clang-format for tools/check-format
#               and Python for tools/check-deps
#   --list      print the chosen packages, one a line, and install nothing
#
# The build list alone (no option) is what tools/check-deps holds the build to.
set -euo pipefail
packages=(cmake make g++ pkg-config
          qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev poppler-utils)
packaging=(dpkg-dev file)
list=false
for option in "$@"; do
  case "$option" in
    --fuzz) packages+=(clang) ;;
    --look) packages+=(xvfb xauth) ;;
    --package) packages+=("${packaging[@]}") ;;
    --ci) packages+=("${packaging[@]}" desktop-file-utils appstream groff-base clang-format python3) ;;
    --list) list=true ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
