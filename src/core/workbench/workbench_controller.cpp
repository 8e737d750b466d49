// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/autocorrelation_report.h"
#include "core/analysis/chart_figures.h"
#include "core/analysis/cipher_identification.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/messages.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/breaking/confidence.h"
#include "core/breaking/solver.h"
#include "core/breaking/word_pattern_text.h"
#include "core/common/message.h"
#include "core/locks/unlock.h"
#include "core/text/text.h"
#include "core/workbench/workbench_controls.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace ciphendo::workbench {

using ciphers::Cipher;
using ciphers::CipherInfo;

WorkbenchController::WorkbenchController(WorkbenchForm& form, WorkbenchHost& host)
    : m_form(form), m_host(host) {}

void WorkbenchController::initialize() {
    m_form.setChecked(WorkbenchControl::NoCipher, true);
    const locks::LockFlags flags = m_host.lockProfile().readLockFlags();
    for (const CipherInfo& cipher : ciphers::cipherTable())
        m_unlocked[cipher.cipher] = flags.of(cipher.cipher) != locks::kLockedValue;
    // A profile that is not a file of its own kind, or far too large, was not read at all.
    if (!flags.problem.empty())
        m_host.showMessage(flags.problem);
}

const CipherInfo* WorkbenchController::selectedCipher() const {
    const std::optional<Cipher> cipher = checkedCipher(m_form);
    return cipher ? ciphers::findCipher(*cipher) : nullptr;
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
    if (m_form.isChecked(WorkbenchControl::Frequency))
        analyzeFrequency();
    else if (m_form.isChecked(WorkbenchControl::Autocorrelation))
        analyzeAutocorrelation();
    else if (m_form.isChecked(WorkbenchControl::VigenereFrequency))
        analyzeVigenereFrequency();
    else if (m_form.isChecked(WorkbenchControl::Digraphs))
        analyzeDigraphs();
    else if (m_form.isChecked(WorkbenchControl::Identify))
        analyzeIdentification();
}

void WorkbenchController::analyzeFrequency() {
    const std::u16string cipherText = m_form.text(WorkbenchControl::Cipher);
    m_form.setText(WorkbenchControl::Analysis, analysis::frequencyReport(cipherText));
    showFigures(
        analysis::frequencyFigures(analysis::letterCounts(cipherText), m_referenceLanguage));
}

void WorkbenchController::analyzeDigraphs() {
    const std::u16string cipherText = m_form.text(WorkbenchControl::Cipher);
    m_form.setText(WorkbenchControl::Analysis, analysis::digraphReport(cipherText));
    showFigures(analysis::digraphFigures(cipherText));
}

// Long texts take a while, so the counting runs as a job. The report keeps the counts and
// makes its lines as the box shows them: the text of a long cipher text would run to
// millions of lines. A cancelled job leaves the box as it was.
void WorkbenchController::analyzeAutocorrelation() {
    std::u16string cipherText = m_form.text(WorkbenchControl::Cipher);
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
        m_form.setReport(WorkbenchControl::Analysis,
                         std::make_shared<analysis::AutocorrelationReport>(std::move(*counts)));
        showFigures(std::move(figures));
    }
}

void WorkbenchController::analyzeVigenereFrequency() {
    const std::u16string cipherText = m_form.text(WorkbenchControl::Cipher);
    const language::LanguageStats& language =
        m_referenceLanguage != nullptr ? *m_referenceLanguage : language::english();
    const auto suggested = analysis::suggestedKeyLength(cipherText, language);
    writeVigenereFrequency(cipherText, m_host.askKeyLength(static_cast<int>(suggested)));
}

void WorkbenchController::analyzeVigenereFrequencyWith(int keyLength) {
    m_form.setChecked(WorkbenchControl::VigenereFrequency, true);
    writeVigenereFrequency(m_form.text(WorkbenchControl::Cipher), keyLength);
}

