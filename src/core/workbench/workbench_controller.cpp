// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/messages.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/locks/unlock.h"
#include "core/workbench/workbench_ids.h"

#include <memory>
#include <new>

namespace ciphendo::workbench {

using ciphers::Cipher;
using ciphers::CipherInfo;

WorkbenchController::WorkbenchController(Form& form, WorkbenchHost& host)
    : m_form(form), m_host(host) {}

void WorkbenchController::OnInitialUpdate() {
    m_form.setChecked(kRadioNone, true);
    const locks::LockFlags flags = m_host.lockProfile().readLockFlags();
    for (const locks::LockRow& row : locks::lockTable())
        this->*lockFlag(row.cipher) = flags.of(row.cipher);
    // A profile that is not a file of its own kind, or far too large, was not read at all.
    if (!flags.problem.empty())
        m_host.showMessage(flags.problem);
}

int WorkbenchController::radioOf(Cipher cipher) {
    switch (cipher) {
    case Cipher::Caesar:
        return kRadioCaesar;
    case Cipher::Substitution:
        return kRadioSubstitution;
    case Cipher::Vigenere:
        return kRadioVigenere;
    case Cipher::Columnar:
        return kRadioColumnar;
    case Cipher::Autokey:
        return kRadioAutokey;
    }
    return kRadioNone;
}

const CipherInfo* WorkbenchController::selectedCipher() const {
    for (Cipher cipher : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar,
                          Cipher::Autokey})
        if (m_form.isChecked(radioOf(cipher)))
            return ciphers::findCipher(cipher);
    return nullptr;
}

void WorkbenchController::OnEncrypt() {
    const CipherInfo* cipher = selectedCipher();
    if (cipher == nullptr)
        return;
    if (!passLockGate(*cipher))
        return;
    encryptWith(*cipher);
}

void WorkbenchController::OnDecrypt() {
    if (const CipherInfo* cipher = selectedCipher())
        decryptWith(*cipher);
}

// The analysis radio buttons are asked in this fixed order; the first checked one decides.
void WorkbenchController::OnAnalyze() {
    if (m_form.isChecked(kRadioFrequency))
        AnalyzeFrequency();
    else if (m_form.isChecked(kRadioAutocorrelation))
        AnalyzeAutocorrelation();
    else if (m_form.isChecked(kRadioVigenereFrequency))
        AnalyzeVigenereFrequency();
    else if (m_form.isChecked(kRadioDigraphs))
        AnalyzeDigraphs();
}

void WorkbenchController::AnalyzeFrequency() {
    m_form.setText(kEditAnalysis, analysis::frequencyReport(m_form.text(kEditCipher)));
}

void WorkbenchController::AnalyzeDigraphs() {
    m_form.setText(kEditAnalysis, analysis::digraphReport(m_form.text(kEditCipher)));
}

// Long texts take a while, so the work runs as a job; a cancelled job leaves the box as it
// was.
void WorkbenchController::AnalyzeAutocorrelation() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    bool outOfMemory = false;
    const bool finished = m_host.runJobIntoControl(
        u"Computing the autocorrelation...", m_form, kEditAnalysis,
        [&](std::stop_token stop, const ProgressFn& progress) -> std::optional<std::u16string> {
            // The work space grows with the text; an exception must not escape the worker.
            try {
                return analysis::autocorrelationReport(cipherText, std::move(stop), progress);
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
                return std::nullopt;
            }
        });
    if (finished && outOfMemory)
        m_host.showMessage(analysis::kOutOfMemory);
}

void WorkbenchController::AnalyzeVigenereFrequency() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    const TextResult result = analysis::vigenereFrequencyReport(cipherText, m_host.askKeyLength());
    if (result.refused())
        m_host.showMessage(result.message());
    else
        m_form.setText(kEditAnalysis, result.text());
}

// No confirmation and no message when it worked: the teacher resets a machine between
// classes. When the profile kept its values the teacher must know, or later windows would
// open unlocked.
void WorkbenchController::OnResetAllLocks() {
    for (const locks::LockRow& row : locks::lockTable())
        this->*lockFlag(row.cipher) = locks::kLockedValue;
    if (const std::u16string problem = locks::resetAllLocks(m_host.lockProfile()); !problem.empty())
        m_host.showMessage(problem);
}

