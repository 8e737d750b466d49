// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/workbench/workbench_ids.h"

#include <optional>

namespace ciphendo::workbench {

using ciphers::Cipher;
using ciphers::CipherInfo;

WorkbenchController::WorkbenchController(Form& form, WorkbenchHost& host)
    : m_form(form), m_host(host) {}

void WorkbenchController::OnInitialUpdate() { m_form.setChecked(kRadioNone, true); }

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
    for (Cipher cipher : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere,
                          Cipher::Columnar, Cipher::Autokey})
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

// Long texts take a while, so the work runs as a job; a cancelled job leaves the box as it was.
void WorkbenchController::AnalyzeAutocorrelation() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    std::optional<std::u16string> report;
    const bool finished =
        m_host.runJob(u"Computing the autocorrelation...",
                      [&cipherText, &report](std::stop_token stop, const ProgressFn& progress) {
                          report = analysis::autocorrelationReport(cipherText, stop, progress);
                      });
    if (finished && report)
        m_form.setText(kEditAnalysis, *report);
}

void WorkbenchController::AnalyzeVigenereFrequency() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    const TextResult result = analysis::vigenereFrequencyReport(cipherText, m_host.askKeyLength());
    if (result.refused())
        m_host.showMessage(result.message());
    else
        m_form.setText(kEditAnalysis, result.text());
}

// The cipher locks plug in here.
void WorkbenchController::OnResetAllLocks() {}

// The board takes the cipher text once, when the host first creates it.
void WorkbenchController::OnManualSubstitution() {
    m_host.showManualSubstitution(m_form.text(kEditCipher));
}

bool WorkbenchController::passLockGate(const CipherInfo&) { return true; }

void WorkbenchController::EncryptCaesar() { encryptWith(*ciphers::findCipher(Cipher::Caesar)); }
void WorkbenchController::DecryptCaesar() { decryptWith(*ciphers::findCipher(Cipher::Caesar)); }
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
