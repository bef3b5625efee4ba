#!/usr/bin/env bash
# Start-up benchmark: the whole program process, from its start to the first
# paint of the main window, against a Qt Widgets window with one label built
# and started the same way (bench/finestra_vuota.cpp). Both quit after their
# first paint (KARVEL_ESCI_AL_PRIMO_DISEGNO) and run off-line on a copy of
# build/bin. Prints the ratio of the medians (target: at most 1.6).
#
#   scripts/bench_avvio.sh [--x] [runs]    (default 40 runs each)
#
# Without --x both run on the offscreen platform; with --x on a real X server
# (Xvfb, packages xvfb and xauth), the way a user starts them.
set -euo pipefail
cd "$(dirname "$0")/.."
x=0
if [ "${1:-}" = "--x" ]; then x=1; shift; fi
./scripts/bench_deps.sh
runs="${1:-40}"
if [ "$x" = 1 ]; then
  export QT_QPA_PLATFORM=xcb
  if [ -z "${KARVEL_IN_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "--x needs the packages xvfb and xauth" >&2; exit 1; }
    KARVEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --x "$runs"
  fi
else
  export QT_QPA_PLATFORM=offscreen
fi
[ -x build/bin/Karvel ] && [ -x build/bench/karvel_finestra_vuota ] ||
  { echo "build first: cmake --build build --target Karvel karvel_finestra_vuota" >&2; exit 1; }

lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
cp -r build/bin "$lavoro/bin"
cp build/bench/karvel_finestra_vuota "$lavoro/bin/"
rm -f "$lavoro/bin/KarvelServer.Txt"                      # off-line
[ -e "$lavoro/bin/Karvel00.Dat" ] || head -c 1600 /dev/zero > "$lavoro/bin/Karvel00.Dat"  # installed
mkdir -m 700 "$lavoro/xdg"

export KARVEL_ESCI_AL_PRIMO_DISEGNO=1 XDG_RUNTIME_DIR="$lavoro/xdg"
# Each must end by itself after its first paint.
for p in Karvel karvel_finestra_vuota; do
  timeout 20 "$lavoro/bin/$p" >/dev/null 2>&1 || { echo "$p did not quit after its first paint" >&2; exit 1; }
done

hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$lavoro/avvio.json" \
  -n programma "$lavoro/bin/Karvel" -n "finestra vuota" "$lavoro/bin/karvel_finestra_vuota"
python3 - "$lavoro/avvio.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
p, v = r["programma"], r["finestra vuota"]
print(f"\nstart-up, median: program {p['median']*1e3:.1f} ms, empty window {v['median']*1e3:.1f} ms")
print(f"program / empty window = {p['median'] / v['median']:.2f}  (target: at most 1.6)")
# On a shared machine the fastest runs are the least disturbed ones.
print(f"fastest runs: program {min(p['times'])*1e3:.1f} ms, empty window {min(v['times'])*1e3:.1f} ms, "
      f"ratio {min(p['times']) / min(v['times']):.2f}")
PY
