// SPDX-License-Identifier: GPL-3.0-or-later
// The big-integer parser and the modular operations fed with parsed text, then the live
// sections of the helper on the same texts: every result lies in 0 ... n - 1 and agrees with
// the arithmetic done the long way; every refusal is the one the inputs call for.
#include "fuzz_input.h"

#include "core/bigint/arithmetic.h"
#include "core/modarith/live_sections.h"
#include "core/numtheory/modular.h"

#include <optional>

using namespace ciphendo;
using bigint::Integer;

namespace {

// What the parser must accept: one optional sign, then one or more ASCII digits. The
// canonical decimal form drops the plus sign and leading zeros, and the sign of zero.
std::optional<std::u16string> canonical(std::u16string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < u'0' || text[k] > u'9')
            return std::nullopt;
    while (i + 1 < text.size() && text[i] == u'0')
        ++i;
    std::u16string out(text.substr(i));
    if (out != u"0" && negative)
        out.insert(out.begin(), u'-');
    return out;
}

std::optional<Integer> parse(std::u16string_view text) {
    const auto want = canonical(text);
    try {
        Integer value(text);
        FUZZ_CHECK(want && value.toU16String() == *want);
        return value;
    } catch (const bigint::InvalidDigit&) {
        FUZZ_CHECK(!want);
        return std::nullopt;
    }
}

bool inRange(const Integer& r, const Integer& n) {
    return r >= 0 && r < n;
}

Integer gcd(const Integer& a, const Integer& b) {
    Integer g;
    mpz_gcd(g.get(), a.get(), b.get());
    return g;
}

// A number box: digits mostly, so that the arithmetic is reached, with signs, blanks and
// letters now and then.
std::u16string numberText(FuzzedDataProvider& data) {
    std::string raw = data.ConsumeRandomLengthString(96);
    if (data.ConsumeBool())
        for (char& c : raw)
            c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (data.ConsumeBool() && !raw.empty())
        raw[0] = data.ConsumeBool() ? '-' : '+';
    return fuzz::textFrom(raw);
}

void checkOperations(const Integer& a, const Integer& b, const Integer& n) {
    if (n <= 0) {
        if (n == 0) {
            bool threw = false;
            try {
                (void)bigint::mod(a, n);
            } catch (const bigint::DivideByZero&) {
                threw = true;
            }
            FUZZ_CHECK(threw);
        }
        bool threw = false;
        try {
            (void)numtheory::mulMod(a, b, n);
        } catch (const bigint::InvalidModulus&) {
            threw = true;
        }
        FUZZ_CHECK(threw);
        threw = false;
        try {
            (void)numtheory::powMod(a, b, n);
        } catch (const bigint::InvalidModulus&) {
            threw = true;
        }
        FUZZ_CHECK(threw);
        threw = false;
        try {
            (void)numtheory::invMod(a, n);
        } catch (const bigint::InvalidModulus&) {
            threw = true;
        }
        FUZZ_CHECK(threw);
        return;
    }
    const Integer ra = bigint::mod(a, n);
    FUZZ_CHECK(inRange(ra, n) && (a - ra) % n == 0);
    const Integer sum = bigint::mod(a + b, n);
    FUZZ_CHECK(inRange(sum, n) && sum == bigint::mod(ra + bigint::mod(b, n), n));
    const Integer product = numtheory::mulMod(a, b, n);
    FUZZ_CHECK(inRange(product, n) && product == bigint::mod(a * b, n));

    const Integer inverse = numtheory::invMod(a, n);
    FUZZ_CHECK(inRange(inverse, n));
    const bool invertible = n > 1 && gcd(a, n) == 1;
    if (invertible)
        FUZZ_CHECK(numtheory::mulMod(a, inverse, n) == 1);
    else
        FUZZ_CHECK(inverse == 0);

    try {
        const Integer power = numtheory::powMod(a, b, n);
        FUZZ_CHECK(inRange(power, n));
        // Modulo 1 every number is 0 and counts as its own inverse.
        FUZZ_CHECK(b >= 0 || invertible || n == 1);
        // A small exponent can be checked by multiplying out.
        if (b >= 0 && b <= 40) {
            Integer slow = bigint::mod(1, n);
            for (long e = 0; e < b.toInt(); ++e)
                slow = numtheory::mulMod(slow, a, n);
            FUZZ_CHECK(power == slow);
        }
        if (b < 0)
            FUZZ_CHECK(power == numtheory::powMod(inverse, -b, n));
        const auto stepped = numtheory::powMod(a, b, n, std::stop_token{});
        FUZZ_CHECK(stepped && *stepped == power);
    } catch (const bigint::InvalidArgument&) {
        FUZZ_CHECK(b < 0 && !invertible && n != 1);
    }
}

void checkLive(std::u16string_view a, std::u16string_view b, std::u16string_view n) {
    using modarith::LiveOp;
    for (LiveOp op : {LiveOp::Sum, LiveOp::Product, LiveOp::Power, LiveOp::Inverse}) {
        const auto result = modarith::liveResult(op, a, b, n);
        FUZZ_CHECK(result.has_value());
        if (a.empty() || n.empty() || (op != LiveOp::Inverse && b.empty())) {
            FUZZ_CHECK(!result->refused() && result->text().empty());
            continue;
        }
        const auto pa = canonical(a), pb = canonical(b), pn = canonical(n);
        if (!pa || !pn || (op != LiveOp::Inverse && !pb)) {
            FUZZ_CHECK(result->refused() && result->message() == modarith::kLiveNotANumber);
            continue;
        }
        const Integer modulus(n);
        if (modulus <= 0) {
            FUZZ_CHECK(result->refused() && result->message() == modarith::kLiveModulusNotPositive);
            continue;
        }
        if (result->refused()) {
            FUZZ_CHECK(op == LiveOp::Power && Integer(b) < 0 &&
                       result->message() == modarith::kLiveNoInverseForNegativeExponent);
            continue;
        }
        const Integer r(result->text());
        FUZZ_CHECK(inRange(r, modulus));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::u16string a = numberText(data), b = numberText(data), n = numberText(data);
    const auto pa = parse(a), pb = parse(b), pn = parse(n);
    if (pa && pb && pn)
        checkOperations(*pa, *pb, *pn);
    checkLive(a, b, n);
    // Anything else the fuzzer left is one more text for the parser.
    (void)parse(fuzz::textFrom(data.ConsumeRemainingBytesAsString()));
    return 0;
}
