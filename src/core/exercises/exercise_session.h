// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"
#include "core/exercises/exercise.h"

#include <optional>
#include <string>
#include <vector>

namespace ciphendo::exercises {

// What the exercise bar above a workbench shows and what its buttons ask for. The digest
// check itself is the platform's and runs off the UI thread; this decides what is checked
// and what is said about it.
class ExerciseSession {
public:
    ExerciseSession(Exercise exercise, int hintsTaken, bool solved);

    const Exercise& exercise() const { return m_exercise; }
    // The hints revealed so far, in order.
    int hintsTaken() const { return m_hintsTaken; }
    bool hasMoreHints() const;
    // Reveals the next hint; the number now taken.
    int takeHint();
    // "Hint (1 of 3)": the hint the button reveals next; "No more hints" once all are shown.
    Message hintButtonText() const;

    // "Check answer": the Plain Text box's letters, then the plain text that the Key box
    // gives with the exercise's cipher (or, for an exercise that does not name one, the cipher
    // chosen in the workbench). Empty when neither box can be the answer.
    std::vector<std::string> checkCandidates(std::u16string_view plainBox,
                                             std::u16string_view cipherBox,
                                             std::u16string_view keyBox,
                                             std::optional<ciphers::Cipher> chosen) const;
    // After a decryption: the Plain Text box alone, so that "Solved!" follows the right key.
    std::vector<std::string> decryptCandidates(std::u16string_view plainBox,
                                               std::u16string_view cipherBox) const;

    bool solved() const { return m_solved; }
    void markSolved() { m_solved = true; }

    // What the bar says after "Check answer": right, not yet, or what to do first when both
    // boxes are empty.
    static Message checkVerdict(bool right, bool nothingToCheck);
    // What the bar says after a decryption that solved it.
    static Message solvedText();

private:
    Exercise m_exercise;
    int m_hintsTaken;
    bool m_solved;
};

} // namespace ciphendo::exercises
