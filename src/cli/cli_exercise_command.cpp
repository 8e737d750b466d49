// SPDX-License-Identifier: GPL-3.0-or-later
// exercise make | check | hint: hand-outs that check their own answers.
#include "cli/cli_code_input.h"
#include "cli/cli_commands.h"
#include "cli/cli_document_input.h"
#include "cli/cli_io.h"

#include "core/analysis/messages.h"
#include "core/exercises/exercise.h"
#include "core/exercises/exercise_session.h"
#include "core/exercises/random_key.h"
#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"
#include "platform/native_path.h"
#include "platform/system_random.h"
#include "platform/utf8_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace ciphendo::cli {

namespace {

// Makes exercise documents, marks answers to them and prints their hints, one subcommand each,
// with runExercise() choosing between them. What make writes is what check and hint read: the
// document holds the cipher text, the hints, and a digest and letter count of the answer, but
// neither plain text nor key. Checking therefore turns the student's work into candidate answers
// and tests those against the stored exercise. The helpers that read documents write their own
// message before they return nullopt, so their callers only return an exit status.
const QString kMakeUsage = QStringLiteral(
    "ciphendo-cli exercise make CIPHER (-k KEY | --random-key SIZE) [-p] [--title TEXT] "
    "[--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]");
const QString kCheckUsage = QStringLiteral("ciphendo-cli exercise check EXERCISE [ANSWER-FILE|-]");
const QString kHintUsage = QStringLiteral("ciphendo-cli exercise hint EXERCISE N");
const QString kExerciseUsage = QStringLiteral("ciphendo-cli exercise make | check | hint ...");

// A document; nullopt with the message already written.
std::optional<workbench::WorkbenchDocument> readDocumentOrSayWhy(const QString& path) {
    // readDocument() only fills in the message. Writing it here spares each caller a string of its
    // own and keeps one failure from being reported twice.
    QString error;
    std::optional<workbench::WorkbenchDocument> document = readDocument(path, error);
    if (!document)
        writeStderrLine(error);
    return document;
}

// The exercise a document holds; nullopt with the message already written.
std::optional<workbench::WorkbenchDocument> readExerciseDocument(const QString& path) {
    std::optional<workbench::WorkbenchDocument> document = readDocumentOrSayWhy(path);
    if (!document)
        return std::nullopt;
    // An ordinary workbench document reads without error but carries no exercise. Stopping it here
    // is what lets runCheck() and runHint() dereference document->exercise without a test of their
    // own.
    if (!document->exercise) {
        // Standard input has no file name to show, so the message calls it "-", also when the path
        // was left empty.
        writeStderrLine(
            QCoreApplication::translate("ciphendo-cli",
                                        "%1 is not an exercise: it has no \"exercise\".")
                .arg(isStandardInput(path) ? QStringLiteral("-") : platform::displayPath(path)));
        return std::nullopt;
    }
    return document;
}

// The key of `make`: the -k value, or one drawn from the system's random source. Nullopt
// with the exit status in `failure`.
std::optional<std::u16string> makeKey(const QCommandLineParser& parser,
                                      const QCommandLineOption& key,
                                      const QCommandLineOption& randomKey, ciphers::Cipher cipher,
                                      int& failure) {
    // The two flags are equal in both wrong cases: neither option given, or both. Exactly one of
    // them passes.
    if (parser.isSet(key) == parser.isSet(randomKey)) {
        failure = usageError(
            QCoreApplication::translate("ciphendo-cli", "Give either -k KEY or --random-key SIZE."),
            kMakeUsage);
        return std::nullopt;
    }
    // The value goes on as typed, even an empty one from -k "". Whether it suits the cipher is
    // decided later, by encrypt() in runMake().
    if (parser.isSet(key))
        return toU16(parser.value(key));
    bool ok = false;
    // toInt() clears ok for text that is no number and also for one too large for an int, so "six"
    // and "99999999999" both end in the range message below.
    const int size = parser.value(randomKey).toInt(&ok);
    // Columnar has its own lower bound, since its SIZE counts columns and not key letters. The
    // message below shows whichever bound applies.
    const int least = cipher == ciphers::Cipher::Columnar ? exercises::kMinRandomColumns
                                                          : exercises::kMinRandomKeySize;
    // Both ends of the range are allowed. The check holds for every cipher, so caesar and
    // substitution need a valid SIZE too, although the help says it does not change their key.
    if (!ok || size < least || size > exercises::kMaxRandomKeySize) {
        failure =
            usageError(QCoreApplication::translate(
                           "ciphendo-cli", "--random-key needs a SIZE from %1 to %2, not \"%3\".")
                           .arg(least)
                           .arg(exercises::kMaxRandomKeySize)
                           .arg(parser.value(randomKey)),
                       kMakeUsage);
        return std::nullopt;
    }
    // Asked before anything is drawn. This ends through refuse() and not usageError(), because the
    // command line was right and only the system falls short.
    if (!platform::systemRandomAvailable()) {
        failure = refuse(QCoreApplication::translate(
            "ciphendo-cli", "The system's random source cannot be read, so no key is drawn."));
        return std::nullopt;
    }
    // The random source is passed in as a function, so the drawing code in core need not know
    // which platform supplies the numbers.
    auto drawn = exercises::randomKey(cipher, size, platform::systemUniform);
    // The teacher's own record of it; the document keeps none.
    writeStderrLine(QCoreApplication::translate("ciphendo-cli", "The key: %1")
                        .arg(toQString(drawn.value_or(u""))));
    return drawn;
}

// Settles options, cipher, key and lock before it reads the text, then encrypts, and builds the
// document last. Its one write to standard output is the final step, so a refusal on the way
// leaves no half-written document in a redirected file.
int runMake(const QStringList& args) {
    QCommandLineParser parser;
    // A single dash with several letters is one long option: "-key" means --key. Qt's default mode
    // would read it as -k with the value "ey".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption key({QStringLiteral("k"), QStringLiteral("key")},
                                 QCoreApplication::translate("ciphendo-cli", "The key box."),
                                 QStringLiteral("KEY"));
    const QCommandLineOption randomKey(
        QStringLiteral("random-key"),
        QCoreApplication::translate("ciphendo-cli", "A key of this size, drawn at random."),
        QStringLiteral("SIZE"));
    const QCommandLineOption preserve(
        {QStringLiteral("p"), QStringLiteral("preserve")},
        QCoreApplication::translate("ciphendo-cli", "Preserve case / spaces / punctuation."));
    const QCommandLineOption title(QStringLiteral("title"),
                                   QCoreApplication::translate("ciphendo-cli", "The title."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption instructions(
        QStringLiteral("instructions"),
        QCoreApplication::translate("ciphendo-cli", "What the student is to do."),
        QStringLiteral("TEXT"));
    // Has no list type of its own: Qt records each occurrence, and values() below collects them.
    const QCommandLineOption hint(QStringLiteral("hint"),
                                  QCoreApplication::translate("ciphendo-cli", "A hint."),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption unlock(
        QStringLiteral("unlock"),
        QCoreApplication::translate("ciphendo-cli", "An unlock attempt before encrypting."),
        QStringLiteral("CODE"));
    parser.addOptions({key, randomKey, preserve, title, instructions, hint, unlock});
    // parse() returns false on a bad option, where process() would end the program itself. That
    // keeps the usage line and the exit status in this command's hands.
    if (!parser.parse(args))
        return usageError(parser.errorText(), kMakeUsage);
    const QStringList positional = parser.positionalArguments();
    int failure = kExitOk;
    const ciphers::CipherInfo* cipher = cipherArgument(positional, kMakeUsage, failure);
    if (cipher == nullptr)
        return failure;
    // The key is settled before the text is read, so a wrong SIZE is reported without waiting for
    // standard input.
    const std::optional<std::u16string> keyBox =
        makeKey(parser, key, randomKey, cipher->cipher, failure);
    if (!keyBox)
        return failure;

    // Encryption keeps its lock: the same gate as encrypt, before any text is read.
    if (const auto refused = passEncryptLockGate(cipher->cipher, parser, unlock))
        return *refused;

    QString error;
    // value(1) is an empty string when FILE is missing, which means standard input. With "--unlock
    // -" the code is the first line there, so this read has to come after the lock gate.
    const auto plain = readInputText(positional.value(1), error);
    if (!plain)
        return refuse(error);
    // The digest and the length are both taken from these letters and not from the text, so the
    // layout of the original plays no part in the answer.
    const std::string letters = exercises::answerLetters(*plain);
    // A text such as "1234, 5!" ends here. Going on would make an exercise whose answer has length
    // 0.
    if (letters.empty())
        return refuse(QCoreApplication::translate(
            "ciphendo-cli", "The text has no letters A to Z, so it has no answer to find."));
    // Kept in a variable because it is used twice: for the encryption and in the document, which
    // must record the setting its cipher text was made with.
    const bool preserveChecked = parser.isSet(preserve);
    const TextResult cipherText = cipher->encrypt(*plain, *keyBox, preserveChecked);
    if (cipherText.refused())
        return refuse(cipherText.message());
    // A lone surrogate has no UTF-8 form and would be written as U+FFFD, so the document would
    // hold a different cipher text from the one just made.
    if (platform::holdsLoneSurrogate(cipherText.text()))
        return refuse(loneSurrogateMessage());

    exercises::Exercise exercise;
    exercise.title = toU16(parser.value(title));
    exercise.instructions = toU16(parser.value(instructions));
    // values() keeps the order of the command line, and runHint() counts by it: the first --hint
    // is hint 1.
    for (const QString& text : parser.values(hint))
        exercise.hints.push_back(toU16(text));
    exercise.cipher = cipher->cipher;
    exercise.answerDigest = platform::exerciseAnswerDigest(letters).toStdString();
    // Counts letters only: "Hi, Bob!" gives 5, not 8.
    exercise.answerLength = letters.size();
    // An empty digest means that making it failed. Without this test the document would go out
    // with nothing to check an answer against.
    if (exercise.answerDigest.empty())
        return refuse(analysis::kOutOfMemory);

    // Only the fields meant for the student are set. The plain text and key boxes stay as a new
    // document has them.
    workbench::WorkbenchDocument document;
    document.cipherText = cipherText.text();
    document.cipher = cipher->cipher;
    document.preserve = preserveChecked;
    document.exercise = std::move(exercise);
    writeStdoutBytes(platform::encodeCryptDocument(document));
    return kExitOk;
}

// Wrong answers and refusals share exit status 1. A script that must tell them apart has to look
// at standard output, where only a finished check writes "Right." or "Not yet."
int runCheck(const QStringList& args) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // No options are declared, so an argument that begins with a dash is an error here, except a
    // lone "-" or what follows "--".
    if (!parser.parse(args))
        return usageError(parser.errorText(), kCheckUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QCoreApplication::translate("ciphendo-cli", "Missing EXERCISE."),
                          kCheckUsage);
    if (positional.size() > 2)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          kCheckUsage);
    const QString answerPath = positional.value(1);
    // An empty path counts as standard input too, so "check -" with no answer file is refused like
    // "check - -". The first read would use up the input and leave nothing for the second.
    if (isStandardInput(positional[0]) && isStandardInput(answerPath))
        return usageError(QCoreApplication::translate("ciphendo-cli",
                                                      "standard input (-) can be read only once."),
                          kCheckUsage);
    const auto document = readExerciseDocument(positional[0]);
    if (!document)
        return kExitRefused;
    // A list, because one piece of work can be read in more than one way, as the plain text or as
    // a key.
    std::vector<std::string> candidates;
    if (platform::isDocumentPath(answerPath)) {
        // The student's saved work: its Plain Text box, or its Key box with the exercise's
        // cipher (or the one the student chose), as "Check answer" in the workbench takes them.
        const auto work = readDocumentOrSayWhy(answerPath);
        if (!work)
            return kExitRefused;
        // The cipher text comes from the exercise and not from the student's file, so a changed
        // Cipher Text box in the saved work has no effect on the result.
        candidates =
            exercises::ExerciseSession(*document->exercise, 0, false)
                .checkCandidates(work->plainText, document->cipherText, work->key, work->cipher);
    } else {
        QString error;
        const auto answer = readInputText(answerPath, error);
        if (!answer)
            return refuse(error);
        // The exercise and its cipher text go along with the answer, since an answer that is a key
        // means something only together with them.
        candidates =
            exercises::answerCandidates(*document->exercise, document->cipherText, *answer);
    }
    // What a marking script reads, in English whatever the locale.
    if (platform::matchesExerciseAnswer(*document->exercise, candidates)) {
        writeStdoutLine(u"Right.");
        return kExitOk;
    }
    writeStdoutLine(u"Not yet.");
    return kExitRefused;
}

// The form of N is checked before the document is read, its upper limit only afterwards, because
// that depends on how many hints the document holds.
int runHint(const QStringList& args) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(args))
        return usageError(parser.errorText(), kHintUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return usageError(
            positional.size() < 2
                ? QCoreApplication::translate("ciphendo-cli", "Missing EXERCISE or N.")
                : QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
            kHintUsage);
    bool ok = false;
    const int number = positional[1].toInt(&ok);
    // "0" and "two" both stop here. The lower limit also makes the cast to an unsigned size and
    // the subtraction further down sound.
    if (!ok || number < 1)
        return usageError(
            QCoreApplication::translate("ciphendo-cli",
                                        "N is the number of a hint, 1 for the first, not \"%1\".")
                .arg(positional[1]),
            kHintUsage);
    const auto document = readExerciseDocument(positional[0]);
    if (!document)
        return kExitRefused;
    const std::vector<std::u16string>& hints = document->exercise->hints;
    if (static_cast<std::size_t>(number) > hints.size())
        return refuse(
            hints.empty()
                ? QCoreApplication::translate("ciphendo-cli", "The exercise has no hints.")
                : QCoreApplication::translate("ciphendo-cli",
                                              "N is more than the exercise's hints (%1).")
                      .arg(hints.size()));
    // N counts from 1 and the vector from 0: with three hints, N = 3 reads index 2, and N = 4 was
    // refused above.
    writeStdoutLine(hints[static_cast<std::size_t>(number) - 1]);
    return kExitOk;
}

} // namespace

