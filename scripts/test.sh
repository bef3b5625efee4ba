#!/usr/bin/env bash
# Installs what is missing, builds the tests (and what they need) only, and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh karvel_tests
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
