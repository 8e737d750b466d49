// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/workbench/working_model.h"

#include <QDialog>

class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTimer;

namespace ciphendo::gui {

class WorkbenchView;
class WorkingBoard;
class WorkingStrip;

// "Show Working": the selected cipher of one workbench window, worked step by step on the
// text as it stands, following every change of the cipher, key, check box and texts. The
// current step is marked in the board, in the list of steps and in the window's Plain Text
// and Cipher Text boxes. Modeless, one per workbench window, gone with it.
class WorkingDialog final : public QDialog {
    Q_OBJECT

public:
    // The steps shown at most: a long text shows its first part and says so.
    static constexpr std::size_t kMaxSteps = 500;

    explicit WorkingDialog(WorkbenchView* view);

    // The window's own board, made on first use, shown and raised.
    static WorkingDialog* showFor(WorkbenchView* view);

    const WorkingModel& model() const { return m_model; }
    int currentStep() const;
    void setStep(int step);
    void setDecrypt(bool decrypt);
    // Recomputes now rather than after the short pause that coalesces typing.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitBoard();
    void scheduleRefresh();
    void showStep();
    void highlight(QPlainTextEdit* box, qlonglong index);
    bool outputShown(const QPlainTextEdit* box) const;

    WorkbenchView* m_view;
    WorkingModel m_model;
    WorkingBoard* m_board = nullptr;
    WorkingStrip* m_strip = nullptr;
    QScrollArea* m_boardScroll = nullptr;
    QSplitter* m_split = nullptr;
    QWidget* m_lower = nullptr;
    QRadioButton* m_radioEncrypt = nullptr;
    QRadioButton* m_radioDecrypt = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_stepText = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QListView* m_steps = nullptr;
    QTimer* m_refreshTimer = nullptr;
    bool m_outputShown = false;
};

} // namespace ciphendo::gui
