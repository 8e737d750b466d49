// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the charts draw, and the one-click suggestions that put a key in the key box.
#include "core/analysis/autocorrelation.h"
#include "core/analysis/chart_figures.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/common/map_form.h"
#include "core/text/text.h"
#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"

#include "core/text/text.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::analysis;
using namespace ciphendo::workbench;

namespace {

// Long, ordinary English prose: the key-finding tests compare letter statistics with the language,
// and those need many letters in every key column.
const std::u16string kPlain =
    u"It was the best of times, it was the worst of times, it was the age of wisdom, it was "
    u"the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it "
    u"was the season of light, it was the season of darkness, it was the spring of hope, it "
    u"was the winter of despair, we had everything before us, we had nothing before us, we "
    u"were all going direct to heaven, we were all going direct the other way.";

// Enciphers kPlain in preserve mode, so blanks, case and punctuation stay in the cipher text and
// the analyses have to cope with them.
std::u16string encrypted(ciphers::CipherFn fn, std::u16string_view key) {
    return fn(kPlain, key, true).text();
}

// A controller wired to a form held in memory and a scripted host, ready to use once constructed.
// The host's fields hold the answers given in advance and record what was shown.
struct Workbench {
    MapForm<WorkbenchControl> form;
    FakeWorkbenchHost host;
    // The controller is given form and host, so it must stay declared after them: members are
    // built in order of declaration and destroyed in reverse.
    WorkbenchController controller{form, host};
    Workbench() { controller.initialize(); }
};

// Two A and two B make 4 letters at 50 percent each. The index of coincidence is (2*1 + 2*1) /
// (4*3) = 4/12: the matching ordered pairs over all ordered pairs.
TEST(ChartFigures, FrequencySharesAndIndexAgainstTheLanguage) {
    const FrequencyFigures f = frequencyFigures({2, 2}, &language::english());
    EXPECT_EQ(f.letters, 4);
    EXPECT_DOUBLE_EQ(f.sharePercent[0], 50);
    EXPECT_DOUBLE_EQ(f.sharePercent[1], 50);
    EXPECT_DOUBLE_EQ(f.sharePercent[2], 0);
    EXPECT_DOUBLE_EQ(f.indexOfCoincidence, 4.0 / 12);
    // Index 4 is the letter E. The reference is a percentage while the language table holds
    // fractions, hence the factor 100.
    EXPECT_NEAR(f.referencePercent[4], 100 * language::english().letterFrequencies()[4], 1e-9);
    EXPECT_DOUBLE_EQ(f.languageIndex, language::english().indexOfCoincidence());
    // No letters: every share 0, and a language all the same.
    const FrequencyFigures none = frequencyFigures({}, nullptr);
    EXPECT_EQ(none.letters, 0);
    // A null language is replaced by a default, so chart code can rely on the pointer even when
    // there is nothing to count.
    EXPECT_NE(none.language, nullptr);
    // 37 is the length of this header with its line break. The last column is titled with the
    // reference language's name.
    EXPECT_EQ(figuresCsv(f).substr(0, 37), "letter,count,percent,English percent\n");
}

// Pairs overlap and ignore case: abAB reads as AB, BA, AB, which makes 3 pairs, of which 2 are
// different, with AB first because it occurs twice.
TEST(ChartFigures, DigraphsAndAutocorrelationOfSmallTexts) {
    const DigraphFigures d = digraphFigures(u"abAB");
    ASSERT_EQ(d.top.size(), 2u);
    EXPECT_EQ(d.top[0].count, 2);
    EXPECT_EQ(d.top[0].pair, (std::array<char16_t, 2>{u'A', u'B'}));
    EXPECT_EQ(d.pairs, 3);

    // The counts are indexed by shift and there is one per character, so four entries mean a text
    // of length 4. Shift 0 is left out of the figures, so coincidences[i] belongs to shift i + 1,
    // while peaks holds the shifts themselves.
    const AutocorrelationFigures a =
        autocorrelationFigures({0, 0, 4, 0}, keyLengthLetters(u"ABAB"), nullptr);
    EXPECT_EQ(a.coincidences, (std::vector<std::int64_t>{0, 4, 0}));
    EXPECT_EQ(a.textLength, 4u);
    EXPECT_EQ(a.peaks, std::vector<std::size_t>{2});
    EXPECT_TRUE(a.keyLengths.empty()); // too few letters to rank
}

// A preserve-mode cipher text keeps its blanks, punctuation and line breaks, which coincide
// wherever the words fall; the peaks are counted among the letters, where the key's period
// shows.
TEST(ChartFigures, AutocorrelationPeaksCountLettersOnly) {
    std::u16string plain;
    for (int i = 0; i < 3; ++i)
        plain += kPlain + u"\n";
    // The key has seven letters, so shifts that are multiples of 7 line up equal key letters and
    // should give the highest peaks.
    const std::u16string cipher = ciphers::encryptVigenere(plain, u"SHUTTER", true).text();
    const auto counts = autocorrelationCounts(autocorrelationText(cipher));
    // There may be no counts, so this must hold before they are dereferenced below.
    ASSERT_TRUE(counts);
    // Two views of one cipher text go in: counts over the text with its blanks, for the curve, and
    // the letters alone, for the peaks and key lengths.
    const AutocorrelationFigures a =
        autocorrelationFigures(*counts, keyLengthLetters(cipher), nullptr);
    // Stops the test before the loop would read past the end of a shorter list.
    ASSERT_GE(a.peaks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(a.peaks[i] % 7, 0u) << a.peaks[i];
    // The chart still shows the report's own counts.
    EXPECT_EQ(a.coincidences[6], (*counts)[7]);
}

// Every key position's best shift is the key letter the text was enciphered with.
TEST(ChartFigures, VigenereColumnsFindTheKey) {
    const std::u16string cipher = encrypted(ciphers::encryptVigenere, u"LEMON");
    // Each column holds the letters enciphered by one key letter, so it is a plain Caesar problem.
    // The best shift of column 0 is 11, which is L, and the five shifts together spell the key.
    const VigenereFigures v = vigenereFigures(columnCounts(cipher, 5), nullptr);
    EXPECT_EQ(v.key, u"LEMON");
    EXPECT_EQ(v.language, &language::english());
    ASSERT_EQ(v.columns.size(), 5u);
    EXPECT_EQ(v.columns[0].bestShift, 11);
    // A and C, the first and third letters, both fall in column 0, so their counts there add up to
    // 1 + 1 = 2.
    EXPECT_EQ(columnCounts(u"A B.C", 2)[0][0] + columnCounts(u"A B.C", 2)[0][2], 2);
    // One past the longest charted key length gives figures without columns, which callers must be
    // ready for.
    EXPECT_TRUE(
        vigenereFigures(columnCounts(cipher, kChartedKeyLength + 1), nullptr).columns.empty());
}

TEST(ChartSuggestions, ApplyKeyPutsTheSuggestedKeyInAndDecrypts) {
    Workbench w;
    const std::u16string cipher = encrypted(ciphers::encryptVigenere, u"LEMON");
    w.form.setText(WorkbenchControl::Cipher, cipher);
    // The cipher text was made in preserve mode, and the expected plain text below is decrypted
    // with the same setting.
    w.form.setChecked(WorkbenchControl::Preserve, true);
    // The scripted answer to the key length question that the analysis asks.
    w.host.keyLengths = {5};
    w.form.setChecked(WorkbenchControl::VigenereFrequency, true);
    w.controller.analyze();
    ASSERT_EQ(w.host.figures.size(), 1u);
    // Checks which kind of figures came last, since the suggested key is taken from the Vigenère
    // columns.
    ASSERT_TRUE(std::holds_alternative<VigenereFigures>(w.host.figures.back()));
    // One call does three things: it fills the key box, selects the cipher and decrypts into the
    // plain box.
    w.controller.applySuggestedKey();
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"LEMON");
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::Vigenere));
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain),
              ciphers::decryptVigenere(cipher, u"LEMON", true).text());
}

