// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/report.h"

#include <algorithm>

namespace ciphendo {

// Makes the whole line just to measure it. Since text() asks for every length before it appends, a
// subclass that knows its lengths avoids making each line twice.
std::size_t Report::lineLength(std::size_t i) const {
    return line(i).size();
}

std::u16string Report::line(std::size_t i) const {
    std::u16string out;
    appendLine(i, out);
    return out;
}

std::u16string Report::text(std::u16string_view lineBreak, std::size_t first,
                            std::size_t last) const {
    const std::size_t count = lineCount();
    last = std::min(last, count);
    std::u16string out;
    if (first >= last)
        return out;
    // Sized once: a report of millions of lines would otherwise be copied on every growth.
    std::size_t size = 0;
    for (std::size_t i = first; i < last; ++i)
        size += lineLength(i) + (i + 1 < count ? lineBreak.size() : 0);
    out.reserve(size);
    for (std::size_t i = first; i < last; ++i) {
        appendLine(i, out);
        if (i + 1 < count)
            out.append(lineBreak);
    }
    return out;
}

TextReport::TextReport(std::u16string_view text) {
    m_text.reserve(text.size());
    // The first line starts before any character is read, so an empty text is one empty line.
    // "a\r\nb" leaves "ab" with starts 0 and 1.
    m_starts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            m_starts.push_back(m_text.size());
        } else {
            m_text.push_back(c);
        }
    }
}

std::size_t TextReport::lineLength(std::size_t i) const {
    // The last line has no following start and runs to the end of m_text. Two equal starts mean an
    // empty line.
    const std::size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_text.size();
    return end - m_starts[i];
}

void TextReport::appendLine(std::size_t i, std::u16string& out) const {
    out.append(m_text, m_starts[i], lineLength(i));
}

} // namespace ciphendo
