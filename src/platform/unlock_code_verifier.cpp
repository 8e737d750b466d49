// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unlock_code_verifier.h"

#include "platform/unlock_code_digests.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

namespace ciphendo::platform {

namespace {

const char* digestOf(ciphers::Cipher cipher) {
    using ciphers::Cipher;
    switch (cipher) {
    case Cipher::Caesar:
        return generated::kCaesarDigest;
    case Cipher::Substitution:
        return generated::kSubstitutionDigest;
    case Cipher::Vigenere:
        return generated::kVigenereDigest;
    case Cipher::Columnar:
        return generated::kColumnarDigest;
    case Cipher::Autokey:
        return generated::kAutokeyDigest;
    }
    return nullptr;
}

} // namespace

bool DigestCodeVerifier::isUnlockCode(ciphers::Cipher cipher, std::u16string_view answer) const {
    const char* expected = digestOf(cipher);
    if (expected == nullptr)
        return false;
    const QByteArray input =
        QByteArray(generated::kUnlockSalt) +
        QString::fromUtf16(answer.data(), static_cast<qsizetype>(answer.size())).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex();
    return digest == QByteArray(expected);
}

const locks::CodeVerifier& unlockCodeVerifier() {
    static const DigestCodeVerifier verifier;
    return verifier;
}

} // namespace ciphendo::platform
