#!/usr/bin/env bash
# Builds the core and its tests for arm64 with Debian's cross compiler and runs
# them under qemu-user: the plain builds are the only ones there, so code for
# one processor outside src/core/processore/<processor>/ fails here.
#   scripts/arm64.sh            install what is missing, build into build-arm64/, run the tests
# The host gets only the cross compiler and qemu-user, and only if that
# upgrades none of its packages. QtCore for arm64 and the libraries it needs
# (glibc, libstdc++, ICU, GLib, ...) are not installed: Debian's arm64
# packages are downloaded with apt-get into build-arm64/apt/ (an index of
# their own, so the machine's apt and dpkg are left as they were) and
# unpacked into build-arm64/radice/, the root the tests run in. Installing
# them as multiarch packages would force the host's own copies (libc6,
# libglib2.0-0, ...) to the same version, upgrading them. The Qt headers are
# the host's (the same Qt 6.4 sources), GoogleTest is built from Debian's
# sources.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installa_pacchetti.sh --senza-aggiornare g++-aarch64-linux-gnu qemu-user
./scripts/installa_pacchetti.sh libgtest-dev qt6-base-dev

OUT=build-arm64
RADICE=$OUT/radice
# QtCore and what it loads, by the names of Debian 12's arm64 packages.
pacchetti_arm64=(libqt6core6 libc6 libgcc-s1 gcc-12-base libstdc++6 libicu72 libglib2.0-0 libpcre2-16-0
                 libpcre2-8-0 libzstd1 zlib1g libdouble-conversion3 libb2-1 libgomp1 libffi8 libmount1
                 libblkid1 libselinux1)
if [ ! -e "$RADICE/usr/lib/aarch64-linux-gnu/libQt6Core.so.6" ]; then
  apt_arm64=(-o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Dir::State::status=/dev/null
             -o Dir::State::Lists="$PWD/$OUT/apt/liste" -o Dir::Cache="$PWD/$OUT/apt/cache" -o APT::Sandbox::User=root)
  mkdir -p "$OUT/apt/liste/partial" "$OUT/apt/cache/archives/partial" "$OUT/apt/deb"
  apt-get "${apt_arm64[@]}" update -qq
  rm -f "$OUT"/apt/deb/*.deb
  (cd "$OUT/apt/deb" && apt-get "${apt_arm64[@]}" download -qq "${pacchetti_arm64[@]}")
  rm -rf "$RADICE" "$RADICE.nuova"
  for d in "$OUT"/apt/deb/*.deb; do dpkg-deb -x "$d" "$RADICE.nuova"; done
  mv "$RADICE.nuova" "$RADICE"
fi
LIBARM64=$PWD/$RADICE/usr/lib/aarch64-linux-gnu:$PWD/$RADICE/lib/aarch64-linux-gnu

CXX=aarch64-linux-gnu-g++
QT=$(qmake6 -query QT_INSTALL_HEADERS)
QTLIB=$RADICE/usr/lib/aarch64-linux-gnu/libQt6Core.so.6
GTEST=/usr/src/googletest/googletest
mkdir -p "$OUT/obj" "$OUT/generated"
versione=$(sed -nE 's/^project\([^)]*VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
IFS=. read -r MAJ MIN PAT <<<"$versione"
sed "s/@PROJECT_VERSION_MAJOR@/${MAJ:-0}/; s/@PROJECT_VERSION_MINOR@/${MIN:-0}/; s/@PROJECT_VERSION_PATCH@/${PAT:-0}/" cmake/KarvelVersion.h.in >"$OUT/generated/KarvelVersion.h"
# The core's own folder is reached as "core/..." through a root of links, as in the main build.
mkdir -p "$OUT/radici"
ln -sfn "$PWD/src/core" "$OUT/radici/core"

FLAGS=(-std=c++20 -O1 -g0 -fPIC -Wall -Wextra -Werror -DQT_NO_DEBUG -DKARVEL_SOURCE_DIR="\"$PWD\""
       -I"$OUT/radici" -I"$OUT/generated" -Itests -isystem "$QT" -isystem "$QT/QtCore" -isystem "$GTEST/include")
# The sources go into a few unity files (the core's apart from the tests'), so
# that the Qt and GoogleTest headers are read a few times, not once a source:
# as many files in all as processors, a source always in the same one.
parti=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
mkdir -p "$OUT/unita"
unita=()
for gruppo in core test; do
  if [ $gruppo = core ]; then sorgenti=(src/core/*.cpp src/core/processore/generico/*.cpp)
  else sorgenti=(tests/core/*.cpp tests/support/Fixture.cpp tests/support/main_core.cpp); fi
  for ((i = 0; i < parti; i++)); do : >"$OUT/unita/$gruppo$i.cpp.nuovo"; done
  i=0
  for s in "${sorgenti[@]}"; do
    echo "#include \"$PWD/$s\"" >>"$OUT/unita/$gruppo$((i % parti)).cpp.nuovo"
    i=$((i + 1))
  done
  for ((i = 0; i < parti; i++)); do
    f="$OUT/unita/$gruppo$i.cpp"
    if cmp -s "$f.nuovo" "$f"; then rm "$f.nuovo"; else mv "$f.nuovo" "$f"; fi
    if [ -s "$f" ]; then unita+=("$f"); fi
  done
done
oggetti=()
for u in "${unita[@]}"; do oggetti+=("$OUT/obj/$(basename "$u" .cpp).o"); done
# What changed since the last build (a unity file, a source in it, or any
# header), as many compilers at a time as there are processors.
intestazioni=tutte
if [ -e "$OUT/karvel_core_tests" ]; then
  intestazioni=$(find src/core tests/support tests/core -name '*.h' -newer "$OUT/karvel_core_tests" -print -quit)
fi
# GoogleTest beside them.
gtest_pid=""
if [ ! "$OUT/obj/gtest-all.o" -nt "$GTEST/src/gtest-all.cc" ]; then
  "$CXX" -std=c++20 -O1 -g0 -I"$GTEST" -I"$GTEST/include" -c "$GTEST/src/gtest-all.cc" -o "$OUT/obj/gtest-all.o" &
  gtest_pid=$!
fi
for u in "${unita[@]}"; do
  o="$OUT/obj/$(basename "$u" .cpp).o"
  if [ -n "$intestazioni" ] || [ ! "$o" -nt "$u" ] ||
      [ -n "$(sed -E 's/^#include "(.*)"$/\1/' "$u" | while read -r s; do [ "$s" -nt "$o" ] && echo "$s"; done)" ]; then
    echo "$u"
  fi
done | xargs -r -P "$(nproc)" -I{} bash -c \
  "$(printf '%q ' "$CXX" "${FLAGS[@]}")"' -c {} -o '"$OUT"'/obj/$(basename {} .cpp).o || exit 255'
[ -z "$gtest_pid" ] || wait "$gtest_pid"
"$CXX" -o "$OUT/karvel_core_tests" "${oggetti[@]}" "$OUT/obj/gtest-all.o" "$QTLIB" -pthread -Wl,-rpath-link,"$LIBARM64"
qemu-aarch64 -L "$RADICE" "$OUT/karvel_core_tests" --gtest_brief=1
