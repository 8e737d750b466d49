// SPDX-License-Identifier: GPL-3.0-or-later
// solve: breaks a cipher text with one of the five solvers; and the analyses that find key
// lengths and languages (analyze ioc | kasiski | key-lengths | language).
#include "cli/cli_commands.h"
#include "cli/cli_document_input.h"
#include "cli/cli_io.h"
#include "cli/cli_job.h"

#include "core/analysis/cipher_identification.h"
#include "core/analysis/index_of_coincidence.h"
#include "core/analysis/kasiski.h"
#include "core/analysis/key_lengths.h"
#include "core/analysis/messages.h"
#include "core/breaking/solver.h"
#include "core/breaking/word_pattern_text.h"
#include "core/language/fitness.h"
#include "core/language/language_guess.h"
#include "core/language/language_stats.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <new>

namespace ciphendo::cli {

namespace {

// Shown with every usage error of solve, those from cipherArgument included. Nothing ties it to
// the options that runSolve declares, so a new option has to be added in both places.
const QString kSolveUsage =
    QStringLiteral("ciphendo-cli solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] "
                   "[--words] [--from-document FIELD] [FILE]");
// The modes named here are the ones isBreakingAnalysisMode accepts; the two lists are kept in step
// by hand.
const QString kAnalyzeUsage =
    QStringLiteral("ciphendo-cli analyze ioc|kasiski|key-lengths|language|identify "
                   "[--language LANG] "
                   "[--from-document FIELD] [FILE]");

// Serves both the "Unknown language" errors and the help texts, so a language added to
// language::languages() appears in all of them without further change.
QString languageList() {
    QStringList codes;
    for (const language::LanguageStats& stats : language::languages())
        codes << QString::fromLatin1(stats.code().data(),
                                     static_cast<qsizetype>(stats.code().size()));
    return codes.join(QStringLiteral(", "));
}

// A language option's value; nullptr with `ok` false when it names no known language.
const language::LanguageStats* parseLanguage(const QString& value, bool& ok) {
    // The bytes need a name of their own: the string_view below only points into them, and they
    // must live until findLanguage returns.
    const QByteArray name = value.toUtf8();
    const language::LanguageStats* stats = language::findLanguage(
        std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    ok = stats != nullptr;
    return stats;
}

void printLine(const QString& line) {
    writeStdoutLine(toU16(line));
}

// Fixed notation, never an exponent, and QString::number writes a decimal point whatever the
// locale. Reports therefore look the same on every machine: number(1.0 / 26, 5) gives "0.03846".
QString number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// A view need not end in a null character, so its length is passed along instead of being searched
// for.
QString fromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of FILE or standard input (or of a box of the document there, with
// --from-document); nullopt with the message already written.
std::optional<std::u16string> readText(const QCommandLineParser& parser,
                                       const QStringList& positional, qsizetype fileIndex) {
    // Filled by readCommandInput when it fails. It is written to standard error here, so callers
    // only return kExitRefused and must not report the failure again.
    QString error;
    auto text = readCommandInput(
        parser, positional.size() > fileIndex ? positional[fileIndex] : QString(), error);
    if (!text)
        writeStderrLine(error);
    return text;
}

} // namespace

// The comparison is exact, upper and lower case included. runBreakingAnalysis does not reject a
// mode it does not know: its last branch would treat it as "language". Callers test the mode here
// first, and a mode added to this list needs its own branch there.
bool isBreakingAnalysisMode(const QString& mode) {
    return mode == QLatin1String("ioc") || mode == QLatin1String("kasiski") ||
           mode == QLatin1String("key-lengths") || mode == QLatin1String("language") ||
           mode == QLatin1String("identify");
}

// Every option is checked before the text is read, so a mistake is reported at once instead of
// after the user has typed or piped a long text. Standard output gets nothing until a solution has
// passed all the tests, which lets a script take any output as an answer.
int runSolve(const QStringList& args) {
    QCommandLineParser parser;
    // Makes "-words" mean "--words". In Qt's default mode it would be taken apart into the
    // one-letter options -w, -o, -r, -d and -s.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption languageOption(
        {QStringLiteral("l"), QStringLiteral("language")},
        QCoreApplication::translate("ciphendo-cli", "The plain text's language."),
        QStringLiteral("LANG"));
    const QCommandLineOption keyLengthOption(
        QStringLiteral("key-length"),
        QCoreApplication::translate("ciphendo-cli", "The key length."), QStringLiteral("L"));
    const QCommandLineOption fixOption(
        QStringLiteral("fix"), QCoreApplication::translate("ciphendo-cli", "Fixed letters."),
        QStringLiteral("PARTIAL"));
    const QCommandLineOption wordsOption(
        QStringLiteral("words"),
        QCoreApplication::translate("ciphendo-cli",
                                    "The plain text with its words separated by blanks."));
    parser.addOptions(
        {languageOption, keyLengthOption, fixOption, wordsOption, fromDocumentOption()});
    // parse() rather than process(), which would print the error and end the process itself; here
    // the caller gets an exit status back. Qt skips the first entry as the program's name, which
    // is the command word here, so positional arguments start with CIPHER.
    if (!parser.parse(args))
        return usageError(parser.errorText(), kSolveUsage);
    if (const auto bad = checkFromDocument(parser))
        return usageError(*bad, kSolveUsage);
    const QStringList positional = parser.positionalArguments();
    // cipherArgument sets this when it returns nullptr, and has reported the mistake by then; it
    // is read in that case only.
    int failure = kExitOk;
    const ciphers::CipherInfo* info = cipherArgument(positional, kSolveUsage, failure);
    if (info == nullptr)
        return failure;

    breaking::SolveOptions options;
    if (parser.isSet(languageOption)) {
        bool ok = false;
        // The pointer is left at its default when the option is missing, which leaves the choice
        // of language to the solver.
        options.language = parseLanguage(parser.value(languageOption), ok);
        if (!ok)
            return usageError(
                QCoreApplication::translate("ciphendo-cli", "Unknown language \"%1\" (%2).")
                    .arg(parser.value(languageOption), languageList()),
                kSolveUsage);
    }
    if (parser.isSet(keyLengthOption)) {
        // For columnar the number means columns, for the other two the letters of the key. The
        // remaining ciphers refuse the option rather than ignore it, so nobody believes it
        // narrowed the search.
        if (info->cipher != ciphers::Cipher::Vigenere && info->cipher != ciphers::Cipher::Autokey &&
            info->cipher != ciphers::Cipher::Columnar)
            return usageError(
                QCoreApplication::translate(
                    "ciphendo-cli", "--key-length applies to vigenere, autokey and columnar only."),
                kSolveUsage);
        const auto length = parsePositiveCount(parser.value(keyLengthOption));
        if (!length)
            return usageError(QCoreApplication::translate(
                                  "ciphendo-cli", "--key-length needs a positive whole number."),
                              kSolveUsage);
        options.keyLength = *length;
    }
    if (parser.isSet(fixOption)) {
        if (info->cipher != ciphers::Cipher::Substitution)
            return usageError(
                QCoreApplication::translate("ciphendo-cli", "--fix applies to substitution only."),
                kSolveUsage);
        // The partial key is parsed here only to test it: the solver gets the text in
        // options.fixedKey. Testing it now makes a malformed one a usage error, before any input
        // is read.
        options.fixedKey = toU16(parser.value(fixOption));
        std::u16string error;
        if (!breaking::parseFixedKey(options.fixedKey, error))
            return usageError(toQString(error), kSolveUsage);
    }

    const auto cipherText = readText(parser, positional, 1);
    if (!cipherText)
        return kExitRefused;

    // Both variables are declared outside the job because the lambda fills them by reference; they
    // are read only once runCliJob has returned.
    breaking::SolveResult result;
    bool outOfMemory = false;
    const bool finished = runCliJob(QCoreApplication::translate("ciphendo-cli", "Solving..."),
                                    [&](std::stop_token stop, const ProgressFn& progress) {
                                        try {
                                            result = breaking::solve(info->cipher, *cipherText,
                                                                     options, stop, progress);
                                        } catch (const std::bad_alloc&) {
                                            // The failure becomes a flag inside the job and is
                                            // reported after it. The assignment to result did not
                                            // happen then, so the flag has to be tested before
                                            // result.solved().
                                            outOfMemory = true;
                                        }
                                    });
    // A stop can show in the job's return value or in the solver's status, and both give the same
    // exit status. It is tested first, so that an interrupted search is not reported as a text
    // without a solution.
    if (!finished || result.status == breaking::SolveStatus::Stopped)
        return kExitInterrupted;
    if (outOfMemory) {
        writeStderrLine(analysis::kOutOfMemory);
        return kExitRefused;
    }
    if (!result.solved()) {
        writeStderrLine(result.message);
        return kExitRefused;
    }
    // A key that leaves the text unreadable is no answer: a script must not take it for one.
    if (!result.readsAsLanguage()) {
        // The rejected key and its score go to standard error only; standard output stays empty,
        // as with the other refusals.
        writeStderrLine(breaking::notReadingMessage(result, options));
        return kExitRefused;
    }
    const breaking::Candidate& best = result.best();
    writeStdoutLine(best.key);
    // The hint goes to standard error because standard output has a fixed form: the key on its
    // first line, then the plain text. A line between them would be read as part of the text.
    if (best.unpaddedColumnar)
        writeStderrLine(toU16(QCoreApplication::translate(
            "ciphendo-cli", "The key reads the unpadded form: decrypt columnar --unpadded.")));
    // Ends with a line break like every report of lines; one the text ends with is enough.
    // A cipher text that kept its word breaks shows its own words; a letters-only one is split
    // by the language's.
    const std::u16string plain =
        parser.isSet(wordsOption) ? breaking::spacedPlainText(best) : best.plainText;
    // "AB\n" is written unchanged and "AB" gets a line break added. An empty plain text does not
    // end with one either, so it becomes an empty line.
    if (plain.ends_with(u'\n'))
        writeStdout(plain);
    else
        writeStdoutLine(plain);
    return kExitOk;
}

// The modes share one preparation: parse, read, count the letters, settle on a language. identify
// leaves before the last step, because for it a missing language has a meaning of its own. Each
// other mode prints its lines in one branch of the chain at the end.
int runBreakingAnalysis(const QStringList& args) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QCoreApplication::translate("ciphendo-cli", "The plain text's language."),
        QStringLiteral("LANG"));
    parser.addOption(languageOption);
    parser.addOption(fromDocumentOption());
    if (!parser.parse(args))
        return usageError(parser.errorText(), kAnalyzeUsage);
    if (const auto bad = checkFromDocument(parser))
        return usageError(*bad, kAnalyzeUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 2)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          kAnalyzeUsage);
    // value(0) gives an empty string when there is no argument, where positional[0] would read
    // past the end of the list.
    const QString mode = positional.value(0);
    const language::LanguageStats* chosen = nullptr;
    if (parser.isSet(languageOption)) {
        bool ok = false;
        chosen = parseLanguage(parser.value(languageOption), ok);
        if (!ok)
            return usageError(
                QCoreApplication::translate("ciphendo-cli", "Unknown language \"%1\" (%2).")
                    .arg(parser.value(languageOption), languageList()),
                kAnalyzeUsage);
        // This mode ranks all the languages, so one chosen beforehand would have no effect; it is
        // refused instead of dropped. The name is looked up first, so an unknown language is
        // reported as unknown in this mode too.
        if (mode == QLatin1String("language"))
            return usageError(
                QCoreApplication::translate("ciphendo-cli",
                                            "--language does not apply to the language mode."),
                kAnalyzeUsage);
    }
    const auto text = readText(parser, positional, 1);
    if (!text)
        return kExitRefused;
    const language::Letters letters = language::letterIndices(*text);
    // The limit applies to the letters found, not to the length of the text, so a long text of
    // digits can still be too short. ioc, kasiski and key-lengths share one minimum; the other two
    // modes have their own.
    const std::size_t minimum =
        mode == QLatin1String("language")   ? language::kMinimumLettersForLanguageGuess
        : mode == QLatin1String("identify") ? analysis::kMinimumLettersForIdentification
                                            : analysis::kMinimumLettersForKeyLengths;
    if (letters.size() < minimum) {
        writeStderrLine(
            QCoreApplication::translate("ciphendo-cli",
                                        "The text is too short: at least %1 letters are needed.")
                .arg(minimum));
        return kExitRefused;
    }
    // Has to come before the default language is chosen below: chosen may still be nullptr here,
    // and identifyCipher is meant to see that.
    if (mode == QLatin1String("identify")) {
        // Its own comparisons choose the language for each statistic unless one is given.
        writeStdout(
            analysis::identificationReport(analysis::identifyCipher(letters, chosen), u"\n"));
        return kExitOk;
    }
    // The default language: the one whose letter frequencies the text's match best, in any
    // order (a monoalphabetic cipher only renames the letters). A text too short to guess
    // from is compared with English, as the workbench's charts do; the report names it.
    if (!chosen) {
        // The front entry is taken as the best match. An empty list falls back on English, so
        // chosen is never null from here on and the branches below dereference it without a test.
        const auto guesses = language::guessLanguageUnderSubstitution(letters);
        chosen = guesses.empty() ? &language::english() : guesses.front().language;
    }
    // The longest key length considered, derived from the number of letters. It bounds the rows of
    // ioc, the factors of kasiski and the ranking of key-lengths alike.
    const std::size_t maxLength = analysis::maxKeyLengthFor(letters.size());

    if (mode == QLatin1String("ioc")) {
        const double ioc = analysis::indexOfCoincidence(letters);
        printLine(QStringLiteral("letters: %1").arg(letters.size()));
        printLine(QStringLiteral("index of coincidence: %1").arg(number(ioc, 5)));
        printLine(QStringLiteral("%1: %2").arg(fromView(chosen->name()),
                                               number(chosen->indexOfCoincidence(), 5)));
        // The chance that two letters drawn evenly from 26 are equal. Written as 1.0 because 1 /
        // 26 in whole numbers would be 0.
        printLine(QStringLiteral("random: %1").arg(number(1.0 / 26, 5)));
        // Works from the unrounded index, not from the five decimals printed above, so recomputing
        // it from the report can differ slightly.
        printLine(QStringLiteral("friedman key length: %1")
                      .arg(number(analysis::friedmanKeyLength(ioc, *chosen), 2)));
        // Length 1 puts the whole text in a single column and serves as the baseline. At length 3
        // the columns hold letters 1, 4, 7 and so on, 2, 5, 8 and 3, 6, 9; a true key length shows
        // as a mean close to the language's index.
        for (std::size_t length = 1; length <= maxLength; ++length) {
            QStringList columns;
            for (double c : analysis::columnIndexOfCoincidence(letters, length))
                columns << number(c, 4);
            // Each arg() fills the lowest marker still open, so the order of the calls matters:
            // the length takes %1, then the mean and the joined columns take %2 and %3 together.
            printLine(QStringLiteral("key length %1: %2 (%3)")
                          .arg(length)
                          .arg(number(analysis::meanColumnIndexOfCoincidence(letters, length), 5),
                               columns.join(QLatin1Char(' '))));
        }
    } else if (mode == QLatin1String("kasiski")) {
        // A text without repeats is no failure: both loops then print nothing and the exit status
        // is still kExitOk.
        const analysis::KasiskiResult r = analysis::kasiski(letters, maxLength);
        for (const analysis::KasiskiRepeat& repeat : r.repeats) {
            QStringList positions, distances;
            for (std::size_t p : repeat.positions)
                positions << QString::number(p);
            for (std::size_t d : repeat.distances)
                distances << QString::number(d);
            printLine(QStringLiteral("repeat %1: positions %2; distances %3")
                          .arg(toQString(repeat.sequence), positions.join(QLatin1Char(' ')),
                               distances.join(QLatin1Char(' '))));
        }
        // Lengths that divide no distance are left out. With the distances 10, 15, 20 and 12,
        // length 5 divides three of them and gives "factor 5: 3 of 4 distances".
        for (const analysis::KasiskiFactor& f : r.factors)
            if (f.distances > 0)
                printLine(QStringLiteral("factor %1: %2 of %3 distances")
                              .arg(f.keyLength)
                              .arg(f.distances)
                              .arg(r.totalDistances));
    } else if (mode == QLatin1String("key-lengths")) {
        // Shifts run to four times the longest key length, because a key repeats its coincidences
        // at its multiples: length 6 shows at 12 and 18 as well. Half the text is the other bound.
        // With maxLength 20, 100 letters give min(50, 80) = 50 and 400 letters give min(200, 80) =
        // 80.
        const auto rates =
            analysis::letterAutocorrelation(letters, std::min(letters.size() / 2, maxLength * 4));
        QStringList peaks;
        for (std::size_t s : analysis::autocorrelationPeaks(rates))
            peaks << QString::number(s);
        printLine(QStringLiteral("autocorrelation peaks: %1").arg(peaks.join(QLatin1Char(' '))));
        // The ranking is handed the letters, not the rates computed above, which serve the line of
        // peaks only. Changing the range of shifts there does not change these scores.
        for (const analysis::KeyLengthCandidate& c :
             analysis::rankKeyLengths(letters, *chosen, maxLength))
            printLine(QStringLiteral("%1: %2 (column ioc %3, kasiski %4, autocorrelation %5)")
                          .arg(c.keyLength)
                          .arg(number(c.score, 3), number(c.columnIndex, 5),
                               number(c.kasiskiShare, 3), number(c.autocorrelation, 5)));
    } else {
        // Compares the letters as they stand, unlike guessLanguageUnderSubstitution above, which
        // allows for renamed letters. Enciphered text therefore scores low here even when its
        // language is among those listed.
        for (const language::LanguageGuess& g : language::guessLanguage(letters))
            printLine(QStringLiteral("%1 %2: %3")
                          .arg(fromView(g.language->code()), fromView(g.language->name()),
                               number(g.score, 3)));
    }
    return kExitOk;
}

