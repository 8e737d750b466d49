// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_host.h"
#include "gui/common/widget_form.h"
#include "platform/profile.h"

#include <QPointer>

#include <QScrollArea>
#include <array>
#include <optional>
#include <utility>

class QSplitter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace ciphendo::gui {

class BuiltForm;
class AnalysisCharts;
class ManualSubstitutionDialog;
class ReportView;

// The workbench form of a document window. It only draws and binds: every
// press goes to the WorkbenchController, which reads and writes these widgets through the
// WidgetForm; what the controller needs beyond the form comes back through WorkbenchHost.
class WorkbenchView final : public QScrollArea, public workbench::WorkbenchHost {
    Q_OBJECT

public:
    // The Plain Text and Cipher Text boxes, which a helper window keeps clear of.
    QList<QWidget*> textBoxes() const;
    explicit WorkbenchView(QWidget* parent = nullptr);
    ~WorkbenchView() override;

    // Start state of a new window; the frame calls it once, when the window is first shown.
    void initialize();

    void encrypt();
    void decrypt();
    void analyze();
    void resetAllLocks();
    void openManualSubstitution();
    void showModularArithmetic();
    void breakCipher();

    workbench::WorkbenchController& controller() { return m_controller; }
    WidgetForm<workbench::WorkbenchControl>& form() { return m_form; }
    // The text box (plain, cipher or analysis) that has the focus in this window, or had it
    // last; none when no text box had it.
    std::optional<workbench::WorkbenchControl> focusedTextBox() const;

    // The form page inside the scroll area.
    QWidget* page() const { return m_page; }
    // The part of the analysis pane below its buttons: the report box, in a vertical
    // splitter that takes further views of the analysis (addWidget) below it.
    QSplitter* analysisArea() const { return m_analysisArea; }

    // The designed size of the form, which the window asks for; it may get less or more.
    QSize sizeHint() const override;

    // WorkbenchHost
    void showMessage(const Message& text) override;
    std::u16string askUnlockCode(std::u16string_view prompt) override;
    const locks::CodeVerifier& codeVerifier() override;
    int askKeyLength(int suggested) override;
    locks::LockProfile& lockProfile() override;
    bool runJob(std::u16string_view title, const Job& job) override;
    bool runJobIntoControl(std::u16string_view title, workbench::WorkbenchForm& form,
                           workbench::WorkbenchControl control, const TextJob& job) override;
    void showManualSubstitution(std::u16string_view cipherText) override;
    void showFigures(const analysis::ChartFigures& figures) override;
    bool askYesNo(const Message& question) override;
    CandidateChoice chooseCandidate(const Message& cipherName,
                                    const std::vector<breaking::Candidate>& candidates,
                                    const Message& doubt) override;

signals:
    // A box, the cipher, the check box or the analysis changed, by the user or by a command:
    // what a document of this window keeps is no longer what was opened or saved.
    void contentsChanged();
    // Decrypt was pressed and has written what it could (an exercise checks the Plain Text).
    void decrypted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void arrangeForm(const BuiltForm& built);
    void watchContents();
    void addShortcuts();

    QWidget* m_page = nullptr;

    // The form's controls, in tab order.
    QRadioButton* m_radioNone = nullptr;
    QPushButton* m_encryptButton = nullptr;
    QPushButton* m_decryptButton = nullptr;
    QPushButton* m_analyzeButton = nullptr;
    QPlainTextEdit* m_editPlain = nullptr;
    QPlainTextEdit* m_editCipher = nullptr;
    QGroupBox* m_staticKey = nullptr;
    QLabel* m_staticCipherText = nullptr;
    QLineEdit* m_editKey = nullptr;
    QCheckBox* m_checkPreserve = nullptr;
    ReportView* m_editAnalysis = nullptr;
    // The chart of the last analysis, below its report.
    AnalysisCharts* m_charts = nullptr;

    // Where charts and other views of the analysis go, below the report.
    QSplitter* m_analysisArea = nullptr;

    // A split between two parts, in the designed form's proportions until the user moves it.
    struct Split {
        QSplitter* splitter;
        std::pair<int, int> design;
        bool moved = false;
    };
    std::array<Split, 2> m_splits{};

    // This window's manual-substitution board, made on the first press.
    QPointer<ManualSubstitutionDialog> m_manualDialog;

    platform::Profile m_profile;
    WidgetForm<workbench::WorkbenchControl> m_form;
    workbench::WorkbenchController m_controller;
};

} // namespace ciphendo::gui
