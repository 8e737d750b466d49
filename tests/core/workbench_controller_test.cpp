// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/ciphers/columnar.h"
#include "core/common/map_form.h"
#include "core/text/text.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

// The starting texts are a Caesar pair: Hello moved on by the key 3 gives Khoor. No button is set
// here, so what is checked at the start is up to initialize().
struct Workbench {
    MapForm<WorkbenchControl> form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    Workbench() {
        controller.initialize();
        form.setText(WorkbenchControl::Plain, u"Hello");
        form.setText(WorkbenchControl::Cipher, u"Khoor");
        form.setText(WorkbenchControl::Key, u"3");
    }
    // Sets all six cipher buttons, so one is left checked whatever was on before; Preserve and
    // Unpadded keep their state.
    void select(WorkbenchControl radio) {
        for (WorkbenchControl id :
             {WorkbenchControl::NoCipher, WorkbenchControl::Caesar, WorkbenchControl::Substitution,
              WorkbenchControl::Vigenere, WorkbenchControl::Columnar, WorkbenchControl::Autokey})
            form.setChecked(id, id == radio);
    }
};

TEST(WorkbenchController, StartsWithNoneChecked) {
    Workbench w;
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::NoCipher));
    EXPECT_FALSE(w.form.isChecked(WorkbenchControl::Caesar));
    EXPECT_FALSE(w.form.isChecked(WorkbenchControl::Preserve));
}

// Having no cipher is not treated as an error: no box is written and no message is shown.
TEST(WorkbenchController, NoneDoesNothing) {
    Workbench w;
    w.controller.encrypt();
    w.controller.decrypt();
    EXPECT_EQ(w.form.writes(WorkbenchControl::Plain), 1); // only the fixture's own
    EXPECT_EQ(w.form.writes(WorkbenchControl::Cipher), 1);
    EXPECT_TRUE(w.host.messages.empty());
}

TEST(WorkbenchController, CaesarEncryptWritesCipherBoxOnly) {
    Workbench w;
    w.select(WorkbenchControl::Caesar);
    // With Preserve on, the case stays and no groups are made, so the result is Khoor; without it
    // the same text and key give KHOO R, as a later test shows.
    w.form.setChecked(WorkbenchControl::Preserve, true);
    w.controller.encrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"Khoor");
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"Hello");
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"3");
    w.form.setText(WorkbenchControl::Cipher, u"Wkh hqg");
    w.controller.decrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"The end");
}

TEST(WorkbenchController, FirstCheckedCipherInFixedOrderDecides) {
    // Radio groups keep one button checked; a form that breaks that still gets the fixed
    // order, Caesar first.
    Workbench w;
    w.select(WorkbenchControl::Autokey);
    w.form.setChecked(WorkbenchControl::Caesar, true);
    ASSERT_NE(w.controller.selectedCipher(), nullptr);
    EXPECT_EQ(w.controller.selectedCipher()->cipher, ciphers::Cipher::Caesar);
}

// The "unpadded" check box: columnar encrypts and decrypts the unpadded form while it is
// checked and the padded form (the default) while it is not; other ciphers never read it.
// Break sets it to the form of the candidate chosen.
TEST(WorkbenchController, TheUnpaddedBoxChoosesTheColumnarForm) {
    Workbench w;
    w.select(WorkbenchControl::Columnar);
    // Six columns for 25 letters make four full rows and a fifth with one letter, under Z. Columns
    // are read in the alphabetical order of the key's letters: EVLN, ACDT, ESEA, ROFO, DEEC and
    // last WIREE, the one column with five.
    w.form.setText(WorkbenchControl::Key, u"ZEBRAS");
    w.form.setText(WorkbenchControl::Plain, u"We are discovered, flee at once");
    w.form.setChecked(WorkbenchControl::Unpadded, true);
    w.controller.encrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"EVLNACDTESEAROFODEECWIREE");
    w.controller.decrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"WEAREDISCOVEREDFLEEATONCE");
    w.form.setChecked(WorkbenchControl::Unpadded, false);
    w.controller.decrypt();
    // 25 is no multiple of 6, so the padded form would not have made this text; the expected
    // result is taken from decryptColumnar itself rather than spelled out.
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain),
              ciphers::decryptColumnar(u"EVLNACDTESEAROFODEECWIREE", u"ZEBRAS", false).text());
    w.controller.encrypt(); // padded: 30 letters, the last five padding
    // Only the length is compared, so it does not matter which letters serve as padding.
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher).size(), 30u);

    w.select(WorkbenchControl::Caesar);
    w.form.setText(WorkbenchControl::Key, u"3");
    w.form.setText(WorkbenchControl::Plain, u"Hello");
    w.form.setChecked(WorkbenchControl::Unpadded, true);
    w.controller.encrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"KHOO R");
    EXPECT_TRUE(w.host.messages.empty());
}

TEST(WorkbenchController, BreakSetsTheUnpaddedBoxToTheCandidatesForm) {
    // Columnar gives capital letters only here, so the passage is brought to that form before it
    // is compared.
    const std::u16string plain = text::stripToLetters(text::upperAscii(passages::kEnglishPassage));
    const std::u16string unpadded =
        ciphers::encryptColumnarUnpadded(plain, u"HOUSEBRIDGES", false).text();
    ciphers::PaddingGenerator padding;
    const std::u16string padded =
        ciphers::encryptColumnar(plain, u"HOUSEBRIDGES", false, padding).text();
    for (const auto& [cipherText, isUnpadded] :
         {std::pair{unpadded, true}, std::pair{padded, false}}) {
        SCOPED_TRACE(isUnpadded);
        Workbench w;
        w.select(WorkbenchControl::Columnar);
        w.form.setText(WorkbenchControl::Cipher, cipherText);
        // Starts the box at the wrong value, so the test passes only if Break sets it.
        w.form.setChecked(WorkbenchControl::Unpadded, !isUnpadded);
        // Queued before Break, which asks the host for a choice while it runs: 0 takes the first
        // candidate.
        w.host.candidateChoices = {0};
        w.controller.breakCipher();
        ASSERT_EQ(w.host.candidateLists.size(), 1u);
        EXPECT_EQ(w.form.isChecked(WorkbenchControl::Unpadded), isUnpadded);
        // The padded text can decrypt to the passage with padding after it, so only the passage's
        // length is compared.
        EXPECT_EQ(w.form.text(WorkbenchControl::Plain).substr(0, plain.size()), plain);
        // The box's form is the one Decrypt now reads.
        w.form.setText(WorkbenchControl::Plain, u"");
        // With Plain emptied, the text checked next can only come from this Decrypt and not from
        // Break.
        w.controller.decrypt();
        EXPECT_EQ(w.form.text(WorkbenchControl::Plain).substr(0, plain.size()), plain);
    }
}

} // namespace
