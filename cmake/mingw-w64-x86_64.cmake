# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the -posix
# compilers, whose C++ runtime has std::thread and friends). Every program is
# linked statically so that each .exe runs on its own, also under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest (and the discovery of the GoogleTest cases) runs the programs under
# wine. Debian's wine64 package puts the loader outside PATH.
# The wine prefix lives in the build folder, so that a build never touches
# the user's own and a fresh build starts from a clean one; no debug chatter,
# and no offer to install Mono or Gecko, which the programs do not use.
find_program(VR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VR_WINE)
    set(VR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEPREFIX=${VR_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
            ${VR_WINE})
endif()
