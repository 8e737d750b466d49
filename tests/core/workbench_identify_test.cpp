// SPDX-License-Identifier: GPL-3.0-or-later
// "Which cipher?" on the workbench: as an analysis, as the first step of Break with no cipher
// chosen, and as the way out of a Break list in which nothing reads as language.
#include "core/analysis/chart_figures.h"
#include "core/analysis/cipher_identification.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/vigenere.h"
#include "core/common/map_form.h"
#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

// "KEEP" and "earlier report" are marks: a test that still finds them knows that the controller
// left that box as it was. Plain is not set, so it is empty until something is decrypted into it.
struct Workbench {
    MapForm<WorkbenchControl> form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    explicit Workbench(std::u16string_view cipherText) {
        controller.initialize();
        form.setText(WorkbenchControl::Cipher, cipherText);
        form.setText(WorkbenchControl::Key, u"KEEP");
        form.setText(WorkbenchControl::Analysis, u"earlier report");
    }
    // Clears NoCipher only, the button that is on after initialize(), so it serves for one choice
    // per workbench: a second call with another cipher would leave two checked.
    void select(WorkbenchControl radio) {
        form.setChecked(WorkbenchControl::NoCipher, false);
        form.setChecked(radio, true);
    }
};

std::u16string caesarText() {
    return ciphers::encryptCaesar(passages::kEnglishPassage, u"3", false).text();
}

// Letters no key explains: what a solver makes of them must not be taken for an answer.
std::u16string randomLetters(std::size_t count) {
    // mt19937 gives the same numbers for the same seed on every platform, and % 26 keeps that,
    // where a standard distribution may differ between libraries. The solver thus gets the same
    // letters in each run.
    std::mt19937 generator(28);
    std::u16string letters;
    for (std::size_t i = 0; i < count; ++i)
        letters.push_back(static_cast<char16_t>(u'A' + generator() % 26));
    return letters;
}

bool contains(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

} // namespace

TEST(WhichCipher, RanksTheCipherTextIntoTheReportAndTheChart) {
    // The space at the end of each reportStart makes the whole first word count, not just its
    // first letters.
    const struct {
        const char* name;
        std::u16string cipherText;
        analysis::CipherKind expected;
        std::u16string_view reportStart;
    } rows[] = {
        {"Vigenère", ciphers::encryptVigenere(passages::kEnglishPassage, u"LEMON", false).text(),
         analysis::CipherKind::Vigenere, u"vigenere "},
        {"Caesar", caesarText(), analysis::CipherKind::Caesar, u"caesar "},
        {"plain text", std::u16string(passages::kEnglishPassage), analysis::CipherKind::Plain,
         u"plain "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Workbench w(row.cipherText);
        w.form.setChecked(WorkbenchControl::Identify, true);
        w.controller.analyze();
        const std::u16string report = w.form.text(WorkbenchControl::Analysis);
        EXPECT_EQ(report.substr(0, row.reportStart.size()), row.reportStart);
        EXPECT_EQ(report.back(), u'\n');
        ASSERT_FALSE(w.host.figures.empty());
        // std::get throws when the last figures belong to another analysis, so this line also
        // checks the kind of chart.
        const auto& figures = std::get<analysis::Identification>(w.host.figures.back());
        ASSERT_EQ(figures.ranking.size(), analysis::kCipherKinds);
        EXPECT_EQ(figures.ranking.front().kind, row.expected);
        // The chart's figures as a spreadsheet takes them: a header, then the kinds best first.
        const std::string csv = analysis::figuresCsv(w.host.figures.back());
        EXPECT_EQ(csv.substr(0, csv.find('\n')), "cipher,score");
        // One line for the header and one for each kind; the count includes a line break after the
        // last row.
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + analysis::kCipherKinds);
        // The CSV has a comma where the report has a space, so the last character of reportStart
        // is left out: of "caesar " the six letters are compared.
        EXPECT_EQ(csv.substr(csv.find('\n') + 1, row.reportStart.size() - 1),
                  std::string(row.reportStart.begin(), row.reportStart.end() - 1));
        EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), row.cipherText);
        EXPECT_TRUE(w.host.messages.empty());
    }
}

TEST(WhichCipher, TooShortOrCancelledKeepsTheReport) {
    // Ten letters, under the 30 the message asks for. The refusal leaves both the report and the
    // chart alone.
    Workbench shortText(u"Khoor, zruog!");
    shortText.controller.analyzeIdentification();
    ASSERT_EQ(shortText.host.messages.size(), 1u);
    EXPECT_TRUE(contains(shortText.host.messages[0], u"at least 30 letters"));
    EXPECT_EQ(shortText.form.text(WorkbenchControl::Analysis), u"earlier report");
    EXPECT_TRUE(shortText.host.figures.empty());

    Workbench cancelled(caesarText());
    cancelled.host.cancelJobs = true;
    cancelled.controller.analyzeIdentification();
    // One job was run, so this is the cancel path and not an early refusal; cancelling brings no
    // message.
    EXPECT_EQ(cancelled.host.jobsRun, 1);
    EXPECT_TRUE(cancelled.host.messages.empty());
    EXPECT_EQ(cancelled.form.text(WorkbenchControl::Analysis), u"earlier report");
}

