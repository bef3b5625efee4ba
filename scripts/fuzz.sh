#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/, replays every input that ever
# failed (fuzz/regressioni/<target>/), then fuzzes each target from its seed
# corpus (fuzz/corpus/<target>/) for a few seconds.
#   scripts/fuzz.sh            5 seconds per target
#   scripts/fuzz.sh 600 record one target, 10 minutes
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh fuzz
secondi=${1:-5}
solo=${2:-}
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz --parallel "${JOBS:-2}"
# The targets write a scratch folder per input: keep it in memory when possible.
scratch=$(mktemp -d /dev/shm/karvel-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for cartella in fuzz/corpus/*/; do
  nome=$(basename "$cartella")
  [ -n "$solo" ] && [ "$nome" != "$solo" ] && continue
  eseguibile=build-fuzz/fuzz_$nome
  if [ -d "fuzz/regressioni/$nome" ] && [ -n "$(ls -A "fuzz/regressioni/$nome")" ]; then
    "$eseguibile" -runs=0 "fuzz/regressioni/$nome"/* >/dev/null 2>&1 || { echo "fuzz_$nome: a regression input fails again"; exit 1; }
  fi
  lavoro=$(mktemp -d "$scratch/corpus.XXXXXX")
  cp "$cartella"/* "$lavoro"/
  echo "fuzz_$nome: $secondi s"
  registro="$scratch/$nome.log"
  if ! "$eseguibile" -max_total_time="$secondi" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/errore-$nome-" "$lavoro" >"$registro" 2>&1; then
    tail -n 40 "$registro"
    echo "fuzz_$nome: FAILED (the input is in build-fuzz/errore-$nome-*)"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$registro"
done
