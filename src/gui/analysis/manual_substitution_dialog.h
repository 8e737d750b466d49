// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/manual_substitution.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ciphendo::language {
class LanguageStats;
}

namespace ciphendo::gui {

class BoardLetterShares;
class BoxTextEdit;
class BuiltForm;

// The manual-substitution board: a box under each cipher letter A-Z for the
// guessed plain letter, the cipher text, and the cipher text with the guesses put in,
// rebuilt on every change of a box. Modeless: OK, Cancel, Esc and the close box only hide
// it, so it comes back with its guesses when it is shown again.
class ManualSubstitutionDialog final : public QDialog {
    Q_OBJECT

public:
    // The cipher text is taken once, here; the board never reads the workbench again. The
    // parent is the main window, so the board outlives the document window it came from.
    explicit ManualSubstitutionDialog(std::u16string_view cipherText, QWidget* parent = nullptr);

    // Called when the document window that opened the board goes away: nothing can show the
    // board again once it is hidden, so from then on hiding it releases it.
    void releaseWhenHidden();

    // The title names the document window the board belongs to.
    void setDocumentTitle(const QString& document);

    // Takes a new cipher text ("Reload"); the guesses stay.
    void reload(std::u16string_view cipherText);
    // The window that opened the board is gone: nothing can take its cipher text or key.
    void detachFromWorkbench();

signals:
    // "Reload": the workbench is asked for its cipher text, which comes back in reload().
    void reloadRequested();
    // "Use as key": a whole substitution key made from the guesses.
    void useAsKey(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialize();
    void updateMapping();
    void done(int result) override;
    // The letter counts and shares, the duplicate-guess highlight and the buttons that
    // work with the workbench and the solver.
    void addBoardTools(const BuiltForm& built);
    void solveRest();
    void updateLetterShares();
    void markDuplicateGuesses();
    // The boxes' texts, kept in `texts`, which the views returned point into.
    analysis::MappingBoxes mappingBoxes(std::array<std::u16string, 26>& texts) const;
    // The language the cipher text most likely hides, named in the list's first entry.
    void guessLanguage();
    // The language chosen in the list, or the guess.
    const language::LanguageStats& referenceLanguage() const;

    BoxTextEdit* m_editCipher = nullptr;
    BoxTextEdit* m_editPlain = nullptr;
    std::array<QLineEdit*, 26> m_editMapping{};
    std::u16string m_cipherText;
    std::u16string m_plainText; // what the plain pane shows
    QTimer m_rebuildTimer;
    bool m_releaseWhenHidden = false;
    bool m_placed = false;
    BoardLetterShares* m_letterShares = nullptr;
    QPushButton* m_reloadButton = nullptr;
    QPushButton* m_solveRestButton = nullptr;
    QPushButton* m_useAsKeyButton = nullptr;
    QComboBox* m_referenceLanguage = nullptr;
    const language::LanguageStats* m_guessedLanguage = nullptr;
};

} // namespace ciphendo::gui
