// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's named cipher operations and the radio buttons that reach them.
#include "core/workbench/workbench_controller.h"

#include "core/common/map_form.h"
#include "core/workbench/workbench_ids.h"
#include "support/fake_workbench_host.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

using Operation = void (WorkbenchController::*)();

struct Workbench {
    MapForm form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    Workbench(std::u16string_view plain, std::u16string_view cipher, std::u16string_view key,
              bool preserve) {
        controller.initialize();
        form.setText(kEditPlain, plain);
        form.setText(kEditCipher, cipher);
        form.setText(kEditKey, key);
        form.setChecked(kCheckPreserve, preserve);
    }
    void select(int radio) {
        for (int id : {kRadioNone, kRadioCaesar, kRadioSubstitution, kRadioVigenere, kRadioColumnar,
                       kRadioAutokey})
            form.setChecked(id, id == radio);
    }
};

TEST(WorkbenchCiphers, EachRadioButtonReachesItsCipherInBothDirections) {
    struct Row {
        int radio;
        std::u16string key;
        bool preserve;
        std::u16string cipherOfPlain; // Encrypt of "Attack at dawn"
        std::u16string plainOfCipher; // Decrypt of that cipher text
    };
    for (const Row& row : {
             Row{kRadioSubstitution, u"QWERTYUIOPASDFGHJKLZXCVBNM", true, u"QZZQEA QZ RQVF",
                 u"ATTACKATDAWN"},
             Row{kRadioVigenere, u"LEMON", true, u"Lxfopv ef rnhr", u"Attack at dawn"},
             Row{kRadioColumnar, u"B", false, u"ATTACKATDAWN", u"ATTACKATDAWN"},
             Row{kRadioAutokey, u"QUEENLY", false, u"QNXE PVYT WTWP ", u"ATTA CKAT DAWN "},
         }) {
        Workbench w(u"Attack at dawn", u"old", row.key, row.preserve);
        w.select(row.radio);
        w.controller.encrypt();
        EXPECT_EQ(w.form.text(kEditCipher), row.cipherOfPlain) << row.radio;
        w.controller.decrypt();
        EXPECT_EQ(w.form.text(kEditPlain), row.plainOfCipher) << row.radio;
        EXPECT_EQ(w.form.text(kEditKey), row.key);
        EXPECT_TRUE(w.host.messages.empty());
    }
}

TEST(WorkbenchCiphers, NamedOperationsWriteTheirOutputBox) {
    // Keys that leave every letter as it is, so each row shows only the mode's shape.
    const std::u16string identity = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Row {
        Operation op;
        std::u16string key;
        int written;
        std::u16string text;
    };
    for (const Row& row : {
             Row{&WorkbenchController::EncryptSubstitution, identity, kEditCipher, u"ABCD "},
             Row{&WorkbenchController::DecryptSubstitution, identity, kEditPlain, u"WXYZ"},
             Row{&WorkbenchController::EncryptVigenere, u"A", kEditCipher, u"ABCD "},
             Row{&WorkbenchController::DecryptVigenere, u"A", kEditPlain, u"WXYZ "},
             Row{&WorkbenchController::EncryptColumnar, u"A", kEditCipher, u"ABCD"},
             Row{&WorkbenchController::DecryptColumnar, u"A", kEditPlain, u"wxyz"},
             Row{&WorkbenchController::EncryptAutokey, u"AAAA", kEditCipher, u"ABCD "},
             Row{&WorkbenchController::DecryptAutokey, u"AAAA", kEditPlain, u"WXYZ "},
         }) {
        Workbench w(u"abcd", u"wxyz", row.key, false);
        (w.controller.*row.op)();
        const int other = row.written == kEditCipher ? kEditPlain : kEditCipher;
        EXPECT_EQ(w.form.text(row.written), row.text);
        EXPECT_EQ(w.form.writes(other), 1); // only the fixture's own
    }
}

const std::u16string kCaesarKeyMessage =
    u"Error, expected a key with a number for a Caesar shift cipher: the shift of each letter, "
    u"such as 3.";

// A key that repeats a letter still encrypts, but two plain letters now share a cipher letter:
// the student is told, beside the cipher text.
TEST(WorkbenchCiphers, SubstitutionKeyWithARepeatedLetterWarns) {
    Workbench w(u"brown", u"", u"ABCDEFGHIJKLMNOPQRSTUVWXYA", false);
    w.controller.EncryptSubstitution();
    EXPECT_EQ(w.form.text(kEditCipher), u"BROW N");
    ASSERT_EQ(w.host.messages.size(), 1U);
    EXPECT_TRUE(w.host.messages[0].starts_with(u"Warning, the key repeats a letter"));
    Workbench distinct(u"brown", u"", u"BCDEFGHIJKLMNOPQRSTUVWXYZA", false);
    distinct.controller.EncryptSubstitution();
    EXPECT_TRUE(distinct.host.messages.empty());
}

TEST(WorkbenchCiphers, RefusalShowsItsMessageAndChangesNoBox) {
    struct Row {
        Operation op;
        std::u16string key;
        bool preserve;
        std::u16string message;
    };
    for (const Row& row : {
             Row{&WorkbenchController::EncryptSubstitution, u"ABC", false,
                 u"Error, expected a key with 26 letters for a substitution cipher."},
             Row{&WorkbenchController::DecryptSubstitution, u"ABC", true, u"Key length too short"},
             Row{&WorkbenchController::DecryptSubstitution, u"ABCDEFGHIJKLMNOPQRSTUVWXYY", false,
                 u"Some letters did not have inverses"},
             Row{&WorkbenchController::EncryptVigenere, u"123", true,
                 u"Error, expected a key with at least one letter for a Vigenere cipher."},
             Row{&WorkbenchController::DecryptVigenere, u"", false,
                 u"Error, expected a key with at least one letter for a Vigenere cipher."},
             Row{&WorkbenchController::EncryptColumnar, u"", true,
                 u"Error, expected a key with at least one letter for a columnar transposition "
                 u"cipher."},
             Row{&WorkbenchController::DecryptColumnar, u"-", false,
                 u"Error, expected a key with at least one letter for a columnar transposition "
                 u"cipher."},
             Row{&WorkbenchController::EncryptAutokey, u"KEY", true,
                 u"Autokey currently does not support preservation of punctuation."},
             Row{&WorkbenchController::DecryptAutokey, u"KEY", true,
                 u"Autokey currently does not support preservation of punctuation."},
             Row{&WorkbenchController::DecryptAutokey, u"", false,
                 u"Error, expected a key with at least one letter for an autokey cipher."},
             Row{&WorkbenchController::EncryptAutokey, u"123!!", false,
                 u"Error, expected a key with at least one letter for an autokey cipher."},
             // Shift 0 would hand out the plain text as its cipher text.
             Row{&WorkbenchController::EncryptCaesar, u"C", true, kCaesarKeyMessage},
             Row{&WorkbenchController::DecryptCaesar, u" abc", false, kCaesarKeyMessage},
         }) {
        Workbench w(u"plain", u"cipher", row.key, row.preserve);
        (w.controller.*row.op)();
        EXPECT_EQ(w.host.messages, std::vector<std::u16string>{row.message});
        for (int id : {kEditPlain, kEditCipher, kEditKey})
            EXPECT_EQ(w.form.writes(id), 1) << std::string(row.message.begin(), row.message.end());
        EXPECT_EQ(w.form.text(kEditPlain), u"plain");
        EXPECT_EQ(w.form.text(kEditCipher), u"cipher");
    }
}

} // namespace
