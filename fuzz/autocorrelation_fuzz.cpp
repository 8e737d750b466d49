// SPDX-License-Identifier: GPL-3.0-or-later
// Autocorrelation: the fast method, in each of its ways, against the plain one and against a
// direct count, and the report built from them.
#include "fuzz_input.h"

#include "core/analysis/autocorrelation.h"
#include "core/text/text.h"
#include "support/plain_autocorrelation.h"

#include <string>

using namespace ciphendo;
using namespace ciphendo::text;
using namespace ciphendo::analysis;

namespace {

std::u16string u16(const std::string& s) {
    return {s.begin(), s.end()};
}

// Each run sets up a table over every UTF-16 code unit, a fixed cost that dominates on the
// fuzzer's small texts: one way of counting per input keeps the fuzzer quick.
void autocorrelation(std::u16string_view cipher, std::u16string_view lineBreak, int way,
                     unsigned threads) {
    std::u16string t;
    for (char16_t c : cipher)
        if (c != u' ')
            t.push_back(toUpperAscii(c));
    FUZZ_CHECK(autocorrelationText(cipher) == t);
    const std::size_t n = t.size();
    std::vector<std::int64_t> want(n, 0);
    for (std::size_t s = 1; s < n; ++s)
        for (std::size_t k = 0; k < n; ++k)
            want[s] += t[k] == t[(k + s) % n];
    FUZZ_CHECK(ciphendo::plain::autocorrelationCounts(t) == want);
    if (way < 3) {
        const CoincidenceMethod methods[] = {CoincidenceMethod::Auto, CoincidenceMethod::Pairs,
                                             CoincidenceMethod::Transform};
        const auto fast = autocorrelationCounts(t, {}, {}, {methods[way], threads});
        FUZZ_CHECK(fast && *fast == want);
        return;
    }
    if (n > 0) {
        const std::size_t s = n / 3;
        FUZZ_CHECK(ciphendo::plain::rotateLeft(t, s) == t.substr(s) + t.substr(0, s));
    }
    std::u16string report = u"shift: correlation" + std::u16string(lineBreak);
    for (std::size_t s = 1; s < n; ++s)
        report +=
            u16(std::to_string(s) + ": " + std::to_string(want[s])) + std::u16string(lineBreak);
    const auto got = autocorrelationReport(cipher, {}, {}, lineBreak);
    FUZZ_CHECK(got && *got == report);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int way = data.ConsumeIntegralInRange(0, 3);
    const unsigned threads = data.ConsumeIntegralInRange(0u, 4u);
    const std::u16string_view lineBreak = data.ConsumeBool() ? u"\n" : u"\r\n";
    const std::u16string cipher = fuzz::textFrom(data.ConsumeRemainingBytesAsString());
    // The plain method is quadratic: small texts keep the fuzzer fast.
    if (cipher.size() <= 600)
        autocorrelation(cipher, lineBreak, way, threads);
    return 0;
}
