// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/chart_figures.h"
#include "core/analysis/cipher_identification.h"
#include "core/ciphers/cipher.h"
#include "core/locks/lock_table.h"
#include "core/workbench/workbench_controls.h"
#include "core/workbench/workbench_host.h"

#include <optional>

namespace ciphendo::workbench {

// Decides what a press on the workbench form means. It reads its controls when a command
// runs and replaces the whole text of the output box, as the form model requires; the text
// itself is worked on by the pure functions under core/ciphers and core/analysis.
class WorkbenchController {
public:
    WorkbenchController(WorkbenchForm& form, WorkbenchHost& host);

    // Start state of a new window: "None" checked, the lock flags read from the profile.
    void initialize();

    void encrypt();
    void decrypt();
    void analyze();
    void resetAllLocks();
    void openManualSubstitution();

    // One unlock attempt for the row's cipher (asked only while it is locked in this view);
    // true when the cipher is unlocked afterwards.
    bool unlockCipher(const locks::LockRow& row);
    bool isUnlocked(ciphers::Cipher cipher) const;

    // The analyses read the cipher text box only and write the analysis box only.
    void analyzeFrequency();
    void analyzeDigraphs();
    void analyzeAutocorrelation();
    void analyzeVigenereFrequency();
    // "Which cipher?": plain text and the five ciphers ranked by the cipher text's
    // statistics, with the evidence in words.
    void analyzeIdentification();

    // With a key length already known (a key length picked from the autocorrelation's
    // list): "Frequency for Vigenère" is checked and runs without asking.
    void analyzeVigenereFrequencyWith(int keyLength);

    // The chart's reference language; null lets each analysis guess it. Redraws the chart
    // of the last analysis against the new language.
    void setReferenceLanguage(const language::LanguageStats* language);
    // The suggested key of the last "Frequency for Vigenère" goes into the key box, and the
    // cipher text is decrypted with Vigenère.
    void applySuggestedKey();
    // Runs the selected cipher's solver on the cipher text and lists its candidates; the
    // chosen one's key goes into the key box and the cipher text is decrypted with it. With
    // "None" selected the text is identified first, and the best-ranked cipher offered.
    void breakCipher();
    // Puts a key into the key box and decrypts with the cipher, checking its radio button.
    void applyKey(ciphers::Cipher cipher, std::u16string_view key);

    const analysis::ChartFigures& figures() const { return m_figures; }

    // The cipher of the first checked radio button, tested in the order of the cipher table.
    const ciphers::CipherInfo* selectedCipher() const;

private:
    // Passes when the cipher's encryption may run: unlocked already, or unlocked now.
    bool passLockGate(const ciphers::CipherInfo& cipher);

    bool unpaddedChosen(const ciphers::CipherInfo& cipher) const;
    void encryptWith(const ciphers::CipherInfo& cipher);
    void decryptWith(const ciphers::CipherInfo& cipher);
    void apply(ciphers::CipherFn fn, WorkbenchControl input, WorkbenchControl output);

    void showFigures(analysis::ChartFigures figures);
    // The identification of the cipher text, its report and chart shown with "Which cipher?"
    // checked; none when it was cancelled or the text is too short (the user was told).
    std::optional<analysis::Identification> identifyCipherText();
    // The cipher that "None" breaks as: the best-ranked one, if the user takes it.
    const ciphers::CipherInfo* offerIdentifiedCipher();
    void writeVigenereFrequency(const std::u16string& cipherText, int keyLength);

    WorkbenchForm& m_form;
    WorkbenchHost& m_host;

    // What the chart beside the report shows, and the language it compares with (null:
    // guessed by each analysis).
    analysis::ChartFigures m_figures;
    const language::LanguageStats* m_referenceLanguage = nullptr;

    // This window's locks, read from the profile once at the initial update; every cipher is
    // locked until then. Other windows keep their own.
    ciphers::PerCipher<bool> m_unlocked;
};

} // namespace ciphendo::workbench
