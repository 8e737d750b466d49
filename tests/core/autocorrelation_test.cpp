// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/autocorrelation.h"
#include "support/plain_autocorrelation.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

using namespace ciphendo::analysis;

namespace {

// Checks how many code units of a text match when it is laid over itself rotated by each shift.
// Short texts are compared with tables worked by hand, medium ones with the naive method from the
// test support code, and long ones with two properties that exact counts must have. The last test
// covers stopping and progress. Random texts come from generators with fixed seeds, so a failure
// can be repeated. In the tables the first entry is shift 1, while autocorrelationCounts is
// indexed by the shift itself, so its entry 0 is no shift at all.
const std::u16string_view kLineBreaks[] = {u"\n", u"\r\n"};

// Entry s belongs to shift s + 1: {0, 4, 0} becomes the lines "1: 0", "2: 4" and "3: 0". An empty
// table leaves the header alone, as for texts of fewer than two units.
std::u16string reportOf(const std::vector<int>& counts, std::u16string_view lineBreak) {
    std::u16string out = u"shift: correlation" + std::u16string(lineBreak);
    for (std::size_t s = 0; s < counts.size(); ++s) {
        for (char c : std::to_string(s + 1) + ": " + std::to_string(counts[s]))
            out.push_back(static_cast<char16_t>(c));
        out += lineBreak;
    }
    return out;
}

TEST(Autocorrelation, ReportCountsCoincidencesPerCyclicShift) {
    struct Row {
        const char* name;
        std::u16string cipher;
        // A text of n units, once its spaces are gone, has n - 1 entries.
        std::vector<int> counts; // for shifts 1 ... n - 1
    };
    // The comparison wraps round. In "A,A" shift 1 pairs the last A with the first, one match, and
    // shift 2 is the same pair seen from the other side. In the line break row A and B differ but
    // CR and LF each meet their like at shift 3, which makes 4. Each emoji is two code units, so
    // two of them behave like ABAB.
    const Row rows[] = {
        {"period two", u"ABAB", {0, 4, 0}},
        {"spaces removed first", u"AB AB", {0, 4, 0}},
        {"lower case upper-cased first", u"abAB", {0, 4, 0}},
        {"punctuation stays", u"A,A", {1, 1}},
        {"line breaks take positions and match", u"A\r\nB\r\n", {0, 0, 4, 0, 0}},
        {"only a-z change case", u"\u00e9\u00c9", {0}},
        {"equal non-ASCII units match", u"\u00e9\u00e9", {2}},
        {"UTF-16 code units compared, not characters", u"\U0001F600\U0001F600", {0, 4, 0}},
        {"one repeated letter", u"aaaaa", {5, 5, 5, 5}},
        {"empty box: header only", u"", {}},
        {"one character: header only", u"Q", {}},
        {"spaces only: header only", u"   ", {}},
    };
    for (const Row& row : rows)
        for (auto lineBreak : kLineBreaks) {
            const auto report = autocorrelationReport(row.cipher, {}, {}, lineBreak);
            ASSERT_TRUE(report) << row.name;
            EXPECT_EQ(*report, reportOf(row.counts, lineBreak)) << row.name;
        }
}

// Tests the support code, not the library: with 2, AB goes from the front to the back of CDE.
TEST(Autocorrelation, RotateLeftMovesTheHeadToTheEnd) {
    EXPECT_EQ(ciphendo::plain::rotateLeft(u"ABCDE", 2), u"CDEAB");
    EXPECT_EQ(ciphendo::plain::rotateLeft(u"ABCDE", 4), u"EABCD");
    EXPECT_EQ(ciphendo::plain::rotateLeft(u"AB", 0), u"AB");
}

// Random texts over an alphabet; the weights make some symbols frequent and others rare, so
// that the automatic choice uses both ways of counting in one text.
std::u16string randomText(std::mt19937& rng, std::size_t n, std::u16string_view alphabet,
                          bool skewed) {
    // Skewed weights fall as 1, 1/4, 1/9 and so on, so the order of the alphabet decides which
    // symbols are frequent. They need not add up to 1; the distribution scales them.
    std::vector<double> weights(alphabet.size(), 1.0);
    if (skewed)
        for (std::size_t i = 0; i < weights.size(); ++i)
            weights[i] = 1.0 / static_cast<double>((i + 1) * (i + 1));
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::u16string text;
    for (std::size_t k = 0; k < n; ++k)
        text.push_back(alphabet[pick(rng)]);
    return text;
}

TEST(Autocorrelation, FastCountsAgreeWithTheNaiveMethod) {
    std::mt19937 rng(20261222);
    // With A alone every shift matches everywhere. In the last alphabet E stands four times and is
    // frequent even without the skew, and the two halves of the emoji are drawn separately, so
    // unpaired surrogates occur too.
    const std::u16string_view alphabets[] = {
        u"A",
        u"AB",
        u"ETAOINSHRDLUCMFWYPVBGKJQXZ",
        u"EEEETAOIN,.\r\n\t0123456789\u00e9\u00c9\u00df\u20ac\U0001F600",
    };
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 40; ++n)
        lengths.push_back(n);
    // Lengths at and beside powers of two (63, 64, 65 and 255, 256, 257), and primes such as 97,
    // 1031 and 4099, where a transform has no factors to split by.
    for (std::size_t n : {63, 64, 65, 97, 128, 255, 256, 257, 1000, 1031, 2048, 4099})
        lengths.push_back(n);
    for (std::u16string_view alphabet : alphabets)
        for (std::size_t n : lengths)
            for (bool skewed : {false, true}) {
                const std::u16string text = randomText(rng, n, alphabet, skewed);
                const auto expected = ciphendo::plain::autocorrelationCounts(text);
                // Pairs and Transform are forced at every length, including those where Auto might
                // not choose them.
                for (auto method : {CoincidenceMethod::Auto, CoincidenceMethod::Pairs,
                                    CoincidenceMethod::Transform})
                    for (unsigned threads : {1u, 3u}) {
                        const auto counts = autocorrelationCounts(text, {}, {}, {method, threads});
                        ASSERT_TRUE(counts);
                        // Whole vectors are compared, so entry 0 has to agree with the naive
                        // method as well.
                        ASSERT_EQ(*counts, expected)
                            << "n = " << n << ", alphabet size " << alphabet.size() << ", method "
                            << static_cast<int>(method) << ", threads " << threads;
                    }
            }
}

