# SPDX-License-Identifier: MIT
# Run by CPack after it staged the install: the Debian package keeps the
# programs in /usr/games, as Debian does for games, and carries the lintian
# overrides of the release it is built for, if it has any.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  if(NOT IS_DIRECTORY "${staged}/bin")
    message(FATAL_ERROR "no programs staged in ${staged}/bin")
  endif()
  file(RENAME "${staged}/bin" "${staged}/games")
  if(CPACK_ORVANE_LINTIAN_OVERRIDES)
    file(MAKE_DIRECTORY "${staged}/share/lintian/overrides")
    configure_file("${CPACK_ORVANE_LINTIAN_OVERRIDES}" "${staged}/share/lintian/overrides/orvane" COPYONLY)
  endif()
endif()
