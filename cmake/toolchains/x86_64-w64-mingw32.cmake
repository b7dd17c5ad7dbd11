# Builds kiv for 64-bit Windows with MinGW-w64's gcc, the threads of its posix flavour (Debian's
# g++-mingw-w64-x86-64-posix), which std::thread needs. Programs and tests built here run under wine
# (wine64), which CTest starts them with, in a wine prefix of this build's own (wine/ in the build folder).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kiv_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kiv_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kiv_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kiv_mingw}-windres)

# Libraries and headers come from the MinGW tree alone; programs (java, makensis) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${kiv_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs are linked with MinGW's C++ and C runtimes inside, so that they run without its DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(KIV_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(KIV_WINE wine64)
if(KIV_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${KIV_WINE})
endif()
