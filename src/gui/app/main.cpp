// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/ciphendo_application.h"
#include "gui/app/guarded_application.h"
#include "gui/app/toolbar_images.h"
#include "platform/profile.h"
#include "platform/translations.h"

#include <QApplication>

#include <string_view>

namespace {

// Whether the command line only asks for the help or the version, which need no display.
bool onlyAsksForText(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return false;
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
            arg == "--version")
            return true;
    }
    return false;
}

// The language chosen in Preferences, or the system's; read once, at start.
QLocale chosenLocale() {
    return ciphendo::platform::uiLocale(ciphendo::platform::Profile().language());
}

} // namespace

int main(int argc, char* argv[]) {
    ciphendo::gui::CiphendoApplication::setUpIdentity();
    if (onlyAsksForText(argc, argv)) {
        const QCoreApplication core(argc, argv);
        ciphendo::platform::Translations translations(chosenLocale());
        translations.install();
        ciphendo::gui::CiphendoApplication::parseCommandLine(QCoreApplication::arguments());
        return 0;
    }
    ciphendo::gui::GuardedApplication application(argc, argv);
    ciphendo::platform::Translations translations(chosenLocale());
    translations.install();
    QApplication::setWindowIcon(ciphendo::gui::appIcon());

    ciphendo::gui::CiphendoApplication app;
    // Read after QApplication took its own options (-style, ...) out of argv.
    if (!app.start(ciphendo::gui::CiphendoApplication::nativeArguments(argc, argv)))
        return 1;
    return QApplication::exec();
}
