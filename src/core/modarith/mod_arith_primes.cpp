// SPDX-License-Identifier: GPL-3.0-or-later
// The on-demand sections of the helper: primality and big primes, the generator test,
// the discrete logarithm, and text to numbers and back.
#include "core/modarith/mod_arith_controller.h"

#include "core/bigint/number_theory.h"
#include "core/bigint/random_generator.h"
#include "core/modarith/discrete_log.h"
#include "core/modarith/factoring.h"
#include "core/modarith/generator_test.h"
#include "core/modarith/mod_arith_ids.h"
#include "core/modarith/prime_messages.h"
#include "core/modarith/prime_search.h"
#include "core/modarith/prime_test.h"
#include "core/modarith/text_numbers.h"
#include "core/text/text.h"

namespace ciphendo::modarith {

namespace {

using bigint::Integer;

// A number box read as the dialog reads it: the whole text parsed, signs allowed. Text
// that only pasting can bring (anything but an optional sign and digits) is refused with
// the box's message instead of reaching the arithmetic.
std::optional<Integer> parseBox(const std::u16string& text, std::u16string_view notANumber,
                                ModArithHost& host) {
    try {
        return Integer(text);
    } catch (const bigint::invalid_digit&) {
        host.showMessage(notANumber);
        return std::nullopt;
    }
}

} // namespace

void ModArithController::OnIsPrime() {
    const std::u16string text = m_form.text(kEditModulus);
    Integer n;
    if (!text.empty()) {
        auto parsed = parseBox(text, kMsgModulusNotANumber, m_host);
        if (!parsed)
            return;
        n = std::move(*parsed);
    }
    if (n <= 1) {
        m_host.showMessage(kMsgNotPositiveInteger);
        return;
    }
    // Instant for the moduli of a lesson; a pasted number of many thousand digits takes long
    // enough to deserve Cancel.
    std::optional<bool> prime;
    if (!m_host.runJob(
            kJobPrimality,
            [&](std::stop_token stop, const ProgressFn&) { prime = isProbablePrime(n, stop); }) ||
        !prime)
        return;
    m_host.showMessage(*prime ? kMsgIsPrime : kMsgNotPrime);
}

void ModArithController::OnMakeBigPrime() {
    // A fresh generator per click, seeded from the clock.
    bigint::default_random_generator generator;
    const std::u16string text = m_form.text(kEditBits);
    if (text.empty()) {
        m_host.showMessage(kMsgNoBits);
        return;
    }
    const long bits = text::wtoi(text);
    if (bits < kMinPrimeBits || bits > kMaxPrimeBits) {
        m_host.showMessage(kMsgBitsOutOfRange);
        return;
    }
    std::optional<Integer> prime;
    if (!m_host.runJob(kJobMakePrime,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           prime = makeBigPrime(generator, bits, stop, progress);
                       }) ||
        !prime)
        return; // cancelled: the modulus box keeps its number
    // The form reports the change, so OnModulusChange drops the factors of the old modulus.
    m_form.setText(kEditModulus, prime->toU16String());
}

void ModArithController::OnIsGenerator() {
    const std::u16string modulusText = m_form.text(kEditModulus);
    if (modulusText.empty()) {
        m_host.showMessage(kMsgNoNumberSelected);
        return;
    }
    const auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
    if (!n)
        return;
    std::optional<bool> prime;
    if (!m_host.runJob(
            kJobPrimality,
            [&](std::stop_token stop, const ProgressFn&) { prime = isProbablePrime(*n, stop); }) ||
        !prime)
        return;
    if (!*prime) {
        m_host.showMessage(kMsgModulusNotPrime);
        return;
    }
    const std::u16string xText = m_form.text(kEditGenerator);
    Integer x(2);
    if (xText.empty()) {
        m_host.showMessage(kMsgUsingTwo);
    } else {
        auto parsed = parseBox(xText, kMsgGeneratorNotANumber, m_host);
        if (!parsed)
            return;
        x = std::move(*parsed);
    }

    // The factors are kept only when the whole list was found: a cancelled search leaves the
    // cache as it was, empty and invalid.
    std::optional<std::vector<Integer>> factors;
    bool verdict = false;
    const bool cached = m_bFactorsValid != 0;
    if (!m_host.runJob(kJobFactoring,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           if (!cached) {
                               factors = distinctPrimeFactors(*n - 1, stop, progress);
                               if (!factors)
                                   return;
                           }
                           verdict = isGenerator(x, *n, cached ? m_factors : *factors);
                       }) ||
        (!cached && !factors))
        return;
    if (!cached) {
        m_factors = std::move(*factors);
        m_bFactorsValid = 1;
    }
    m_host.showMessage(verdict ? kMsgGenerator : kMsgNotGenerator);
}