TEST(Autocorrelation, OneWorkSpaceSharedBySeveralThreadsCountsTheSame) {
    // Long enough for every loop over the work space to be split among the threads: a
    // length of two prime powers, a prime length (padded), and a single prime power.
    std::mt19937 rng(11);
    // 20,000 is 2^5 times 5^4, 20,011 is prime and 16,384 is 2^14, in the order of the comment
    // above.
    for (std::size_t n : {20'000u, 20'011u, 16'384u}) {
        const std::u16string text = randomText(rng, n, u"AB", false);
        AutocorrelationOptions options{CoincidenceMethod::Transform, 3};
        options.transformSpace = 0;
        const auto counts = autocorrelationCounts(text, {}, {}, options);
        ASSERT_TRUE(counts);
        ASSERT_EQ(*counts, ciphendo::plain::autocorrelationCounts(text)) << "n = " << n;
    }
}

TEST(Autocorrelation, LongTextIsSymmetricAndAccountsForEveryPair) {
    // Too long for the naive method in a test: check the two properties the exact counts
    // must have. Every ordered pair of equal code units at distinct positions is one
    // coincidence at exactly one shift, and shift s mirrors shift n - s.
    std::mt19937 rng(7);
    // 100,003 is prime and 131,072 is 2^17, so both kinds of length are covered at this size too.
    for (std::size_t n : {100'003u, 131'072u}) {
        const std::u16string text =
            randomText(rng, n, u"ETAOINSHRDLUCMFWYPVBGKJQXZ\r\n,.;:!?-'\"()0123456789", true);
        const auto counts = autocorrelationCounts(text);
        ASSERT_TRUE(counts);
        std::map<char16_t, std::int64_t> occurrences;
        for (char16_t c : text)
            ++occurrences[c];
        // A unit that occurs f times forms f * (f - 1) ordered pairs: ABAB gives 2 + 2 = 4, the
        // sum of its counts 0, 4, 0. For long texts this passes the range of a 32-bit int.
        std::int64_t pairs = 0;
        for (const auto& [c, f] : occurrences)
            pairs += f * (f - 1);
        // Skips entry 0, where each unit would meet itself. The std::int64_t start value sets the
        // type of the sum; a plain 0 would add up in int.
        EXPECT_EQ(std::accumulate(counts->begin() + 1, counts->end(), std::int64_t{0}), pairs);
        // Starts at 1 because s = 0 would read entry n, past the end.
        for (std::size_t s = 1; s < n; ++s)
            ASSERT_EQ((*counts)[s], (*counts)[n - s]) << "shift " << s;
    }
}

TEST(Autocorrelation, StopsWhenAskedAndReportsProgressOnTheCallingThread) {
    std::mt19937 rng(3);
    const std::u16string text = randomText(rng, 200'000, u"ABCDEFGH,.;:!?", true);
    for (unsigned threads : {1u, 4u}) {
        std::stop_source stopped;
        // Stopped before the work begins: the result must be empty, not a vector of partial
        // counts.
        stopped.request_stop();
        EXPECT_FALSE(autocorrelationCounts(text, stopped.get_token(), {}, {{}, threads}));
        EXPECT_FALSE(autocorrelationReport(text, stopped.get_token()));

        // Stopping half-way through ends the work too.
        std::stop_source halfWay;
        EXPECT_FALSE(autocorrelationCounts(text, halfWay.get_token(),
                                           [&](double fraction) {
                                               // True again on later calls, which does no harm:
                                               // request_stop has an effect only the first time.
                                               if (fraction > 0.3)
                                                   halfWay.request_stop();
                                           },
                                           {{}, threads}));

        std::vector<double> seen;
        const auto caller = std::this_thread::get_id();
        bool otherThread = false;
        // The callback changes seen and otherThread without a lock, which holds only because
        // progress is reported on the calling thread, the very thing checked here.
        const auto counts =
            autocorrelationCounts(text, {},
                                  [&](double fraction) {
                                      seen.push_back(fraction);
                                      // Stays true once set, so a single call from another thread
                                      // is enough to fail the test.
                                      otherThread =
                                          otherThread || std::this_thread::get_id() != caller;
                                  },
                                  {{}, threads});
        ASSERT_TRUE(counts);
        // ASSERT, because front() and back() below are undefined on an empty vector.
        ASSERT_FALSE(seen.empty());
        EXPECT_FALSE(otherThread);
        // Equal neighbours pass: progress may stand still but not go back.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_GE(seen.front(), 0.0);
        // Compared exactly: the last report has to be 1.0 itself, not a sum of steps that comes
        // close to it.
        EXPECT_EQ(seen.back(), 1.0);
    }
}

} // namespace