void WorkbenchController::writeVigenereFrequency(const std::u16string& cipherText, int keyLength) {
    const TextResult result = analysis::vigenereFrequencyReport(cipherText, keyLength);
    if (result.refused()) {
        m_host.showMessage(result.message());
        return;
    }
    m_form.setText(WorkbenchControl::Analysis, result.text());
    // Beyond the charted length the chart says so rather than draw thousands of columns.
    const auto length = static_cast<std::size_t>(std::max(keyLength, 0));
    analysis::VigenereFigures uncharted;
    uncharted.keyLength = length;
    showFigures(length <= analysis::kChartedKeyLength
                    ? analysis::vigenereFigures(analysis::columnCounts(cipherText, length),
                                                m_referenceLanguage)
                    : std::move(uncharted));
}

void WorkbenchController::analyzeIdentification() {
    identifyCipherText();
}

// The ranking looks at the first letters only, but a long box still takes a moment to turn
// into letters, so it runs as a job. Cancelled, every box stays as it was.
std::optional<analysis::Identification> WorkbenchController::identifyCipherText() {
    std::u16string cipherText = m_form.text(WorkbenchControl::Cipher);
    analysis::Identification identification;
    bool outOfMemory = false;
    const bool finished =
        m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Identifying the cipher..."),
                      [&](std::stop_token stop, const ProgressFn&) {
                          try {
                              const language::Letters letters = language::letterIndices(cipherText);
                              std::u16string().swap(cipherText);
                              identification =
                                  analysis::identifyCipher(letters, m_referenceLanguage, stop);
                          } catch (const std::bad_alloc&) {
                              outOfMemory = true;
                          }
                      });
    if (!finished)
        return std::nullopt;
    if (outOfMemory) {
        m_host.showMessage(analysis::kOutOfMemory);
        return std::nullopt;
    }
    if (identification.ranking.empty()) {
        const std::string count = std::to_string(analysis::kMinimumLettersForIdentification);
        m_host.showMessage(
            Message(CIPHENDO_TR_NOOP("ciphendo", "The cipher text is too short to tell which "
                                                 "cipher it is: at least %1 letters are needed."))
                .arg(std::u16string(count.begin(), count.end())));
        return std::nullopt;
    }
    m_form.setChecked(WorkbenchControl::Identify, true);
    m_form.setText(WorkbenchControl::Analysis,
                   analysis::identificationReport(identification, text::kBoxLineBreak));
    showFigures(identification);
    return identification;
}

const CipherInfo* WorkbenchController::offerIdentifiedCipher() {
    const std::optional<analysis::Identification> identification = identifyCipherText();
    if (!identification)
        return nullptr;
    const analysis::CipherGuess& best = identification->ranking.front();
    const std::string score = analysis::guessScoreText(best.score);
    const std::u16string shownScore(score.begin(), score.end());
    const CipherInfo* cipher = analysis::cipherOfKind(best.kind);
    if (cipher == nullptr) {
        m_host.showMessage(
            Message(CIPHENDO_TR_NOOP("ciphendo", "The text ranks as plain text first (score %1), "
                                                 "so there is nothing to break. The analysis "
                                                 "box shows the evidence."))
                .arg(shownScore));
        return nullptr;
    }
    const bool yes = m_host.askYesNo(
        Message(CIPHENDO_TR_NOOP("ciphendo", "No cipher is chosen. \"Which cipher?\" ranks "
                                             "%1 first (score %2). Break the text as %1?"))
            .argMarked(cipher->title)
            .arg(shownScore));
    if (!yes)
        return nullptr;
    m_form.setChecked(cipherChoice(cipher->cipher), true);
    return cipher;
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
    m_form.setChecked(cipherChoice(cipher), true);
    m_form.setText(WorkbenchControl::Key, key);
    decryptWith(*ciphers::findCipher(cipher));
}

