# Cross compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, which std::thread needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# Libraries and headers only from the MinGW root and from our own prefix of
# cross-built libraries (passed as CMAKE_PREFIX_PATH); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config would hand a cross build the host's headers of whatever -dev
# packages the machine has (OpenAL Soft then tries to build its PipeWire and
# PulseAudio backends against Linux headers): it sees only the MinGW root and
# our own prefix. CMake reads this file again for its compiler checks without
# the prefix; that reading keeps what the first one set.
if(CMAKE_PREFIX_PATH OR NOT DEFINED ENV{PKG_CONFIG_LIBDIR})
  set(ORVANE_CROSS_PKG_CONFIG /usr/${MINGW_TRIPLET}/lib/pkgconfig)
  foreach(prefix ${CMAKE_PREFIX_PATH})
    list(APPEND ORVANE_CROSS_PKG_CONFIG ${prefix}/lib/pkgconfig ${prefix}/share/pkgconfig)
  endforeach()
  string(REPLACE ";" ":" ORVANE_CROSS_PKG_CONFIG "${ORVANE_CROSS_PKG_CONFIG}")
  set(ENV{PKG_CONFIG_LIBDIR} "${ORVANE_CROSS_PKG_CONFIG}")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
