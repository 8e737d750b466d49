// SPDX-License-Identifier: GPL-3.0-or-later
// What "Analyze" does on the workbench: which analysis runs, what it reads and writes.
#include "core/analysis/autocorrelation.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/common/map_form.h"
#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"
#include "support/plain_ciphers.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

// Runs WorkbenchController::analyze() against a form held in memory and a fake host, and checks
// the analysis box and what the host was asked. The Workbench fixture fills the boxes first, so
// the text "previous report" and the write counts show whether a run touched them. A test ticks
// radio buttons with check(), scripts the host (key lengths to answer, jobs to cancel), calls
// analyze() and then reads the form and the host's records of jobs, messages and suggestions.
const WorkbenchControl kAnalysisRadios[] = {
    WorkbenchControl::Frequency, WorkbenchControl::Autocorrelation,
    WorkbenchControl::VigenereFrequency, WorkbenchControl::Digraphs};

// The controller is built from form and host, and members are initialized in the order they are
// declared, so both must stay above it.
struct Workbench {
    MapForm<WorkbenchControl> form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    Workbench() {
        // Comes before the boxes are filled, so that the texts below are what analyze() finds.
        controller.initialize();
        form.setText(WorkbenchControl::Plain, u"plain text is never analysed");
        form.setText(WorkbenchControl::Cipher, u"abAB");
        form.setText(WorkbenchControl::Key, u"KEY");
        form.setText(WorkbenchControl::Analysis, u"previous report");
    }
    // Sets all four buttons, clearing those not listed, so whatever was checked before does not
    // linger.
    void check(std::initializer_list<WorkbenchControl> radios) {
        for (WorkbenchControl id : kAnalysisRadios)
            form.setChecked(id, std::find(radios.begin(), radios.end(), id) != radios.end());
    }
    // Only the analysis box may have been written since the fixture filled the form.
    void expectOnlyAnalysisBoxWritten(int analysisWrites) const {
        // The 1 is the fixture's own setText. A test that fills one of these boxes again makes it
        // 2 and cannot use this check.
        EXPECT_EQ(form.writes(WorkbenchControl::Plain), 1);
        EXPECT_EQ(form.writes(WorkbenchControl::Cipher), 1);
        EXPECT_EQ(form.writes(WorkbenchControl::Key), 1);
        // A new report gives 2 writes; a run that is cancelled or fails must leave 1, so clearing
        // the box beforehand would be noticed.
        EXPECT_EQ(form.writes(WorkbenchControl::Analysis), 1 + analysisWrites);
    }
};

TEST(AnalyzeDispatch, FirstCheckedButtonInFixedOrderDecides) {
    // The buttons are one radio group, but the order of the tests is what decides; checking
    // two at once shows it.
    const std::u16string cipher = u"abAB";
    const std::u16string frequency = analysis::frequencyReport(cipher);
    const std::u16string autocorrelation = *analysis::autocorrelationReport(cipher);
    // Built for key length 2, the same answer the host is given in the loop below; the two must
    // change together.
    const std::u16string vigenere = analysis::vigenereFrequencyReport(cipher, 2).text();
    const std::u16string digraphs = analysis::digraphReport(cipher);
    struct Row {
        // The list does not own its elements. They live as long as rows because Row is an
        // aggregate initialized in place; a constructor taking the list would leave it dangling.
        std::initializer_list<WorkbenchControl> checked;
        const std::u16string& report;
    };
    // Each row drops the button that won in the row before, so the four rows together fix the
    // whole order.
    const Row rows[] = {
        {{WorkbenchControl::Frequency, WorkbenchControl::Autocorrelation,
          WorkbenchControl::VigenereFrequency, WorkbenchControl::Digraphs},
         frequency},
        {{WorkbenchControl::Autocorrelation, WorkbenchControl::VigenereFrequency,
          WorkbenchControl::Digraphs},
         autocorrelation},
        {{WorkbenchControl::VigenereFrequency, WorkbenchControl::Digraphs}, vigenere},
        {{WorkbenchControl::Digraphs}, digraphs},
    };
    for (const Row& row : rows) {
        Workbench w;
        // Given in each row, though only the Vigenere one has a question to answer.
        w.host.keyLengths = {2};
        w.check(row.checked);
        w.controller.analyze();
        EXPECT_EQ(w.form.text(WorkbenchControl::Analysis), row.report);
        w.expectOnlyAnalysisBoxWritten(1);
        EXPECT_TRUE(w.host.messages.empty());
    }
}

