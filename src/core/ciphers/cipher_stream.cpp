// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/cipher_stream.h"

namespace ciphendo::ciphers {

TextResult transformWhole(CipherStream& stream, std::u16string_view text) {
    if (stream.refusal())
        return TextResult::refusal(*stream.refusal());
    // Sized to the upper bound so that transform() can write through a raw pointer; the resize
    // below cuts off the unused tail.
    std::u16string out(stream.outputRoom(text.size()), u'\0');
    out.resize(stream.transform(text, out.data()));
    // Asked again because the block itself can bring the refusal; out is then dropped.
    if (stream.refusal())
        return TextResult::refusal(*stream.refusal());
    TextResult result = TextResult::output(std::move(out));
    if (stream.warning())
        result.setWarning(*stream.warning());
    return result;
}

} // namespace ciphendo::ciphers
