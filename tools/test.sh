#!/usr/bin/env bash
# Installs what is missing, builds a preset (dev by default; asan, clang) and runs every test.
#   tools/test.sh [dev|asan|clang]
# MAZ_JOBS sets the build and test parallelism (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-dev}"
case "$preset" in
dev | asan | clang) ;;
*)
    echo "usage: tools/test.sh [dev|asan|clang]" >&2
    exit 2
    ;;
esac
jobs="${MAZ_JOBS:-$(nproc)}"

tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$jobs"
ctest --preset "$preset" --parallel "$jobs"
