#!/usr/bin/env bash
# Configures and builds into build/; the program folder is build/bin.
# With arguments, builds only those targets (e.g. Karvel program_folder).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"; fi
opzioni=()
# KARVEL_DEBUG_INFO=OFF (CI): the program's code without debug information.
[ -z "${KARVEL_DEBUG_INFO:-}" ] || opzioni+=("-DKARVEL_DEBUG_INFO=$KARVEL_DEBUG_INFO")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opzioni[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build --parallel --target "$@"
else
  cmake --build build --parallel
fi
