// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's block codec, and its check that does not decode, against Qt's UTF-8
// codec, which the command line used before and which stays the judge: every lead byte with every
// second byte and the telling third and fourth bytes, each at the offsets around the sixteen-byte
// steps and the padded end; every code unit and every surrogate arrangement the other way.
#include "platform/utf8_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace ciphendo;

namespace {

std::optional<std::u16string> qtDecode(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

std::optional<std::u16string> decode(const std::string& bytes) {
    std::u16string units(bytes.size(), u'\0');
    const auto size = platform::decodeUtf8Units(bytes, units.data());
    if (!size)
        return std::nullopt;
    units.resize(*size);
    return units;
}

std::string qtEncode(const std::u16string& units) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(
        QStringView(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size())));
    return bytes.toStdString();
}

std::string encode(const std::u16string& units) {
    std::string bytes(3 * units.size(), '\0');
    bytes.resize(platform::encodeUtf8Units(units, bytes.data()));
    return bytes;
}

// Byte sequences of one to four bytes that cover every way a sequence can be right or wrong:
// every byte; every lead beyond ASCII with every second byte; the three- and four-byte leads
// with every second byte and continuations at the edges of their range and just outside it.
std::vector<std::string> sequences() {
    const unsigned char edges[] = {0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xFF};
    const unsigned char fourthEdges[] = {0x7F, 0x80, 0xBF, 0xC0};
    std::vector<std::string> all;
    for (unsigned lead = 0; lead < 256; ++lead)
        all.emplace_back(1, static_cast<char>(lead));
    for (unsigned lead = 0x80; lead < 256; ++lead)
        for (unsigned second = 0; second < 256; ++second) {
            const std::string two{static_cast<char>(lead), static_cast<char>(second)};
            all.push_back(two);
            if (lead < 0xE0)
                continue;
            for (unsigned char third : edges) {
                all.push_back(two + static_cast<char>(third));
                if (lead >= 0xF0 && third != 0x00 && third != 0xFF)
                    for (unsigned char fourth : fourthEdges)
                        all.push_back(two + static_cast<char>(third) + static_cast<char>(fourth));
            }
        }
    return all;
}

TEST(Utf8Codec, DecodesAndRefusesExactlyAsQtDoes) {
    // Before: nothing, a few bytes, up to the end of a sixteen-byte step (a sequence then split
    // across it at each of its offsets); after: nothing (the sequence ends the input, cut short
    // there if it is incomplete), a few bytes (inside the padded end), a long run (inside the
    // sixteen-byte steps).
    const std::string before[] = {"",
                                  "a",
                                  "abcdefg",
                                  "abcdefgh",
                                  "abcdefghijk",
                                  "abcdefghijklm",
                                  "abcdefghijklmn",
                                  "abcdefghijklmno"};
    const std::string after[] = {"", "z", "xyz012", "\xC3\xA9z", "0123456789abcdefghij"};
    for (const std::string& sequence : sequences())
        for (const std::string& head : before)
            for (const std::string& tail : after) {
                const std::string bytes = head + sequence + tail;
                const auto expected = qtDecode(bytes);
                ASSERT_EQ(decode(bytes), expected)
                    << "bytes " << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
                ASSERT_EQ(platform::isValidUtf8(bytes), expected.has_value())
                    << "bytes " << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
                ASSERT_EQ(platform::isValidUtf8ByteByByte(bytes), expected.has_value())
                    << "bytes " << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
            }
}

TEST(Utf8Codec, DecodesLongMixedTextAndFindsAFaultAnywhereInIt) {
    // Characters of every length in random order, long enough to run the sixteen-byte steps
    // many times over; then one invalid byte put in at every offset of a shorter piece.
    const std::string pieces[] = {"a",
                                  "Zq ",
                                  "\n",
                                  "\xC3\xBC",
                                  "\xCE\xBB\xCE\xBB",
                                  "\xE2\x82\xAC",
                                  "\xEF\xBB\xBF",
                                  "\xF0\x9F\x98\x80",
                                  "0123456789abcdef",
                                  std::string(1, '\0')};
    std::mt19937 rng(7);
    std::string text;
    while (text.size() < 200000)
        text += pieces[rng() % std::size(pieces)];
    ASSERT_TRUE(qtDecode(text));
    EXPECT_EQ(decode(text), qtDecode(text));
    EXPECT_TRUE(platform::isValidUtf8(text));
    const std::string piece = text.substr(0, 80);
    for (std::size_t at = 0; at <= piece.size(); ++at)
        for (const char stray : {'\x80', '\xFF', '\xC3'}) {
            std::string broken = piece;
            broken.insert(at, 1, stray);
            EXPECT_EQ(decode(broken), qtDecode(broken)) << "at " << at;
            EXPECT_EQ(platform::isValidUtf8(broken), qtDecode(broken).has_value()) << "at " << at;
            EXPECT_EQ(platform::isValidUtf8ByteByByte(broken), qtDecode(broken).has_value())
                << "at " << at;
        }
}

TEST(Utf8Codec, EncodesEveryCodeUnitAndEverySurrogateArrangementAsQtDoes) {
    const std::u16string before[] = {u"",         u"abc",         u"abcdefg",
                                     u"abcdefgh", u"abcdefghijk", u"abcdefghijklmno"};
    const std::u16string after[] = {u"", u"z", u"xyz0123456789"};
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit)
        for (const std::u16string& head : before) {
            const std::u16string units = head + static_cast<char16_t>(unit) + u"abcdefghi";
            ASSERT_EQ(encode(units), qtEncode(units)) << "unit " << unsigned(unit);
        }
    // Pairs in order and out of order, halves alone, halves next to ASCII and to each other.
    const std::u16string arrangements[] = {u"\xD83D\xDE00",
                                           u"\xD83D",
                                           u"\xDE00",
                                           u"\xDE00\xD83D",
                                           u"\xD83D\xD83D\xDE00",
                                           u"\xD83D"
                                           u"a",
                                           u"a\xDE00",
                                           u"\xDBFF\xDFFF",
                                           u"\xD800\xDC00",
                                           u"\xD83D\x00E9",
                                           u"\xD83D\x20AC",
                                           u"\xDE00\xDE00",
                                           u"\x00E9\xDE00"};
    for (const std::u16string& arrangement : arrangements)
        for (const std::u16string& head : before)
            for (const std::u16string& tail : after) {
                const std::u16string units = head + arrangement + tail;
                EXPECT_EQ(encode(units), qtEncode(units));
            }
}

TEST(Utf8Codec, LongMixedTextComesBackUnchanged) {
    const std::u16string pieces[] = {u"a",      u"Zq ",        u"\u00FC",       u"\u03BB\u03BB",
                                     u"\u20AC", u"\U0001F600", u"0123456789ab", u"\uFEFF"};
    std::mt19937 rng(11);
    std::u16string text;
    while (text.size() < 200000)
        text += pieces[rng() % std::size(pieces)];
    const std::string bytes = encode(text);
    EXPECT_EQ(bytes, qtEncode(text));
    EXPECT_EQ(decode(bytes), text);
}

} // namespace
