// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/mod_arith_controller.h"

#include "core/analysis/messages.h"
#include "core/bigint/random_generator.h"
#include "core/modarith/modular_controls.h"
#include "core/modarith/prime_messages.h"
#include "core/modarith/text_numbers.h"
#include "core/numtheory/discrete_log.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/index_calculus.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_search.h"
#include "core/text/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace ciphendo::modarith {

namespace {

// A live section says what is wrong in its own result box.
Message boxText(const TextResult& result) {
    return result.refused() ? Message(result.message()) : Message::value(result.text());
}

} // namespace

ModArithController::ModArithController(ModularForm& form, ModArithHost& host)
    : m_form(form),
      m_host(host), m_live{LiveSection(LiveOp::Sum, ModularControl::AddA, ModularControl::AddB,
                                       ModularControl::AddResult),
                           LiveSection(LiveOp::Product, ModularControl::MulA, ModularControl::MulB,
                                       ModularControl::MulResult),
                           LiveSection(LiveOp::Power, ModularControl::PowA, ModularControl::PowB,
                                       ModularControl::PowResult),
                           LiveSection(LiveOp::Inverse, ModularControl::InvA, std::nullopt,
                                       ModularControl::InvResult)} {}

ModArithController::~ModArithController() {
    stopLiveWork();
}

void ModArithController::initialize() {
    write(ModularControl::Bits, u"64");
    // Until a modulus gives it a letter capacity.
    m_form.enable(ModularControl::Text, false);
    m_form.setMessage(ModularControl::TextCapacity, textCapacity(u"").note);
}

void ModArithController::dispatchEditChange(ModularControl id) {
    switch (id) {
    case ModularControl::PowA:
    case ModularControl::PowB:
        updatePower();
        break;
    case ModularControl::MulA:
    case ModularControl::MulB:
        updateProduct();
        break;
    case ModularControl::Modulus:
        updateForModulus();
        break;
    case ModularControl::AddA:
    case ModularControl::AddB:
        updateSum();
        break;
    case ModularControl::InvA:
        updateInverse();
        break;
    case ModularControl::Generator:
    case ModularControl::LogTarget:
        clearExponent();
        break;
    default:
        break;
    }
}

void ModArithController::dispatchClick(ModularControl id) {
    switch (id) {
    case ModularControl::IsPrime:
        checkPrime();
        break;
    case ModularControl::MakeBigPrime:
        makeBigPrime();
        break;
    case ModularControl::IsGenerator:
        checkGenerator();
        break;
    case ModularControl::FindExponent:
        findExponent();
        break;
    case ModularControl::TextToNumber:
        convertTextToNumber();
        break;
    case ModularControl::NumberToText:
        convertNumberToText();
        break;
    default:
        break;
    }
}

// The boundary of every handler: no error of the facility, and no failed allocation, may
// leave the dialog. A click says what went wrong; a keystroke shows no message (the live
// sections say it in their result boxes).
void ModArithController::onEditChanged(ModularControl id) {
    if (m_writing)
        return;
    try {
        dispatchEditChange(id);
    } catch (const bigint::Error&) {
    } catch (const std::bad_alloc&) {
    }
}

void ModArithController::write(ModularControl id, std::u16string_view text) {
    writeMessage(id, Message::value(text));
}

