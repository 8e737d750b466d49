// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/modarith/panels_controller.h"
#include "gui/common/widget_form.h"

#include <QWidget>

namespace ciphendo::gui {

// The helper's side panels as tabs: more operations, the working, the RSA lesson and the
// Diffie-Hellman lesson, over one box below them for the steps and checks of each. Its
// boxes join the dialog's form, so that the panels read the
// helper's own boxes (n, the a^b section, x) and results can be sent between them; every
// button goes to the panels' core controller.
class HelperPanels final : public QWidget {
    Q_OBJECT

public:
    HelperPanels(WidgetForm<modarith::ModularControl>& form, modarith::ModArithHost& host,
                 QWidget* parent = nullptr);

    modarith::HelperPanelsController& controller() { return m_controller; }

private:
    WidgetForm<modarith::ModularControl>& m_form;
    modarith::HelperPanelsController m_controller;
};

} // namespace ciphendo::gui
