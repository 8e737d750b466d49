// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that work on the UTF-8 bytes (analyze frequency, Caesar keeping the layout)
// against the decoded path they replace, kept as the judge: over texts with every kind of
// sequence, right and wrong, read in small blocks with every sequence split across a block's
// end at each of its offsets, both write the same bytes before the same refusal and count
// the same letters.
#include "cli/cli_io.h"

#include "core/analysis/frequency.h"
#include "core/ciphers/caesar.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ciphendo;

namespace {

struct Outcome {
    std::string out;
    std::optional<QString> refusal;
    std::array<std::int64_t, 26> counts{};
    bool operator==(const Outcome&) const = default;
};

Outcome decodedCaesar(const QString& path, const std::u16string& key, qint64 block) {
    Outcome r;
    const auto stream = ciphers::encryptCaesarStream(key, true);
    std::u16string units;
    r.refusal = cli::readInputBlocks(
        path,
        [&](std::u16string_view text) {
            units.resize(stream->outputRoom(text.size()));
            const QByteArray bytes = cli::encodeUtf8(
                std::u16string_view(units.data(), stream->transform(text, units.data())));
            r.out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            return true;
        },
        block);
    return r;
}

Outcome byteCaesar(const QString& path, const std::u16string& key, qint64 block) {
    Outcome r;
    const int shift = ciphers::caesarShift(key);
    r.refusal = cli::readInputBytes(
        path,
        [&](std::span<char> bytes) {
            ciphers::shiftLetterBytes(bytes, shift);
            r.out.append(bytes.data(), bytes.size());
            return true;
        },
        block);
    return r;
}

Outcome decodedCount(const QString& path, qint64 block) {
    Outcome r;
    analysis::LetterCounter counter;
    r.refusal = cli::readInputBlocks(
        path,
        [&](std::u16string_view text) {
            counter.add(text);
            return true;
        },
        block);
    r.counts = counter.counts();
    return r;
}

Outcome byteCount(const QString& path, qint64 block) {
    Outcome r;
    analysis::LetterCounter counter;
    r.refusal = cli::readInputBytes(
        path,
        [&](std::span<char> bytes) {
            counter.add(std::string_view(bytes.data(), bytes.size()));
            return true;
        },
        block);
    r.counts = counter.counts();
    return r;
}

std::string hex(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toHex(' ').toStdString();
}

TEST(ByteBlocks, WriteAndRefuseAsTheDecodedPathDoes) {
    // Valid characters of every length, the largest of each, a byte order mark, NUL, and
    // letters at both ends of the alphabet in both cases.
    const std::string valid = "\xEF\xBB\xBF"
                              "Az\xC3\xA9Zy\xDF\xBF"
                              "\xE2\x82\xAC"
                              "a\xEF\xBB\xBF"
                              "b\xEF\xBF\xBF"
                              "M"
                              "\xF0\x9F\x98\x80"
                              "n\xF4\x8F\xBF\xBF"
                              "Q" +
                              std::string(1, '\0') +
                              "\xC2\x80"
                              "xX\n";
    // What goes wrong: stray and surplus continuations, overlong forms, surrogates, beyond
    // U+10FFFF, leads that never start anything, a sequence cut short by ASCII or by a lead,
    // and each sequence cut short by the end of the input.
    const std::string faults[] = {"\x80",
                                  "\xBF",
                                  "\xC3\xA9\xA9",
                                  "\xC0\xAF",
                                  "\xC1\xBF",
                                  "\xE0\x9F\xBF",
                                  "\xED\xA0\x80",
                                  "\xED\xBF\xBF",
                                  "\xF0\x8F\xBF\xBF",
                                  "\xF4\x90\x80\x80",
                                  "\xF5\x80\x80\x80",
                                  "\xF8",
                                  "\xFF",
                                  "\xC3"
                                  "a",
                                  "\xE2\x82"
                                  "b",
                                  "\xF0\x9F\x98"
                                  "c",
                                  "\xC3\xC3\xA9"};
    std::vector<std::string> texts = {"", valid, valid + valid};
    for (const std::string& fault : faults)
        for (const std::size_t at : {std::size_t{0}, std::size_t{9}, valid.size()})
            texts.push_back(valid.substr(0, at) + fault + valid.substr(at));
    for (const std::string cut : {"\xC3", "\xE2\x82", "\xF0\x9F\x98"})
        texts.push_back(valid + cut);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    // Blocks of a byte, of fewer bytes than a sequence, of a few sequences, and as large as
    // the decoder's sixteen-byte steps and padded end; the text shifted by every offset of a
    // block, so that every sequence is split at each of its places.
    for (const qint64 block : {1, 2, 3, 5, 8, 16, 21, 64})
        for (qint64 shift = 0; shift < block; ++shift)
            for (const std::string& text : texts) {
                const std::string bytes = std::string(static_cast<std::size_t>(shift), 'k') + text;
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(bytes.data(), static_cast<qint64>(bytes.size()));
                file.close();
                for (const std::u16string key : {u"3", u"-1", u"0"})
                    ASSERT_EQ(byteCaesar(path, key, block), decodedCaesar(path, key, block))
                        << "block " << block << ", key " << std::string(key.begin(), key.end())
                        << ": " << hex(bytes);
                ASSERT_EQ(byteCount(path, block), decodedCount(path, block))
                    << "block " << block << ": " << hex(bytes);
            }
}

} // namespace