// The whole text is one translation message, looked up by its English wording. A change to a
// single word here leaves existing translations unmatched until they are updated.
QString exerciseHelp() {
    return QCoreApplication::translate(
        "ciphendo-cli",
        R"help(Usage: ciphendo-cli exercise make CIPHER (-k KEY | --random-key SIZE) [-p]
                 [--title TEXT] [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
       ciphendo-cli exercise check EXERCISE [ANSWER-FILE|-]
       ciphendo-cli exercise hint EXERCISE N

Exercises that check themselves: a workbench document (.crypt) with a cipher text, a title,
instructions and hints, and the answer kept only as a salted Argon2id digest of its letters,
never in the clear.

  make       encrypts the plain text of FILE (or standard input) with CIPHER and writes the
             exercise document to standard output. Encryption keeps its lock, as with
             encrypt (--unlock). The workbench opens it with its title, instructions and
             hints above the boxes.
    -k, --key KEY          the key, as encrypt takes it
    --random-key SIZE      a key drawn from the system's random source, new at every run,
                           written to standard error: SIZE letters (vigenere, autokey) or
                           columns (columnar, 2 or more; up to 100); caesar draws a shift
                           and substitution a whole alphabet, whatever SIZE is
    -p, --preserve         keep case, spaces and punctuation in the cipher text
    --title, --instructions TEXT   what the student reads
    --hint TEXT            a hint; give it again for the next one
  check      prints "Right." (exit status 0) when the answer in ANSWER-FILE (or standard
             input) is the exercise's plain text, whatever its case, blanks and
             punctuation, or, where the exercise names its cipher, its key; otherwise
             "Not yet." (exit status 1). Nothing of the answer is shown either way. An
             ANSWER-FILE named *.crypt is the student's saved work: its Plain Text box, or
             its Key box, is checked as "Check answer" in the workbench checks it.
  hint       prints hint N (1 for the first).

  for student in ana ben cleo; do
      ciphendo-cli exercise make vigenere --random-key 6 text.txt >$student.crypt 2>$student.key
  done
  ciphendo-cli exercise check ana.crypt answer-from-ana.txt

Exit status: 0 done (check: right), 1 refused or (check) not yet, 2 usage error, 3 the
cipher's encryption is locked.
)help");
}

// args[0] is the command's own name, so the subcommand stands at index 1.
int runExercise(const QStringList& args) {
    // value() returns an empty string when there is no such argument, which leads to the "Missing"
    // message at the end.
    const QString sub = args.value(1);
    // mid(1) leaves the subcommand's name in front. QCommandLineParser takes the first entry for
    // the program name and skips it, so cutting that off as well would lose the first real
    // argument.
    if (sub == QLatin1String("make"))
        return runMake(args.mid(1));
    if (sub == QLatin1String("check"))
        return runCheck(args.mid(1));
    if (sub == QLatin1String("hint"))
        return runHint(args.mid(1));
    return usageError(
        sub.isEmpty()
            ? QCoreApplication::translate("ciphendo-cli", "Missing make, check or hint.")
            : QCoreApplication::translate("ciphendo-cli", "Unknown exercise command \"%1\".")
                  .arg(sub),
        kExerciseUsage);
}

} // namespace ciphendo::cli
