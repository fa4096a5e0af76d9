# SPDX-License-Identifier: MIT
# Run by CPack after it staged the install: the Debian package keeps the
# programs in /usr/games, as Debian does for games.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  if(NOT IS_DIRECTORY "${staged}/bin")
    message(FATAL_ERROR "no programs staged in ${staged}/bin")
  endif()
  file(RENAME "${staged}/bin" "${staged}/games")
endif()
