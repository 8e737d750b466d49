// SPDX-License-Identifier: GPL-3.0-or-later
// The process entry of ciphendo-cli. It only sets up Qt and decodes argv; everything else is
// in the cli library, where the tests and the fuzz targets reach it without a process.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "cli/cli_job.h"

#include "platform/profile.h"
#include "platform/translations.h"
#include "platform/version.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    ciphendo::cli::installInterruptHandler();
    // Before anything opens a file: Qt's event loop takes a descriptor at once.
    ciphendo::cli::claimStandardDescriptors();
    QCoreApplication::setOrganizationName(ciphendo::platform::Profile::kOrganization);
    QCoreApplication::setApplicationName(ciphendo::platform::Profile::kApplication);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ciphendo::platform::kVersion));
    QCoreApplication app(argc, argv);
    // The command line follows the locale only; the workbench's Preferences are its own.
    ciphendo::platform::Translations translations(QLocale::system());
    translations.install();
    // Qt would replace invalid UTF-8 in the arguments silently; refuse it instead.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const auto decoded = ciphendo::cli::decodeUtf8(QByteArray(argv[i]));
        if (!decoded)
            return ciphendo::cli::usageError(
                QCoreApplication::translate("ciphendo-cli", "argument %1 is not valid UTF-8.")
                    .arg(i),
                {});
        arguments << ciphendo::cli::toQString(*decoded);
    }
    // A failure that only closing shows (a full disk behind a buffer) still fails the run.
    return ciphendo::cli::finishStandardOutput(ciphendo::cli::run(arguments), true);
}
