// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/columnar.h"

#include "core/common/message.h"
#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

constexpr std::u16string_view kNoKeyMessage = CIPHENDO_TR_NOOP(
    "ciphendo",
    "Error, expected a key with at least one letter for a columnar transposition cipher.");

// The letters of a text in a scratch buffer that is never cleared first: packing writes every
// unit it keeps, and a pass of zeros over a text of many megabytes costs as much as the packing.
struct Letters {
    std::unique_ptr<char16_t[]> buffer;
    std::size_t size;
    Letters(std::u16string_view text, bool upper)
        : buffer(std::make_unique_for_overwrite<char16_t[]>(text.size())),
          size(packLetters(text, buffer.get(), upper)) {}
    std::u16string_view view() const { return {buffer.get(), size}; }
};

// The grid's shape for n code units and w columns, with the start of each column in the
// column-by-column reading.
struct Grid {
    std::size_t width;
    std::size_t height;
    std::vector<std::size_t> columnStart; // by key position
    Grid(std::u16string_view key, std::size_t n)
        : width(key.size()), height((n + width - 1) / width), columnStart(width) {
        const std::vector<std::size_t> order = columnOrder(key);
        for (std::size_t rank = 0; rank < width; ++rank)
            columnStart[order[rank]] = rank * height;
    }
    std::size_t cells() const { return width * height; }
};

// Reads the rows in order and writes each cell to its place in the column-by-column output
// (grid.cells() units at out), so the text is read once, front to back, and each column is
// written as its own stream.
template <typename Char, typename CellAt>
void readColumnsInto(const Grid& grid, Char* out, CellAt cellAt) {
    std::size_t p = 0;
    for (std::size_t row = 0; row < grid.height; ++row)
        for (std::size_t col = 0; col < grid.width; ++col, ++p)
            out[grid.columnStart[col] + row] = cellAt(p);
}

template <typename CellAt> std::u16string readColumns(const Grid& grid, CellAt cellAt) {
    std::u16string out(grid.cells(), u'\0');
    readColumnsInto(grid, out.data(), cellAt);
    return out;
}

template <typename DrawPadding>
TextResult encrypt(std::u16string_view plain, std::u16string_view keyBox, bool preserve,
                   DrawPadding drawPadding) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty())
        return TextResult::refusal(std::u16string(kNoKeyMessage));
    const Letters letters(preserve ? std::u16string_view() : plain, true);
    const std::u16string_view text = preserve ? plain : letters.view();
    const Grid grid(key, text.size());
    const std::u16string padding = drawPadding(grid.cells() - text.size());
    const std::size_t n = text.size();
    return TextResult::output(
        readColumns(grid, [&](std::size_t p) { return p < n ? text[p] : padding[p - n]; }));
}

} // namespace

std::vector<std::size_t> columnOrder(std::u16string_view keyLetters) {
    std::vector<std::size_t> order(keyLetters.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return keyLetters[i]; });
    return order;
}

TextResult encryptColumnar(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return encrypt(plain, keyBox, preserve, drawProcessPadding);
}

TextResult encryptColumnar(std::u16string_view plain, std::u16string_view keyBox, bool preserve,
                           PaddingGenerator& padding) {
    return encrypt(plain, keyBox, preserve,
                   [&](std::size_t count) { return padding.letters(count); });
}

std::optional<ColumnarBytes> encryptColumnarLetterBytes(std::string_view upperLetters,
                                                        std::u16string_view keyBox) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty())
        return std::nullopt;
    const Grid grid(key, upperLetters.size());
    const std::size_t n = upperLetters.size();
    const std::u16string padding = drawProcessPadding(grid.cells() - n);
    // Every cell is written, so the buffer is not cleared first: on a text of many megabytes
    // that pass costs as much as the transposition.
    ColumnarBytes out{std::make_unique_for_overwrite<char[]>(grid.cells()), grid.cells()};
    readColumnsInto(grid, out.data.get(), [&](std::size_t p) {
        return p < n ? upperLetters[p] : static_cast<char>(padding[p - n]);
    });
    return out;
}

TextResult encryptColumnarUnpadded(std::u16string_view plain, std::u16string_view keyBox,
                                   bool preserve) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty())
        return TextResult::refusal(std::u16string(kNoKeyMessage));
    const Letters letters(preserve ? std::u16string_view() : plain, true);
    const std::u16string_view text = preserve ? plain : letters.view();
    const std::size_t w = key.size();
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t position : columnOrder(key))
        for (std::size_t p = position; p < text.size(); p += w)
            out.push_back(text[p]);
    return TextResult::output(std::move(out));
}

TextResult decryptColumnar(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty())
        return TextResult::refusal(std::u16string(kNoKeyMessage));
    // Decryption keeps the case of the letters it is given.
    const Letters letters(preserve ? std::u16string_view() : cipher, false);
    const std::u16string_view text = preserve ? cipher : letters.view();
    const Grid grid(key, text.size());
    const std::size_t n = text.size();
    // The inverse of readColumns: cell p of the row-by-row reading comes from its place in
    // the column-by-column text, a blank where that text is too short.
    std::u16string out(grid.cells(), u'\0');
    std::size_t p = 0;
    for (std::size_t row = 0; row < grid.height; ++row)
        for (std::size_t col = 0; col < grid.width; ++col, ++p) {
            const std::size_t q = grid.columnStart[col] + row;
            out[p] = q < n ? text[q] : u' ';
        }
    return TextResult::output(std::move(out));
}

TextResult decryptColumnarUnpadded(std::u16string_view cipher, std::u16string_view keyBox,
                                   bool preserve) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty())
        return TextResult::refusal(std::u16string(kNoKeyMessage));
    const Letters letters(preserve ? std::u16string_view() : cipher, false);
    const std::u16string_view text = preserve ? cipher : letters.view();
    const std::size_t n = text.size();
    const std::size_t w = key.size();
    const std::size_t h = (n + w - 1) / w;
    const std::size_t longColumns = n % w == 0 ? w : n % w;
    // Each column's start in the cipher text: the columns are read in key order, the long
    // ones (under the first longColumns positions) holding h letters and the others h - 1.
    const std::vector<std::size_t> order = columnOrder(key);
    std::vector<std::size_t> start(w);
    std::size_t next = 0;
    for (std::size_t position : order) {
        start[position] = next;
        next += position < longColumns ? h : h - 1;
    }
    std::u16string out(n, u'\0');
    for (std::size_t p = 0; p < n; ++p)
        out[p] = text[start[p % w] + p / w];
    return TextResult::output(std::move(out));
}

} // namespace ciphendo::ciphers
