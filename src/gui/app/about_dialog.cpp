// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/about_dialog.h"
#include "gui/common/control_descriptions.h"

#include "gui/app/toolbar_images.h"
#include "gui/common/dialog_units.h"
#include "gui/common/form_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The icon at the left, the two lines of text beside it, OK below them at the right.
// clang-format off
const ControlRow<> kTable[] = {
    {K::Label, {}, "", "staticIcon", {"", 0, 0, 2, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::AboutDialog", "Ciphendo")},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::AboutDialog", "Ciphendo, Version 1.0"), "staticVersion", {"", 0, 1}},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::AboutDialog", "Licensed GPL-3.0-or-later"), "staticCopyright", {"", 1, 1}},
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::AboutDialog", "OK"), "btnOk", {"", 2, 1}},
};
// clang-format on

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDlg"));
    setWindowTitle(tr("About Ciphendo"));
    setFont(dialogFont());
    const DialogUnits du(font());
    const BuiltForm built = buildForm(this, staticMetaObject.className(), kTable);

    auto* icon = built.get<QLabel>(QStringLiteral("staticIcon"));
    const int side = std::min(du.x(21), du.y(20));
    icon->setPixmap(appPixmap(side, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = built.get<QPushButton>(QStringLiteral("btnOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QGridLayout* grid = built.grid(QString());
    grid->setAlignment(ok, Qt::AlignRight);
    grid->setHorizontalSpacing(du.x(7));
    grid->setContentsMargins(du.x(14), du.y(14), du.x(7), du.y(7));
    // Small enough for any screen; it needs no more room than its text.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    describeControls(this);
}

} // namespace ciphendo::gui
