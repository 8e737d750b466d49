// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/working_view.h"

#include <QAction>
#include <QFontDatabase>
#include <QKeySequence>

#include <algorithm>

namespace ciphendo::gui {

WorkingView::WorkingView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed font at the size of the text around it, so the panel starts at the
    // user's own size and zooms from there.
    fixed.setPointSizeF(font().pointSizeF());
    setFont(fixed);
    m_basePointSize = fixed.pointSizeF();
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const auto addZoom = [this](const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        // Anywhere in the helper: the teacher need not click into the working first.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    // Ctrl+= too: on many keyboards "+" needs Shift, and Ctrl+Shift+= is not Ctrl++.
    addZoom({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoomBy(1); });
    addZoom({QKeySequence::ZoomOut}, [this] { zoomBy(-1); });
    addZoom({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { resetZoom(); });
}

void WorkingView::zoomBy(int steps) {
    const int next = std::clamp(m_steps + steps, kMinSteps, kMaxSteps);
    if (next == m_steps)
        return;
    m_steps = next;
    QFont f = font();
    f.setPointSizeF(std::max<qreal>(1.0, m_basePointSize + m_steps));
    setFont(f);
}

void WorkingView::resetZoom() {
    zoomBy(-m_steps);
}

} // namespace ciphendo::gui
