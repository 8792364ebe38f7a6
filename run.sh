#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
install_missing "${build_packages[@]}" "${desktop_packages[@]}"

cmake --preset release --log-level=WARNING
cmake --build --preset release --target programs
exec build/bin/brovane
