// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace ciphendo::gui {

// A box a result can be sent to: its caption in the menu and the box itself.
struct SendTarget {
    QString caption;
    QLineEdit* box;
};

// What a result box of the helper offers beyond selecting: a context menu with Copy (the
// whole number, however long) and Send to (another box, as if typed there); a grey look
// while its result is being computed; and a badge with the number's size and a Copy link
// when the number is longer than the box can show.
class ResultBoxActions final : public QObject {
    Q_OBJECT

public:
    ResultBoxActions(QLineEdit* box, QList<SendTarget> targets, QObject* parent = nullptr);

    // The badge's text for a result of this many characters, e.g. "12,345 digits - Copy".
    static QString sizeText(qsizetype length);

private:
    void showMenu(const QPoint& where);
    void follow(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void placeBadge();

    QLineEdit* m_box;
    QList<SendTarget> m_targets;
    QLabel* m_badge;
    QString m_description; // the box's own, before a size is added to it
};

// Gives every result box of the helper dialog (found by object name) these actions, with
// the helper's number boxes as the places to send to.
void installHelperResultActions(QWidget* dialog);

} // namespace ciphendo::gui
