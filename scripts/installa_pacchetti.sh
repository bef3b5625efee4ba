#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing.
#   scripts/installa_pacchetti.sh package...
#   scripts/installa_pacchetti.sh --senza-aggiornare package...
# With --senza-aggiornare the install is first simulated (apt-get -s), and
# refused, changing nothing, when it would upgrade or remove any package the
# machine already has: for tools that only the checks need.
set -euo pipefail
senza_aggiornare=0
if [ "${1:-}" = --senza-aggiornare ]; then
  senza_aggiornare=1
  shift
fi
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
export DEBIAN_FRONTEND=noninteractive
if [ "$senza_aggiornare" = 1 ]; then
  # "Inst name [installed version] (new version ...)" is an upgrade; "Remv" a removal.
  cambiati=$(apt-get -s install --no-install-recommends "${missing[@]}" | grep -E '^(Inst [^ ]+ \[|Remv )' || true)
  if [ -n "$cambiati" ]; then
    echo "Installing ${missing[*]} would change packages this machine already has:" >&2
    sed 's/^/  /' <<<"$cambiati" >&2
    echo "Nothing was installed. Upgrade the machine first (apt-get upgrade), or install them by hand." >&2
    exit 1
  fi
fi
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
