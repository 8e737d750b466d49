// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/solve_result.h"

#include "core/text/text.h"

namespace ciphendo::breaking {

// Builds the refusal for too short a text, and tests whether a text has the exact shape that
// letters-only encryption writes.
Message tooShortMessage(std::size_t minimumLetters) {
    const std::string count = std::to_string(minimumLetters);
    return Message(CIPHENDO_TR_NOOP("ciphendo",
                                    "The cipher text is too short to solve: at least %1 letters "
                                    "are needed."))
        .arg(std::u16string(count.begin(), count.end()));
}

bool isLettersOnlyForm(std::u16string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r' || text[end - 1] == u' '))
        --end;
    text = text.substr(0, end);
    if (text.empty())
        return false;
    bool grouped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u' ') {
            // Counting from 0, blanks may stand only at 4, 9, 14 and so on: "ABCD EFGH" passes,
            // "ABC DEFG" fails at index 3.
            if (i % 5 != 4)
                return false;
            // Blanks in the right places do not prove that none is left out: "ABCDEFGHI JKL" has
            // one at 9 but a letter at 4, which only the second loop catches.
            grouped = true;
        } else if (!text::isUpper(text[i])) {
            return false;
        }
    }
    // Grouped text has a blank at every fifth place; an unbroken run has none.
    if (grouped)
        for (std::size_t i = 4; i < text.size(); i += 5)
            if (text[i] != u' ')
                return false;
    return true;
}

} // namespace ciphendo::breaking