void ModArithController::writeMessage(ModularControl id, const Message& text) {
    m_writing = true;
    try {
        if (text.translated())
            m_form.setMessage(id, text);
        else
            m_form.setText(id, text.text());
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

void ModArithController::onButtonClicked(ModularControl id) {
    try {
        dispatchClick(id);
    } catch (const bigint::Error& e) {
        const std::string_view what = e.what();
        m_host.showMessage(std::u16string(what.begin(), what.end()));
    } catch (const std::bad_alloc&) {
        m_host.showMessage(analysis::kOutOfMemory);
    }
}

void ModArithController::updateForModulus() {
    // The cached factors belong to the old modulus, and so does the exponent found.
    m_factors.clear();
    m_factorsValid = 0;
    clearExponent();

    // Every live result belongs to n: none may go on showing the residue of an old modulus.
    for (LiveSection& section : m_live)
        updateLive(section);

    // The box takes exactly the letters that always make a number below n, and says so.
    const TextCapacity capacity = textCapacity(m_form.text(ModularControl::Modulus));
    m_textLetters = capacity.letters;
    m_form.setMessage(ModularControl::TextCapacity, capacity.note);
    if (capacity.letters == 0) {
        m_form.enable(ModularControl::Text, false);
        return;
    }
    const int limit = static_cast<int>(std::min<std::size_t>(capacity.letters, INT_MAX));
    m_form.setTextLimit(ModularControl::Text, limit);
    m_form.enable(ModularControl::Text, true);
}

void ModArithController::clearExponent() {
    write(ModularControl::LogResult, u"");
}

void ModArithController::noteTextBoxFull() {
    if (m_textLetters > 0)
        m_form.setMessage(ModularControl::TextCapacity, textBoxFullNote(m_textLetters));
}

void ModArithController::updateSum() {
    updateLive(m_live[0]);
}
void ModArithController::updateProduct() {
    updateLive(m_live[1]);
}
void ModArithController::updatePower() {
    updateLive(m_live[2]);
}
void ModArithController::updateInverse() {
    updateLive(m_live[3]);
}

void ModArithController::updateLive(LiveSection& section) {
    const std::uint64_t generation = ++section.generation;
    section.waiting.reset();
    LiveRequest request{m_form.text(section.aId),
                        section.bId ? m_form.text(*section.bId) : std::u16string(),
                        m_form.text(ModularControl::Modulus), generation};
    const bool empty = request.a.empty() || request.n.empty() || (section.bId && request.b.empty());
    if (empty || liveIsQuick(section.op, request.a.size(), request.b.size(), request.n.size())) {
        // A computation still running for older texts is dropped when it finishes.
        section.stop.request_stop();
        writeMessage(section.resultId,
                     boxText(*liveResult(section.op, request.a, request.b, request.n)));
        return;
    }
    // Until the new result is in, the box says it is being computed: never the result of
    // texts the boxes no longer hold.
    writeMessage(section.resultId, kLiveComputing);
    if (section.running) {
        section.stop.request_stop();
        section.waiting = std::move(request);
        return;
    }
    startLive(section, std::move(request));
}

void ModArithController::startLive(LiveSection& section, LiveRequest request) {
    section.running = true;
    section.stop = std::stop_source();
    const std::uint64_t generation = request.generation;
    auto work = [op = section.op, request = std::move(request),
                 stop = section.stop.get_token()]() -> Message {
        const auto result = liveResult(op, request.a, request.b, request.n, stop);
        return result ? boxText(*result) : Message::value(u"");
    };
    m_host.runInBackground(std::move(work), [this, &section, generation](const Message& result) {
        finishLive(section, generation, result);
    });
}

void ModArithController::finishLive(LiveSection& section, std::uint64_t generation,
                                    const Message& result) {
    section.running = false;
    if (generation == section.generation)
        writeMessage(section.resultId, result);
    if (section.waiting) {
        LiveRequest next = std::move(*section.waiting);
        section.waiting.reset();
        startLive(section, std::move(next));
    }
}

void ModArithController::stopLiveWork() {
    for (LiveSection& section : m_live) {
        section.waiting.reset();
        section.stop.request_stop();
    }
}

bool ModArithController::liveWorkPending() const {
    for (const LiveSection& section : m_live)
        if (section.running)
            return true;
    return false;
}

namespace {

using bigint::Integer;
using numtheory::ExponentQuery;
using numtheory::ExponentResult;

// A number box read as the dialog reads it: the whole text parsed, signs allowed. Text
// that only pasting can bring (anything but an optional sign and digits) is refused with
// the box's message instead of reaching the arithmetic.
std::optional<Integer> parseBox(const std::u16string& text, std::u16string_view notANumber,
                                ModArithHost& host) {
    try {
        return Integer(text);
    } catch (const bigint::InvalidDigit&) {
        host.showMessage(notANumber);
        return std::nullopt;
    }
}

} // namespace

void ModArithController::checkPrime() {
    const std::u16string text = m_form.text(ModularControl::Modulus);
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
    if (!m_host.runJob(kJobPrimality,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           prime = numtheory::isProbablePrime(n, stop, progress);
                       }) ||
        !prime)
        return;
    m_host.showMessage(*prime ? kMsgIsPrime : kMsgNotPrime);
}

void ModArithController::makeBigPrime() {
    // A fresh generator per click, seeded from the clock.
    bigint::RandomGenerator generator;
    const std::u16string text = m_form.text(ModularControl::Bits);
    if (text.empty()) {
        m_host.showMessage(kMsgNoBits);
        return;
    }
    const long bits = text::wtoi(text);
    if (bits < numtheory::kMinPrimeBits || bits > numtheory::kMaxPrimeBits) {
        m_host.showMessage(kMsgBitsOutOfRange);
        return;
    }
    std::optional<Integer> prime;
    if (!m_host.runJob(kJobMakePrime,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           prime = numtheory::makeBigPrime(generator, bits, stop, progress);
                       }) ||
        !prime)
        return; // cancelled: the modulus box keeps its number
    // A new modulus as if typed: the factors of the old one go, every live section follows.
    write(ModularControl::Modulus, prime->toU16String());
    updateForModulus();
}

