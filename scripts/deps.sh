#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and benchmarks need
# (xvfb: the virtual X server the fit test of every window runs under;
# xauth: for xvfb-run, which scripts/screenshot.sh uses).
#   scripts/deps.sh fuzz   also clang and its libFuzzer runtime, for fuzz/
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation xdg-utils xvfb xauth)
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang libclang-rt-14-dev)
fi
exec "$(dirname "$0")/installa_pacchetti.sh" "${pkgs[@]}"
