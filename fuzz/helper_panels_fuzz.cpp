// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's side panels (more operations, the working, RSA, Diffie-Hellman) driven like
// the dialog: any texts in their boxes and their buttons pressed in any order. Every error
// ends as a message and nothing escapes a handler; long work is cancelled as an impatient
// user would.
#include "fuzz_input.h"
#include "impatient_job.h"

#include "core/common/map_form.h"
#include "core/modarith/panels_controller.h"

using namespace ciphendo;
using namespace ciphendo::modarith;
using M = ModularControl;

namespace {

class Host final : public ModArithHost {
public:
    bool yes = true;
    void showMessage(const Message&) override {}
    bool askYesNo(const Message&) override { return yes; }
    bool runJob(std::u16string_view, const Job& job) override { return fuzz::runImpatiently(job); }
    void runInBackground(std::function<Message()> work,
                         std::function<void(Message)> done) override {
        done(work());
    }
};

const M kBoxes[] = {M::Modulus, M::PowA, M::PowB,      M::InvA,       M::Generator, M::LogTarget,
                    M::OpA,     M::OpB,  M::RsaBits,   M::RsaP,       M::RsaQ,      M::RsaN,
                    M::RsaPhi,  M::RsaE, M::RsaD,      M::RsaMessage, M::RsaCipher, M::DhBits,
                    M::DhP,     M::DhG,  M::DhSecretA, M::DhSecretB,  M::DhPublicA, M::DhPublicB};
const M kButtons[] = {M::OpDifference,  M::OpSum,         M::OpProduct, M::OpPower,
                      M::OpGcd,         M::OpExtendedGcd, M::OpOrder,   M::OpFactor,
                      M::OpNextPrime,   M::OpSafePrime,   M::WorkPower, M::WorkInverse,
                      M::WorkGenerator, M::WorkLogarithm, M::RsaPrimes, M::RsaKeys,
                      M::RsaEncrypt,    M::RsaDecrypt,    M::DhPrime,   M::DhSecrets,
                      M::DhExchange,    M::OpModN};

std::u16string boxText(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        // A small number, sometimes signed: the arithmetic is reached quickly.
        const std::string digits = std::to_string(data.ConsumeIntegralInRange<long>(-50, 5000));
        return {digits.begin(), digits.end()};
    }
    return fuzz::consumeText(data, 40);
}

} // namespace

// Order and Factor go through GMP-ECM, whose known leak is suppressed only when the slow
// unwinder can see its frames (see tests/sanitizer/lsan.supp).
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    MapForm<ModularControl> form;
    Host host;
    HelperPanelsController panels(form, host);
    panels.initializePanels();
    for (int step = 0; step < 16 && data.remaining_bytes() > 0; ++step) {
        if (data.ConsumeBool()) {
            form.setText(data.PickValueInArray(kBoxes), boxText(data));
            continue;
        }
        host.yes = data.ConsumeBool();
        const M button = data.PickValueInArray(kButtons);
        if (button == M::OpModN)
            form.setChecked(M::OpModN, !form.isChecked(M::OpModN));
        else
            panels.onButtonClicked(button);
    }
    return 0;
}
