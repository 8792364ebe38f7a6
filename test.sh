#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test twice: as released, then under the sanitizers.
# No display is needed.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
install_missing "${build_packages[@]}" "${test_packages[@]}"

# Versions of clang-format disagree, so one is named.
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -exec clang-format-14 --dry-run --Werror {} +

for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING -DBUILD_TESTING=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
