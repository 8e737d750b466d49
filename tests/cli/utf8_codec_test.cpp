// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's UTF-8 conversion held to Qt's own converter, which it replaces for speed:
// the same verdict and the same code units on tricky and random bytes, cut anywhere.
#include "core/text/utf8.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using ciphendo::text::decodeUtf8;
using ciphendo::text::encodeUtf8;

// Compares decodeUtf8 and encodeUtf8 with Qt's converters, which serve as the reference. For
// decoding, samples supplies hand-picked and seeded random bytes, and decodeCut splits them at
// each possible place; an empty optional stands for invalid input on both sides, so verdict and
// text are compared at once. Encoding goes the other way, from random code units that include
// unpaired surrogates. The flags keep an initial byte order mark as a character, so the decoder
// under test has to keep it too.
std::optional<std::u16string> qtDecode(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text.toStdU16String();
}

// Decodes in two chunks cut at `cut`, carrying what the first leaves unread.
std::optional<std::u16string> decodeCut(const std::string& bytes, std::size_t cut) {
    // No UTF-8 sequence yields more code units than it has bytes (four bytes give two units), so
    // the byte count is enough; the sixteen units are slack beyond it.
    std::u16string out(bytes.size() + 16, u'\0');
    // With false, a sequence broken off at the end is not an error but is left unread. For C3 A9
    // cut at 1, the first call consumes 0 bytes and the second gets both.
    const auto first = decodeUtf8(std::string_view(bytes).substr(0, cut), out.data(), false);
    if (!first.valid)
        return std::nullopt;
    // Resumes at what was consumed, which may lie before the cut. With true, a sequence still
    // incomplete at the end makes the input invalid.
    const auto second = decodeUtf8(std::string_view(bytes).substr(first.consumed),
                                   out.data() + first.written, true);
    if (!second.valid)
        return std::nullopt;
    out.resize(first.written + second.written);
    return out;
}

std::vector<std::string> samples() {
    std::vector<std::string> all = {
        "",
        "plain ASCII, long enough for sixteen at a time: abcdefghijklmnop",
        "\xEF\xBB\xBF"
        "BOM first",
        "Gr\xC3\xBC\xC3\x9F"
        "e \xCE\x95\xCE\xBB",
        "\xF0\x9F\x98\x80 emoji",
        "\xC0\xAF overlong",
        "\xE0\x80\xAF overlong",
        "\xED\xA0\x80 surrogate",
        "\xF4\x90\x80\x80 too high",
        "\xF5\x80\x80\x80",
        "\xFF",
        "\x80 lone continuation",
        "cut \xE2\x82",
        "cut \xF0\x9F\x98",
        "\xC3",
        "\xEF\xBF\xBF noncharacter",
        "0123456789abcde\xC3\xA9 at the sixteenth byte",
        "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"};
    // The fixed seed gives the same samples in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Whole characters are mixed with fragments that can join up by chance: C3 followed by 80 is a
    // valid U+00C0, while either alone is an error.
    const std::string pieces[] = {"a",
                                  "Z",
                                  " ",
                                  "\xC3\xA9",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80",
                                  "\x80",
                                  "\xC3",
                                  "\xED\xBF\xBF",
                                  "0123456789abcdef"};
    for (int i = 0; i < 400; ++i) {
        std::string s;
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k)
            s += pieces[random() % std::size(pieces)];
        all.push_back(s);
    }
    return all;
}

TEST(Utf8Codec, DecodesAsQtDoesWhereverTheBytesAreCut) {
    for (const std::string& bytes : samples()) {
        const auto expected = qtDecode(bytes);
        // Both ends are included, so the first or the second chunk may be empty.
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut)
            ASSERT_EQ(decodeCut(bytes, cut), expected) << bytes << " cut at " << cut;
    }
}

TEST(Utf8Codec, EncodesAsQtDoes) {
    std::mt19937 random(11);
    // Values on both sides of the one, two and three byte limits, and surrogates that may pair or
    // stand alone: D83D then DE00 is one character of four bytes, D83D then a letter is an error
    // to be replaced.
    const char16_t units[] = {u'a',   u'Z',   u'\n',  0x7F,   0x80,   0xE9,   0x7FF, 0x800,
                              0x20AC, 0xFEFF, 0xFFFF, 0xD83D, 0xDE00, 0xDBFF, 0xDC00};
    for (int i = 0; i < 2000; ++i) {
        std::u16string text;
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k)
            text += units[random() % std::size(units)];
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const QByteArray expected =
            encoder.encode(QStringView(text.data(), static_cast<qsizetype>(text.size())));
        // Three bytes per unit is the most needed: a surrogate pair takes four for its two units.
        // The string is then cut to the count that encodeUtf8 returns.
        std::string got(3 * text.size(), '\0');
        got.resize(encodeUtf8(text, got.data()));
        ASSERT_EQ(got, expected.toStdString());
    }
}

} // namespace
