// SPDX-License-Identifier: GPL-3.0-or-later
// A text cut into blocks anywhere gives the output and the refusal of the whole text: every
// cut of a tricky text, for every cipher that streams and for the counting analyses.
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/ciphers/cipher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ciphendo;

// Letters of both cases, a surrogate pair, a leading byte order mark, line breaks,
// accented letters and punctuation, long enough to cross several groups and key lengths.
const std::u16string kTricky =
    u"\uFEFFAbc, xyz!\r\nGr\u00FC\u00DFe \U0001F600 Zebra\tWORLD.\nq\u00E9\U0001F600Kz";

// Cuts the text at the given offsets and runs the stream block by block.
TextResult runInBlocks(ciphers::StreamFactory make, std::u16string_view key, bool preserve,
                       std::u16string_view text, const std::vector<std::size_t>& cuts) {
    const auto stream = make(key, preserve);
    if (stream->refusal())
        return TextResult::refusal(*stream->refusal());
    std::u16string out;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? cuts[i] : text.size();
        const std::u16string_view block = text.substr(from, to - from);
        std::u16string room(stream->outputRoom(block.size()), u'\0');
        room.resize(stream->transform(block, room.data()));
        if (stream->refusal())
            return TextResult::refusal(*stream->refusal());
        out += room;
        from = to;
    }
    return TextResult::output(out);
}

// Every single cut, and blocks of every small size.
std::vector<std::vector<std::size_t>> cutsOf(std::size_t size) {
    std::vector<std::vector<std::size_t>> all;
    for (std::size_t at = 0; at <= size; ++at)
        all.push_back({at});
    for (std::size_t step = 1; step <= 5; ++step) {
        std::vector<std::size_t> cuts;
        for (std::size_t at = step; at < size; at += step)
            cuts.push_back(at);
        all.push_back(cuts);
    }
    return all;
}

TEST(Streaming, EveryCutOfATextGivesTheWholeTextsResult) {
    const std::u16string keys[] = {u"3",   u"-1", u"QWERTYUIOPASDFGHJKLZXCVBNM",
                                   u"Key", u"a",  u"LEMONADE",
                                   u"",    u"12", u"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"};
    const std::u16string letterless = u"12, 34!\r\n\U0001F600 \u00E9";
    for (const ciphers::CipherInfo& cipher : ciphers::cipherTable()) {
        for (const bool encrypt : {true, false}) {
            const ciphers::StreamFactory make =
                encrypt ? cipher.encryptStream : cipher.decryptStream;
            const ciphers::CipherFn whole = encrypt ? cipher.encrypt : cipher.decrypt;
            if (make == nullptr)
                continue;
            for (const std::u16string& key : keys)
                for (const bool preserve : {false, true})
                    for (const std::u16string& text : {kTricky, letterless})
                        for (const auto& cuts : cutsOf(text.size())) {
                            const TextResult expected = whole(text, key, preserve);
                            const TextResult got = runInBlocks(make, key, preserve, text, cuts);
                            ASSERT_EQ(got.refused(), expected.refused())
                                << cipher.name << " encrypt=" << encrypt
                                << " preserve=" << preserve;
                            ASSERT_EQ(got.text(), expected.text())
                                << cipher.name << " encrypt=" << encrypt << " preserve=" << preserve
                                << " cut at " << (cuts.empty() ? 0 : cuts[0]);
                        }
        }
    }
}

// What the command line may check before reading: a refusal of the empty text is the
// refusal of every text.
TEST(Streaming, ARefusalOfTheEmptyTextRefusesEveryText) {
    const std::u16string keys[] = {u"", u"short", u"AABBCCDDEEFFGGHHIIJJKKLLMM"};
    for (const ciphers::CipherInfo& cipher : ciphers::cipherTable())
        for (const ciphers::CipherFn fn : {cipher.encrypt, cipher.decrypt})
            for (const std::u16string& key : keys)
                for (const bool preserve : {false, true}) {
                    const TextResult empty = fn({}, key, preserve);
                    if (!empty.refused())
                        continue;
                    const TextResult full = fn(kTricky, key, preserve);
                    EXPECT_TRUE(full.refused()) << cipher.name;
                    EXPECT_EQ(full.message(), empty.message()) << cipher.name;
                }
}

TEST(Streaming, CountersGiveTheWholeTextsReportAtEveryCut) {
    for (std::size_t at = 0; at <= kTricky.size(); ++at) {
        const std::u16string_view head = std::u16string_view(kTricky).substr(0, at);
        const std::u16string_view tail = std::u16string_view(kTricky).substr(at);
        analysis::LetterCounter letters;
        analysis::DigraphCounter digraphs;
        analysis::VigenereFrequencyCounter columns(3, 1);
        for (const std::u16string_view block : {head, tail}) {
            letters.add(block);
            digraphs.add(block);
            columns.add(block);
        }
        EXPECT_EQ(analysis::formatFrequency(letters.counts()), analysis::frequencyReport(kTricky));
        EXPECT_EQ(analysis::formatDigraphs(digraphs.table()), analysis::digraphReport(kTricky));
        EXPECT_EQ(columns.report(u"\n").text(),
                  analysis::vigenereFrequencyReport(kTricky, 3, u"\n").text());
    }
}

} // namespace
