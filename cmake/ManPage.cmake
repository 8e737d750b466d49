# SPDX-License-Identifier: GPL-3.0-or-later
# ciphendo_install_manpage(PAGE SECTION): installs the roff page compressed, as Debian and most
# distributions keep their manual pages (gzip -9n: no name or time stamp, so builds repeat).
find_program(GZIP_PROGRAM gzip REQUIRED)
function(ciphendo_install_manpage page section)
  get_filename_component(name ${page} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${page} ${copy}
                     COMMAND ${GZIP_PROGRAM} -9nf ${copy}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${page} VERBATIM)
  string(MAKE_C_IDENTIFIER "manpage_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
