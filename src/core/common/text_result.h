// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

namespace ciphendo {

// What a text operation gives back: either its output text or the message that refuses it.
// An output may carry a warning that did not stop the operation.
// A refusal leaves the output box as it was; the front end shows the message.
class TextResult {
public:
    static TextResult output(std::u16string text) { return TextResult(std::move(text), false); }
    static TextResult refusal(std::u16string message) {
        return TextResult(std::move(message), true);
    }

    bool refused() const { return m_refused; }
    const std::u16string& text() const { return m_value; }    // valid when !refused()
    const std::u16string& message() const { return m_value; } // valid when refused()

    // An output may come with a warning to show beside it (empty: none).
    const std::u16string& warning() const { return m_warning; }
    void setWarning(std::u16string warning) { m_warning = std::move(warning); }

private:
    TextResult(std::u16string value, bool refused)
        : m_value(std::move(value)), m_refused(refused) {}

    std::u16string m_value;
    std::u16string m_warning;
    bool m_refused;
};

} // namespace ciphendo
