// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

namespace ciphendo {

// What a text operation gives back: either its output text or the message that refuses it.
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

private:
    TextResult(std::u16string value, bool refused)
        : m_value(std::move(value)), m_refused(refused) {}

    std::u16string m_value;
    bool m_refused;
};

} // namespace ciphendo
