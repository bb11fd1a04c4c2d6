# Cross-compiles the 32-bit Windows product with MinGW-w64 (posix thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(SN_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${SN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${SN_MINGW_TRIPLET}-windres)
set(CMAKE_AR           ${SN_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       ${SN_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${SN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine refuses programs that import libwinpthread-1.dll or the GCC runtime DLLs, so every
# binary carries its own static runtime; our DLLs only talk through C interfaces.
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the Windows test binaries through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
