// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unlock_code_verifier.h"

#include "platform/qt_text.h"
#include "platform/system_unlock_codes.h"
#include "platform/unlock_code_digests.h"
#include "platform/unlock_code_hash.h"

namespace ciphendo::platform {

namespace {

// Decides whether an answer unlocks a cipher, comparing its UTF-8 bytes with a digest from the
// system file or, failing that, from the compiled table. The verifier keeps only the path, so
// isUnlockCode() and problem() each read the file anew.
QByteArray builtInDigest(ciphers::Cipher cipher) {
    const std::string_view name = ciphers::findCipher(cipher)->name;
    for (const generated::BuiltInDigest& row : generated::kBuiltInDigests)
        if (row.cipher == name)
            return row.digest;
    // An empty digest is not a usable one, so a cipher without a row accepts no answer.
    return {};
}

} // namespace

DigestCodeVerifier::DigestCodeVerifier(QString systemFile) : m_systemFile(std::move(systemFile)) {}

bool DigestCodeVerifier::isUnlockCode(ciphers::Cipher cipher, std::u16string_view answer) const {
    const SystemUnlockCodes school = readSystemUnlockCodes(m_systemFile);
    const auto it = school.digests.find(cipher);
    const QByteArray digest = it != school.digests.end() ? it->second : builtInDigest(cipher);
    return matchesUnlockDigest(digest, toQString(answer).toUtf8());
}

std::u16string DigestCodeVerifier::problem() const {
    return toU16(readSystemUnlockCodes(m_systemFile).problem);
}

const locks::CodeVerifier& unlockCodeVerifier() {
    // Built on the first call, so the path is settled once for the whole run.
    static const DigestCodeVerifier verifier(systemUnlockCodesPath());
    return verifier;
}

} // namespace ciphendo::platform
