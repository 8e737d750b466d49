// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercises/exercise.h"
#include "platform/argon2id_digest.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <string>

namespace ciphendo::platform {

// The cost of one Argon2id run over an answer: 19 MiB and two passes (the least that OWASP
// recommends) take about 11 ms on a current desktop and 25 ms on an older classroom one, so a
// check that tries a plain text and a key stays well under a tenth of a second. The answer is
// a whole text, which no guessing reaches; the cost only keeps a search over the keys of a
// cipher no faster than the solvers a student has anyway.
inline constexpr Argon2idCost kExerciseAnswerCost{2, std::size_t{19} << 20};

// The digest that an exercise keeps of its answer's letters (exercises::answerLetters()), under
// a fresh random salt; empty when Argon2id could not run.
QByteArray exerciseAnswerDigest(const std::string& letters);

// Whether any of the candidates (exercises::plainCandidate() and the like) is the exercise's
// answer. Each costs one Argon2id run, so the GUI calls this off its thread.
bool matchesExerciseAnswer(const exercises::Exercise& exercise,
                           std::span<const std::string> candidates);

// A short name of the exercise for the profile's record of it: the same for every copy of the
// document, different for another answer or another digest of the same one.
QString exerciseId(const exercises::Exercise& exercise);

} // namespace ciphendo::platform
