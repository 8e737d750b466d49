// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/autokey.h"

#include "core/common/message.h"
#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <algorithm>
#include <memory>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

constexpr std::u16string_view kPreserveMessage =
    CIPHENDO_TR_NOOP("ciphendo", "Autokey currently does not support preservation of punctuation.");
constexpr std::u16string_view kNoLettersMessage = CIPHENDO_TR_NOOP(
    "ciphendo", "Error, expected a key with at least one letter for an autokey cipher.");

// Upper-case letters in, upper-case letter out.
char16_t addLetters(char16_t a, char16_t b) {
    const int sum = (a - u'A') + (b - u'A');
    return upperLetter(sum >= 26 ? sum - 26 : sum);
}
char16_t subtractLetters(char16_t a, char16_t b) {
    const int difference = (a - u'A') - (b - u'A');
    return upperLetter(difference < 0 ? difference + 26 : difference);
}

// The running key is the key letters followed by the plain letters themselves. The stream
// keeps the last key-length letters of it, which is where the next block's key begins: at
// first the key itself, later the latest plain letters.
class AutokeyStream final : public CipherStream {
public:
    AutokeyStream(std::u16string_view keyBox, bool preserve, bool decrypt)
        : m_window(keyLetters(keyBox)), m_decrypt(decrypt) {
        if (preserve)
            refuse(kPreserveMessage);
    }

    std::size_t outputRoom(std::size_t units) const override { return groupedRoom(units); }

    std::size_t transform(std::u16string_view block, char16_t* out) override {
        const std::size_t n = packLetters(block, out, true);
        // Without key letters the running key would be the text itself: both directions
        // refuse the first letter, which may come later.
        if (m_window.empty() && n > 0) {
            refuse(kNoLettersMessage);
            return 0;
        }
        if (m_decrypt)
            decipher(out, n);
        else
            encipher(out, n);
        return m_groups.spread(out, n);
    }

    bool mayRefuseLater() const override { return m_window.empty() && !refusal(); }

private:
    // The plain letters [0, n) of out are enciphered in place from the end backwards, so each
    // one is still plain when the letter the key's length after it needs it.
    void encipher(char16_t* out, std::size_t n) {
        const std::size_t length = m_window.size();
        keepLastPlain(out, n);
        for (std::size_t i = n; i-- > length;)
            out[i] = addLetters(out[i], out[i - length]);
        for (std::size_t i = 0; i < std::min(length, n); ++i)
            out[i] = addLetters(out[i], m_window[i]);
        m_window.swap(m_next);
    }

    // Deciphered in place from the front: the first letters with the window, every later one
    // with the plain letter the key's length before it, which is already deciphered.
    void decipher(char16_t* out, std::size_t n) {
        const std::size_t length = m_window.size();
        for (std::size_t i = 0; i < std::min(length, n); ++i)
            out[i] = subtractLetters(out[i], m_window[i]);
        for (std::size_t i = length; i < n; ++i)
            out[i] = subtractLetters(out[i], out[i - length]);
        keepLastPlain(out, n);
        m_window.swap(m_next);
    }

    // The window the next block starts from: the last key-length letters of the window
    // followed by the plain letters [0, n) of this block.
    void keepLastPlain(const char16_t* plain, std::size_t n) {
        const std::size_t length = m_window.size();
        if (n >= length) {
            m_next.assign(plain + (n - length), length);
        } else {
            m_next.assign(m_window, n, length - n);
            m_next.append(plain, n);
        }
    }

    std::u16string m_window;
    std::u16string m_next;
    bool m_decrypt;
    GroupSpreader m_groups;
};

} // namespace

std::unique_ptr<CipherStream> encryptAutokeyStream(std::u16string_view keyBox, bool preserve) {
    return std::make_unique<AutokeyStream>(keyBox, preserve, false);
}

std::unique_ptr<CipherStream> decryptAutokeyStream(std::u16string_view keyBox, bool preserve) {
    return std::make_unique<AutokeyStream>(keyBox, preserve, true);
}

TextResult encryptAutokey(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return transformWhole(*encryptAutokeyStream(keyBox, preserve), plain);
}

TextResult decryptAutokey(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    return transformWhole(*decryptAutokeyStream(keyBox, preserve), cipher);
}

} // namespace ciphendo::ciphers
