#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and benchmarks need.
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation xdg-utils)
exec "$(dirname "$0")/installa_pacchetti.sh" "${pkgs[@]}"