// Follows the user's path from one chart to the next: autocorrelation ranks the key lengths, then
// the chosen length goes straight into the Vigenère frequency analysis.
TEST(ChartSuggestions, AKeyLengthFromTheAutocorrelationRunsFrequencyForVigenere) {
    Workbench w;
    w.form.setText(WorkbenchControl::Cipher, encrypted(ciphers::encryptVigenere, u"LEMON"));
    w.form.setChecked(WorkbenchControl::Autocorrelation, true);
    w.controller.analyze();
    // This refers to an element of the host's list, so it is read before the next analysis adds
    // another figure and is not used afterwards.
    const auto& a = std::get<AutocorrelationFigures>(w.host.figures.back());
    ASSERT_FALSE(a.keyLengths.empty());
    EXPECT_EQ(a.keyLengths.front().keyLength, 5u);
    w.controller.analyzeVigenereFrequencyWith(5);
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::VigenereFrequency));
    EXPECT_TRUE(w.host.keyLengths.empty()); // nothing was asked
    EXPECT_EQ(std::get<VigenereFigures>(w.host.figures.back()).key, u"LEMON");
    // The report box must hold the same text that the report function gives for this cipher text
    // and length, so chart and report agree.
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis),
              analysis::vigenereFrequencyReport(w.form.text(WorkbenchControl::Cipher), 5).text());
}

TEST(ChartSuggestions, ChangingTheLanguageRedrawsFromTheSameCounts) {
    Workbench w;
    w.form.setText(WorkbenchControl::Cipher, u"abAB");
    w.form.setChecked(WorkbenchControl::Frequency, true);
    w.controller.analyze();
    const language::LanguageStats* german = language::findLanguage("de");
    ASSERT_NE(german, nullptr);
    // The box now holds a single A where the analysed text had two. A count of 2 at the end
    // therefore proves that the redraw used the stored counts and did not read the box again.
    w.form.setText(WorkbenchControl::Cipher, u"changed since");
    w.controller.setReferenceLanguage(german);
    const auto& f = std::get<FrequencyFigures>(w.host.figures.back());
    EXPECT_EQ(f.language, german);
    EXPECT_EQ(f.counts[0], 2);
}

