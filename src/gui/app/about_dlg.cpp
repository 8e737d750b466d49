// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/about_dlg.h"
#include "gui/common/control_descriptions.h"

#include "gui/app/toolbar_images.h"
#include "gui/common/dialog_units.h"

#include <QLabel>
#include <QPushButton>

namespace ciphendo::gui {

// Builds the fixed-size About box: the icon at the left, the version and licence lines beside it,
// and an OK button that accepts the dialog. Positions are in dialog units measured from the
// dialog's font, so the font has to be set before they are worked out.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDlg"));
    setWindowTitle(QStringLiteral("About Ciphendo"));
    setFont(dialogFont());
    const DialogUnits du(font());
    setFixedSize(du.size(170, 62));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("staticIcon"));
    // The label shows a picture and has no text, so assistive tools get its name from here.
    icon->setAccessibleName(QStringLiteral("Ciphendo"));
    du.place(icon, 14, 14, 21, 20);
    // Read after place() has sized the label; the shorter side is used so that the picture fits
    // both ways.
    const int side = std::min(icon->width(), icon->height());
    icon->setPixmap(appPixmap(side, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* version = new QLabel(QStringLiteral("Ciphendo, Version 1.0"), this);
    version->setObjectName(QStringLiteral("staticVersion"));
    du.place(version, 42, 14, 114, 8);

    auto* copyright = new QLabel(QStringLiteral("Licensed GPL-3.0-or-later"), this);
    copyright->setObjectName(QStringLiteral("staticCopyright"));
    du.place(copyright, 42, 26, 114, 8);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    du.place(ok, 113, 41, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    describeControls(this);
}

} // namespace ciphendo::gui
