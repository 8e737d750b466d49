// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/substitution.h"

#include "core/common/message.h"
#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <array>
#include <memory>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

constexpr std::size_t kAlphabet = 26;

// Upper-case letters in.
bool repeatsALetter(std::u16string_view key) {
    std::array<bool, kAlphabet> seen{};
    for (const char16_t letter : key) {
        if (seen[letterIndex(letter)])
            return true;
        seen[letterIndex(letter)] = true;
    }
    return false;
}

// Maps every ASCII code unit at once, so that the preserve pass is one lookup per unit.
std::array<char16_t, 128> encryptionTable(std::u16string_view key) {
    std::array<char16_t, 128> map{};
    for (int c = 0; c < 128; ++c)
        map[c] = static_cast<char16_t>(c);
    for (std::size_t i = 0; i < kAlphabet; ++i) {
        map[u'A' + i] = key[i];
        map[u'a' + i] = key[i];
    }
    return map;
}

// Preserve mode maps every ASCII code unit through the table and keeps the rest; letters-only
// mode packs the mapped letters and groups them in fours across the blocks.
class EncryptStream final : public CipherStream {
public:
    EncryptStream(std::u16string_view keyBox, bool preserve) : m_preserve(preserve) {
        const std::u16string key = keyLetters(keyBox);
        if (key.size() < kAlphabet)
            refuse(CIPHENDO_TR_NOOP(
                "ciphendo", "Error, expected a key with 26 letters for a substitution cipher."));
        else {
            m_map = encryptionTable(key);
            if (repeatsALetter(std::u16string_view(key).substr(0, kAlphabet)))
                warn(CIPHENDO_TR_NOOP(
                    "ciphendo",
                    "Warning, the key repeats a letter: two plain letters now share "
                    "a cipher letter, so the cipher text cannot be decrypted exactly."));
        }
    }

    std::size_t outputRoom(std::size_t units) const override {
        return m_preserve ? units : groupedRoom(units);
    }

    std::size_t transform(std::u16string_view block, char16_t* out) override {
        if (m_preserve) {
            for (std::size_t i = 0; i < block.size(); ++i) {
                const char16_t c = block[i];
                out[i] = c < 128 ? m_map[c] : c;
            }
            return block.size();
        }
        std::size_t n = 0;
        for (const char16_t c : block) {
            out[n] = m_map[c & 0x7F];
            n += foldedOffset(c) < 26 ? 1 : 0;
        }
        return m_groups.spread(out, n);
    }

private:
    std::array<char16_t, 128> m_map{};
    bool m_preserve;
    GroupSpreader m_groups;
};

// Always letters only, upper case and ungrouped, whatever the check box says.
class DecryptStream final : public CipherStream {
public:
    explicit DecryptStream(std::u16string_view keyBox) {
        const std::u16string key = keyLetters(keyBox);
        if (key.size() < kAlphabet) {
            refuse(CIPHENDO_TR_NOOP("ciphendo", "Key length too short"));
            return;
        }
        // The first occurrence of each letter among the 26 decides its inverse.
        std::array<char16_t, kAlphabet> inverse{};
        for (std::size_t i = kAlphabet; i-- > 0;)
            inverse[letterIndex(key[i])] = upperLetter(static_cast<int>(i));
        for (char16_t letter : inverse)
            if (letter == u'\0') {
                refuse(CIPHENDO_TR_NOOP("ciphendo", "Some letters did not have inverses"));
                return;
            }
        for (std::size_t j = 0; j < kAlphabet; ++j) {
            m_decode[u'A' + j] = inverse[j];
            m_decode[u'a' + j] = inverse[j];
        }
    }

    std::size_t outputRoom(std::size_t units) const override { return units; }

    std::size_t transform(std::u16string_view block, char16_t* out) override {
        // Every code unit is written and only letters move the end on: no branch on the text.
        std::size_t length = 0;
        for (const char16_t c : block) {
            out[length] = m_decode[c & 0x7F];
            length += foldedOffset(c) < 26 ? 1 : 0;
        }
        return length;
    }

private:
    std::array<char16_t, 128> m_decode{};
};

} // namespace

std::unique_ptr<CipherStream> encryptSubstitutionStream(std::u16string_view keyBox, bool preserve) {
    return std::make_unique<EncryptStream>(keyBox, preserve);
}

std::unique_ptr<CipherStream> decryptSubstitutionStream(std::u16string_view keyBox, bool) {
    return std::make_unique<DecryptStream>(keyBox);
}

TextResult encryptSubstitution(std::u16string_view plain, std::u16string_view keyBox,
                               bool preserve) {
    return transformWhole(*encryptSubstitutionStream(keyBox, preserve), plain);
}

TextResult decryptSubstitution(std::u16string_view cipher, std::u16string_view keyBox,
                               bool preserve) {
    return transformWhole(*decryptSubstitutionStream(keyBox, preserve), cipher);
}

} // namespace ciphendo::ciphers
