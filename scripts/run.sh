#!/usr/bin/env bash
# Installs what is missing, builds the program and its folder only, and starts
# the program on the shipped archive.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh Karvel program_folder
exec ./build/bin/Karvel
