#!/usr/bin/env bash
# Installs what is missing, builds the tests (and what they need) only, and
# runs every test: each test binary in one process or a few (its ctest
# entries), then the count of the test cases they ran.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh karvel_tests
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
esiti=build/tests/esiti
rm -rf "$esiti"
stato=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || stato=$?
# Every entry wrote its cases (tests/CMakeLists.txt, karvel_add_ctest).
if compgen -G "$esiti/*.xml" >/dev/null; then
  cat "$esiti"/*.xml | awk '
    function chiudi() { if (aperto) { if (fallito) falliti++; else if (saltato) saltati++; else passati++ }; aperto = 0 }
    /<testcase / { chiudi(); aperto = 1; fallito = 0; saltato = ($0 ~ /result="skipped"/); if ($0 ~ /\/>[[:space:]]*$/) chiudi() }
    /<failure / { fallito = 1 }
    /<\/testcase>/ { chiudi() }
    END { printf "Test cases: %d passed, %d failed, %d skipped\n", passati, falliti, saltati }'
fi
exit "$stato"
