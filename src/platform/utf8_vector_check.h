// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace ciphendo::platform {

// Whether the bytes are UTF-8 as RFC 3629 has it, sixteen bytes at a time with SSSE3; nullopt
// on a processor without it. The same answer as decodeUtf8Units() gives, without decoding.
std::optional<bool> checkUtf8WithVectors(std::string_view bytes);

} // namespace ciphendo::platform
