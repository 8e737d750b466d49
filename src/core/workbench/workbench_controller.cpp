// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/autocorrelation_report.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/messages.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/locks/unlock.h"
#include "core/workbench/workbench_ids.h"

#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace ciphendo::workbench {

using ciphers::Cipher;
using ciphers::CipherInfo;

namespace {
// The lock logic sees the host's profile through its own small interface.
class HostLockProfile final : public locks::LockProfile {
public:
    explicit HostLockProfile(WorkbenchHost& host) : m_host(host) {}
    int readInt(std::u16string_view section, std::u16string_view name, int defaultValue) override {
        return m_host.profileInt(section, name, defaultValue);
    }
    void writeInt(std::u16string_view section, std::u16string_view name, int value) override {
        m_host.writeProfileInt(section, name, value);
    }

private:
    WorkbenchHost& m_host;
};
} // namespace

WorkbenchController::WorkbenchController(Form& form, WorkbenchHost& host)
    : m_form(form), m_host(host) {}

void WorkbenchController::OnInitialUpdate() {
    m_form.setChecked(kRadioNone, true);
    HostLockProfile profile(m_host);
    for (Cipher cipher : locks::kLoadOrder)
        this->*lockFlag(cipher) = locks::readLockFlag(profile, locks::lockRow(cipher));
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

// Long texts take a while, so the counting runs as a job. The report keeps the counts and
// makes its lines as the box shows them: the text of a long cipher text would run to
// millions of lines. A cancelled job leaves the box as it was.
void WorkbenchController::AnalyzeAutocorrelation() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    std::optional<std::vector<std::int64_t>> counts;
    bool outOfMemory = false;
    const bool finished = m_host.runJob(
        u"Computing the autocorrelation...", [&](std::stop_token stop, const ProgressFn& progress) {
            // The work space grows with the text; an exception must not escape the worker.
            try {
                counts = analysis::autocorrelationCounts(analysis::autocorrelationText(cipherText),
                                                         stop, progress);
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
            }
        });
    if (!finished)
        return;
    if (outOfMemory)
        m_host.showMessage(analysis::kOutOfMemory);
    else if (counts)
        m_form.setReport(kEditAnalysis,
                         std::make_shared<analysis::AutocorrelationReport>(std::move(*counts)));
}

void WorkbenchController::AnalyzeVigenereFrequency() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    const TextResult result = analysis::vigenereFrequencyReport(cipherText, m_host.askKeyLength());
    if (result.refused())
        m_host.showMessage(result.message());
    else
        m_form.setText(kEditAnalysis, result.text());
}

// No confirmation and no message: the teacher resets a machine between classes.
void WorkbenchController::OnResetAllLocks() {
    for (Cipher cipher : locks::kLoadOrder)
        this->*lockFlag(cipher) = locks::kLockedValue;
    HostLockProfile profile(m_host);
    locks::resetAllLocks(profile);
}

bool WorkbenchController::UnlockCipher(const locks::LockRow& row) {
    // After Cancel the dialog hands back the prompt, which never matches a code.
    const std::u16string answer = m_host.askUnlockCode(row.prompt);
    HostLockProfile profile(m_host);
    const locks::UnlockOutcome outcome =
        locks::attemptUnlock(row, answer, m_host.codeVerifier(), profile);
    if (outcome.unlocked)
        this->*lockFlag(row.cipher) = locks::kUnlockedValue;
    m_host.showMessage(outcome.message);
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
