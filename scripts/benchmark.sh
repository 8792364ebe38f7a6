#!/usr/bin/env bash
# Measures the compiler against gzip and zlib, on Debian's Python manual or on the site of a given start page.
set -euo pipefail
start_page=$(realpath --canonicalize-missing --no-symlinks "${1:-/usr/share/doc/python3.11/html/index.html}")
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing "${build_packages[@]}" "${benchmark_packages[@]}"

cmake --preset release --log-level=WARNING
cmake --build --preset release --target hhc
exec python3 scripts/benchmark.py build/bin/hhc.exe "$start_page"