bool WorkbenchController::UnlockCipher(const locks::LockRow& row) {
    // After Cancel the dialog hands back the prompt, which never matches a code.
    const std::u16string answer = m_host.askUnlockCode(row.prompt);
    const locks::UnlockOutcome outcome =
        locks::attemptUnlock(row, answer, m_host.codeVerifier(), m_host.lockProfile());
    if (outcome.unlocked)
        this->*lockFlag(row.cipher) = locks::kUnlockedValue;
    // A school's codes that were refused explain an "Incorrect code" for the right one.
    if (!outcome.codesProblem.empty())
        m_host.showMessage(outcome.codesProblem);
    m_host.showMessage(outcome.message);
    // Unlocked in this window all the same; windows opened later will ask again.
    if (!outcome.saveProblem.empty())
        m_host.showMessage(outcome.saveProblem);
    return this->*lockFlag(row.cipher) != locks::kLockedValue;
}

bool WorkbenchController::isUnlocked(Cipher cipher) const {
    return this->*lockFlag(cipher) != locks::kLockedValue;
}

std::int32_t WorkbenchController::*WorkbenchController::lockFlag(Cipher cipher) {
    switch (cipher) {
    case Cipher::Caesar:
        return &WorkbenchController::m_bCaesarUnlocked;
    case Cipher::Substitution:
        return &WorkbenchController::m_bSubstitutionUnlocked;
    case Cipher::Vigenere:
        return &WorkbenchController::m_bVigenereUnlocked;
    case Cipher::Columnar:
        return &WorkbenchController::m_bColumnarUnlocked;
    case Cipher::Autokey:
        return &WorkbenchController::m_bAutokeyUnlocked;
    }
    return &WorkbenchController::m_bCaesarUnlocked; // unreachable: every cipher is named
}

// The board takes the cipher text once, when the host first creates it.
void WorkbenchController::OnManualSubstitution() {
    m_host.showManualSubstitution(m_form.text(kEditCipher));
}

bool WorkbenchController::passLockGate(const CipherInfo& cipher) {
    if (this->*lockFlag(cipher.cipher) != locks::kLockedValue)
        return true;
    return UnlockCipher(locks::lockRow(cipher.cipher));
}

void WorkbenchController::EncryptCaesar() {
    encryptWith(*ciphers::findCipher(Cipher::Caesar));
}
void WorkbenchController::DecryptCaesar() {
    decryptWith(*ciphers::findCipher(Cipher::Caesar));
}
void WorkbenchController::EncryptSubstitution() {
    encryptWith(*ciphers::findCipher(Cipher::Substitution));
}
void WorkbenchController::DecryptSubstitution() {
    decryptWith(*ciphers::findCipher(Cipher::Substitution));
}
void WorkbenchController::EncryptVigenere() {
    encryptWith(*ciphers::findCipher(Cipher::Vigenere));
}
void WorkbenchController::DecryptVigenere() {
    decryptWith(*ciphers::findCipher(Cipher::Vigenere));
}
void WorkbenchController::EncryptColumnar() {
    encryptWith(*ciphers::findCipher(Cipher::Columnar));
}
void WorkbenchController::DecryptColumnar() {
    decryptWith(*ciphers::findCipher(Cipher::Columnar));
}
void WorkbenchController::EncryptAutokey() {
    encryptWith(*ciphers::findCipher(Cipher::Autokey));
}
void WorkbenchController::DecryptAutokey() {
    decryptWith(*ciphers::findCipher(Cipher::Autokey));
}

void WorkbenchController::encryptWith(const CipherInfo& cipher) {
    apply(cipher.encrypt, kEditPlain, kEditCipher);
}

void WorkbenchController::decryptWith(const CipherInfo& cipher) {
    apply(cipher.decrypt, kEditCipher, kEditPlain);
}

void WorkbenchController::apply(ciphers::CipherFn fn, int inputId, int outputId) {
    const TextResult result =
        fn(m_form.text(inputId), m_form.text(kEditKey), m_form.isChecked(kCheckPreserve));
    if (result.refused())
        m_host.showMessage(result.message());
    else
        m_form.setText(outputId, result.text());
}

} // namespace ciphendo::workbench
