// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's Encrypt and Decrypt, dispatched through the cipher table by the radio buttons.
#include "core/workbench/workbench_controller.h"

#include "core/common/map_form.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

using ciphers::Cipher;

// The controller works on the form and host given to it, and the tests change both after
// construction. They are declared first because members are built in declaration order.
struct Workbench {
    MapForm<WorkbenchControl> form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    Workbench(std::u16string_view plain, std::u16string_view cipher, std::u16string_view key,
              bool preserve) {
        // Runs before the texts are set, so the boxes start with the test's values. Plain, Cipher
        // and Key then count one write each, which later checks of writes() rely on.
        controller.initialize();
        form.setText(WorkbenchControl::Plain, plain);
        form.setText(WorkbenchControl::Cipher, cipher);
        form.setText(WorkbenchControl::Key, key);
        form.setChecked(WorkbenchControl::Preserve, preserve);
    }
    // Checks the cipher's radio button alone, as the radio group would.
    void select(Cipher chosen) {
        // The loop goes over pairs of a cipher and its button, so the button for no cipher is
        // cleared on its own.
        form.setChecked(WorkbenchControl::NoCipher, false);
        for (const auto& [cipher, radio] : kCipherChoices)
            form.setChecked(radio, cipher == chosen);
    }
    void press(bool decrypt) {
        if (decrypt)
            controller.decrypt();
        else
            controller.encrypt();
    }
};

// Labels failed checks. The pointer from findCipher is dereferenced at once, so the cipher must
// have an entry in the table.
std::string nameOf(Cipher cipher) {
    return std::string(ciphers::findCipher(cipher)->name);
}

TEST(WorkbenchCiphers, EveryCipherOfTheTableHasARadioButtonThatReachesIt) {
    for (const ciphers::CipherInfo& info : ciphers::cipherTable()) {
        Workbench w(u"", u"", u"", false);
        w.select(info.cipher);
        ASSERT_NE(w.controller.selectedCipher(), nullptr) << info.name;
        // Addresses are compared: the controller has to hand back the table's own entry, not an
        // equal copy. That is why the loop takes info by reference.
        EXPECT_EQ(w.controller.selectedCipher(), &info);
    }
}

TEST(WorkbenchCiphers, EachRadioButtonReachesItsCipherInBothDirections) {
    struct Row {
        Cipher cipher;
        std::u16string key;
        bool preserve;
        std::u16string cipherOfPlain; // Encrypt of "Attack at dawn"
        std::u16string plainOfCipher; // Decrypt of that cipher text
    };
    // Vigenere with LEMON shifts A by L to L, t by E to x and t by M to f, and the key does not
    // advance over a space. Autokey goes on with the plain text once QUEENLY is used up, so the
    // eighth letter, T, is shifted by A and stays T. The one-letter columnar key gives a single
    // column, which leaves the order alone. Substitution keeps the spaces when it encrypts, yet
    // its Decrypt gives letters only.
    for (const Row& row : {
             Row{Cipher::Substitution, u"QWERTYUIOPASDFGHJKLZXCVBNM", true, u"QZZQEA QZ RQVF",
                 u"ATTACKATDAWN"},
             Row{Cipher::Vigenere, u"LEMON", true, u"Lxfopv ef rnhr", u"Attack at dawn"},
             Row{Cipher::Columnar, u"B", false, u"ATTACKATDAWN", u"ATTACKATDAWN"},
             Row{Cipher::Autokey, u"QUEENLY", false, u"QNXE PVYT WTWP ", u"ATTA CKAT DAWN "},
         }) {
        Workbench w(u"Attack at dawn", u"old", row.key, row.preserve);
        w.select(row.cipher);
        w.controller.encrypt();
        EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), row.cipherOfPlain) << nameOf(row.cipher);
        w.controller.decrypt();
        EXPECT_EQ(w.form.text(WorkbenchControl::Plain), row.plainOfCipher) << nameOf(row.cipher);
        EXPECT_EQ(w.form.text(WorkbenchControl::Key), row.key);
        EXPECT_TRUE(w.host.messages.empty());
    }
}

TEST(WorkbenchCiphers, EachDirectionWritesItsOutputBoxOnly) {
    // Keys that leave every letter as it is, so each row shows only the mode's shape.
    const std::u16string identity = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Row {
        Cipher cipher;
        bool decrypt;
        std::u16string key;
        std::u16string text;
    };
    // Capitals in groups of four, with a space after a full group, are the usual shape.
    // Substitution's Decrypt and both directions of columnar add no space, and columnar's Decrypt
    // keeps the case it reads. Autokey needs four As: after a single A the key would go on with
    // the text itself, and "abcd" would give ABDF.
    for (const Row& row : {
             Row{Cipher::Substitution, false, identity, u"ABCD "},
             Row{Cipher::Substitution, true, identity, u"WXYZ"},
             Row{Cipher::Vigenere, false, u"A", u"ABCD "},
             Row{Cipher::Vigenere, true, u"A", u"WXYZ "},
             Row{Cipher::Columnar, false, u"A", u"ABCD"},
             Row{Cipher::Columnar, true, u"A", u"wxyz"},
             Row{Cipher::Autokey, false, u"AAAA", u"ABCD "},
             Row{Cipher::Autokey, true, u"AAAA", u"WXYZ "},
         }) {
        Workbench w(u"abcd", u"wxyz", row.key, false);
        w.select(row.cipher);
        w.press(row.decrypt);
        const WorkbenchControl written =
            row.decrypt ? WorkbenchControl::Plain : WorkbenchControl::Cipher;
        const WorkbenchControl other =
            row.decrypt ? WorkbenchControl::Cipher : WorkbenchControl::Plain;
        EXPECT_EQ(w.form.text(written), row.text) << nameOf(row.cipher);
        // A count also catches a box written again with the text it already held, which comparing
        // texts would miss.
        EXPECT_EQ(w.form.writes(other), 1); // only the fixture's own
    }
}

