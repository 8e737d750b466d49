// SPDX-License-Identifier: GPL-3.0-or-later
// mod is-prime, make-prime, is-generator, find-exponent, text-to-number, number-to-text:
// the helper's buttons, run through the same controller as the dialog.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "cli/cli_job.h"
#include "cli/cli_mod.h"

#include "core/bigint/integer.h"
#include "core/common/map_form.h"
#include "core/modarith/live_sections.h"
#include "core/modarith/mod_arith_controller.h"
#include "core/modarith/modular_controls.h"
#include "core/modarith/prime_messages.h"
#include "platform/translations.h"

#include <QCoreApplication>

namespace ciphendo::cli {

namespace {

using namespace modarith;

// The dialog's host for a terminal: messages are collected for the command to sort; long
// work runs as every long command's does, stopped by Ctrl+C.
class CliModHost final : public ModArithHost {
public:
    std::vector<Message> messages;
    bool interrupted = false;

    void showMessage(const Message& text) override { messages.push_back(text); }
    // A script cannot answer: the question is said on standard error and the work goes on,
    // to be stopped with Ctrl+C.
    bool askYesNo(const Message& text) override {
        writeStderrLine(text);
        return true;
    }

    bool runJob(std::u16string_view title, const Job& job) override {
        interrupted = !runCliJob(platform::translatedMessage(title), job);
        return !interrupted;
    }

    void runInBackground(std::function<Message()> work,
                         std::function<void(Message)> done) override {
        done(work());
    }
};

bool isAnswer(std::u16string_view m) {
    return m == kMsgIsPrime || m == kMsgNotPrime || m == kMsgGenerator || m == kMsgNotGenerator;
}
// Shown, then the operation goes on.
bool isNote(std::u16string_view m) {
    return m == kMsgUsingTwo || m == kMsgOutputTooLarge || m == kMsgInputTooLarge;
}

struct Button {
    ModularControl button;
    std::optional<ModularControl> outputBox; // none: the answer is a message
    // Boxes filled from the operands, in order, then the modulus box.
    std::vector<ModularControl> operandBoxes;
    // The dialog only warns of a modulus below the number, which no modulus of 0 or less
    // can encrypt at all: a script is told it is wrong.
    bool positiveModulus = false;
};

// Whether a modulus that is a number is one of 0 or less; one that is not a number is left
// to the controller's own message.
bool nonPositiveNumber(const std::u16string& text) {
    if (text.empty())
        return false;
    try {
        return bigint::Integer(text).sign() <= 0;
    } catch (const bigint::InvalidDigit&) {
        return false;
    }
}

int press(const Button& b, const ModArgs& args) {
    MapForm<ModularControl> form;
    CliModHost host;
    ModArithController controller(form, host);
    controller.initialize();
    for (std::size_t i = 0; i < b.operandBoxes.size(); ++i)
        form.setText(b.operandBoxes[i],
                     i < args.operands.size() ? args.operands[i] : std::u16string());
    form.setText(ModularControl::Modulus, args.modulus);
    const int writesBefore = b.outputBox ? form.writes(*b.outputBox) : 0;

    controller.onButtonClicked(b.button);

    if (host.interrupted)
        return kExitInterrupted; // like every command Ctrl+C stops: nothing more to say
    bool refused = false;
    for (const Message& message : host.messages) {
        const std::u16string m = message.english();
        if (isAnswer(m)) {
            writeStdoutLine(m);
        } else {
            writeStderrLine(message);
            refused = refused || !isNote(m);
        }
    }
    if (refused)
        return kExitRefused;
    if (b.outputBox && form.writes(*b.outputBox) > writesBefore)
        writeStdoutLine(form.text(*b.outputBox));
    return kExitOk;
}

void add(ModCommandTable& table, const char* name, const char* usage, int minOperands,
         int maxOperands, bool needsModulus, const Button& button) {
    const QString usageText = QString::fromLatin1(usage);
    table[QString::fromLatin1(name)] = {
        usageText, [=](const QStringList& args) {
            int failure = kExitUsage;
            const auto parsed = parseModArgs(args, minOperands, maxOperands, usageText, failure);
            if (!parsed)
                return failure;
            if (needsModulus && !parsed->modulusGiven)
                return usageError(QCoreApplication::translate("ciphendo-cli",
                                                              "Missing -n N: this operation "
                                                              "works on the modulus N."),
                                  usageText);
            if (button.positiveModulus && nonPositiveNumber(parsed->modulus))
                return refuse(Message(kLiveModulusNotPositive));
            return press(button, *parsed);
        }};
}

} // namespace

void addPrimeModCommands(ModCommandTable& table) {
    add(table, "is-prime", "ciphendo-cli mod is-prime -n N", 0, 0, true,
        {ModularControl::IsPrime, std::nullopt, {}});
    add(table, "make-prime", "ciphendo-cli mod make-prime BITS", 1, 1, false,
        {ModularControl::MakeBigPrime, ModularControl::Modulus, {ModularControl::Bits}});
    add(table, "is-generator", "ciphendo-cli mod is-generator [X] -n N", 0, 1, true,
        {ModularControl::IsGenerator, std::nullopt, {ModularControl::Generator}});
    add(table, "find-exponent", "ciphendo-cli mod find-exponent X Y -n N", 2, 2, true,
        {ModularControl::FindExponent,
         ModularControl::LogResult,
         {ModularControl::Generator, ModularControl::LogTarget}});
    add(table, "text-to-number", "ciphendo-cli mod text-to-number TEXT [-n N]", 1, 1, false,
        {ModularControl::TextToNumber, ModularControl::Number, {ModularControl::Text}, true});
    add(table, "number-to-text", "ciphendo-cli mod number-to-text Q [-n N]", 1, 1, false,
        {ModularControl::NumberToText, ModularControl::Text, {ModularControl::Number}, true});
}

} // namespace ciphendo::cli
