# SPDX-License-Identifier: GPL-3.0-or-later
# The unlock codes that a teacher hands out, one per cipher. They are build settings; a
# school sets its own with -DCIPHENDO_UNLOCK_CODE_<CIPHER>=... at configure time. Only
# salted SHA-256 digests of them reach the sources, so the built programs never hold a code.

set(CIPHENDO_UNLOCK_CODE_CAESAR "QUIETRIVERSRUNDEEPUNDERMOONLIGHTS"
    CACHE STRING "Unlock code of the Caesar Shift cipher (letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_SUBSTITUTION "KITEFLYER"
    CACHE STRING "Unlock code of the Substitution cipher (letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_VIGENERE "MARBLEDOG"
    CACHE STRING "Unlock code of the Vigenere cipher (letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_COLUMNAR "SLOWANDSTEADYWINS"
    CACHE STRING "Unlock code of the Columnar Transposition cipher (letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_AUTOKEY "BLUEMAPLE"
    CACHE STRING "Unlock code of the Autokey cipher (letters A-Z)")

# A salt per build tree, drawn at the first configure and kept in the cache, so that the same
# code gives different digests in different builds. Set it to build reproducibly.
if(NOT CIPHENDO_UNLOCK_SALT)
  string(RANDOM LENGTH 32 ALPHABET "0123456789abcdef" _ciphendo_salt)
  set(CIPHENDO_UNLOCK_SALT "${_ciphendo_salt}" CACHE STRING
      "Salt of the unlock-code digests (random at the first configure)" FORCE)
  unset(_ciphendo_salt)
endif()
mark_as_advanced(CIPHENDO_UNLOCK_SALT)

set(CIPHENDO_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(CIPHENDO_UNLOCK_CODES_FOR_TESTS ${PROJECT_BINARY_DIR}/unlock_codes_for_tests.txt)
set(_ciphendo_test_codes "")
foreach(cipher CAESAR SUBSTITUTION VIGENERE COLUMNAR AUTOKEY)
  set(code "${CIPHENDO_UNLOCK_CODE_${cipher}}")
  # The answer is upper-cased before it is compared, so a code typed in lower case in the
  # setting is still reachable; anything but letters could not be typed reliably.
  string(TOUPPER "${code}" code)
  if(NOT code MATCHES "^[A-Z]+$")
    message(FATAL_ERROR "CIPHENDO_UNLOCK_CODE_${cipher} must be one or more letters A-Z")
  endif()
  string(SHA256 CIPHENDO_UNLOCK_DIGEST_${cipher} "${CIPHENDO_UNLOCK_SALT}${code}")
  string(TOLOWER "${cipher}" name)
  string(APPEND _ciphendo_test_codes "${name} ${code}\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/unlock_code_digests.h.in
               ${CIPHENDO_GENERATED_DIR}/platform/unlock_code_digests.h @ONLY)
# The tests type the right codes; they read them from this file of the build tree at run
# time, so that no test program holds a code either.
file(CONFIGURE OUTPUT ${CIPHENDO_UNLOCK_CODES_FOR_TESTS} CONTENT "${_ciphendo_test_codes}")
unset(_ciphendo_test_codes)
