// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/map_form.h"
#include "core/locks/unlock.h"
#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;
using ciphers::Cipher;

namespace {

// One window of the workbench; windows made on the same host share its profile.
struct Window {
    // Declared before the controller because members are built in declaration order and the
    // controller's constructor takes the form.
    MapForm<WorkbenchControl> form;
    WorkbenchController controller;
    explicit Window(FakeWorkbenchHost& host) : controller(form, host) {
        // Opening a window reads the profile, so a test must set stored flags and read problems on
        // the host before it makes the Window.
        controller.initialize();
        // Selects Caesar with key 3, so a successful encrypt() turns Hello into KHOO R: each
        // letter moves by three, in upper case, with a space after the fourth letter.
        form.setChecked(WorkbenchControl::NoCipher, false);
        form.setChecked(WorkbenchControl::Caesar, true);
        form.setText(WorkbenchControl::Plain, u"Hello");
        form.setText(WorkbenchControl::Key, u"3");
    }
};

constexpr std::array kAllCiphers{Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere,
                                 Cipher::Columnar, Cipher::Autokey};

// Each row runs the whole path: encrypt() finds Caesar locked, asks for the code, shows one
// message, and only after the right code goes on to encrypt and store the flag.
TEST(Locks, AnswerIsUpperCasedAndComparedWhole) {
    struct Case {
        const char* name;
        std::u16string answer;
        bool unlocks;
    };
    const Case cases[] = {
        {"exact", u"SHIFTKEY", true},
        {"lower case", u"shiftkey", true},
        {"mixed case", u"sHiFtKeY", true},
        {"leading space", u" SHIFTKEY", false},
        {"trailing space", u"SHIFTKEY ", false},
        {"space inside", u"SHIFT KEY", false},
        {"trailing line break", u"SHIFTKEY\n", false},
        {"empty (Enter at once)", u"", false},
        {"prefix only", u"SHIFTKE", false},
        {"code twice", u"SHIFTKEYSHIFTKEY", false},
        // Only a to z are upper-cased: a long s is not an S here.
        {"long s", u"\u017FHIFTKEY", false},
        {"another cipher's code", u"SELFKEY", false},
    };
    for (const Case& c : cases) {
        // A new host and window for each row, since an unlock left over from an earlier row would
        // stop encrypt() from asking.
        FakeWorkbenchHost host{FakeWorkbenchHost::Profile::Fresh};
        Window w(host);
        // Must be queued before encrypt(), which asks and takes the answer within the same call.
        host.unlockAnswers.push_back(c.answer);
        w.controller.encrypt();
        SCOPED_TRACE(c.name);
        // Stops the row here on failure, because messages[0] is read below.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(w.controller.isUnlocked(Cipher::Caesar), c.unlocks);
        if (c.unlocks) {
            EXPECT_EQ(host.messages[0], u"Caesar Shift unlocked!");
            // An unlock is stored as -1, although reading accepts other nonzero values too.
            EXPECT_EQ(host.profile.values[Cipher::Caesar], -1);
            EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"KHOO R");
        } else {
            EXPECT_EQ(host.messages[0], u"Incorrect code");
            EXPECT_TRUE(host.profile.writes.empty());
            // Counting writes tells a box that was left alone from one that was written with an
            // empty text.
            EXPECT_EQ(w.form.writes(WorkbenchControl::Cipher), 0);
        }
    }
}

// The prompt text handed back is judged like a typed answer, so cancelling takes the same path as
// a wrong code: one message, no output and nothing stored.
TEST(Locks, CancelGivesIncorrectCodeAndNoEncryption) {
    // No answer queued: the dialog hands back its prompt.
    FakeWorkbenchHost host{FakeWorkbenchHost::Profile::Fresh};
    Window w(host);
    w.controller.encrypt();
    EXPECT_EQ(host.prompts,
              std::vector<std::u16string>{u"Type the code to unlock the Caesar Shift cipher."});
    EXPECT_EQ(host.messages, std::vector<std::u16string>{u"Incorrect code"});
    EXPECT_EQ(w.form.writes(WorkbenchControl::Cipher), 0);
    EXPECT_TRUE(host.profile.writes.empty());
    // No limit on attempts: the next click asks again.
    host.unlockAnswers.push_back(u"shiftkey");
    w.controller.encrypt();
    // The host keeps adding to its prompts, so two means one from each click.
    EXPECT_EQ(host.prompts.size(), 2u);
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"KHOO R");
}

// Decrypting comes first, while Caesar is still locked, to show that the lock guards encryption
// only. Khoor goes back to Hello with its upper and lower case kept.
TEST(Locks, UnlockedCipherEncryptsWithoutAskingAndDecryptNeverAsks) {
    FakeWorkbenchHost host{FakeWorkbenchHost::Profile::Fresh};
    Window w(host);
    w.form.setText(WorkbenchControl::Cipher, u"Khoor");
    w.controller.decrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"Hello");
    EXPECT_TRUE(host.prompts.empty());

    host.unlockAnswers.push_back(u"ShiftKey");
    w.controller.encrypt();
    // A new plain text proves that the second encrypt() really ran: abc moved by three gives DEF,
    // while the prompt and message counts stay at one from the unlock.
    w.form.setText(WorkbenchControl::Plain, u"abc");
    w.controller.encrypt();
    EXPECT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"DEF");
}

