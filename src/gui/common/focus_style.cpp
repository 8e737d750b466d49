// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/focus_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace ciphendo::gui {

namespace {

// The ring lies just outside the control, so it hides none of the control's own drawing;
// layouts keep at least this much room between controls.
constexpr int kRingWidth = 2;

// One ring for the application, made again when the window holding it goes.
void followFocus(QWidget* now) {
    static QPointer<QFocusFrame> ring;
    // A window or a control the keyboard cannot reach (a scroll bar clicked) gets no ring.
    if (now == nullptr || now->isWindow() || !(now->focusPolicy() & Qt::TabFocus)) {
        if (ring)
            ring->setWidget(nullptr);
        return;
    }
    if (!ring)
        ring = new QFocusFrame(now->window());
    ring->setWidget(now);
}

} // namespace

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::install() {
    if (qobject_cast<FocusStyle*>(QApplication::style()) != nullptr)
        return;
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new FocusStyle(base));
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget*, QWidget* now) { followFocus(now); });
    followFocus(QApplication::focusWidget());
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return kRingWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    // Above the control, in the window (or the scrolled area) holding it, so that no pane
    // between them cuts the ring off.
    if (hint == SH_FocusFrame_AboveWidget)
        return 1;
    if (hint == SH_FocusFrame_Mask && option != nullptr) {
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
            mask->region =
                QRegion(option->rect) -
                QRegion(option->rect.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
            return 1;
        }
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == CE_FocusFrame) {
        // As the style marks a focused button: only once the keyboard moves the focus, not
        // for every click.
        if (option->state & State_KeyboardFocusChange) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(option->palette.color(QPalette::Highlight), kRingWidth));
            painter->setBrush(Qt::NoBrush);
            const qreal inset = kRingWidth / 2.0;
            painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset),
                                     kRingWidth, kRingWidth);
            painter->restore();
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // A text area, list or report with the focus, however it came: outlined as the style
    // outlines a focused line edit; a caret alone is easy to miss in a large box.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus) &&
        qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame == nullptr || frame->frameShape == QFrame::NoFrame)
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(option->rect).adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

} // namespace ciphendo::gui
