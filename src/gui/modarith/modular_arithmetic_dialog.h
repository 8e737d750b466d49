// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/modarith/mod_arith_controller.h"
#include "core/modarith/mod_arith_host.h"
#include "gui/common/widget_form.h"

#include <QDialog>
#include <QThreadPool>

class QLineEdit;

namespace ciphendo::gui {

class BuiltForm;

// The "Modular Arithmetic Helper", run modally and discarded. It draws the
// boxes and forwards every change of a box and every click to the core controller; the
// live sections' large computations run on the dialog's own worker threads.
class ModularArithmeticDialog final : public QDialog, private modarith::ModArithHost {
    Q_OBJECT

public:
    explicit ModularArithmeticDialog(QWidget* parent = nullptr);
    ~ModularArithmeticDialog() override;

    modarith::ModArithController& controller() { return m_controller; }
    // True while a live result is still being computed off the UI thread.
    bool liveWorkPending() const { return m_controller.liveWorkPending(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initialize();
    void arrange(const BuiltForm& built);

    void showMessage(const Message& text) override;
    bool askYesNo(const Message& text) override;
    bool runJob(std::u16string_view title, const Job& job) override;
    void runInBackground(std::function<Message()> work, std::function<void(Message)> done) override;

    QLineEdit* m_editModulus = nullptr; // takes the focus when the dialog opens

    WidgetForm<modarith::ModularControl> m_form;
    class HelperPanels* m_panels = nullptr;
    QThreadPool m_workers;
    modarith::ModArithController m_controller{m_form, *this};
};

} // namespace ciphendo::gui
