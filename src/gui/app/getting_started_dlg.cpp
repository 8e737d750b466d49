// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/getting_started_dlg.h"

#include "gui/common/control_descriptions.h"
#include "gui/common/dialog_units.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The page is a resource of this static library; the linker keeps it only when asked.
static void initHelpResources() {
    // The macro declares a function of the global namespace, so it cannot be used inside
    // ciphendo::gui; this wrapper stands outside for that reason.
    Q_INIT_RESOURCE(help);
}

namespace ciphendo::gui {

CGettingStartedDlg::CGettingStartedDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("gettingStartedDlg"));
    setWindowTitle(tr("Getting Started"));
    setFont(dialogFont());
    const DialogUnits du(font());
    resize(du.size(300, 320));

    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("browserGettingStarted"));
    page->setAccessibleName(tr("Getting Started"));
    page->setOpenExternalLinks(false);
    // Has to run before the file is opened, or the ":/help" path may not be registered yet.
    initHelpResources();
    QFile html(QStringLiteral(":/help/getting-started.html"));
    // If the resource cannot be opened, the browser stays empty and the dialog still appears with
    // its Close button. The page is read as UTF-8 and does not pass through tr().
    if (html.open(QIODevice::ReadOnly))
        page->setHtml(QString::fromUtf8(html.readAll()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    describeControls(this);
}

} // namespace ciphendo::gui
