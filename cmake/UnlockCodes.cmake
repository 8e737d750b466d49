# SPDX-License-Identifier: GPL-3.0-or-later
# The unlock codes that a teacher hands out, one per cipher. They are build settings; a
# school sets its own with -DCIPHENDO_UNLOCK_CODE_<CIPHER>=... at configure time, or without a
# build through `ciphendo-cli set-code` (see README.md). Only Argon2id digests of them reach
# the sources, so the built programs never hold a code.

set(CIPHENDO_UNLOCK_CODE_CAESAR "QUIETRIVERSRUNDEEPUNDERMOONLIGHTS"
    CACHE STRING "Unlock code of the Caesar Shift cipher (six or more letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_SUBSTITUTION "KITEFLYER"
    CACHE STRING "Unlock code of the Substitution cipher (six or more letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_VIGENERE "MARBLEDOG"
    CACHE STRING "Unlock code of the Vigenere cipher (six or more letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_COLUMNAR "SLOWANDSTEADYWINS"
    CACHE STRING "Unlock code of the Columnar Transposition cipher (six or more letters A-Z)")
set(CIPHENDO_UNLOCK_CODE_AUTOKEY "BLUEMAPLE"
    CACHE STRING "Unlock code of the Autokey cipher (six or more letters A-Z)")

# Each code's salt is derived from the code and this setting, so the same settings give the
# same digests in every build (reproducible packages) while different codes never share a
# salt. A school that wants digests nobody else can compute ahead sets its own.
# Build trees configured before kept a salt drawn at random, which made every tree's digests
# differ; one a school chose itself stays.
get_property(_ciphendo_salt_help CACHE CIPHENDO_UNLOCK_SALT PROPERTY HELPSTRING)
if(_ciphendo_salt_help STREQUAL "Salt of the unlock-code digests (random at the first configure)")
  unset(CIPHENDO_UNLOCK_SALT CACHE)
endif()
unset(_ciphendo_salt_help)
set(CIPHENDO_UNLOCK_SALT "" CACHE STRING
    "Extra salt of the unlock-code digests (empty: derived from the codes alone)")
mark_as_advanced(CIPHENDO_UNLOCK_SALT)

# Where the school's codes set with `ciphendo-cli set-code` live (digests only, root-owned).
set(CIPHENDO_SYSTEM_CODES_FILE "/etc/ciphendo/unlock-codes.conf" CACHE STRING
    "System-wide file of unlock-code digests written by ciphendo-cli set-code")

# Where a school puts a course of its own, listed under Help > Exercises beside the shipped one.
set(CIPHENDO_SCHOOL_COURSE_DIR "/etc/ciphendo/exercises" CACHE STRING
    "System-wide folder of a school's own exercise documents")

set(CIPHENDO_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(CIPHENDO_UNLOCK_CODES_FOR_TESTS ${PROJECT_BINARY_DIR}/unlock_codes_for_tests.txt)
set(_ciphendo_test_codes "")
foreach(cipher CAESAR SUBSTITUTION VIGENERE COLUMNAR AUTOKEY)
  set(code "${CIPHENDO_UNLOCK_CODE_${cipher}}")
  # The answer is upper-cased before it is compared, so a code typed in lower case in the
  # setting is still reachable; anything but letters could not be typed reliably, and a
  # short code falls to guessing however slow each guess is.
  string(TOUPPER "${code}" code)
  if(NOT code MATCHES "^[A-Z][A-Z][A-Z][A-Z][A-Z][A-Z]+$")
    message(FATAL_ERROR "CIPHENDO_UNLOCK_CODE_${cipher} must be six or more letters A-Z")
  endif()
  string(TOLOWER "${cipher}" name)
  string(APPEND _ciphendo_test_codes "${name} ${code}\n")
endforeach()
# The digests come from a small program of the build (Argon2id is not a CMake hash), which
# reads the codes from this file of the build tree; the tests type the right codes from it
# too, at run time, so that no program holds a code.
file(CONFIGURE OUTPUT ${CIPHENDO_UNLOCK_CODES_FOR_TESTS} CONTENT "${_ciphendo_test_codes}")
unset(_ciphendo_test_codes)
set(CIPHENDO_UNLOCK_DIGESTS_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/unlock_code_digests.h.in)
set(CIPHENDO_UNLOCK_DIGESTS_HEADER ${CIPHENDO_GENERATED_DIR}/platform/unlock_code_digests.h)
