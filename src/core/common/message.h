// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The core speaks English; the front ends show its texts in the user's language. A text they
// are to translate is written as CIPHENDO_TR_NOOP("ciphendo", "English text"): here it is the
// UTF-16 literal itself, and lupdate (told that this macro is QT_TRANSLATE_NOOP) collects it
// under the context "ciphendo", where the front ends look it up when they show it. Only
// whole texts are looked up, so a text is marked where it is written in full; a text with
// numbers or names in it is marked with %1, %2, ... in their places and becomes a Message.
#define CIPHENDO_TR_NOOP(context, text) u"" text

namespace ciphendo {

// A text for the user with the values that go into it: a marked text whose %1 ... %9 are
// filled with the arguments, in order. An argument is either a value shown as it stands (a
// number, letters, working written in notation) or a marked text itself (a box's name, a
// sentence chosen by the result), which is translated with the rest. english() is the
// text as the core writes it; platform::translatedMessage() gives it in the user's
// language. A plain text converts implicitly, so anything that took a text takes this.
class Message {
public:
    Message() = default;
    // NOLINTBEGIN(google-explicit-constructor): every text is a message
    Message(std::u16string_view text) : m_text(text) {}
    Message(const std::u16string& text) : m_text(text) {}
    Message(const char16_t* text) : m_text(text) {}
    // NOLINTEND(google-explicit-constructor)

    // A value that is never translated.
    static Message value(std::u16string_view text) {
        Message m(text);
        m.m_translated = false;
        return m;
    }

    Message& arg(std::u16string_view value) & { return argMarked(Message::value(value)); }
    Message&& arg(std::u16string_view value) && { return std::move(arg(value)); }
    Message& argMarked(Message text) & {
        m_args.push_back(std::move(text));
        return *this;
    }
    Message&& argMarked(Message text) && { return std::move(argMarked(std::move(text))); }

    // This text followed by `more`, each translated as it is marked: for texts made of a
    // number of lines.
    Message& append(Message more) & {
        Message whole = value(u"%1%2");
        whole.m_args.push_back(std::move(*this));
        whole.m_args.push_back(std::move(more));
        return *this = std::move(whole);
    }

    const std::u16string& text() const { return m_text; } // the template, in English
    bool translated() const { return m_translated; }
    const std::vector<Message>& args() const { return m_args; }

    std::u16string english() const {
        std::vector<std::u16string> values;
        values.reserve(m_args.size());
        for (const Message& a : m_args)
            values.push_back(a.english());
        return fillPlaceholders(m_text, values);
    }

    // `pattern` with each %1 ... %9 replaced by the value of that number, in one pass, so a
    // value holding "%2" stays as it is. A % not followed by the number of a value stays.
    static std::u16string fillPlaceholders(std::u16string_view pattern,
                                           const std::vector<std::u16string>& values) {
        std::u16string out;
        out.reserve(pattern.size());
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char16_t c = pattern[i];
            if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
                pattern[i + 1] <= u'9') {
                const auto index = static_cast<std::size_t>(pattern[i + 1] - u'1');
                if (index < values.size()) {
                    out += values[index];
                    ++i;
                    continue;
                }
            }
            out.push_back(c);
        }
        return out;
    }

private:
    std::u16string m_text;
    std::vector<Message> m_args;
    bool m_translated = true;
};

} // namespace ciphendo