const std::u16string kCaesarKeyMessage =
    u"Error, expected a key with a number for a Caesar shift cipher: the shift of each letter, "
    u"such as 3.";

// A key that repeats a letter still encrypts, but two plain letters now share a cipher letter:
// the student is told, beside the cipher text.
TEST(WorkbenchCiphers, SubstitutionKeyWithARepeatedLetterWarns) {
    // Both a and z become A under this key, but "brown" has neither letter: the warning comes from
    // the key alone. The last group is not full, so no space follows it.
    Workbench w(u"brown", u"", u"ABCDEFGHIJKLMNOPQRSTUVWXYA", false);
    w.select(Cipher::Substitution);
    w.controller.encrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"BROW N");
    ASSERT_EQ(w.host.messages.size(), 1U);
    EXPECT_TRUE(w.host.messages[0].starts_with(u"Warning, the key repeats a letter"));
    Workbench distinct(u"brown", u"", u"BCDEFGHIJKLMNOPQRSTUVWXYZA", false);
    distinct.select(Cipher::Substitution);
    distinct.controller.encrypt();
    EXPECT_TRUE(distinct.host.messages.empty());
}

TEST(WorkbenchCiphers, RefusalShowsItsMessageAndChangesNoBox) {
    struct Row {
        Cipher cipher;
        bool decrypt;
        std::u16string key;
        bool preserve;
        std::u16string message;
    };
    // The key ending in YY has its 26 letters but none that stands for Z, so Decrypt refuses it,
    // while Encrypt only warns about a repeated letter. KEY would do for autokey, so those two
    // rows are refused because of Preserve; the autokey rows without a letter leave Preserve off,
    // so that the key is the only cause.
    for (const Row& row : {
             Row{Cipher::Substitution, false, u"ABC", false,
                 u"Error, expected a key with 26 letters for a substitution cipher."},
             Row{Cipher::Substitution, true, u"ABC", true, u"Key length too short"},
             Row{Cipher::Substitution, true, u"ABCDEFGHIJKLMNOPQRSTUVWXYY", false,
                 u"Some letters did not have inverses"},
             Row{Cipher::Vigenere, false, u"123", true,
                 u"Error, expected a key with at least one letter for a Vigenere cipher."},
             Row{Cipher::Vigenere, true, u"", false,
                 u"Error, expected a key with at least one letter for a Vigenere cipher."},
             Row{Cipher::Columnar, false, u"", true,
                 u"Error, expected a key with at least one letter for a columnar transposition "
                 u"cipher."},
             Row{Cipher::Columnar, true, u"-", false,
                 u"Error, expected a key with at least one letter for a columnar transposition "
                 u"cipher."},
             Row{Cipher::Autokey, false, u"KEY", true,
                 u"Autokey currently does not support preservation of punctuation."},
             Row{Cipher::Autokey, true, u"KEY", true,
                 u"Autokey currently does not support preservation of punctuation."},
             Row{Cipher::Autokey, true, u"", false,
                 u"Error, expected a key with at least one letter for an autokey cipher."},
             Row{Cipher::Autokey, false, u"123!!", false,
                 u"Error, expected a key with at least one letter for an autokey cipher."},
             // Shift 0 would hand out the plain text as its cipher text.
             Row{Cipher::Caesar, false, u"C", true, kCaesarKeyMessage},
             Row{Cipher::Caesar, true, u" abc", false, kCaesarKeyMessage},
         }) {
        Workbench w(u"plain", u"cipher", row.key, row.preserve);
        w.select(row.cipher);
        w.press(row.decrypt);
        EXPECT_EQ(w.host.messages, std::vector<std::u16string>{row.message});
        // The key must stay as typed too. The messages are plain ASCII, so copying them one
        // character at a time into a narrow string keeps them readable as a failure label.
        for (WorkbenchControl id :
             {WorkbenchControl::Plain, WorkbenchControl::Cipher, WorkbenchControl::Key})
            EXPECT_EQ(w.form.writes(id), 1) << std::string(row.message.begin(), row.message.end());
        EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"plain");
        EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"cipher");
    }
}

} // namespace
