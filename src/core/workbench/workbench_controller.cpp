// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/autocorrelation_report.h"
#include "core/analysis/chart_figures.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/messages.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/breaking/solver.h"
#include "core/common/message.h"
#include "core/language/word_breaks.h"
#include "core/locks/unlock.h"
#include "core/text/text.h"
#include "core/workbench/workbench_ids.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace ciphendo::workbench {

using ciphers::Cipher;
using ciphers::CipherInfo;

WorkbenchController::WorkbenchController(Form& form, WorkbenchHost& host)
    : m_form(form), m_host(host) {}

void WorkbenchController::initialize() {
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

void WorkbenchController::encrypt() {
    const CipherInfo* cipher = selectedCipher();
    if (cipher == nullptr)
        return;
    if (!passLockGate(*cipher))
        return;
    encryptWith(*cipher);
}

void WorkbenchController::decrypt() {
    if (const CipherInfo* cipher = selectedCipher())
        decryptWith(*cipher);
}

// The analysis radio buttons are asked in this fixed order; the first checked one decides.
void WorkbenchController::analyze() {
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
    const std::u16string cipherText = m_form.text(kEditCipher);
    m_form.setText(kEditAnalysis, analysis::frequencyReport(cipherText));
    showFigures(
        analysis::frequencyFigures(analysis::letterCounts(cipherText), m_referenceLanguage));
}

void WorkbenchController::AnalyzeDigraphs() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    m_form.setText(kEditAnalysis, analysis::digraphReport(cipherText));
    showFigures(analysis::digraphFigures(cipherText));
}

// Long texts take a while, so the counting runs as a job. The report keeps the counts and
// makes its lines as the box shows them: the text of a long cipher text would run to
// millions of lines. A cancelled job leaves the box as it was.
void WorkbenchController::AnalyzeAutocorrelation() {
    std::u16string cipherText = m_form.text(kEditCipher);
    std::optional<std::vector<std::int64_t>> counts;
    analysis::AutocorrelationFigures figures;
    bool outOfMemory = false;
    const bool finished = m_host.runJob(
        CIPHENDO_TR_NOOP("ciphendo", "Computing the autocorrelation..."),
        [&](std::stop_token stop, const ProgressFn& progress) {
            // The work space grows with the text; an exception must not escape the worker.
            try {
                const std::u16string text = analysis::autocorrelationText(cipherText);
                const language::Letters letters = analysis::keyLengthLetters(cipherText);
                // The counting's work space is the largest part of a long text's peak; the
                // copy of the box is not needed for it.
                std::u16string().swap(cipherText);
                counts = analysis::autocorrelationCounts(text, stop, progress);
                if (counts)
                    figures =
                        analysis::autocorrelationFigures(*counts, letters, m_referenceLanguage);
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
            }
        });
    if (!finished)
        return;
    if (outOfMemory)
        m_host.showMessage(analysis::kOutOfMemory);
    else if (counts) {
        m_form.setReport(kEditAnalysis,
                         std::make_shared<analysis::AutocorrelationReport>(std::move(*counts)));
        showFigures(std::move(figures));
    }
}

void WorkbenchController::AnalyzeVigenereFrequency() {
    const std::u16string cipherText = m_form.text(kEditCipher);
    writeVigenereFrequency(cipherText, m_host.askKeyLength());
}

void WorkbenchController::AnalyzeVigenereFrequencyWith(int keyLength) {
    m_form.setChecked(kRadioVigenereFrequency, true);
    writeVigenereFrequency(m_form.text(kEditCipher), keyLength);
}

void WorkbenchController::writeVigenereFrequency(const std::u16string& cipherText, int keyLength) {
    const TextResult result = analysis::vigenereFrequencyReport(cipherText, keyLength);
    if (result.refused()) {
        m_host.showMessage(result.message());
        return;
    }
    m_form.setText(kEditAnalysis, result.text());
    // Beyond the charted length the chart says so rather than draw thousands of columns.
    const auto length = static_cast<std::size_t>(std::max(keyLength, 0));
    analysis::VigenereFigures uncharted;
    uncharted.keyLength = length;
    showFigures(length <= analysis::kChartedKeyLength
                    ? analysis::vigenereFigures(analysis::columnCounts(cipherText, length),
                                                m_referenceLanguage)
                    : std::move(uncharted));
}

void WorkbenchController::showFigures(analysis::ChartFigures figures) {
    m_figures = std::move(figures);
    m_host.showFigures(m_figures);
}