TEST(AnalyzeDispatch, NothingCheckedChangesNothing) {
    Workbench w;
    w.check({});
    w.controller.analyze();
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis), u"previous report");
    w.expectOnlyAnalysisBoxWritten(0);
    EXPECT_EQ(w.host.jobsRun, 0);
    EXPECT_TRUE(w.host.messages.empty());
}

TEST(AnalyzeDispatch, ReadsTheCipherBoxAloneAndReplacesTheReport) {
    Workbench w;
    w.form.setText(WorkbenchControl::Cipher, u"zz");
    w.check({WorkbenchControl::Digraphs});
    w.controller.analyze();
    // The second run must give the same single line: "zz" holds one pair, and a report appended to
    // the first would show it twice.
    w.controller.analyze();
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis), u"ZZ: 1\n");
}

TEST(AnalyzeDispatch, AutocorrelationRunsAsAJobAndCancelKeepsTheBox) {
    Workbench w;
    w.check({WorkbenchControl::Autocorrelation});
    w.controller.analyze();
    EXPECT_EQ(w.host.jobsRun, 1);
    // The text counts as ABAB: moved by 2 all four letters meet their like, moved by 1 or 3 none
    // does.
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis), u"shift: correlation\n1: 0\n2: 4\n3: 0\n");

    Workbench cancelled;
    cancelled.host.cancelJobs = true;
    cancelled.check({WorkbenchControl::Autocorrelation});
    cancelled.controller.analyze();
    EXPECT_EQ(cancelled.host.jobsRun, 1);
    EXPECT_EQ(cancelled.form.text(WorkbenchControl::Analysis), u"previous report");
    cancelled.expectOnlyAnalysisBoxWritten(0);
}

TEST(AnalyzeDispatch, VigenereFrequencyAsksForTheKeyLengthEachTime) {
    Workbench w;
    w.check({WorkbenchControl::VigenereFrequency});
    w.host.keyLengths = {1};
    w.controller.analyze();
    // With key length 1 the whole text is one column, so A and B each count 2. Each line is six
    // characters long, hence the 12.
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis).substr(0, 12), u"A: 2\t\nB: 2\t\n");
    w.controller.analyze(); // the queue is empty: the question was cancelled
    // Unlike a cancelled job, a cancelled question does replace the report, with 26 lines that are
    // empty because there are no columns.
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis), std::u16string(26, u'\n'));
    EXPECT_TRUE(w.host.keyLengths.empty());
}

// The question offers the best-ranked key length first; a text too short to rank offers none.
TEST(AnalyzeDispatch, VigenereFrequencyOffersTheBestRankedKeyLength) {
    Workbench w;
    w.check({WorkbenchControl::VigenereFrequency});
    w.form.setText(WorkbenchControl::Cipher,
                   plain::vigenere(passages::kEnglishPassage, u"LEMON", false, false));
    w.host.keyLengths = {5};
    w.controller.analyze();
    w.form.setText(WorkbenchControl::Cipher, u"abAB");
    w.controller.analyze();
    // LEMON has five letters, so 5 is offered for the long passage; 0 stands for no suggestion, as
    // for the four letters of abAB.
    EXPECT_EQ(w.host.suggestedKeyLengths, (std::vector<int>{5, 0}));
}

TEST(AnalyzeDispatch, AbsurdKeyLengthShowsOutOfMemoryAndKeepsTheBox) {
    Workbench w;
    w.check({WorkbenchControl::VigenereFrequency});
    // Too many columns to allocate. The failure has to end as a message to the user and must not
    // escape from analyze().
    w.host.keyLengths = {INT_MAX};
    w.controller.analyze();
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0], u"Out of memory.");
    EXPECT_EQ(w.form.text(WorkbenchControl::Analysis), u"previous report");
    w.expectOnlyAnalysisBoxWritten(0);
}

} // namespace
