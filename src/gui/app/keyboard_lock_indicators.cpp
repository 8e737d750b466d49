// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/keyboard_lock_indicators.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace ciphendo::gui {

namespace {

// X11 core modifier bits: Lock is Caps Lock and Mod2 is Num Lock on every common keymap.
// Scroll Lock is not a modifier there, so its pane stays blank.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11Mod2Mask = 0x10;

QLabel* makePane(QStatusBar* bar, const char* objectName, const QString& text) {
    auto* pane = new QLabel(bar);
    pane->setObjectName(QString::fromLatin1(objectName));
    pane->setAccessibleName(text);
    pane->setProperty("indicatorText", text);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 12);
    bar->addPermanentWidget(pane);
    return pane;
}

void show(QLabel* pane, bool on) {
    pane->setText(on ? pane->property("indicatorText").toString() : QString());
}

} // namespace

KeyboardLockIndicators::KeyboardLockIndicators(QStatusBar* statusBar)
    : QObject(statusBar), m_caps(makePane(statusBar, "indicatorCaps", tr("CAP"))),
      m_num(makePane(statusBar, "indicatorNum", tr("NUM"))),
      m_scroll(makePane(statusBar, "indicatorScrl", tr("SCRL"))) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installEventFilter(this);
}

void KeyboardLockIndicators::setStates(bool caps, bool num, bool scroll) {
    show(m_caps, caps);
    show(m_num, num);
    show(m_scroll, scroll);
}

bool KeyboardLockIndicators::eventFilter(QObject* watched, QEvent* event) {
    // The state in a key event is the one before the key; a release of a lock key already
    // carries the toggled state, so both presses and releases are read.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const quint32 mods = static_cast<QKeyEvent*>(event)->nativeModifiers();
        setStates(mods & kX11LockMask, mods & kX11Mod2Mask, false);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ciphendo::gui
