# Cross-building for 64-bit Windows with MinGW-w64 (Debian packages
# g++-mingw-w64-x86-64-posix and wine):
#
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DKANJI_CORE_ONLY=ON ...
#
# The programs link the C and C++ runtimes statically, so that they run without
# MinGW's DLLs beside them, and CTest runs them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KANJI_MINGW_TARGET x86_64-w64-mingw32)

# The POSIX threads flavour of MinGW-w64, which has std::thread.
find_program(CMAKE_C_COMPILER NAMES ${KANJI_MINGW_TARGET}-gcc-posix ${KANJI_MINGW_TARGET}-gcc
             REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${KANJI_MINGW_TARGET}-g++-posix ${KANJI_MINGW_TARGET}-g++
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${KANJI_MINGW_TARGET}-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KANJI_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KANJI_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KANJI_WINE})
