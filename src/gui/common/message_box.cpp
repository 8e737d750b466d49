// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/message_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace ciphendo::gui {

namespace {

// Room beside the title for the window manager's icon and buttons, and around the text.
constexpr int kTitleRoom = 160;
constexpr int kTextRoom = 60;

// How wide the box should be: a message of one sentence on one line where the screen has
// room, so that it reads in full and breaks, if at all, between words; always wide enough
// for the title bar to show "Ciphendo".
int messageWidth(const QMessageBox& box, const QString& text) {
    const QFontMetrics metrics(box.font());
    int natural = 0;
    for (const QString& line : text.split(u'\n'))
        natural = std::max(natural, metrics.horizontalAdvance(line));
    const QScreen* screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const int widest = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 800;
    const int title = metrics.horizontalAdvance(box.windowTitle()) + kTitleRoom;
    return std::max(std::min(natural + kTextRoom, widest), title);
}

} // namespace

void showAppMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ciphendo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("appMessageBox"));
    box.setTextFormat(Qt::PlainText);
    // A message box sizes itself from its layout; a spacer across it sets the width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(messageWidth(box, text), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

SaveChoice askSaveChanges(QWidget* parent, const QString& name) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ciphendo"),
                    QCoreApplication::translate("MessageBox", "Save changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

bool askYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ciphendo"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace ciphendo::gui
