# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that the desktop finds everything where
# it looks: programs, launcher, document type, icons, software-centre entry and manual pages.
# -DBUILD_DIR=... -DWORK_DIR=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=...
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/usr)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(share ${prefix}/share)
set(expected
    bin/ciphendo bin/ciphendo-cli
    share/applications/org.ciphendo.Ciphendo.desktop
    share/mime/packages/ciphendo.xml
    share/icons/hicolor/scalable/apps/ciphendo.svg
    share/metainfo/org.ciphendo.Ciphendo.metainfo.xml
    share/man/man1/ciphendo.1.gz share/man/man1/ciphendo-cli.1.gz
    share/bash-completion/completions/ciphendo-cli share/zsh/vendor-completions/_ciphendo-cli
    share/doc/ciphendo/copyright share/doc/ciphendo/changelog.gz
    share/doc/ciphendo/README.md.gz
    "share/ciphendo/examples/Caesar shift (Dickens).crypt")
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/ciphendo.png)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/ciphendo.png)
  if(EXISTS ${png})
    # The PNG header holds width and height as big-endian words at bytes 16 and 20.
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex_size}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
      message(SEND_ERROR "${png} is not ${size} x ${size} (header ${header})")
    endif()
  endif()
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${prefix}/${path})
    message(SEND_ERROR "not installed: ${path}")
  endif()
endforeach()

# The direct install built the MIME cache of the prefix: *.crypt is our document type.
file(READ ${share}/mime/globs2 globs)
if(NOT globs MATCHES "application/x-ciphendo-document:\\*\\.crypt")
  message(SEND_ERROR "the MIME database of the prefix does not know *.crypt")
endif()

# The launcher opens documents of that type, and the software-centre entry points at the
# launcher and the icon that are installed.
file(READ ${share}/applications/org.ciphendo.Ciphendo.desktop entry)
foreach(line "Exec=ciphendo %F" "MimeType=application/x-ciphendo-document;" "Icon=ciphendo")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the launcher lacks \"${line}\"")
  endif()
endforeach()
file(READ ${share}/metainfo/org.ciphendo.Ciphendo.metainfo.xml metainfo)
# The launcher's name is the component's id, as software centres match them.
foreach(part "<id>org.ciphendo.Ciphendo</id>"
             "<launchable type=\"desktop-id\">org.ciphendo.Ciphendo.desktop</launchable>"
             "<url type=\"homepage\">https://" "<developer id=" "<screenshot type=\"default\">"
             "<content_rating type=\"oars-1.1\"/>"
             "<project_license>GPL-3.0-or-later</project_license>"
             "<release version=\"1.0.0.1\"")
  string(FIND "${metainfo}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the metainfo lacks ${part}")
  endif()
endforeach()

# File managers show the type's comment beside each document.
file(READ ${share}/mime/packages/ciphendo.xml mime)
if(NOT mime MATCHES "<comment>Ciphendo document</comment>")
  message(SEND_ERROR "the document type's comment is not \"Ciphendo document\"")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${share}/applications/org.ciphendo.Ciphendo.desktop
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "desktop-file-validate rejects the launcher")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain
                        ${share}/metainfo/org.ciphendo.Ciphendo.metainfo.xml
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "appstreamcli validate rejects the metainfo")
endif()
# The installed programs run from the prefix.
execute_process(COMMAND ${prefix}/bin/ciphendo-cli --version OUTPUT_VARIABLE version
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version STREQUAL "ciphendo-cli 1.0.0.1\n")
  message(SEND_ERROR "installed ciphendo-cli --version gave \"${version}\" (${rc})")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
