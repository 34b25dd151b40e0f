#!/usr/bin/env bash
# The core built for 64-bit Windows and its unit tests run under Wine:
#
#   windows_core_test.sh CMAKE CTEST SOURCE_DIR BUILD_DIR ENCODING_TABLE_TOOL
#
# In BUILD_DIR: GoogleTest built for Windows from Debian's sources
# (googletest/), the core-only tree (core/: MinGW-w64, Debug, warnings as
# errors), this system's table of Shift-JIS conversions (written by
# ENCODING_TABLE_TOOL, which the Windows build must agree with), and the Wine
# prefix that the tests run in (wineprefix/, made at the first run). WINE and
# WINESERVER name Wine's programs.
set -euo pipefail
cmake=$1 ctest=$2 source=$3 build=$4 table_tool=$5
wine=${WINE:-wine} wineserver=${WINESERVER:-wineserver}
toolchain=$source/cmake/mingw-w64-x86_64.cmake
mkdir -p "$build"
build=$(cd "$build" && pwd)

step_start=$SECONDS
step() {
    echo "-- $1 ($((SECONDS - step_start)) s)"
    step_start=$SECONDS
}

gtest_build=$build/googletest/build gtest_install=$build/googletest/install
if [ ! -f "$gtest_install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    "$cmake" -S /usr/src/googletest -B "$gtest_build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Debug -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest_install" \
        >"$build/googletest.log"
    "$cmake" --build "$gtest_build" --parallel 2 >>"$build/googletest.log"
    "$cmake" --install "$gtest_build" >>"$build/googletest.log"
    step "GoogleTest built for Windows"
fi

"$table_tool" "$build/encoding-table.txt"
"$cmake" -S "$source" -B "$build/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Debug -DKANJI_CORE_ONLY=ON -DBUILD_TESTING=ON -DKANJI_WERROR=ON \
    -DGTest_DIR="$gtest_install/lib/cmake/GTest" -DKANJI_ENCODING_TABLE="$build/encoding-table.txt" \
    >"$build/core.log"
"$cmake" --build "$build/core" --parallel 2 >>"$build/core.log" \
    || { cat "$build/core.log"; exit 1; }
step "core and its tests built for Windows"

# Wine, on no display, in a prefix and a runtime folder of its own. No Mono and
# no Gecko: the tests need neither, and Wine would offer to download them.
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}
trap stop_wine EXIT
mkdir -p "$WINEPREFIX"
# Wine's server and services are started here, kept running (-p) and apart
# from this test's output: a Wine process started by a test would inherit the
# test's output pipe, and CTest would wait for it to close.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -p </dev/null >>"$build/wine.log" 2>&1
"$wine" wineboot --init </dev/null >>"$build/wine.log" 2>&1
step "Wine prefix ready"

status=0
"$ctest" --test-dir "$build/core" --output-on-failure --parallel 2 || status=$?
step "tests run under Wine"
exit $status
