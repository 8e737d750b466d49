// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/exercise_session.h"

#include <algorithm>

namespace ciphendo::exercises {

namespace {
// Tracks one exercise's progress and turns it into button texts, verdicts and candidate answers.
// The hint count starts within the exercise's number of hints and grows only through takeHint();
// the button text is derived from that same count. checkCandidates() starts from the list of
// decryptCandidates() and adds what the key box yields. Neither of them judges a candidate or
// touches the solved flag, which changes only through markSolved().
std::u16string number(std::size_t n) {
    const std::string text = std::to_string(n);
    return {text.begin(), text.end()};
}
} // namespace

// m_exercise is declared before m_hintsTaken, so it is already moved into place when the clamp
// reads its hints; the parameter has been moved from by then. With 3 hints, a count of 5 becomes 3
// and a count of -1 becomes 0.
ExerciseSession::ExerciseSession(Exercise exercise, int hintsTaken, bool solved)
    : m_exercise(std::move(exercise)),
      m_hintsTaken(std::clamp(hintsTaken, 0, static_cast<int>(m_exercise.hints.size()))),
      m_solved(solved) {}

bool ExerciseSession::hasMoreHints() const {
    return static_cast<std::size_t>(m_hintsTaken) < m_exercise.hints.size();
}

int ExerciseSession::takeHint() {
    if (hasMoreHints())
        ++m_hintsTaken;
    return m_hintsTaken;
}

Message ExerciseSession::hintButtonText() const {
    if (m_exercise.hints.empty())
        return CIPHENDO_TR_NOOP("ciphendo", "No hints");
    if (!hasMoreHints())
        return CIPHENDO_TR_NOOP("ciphendo", "No more hints");
    return Message(CIPHENDO_TR_NOOP("ciphendo", "Hint (%1 of %2)"))
        .arg(number(static_cast<std::size_t>(m_hintsTaken) + 1))
        .arg(number(m_exercise.hints.size()));
}

std::vector<std::string>
ExerciseSession::checkCandidates(std::u16string_view plainBox, std::u16string_view cipherBox,
                                 std::u16string_view keyBox,
                                 std::optional<ciphers::Cipher> chosen) const {
    std::vector<std::string> candidates = decryptCandidates(plainBox, cipherBox);
    const std::optional<ciphers::Cipher> cipher = m_exercise.cipher ? m_exercise.cipher : chosen;
    // A key that decrypts to the text already taken from the Plain Text box adds nothing, so the
    // list holds no duplicate. Without a cipher from either source the key box is ignored.
    if (cipher && !keyBox.empty())
        if (auto decrypted = keyCandidate(m_exercise, *cipher, cipherBox, keyBox);
            decrypted &&
            std::find(candidates.begin(), candidates.end(), *decrypted) == candidates.end())
            candidates.push_back(std::move(*decrypted));
    return candidates;
}

std::vector<std::string> ExerciseSession::decryptCandidates(std::u16string_view plainBox,
                                                            std::u16string_view cipherBox) const {
    std::vector<std::string> candidates;
    if (auto plain = plainCandidate(m_exercise, cipherBox, plainBox))
        candidates.push_back(std::move(*plain));
    return candidates;
}

Message ExerciseSession::checkVerdict(bool right, bool nothingToCheck) {
    if (right)
        return CIPHENDO_TR_NOOP("ciphendo", "Right! Solved.");
    if (nothingToCheck)
        return CIPHENDO_TR_NOOP("ciphendo", "Not yet: decrypt the cipher text, or type what you "
                                            "have found into the Plain Text box, first.");
    return CIPHENDO_TR_NOOP("ciphendo", "Not yet.");
}

Message ExerciseSession::solvedText() {
    return CIPHENDO_TR_NOOP("ciphendo", "Solved!");
}

} // namespace ciphendo::exercises