// The English text is also the key by which its translation is found, so changing even a blank in
// it makes existing translations miss and the English appear. The call to arg() belongs to the
// first part only; a %1 in the second would be printed as it is.
QString solveHelp() {
    return QCoreApplication::translate(
               "ciphendo-cli",
               R"help(Usage: ciphendo-cli solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL]
                         [--from-document FIELD] [FILE]

Breaks a cipher text read from FILE, or from standard input when FILE is missing. Prints the
key on the first line, in the form that "ciphendo-cli decrypt CIPHER -k KEY" takes, then the
plain text exactly as that decryption gives it: in preserve mode, unless the cipher text is
in the letters-only form (upper-case letters, in groups of four or in one run), which gives
the letters-only result. Autokey always gives the letters-only result, and the substitution
decryption always writes one run of upper-case letters.

  CIPHER              caesar         every shift ranked by n-gram fitness
                      vigenere       key length by index of coincidence, Kasiski and
                                     autocorrelation, key letters by chi-squared, polished
                      autokey        the primer's length and letters
                      substitution   simulated annealing on quadgrams, with restarts
                      columnar       the number of columns and their order (every order
                                     up to 7 columns, hill climbing beyond); the padding
                                     of the last row is left out of the scores
  -l, --language LANG %1 (default: every language is tried, or the text's letters choose)
  --key-length L      vigenere, autokey: the key length; columnar: the number of columns
  --fix PARTIAL       substitution: 26 characters, the cipher letter of each of A to Z as
                      far as known, "." where not (from the manual substitution board)
  --from-document FIELD
                      FILE (or standard input) is a workbench document (.crypt); the
                      text is its box FIELD: plain | cipher | key | analysis

The search is deterministic: the same text and options give the same answer. A long solve
shows its progress on standard error when that is a terminal; Ctrl+C stops it (exit status
130).
The answer counts only when its plain text reads as the language: its score (0 for the
language's typical text, far below for random letters) must clear what the solver makes of
texts that no key explains (random letters, another cipher's text) of the same length.
Exit status: 0 solved (the best key found, whose plain text reads as the language), 1
refused (no letters, too short, or no key makes the text read as the language: the message,
with the best key found and its score, on standard error), 2 usage error, 130 interrupted.
)help")
               .arg(languageList()) +
           // Its own paragraph, so that the option's text is translated on its own.
           QCoreApplication::translate("ciphendo-cli", R"help(
  --words             print the plain text with its words separated by single blanks, found
                      from the language's words: for a letters-only decryption (one run, or
                      groups of four); a decryption that keeps the text's spaces and
                      punctuation is printed as it is. The key line stays the same.
)help");
}

// The formats quoted here repeat the strings in runBreakingAnalysis, down to the random index of
// 0.03846, and have to be changed together with them. The language list fills the %1 that ends the
// first part; the identify part is translated separately and takes no argument.
QString breakingAnalysisHelp() {
    // The quoted output formats are what the commands print, in every language.
    return QCoreApplication::translate("ciphendo-cli", R"help(
The analyses that find a key's length and a text's language print one item a line:

  ioc                 "letters: N", "index of coincidence: X", the language's and random
                      letters' index ("English: X", "random: 0.03846"), "friedman key
                      length: X", then "key length L: MEAN (C1 C2 ...)" for each key length
                      L: the mean index of coincidence of its columns, and each column's
  kasiski             "repeat SEQUENCE: positions P1 P2 ...; distances D1 D2 ..." for each
                      repeated sequence of three letters or more, longest first, then
                      "factor L: N of M distances" for each key length L that divides N of
                      the M distances, most first
  key-lengths         "autocorrelation peaks: S1 S2 ..." (the shifts whose coincidences stand
                      out), then "L: SCORE (column ioc X, kasiski X, autocorrelation X)" for
                      each key length, most likely first
  language            "CODE NAME: SCORE" for each language, best first: how far the text as
                      it stands lies from the language's typical text of its length, in
                      standard deviations of such texts (0 typical, about -2 prose of
                      another kind; random letters and other languages fall far below)
  --language LANG     ioc, kasiski, key-lengths: the language to compare with (default: the
                      one whose letter frequencies the text matches best); %1
)help")
               .arg(languageList()) +
           QCoreApplication::translate("ciphendo-cli", R"help(
  identify            "NAME SCORE: EVIDENCE" for each cipher the text may be, most likely
                      first: NAME one of plain, caesar, substitution, vigenere, autokey,
                      columnar; SCORE from 0 to 1, how fully the evidence for it holds; the
                      evidence in words (the index of coincidence against the language's
                      and random letters', the letter shares as they stand, shifted and
                      sorted, the period whose columns coincide most, the autokey primer
                      whose chains decrypt best). --language fixes the language compared
                      with.
)help");
}

} // namespace ciphendo::cli
