#!/usr/bin/env bash
# Checks the layers of src/: core and every motore/ use QtCore only and no
# area; the widget kit uses no area; an area includes no other area, except
# the areas it names in DEPENDS in src/CMakeLists.txt (its engine their
# engines, its windows their engines and windows); only src/app/ knows every
# area. A DEPENDS itself is refused unless it names an area marked SHARED in
# its karvel_add_area line (methods/common, the OMBRA engine that OMBRA
# CICLICA starts with) and a shared area depends on no shared area: what
# other areas share goes down into core/ or widgets/.
# Prints each offending include and DEPENDS; exit 1 if any.
set -euo pipefail
cd "$(dirname "$0")/../src"

QTCORE=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)/QtCore
[ -d "$QTCORE" ] || { echo "QtCore headers not found at $QTCORE" >&2; exit 2; }

# The areas: every folder holding motore/ or finestre/ (e.g. shell, methods/common).
mapfile -t aree < <(find . -type d \( -name motore -o -name finestre \) -printf '%h\n' | sed 's#^\./##' | sort -u)
# DEPENDS of each area, from its karvel_add_area line: dipende[area]=" dep1 dep2 ".
declare -A dipende condivisa
while IFS= read -r riga; do
    nome=$(sed -E 's/^[[:space:]]*karvel_add_area\(([^ )]+).*/\1/' <<<"$riga")
    deps=$(sed -nE 's/.*DEPENDS[[:space:]]+([^)]*)\).*/\1/p' <<<"$riga" | sed -E 's/[[:space:]]+(LIBS)[[:space:]].*//')
    dipende[$nome]=" $deps "
    [[ "$riga" =~ [[:space:]]SHARED([[:space:]]|\)) ]] && condivisa[$nome]=1
done < <(grep -E '^[[:space:]]*karvel_add_area\(' CMakeLists.txt || true)
# Whether area $1 names area $2 in its DEPENDS.
usa() { [[ "${dipende[$1]:-}" == *" $2 "* ]]; }

errori=0
sbaglio() { echo "$1: $2"; errori=1; }

# A dependency is allowed on an area marked SHARED only; the first shared
# area (one that depends on nothing) is the foot of the others.
dipendenza_ammessa() {
    [ -n "${condivisa[$2]:-}" ] || return 1
    [ -z "${condivisa[$1]:-}" ] && return 0
    [[ "${dipende[$2]}" == "  " ]]
}
for nome in "${!dipende[@]}"; do
    for dep in ${dipende[$nome]}; do
        dipendenza_ammessa "$nome" "$dep" || sbaglio CMakeLists.txt "area $nome may not depend on area $dep (DEPENDS $dep)"
    done
done

# The area a path (relative to src/) belongs to, or nothing.
area_di() {
    local p=$1 a migliore=""
    for a in "${aree[@]}"; do
        case "$p" in "$a"/*) [ ${#a} -gt ${#migliore} ] && migliore=$a ;; esac
    done
    echo "$migliore"
}

while IFS= read -r -d '' f; do
    f=${f#./}
    mia=$(area_di "$f")
    strato=altro
    case "$f" in
        core/*) strato=core ;;
        widgets/*) strato=widgets ;;
        app/*) strato=app ;;
        */motore/*) strato=motore ;;
    esac
    while IFS= read -r riga; do
        inc=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">].*/\1/' <<<"$riga")
        case "$inc" in */../*|../*) sbaglio "$f" "relative include across folders: $inc"; continue ;; esac
        if [[ "$riga" =~ \< ]]; then
            # A Qt header: engines and core may use QtCore only.
            if [[ "$inc" =~ ^Q ]] && [ "$strato" = core -o "$strato" = motore ]; then
                nome=${inc#QtCore/}
                [ -e "$QTCORE/$nome" ] || sbaglio "$f" "not a QtCore header: <$inc>"
            fi
            continue
        fi
        [[ "$inc" == */* ]] || continue # a header of the same folder
        sua=$(area_di "$inc")
        case "$strato" in
            core) [[ "$inc" == core/* ]] || sbaglio "$f" "core includes \"$inc\"" ;;
            widgets) [[ "$inc" == core/* || "$inc" == widgets/* ]] || sbaglio "$f" "the widget kit includes \"$inc\"" ;;
            motore)
                if [[ "$inc" == core/* || "$inc" == "$mia"/motore/* ]]; then :
                elif [ -n "$sua" ] && [[ "$inc" == "$sua"/motore/* ]] && usa "$mia" "$sua"; then :
                else sbaglio "$f" "an engine includes \"$inc\""
                fi ;;
            app) ;;
            *)
                if [[ "$inc" == app/* ]]; then sbaglio "$f" "an area includes the top layer: \"$inc\""
                elif [ -n "$sua" ] && [ "$sua" != "$mia" ] && ! usa "$mia" "$sua"; then sbaglio "$f" "area $mia includes area $sua: \"$inc\""
                fi ;;
        esac
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$f" || true)
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

[ $errori -eq 0 ] && echo "Dependencies of src/: OK"
exit $errori
