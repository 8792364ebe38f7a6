#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
# The log opens in a text editor, so a machine that has none with a window of its own gets a small one.
editors=$(grep -rls '^MimeType=.*text/plain' /usr/share/applications | xargs -r grep -L '^Terminal=true' || true)
[[ $editors ]] || desktop_packages+=(l3afpad)
install_missing "${build_packages[@]}" "${desktop_packages[@]}"

cmake --preset release --log-level=WARNING
cmake --build --preset release --target programs

# Where no locale is set, the opener and the viewer cannot read a path with an accent in it.
[[ $(locale charmap 2>/dev/null) != ANSI* ]] || export LC_ALL=C.UTF-8
exec build/bin/brovane
