// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_host.h"
#include "gui/common/widget_form.h"

#include <QPointer>
#include <QScrollArea>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace ciphendo::gui {

class AnalysisCharts;
class CDlgManual;
class ReportView;

// The workbench form of a document window. It only draws and binds: every
// press goes to the WorkbenchController, which reads and writes these widgets through the
// WidgetForm; what the controller needs beyond the form comes back through WorkbenchHost.
class CCiphendoView final : public QScrollArea, public workbench::WorkbenchHost {
    Q_OBJECT

public:
    explicit CCiphendoView(QWidget* parent = nullptr);
    ~CCiphendoView() override;

    // Start state of a new window; the frame calls it once, when the window is first shown.
    void OnInitialUpdate();

    void OnEncrypt();
    void OnDecrypt();
    void OnAnalyze();
    void OnResetAllLocks();
    void OnManualSubstitution();
    void OnModularArithmetic();
    void OnBreak();

    workbench::WorkbenchController& controller() { return m_controller; }
    WidgetForm& form() { return m_form; }
    // The form page inside the scroll area, laid out in dialog units.
    QWidget* page() const { return m_page; }

    // WorkbenchHost
    void showMessage(std::u16string_view text) override;
    std::u16string askUnlockCode(std::u16string_view prompt) override;
    const locks::CodeVerifier& codeVerifier() override;
    int askKeyLength() override;
    int profileInt(std::u16string_view section, std::u16string_view name,
                   int defaultValue) override;
    void writeProfileInt(std::u16string_view section, std::u16string_view name, int value) override;
    bool runJob(std::u16string_view title, const Job& job) override;
    void showManualSubstitution(std::u16string_view cipherText) override;
    void showFigures(const analysis::ChartFigures& figures) override;
    int chooseCandidate(std::u16string_view cipherName,
                        const std::vector<breaking::Candidate>& candidates) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void bindControls();

    QWidget* m_page = nullptr;

    // The form's controls, in tab order.
    QRadioButton* m_radioNone = nullptr;
    QPushButton* m_btnEncrypt = nullptr;
    QPushButton* m_btnDecrypt = nullptr;
    QPushButton* m_btnAnalyze = nullptr;
    QPlainTextEdit* m_editPlain = nullptr;
    QPlainTextEdit* m_editCipher = nullptr;
    QGroupBox* m_staticKey = nullptr;
    QLabel* m_staticCipherText = nullptr;
    QLineEdit* m_editKey = nullptr;
    QCheckBox* m_checkPreserve = nullptr;
    ReportView* m_editAnalysis = nullptr;

    // Controls reached by id only.
    QRadioButton* m_radioCaesar = nullptr;
    QRadioButton* m_radioSubstitution = nullptr;
    QRadioButton* m_radioVigenere = nullptr;
    QRadioButton* m_radioColumnar = nullptr;
    QRadioButton* m_radioAutokey = nullptr;
    QRadioButton* m_radioFrequency = nullptr;
    QRadioButton* m_radioDigraphs = nullptr;
    QRadioButton* m_radioAutocorrelation = nullptr;
    QRadioButton* m_radioVigenereFrequency = nullptr;
    QPushButton* m_btnManualSubstitution = nullptr;
    QPushButton* m_btnBreak = nullptr;
    QGroupBox* m_staticAnalysis = nullptr;
    QGroupBox* m_staticCypher = nullptr;
    QLabel* m_staticPlainText = nullptr;
    QButtonGroup* m_groupCipher = nullptr;
    QButtonGroup* m_groupAnalysis = nullptr;
    // The chart of the last analysis, beside the form.
    AnalysisCharts* m_charts = nullptr;

    // This window's manual-substitution board, made on the first press.
    QPointer<CDlgManual> m_pManualDlg;

    WidgetForm m_form;
    workbench::WorkbenchController m_controller;
};

} // namespace ciphendo::gui
