// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/vigenere.h"

#include "core/common/message.h"
#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

// One lookup per code unit and no branch on the text: a code unit from 127 on shares the
// entry of DEL, a non-letter, and the key position moves on by the letter flag, so texts that
// mix letters and punctuation at random run as fast as plain words. For each shift the tables
// hold what to add to a code unit (the step to its shifted letter, 0 for a non-letter) and the
// shifted letter in upper case for letters-only mode.
struct StepTables {
    std::array<std::array<std::uint16_t, 128>, 26> step{};
    std::array<std::array<char16_t, 128>, 26> upper{};
    std::array<std::uint8_t, 128> isLetter{};
    constexpr StepTables() {
        for (int s = 0; s < 26; ++s)
            for (int i = 0; i < 26; ++i) {
                const auto delta = static_cast<std::uint16_t>((i + s) % 26 - i);
                step[s][u'A' + i] = delta;
                step[s][u'a' + i] = delta;
                upper[s][u'A' + i] = upperLetter((i + s) % 26);
                upper[s][u'a' + i] = upperLetter((i + s) % 26);
            }
        for (int c = 0; c < 128; ++c)
            isLetter[c] = text::isLetter(static_cast<char16_t>(c)) ? 1 : 0;
    }
};

constexpr StepTables kTables;

// The key position moves on with each letter and carries over from block to block.
class VigenereStream final : public CipherStream {
public:
    VigenereStream(std::u16string_view keyBox, bool preserve, bool decrypt) : m_preserve(preserve) {
        const std::u16string key = keyLetters(keyBox);
        if (key.empty())
            return;
        // The key repeated to a few thousand letters: the key position then wraps so rarely
        // that the test for it is always predicted, and it stays off the loop's critical path.
        const std::size_t repeats = std::max<std::size_t>(1, 4096 / key.size());
        const std::size_t length = key.size() * repeats;
        m_steps.resize(length);
        m_uppers.resize(length);
        for (std::size_t j = 0; j < length; ++j) {
            const int k = letterIndex(key[j % key.size()]);
            const int shift = decrypt ? (26 - k) % 26 : k;
            m_steps[j] = kTables.step[shift].data();
            m_uppers[j] = kTables.upper[shift].data();
        }
    }

    std::size_t outputRoom(std::size_t units) const override {
        return m_preserve ? units : groupedRoom(units);
    }

    std::size_t transform(std::u16string_view block, char16_t* out) override {
        if (m_steps.empty())
            return withoutKey(block, out);
        return m_preserve ? shiftPreserving(block, out)
                          : m_groups.spread(out, shiftLetters(block, out));
    }

    // Without key letters a text with letters is refused, which the next block may still be.
    bool mayRefuseLater() const override { return m_steps.empty() && !refusal(); }

private:
    std::size_t withoutKey(std::u16string_view block, char16_t* out) {
        if (std::ranges::any_of(block, isLetter)) {
            refuse(CIPHENDO_TR_NOOP(
                "ciphendo",
                "Error, expected a key with at least one letter for a Vigenere cipher."));
            return 0;
        }
        if (!m_preserve)
            return 0;
        std::ranges::copy(block, out);
        return block.size();
    }

    std::size_t shiftPreserving(std::u16string_view block, char16_t* out) {
        const std::uint16_t* const* rows = m_steps.data();
        const std::size_t length = m_steps.size();
        std::size_t j = m_position;
        for (std::size_t i = 0; i < block.size(); ++i) {
            const char16_t c = block[i];
            const std::size_t index = c < 127 ? c : 127;
            out[i] = static_cast<char16_t>(c + rows[j][index]);
            j += kTables.isLetter[index];
            if (j == length) [[unlikely]]
                j = 0;
        }
        m_position = j;
        return block.size();
    }

    std::size_t shiftLetters(std::u16string_view block, char16_t* out) {
        const char16_t* const* rows = m_uppers.data();
        const std::size_t length = m_uppers.size();
        std::size_t n = 0;
        std::size_t j = m_position;
        for (const char16_t c : block) {
            const std::size_t index = c < 127 ? c : 127;
            out[n] = rows[j][index];
            const std::size_t letter = kTables.isLetter[index];
            n += letter;
            j += letter;
            if (j == length) [[unlikely]]
                j = 0;
        }
        m_position = j;
        return n;
    }

    bool m_preserve;
    // One table row per position of the repeated key: empty when the key has no letter.
    std::vector<const std::uint16_t*> m_steps;
    std::vector<const char16_t*> m_uppers;
    std::size_t m_position = 0;
    GroupSpreader m_groups;
};

} // namespace

std::unique_ptr<CipherStream> encryptVigenereStream(std::u16string_view keyBox, bool preserve) {
    return std::make_unique<VigenereStream>(keyBox, preserve, false);
}

std::unique_ptr<CipherStream> decryptVigenereStream(std::u16string_view keyBox, bool preserve) {
    return std::make_unique<VigenereStream>(keyBox, preserve, true);
}

TextResult encryptVigenere(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return transformWhole(*encryptVigenereStream(keyBox, preserve), plain);
}

TextResult decryptVigenere(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    return transformWhole(*decryptVigenereStream(keyBox, preserve), cipher);
}

} // namespace ciphendo::ciphers
