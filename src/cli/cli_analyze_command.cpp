// SPDX-License-Identifier: GPL-3.0-or-later
// analyze: the workbench's analysis reports for a cipher text from a file or standard input.
#include "cli/cli_commands.h"
#include "cli/cli_document_input.h"
#include "cli/cli_io.h"
#include "cli/cli_job.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/messages.h"
#include "core/analysis/vigenere_frequency.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <new>
#include <optional>

namespace ciphendo::cli {

namespace {

// Passed along with each usage error below.
const QString kUsage =
    QStringLiteral("ciphendo-cli analyze MODE [--key-length L] [--from-document FIELD] [FILE]");
// Fills the %1 of the missing mode message and the %2 of the unknown mode message. It also names
// the modes that runBreakingAnalysis() handles, so a new mode there belongs in this list too.
const QString kModes =
    QStringLiteral("frequency | digraphs | autocorrelation | "
                   "vigenere-frequency | ioc | kasiski | key-lengths | language | identify");

// The analysis box holds LF line breaks, and the report goes out exactly as the box shows it.
constexpr std::u16string_view kLineBreak = u"\n";

// The counting analyses take the text a block at a time, so any length counts in the same
// little memory.
template <typename Counter>
std::optional<QString> countBlocks(const QCommandLineParser& parser, const QString& path,
                                   Counter& counter) {
    // An empty result means the whole text was counted. After an error the counter may hold the
    // counts of the blocks read so far, so callers refuse without formatting it.
    return readCommandBlocks(
        parser, path,
        [&counter](std::u16string_view block) {
            counter.add(block);
            return true;
        },
        kCountedBlockBytes);
}

} // namespace

// Looks for the mode by hand first, because the breaking analyses have options this parser would
// reject. After that, everything wrong with the arguments is reported before any input is read,
// and each mode writes its report only once the input has been read to the end.
int runAnalyze(const QStringList& args) {
    // The key-length and language analyses take options of their own.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--"))
            break;
        // The first argument without a dash is the mode, and the scan ends there. In "analyze
        // frequency ioc" the word ioc is therefore a file name and does not select the ioc
        // analysis.
        if (!args[i].startsWith(QLatin1Char('-'))) {
            if (isBreakingAnalysisMode(args[i]))
                return runBreakingAnalysis(args);
            break;
        }
        // These options take the next argument as their value. In "--key-length 5 kasiski" the 5
        // must be stepped over, or it would be taken for the mode and kasiski never seen. The form
        // "--key-length=5" is one argument and needs no step. If the value is absent, the index
        // just runs past the end and the loop stops.
        if (args[i] == QLatin1String("-l") || args[i] == QLatin1String("--key-length") ||
            args[i] == QLatin1String("--language") || args[i] == QLatin1String("--from-document"))
            ++i;
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption keyLength(
        {QStringLiteral("l"), QStringLiteral("key-length")},
        QCoreApplication::translate("ciphendo-cli",
                                    "The answer to the key length question of vigenere-frequency."),
        QStringLiteral("L"));
    parser.addOption(keyLength);
    parser.addOption(fromDocumentOption());
    // parse() only reports failure, where process() would print its own message and exit, so the
    // error can go out with this command's usage text.
    if (!parser.parse(args))
        return usageError(parser.errorText(), kUsage);
    if (const auto bad = checkFromDocument(parser))
        return usageError(*bad, kUsage);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "Missing MODE (%1).").arg(kModes), kUsage);
    if (positional.size() > 2)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          kUsage);
    const QString& mode = positional[0];
    const bool vigenere = mode == QLatin1String("vigenere-frequency");
    // The breaking modes have normally left through the scan above, so four modes remain valid
    // here.
    if (!vigenere && mode != QLatin1String("frequency") && mode != QLatin1String("digraphs") &&
        mode != QLatin1String("autocorrelation"))
        return usageError(QCoreApplication::translate("ciphendo-cli", "Unknown mode \"%1\" (%2).")
                              .arg(mode, kModes),
                          kUsage);
    // Refused rather than ignored, so nobody takes a plain frequency report for one made with
    // their key length.
    if (!vigenere && parser.isSet(keyLength))
        return usageError(QCoreApplication::translate(
                              "ciphendo-cli", "--key-length applies to vigenere-frequency only."),
                          kUsage);
    // The answer the question's box would take; anything else (a sign, a letter, nothing)
    // would be read as no answer and give a report of empty columns.
    std::optional<std::size_t> length;
    if (parser.isSet(keyLength)) {
        length = parsePositiveCount(parser.value(keyLength));
        if (!length)
            return usageError(QCoreApplication::translate(
                                  "ciphendo-cli", "--key-length needs a positive whole number."),
                              kUsage);
    }

    // An empty path stands for the FILE argument being left out.
    const QString path = positional.size() == 2 ? positional[1] : QString();
    if (mode == QLatin1String("frequency")) {
        // Only ASCII letters count, so the bytes are counted as they are, undecoded.
        analysis::LetterCounter counter;
        // In UTF-8 every byte of a character outside ASCII is 0x80 or above, so such a character
        // cannot add a letter even when a block ends in the middle of it.
        if (const auto error = readCommandBytes(
                parser, path,
                [&counter](std::span<char> block) {
                    counter.add(std::string_view(block.data(), block.size()));
                    return true;
                },
                kCountedBlockBytes))
            return refuse(*error);
        writeStdout(analysis::formatFrequency(counter.counts(), kLineBreak));
    } else if (mode == QLatin1String("digraphs")) {
        analysis::DigraphCounter counter;
        if (const auto error = countBlocks(parser, path, counter))
            return refuse(*error);
        writeStdout(analysis::formatDigraphs(counter.table(), kLineBreak));
    } else if (vigenere) {
        // No option is the question cancelled.
        constexpr std::size_t kLargest = std::numeric_limits<int>::max();
        // The length is capped before the cast to int. With a 64-bit size_t, 5000000000 becomes
        // 2147483647; a bare cast would typically wrap it to 705032704, a different key length.
        analysis::VigenereFrequencyCounter counter(
            length ? static_cast<int>(std::min(*length, kLargest)) : -1, kLineBreak.size());
        // Asked before reading, so that a long input is not read through for a report that is
        // already refused.
        if (counter.refusedBeforeText())
            return refuse(analysis::kOutOfMemory);
        if (const auto error = countBlocks(parser, path, counter))
            return refuse(*error);
        const TextResult result = counter.report(kLineBreak);
        // The report can still be refused after the counting, so this second check is needed
        // before text() is used.
        if (result.refused())
            return refuse(result.message());
        writeStdout(result.text());
    } else {
        QString error;
        // Unlike the counting modes, this one needs the whole text in memory, because
        // autocorrelationReport() takes it in one piece.
        const auto cipherText = readCommandInput(parser, path, error);
        if (!cipherText)
            return refuse(error);
        // Both variables live outside the job because the lambda hands its outcome back through
        // them. They are read only after runCliJob() has returned.
        std::optional<std::u16string> report;
        bool outOfMemory = false;
        const bool finished = runCliJob(
            QCoreApplication::translate("ciphendo-cli", "Computing the autocorrelation..."),
            [&](std::stop_token stop, const ProgressFn& progress) {
                try {
                    report =
                        analysis::autocorrelationReport(*cipherText, stop, progress, kLineBreak);
                } catch (const std::bad_alloc&) {
                    // Caught inside the job, so that running out of memory becomes an ordinary
                    // refusal instead of an exception leaving the lambda.
                    outOfMemory = true;
                }
            });
        // Must come before the test for an absent report: an interrupted job may have none either,
        // and would then be reported as out of memory.
        if (!finished)
            return kExitInterrupted;
        if (outOfMemory || !report)
            return refuse(analysis::kOutOfMemory);
        writeStdout(*report);
    }
    return kExitOk;
}

} // namespace ciphendo::cli