TEST(BreakButton, TheChosenCandidateSetsTheKeyAndDecrypts) {
    Workbench w;
    const std::u16string cipher = encrypted(ciphers::encryptCaesar, u"3");
    w.form.setText(WorkbenchControl::Cipher, cipher);
    w.form.setChecked(WorkbenchControl::NoCipher, false);
    w.form.setChecked(WorkbenchControl::Caesar, true);
    // Picks the first candidate. The list is expected best first, so this should be the right key.
    // Each choice serves one list only, which the later calls in this test depend on.
    w.host.candidateChoices = {0};
    w.controller.breakCipher();
    ASSERT_EQ(w.host.candidateLists.size(), 1u);
    // One candidate for each possible shift, 0 included.
    EXPECT_EQ(w.host.candidateLists[0].size(), 26u);
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"3");
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain),
              ciphers::decryptCaesar(cipher, u"3", false).text());

    // None chosen, or the job cancelled: the boxes stay as they are.
    w.form.setText(WorkbenchControl::Key, u"KEEP");
    w.controller.breakCipher();
    w.host.cancelJobs = true;
    w.controller.breakCipher();
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"KEEP");
    // The first list was accepted and the second had no choice left to answer it. The cancelled
    // job ended before a list was shown, so the count stays at 2.
    EXPECT_EQ(w.host.candidateLists.size(), 2u);
}

// The cipher text comes in groups of four, so the original word breaks are lost and must be found
// again from the language. They are added only when the host asks for them; otherwise the box
// shows the ordinary grouped decryption.
TEST(BreakButton, WordBreaksOnRequestSpaceTheLettersOnlyDecryption) {
    const std::u16string plain = u"MANYYEARSAGOICONTRACTEDTHEHABITOFREADINGLATEINTOTHENIGHT";
    for (bool wordBreaks : {false, true}) {
        SCOPED_TRACE(wordBreaks);
        Workbench w;
        w.form.setText(WorkbenchControl::Cipher, ciphers::encryptCaesar(plain, u"7", false).text());
        w.form.setChecked(WorkbenchControl::NoCipher, false);
        w.form.setChecked(WorkbenchControl::Caesar, true);
        w.host.candidateChoices = {0};
        w.host.candidateWordBreaks = wordBreaks;
        w.controller.breakCipher();
        EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"7");
        const std::u16string box = w.form.text(WorkbenchControl::Plain);
        // Only blanks added: the letters are the decryption's, in its order.
        EXPECT_EQ(text::stripToLetters(box), plain);
        if (wordBreaks) {
            EXPECT_EQ(box, u"MANY YEARS AGO I CONTRACTED THE HABIT OF READING LATE INTO THE NIGHT");
        } else {
            EXPECT_EQ(
                box,
                ciphers::decryptCaesar(w.form.text(WorkbenchControl::Cipher), u"7", false).text());
        }
    }
}

// A cryptogram that kept its word breaks shows the cipher text's own words, not a split the
// language's words suggest ("NO WHEREIN THE NOT…").
TEST(BreakButton, WordBreaksOfACryptogramAreTheCipherTextsOwn) {
    Workbench w;
    // The key is a full substitution alphabet, and preserve mode keeps the blanks that the
    // expected result relies on.
    w.form.setText(WorkbenchControl::Cipher,
                   ciphers::encryptSubstitution(u"Nowhere in the notes did the doctor say whether "
                                                u"the therapist ought to meet them together.",
                                                u"QWERTYUIOPASDFGHJKLZXCVBNM", true)
                       .text());
    w.form.setChecked(WorkbenchControl::NoCipher, false);
    w.form.setChecked(WorkbenchControl::Substitution, true);
    w.host.candidateChoices = {0};
    w.host.candidateWordBreaks = true;
    w.controller.breakCipher();
    // The words are upper case and the final full stop is gone: only the word boundaries are
    // carried over from the cipher text, not its case or punctuation.
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain),
              u"NOWHERE IN THE NOTES DID THE DOCTOR SAY WHETHER THE THERAPIST OUGHT TO MEET THEM "
              u"TOGETHER");
}

// A text without letters gives the breaker nothing to work on. The user sees exactly one message
// and no candidate list, so no choice has to be scripted.
TEST(BreakButton, RefusalsAreShown) {
    Workbench w;
    w.form.setText(WorkbenchControl::Cipher, u"12345");
    w.form.setChecked(WorkbenchControl::NoCipher, false);
    w.form.setChecked(WorkbenchControl::Vigenere, true);
    w.controller.breakCipher();
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_TRUE(w.host.candidateLists.empty());
}

} // namespace
