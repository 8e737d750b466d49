// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/cipher_trace.h"

#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/text/text.h"

#include <algorithm>

namespace ciphendo::ciphers {

namespace {

using text::isLetter;
using text::letterIndex;
using text::upperLetter;

// The cipher's own function on a single code unit: a step's output is what the cipher gives.
char16_t cipherOf(CipherFn fn, char16_t letter, std::u16string_view key, bool preserve) {
    const TextResult r = fn(std::u16string_view(&letter, 1), key, preserve);
    return r.refused() || r.text().empty() ? char16_t{0} : r.text().front();
}

int shiftBetween(char16_t from, char16_t to) {
    return (letterIndex(to) - letterIndex(from) + 26) % 26;
}

// Where the letters of a letters-only output land: four-letter grouping puts a blank after
// every fourth letter, so the k-th letter (from 0) stands at k + k / 4.
std::size_t groupedPosition(std::size_t letter) {
    return letter + letter / 4;
}

struct Builder {
    CipherTrace& trace;
    std::size_t maxSteps;

    void add(const TraceStep& step) {
        if (trace.steps.size() < maxSteps) {
            trace.steps.push_back(step);
            if (step.keyLetter != 0)
                trace.keyStream.push_back(step.keyLetter);
        }
        ++trace.totalSteps;
    }
};

// The letter-by-letter ciphers: every letter of the input is one step. `keyFor` gives the key
// letter (or key text) of the n-th letter; `grouped` says whether the output is letters-only
// with four-letter grouping, `dropsNonLetters` whether it loses the non-letters at all.
template <typename KeyFor>
void traceLetters(Builder& b, std::u16string_view text, CipherFn fn, bool preserve, bool grouped,
                  bool dropsNonLetters, KeyFor keyFor) {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLetter(text[i]))
            continue;
        if (b.trace.steps.size() >= b.maxSteps) {
            ++b.trace.totalSteps;
            continue;
        }
        const auto [keyLetter, key] = keyFor(letters, text[i]);
        TraceStep step;
        step.inputIndex = i;
        step.outputIndex = !dropsNonLetters ? i : grouped ? groupedPosition(letters) : letters;
        step.input = text[i];
        step.keyLetter = keyLetter;
        step.output = cipherOf(fn, text[i], key, preserve);
        if (b.trace.cipher != Cipher::Substitution)
            step.shift = shiftBetween(text[i], step.output);
        b.add(step);
        ++letters;
    }
}

void traceColumnar(Builder& b, std::u16string_view box, std::u16string_view keyBox, bool preserve,
                   bool decrypt, PaddingGenerator* padding, bool unpadded) {
    TraceGrid grid;
    grid.keyLetters = text::keyLetters(keyBox);
    grid.order = columnOrder(grid.keyLetters);
    const std::size_t w = grid.keyLetters.size();
    // The text the grid holds, as the cipher forms it, and where each unit came from.
    std::u16string units;
    for (std::size_t i = 0; i < box.size(); ++i) {
        if (preserve || isLetter(box[i])) {
            units.push_back(preserve || decrypt ? box[i] : text::upperAscii(box.substr(i, 1))[0]);
            grid.box.push_back(i);
        }
    }
    const std::size_t n = units.size();
    grid.height = (n + w - 1) / w;
    const std::size_t cells = w * grid.height;
    grid.textCells = n;
    // The cell each output code unit q comes from (encryption) or goes to (decryption).
    std::vector<std::size_t> cellOfUnit;
    if (unpadded) {
        // No padding: the columns under the last row's n mod w cells are one longer, and each
        // is read as long as it is.
        const std::size_t longColumns = n % w == 0 ? w : n % w;
        for (std::size_t position : grid.order)
            for (std::size_t row = 0; row + (position < longColumns ? 0 : 1) < grid.height; ++row)
                cellOfUnit.push_back(row * w + position);
    }
    const auto cellOf = [&](std::size_t q) {
        return unpadded ? cellOfUnit[q] : (q % grid.height) * w + grid.order[q / grid.height];
    };
    for (std::size_t q = 0; q < (unpadded ? n : cells); ++q)
        grid.columnCells.push_back(cellOf(q));
    if (unpadded) {
        // The grid's empty cells stay blank. Encryption reads the columns (one step per unit
        // of the cipher text), decryption the rows (one step per unit of the plain text).
        grid.cells.assign(cells, u' ');
        std::vector<std::size_t> from(cells, kNoPosition);
        for (std::size_t q = 0; q < n; ++q) {
            grid.cells[cellOf(q)] = decrypt ? units[q] : units[cellOf(q)];
            from[cellOf(q)] = q;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t p = decrypt ? i : cellOf(i);
            TraceStep step;
            step.inputIndex = grid.box[decrypt ? from[p] : p];
            step.outputIndex = i;
            step.input = step.output = grid.cells[p];
            b.add(step);
            if (!decrypt)
                b.trace.output.push_back(grid.cells[p]);
        }
    } else if (!decrypt) {
        std::u16string pad(cells - n, u'?');
        if (padding != nullptr)
            pad = padding->letters(cells - n);
        grid.cells = units + pad;
        for (std::size_t q = 0; q < cells; ++q) {
            const std::size_t p = cellOf(q);
            TraceStep step;
            step.inputIndex = p < n ? grid.box[p] : kNoPosition;
            step.outputIndex = q;
            step.input = step.output = grid.cells[p];
            b.add(step);
            b.trace.output.push_back(grid.cells[p]);
        }
    } else {
        grid.cells.assign(cells, u' ');
        std::vector<std::size_t> from(cells, kNoPosition);
        for (std::size_t q = 0; q < cells; ++q) {
            grid.cells[cellOf(q)] = q < n ? units[q] : u' ';
            from[cellOf(q)] = q;
        }
        // Decryption reads the grid row by row: one step per cell, in output order.
        for (std::size_t p = 0; p < cells; ++p) {
            TraceStep step;
            step.inputIndex = from[p] < n ? grid.box[from[p]] : kNoPosition;
            step.outputIndex = p;
            step.input = step.output = grid.cells[p];
            b.add(step);
        }
    }
    b.trace.grid = std::move(grid);
}

} // namespace

