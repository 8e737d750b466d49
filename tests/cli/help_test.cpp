// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(CliHelp, VersionIsTheReleaseNumber) {
    const CliRun r = CliRunner().run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "ciphendo-cli 1.0.0.1\n");
}

// Every way of asking reaches the help of that very command, on standard output, exit 0,
// and nothing is run (no input is read, no lock is asked for).
TEST(CliHelp, EachCommandHasItsOwnHelp) {
    const struct {
        QStringList args;
        const char* usage;
    } cases[] = {
        {{"--help"}, "Usage: ciphendo-cli COMMAND"},
        {{"help"}, "Usage: ciphendo-cli COMMAND"},
        {{"encrypt", "--help"}, "Usage: ciphendo-cli encrypt CIPHER"},
        {{"encrypt", "caesar", "-k", "3", "-h"}, "Usage: ciphendo-cli encrypt CIPHER"},
        {{"help", "decrypt"}, "Usage: ciphendo-cli decrypt CIPHER"},
        {{"analyze", "--help"}, "Usage: ciphendo-cli analyze MODE"},
        {{"unlock", "--help"}, "Usage: ciphendo-cli unlock CIPHER"},
        {{"locks", "--help"}, "Usage: ciphendo-cli locks"},
        {{"reset-locks", "-h"}, "Usage: ciphendo-cli reset-locks"},
        {{"mod", "--help"}, "Usage: ciphendo-cli mod SUBCOMMAND"},
        {{"mod", "find-exponent", "--help"}, "Usage: ciphendo-cli mod find-exponent X Y -n N"},
        {{"help", "mod", "text-to-number"}, "Usage: ciphendo-cli mod text-to-number TEXT"},
    };
    // A fresh profile: a help that ran the command instead would stop at the lock (exit 3).
    const CliRunner cli(CliRunner::Profile::Fresh);
    for (const auto& c : cases) {
        const CliRun r = cli.run(c.args);
        const std::string name = c.args.join(u' ').toStdString();
        EXPECT_EQ(r.exitCode, 0) << name;
        EXPECT_TRUE(r.out.startsWith(c.usage)) << name << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << name;
    }
    // reset-locks --help must not have reset anything either: nothing was ever unlocked, so
    // check the opposite way round with an unlocked profile.
    const CliRunner unlocked;
    ASSERT_EQ(unlocked.run({"reset-locks", "--help"}).exitCode, 0);
    EXPECT_TRUE(unlocked.run({"locks"}).out.startsWith("caesar unlocked\n"));
}

TEST(CliHelp, OverviewNamesEveryCommandAndMod) {
    const QByteArray overview = CliRunner().run({"--help"}).out;
    for (const char* command :
         {"encrypt", "decrypt", "analyze", "unlock", "locks", "reset-locks", "mod add", "mod mul",
          "mod pow", "mod inv", "mod is-prime", "mod make-prime", "mod is-generator",
          "mod find-exponent", "mod text-to-number", "mod number-to-text"})
        EXPECT_TRUE(overview.contains(QByteArray("  ") + command + ' ')) << command;
    const QByteArray mod = CliRunner().run({"mod", "--help"}).out;
    for (const char* sub : {"add", "mul", "pow", "inv", "is-prime", "make-prime", "is-generator",
                            "find-exponent", "text-to-number", "number-to-text"})
        EXPECT_TRUE(mod.contains(QByteArray("  ") + sub + ' ')) << sub;
}

// The overview is where a user looks first: every option the manual page's synopsis shows is
// named there too.
TEST(CliHelp, OverviewNamesEveryOptionOfTheManualPage) {
    QFile page(QStringLiteral(CIPHENDO_CLI_MANUAL));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QString synopsis = QString::fromUtf8(page.readAll());
    synopsis = synopsis.mid(synopsis.indexOf(u".SH SYNOPSIS"));
    synopsis = synopsis.left(synopsis.indexOf(u".SH", 3))
                   .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QString overview = QString::fromUtf8(CliRunner().run({"--help"}).out);
    QStringList options;
    const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[(|])(--?[a-z][a-z-]*)"),
                                    QRegularExpression::MultilineOption);
    for (auto it = option.globalMatch(synopsis); it.hasNext();)
        options << it.next().captured(1);
    options.removeDuplicates();
    EXPECT_TRUE(options.contains(QStringLiteral("--words")));
    for (const QString& name : options) {
        const QRegularExpression named(
            QStringLiteral("(?:^|[\\s\\[(|])%1(?![a-z-])").arg(QRegularExpression::escape(name)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(named.match(overview).hasMatch()) << name.toStdString();
    }
}

// A value that happens to read "--help" is the value: the key box, the modulus box.
TEST(CliHelp, HelpAsAnOptionValueIsNoRequest) {
    const CliRunner cli;
    const CliRun key = cli.run({"encrypt", "vigenere", "-k", "--help"}, "hello");
    EXPECT_EQ(key.exitCode, 0);
    EXPECT_FALSE(key.out.contains("Usage"));
    const CliRun modulus = cli.run({"mod", "add", "1", "2", "-n", "-h"});
    EXPECT_NE(modulus.exitCode, 0);
    EXPECT_FALSE(modulus.out.contains("Usage"));
}

} // namespace
