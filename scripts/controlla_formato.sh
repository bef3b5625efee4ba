#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from the project's .clang-format.
#   scripts/controlla_formato.sh        check every tracked and new C++ file
#   scripts/controlla_formato.sh -i     format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installa_pacchetti.sh clang-format
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | grep -v '^build')
if [ "${1:-}" = -i ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/karvel_formato.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/karvel_formato.$$ | cut -d: -f1 | sort -u | sed 's/^/non formattato: /'
  rm -f /tmp/karvel_formato.$$
  echo "Formattare con: scripts/controlla_formato.sh -i"
  exit 1
fi
rm -f /tmp/karvel_formato.$$
