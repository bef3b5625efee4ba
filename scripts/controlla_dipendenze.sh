#!/usr/bin/env bash
# Checks the layers of src/: core and every motore/ use QtCore only and no
# area; the widget kit uses no area; an area includes no other area, except
# the areas it names in DEPENDS in src/CMakeLists.txt (its engine their
# engines, its windows their engines and windows); only src/app/ knows every
# area. A DEPENDS itself is refused unless it names an area marked SHARED in
# its karvel_add_area line (methods/common, the OMBRA engine that OMBRA
# CICLICA starts with) and a shared area depends on no shared area: what
# other areas share goes down into core/ or widgets/.
# Prints each offending include and DEPENDS; exit 1 if any. One grep over the
# sources and one awk over its lines: a second or so.
set -euo pipefail
cd "$(dirname "$0")/../src"

QTCORE=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)/QtCore
[ -d "$QTCORE" ] || { echo "QtCore headers not found at $QTCORE" >&2; exit 2; }

# The areas: every folder holding motore/ or finestre/ (e.g. shell, methods/common).
aree=$(find . -type d \( -name motore -o -name finestre \) -printf '%h\n' | sed 's#^\./##' | sort -u | tr '\n' ' ')
# DEPENDS of each area, from its karvel_add_area line: "area=dep1 dep2;...".
# The word SHARED marks an area others may depend on; it is taken out first.
linee=$(grep -E '^[[:space:]]*karvel_add_area\(' CMakeLists.txt || true)
condivise=$(sed -nE 's/^[[:space:]]*karvel_add_area\(([^ )]+)[[:space:]]+SHARED([[:space:]]|\)).*/\1/p' <<<"$linee" | tr '\n' ' ')
dipende=$(sed -E 's/[[:space:]]SHARED([[:space:]]|\))/\1/' <<<"$linee" |
    sed -E 's/^[[:space:]]*karvel_add_area\(([^ )]+)[[:space:]]*([^)]*)\).*/\1=\2/; s/=(.*[[:space:]])?LIBS[[:space:]].*$/=\1/' |
    sed -E 's/=(.*)$/ \1/; s/^([^ ]+) (DEPENDS[[:space:]]+)?/\1=/' | tr '\n' ';')

{
    ls "$QTCORE"
    echo "--"
    grep -rHE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' . || true
} | awk -v AREE="$aree" -v DIPENDE="$dipende" -v CONDIVISE="$condivise" '
function sbaglio(f, m) { print f ": " m; errori = 1 }
# The area a path (relative to src/) belongs to, or nothing.
function area_di(p,   i, m) {
    m = ""
    for (i = 1; i <= na; i++)
        if (index(p, A[i] "/") == 1 && length(A[i]) > length(m)) m = A[i]
    return m
}
# Whether area a names area b in its DEPENDS.
function usa(a, b) { return (a in D) && index(" " D[a] " ", " " b " ") > 0 }
# A dependency is allowed on an area marked SHARED only; a shared area may
# depend only on a shared area that depends on nothing (the foot of the others).
function ammessa(a, b) {
    if (!(b in S)) return 0
    if (!(a in S)) return 1
    return !(b in D) || D[b] ~ /^[ \t]*$/
}
BEGIN {
    na = split(AREE, A, " ")
    ns = split(CONDIVISE, condivise, " ")
    for (i = 1; i <= ns; i++) S[condivise[i]] = 1
    nd = split(DIPENDE, righe, ";")
    for (i = 1; i <= nd; i++) {
        if (righe[i] == "") continue
        k = index(righe[i], "=")
        nome = substr(righe[i], 1, k - 1); D[nome] = substr(righe[i], k + 1)
        m = split(D[nome], deps, " ")
        for (j = 1; j <= m; j++)
            if (!ammessa(nome, deps[j]))
                sbaglio("CMakeLists.txt", "area " nome " may not depend on area " deps[j] " (DEPENDS " deps[j] ")")
    }
    qt_finiti = 0
}
!qt_finiti { if ($0 == "--") qt_finiti = 1; else QT[$0] = 1; next }
{
    k = index($0, ":"); f = substr($0, 1, k - 1); riga = substr($0, k + 1)
    sub(/^\.\//, "", f)
    mia = area_di(f)
    strato = "altro"
    if (f ~ /^core\//) strato = "core"
    else if (f ~ /^widgets\//) strato = "widgets"
    else if (f ~ /^app\//) strato = "app"
    else if (f ~ /\/motore\//) strato = "motore"
    inc = riga
    sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", inc); sub(/[">].*$/, "", inc)
    if (inc ~ /(^|\/)\.\.\//) { sbaglio(f, "relative include across folders: " inc); next }
    if (riga ~ /</) {
        # A Qt header: engines and core may use QtCore only.
        if (inc ~ /^Q/ && (strato == "core" || strato == "motore")) {
            nome = inc; sub(/^QtCore\//, "", nome)
            if (!(nome in QT)) sbaglio(f, "not a QtCore header: <" inc ">")
        }
        next
    }
    if (inc !~ /\//) next # a header of the same folder
    sua = area_di(inc)
    if (strato == "core") {
        if (inc !~ /^core\//) sbaglio(f, "core includes \"" inc "\"")
    } else if (strato == "widgets") {
        if (inc !~ /^(core|widgets)\//) sbaglio(f, "the widget kit includes \"" inc "\"")
    } else if (strato == "motore") {
        if (inc ~ /^core\// || index(inc, mia "/motore/") == 1) { }
        else if (sua != "" && index(inc, sua "/motore/") == 1 && usa(mia, sua)) { }
        else sbaglio(f, "an engine includes \"" inc "\"")
    } else if (strato != "app") {
        if (inc ~ /^app\//) sbaglio(f, "an area includes the top layer: \"" inc "\"")
        else if (sua != "" && sua != mia && !usa(mia, sua)) sbaglio(f, "area " mia " includes area " sua ": \"" inc "\"")
    }
}
END {
    if (errori) exit 1
    print "Dependencies of src/: OK"
}'