// The cipher of every change, write by write.
std::vector<std::vector<Cipher>> writtenCiphers(const FakeLockProfile& profile) {
    // Keeps one inner list per write, so that a test can tell one write of five changes from five
    // writes of one change.
    std::vector<std::vector<Cipher>> writes;
    for (const auto& batch : profile.writes) {
        // Added before the changes are read, so a write without changes still shows up, as an
        // empty list.
        writes.emplace_back();
        for (const locks::LockFlagChange& change : batch)
            writes.back().push_back(change.cipher);
    }
    return writes;
}

// Calls unlockCipher() directly with each row, so the cipher selected in the form, Caesar
// throughout, plays no part.
TEST(Locks, EveryRowHasItsPromptAndMessage) {
    struct Row {
        Cipher cipher;
        std::u16string prompt, success;
    };
    // The texts are compared exactly. The Vigenère prompt has its accent, but the success message
    // is spelled without one.
    const Row rows[] = {
        {Cipher::Caesar, u"Type the code to unlock the Caesar Shift cipher.",
         u"Caesar Shift unlocked!"},
        {Cipher::Substitution, u"Type the code to unlock the Substitution cipher.",
         u"Substitution unlocked!"},
        {Cipher::Vigenere, u"Type the code to unlock the Vigenère cipher.", u"Vigenere unlocked!"},
        {Cipher::Columnar, u"Type the code to unlock the Columnar Transposition cipher.",
         u"Columnar Transposition unlocked!"},
        {Cipher::Autokey, u"Type the code to unlock the Autokey cipher.", u"Autokey unlocked!"},
    };
    for (const Row& row : rows) {
        FakeWorkbenchHost host{FakeWorkbenchHost::Profile::Fresh};
        Window w(host);
        // Takes the expected code from the fake verifier instead of repeating it here.
        host.unlockAnswers.push_back(host.verifier.codes[row.cipher]);
        EXPECT_TRUE(w.controller.unlockCipher(locks::lockRow(row.cipher)));
        EXPECT_EQ(host.prompts, std::vector<std::u16string>{row.prompt});
        EXPECT_EQ(host.messages, std::vector<std::u16string>{row.success});
        // One write holding one change: an unlock must not write the flags of the other ciphers
        // again.
        EXPECT_EQ(writtenCiphers(host.profile), std::vector<std::vector<Cipher>>{{row.cipher}});
        EXPECT_EQ(host.profile.values[row.cipher], -1);
        for (Cipher other : kAllCiphers)
            EXPECT_EQ(w.controller.isUnlocked(other), other == row.cipher);
    }
}

// The stored values 1, -1 and 2147483647 all unlock, while 0 and a missing entry both leave the
// cipher locked.
TEST(Locks, InitialUpdateReadsProfileOnceAndAnyNonzeroUnlocks) {
    FakeWorkbenchHost host{FakeWorkbenchHost::Profile::Fresh};
    host.profile.values = {{Cipher::Caesar, 1},
                           {Cipher::Substitution, 0},
                           {Cipher::Vigenere, -1},
                           {Cipher::Columnar, 2147483647}};
    Window w(host); // Autokey missing
    // One read serves all five ciphers; asking isUnlocked() afterwards uses the flags the window
    // already holds.
    EXPECT_EQ(host.profile.reads, 1);
    EXPECT_TRUE(w.controller.isUnlocked(Cipher::Caesar));
    EXPECT_FALSE(w.controller.isUnlocked(Cipher::Substitution));
    EXPECT_TRUE(w.controller.isUnlocked(Cipher::Vigenere));
    EXPECT_TRUE(w.controller.isUnlocked(Cipher::Columnar));
    EXPECT_FALSE(w.controller.isUnlocked(Cipher::Autokey));
    // Caesar was stored as 1, not the -1 that an unlock writes, and still encrypts without asking.
    w.controller.encrypt();
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"KHOO R");
}

TEST(Locks, ResetWritesZeroInOrderInOneWriteSilentlyAndLocksThisWindow) {
    FakeWorkbenchHost host; // all unlocked
    Window w(host);
    w.controller.resetAllLocks();
    // The single outer entry means that all five changes go out in one write. Their order is part
    // of the check and starts with Vigenere, unlike kAllCiphers.
    EXPECT_EQ(
        writtenCiphers(host.profile),
        (std::vector<std::vector<Cipher>>{{Cipher::Vigenere, Cipher::Caesar, Cipher::Substitution,
                                           Cipher::Columnar, Cipher::Autokey}}));
    for (const auto& [cipher, value] : host.profile.values)
        EXPECT_EQ(value, 0) << static_cast<int>(cipher);
    EXPECT_TRUE(host.messages.empty());
    for (Cipher cipher : kAllCiphers)
        EXPECT_FALSE(w.controller.isUnlocked(cipher));
    // No answer is queued, so this click asks, fails and leaves the cipher box unwritten, which
    // shows that the reset took effect at once in the open window.
    w.controller.encrypt();
    EXPECT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(w.form.writes(WorkbenchControl::Cipher), 0);
}

