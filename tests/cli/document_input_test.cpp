// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli --from-document FIELD: a box of a workbench document as the input text, so a
// script can check a handed-in document; and the shipped exercises decrypt to their texts.
#include "cli/cli_runner.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A document as a teacher would write it by hand: only what matters, a lone surrogate as
// its JSON escape.
const QByteArray kHandedIn = R"({
    "format": "ciphendo-document", "version": 1, "cipher": "caesar",
    "boxes": {"plain": "Veni, vidi, vici.", "cipher": "Yhql, ylgl, ylfl.",
              "key": "3", "analysis": "\ud800"}
})";

class CliDocumentInput : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CliRunner cli;
    QString write(const char* name, const QByteArray& bytes) const {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(CliDocumentInput, ReadsTheNamedBoxFromAFileOrStandardInput) {
    const QString doc = write("homework.crypt", kHandedIn);
    const struct {
        QStringList args;
        QByteArray input;
        QByteArray out;
    } rows[] = {
        {{"decrypt", "caesar", "-k", "3", "--from-document", "cipher", doc},
         {},
         "Veni, vidi, vici."},
        {{"encrypt", "caesar", "-k", "3", "-p", "--from-document", "plain", doc},
         {},
         "Yhql, ylgl, ylfl."},
        {{"decrypt", "caesar", "-k", "3", "--from-document", "cipher"},
         kHandedIn,
         "Veni, vidi, vici."},
        {{"decrypt", "caesar", "-k", "3", "--from-document", "cipher", "-"},
         kHandedIn,
         "Veni, vidi, vici."},
        {{"analyze", "digraphs", "--from-document", "key", doc}, {}, ""},
        // An empty file is the empty workbench of earlier versions: every box is empty.
        {{"analyze", "digraphs", "--from-document", "cipher", write("old.crypt", {})}, {}, ""},
    };
    for (const auto& row : rows) {
        const CliRun r = cli.run(row.args, row.input);
        EXPECT_EQ(r.exitCode, 0) << row.args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, row.out) << row.args.join(' ').toStdString();
    }
    // The same reports as from the texts themselves.
    EXPECT_EQ(cli.run({"analyze", "frequency", "--from-document", "cipher", doc}).out,
              cli.run({"analyze", "frequency"}, "Yhql, ylgl, ylfl.").out);
    EXPECT_EQ(cli.run({"analyze", "digraphs", "--from-document", "plain", doc}).out,
              cli.run({"analyze", "digraphs"}, "Veni, vidi, vici.").out);
}

TEST_F(CliDocumentInput, RefusesBadFieldsAndBadDocuments) {
    const QString doc = write("homework.crypt", kHandedIn);
    const CliRun field = cli.run({"analyze", "frequency", "--from-document", "ciphertext", doc});
    EXPECT_EQ(field.exitCode, 2);
    EXPECT_TRUE(field.err.contains("Unknown document field \"ciphertext\" (plain | cipher | key | "
                                   "analysis)."))
        << field.err.toStdString();
    EXPECT_TRUE(field.out.isEmpty());

    const struct {
        QString path;
        const char* message;
    } rows[] = {
        {write("newer.crypt", R"({"format": "ciphendo-document", "version": 4})"),
         "newer version of Ciphendo"},
        {write("truncated.crypt", kHandedIn.left(40)), "damaged"},
        {write("essay.txt", "Dear diary"), "not a Ciphendo document"},
        {write("twice.crypt", R"({"format": "ciphendo-document", "version": 1,
                                  "boxes": {"cipher": "Khoor", "cipher": "Zruog"}})"),
         "damaged (the field \"cipher\" given twice"},
        {dir.filePath("missing.crypt"), "Cannot open"},
    };
    for (const auto& row : rows) {
        const CliRun r =
            cli.run({"decrypt", "caesar", "-k", "3", "--from-document", "cipher", row.path});
        EXPECT_EQ(r.exitCode, 1) << row.path.toStdString();
        EXPECT_TRUE(r.err.contains(row.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // A box that UTF-8 cannot carry (a lone surrogate) is refused by every command with the
    // one message, rather than written with a replacement character.
    for (const QStringList& args :
         {QStringList{"decrypt", "caesar", "-k", "3"},
          QStringList{"encrypt", "columnar", "-k", "b"}, QStringList{"analyze", "digraphs"},
          QStringList{"solve", "caesar"}}) {
        const CliRun r = cli.run(args + QStringList{"--from-document", "analysis", doc});
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("beyond U+FFFF")) << r.err.toStdString();
    }
}

// The exercises shipped with the program are valid documents whose cipher texts decrypt,
// with the keys they were made with, to the public-domain texts they come from.
TEST(CliExamples, EveryExerciseDecryptsToItsText) {
    const struct {
        const char* file;
        QStringList decrypt;
        const char* start;
    } rows[] = {
        {"Caesar shift (Dickens).crypt", {"caesar", "-k", "7"}, "ITWA STHE BEST OFTI MESI TWAS"},
        {"Vigenere (Poe).crypt", {"vigenere", "-k", "GOLDBUG"}, "MANY YEAR SAGO ICON TRAC"},
        {"Substitution (Austen).crypt",
         {"substitution", "-k", "XMPLQRZWGTVAOHSBDEYJFUCKNI"},
         "ITISATRUTHUNIVERSALLYACKNOWLEDGED"},
    };
    CliRunner cli;
    const QStringList shipped =
        QDir(QStringLiteral(CIPHENDO_EXAMPLES_DIR)).entryList({"*.crypt"}, QDir::Files);
    EXPECT_EQ(shipped.size(), static_cast<qsizetype>(std::size(rows)));
    for (const auto& row : rows) {
        const QString path =
            QStringLiteral(CIPHENDO_EXAMPLES_DIR "/") + QString::fromUtf8(row.file);
        const CliRun r = cli.run(QStringList{"decrypt"} + row.decrypt +
                                 QStringList{"--from-document", "cipher", path});
        EXPECT_EQ(r.exitCode, 0) << row.file << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(row.start))
            << row.file << ": " << r.out.left(60).toStdString();
    }
}