// The solver decrypts in the form the cipher text is in; the check box is set to match, so
// that the decryption in the plain text box is the candidate the student chose.
void WorkbenchController::breakCipher() {
    const CipherInfo* cipher = selectedCipher();
    if (cipher == nullptr)
        cipher = offerIdentifiedCipher();
    if (cipher == nullptr)
        return;
    const std::u16string cipherText = m_form.text(WorkbenchControl::Cipher);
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
    // A solver always has a best key; when even that does not read as language the list
    // says so, in the words of the command line, and offers to look at the cipher again.
    const WorkbenchHost::CandidateChoice choice = m_host.chooseCandidate(
        cipher->title, result.candidates,
        result.readsAsLanguage() ? Message() : breaking::notReadingMessage(result, options));
    if (choice.whichCipher) {
        analyzeIdentification();
        return;
    }
    if (choice.index < 0 || static_cast<std::size_t>(choice.index) >= result.candidates.size())
        return;
    if (cipher->cipher != Cipher::Caesar && cipher->cipher != Cipher::Substitution)
        m_form.setChecked(WorkbenchControl::Preserve, !breaking::isLettersOnlyForm(cipherText));
    const breaking::Candidate& chosen = result.candidates[static_cast<std::size_t>(choice.index)];
    // The form the candidate reads, so that Decrypt and Encrypt keep to it.
    if (cipher->decryptUnpadded != nullptr)
        m_form.setChecked(WorkbenchControl::Unpadded, chosen.unpaddedColumnar);
    applyKey(cipher->cipher, chosen.key);
    // The readable form on request, and only over the decryption just made (a refused one
    // leaves the box as it was, and so must this).
    const std::u16string plain = m_form.text(WorkbenchControl::Plain);
    if (choice.wordBreaks && text::stripToLetters(plain) == text::stripToLetters(chosen.plainText))
        m_form.setText(WorkbenchControl::Plain, breaking::spacedPlainText(chosen));
}

// No confirmation and no message when it worked: the teacher resets a machine between
// classes. When the profile kept its values the teacher must know, or later windows would
// open unlocked.
void WorkbenchController::resetAllLocks() {
    m_unlocked = {};
    if (const std::u16string problem = locks::resetAllLocks(m_host.lockProfile()); !problem.empty())
        m_host.showMessage(problem);
}

bool WorkbenchController::unlockCipher(const locks::LockRow& row) {
    // After Cancel the dialog hands back the prompt, which never matches a code.
    const std::u16string answer = m_host.askUnlockCode(row.prompt);
    const locks::UnlockOutcome outcome =
        locks::attemptUnlock(row, answer, m_host.codeVerifier(), m_host.lockProfile());
    if (outcome.unlocked)
        m_unlocked[row.cipher] = true;
    // A school's codes that were refused explain an "Incorrect code" for the right one.
    if (!outcome.codesProblem.empty())
        m_host.showMessage(outcome.codesProblem);
    m_host.showMessage(outcome.message);
    // Unlocked in this window all the same; windows opened later will ask again.
    if (!outcome.saveProblem.empty())
        m_host.showMessage(outcome.saveProblem);
    return m_unlocked[row.cipher];
}

bool WorkbenchController::isUnlocked(Cipher cipher) const {
    return m_unlocked[cipher];
}

// The board takes the cipher text once, when the host first creates it.
void WorkbenchController::openManualSubstitution() {
    m_host.showManualSubstitution(m_form.text(WorkbenchControl::Cipher));
}

bool WorkbenchController::passLockGate(const CipherInfo& cipher) {
    if (m_unlocked[cipher.cipher])
        return true;
    return unlockCipher(locks::lockRow(cipher.cipher));
}

// The "unpadded" check box chooses the unpadded form of a cipher that has one; the others
// never read it.
bool WorkbenchController::unpaddedChosen(const CipherInfo& cipher) const {
    return cipher.decryptUnpadded != nullptr && m_form.isChecked(WorkbenchControl::Unpadded);
}

void WorkbenchController::encryptWith(const CipherInfo& cipher) {
    apply(unpaddedChosen(cipher) ? cipher.encryptUnpadded : cipher.encrypt, WorkbenchControl::Plain,
          WorkbenchControl::Cipher);
}

void WorkbenchController::decryptWith(const CipherInfo& cipher) {
    apply(unpaddedChosen(cipher) ? cipher.decryptUnpadded : cipher.decrypt,
          WorkbenchControl::Cipher, WorkbenchControl::Plain);
}

void WorkbenchController::apply(ciphers::CipherFn fn, WorkbenchControl input,
                                WorkbenchControl output) {
    const TextResult result = fn(m_form.text(input), m_form.text(WorkbenchControl::Key),
                                 m_form.isChecked(WorkbenchControl::Preserve));
    if (result.refused()) {
        m_host.showMessage(result.message());
        return;
    }
    m_form.setText(output, result.text());
    if (!result.warning().empty())
        m_host.showMessage(result.warning());
}

} // namespace ciphendo::workbench
