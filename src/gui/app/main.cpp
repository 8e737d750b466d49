// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/ciphendo_app.h"
#include "gui/app/toolbar_images.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ciphendo::gui::CCiphendoApp::setUpIdentity();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ciphendo::gui::appIcon());

    ciphendo::gui::CCiphendoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
