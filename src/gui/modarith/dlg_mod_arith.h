// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/modarith/mod_arith_controller.h"
#include "core/modarith/mod_arith_host.h"
#include "gui/common/widget_form.h"

#include <QDialog>
#include <QThreadPool>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ciphendo::gui {

// The "Modular Arithmetic Helper", run modally and discarded. It draws the
// boxes and forwards every change of a box and every click to the core controller; the
// live sections' large computations run on the dialog's own worker threads.
class CDlgModArith final : public QDialog, private modarith::ModArithHost {
    Q_OBJECT

public:
    explicit CDlgModArith(QWidget* parent = nullptr);
    ~CDlgModArith() override;

    modarith::ModArithController& controller() { return m_controller; }
    // True while a live result is still being computed off the UI thread.
    bool liveWorkPending() const { return m_controller.liveWorkPending(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();

    void showMessage(std::u16string_view text) override;
    bool runJob(std::u16string_view title, const Job& job) override;
    void runInBackground(std::function<std::u16string()> work,
                         std::function<void(std::u16string)> done) override;

    QLineEdit* m_editModulus = nullptr;
    QLineEdit* m_editPowA = nullptr;
    QLineEdit* m_editPowB = nullptr;
    QLineEdit* m_editPowResult = nullptr;
    QLineEdit* m_editMulA = nullptr;
    QLineEdit* m_editMulB = nullptr;
    QLineEdit* m_editMulResult = nullptr;
    QLineEdit* m_editGenerator = nullptr;
    QLineEdit* m_editBits = nullptr;
    QLineEdit* m_editLogTarget = nullptr;
    QLineEdit* m_editLogResult = nullptr;
    QPlainTextEdit* m_editText = nullptr;
    QLineEdit* m_editNumber = nullptr;
    QLineEdit* m_editAddA = nullptr;
    QLineEdit* m_editAddB = nullptr;
    QLineEdit* m_editAddResult = nullptr;
    QLineEdit* m_editInvA = nullptr;
    QLineEdit* m_editInvResult = nullptr;

    WidgetForm m_form;
    QThreadPool m_workers;
    modarith::ModArithController m_controller{m_form, *this};
};

} // namespace ciphendo::gui
