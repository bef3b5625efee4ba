#!/usr/bin/env bash
# Builds the core and its tests for arm64 with Debian's cross compiler and runs
# them under qemu-user: the plain builds are the only ones there, so code for
# one processor outside src/core/processore/<processor>/ fails here.
#   scripts/arm64.sh            install what is missing, build into build-arm64/, run the tests
# QtCore for arm64 comes as a multiarch package (libqt6core6:arm64); its
# headers are the host's (the same Qt 6.4 sources), GoogleTest is built from
# Debian's sources.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $SUDO dpkg --add-architecture arm64
  $SUDO apt-get update -qq
fi
./scripts/installa_pacchetti.sh g++-aarch64-linux-gnu qemu-user libqt6core6:arm64 libgtest-dev qt6-base-dev

CXX=aarch64-linux-gnu-g++
QT=$(qmake6 -query QT_INSTALL_HEADERS)
QTLIB=/usr/lib/aarch64-linux-gnu/libQt6Core.so.6
GTEST=/usr/src/googletest/googletest
OUT=build-arm64
mkdir -p "$OUT/obj" "$OUT/generated"
versione=$(sed -nE 's/^project\([^)]*VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
IFS=. read -r MAJ MIN PAT <<<"$versione"
sed "s/@PROJECT_VERSION_MAJOR@/${MAJ:-0}/; s/@PROJECT_VERSION_MINOR@/${MIN:-0}/; s/@PROJECT_VERSION_PATCH@/${PAT:-0}/" cmake/KarvelVersion.h.in >"$OUT/generated/KarvelVersion.h"
# The core's own folder is reached as "core/..." through a root of links, as in the main build.
mkdir -p "$OUT/radici"
ln -sfn "$PWD/src/core" "$OUT/radici/core"

FLAGS=(-std=c++20 -O1 -g0 -fPIC -Wall -Wextra -DQT_NO_DEBUG -DKARVEL_SOURCE_DIR="\"$PWD\""
       -I"$OUT/radici" -I"$OUT/generated" -Itests -isystem "$QT" -isystem "$QT/QtCore" -isystem "$GTEST/include")
sorgenti=(src/core/*.cpp src/core/processore/generico/*.cpp tests/core/*.cpp tests/support/Fixture.cpp tests/support/main_core.cpp)
oggetti=()
for s in "${sorgenti[@]}"; do oggetti+=("$OUT/obj/$(echo "$s" | tr / _).o"); done
# What changed since the last build (a source, or any header), as many
# compilers at a time as there are processors.
intestazioni=tutte
if [ -e "$OUT/karvel_core_tests" ]; then
  intestazioni=$(find src/core tests/support tests/core -name '*.h' -newer "$OUT/karvel_core_tests" -print -quit)
fi
for s in "${sorgenti[@]}"; do
  o="$OUT/obj/$(echo "$s" | tr / _).o"
  if [ -n "$intestazioni" ] || [ ! "$o" -nt "$s" ]; then echo "$s"; fi
done | xargs -r -P "$(nproc)" -I{} bash -c \
  "$(printf '%q ' "$CXX" "${FLAGS[@]}")"' -c {} -o '"$OUT"'/obj/$(echo {} | tr / _).o || exit 255'
[ "$OUT/obj/gtest-all.o" -nt "$GTEST/src/gtest-all.cc" ] ||
  "$CXX" -std=c++20 -O1 -g0 -I"$GTEST" -I"$GTEST/include" -c "$GTEST/src/gtest-all.cc" -o "$OUT/obj/gtest-all.o"
"$CXX" -o "$OUT/karvel_core_tests" "${oggetti[@]}" "$OUT/obj/gtest-all.o" "$QTLIB" -pthread
qemu-aarch64 "$OUT/karvel_core_tests" --gtest_brief=1
