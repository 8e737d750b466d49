# SPDX-License-Identifier: GPL-3.0-or-later
# ciphendo_install_gzipped(FILE DESTINATION): installs FILE (absolute, or relative to the
# current source folder) compressed as FILE.gz, as Debian and most distributions keep manual pages and
# changelogs (gzip -9n: no name or time stamp, so builds repeat).
find_program(GZIP_PROGRAM gzip REQUIRED)
function(ciphendo_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  get_filename_component(source ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP_PROGRAM} -9nf ${copy}
                     DEPENDS ${source} VERBATIM)
  string(MAKE_C_IDENTIFIER "gzipped_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# ciphendo_install_manpage(PAGE SECTION)
function(ciphendo_install_manpage page section)
  ciphendo_install_gzipped(${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
