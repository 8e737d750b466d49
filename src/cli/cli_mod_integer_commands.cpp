// SPDX-License-Identifier: GPL-3.0-or-later
// mod add, sub, mul, pow, inv, gcd, egcd, order, factor, next-prime, make-safe-prime: the
// helper's arithmetic for scripts. Each prints its answer on one line; the long ones show
// progress and stop at Ctrl+C like every long command.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "cli/cli_job.h"
#include "cli/cli_mod.h"

#include "core/bigint/random_generator.h"
#include "core/modarith/integer_operations.h"
#include "core/modarith/live_sections.h"
#include "core/numtheory/prime_search.h"

#include <QCoreApplication>

namespace ciphendo::cli {

namespace {

using modarith::IntegerOp;
using modarith::LiveOp;

// Prints a result, or its refusal on standard error.
int finish(const std::optional<TextResult>& result) {
    // An empty result, such as runMakeSafePrime gives when its search yields no prime, counts as
    // an interruption: nothing is printed.
    if (!result)
        return kExitInterrupted;
    if (result->refused()) {
        writeStderrLine(result->message());
        return kExitRefused;
    }
    writeStdoutLine(result->text());
    return kExitOk;
}

// Runs a computation as long work: on a worker, with progress, stopped by Ctrl+C.
template <class Compute> int runComputation(const QString& title, Compute compute) {
    // The job returns nothing, so its answer is left here, possibly by the worker thread; it is
    // read only after runCliJob has returned true. After an interruption it is dropped, even if it
    // was filled.
    std::optional<TextResult> result;
    if (!runCliJob(title, [&](std::stop_token stop, const ProgressFn& progress) {
            result = compute(stop, progress);
        }))
        return kExitInterrupted;
    return finish(result);
}

// One row of kOperations, which runOperation carries out. The table of subcommands keeps
// references to these rows, so they must last as long as it does.
struct Operation {
    const char* name;
    const char* usage;
    const char* title; // of its progress line
    IntegerOp op;
    // The exact count, used as both minimum and maximum. runOperation reads the first operand
    // unconditionally and the second when this is above 1, so it must be at least 1, and a third
    // would be ignored.
    int operands;
    // The modular live section the operation is with -n, if any.
    std::optional<LiveOp> live;
};

// Chooses between two calculators. `add 7 8 -n 5` has a live section and a modulus, so it goes to
// liveResult; `add 7 8` goes to integerOperation with an empty n. An operation without a live
// section, such as sub, goes to integerOperation with or without -n, as far as modulusUse allows.
int runOperation(const Operation& o, const QStringList& args) {
    const QString usage = QString::fromLatin1(o.usage);
    int failure = kExitUsage;
    const auto parsed = parseModArgs(args, o.operands, o.operands, usage, failure);
    if (!parsed)
        return failure;
    const std::u16string& a = parsed->operands[0];
    const std::u16string b = o.operands > 1 ? parsed->operands[1] : std::u16string();
    const std::u16string n = parsed->modulus;
    const QString title = QString::fromLatin1(o.title);
    // What counts is that -n was given, not what it holds: an empty value still goes to the live
    // section, whose result then carries the answer or the refusal.
    if (o.live && parsed->modulusGiven)
        return runComputation(title, [&](std::stop_token stop, const ProgressFn&) {
            return modarith::liveResult(*o.live, a, b, n, std::move(stop));
        });
    // These two checks must stay below the live branch: they judge the plain operation, and one
    // that takes no modulus itself may still have a live section that does.
    if (modarith::modulusUse(o.op) == modarith::ModulusUse::Required && !parsed->modulusGiven)
        return usageError(QCoreApplication::translate(
                              "ciphendo-cli", "Missing -n N: this operation works modulo N."),
                          usage);
    if (modarith::modulusUse(o.op) == modarith::ModulusUse::None && parsed->modulusGiven)
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "This operation takes no modulus."), usage);
    return runComputation(title, [&](std::stop_token stop, const ProgressFn& progress) {
        return modarith::integerOperation(o.op, a, b, n, std::move(stop), progress);
    });
}

