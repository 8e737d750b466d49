// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo {

// A report as a sequence of lines, each made when it is asked for. The report box shows
// one through a view that asks only for the lines on screen, so a report of millions of
// lines costs the figures it is made from rather than millions of text blocks. The whole
// text is the lines joined by the line break; a report that ends with a line break ends
// with an empty line.
class Report {
public:
    virtual ~Report() = default;

    virtual std::size_t lineCount() const = 0;
    // Appends line i (0 <= i < lineCount()) without its line break.
    virtual void appendLine(std::size_t i, std::u16string& out) const = 0;
    // The characters of line i, without its line break.
    virtual std::size_t lineLength(std::size_t i) const;

    std::u16string line(std::size_t i) const;
    // Lines first ... last - 1, each followed by the line break except the report's own
    // last line.
    std::u16string text(std::u16string_view lineBreak, std::size_t first = 0,
                        std::size_t last = static_cast<std::size_t>(-1)) const;
};

// A report held as its text. Line breaks are read as a multi-line box reads them: CR LF,
// a lone CR, LF, U+2028 and U+2029 each end a line.
class TextReport final : public Report {
public:
    explicit TextReport(std::u16string_view text);

    std::size_t lineCount() const override { return m_starts.size(); }
    void appendLine(std::size_t i, std::u16string& out) const override;
    std::size_t lineLength(std::size_t i) const override;

private:
    std::u16string m_text;             // the lines back to back, without their breaks
    std::vector<std::size_t> m_starts; // where each line begins in m_text
};

using ReportPtr = std::shared_ptr<const Report>;

} // namespace ciphendo
