// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion offers every command and every mod subcommand that the help names, so
// a command added to the program without its completion shows here.
#include "cli/cli_runner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// What the completion offers for the words typed so far (the last one being completed).
QStringList offered(const QStringList& words) {
    // Quoting keeps an empty word as an array element of its own, which is how a cursor after a
    // space is expressed. The words must not contain a single quote themselves.
    QString quoted;
    for (const QString& word : words)
        quoted += QStringLiteral(" '%1'").arg(word);
    // Sets the variables bash would set and calls the completion function directly. Index 0 of
    // COMP_WORDS is the program's name, so the last typed word has the index words.size(): for
    // "encrypt", "vi" that is 2.
    const QString script =
        QStringLiteral("source '%1'; COMP_WORDS=(ciphendo-cli%2); COMP_CWORD=%3; "
                       "_ciphendo_cli; printf '%s\\n' \"${COMPREPLY[@]}\"")
            .arg(QStringLiteral(CIPHENDO_BASH_COMPLETION), quoted)
            .arg(words.size());
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    bash.waitForFinished(10000);
    // With no replies printf still writes one newline; skipping empty parts turns that into an
    // empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(CliCompletion, OffersWhatTheHelpNames) {
    const QString help = QString::fromUtf8(CliRunner().run({"--help"}).out);
    QStringList commands;
    QStringList mods;
    // Takes lines indented by exactly two spaces. The second word is optional, and only mod lines
    // use it, as the name of the subcommand.
    const QRegularExpression line(QStringLiteral("^  ([a-z-]+)(?: ([a-z-]+))?"),
                                  QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(help); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1) == QLatin1String("mod"))
            mods << match.captured(2);
        else
            commands << match.captured(1);
    }
    // Without these two checks, a change in the help's layout could leave the lists empty and the
    // loops below would pass without comparing anything.
    ASSERT_TRUE(commands.contains(QStringLiteral("encrypt")));
    ASSERT_TRUE(mods.contains(QStringLiteral("make-prime")));
    const QStringList topLevel = offered({QString()});
    for (const QString& command : commands)
        EXPECT_TRUE(topLevel.contains(command)) << command.toStdString();
    const QStringList modLevel = offered({QStringLiteral("mod"), QString()});
    for (const QString& mod : mods)
        EXPECT_TRUE(modLevel.contains(mod)) << mod.toStdString();
    EXPECT_EQ(offered({QStringLiteral("encrypt"), QStringLiteral("vi")}),
              QStringList{QStringLiteral("vigenere")});
    EXPECT_TRUE(
        offered({QStringLiteral("analyze"), QString()}).contains(QStringLiteral("digraphs")));
    EXPECT_TRUE(
        offered({QStringLiteral("encrypt"), QStringLiteral("caesar"), QStringLiteral("--u")})
            .contains(QStringLiteral("--unlock")));
}

// The languages offered after -l and --language are the ones the program takes.
TEST(CliCompletion, OffersTheLanguagesTheProgramTakes) {
    // Kept in alphabetical order because the offers are sorted before the comparison, which also
    // fails on an extra language.
    const QStringList languages = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                   QStringLiteral("fr")};
    for (const QStringList& typed : {QStringList{"solve", "caesar", "-l", ""},
                                     QStringList{"analyze", "ioc", "--language", ""}}) {
        QStringList got = offered(typed);
        got.sort();
        EXPECT_EQ(got, languages) << typed.join(u' ').toStdString();
    }
    // The other direction: a code that is offered must also be accepted by the program.
    for (const QString& code : languages)
        EXPECT_EQ(
            CliRunner().run({"analyze", "ioc", "--language", code}, "THE QUICK BROWN FOX").exitCode,
            0)
            << code.toStdString();
}

} // namespace