TEST(Locks, WindowsKeepTheirOwnFlagsAndLaterWindowsReadTheProfile) {
    FakeWorkbenchHost host{FakeWorkbenchHost::Profile::Fresh}; // one profile, every window
    Window first(host);
    // Opened before the unlock, so it has read Caesar as locked and is not told when the first
    // window changes the profile.
    Window second(host);
    host.unlockAnswers.push_back(u"shiftkey");
    first.controller.encrypt();
    ASSERT_TRUE(first.controller.isUnlocked(Cipher::Caesar));
    EXPECT_FALSE(second.controller.isUnlocked(Cipher::Caesar));
    // Opened after the unlock, so it finds the stored flag and starts unlocked.
    Window third(host);
    EXPECT_TRUE(third.controller.isUnlocked(Cipher::Caesar));

    // A reset acts on its own window and the profile; the other open windows keep theirs.
    second.controller.resetAllLocks();
    EXPECT_TRUE(first.controller.isUnlocked(Cipher::Caesar));
    EXPECT_TRUE(third.controller.isUnlocked(Cipher::Caesar));
    // Reads the zeros that the second window's reset stored, while the first and third still go by
    // the flags in their own memory.
    Window fourth(host);
    EXPECT_FALSE(fourth.controller.isUnlocked(Cipher::Caesar));
}

// A profile that cannot be read opens the window locked and says why; one that cannot be
// written says so after a reset and after an unlock, which holds for this window only.
TEST(Locks, ProfileProblemsAreShownAndUnsavedUnlocksHoldForTheWindow) {
    // This host's profile has every cipher unlocked, so the locked window below comes from the
    // failed read and not from the stored values.
    FakeWorkbenchHost host;
    host.profile.readProblem = u"unreadable";
    Window locked(host);
    EXPECT_EQ(host.messages, std::vector<std::u16string>{u"unreadable"});
    for (Cipher cipher : kAllCiphers)
        EXPECT_FALSE(locked.controller.isUnlocked(cipher));

    // With reading repaired, the next window starts unlocked, which gives the reset something to
    // lock.
    host.profile.readProblem.clear();
    host.profile.writeProblem = u"not saved";
    host.messages.clear();
    Window w(host);
    // The window locks although the write fails; the stored -1 stays, so a window opened later
    // would still read Caesar as unlocked.
    w.controller.resetAllLocks();
    EXPECT_EQ(host.messages, std::vector<std::u16string>{u"not saved"});
    EXPECT_FALSE(w.controller.isUnlocked(Cipher::Caesar));
    EXPECT_EQ(host.profile.values[Cipher::Caesar], -1);

    host.messages.clear();
    host.unlockAnswers.push_back(u"shiftkey");
    w.controller.encrypt();
    // The success message comes before the save problem, and the encryption still goes ahead.
    EXPECT_EQ(host.messages,
              (std::vector<std::u16string>{u"Caesar Shift unlocked!", u"not saved"}));
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"KHOO R");
    w.controller.encrypt();
    // Still one prompt after two encryptions: the unlock is kept in the window's memory even
    // though it was not saved.
    EXPECT_EQ(host.prompts.size(), 1u);
    // Both the reset and the unlock tried to write; the fake profile records neither because both
    // failed.
    EXPECT_TRUE(host.profile.writes.empty());
}

// The command line runs the same attempt without a window.
TEST(Locks, AttemptWithoutWindowWritesOnlyOnSuccess) {
    FakeCodeVerifier verifier;
    FakeLockProfile profile;
    const locks::LockRow& autokey = locks::lockRow(Cipher::Autokey);
    // The trailing space alone makes this wrong: the answer is upper-cased but not trimmed.
    const locks::UnlockOutcome wrong =
        locks::attemptUnlock(autokey, u"selfkey ", verifier, profile);
    EXPECT_FALSE(wrong.unlocked);
    EXPECT_EQ(wrong.message, u"Incorrect code");
    EXPECT_TRUE(profile.writes.empty());
    const locks::UnlockOutcome right = locks::attemptUnlock(autokey, u"selfKEY", verifier, profile);
    EXPECT_TRUE(right.unlocked);
    EXPECT_EQ(right.message, u"Autokey unlocked!");
    EXPECT_TRUE(right.saveProblem.empty());
    EXPECT_EQ(profile.values[Cipher::Autokey], -1);
    profile.writeProblem = u"busy";
    // A repeated attempt on a cipher that is already unlocked still writes, and the failure comes
    // back in saveProblem instead of being shown.
    EXPECT_EQ(locks::attemptUnlock(autokey, u"selfkey", verifier, profile).saveProblem, u"busy");
    // Compares addresses, so findLockRow() and lockRow() must both hand out the same row object,
    // not copies. The lookup name is lower case and must match exactly.
    EXPECT_EQ(locks::findLockRow("autokey"), &autokey);
    EXPECT_EQ(locks::findLockRow("Autokey"), nullptr);
}

} // namespace