// With "None" chosen, Break asks which cipher the text is and offers to solve it as the
// best-ranked one; the question names it.
TEST(BreakWithNone, OffersTheBestRankedCipherAndSolvesAsIt) {
    Workbench w(caesarText());
    // Both replies are queued before Break, which asks for them as it runs: first yes to solving
    // the text as a Caesar cipher, then the first candidate of the list.
    w.host.answers = {true};
    w.host.candidateChoices = {0};
    w.controller.breakCipher();
    ASSERT_EQ(w.host.questions.size(), 1u);
    EXPECT_TRUE(contains(w.host.questions[0], u"ranks caesar first"));
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::Caesar));
    // The identification leaves its own button checked, beside that of the cipher the answer
    // accepted.
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::Identify));
    ASSERT_EQ(w.host.candidateLists.size(), 1u);
    EXPECT_EQ(w.host.candidateCiphers[0], u"caesar");
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"3");
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain),
              ciphers::decryptCaesar(caesarText(), u"3", false).text());
}

TEST(BreakWithNone, NoToTheOfferSolvesNothing) {
    Workbench w(ciphers::encryptColumnar(passages::kEnglishPassage, u"ZEBRAS", false).text());
    // No answer is queued, and the offer then counts as declined.
    w.controller.breakCipher();
    ASSERT_EQ(w.host.questions.size(), 1u);
    EXPECT_TRUE(contains(w.host.questions[0], u"ranks columnar first"));
    EXPECT_TRUE(w.host.candidateLists.empty());
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::NoCipher));
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"KEEP");
    EXPECT_EQ(w.host.jobsRun, 1); // the identification alone
}

TEST(BreakWithNone, PlainTextShortTextAndCancelAskNothing) {
    // Three ways to end without a question: plain text is ranked and reported, but there is
    // nothing to solve; a text with no letters is refused with a message; a cancelled job says
    // nothing and keeps the old report.
    Workbench plain(passages::kEnglishPassage);
    plain.controller.breakCipher();
    ASSERT_EQ(plain.host.messages.size(), 1u);
    EXPECT_TRUE(contains(plain.host.messages[0], u"ranks as plain text first"));
    EXPECT_TRUE(contains(plain.form.text(WorkbenchControl::Analysis), u"plain "));

    Workbench shortText(u"12345");
    shortText.controller.breakCipher();
    ASSERT_EQ(shortText.host.messages.size(), 1u);
    EXPECT_TRUE(contains(shortText.host.messages[0], u"too short"));

    Workbench cancelled(caesarText());
    cancelled.host.cancelJobs = true;
    cancelled.controller.breakCipher();
    EXPECT_TRUE(cancelled.host.messages.empty());
    EXPECT_EQ(cancelled.form.text(WorkbenchControl::Analysis), u"earlier report");

    for (const Workbench* w : {&plain, &shortText, &cancelled}) {
        EXPECT_TRUE(w->host.questions.empty());
        EXPECT_TRUE(w->host.candidateLists.empty());
        EXPECT_EQ(w->form.text(WorkbenchControl::Key), u"KEEP");
    }
}

// The list says when its best key does not read as language, naming the key and its score
// as the command line does, and "Which cipher?" from there runs the analysis instead.
TEST(BreakDoubt, ListsNothingReadingWithTheDoubtAndOffersWhichCipher) {
    // 300 letters are well over the 30 that the identification needs, so the analysis asked for
    // from the list can run.
    Workbench w(randomLetters(300));
    // With a cipher chosen, Break goes to the list of candidates without first asking which cipher
    // it is.
    w.select(WorkbenchControl::Vigenere);
    w.host.candidateChoices = {FakeWorkbenchHost::kWhichCipher};
    w.controller.breakCipher();
    ASSERT_EQ(w.host.candidateLists.size(), 1u);
    const std::u16string& doubt = w.host.candidateDoubts[0];
    EXPECT_TRUE(contains(doubt, u"No key makes the text read as"));
    // The first candidate in the list is the best one, and the doubt must name that key.
    EXPECT_TRUE(contains(doubt, w.host.candidateLists[0].front().key));
    EXPECT_TRUE(contains(doubt, u"is needed"));
    // "Which cipher?" instead of a key: the analysis, and no decryption.
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::Identify));
    EXPECT_FALSE(w.host.figures.empty());
    EXPECT_TRUE(std::holds_alternative<analysis::Identification>(w.host.figures.back()));
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"KEEP");
    EXPECT_TRUE(w.form.text(WorkbenchControl::Plain).empty());

    Workbench solved(caesarText());
    solved.select(WorkbenchControl::Caesar);
    solved.controller.breakCipher();
    // The host gets a doubt with the list even when the text is solved: it is empty when the best
    // key reads as language.
    ASSERT_EQ(solved.host.candidateDoubts.size(), 1u);
    EXPECT_TRUE(solved.host.candidateDoubts[0].empty());
}