void ModArithController::OnFindExponent() {
    const std::u16string modulusText = m_form.text(kEditModulus);
    if (modulusText.empty()) {
        m_host.showMessage(kMsgNoModulus);
        return;
    }
    auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
    if (!n)
        return;
    const std::u16string xText = m_form.text(kEditGenerator);
    if (xText.empty()) {
        m_host.showMessage(kMsgNoGenerator);
        return;
    }
    auto x = parseBox(xText, kMsgGeneratorNotANumber, m_host);
    if (!x)
        return;
    const std::u16string yText = m_form.text(kEditLogTarget);
    if (yText.empty()) {
        m_host.showMessage(kMsgNoTarget);
        return;
    }
    auto y = parseBox(yText, kMsgTargetNotANumber, m_host);
    if (!y)
        return;

    // The factors of n - 1 are the same whichever section needs them: share the cache.
    ExponentQuery query{std::move(*x), std::move(*y), std::move(*n),
                        m_bFactorsValid != 0 ? &m_factors : nullptr};
    ExponentResult result;
    result.outcome = ExponentResult::Outcome::Stopped;
    if (!m_host.runJob(kJobLogarithm,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           result = findExponent(query, stop, progress);
                       }) ||
        result.outcome == ExponentResult::Outcome::Stopped)
        return;
    if (result.factorsFound && m_bFactorsValid == 0) {
        m_factors = std::move(*result.factorsFound);
        m_bFactorsValid = 1;
    }
    if (result.outcome == ExponentResult::Outcome::Found)
        m_form.setText(kEditLogResult, result.exponent.toU16String());
    else
        m_host.showMessage(kMsgNoSolution);
}

void ModArithController::OnTextToNumber() {
    const auto number = textToNumber(m_form.text(kEditText));
    if (!number) {
        m_host.showMessage(kMsgNoText);
        return;
    }
    const std::u16string modulusText = m_form.text(kEditModulus);
    if (!modulusText.empty()) {
        const auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
        if (!n)
            return;
        if (*number >= *n)
            m_host.showMessage(kMsgOutputTooLarge);
    }
    m_form.setText(kEditNumber, number->toU16String());
}

void ModArithController::OnNumberToText() {
    const std::u16string numberText = m_form.text(kEditNumber);
    if (numberText.empty()) {
        m_host.showMessage(kMsgNoNumber);
        return;
    }
    // The box takes digits only; a pasted sign would give letters below "A".
    auto q = parseBox(numberText, kMsgNumberNotANumber, m_host);
    if (!q)
        return;
    if (q->sign() < 0) {
        m_host.showMessage(kMsgNumberNotANumber);
        return;
    }
    const std::u16string modulusText = m_form.text(kEditModulus);
    std::size_t letters = 0;
    if (modulusText.empty()) {
        letters = lettersForNumber(*q, numberText);
    } else {
        const auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
        if (!n)
            return;
        if (*q >= *n) {
            m_host.showMessage(kMsgInputTooLarge);
            letters = lettersForNumber(*q, numberText);
        } else {
            letters = lettersForModulus(modulusText.size());
        }
    }
    // Written even while the box is disabled, and never cut to its typing limit.
    m_form.setText(kEditText, numberToLetters(*q, letters));
}

} // namespace ciphendo::modarith