void ModArithController::checkGenerator() {
    const std::u16string modulusText = m_form.text(ModularControl::Modulus);
    if (modulusText.empty()) {
        m_host.showMessage(kMsgNoNumberSelected);
        return;
    }
    const auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
    if (!n)
        return;
    std::optional<bool> prime;
    if (!m_host.runJob(kJobPrimality,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           prime = numtheory::isProbablePrime(*n, stop, progress);
                       }) ||
        !prime)
        return;
    if (!*prime) {
        m_host.showMessage(kMsgModulusNotPrime);
        return;
    }
    const std::u16string xText = m_form.text(ModularControl::Generator);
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
    const bool cached = m_factorsValid != 0;
    if (!m_host.runJob(kJobFactoring,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           if (!cached) {
                               factors = numtheory::distinctPrimeFactors(*n - 1, stop, progress);
                               if (!factors)
                                   return;
                           }
                           verdict = numtheory::isGenerator(x, *n, cached ? m_factors : *factors);
                       }) ||
        (!cached && !factors))
        return;
    if (!cached) {
        m_factors = std::move(*factors);
        m_factorsValid = 1;
    }
    m_host.showMessage(verdict ? kMsgGenerator : kMsgNotGenerator);
}

void ModArithController::findExponent() {
    // Whatever this press ends with (a new exponent, a refusal, a search declined or
    // cancelled), the old answer may not belong to the boxes any more.
    write(ModularControl::LogResult, u"");
    const std::u16string modulusText = m_form.text(ModularControl::Modulus);
    if (modulusText.empty()) {
        m_host.showMessage(kMsgNoModulus);
        return;
    }
    auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
    if (!n)
        return;
    const std::u16string xText = m_form.text(ModularControl::Generator);
    if (xText.empty()) {
        m_host.showMessage(kMsgNoGenerator);
        return;
    }
    auto x = parseBox(xText, kMsgGeneratorNotANumber, m_host);
    if (!x)
        return;
    const std::u16string yText = m_form.text(ModularControl::LogTarget);
    if (yText.empty()) {
        m_host.showMessage(kMsgNoTarget);
        return;
    }
    auto y = parseBox(yText, kMsgTargetNotANumber, m_host);
    if (!y)
        return;

    if (!confirmExponentSearch(*n))
        return;

    // The factors of n - 1 are the same whichever section needs them: share the cache.
    ExponentQuery query{std::move(*x), std::move(*y), std::move(*n),
                        m_factorsValid != 0 ? &m_factors : nullptr};
    ExponentResult result;
    result.outcome = ExponentResult::Outcome::Stopped;
    if (!m_host.runJob(kJobLogarithm,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           result = numtheory::findExponent(query, stop, progress);
                       }) ||
        result.outcome == ExponentResult::Outcome::Stopped)
        return;
    if (result.factorsFound && m_factorsValid == 0) {
        m_factors = std::move(*result.factorsFound);
        m_factorsValid = 1;
    }
    if (result.outcome == ExponentResult::Outcome::Found)
        write(ModularControl::LogResult, result.exponent.toU16String());
    else
        m_host.showMessage(kMsgNoSolution);
}

