#!/usr/bin/env bash
# Installs the Debian packages the benchmark scripts need beyond scripts/deps.sh:
# hyperfine for the start-up benchmark, Xvfb for its run on an X server.
set -euo pipefail
pkgs=(hyperfine xvfb xauth)
exec "$(dirname "$0")/installa_pacchetti.sh" "${pkgs[@]}"
