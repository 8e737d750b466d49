// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's picture of the workbench from the real program: starts it as a user
// would, fills in a short exercise, encrypts it, counts the cipher letters, and saves the main
// window to a PNG.
#include "core/locks/lock_table.h"
#include "gui/app/ciphendo_application.h"
#include "gui/app/main_window.h"
#include "gui/app/toolbar_images.h"
#include "gui/common/widget_form.h"
#include "gui/workbench/workbench_view.h"
#include "platform/profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[]) {
    using namespace ciphendo::gui;
    CiphendoApplication::setUpIdentity();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(appIcon());
    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("workbench.png");

    // The picture is taken in a fresh profile of its own, with Caesar already unlocked.
    ciphendo::platform::Profile().writeLockFlag(ciphendo::ciphers::Cipher::Caesar,
                                                ciphendo::locks::kUnlockedValue);
    CiphendoApplication app;
    if (!app.start({QStringLiteral("ciphendo")}))
        return 1;
    MainWindow* frame = app.mainWindow();
    // The main window fills the screen, as it does maximised on a desktop.
    frame->showNormal();
    frame->setGeometry(frame->screen()->availableGeometry());
    WorkbenchView* view = frame->activeView();
    view->findChild<QAbstractButton*>(QStringLiteral("radioCaesar"))->click();
    view->findChild<QLineEdit*>(QStringLiteral("editKey"))->setText(QStringLiteral("3"));
    view->findChild<QAbstractButton*>(QStringLiteral("checkPreserve"))->click();
    view->findChild<QPlainTextEdit*>(QStringLiteral("editPlain"))
        ->setPlainText(QStringLiteral("Gallia est omnis divisa in partes tres, quarum unam "
                                      "incolunt Belgae, aliam Aquitani, tertiam qui ipsorum "
                                      "lingua Celtae, nostra Galli appellantur.\n\n"
                                      "Veni, vidi, vici."));
    view->findChild<QAbstractButton*>(QStringLiteral("btnEncrypt"))->click();
    view->findChild<QAbstractButton*>(QStringLiteral("radioFrequency"))->click();
    view->findChild<QAbstractButton*>(QStringLiteral("btnAnalyze"))->click();

    QTimer::singleShot(1500, frame, [&] {
        const bool saved = frame->grab().save(output);
        QApplication::exit(saved ? 0 : 2);
    });
    return QApplication::exec();
}
