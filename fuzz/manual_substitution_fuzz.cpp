// SPDX-License-Identifier: GPL-3.0-or-later
// The manual-substitution rebuild against a plain one-letter-at-a-time oracle.
#include "fuzz_input.h"

#include "core/analysis/manual_substitution.h"
#include "core/text/text.h"

#include <array>

using namespace ciphendo;

namespace {

// Only upper-case cipher letters with a filled box are replaced; everything else is copied
// unchanged. The upper-case test comes first, so other characters never index the boxes.
std::u16string oracle(std::u16string_view cipher, const std::array<std::u16string, 26>& boxes) {
    std::u16string out;
    for (char16_t c : cipher) {
        if (!text::isUpper(c) || boxes[text::letterIndex(c)].empty()) {
            out.push_back(c);
            continue;
        }
        const std::u16string& box = boxes[text::letterIndex(c)];
        // Only the first character of a box counts, in lower case: a box holding "XY" gives x.
        out.push_back(text::toLowerAscii(box[0]));
        // A character outside the basic plane takes two code units, which must be copied together.
        // A lone high surrogate is copied alone, and the size test guards box[1].
        if (box[0] >= 0xD800 && box[0] <= 0xDBFF && box.size() > 1 && box[1] >= 0xDC00 &&
            box[1] <= 0xDFFF)
            out.push_back(box[1]);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::array<std::u16string, 26> boxes;
    // Most boxes empty, as on a board being filled in; some hold raw code units.
    for (auto& box : boxes)
        if (data.ConsumeBool())
            box = data.ConsumeBool() ? fuzz::consumeText(data, 6)
                                     : fuzz::unitsFrom(data.ConsumeRandomLengthString(6));
    // The cipher text takes all remaining bytes, so the boxes must be filled first.
    const std::u16string cipher = fuzz::textFrom(data.ConsumeRemainingBytesAsString());

    analysis::MappingBoxes views;
    for (std::size_t i = 0; i < 26; ++i)
        views[i] = boxes[i];
    const std::u16string plain = analysis::manualSubstitution(cipher, views);
    FUZZ_CHECK(plain == oracle(cipher, boxes));
    return 0;
}
