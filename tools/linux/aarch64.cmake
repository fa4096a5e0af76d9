# Cross compiling for 64-bit Arm Linux (arm64, aarch64) with Debian's cross
# compilers (crossbuild-essential-arm64) against the arm64 libraries that
# multiarch installs beside the machine's own (libsfml-dev:arm64 and so on).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ORVANE_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ORVANE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ORVANE_TRIPLET}-g++)

# Libraries, headers and CMake packages from the arm64 folders (the compiler
# names them: /usr/lib/aarch64-linux-gnu) and from our own prefix of
# cross-built libraries (CMAKE_PREFIX_PATH); programs from the machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config would hand a cross build the machine's own libraries: it sees
# only the arm64 ones, the architecture-independent ones and our own prefix.
# CMake reads this file again for its compiler checks without the prefix;
# that reading keeps what the first one set.
if(CMAKE_PREFIX_PATH OR NOT DEFINED ENV{PKG_CONFIG_LIBDIR})
  set(ORVANE_CROSS_PKG_CONFIG /usr/lib/${ORVANE_TRIPLET}/pkgconfig /usr/share/pkgconfig)
  foreach(prefix ${CMAKE_PREFIX_PATH})
    list(APPEND ORVANE_CROSS_PKG_CONFIG ${prefix}/lib/pkgconfig ${prefix}/share/pkgconfig)
  endforeach()
  string(REPLACE ";" ":" ORVANE_CROSS_PKG_CONFIG "${ORVANE_CROSS_PKG_CONFIG}")
  set(ENV{PKG_CONFIG_LIBDIR} "${ORVANE_CROSS_PKG_CONFIG}")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# Test programs (googletest's listing of the tests) run under qemu-user;
# the arm64 C library that multiarch installed is where the programs expect it.
find_program(ORVANE_QEMU qemu-aarch64-static qemu-aarch64)
if(ORVANE_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_QEMU})
endif()

# The Debian package is for arm64.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