// The figures that compare with a language are made again from their counts.
void WorkbenchController::setReferenceLanguage(const language::LanguageStats* language) {
    m_referenceLanguage = language;
    if (const auto* frequency = std::get_if<analysis::FrequencyFigures>(&m_figures)) {
        showFigures(analysis::frequencyFigures(frequency->counts, language));
    } else if (const auto* vigenere = std::get_if<analysis::VigenereFigures>(&m_figures)) {
        if (vigenere->columns.empty())
            return;
        std::vector<std::array<std::int64_t, 26>> columns;
        for (const auto& column : vigenere->columns)
            columns.push_back(column.counts);
        showFigures(analysis::vigenereFigures(columns, language));
    }
}

void WorkbenchController::applySuggestedKey() {
    if (const auto* vigenere = std::get_if<analysis::VigenereFigures>(&m_figures))
        if (!vigenere->key.empty())
            applyKey(Cipher::Vigenere, vigenere->key);
}

void WorkbenchController::applyKey(Cipher cipher, std::u16string_view key) {
    m_form.setChecked(radioOf(cipher), true);
    m_form.setText(kEditKey, key);
    decryptWith(*ciphers::findCipher(cipher));
}

// The solver decrypts in the form the cipher text is in; the check box is set to match, so
// that the decryption in the plain text box is the candidate the student chose.
void WorkbenchController::breakCipher() {
    const CipherInfo* cipher = selectedCipher();
    if (cipher == nullptr)
        return;
    const std::u16string cipherText = m_form.text(kEditCipher);
    breaking::SolveOptions options;
    options.language = m_referenceLanguage;
    options.maxCandidates = 10;
    breaking::SolveResult result;
    bool outOfMemory = false;
    const bool finished = m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Breaking the cipher..."),
                                        [&](std::stop_token stop, const ProgressFn& progress) {
                                            try {
                                                result = breaking::solve(cipher->cipher, cipherText,
                                                                         options, stop, progress);
                                            } catch (const std::bad_alloc&) {
                                                outOfMemory = true;
                                            }
                                        });
    if (!finished)
        return;
    if (outOfMemory) {
        m_host.showMessage(analysis::kOutOfMemory);
        return;
    }
    if (!result.solved()) {
        if (!result.message.text().empty())
            m_host.showMessage(result.message);
        return;
    }
    const WorkbenchHost::CandidateChoice choice =
        m_host.chooseCandidate(cipher->title, result.candidates);
    if (choice.index < 0 || static_cast<std::size_t>(choice.index) >= result.candidates.size())
        return;
    if (cipher->cipher != Cipher::Caesar && cipher->cipher != Cipher::Substitution)
        m_form.setChecked(kCheckPreserve, !breaking::isLettersOnlyForm(cipherText));
    const breaking::Candidate& chosen = result.candidates[static_cast<std::size_t>(choice.index)];
    applyKey(cipher->cipher, chosen.key);
    // The readable form on request, and only over the decryption just made (a refused one
    // leaves the box as it was, and so must this).
    const std::u16string plain = m_form.text(kEditPlain);
    if (choice.wordBreaks && chosen.language &&
        text::stripToLetters(plain) == text::stripToLetters(chosen.plainText))
        m_form.setText(kEditPlain, language::spacedWords(plain, *chosen.language));
}

// No confirmation and no message when it worked: the teacher resets a machine between
// classes. When the profile kept its values the teacher must know, or later windows would
// open unlocked.
void WorkbenchController::resetAllLocks() {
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
        return &WorkbenchController::m_caesarUnlocked;
    case Cipher::Substitution:
        return &WorkbenchController::m_substitutionUnlocked;
    case Cipher::Vigenere:
        return &WorkbenchController::m_vigenereUnlocked;
    case Cipher::Columnar:
        return &WorkbenchController::m_columnarUnlocked;
    case Cipher::Autokey:
        return &WorkbenchController::m_autokeyUnlocked;
    }
    return &WorkbenchController::m_caesarUnlocked; // unreachable: every cipher is named
}

// The board takes the cipher text once, when the host first creates it.
void WorkbenchController::openManualSubstitution() {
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
    if (result.refused()) {
        m_host.showMessage(result.message());
        return;
    }
    m_form.setText(outputId, result.text());
    if (!result.warning().empty())
        m_host.showMessage(result.warning());
}

} // namespace ciphendo::workbench
