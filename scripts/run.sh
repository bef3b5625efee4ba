#!/usr/bin/env bash
# Installs what is missing, builds the program and its folder only, and starts
# the program on the user's data folder (~/.local/share/Karvel, or
# $XDG_DATA_HOME/Karvel), outside the repository and the build: the first
# start fills it from the shipped archive that the build lays out in
# build/bin; after that no build, clean or removal of build/ touches it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh Karvel program_folder
exec ./build/bin/Karvel --cartella-utente "$@"
