# Cross-compiles the desktop program for 64-bit Windows with Debian's
# mingw-w64 (-posix) against the static Qt for Windows that
# scripts/build-qt-windows makes (VR_QT_WINDOWS: its folder). Every program
# is linked statically, Qt and its plugins included, so that each .exe runs
# on its own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VR_MINGW_PREFIX}-windres)

if(NOT VR_QT_WINDOWS AND DEFINED ENV{VR_QT_WINDOWS})
    set(VR_QT_WINDOWS $ENV{VR_QT_WINDOWS})
endif()
if(NOT VR_QT_WINDOWS OR NOT EXISTS ${VR_QT_WINDOWS}/lib/cmake/Qt6)
    message(FATAL_ERROR "VR_QT_WINDOWS must name a Qt for Windows folder (scripts/build-qt-windows prints it)")
endif()
set(VR_QT_WINDOWS ${VR_QT_WINDOWS} CACHE PATH "Qt for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VR_QT_WINDOWS)

set(CMAKE_FIND_ROOT_PATH /usr/${VR_MINGW_PREFIX} ${VR_QT_WINDOWS})
set(CMAKE_PREFIX_PATH ${VR_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's tools (moc, rcc, uic) are the Linux Qt's, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs and tests run under wine.
find_program(VR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VR_WINE)
    set(VR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEPREFIX=${VR_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
            ${VR_WINE})
endif()
