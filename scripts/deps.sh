#!/usr/bin/env bash
# Installs the Debian packages the project needs; only those missing.
#   scripts/deps.sh run    what building and running both programs needs
#   scripts/deps.sh        that, and what testing needs too (tests, benchmarks, fuzzing)
set -euo pipefail

RUN_PACKAGES=(
  cmake ninja-build g++ make
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  libssl-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)

case "${1:-test}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
