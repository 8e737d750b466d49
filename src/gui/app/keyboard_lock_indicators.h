// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace ciphendo::gui {

// The CAP, NUM and SCRL panes of the status bar. Qt has no portable query for the lock
// keys, so the panes follow the modifier state that the window system sends with every key
// event; a pane is blank while its lock is off or its state is unknown.
class KeyboardLockIndicators final : public QObject {
    Q_OBJECT

public:
    explicit KeyboardLockIndicators(QStatusBar* statusBar);

    QLabel* caps() const { return m_caps; }
    QLabel* num() const { return m_num; }
    QLabel* scroll() const { return m_scroll; }

    void setStates(bool caps, bool num, bool scroll);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
};

} // namespace ciphendo::gui
