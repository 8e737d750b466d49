// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's controller driven like the dialog: fuzzer texts typed into its boxes and its
// buttons pressed in any order. No error may leave a handler, a live section shows what the
// core computes from its boxes, and what a button writes is right: an exponent found solves
// x^e = y (mod n), the number of a text turns back into its letters.
#include "fuzz_input.h"
#include "impatient_job.h"

#include "core/bigint/arithmetic.h"
#include "core/common/map_form.h"
#include "core/modarith/live_sections.h"
#include "core/modarith/mod_arith_controller.h"
#include "core/modarith/modular_controls.h"
#include "core/modarith/text_numbers.h"
#include "core/numtheory/modular.h"
#include "core/text/text.h"

using namespace ciphendo;
using namespace ciphendo::modarith;
using bigint::Integer;

namespace {

// Jobs run on a thread and are cancelled after a short while, as an impatient user would;
// background work runs at once.
class Host final : public ModArithHost {
public:
    int messages = 0;
    void showMessage(const Message&) override { ++messages; }
    bool askYesNo(const Message&) override {
        ++messages;
        return true; // the impatient user's job is cancelled by runJob anyway
    }
    bool runJob(std::u16string_view, const Job& job) override { return fuzz::runImpatiently(job); }
    void runInBackground(std::function<Message()> work,
                         std::function<void(Message)> done) override {
        done(work());
    }
};

const ModularControl kBoxes[] = {
    ModularControl::Modulus,   ModularControl::Bits,      ModularControl::AddA,
    ModularControl::AddB,      ModularControl::MulA,      ModularControl::MulB,
    ModularControl::InvA,      ModularControl::PowA,      ModularControl::PowB,
    ModularControl::Generator, ModularControl::LogTarget, ModularControl::Text,
    ModularControl::Number};
const ModularControl kButtons[] = {ModularControl::IsPrime,      ModularControl::MakeBigPrime,
                                   ModularControl::IsGenerator,  ModularControl::FindExponent,
                                   ModularControl::TextToNumber, ModularControl::NumberToText};

std::u16string boxText(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        // A small number, sometimes signed: the arithmetic is reached quickly.
        std::string digits = std::to_string(data.ConsumeIntegralInRange<long>(-50, 5000));
        return {digits.begin(), digits.end()};
    }
    return fuzz::consumeText(data, 24);
}

std::optional<Integer> parsed(std::u16string_view text) {
    try {
        return Integer(text);
    } catch (const bigint::Error&) {
        return std::nullopt;
    }
}

} // namespace

// "Is Generator?" factors through GMP-ECM, whose known leak is suppressed only when the
// slow unwinder can see its frames (see tests/sanitizer/lsan.supp).
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    MapForm<modarith::ModularControl> form;
    Host host;
    ModArithController controller(form, host);
    controller.initialize();

    for (int step = 0; step < 24 && data.remaining_bytes() > 0; ++step) {
        if (data.ConsumeBool()) {
            const ModularControl box = data.PickValueInArray(kBoxes);
            form.setText(box, boxText(data));
            controller.onEditChanged(box);
            // The section of this operand, and every section after a new n, follows at once.
            const struct {
                LiveOp op;
                ModularControl a;
                std::optional<ModularControl> b; // none: one operand
                ModularControl result;
            } sections[] = {
                {LiveOp::Sum, ModularControl::AddA, ModularControl::AddB,
                 ModularControl::AddResult},
                {LiveOp::Product, ModularControl::MulA, ModularControl::MulB,
                 ModularControl::MulResult},
                {LiveOp::Inverse, ModularControl::InvA, std::nullopt, ModularControl::InvResult},
                {LiveOp::Power, ModularControl::PowA, ModularControl::PowB,
                 ModularControl::PowResult}};
            for (const auto& s : sections) {
                if (box != s.a && box != s.b && box != ModularControl::Modulus)
                    continue;
                const auto want =
                    liveResult(s.op, form.text(s.a), s.b ? form.text(*s.b) : std::u16string(),
                               form.text(ModularControl::Modulus));
                FUZZ_CHECK(want.has_value());
                FUZZ_CHECK(form.text(s.result) ==
                           (want->refused() ? want->message() : want->text()));
            }
            continue;
        }
        const ModularControl button = data.PickValueInArray(kButtons);
        const std::u16string logBefore = form.text(ModularControl::LogResult);
        const std::u16string numberBefore = form.text(ModularControl::Number);
        const std::u16string textBefore = form.text(ModularControl::Text);
        controller.onButtonClicked(button);
        if (button == ModularControl::FindExponent &&
            form.text(ModularControl::LogResult) != logBefore) {
            const auto e = parsed(form.text(ModularControl::LogResult));
            const auto n = parsed(form.text(ModularControl::Modulus));
            const auto x = parsed(form.text(ModularControl::Generator));
            const auto y = parsed(form.text(ModularControl::LogTarget));
            FUZZ_CHECK(e && n && x && y);
            FUZZ_CHECK(*e >= 1 && *e <= *n - 2 && numtheory::powMod(*x, *e, *n) == *y);
        }
        if (button == ModularControl::TextToNumber &&
            form.text(ModularControl::Number) != numberBefore) {
            const auto q = parsed(form.text(ModularControl::Number));
            FUZZ_CHECK(q && *q == *textToNumber(form.text(ModularControl::Text)));
        }
        // The letters written are the number's base-26 digits.
        if (button == ModularControl::NumberToText &&
            form.text(ModularControl::Text) != textBefore) {
            const std::u16string letters = form.text(ModularControl::Text);
            for (char16_t c : letters)
                FUZZ_CHECK(text::isUpper(c));
            const auto q = parsed(form.text(ModularControl::Number));
            FUZZ_CHECK(q && !letters.empty());
            // Units digit first; a count too small for the number keeps its lowest digits.
            if (*q >= 0)
                FUZZ_CHECK(*textToNumber(letters) ==
                           bigint::mod(*q, bigint::pow(Integer(26), letters.size())));
        }
    }
    return 0;
}
