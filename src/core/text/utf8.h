// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace ciphendo::text {

// What one call of decodeUtf8 did.
struct Utf8Decoded {
    std::size_t consumed = 0; // bytes read, all of them unless a character was cut short
    std::size_t written = 0;  // UTF-16 code units written
    bool valid = true;        // false at the first byte that no UTF-8 text can hold
};

// Decodes strict UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing beyond U+10FFFF)
// into UTF-16 code units, every character as it stands, a leading U+FEFF included. `out` has
// room for bytes.size() code units. A character cut short by the end of `bytes` is left
// unread (consumed stops before it) unless `last` says no more bytes follow, when it is
// invalid; so a text may be decoded in chunks cut anywhere.
Utf8Decoded decodeUtf8(std::string_view bytes, char16_t* out, bool last);

// Encodes UTF-16 code units as UTF-8 into out, which has room for 3 * text.size() bytes, and
// returns the number of bytes written. A surrogate half without its partner, which UTF-8
// cannot carry, is written as U+FFFD, the replacement character.
std::size_t encodeUtf8(std::u16string_view text, char* out);

} // namespace ciphendo::text