// Stands apart from kOperations because it uses a live section alone: there is no plain form to
// fall back on, so a missing -n is a usage error.
int runInverse(const QStringList& args) {
    const QString usage = QStringLiteral("ciphendo-cli mod inv A -n N");
    int failure = kExitUsage;
    const auto parsed = parseModArgs(args, 1, 1, usage, failure);
    if (!parsed)
        return failure;
    if (!parsed->modulusGiven)
        return usageError(QCoreApplication::translate(
                              "ciphendo-cli", "Missing -n N: the inverse is taken modulo N."),
                          usage);
    // The inverse takes one number, so the second operand of liveResult is left empty.
    return runComputation(QCoreApplication::translate("ciphendo-cli", "Inverting..."),
                          [&](std::stop_token stop, const ProgressFn&) {
                              return modarith::liveResult(LiveOp::Inverse, parsed->operands[0], u"",
                                                          parsed->modulus, std::move(stop));
                          });
}

// Checks the number of bits before any work starts, then searches as a job. The prime is handed on
// as a TextResult so that finish prints it like the other answers.
int runMakeSafePrime(const QStringList& args) {
    const QString usage = QStringLiteral("ciphendo-cli mod make-safe-prime BITS");
    int failure = kExitUsage;
    const auto parsed = parseModArgs(args, 1, 1, usage, failure);
    if (!parsed)
        return failure;
    if (parsed->modulusGiven)
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "This operation takes no modulus."), usage);
    bool ok = false;
    const long bits = toQString(parsed->operands[0]).toLong(&ok);
    // Text that is not a whole number, or one too large for a long, leaves ok false and gets the
    // same message as a number out of range. Both limits are themselves accepted.
    if (!ok || bits < numtheory::kMinSafePrimeBits || bits > numtheory::kMaxSafePrimeBits) {
        writeStderrLine(
            QCoreApplication::translate("ciphendo-cli",
                                        "The number of bits of a safe prime must be from %1 to %2.")
                .arg(numtheory::kMinSafePrimeBits)
                .arg(numtheory::kMaxSafePrimeBits));
        // A wrong value ends with kExitRefused and no usage line, unlike a wrong count of
        // arguments.
        return kExitRefused;
    }
    return runComputation(
        QCoreApplication::translate("ciphendo-cli", "Looking for a safe prime..."),
        [&](std::stop_token stop, const ProgressFn& progress) -> std::optional<TextResult> {
            // Made inside the job, so the generator belongs to the thread that searches and lasts
            // for one search.
            bigint::RandomGenerator generator;
            const auto p = numtheory::makeSafePrime(generator, bits, std::move(stop), progress);
            if (!p)
                return std::nullopt;
            return TextResult::output(p->toU16String());
        });
}

// clang-format off
const Operation kOperations[] = {
    {"add", "ciphendo-cli mod add A B [-n N]", "Adding...", IntegerOp::Sum, 2, LiveOp::Sum},
    {"sub", "ciphendo-cli mod sub A B [-n N]", "Subtracting...", IntegerOp::Difference, 2, std::nullopt},
    {"mul", "ciphendo-cli mod mul A B [-n N]", "Multiplying...", IntegerOp::Product, 2, LiveOp::Product},
    {"pow", "ciphendo-cli mod pow A B [-n N]", "Raising to the power...", IntegerOp::Power, 2, LiveOp::Power},
    {"gcd", "ciphendo-cli mod gcd A B", "Greatest common divisor...", IntegerOp::Gcd, 2, std::nullopt},
    {"egcd", "ciphendo-cli mod egcd A B", "Extended Euclid...", IntegerOp::ExtendedGcd, 2, std::nullopt},
    {"order", "ciphendo-cli mod order X -n N", "Finding the order of x...", IntegerOp::Order, 1, std::nullopt},
    {"factor", "ciphendo-cli mod factor N", "Factoring...", IntegerOp::Factor, 1, std::nullopt},
    {"next-prime", "ciphendo-cli mod next-prime N", "Looking for the next prime...", IntegerOp::NextPrime, 1, std::nullopt},
};
// clang-format on

} // namespace

// The lambda captures the row by reference, which holds because kOperations lasts for the whole
// run; a copy local to the loop would be gone by the time the command is called. An entry whose
// name is already in the table is replaced without notice, so names must differ from those of
// addPrimeModCommands.
void addIntegerModCommands(ModCommandTable& table) {
    for (const Operation& o : kOperations)
        table[QString::fromLatin1(o.name)] = {
            QString::fromLatin1(o.usage),
            [&o](const QStringList& args) { return runOperation(o, args); }};
    // These two have functions of their own, which repeat the usage text for their error messages;
    // a change to one must be made in both places.
    table[QStringLiteral("inv")] = {QStringLiteral("ciphendo-cli mod inv A -n N"), runInverse};
    table[QStringLiteral("make-safe-prime")] = {
        QStringLiteral("ciphendo-cli mod make-safe-prime BITS"), runMakeSafePrime};
}

} // namespace ciphendo::cli