CipherTrace traceCipher(Cipher cipher, bool decrypt, std::u16string_view text,
                        std::u16string_view keyBox, bool preserve, std::size_t maxSteps,
                        PaddingGenerator* padding, bool unpadded) {
    CipherTrace trace;
    trace.cipher = cipher;
    trace.decrypt = decrypt;
    trace.preserve = preserve;
    const CipherInfo* info = findCipher(cipher);
    if (info == nullptr) {
        trace.refusal = u"";
        return trace;
    }
    const bool unpaddedForm = unpadded && info->decryptUnpadded != nullptr;
    const CipherFn fn = unpaddedForm ? (decrypt ? info->decryptUnpadded : info->encryptUnpadded)
                                     : (decrypt ? info->decrypt : info->encrypt);
    // The cipher's own verdict on these boxes comes first: a refusal has no working. Columnar
    // encryption is traced without drawing from the process's padding sequence.
    if (!(cipher == Cipher::Columnar && !decrypt)) {
        TextResult whole = fn(text, keyBox, preserve);
        if (whole.refused()) {
            trace.refusal = whole.message();
            return trace;
        }
        trace.output = whole.text();
    } else if (text::keyLetters(keyBox).empty()) {
        trace.refusal = fn(u"", keyBox, preserve).message();
        return trace;
    }
    Builder b{trace, maxSteps};
    const std::u16string key = text::keyLetters(keyBox);
    switch (cipher) {
    case Cipher::Caesar: {
        // Decryption keeps every code unit in place whatever the check box says.
        const int shift = caesarShift(keyBox);
        const char16_t keyLetter = upperLetter(shift);
        const bool grouped = !decrypt && !preserve;
        traceLetters(b, text, fn, preserve, grouped, grouped, [&](std::size_t, char16_t) {
            return std::pair<char16_t, std::u16string_view>(keyLetter, keyBox);
        });
        break;
    }
    case Cipher::Vigenere: {
        const bool grouped = !preserve;
        traceLetters(b, text, fn, preserve, grouped, grouped, [&](std::size_t n, char16_t) {
            const char16_t k = key[n % key.size()];
            return std::pair<char16_t, std::u16string>(k, std::u16string(1, k));
        });
        break;
    }
    case Cipher::Substitution: {
        // The alphabet pairs: the cipher letter of each plain letter (encryption's table).
        for (int i = 0; i < 26; ++i)
            trace.substitution.push_back(key[static_cast<std::size_t>(i)]);
        const bool grouped = !decrypt && !preserve;
        const bool drops = decrypt || !preserve;
        traceLetters(b, text, fn, preserve, grouped, drops, [&](std::size_t, char16_t c) {
            const char16_t pair = decrypt ? cipherOf(fn, c, keyBox, preserve)
                                          : key[static_cast<std::size_t>(letterIndex(c))];
            return std::pair<char16_t, std::u16string_view>(pair, keyBox);
        });
        break;
    }
    case Cipher::Autokey: {
        // The key stream: the key letters, then the plain letters themselves; on decryption
        // those are the letters the earlier steps gave.
        const std::u16string plainLetters = decrypt ? u"" : text::keyLetters(text);
        traceLetters(b, text, fn, preserve, true, true, [&](std::size_t n, char16_t) {
            char16_t k = 0;
            if (n < key.size())
                k = key[n];
            else if (decrypt)
                k = trace.steps[n - key.size()].output;
            else
                k = plainLetters[n - key.size()];
            return std::pair<char16_t, std::u16string>(k, std::u16string(1, k));
        });
        break;
    }
    case Cipher::Columnar:
        traceColumnar(b, text, keyBox, preserve, decrypt, padding, unpaddedForm);
        break;
    }
    return trace;
}

} // namespace ciphendo::ciphers
