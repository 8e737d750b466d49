// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/text_result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ciphendo::ciphers {

// One direction of a cipher over a text that arrives in blocks, for the ciphers in which what
// a position becomes depends only on what came before it (Caesar, substitution, Vigenère,
// autokey). The stream carries what the next block needs (the key position, the four-letter
// grouping, the running key), so the outputs of the blocks, one after the other, are the
// output of the whole text however it was cut, even between the halves of a surrogate pair.
// The whole-text functions of these ciphers are the stream run on one block.
class CipherStream {
public:
    CipherStream() = default;
    CipherStream(const CipherStream&) = delete;
    CipherStream& operator=(const CipherStream&) = delete;
    virtual ~CipherStream() = default;

    // The most code units transform() writes for a block of `units` code units.
    virtual std::size_t outputRoom(std::size_t units) const = 0;

    // Enciphers or deciphers the next block into out, which has room for
    // outputRoom(block.size()) code units, and returns how many it wrote.
    virtual std::size_t transform(std::u16string_view block, char16_t* out) = 0;

    // The message that refuses the text: set from the start when the key or the check box
    // refuses whatever the text, or by the block that brings the reason (a key without
    // letters meeting a letter). What was written before is then to be dropped.
    const std::optional<std::u16string>& refusal() const { return m_refusal; }

    // A warning that does not stop the work (a key that loses information), known from the
    // start; the front end shows it beside the output.
    const std::optional<std::u16string>& warning() const { return m_warning; }

    // Whether a later block can still refuse the text, so that nothing written so far may be
    // handed out before the end.
    virtual bool mayRefuseLater() const { return false; }

protected:
    void refuse(std::u16string_view message) {
        if (!m_refusal)
            m_refusal.emplace(message);
    }
    void warn(std::u16string_view message) { m_warning.emplace(message); }

private:
    std::optional<std::u16string> m_refusal;
    std::optional<std::u16string> m_warning;
};

// Makes the stream of one direction of a cipher from the key box and the check box.
using StreamFactory = std::unique_ptr<CipherStream> (*)(std::u16string_view keyBox, bool preserve);

// The whole text as one block: the output (with the stream's warning), or the refusal.
TextResult transformWhole(CipherStream& stream, std::u16string_view text);

} // namespace ciphendo::ciphers
