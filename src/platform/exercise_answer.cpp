// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exercise_answer.h"

#include <QCryptographicHash>

namespace ciphendo::platform {

QByteArray exerciseAnswerDigest(const std::string& letters) {
    return argon2idDigest(QByteArrayView(letters.data(), static_cast<qsizetype>(letters.size())),
                          kExerciseAnswerCost);
}

bool matchesExerciseAnswer(const exercises::Exercise& exercise,
                           std::span<const std::string> candidates) {
    const QByteArrayView digest(exercise.answerDigest.data(),
                                static_cast<qsizetype>(exercise.answerDigest.size()));
    for (const std::string& letters : candidates)
        if (matchesArgon2idDigest(
                digest, QByteArrayView(letters.data(), static_cast<qsizetype>(letters.size()))))
            return true;
    return false;
}

QString exerciseId(const exercises::Exercise& exercise) {
    // The digest is unique to the exercise through its salt; a hash of it is short enough
    // for a profile key and made of characters any profile format keeps.
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(exercise.answerDigest.data(),
                       static_cast<qsizetype>(exercise.answerDigest.size())),
        QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.first(12).toHex());
}

} // namespace ciphendo::platform
