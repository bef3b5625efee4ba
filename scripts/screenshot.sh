#!/usr/bin/env bash
# Takes a picture of the program as a user sees it, under a virtual X server.
# Builds nothing: it runs build/bin/Karvel (or $KARVEL_BIN) on a copy of its
# program folder, so the build's own folder is left untouched.
#
#   scripts/screenshot.sh [--prima-volta] [output.png]
#
# By default the copy counts as installed (a settings file of 100 empty
# records), so the main window opens; --prima-volta leaves the settings out
# and shows the installation window instead.
#
#   scripts/screenshot.sh --offscreen [folder]
#
# needs no X server: runs the test that grabs the main window with
# QWidget::grab and saves "Form00.png" into the folder (default /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--offscreen" ]; then
  out="${2:-/tmp}"
  tests="${KARVEL_TESTS:-build/tests/karvel_shell_tests}"
  [ -x "$tests" ] || { echo "missing $tests: build first" >&2; exit 1; }
  mkdir -p "$out"
  rm -f "$out/Form00.png"
  KARVEL_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$tests" --gtest_filter='Form00Immagine.*' >/dev/null
  [ -f "$out/Form00.png" ] || { echo "no picture written (is the test in $tests?)" >&2; exit 1; }
  echo "$out/Form00.png"
  exit 0
fi

installato=1
if [ "${1:-}" = "--prima-volta" ]; then
  installato=0
  shift
fi
out="$(realpath -m "${1:-/tmp/karvel.png}")"
bin="$(realpath "${KARVEL_BIN:-build/bin/Karvel}")"
[ -x "$bin" ] || { echo "missing $bin: build first" >&2; exit 1; }

lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
cp -r "$(dirname "$bin")" "$lavoro/bin"
rm -f "$lavoro/bin/KarvelServer.Txt"
if [ "$installato" = 1 ]; then
  [ -e "$lavoro/bin/Karvel00.Dat" ] || head -c 1600 /dev/zero > "$lavoro/bin/Karvel00.Dat"
else
  # The first run: whatever settings the build folder holds are left out.
  rm -f "$lavoro/bin/Karvel00.Dat"
fi

cat > "$lavoro/scatta.sh" <<'INNER'
#!/usr/bin/env bash
set -u
programma="$1"; out="$2"
"$programma" &
pid=$!
trovata=0
for _ in $(seq 1 150); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Karvel\|"Installazione'; then trovata=1; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
sleep 1.5
rc=1
if [ "$trovata" = 1 ]; then
  timeout 20 import -window root "$out" && rc=0
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $rc
INNER
chmod +x "$lavoro/scatta.sh"
export XDG_RUNTIME_DIR="$lavoro/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
timeout 90 xvfb-run -a -s "-screen 0 1280x800x24" "$lavoro/scatta.sh" "$lavoro/bin/Karvel" "$out"
echo "$out"