std::optional<Message> exponentSearchEstimate(unsigned long largestFactorBits) {
    // Rho on this program's threads takes some 2^24 steps a second on a desktop computer.
    constexpr double kStepsPerSecond = 16.0e6;
    constexpr double kLifetime = 80.0 * 365.25 * 86400.0;
    const unsigned long stepBits = (largestFactorBits + 1) / 2;
    const double seconds = std::ldexp(1.0, static_cast<int>(stepBits)) / kStepsPerSecond;
    if (seconds < kWorkingDaySeconds)
        return std::nullopt;
    const auto number = [](double v) {
        const std::string s = std::to_string(static_cast<unsigned long long>(v));
        return std::u16string(s.begin(), s.end());
    };
    const std::u16string bits = number(static_cast<double>(largestFactorBits));
    const std::u16string steps = number(static_cast<double>(stepBits));
    if (seconds >= kLifetime)
        return Message(CIPHENDO_TR_NOOP("ciphendo",
                                        "The largest prime factor of n - 1 has %1 bits: about 2^%2 "
                                        "steps. This search cannot finish in a lifetime. Start it "
                                        "anyway?"))
            .arg(bits)
            .arg(steps);
    if (seconds >= 2 * 365.25 * 86400.0)
        return Message(CIPHENDO_TR_NOOP("ciphendo",
                                        "The largest prime factor of n - 1 has %1 bits: about 2^%2 "
                                        "steps, some %3 years. Start it anyway?"))
            .arg(bits)
            .arg(steps)
            .arg(number(seconds / (365.25 * 86400.0)));
    return Message(CIPHENDO_TR_NOOP("ciphendo",
                                    "The largest prime factor of n - 1 has %1 bits: about 2^%2 "
                                    "steps, some %3 days. Start it anyway?"))
        .arg(bits)
        .arg(steps)
        .arg(number(seconds / 86400.0 + 0.5));
}

bool ModArithController::confirmExponentSearch(const Integer& n) {
    // Small moduli end at once whatever the method; an estimate would only slow them down.
    if (n.bitLength() <= kEstimateFromBits)
        return true;
    std::optional<bool> prime;
    std::optional<std::vector<Integer>> factors;
    const bool cached = m_factorsValid != 0;
    if (!m_host.runJob(kJobFactoring,
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           // Each part tells its own stages and runs the bar from the start.
                           prime = numtheory::isProbablePrime(n, stop, progress);
                           if (prime && *prime && !cached)
                               factors = numtheory::distinctPrimeFactors(n - 1, stop, progress);
                       }) ||
        !prime)
        return false;
    if (!*prime)
        return true; // the exhaustive loop, whose length n itself says
    if (!cached) {
        if (!factors)
            return false;
        m_factors = std::move(*factors);
        m_factorsValid = 1;
    }
    const Integer* largest = nullptr;
    for (const Integer& q : m_factors)
        if (largest == nullptr || q > *largest)
            largest = &q;
    if (largest == nullptr)
        return true;
    // Index calculus takes the large factors of fields it covers in a time set by n alone.
    if (numtheory::IndexCalculus::covers(n, *largest) &&
        numtheory::IndexCalculus::estimatedSeconds(n.bitLength()) < kWorkingDaySeconds)
        return true;
    const std::optional<Message> estimate = exponentSearchEstimate(largest->bitLength());
    return !estimate || m_host.askYesNo(*estimate);
}

void ModArithController::convertTextToNumber() {
    const auto number = textToNumber(m_form.text(ModularControl::Text));
    if (!number) {
        m_host.showMessage(kMsgNoText);
        return;
    }
    const std::u16string modulusText = m_form.text(ModularControl::Modulus);
    if (!modulusText.empty()) {
        const auto n = parseBox(modulusText, kMsgModulusNotANumber, m_host);
        if (!n)
            return;
        if (*number >= *n)
            m_host.showMessage(kMsgOutputTooLarge);
    }
    write(ModularControl::Number, number->toU16String());
}

void ModArithController::convertNumberToText() {
    const std::u16string numberText = m_form.text(ModularControl::Number);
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
    const std::u16string modulusText = m_form.text(ModularControl::Modulus);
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
    write(ModularControl::Text, numberToLetters(*q, letters));
}

} // namespace ciphendo::modarith
