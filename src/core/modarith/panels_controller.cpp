// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/panels_controller.h"

#include "core/analysis/messages.h"
#include "core/bigint/random_generator.h"
#include "core/common/message.h"
#include "core/modarith/integer_operations.h"
#include "core/modarith/lesson_checks.h"
#include "core/modarith/modular_controls.h"
#include "core/modarith/text_numbers.h"
#include "core/modarith/working.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_search.h"
#include "core/text/text.h"

#include <new>
#include <utility>
#include <vector>

namespace ciphendo::modarith {

using bigint::Integer;

namespace {

std::u16string str(const Integer& v) {
    return v.toU16String();
}

// The operation of a button of "More operations"; none for any other control.
std::optional<IntegerOp> opOfButton(ModularControl button) {
    // OpSafePrime has no case here on purpose: it takes a bit count instead of operands, and
    // operation() handles it before asking for an IntegerOp. onButtonClicked also uses the empty
    // result as its test for "not one of these buttons".
    switch (button) {
    case ModularControl::OpDifference:
        return IntegerOp::Difference;
    case ModularControl::OpSum:
        return IntegerOp::Sum;
    case ModularControl::OpProduct:
        return IntegerOp::Product;
    case ModularControl::OpPower:
        return IntegerOp::Power;
    case ModularControl::OpGcd:
        return IntegerOp::Gcd;
    case ModularControl::OpExtendedGcd:
        return IntegerOp::ExtendedGcd;
    case ModularControl::OpOrder:
        return IntegerOp::Order;
    case ModularControl::OpFactor:
        return IntegerOp::Factor;
    case ModularControl::OpNextPrime:
        return IntegerOp::NextPrime;
    default:
        return std::nullopt;
    }
}

} // namespace

HelperPanelsController::HelperPanelsController(ModularForm& form, ModArithHost& host)
    : m_form(form), m_host(host) {}

// The two bit counts of 64 lie inside the ranges that rsaPrimes and dhPrime accept, so either
// lesson can start from its first button without typing. A later call would overwrite what the
// user typed in these boxes.
void HelperPanelsController::initializePanels() {
    m_form.setChecked(ModularControl::OpModN, true);
    m_form.setText(ModularControl::RsaBits, u"64");
    m_form.setText(ModularControl::RsaE, u"65537");
    m_form.setText(ModularControl::DhBits, u"64");
}

// Sends a click either to operation(), for the buttons that share its code, or to the one handler
// listed for it. An id found in neither place is ignored without a message, because the form also
// carries the helper's own sections. Handlers may let bigint::Error and std::bad_alloc escape;
// they end here as a message box.
void HelperPanelsController::onButtonClicked(ModularControl id) {
    try {
        using Handler = void (HelperPanelsController::*)();
        // A new panel button needs a row here, or a case in opOfButton, before a click does
        // anything. The loop below does not stop at a match, so an id listed twice would run two
        // handlers.
        static constexpr std::pair<ModularControl, Handler> kHandlers[] = {
            {ModularControl::WorkPower, &HelperPanelsController::workPower},
            {ModularControl::WorkInverse, &HelperPanelsController::workInverse},
            {ModularControl::WorkGenerator, &HelperPanelsController::workGenerator},
            {ModularControl::WorkLogarithm, &HelperPanelsController::workLogarithm},
            {ModularControl::RsaPrimes, &HelperPanelsController::rsaPrimes},
            {ModularControl::RsaKeys, &HelperPanelsController::rsaKeys},
            {ModularControl::RsaEncrypt, &HelperPanelsController::rsaEncrypt},
            {ModularControl::RsaDecrypt, &HelperPanelsController::rsaDecrypt},
            {ModularControl::DhPrime, &HelperPanelsController::dhPrime},
            {ModularControl::DhSecrets, &HelperPanelsController::dhSecrets},
            {ModularControl::DhExchange, &HelperPanelsController::dhExchange},
        };
        // This test is the precondition of operation(), which dereferences opOfButton's result
        // unchecked for every button except OpSafePrime.
        if (id == ModularControl::OpSafePrime || opOfButton(id)) {
            operation(id);
            return;
        }
        for (const auto& [button, handler] : kHandlers)
            if (button == id)
                (this->*handler)();
    } catch (const bigint::Error& e) {
        // Widened one char at a time into UTF-16 units, which gives the right text for ASCII only;
        // error texts have to stay within it.
        const std::string_view what = e.what();
        m_host.showMessage(std::u16string(what.begin(), what.end()));
    } catch (const std::bad_alloc&) {
        m_host.showMessage(analysis::kOutOfMemory);
    }
}

// Reads one box as a decimal integer. An empty result means the user has already seen the reason,
// so callers just return. They chain the calls, asking for the next box only when the one before
// was good; a click with several bad boxes therefore shows one message, for the first of them. The
// sign and range of the value are left to the caller.
std::optional<Integer> HelperPanelsController::number(ModularControl id, const Message& name) {
    const std::u16string text = m_form.text(id);
    if (text.empty()) {
        m_host.showMessage(
            Message(CIPHENDO_TR_NOOP("ciphendo", "Error, %1 is empty.")).argMarked(name));
        return std::nullopt;
    }
    // Caught here and not in onButtonClicked, because only this place knows the name of the box to
    // put in the message.
    try {
        return Integer(text);
    } catch (const bigint::InvalidDigit&) {
        m_host.showMessage(
            Message(CIPHENDO_TR_NOOP("ciphendo", "Error, %1 is not a decimal number."))
                .argMarked(name));
        return std::nullopt;
    }
}

// Safe primes take their own short path. For the rest, the method decides whether a modulus takes
// part, asks before a factoring that could be long, then computes in a second job. The operands go
// on as text, and integerOperation answers with either a result or a refusal. A cancel, a "No" or
// a refusal leaves the result box as it was.
void HelperPanelsController::operation(ModularControl button) {
    if (button == ModularControl::OpSafePrime) {
        // For this button box a holds a number of bits, not an operand; b and the modulus are not
        // read.
        const long bits = text::wtoi(m_form.text(ModularControl::OpA));
        if (bits < numtheory::kMinSafePrimeBits || bits > numtheory::kMaxSafePrimeBits) {
            m_host.showMessage(CIPHENDO_TR_NOOP(
                "ciphendo", "The number of bits of a safe prime (in a) must be from 3 to 4096."));
            return;
        }
        std::optional<Integer> p;
        if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Looking for a safe prime..."),
                           [&](std::stop_token stop, const ProgressFn& progress) {
                               // The generator lives inside the job, so only the thread that runs
                               // the search touches it.
                               bigint::RandomGenerator generator;
                               p = numtheory::makeSafePrime(generator, bits, stop, progress);
                           }) ||
            !p)
            return;
        m_form.setText(ModularControl::OpResult, str(*p));
        return;
    }
    // Not empty here: onButtonClicked lets through only OpSafePrime, handled above, and buttons
    // that opOfButton knows.
    const IntegerOp op = *opOfButton(button);
    // A required modulus overrides the check box: the operation reads n even when "mod n" is
    // unchecked. An operation whose use is None never reads it, checked or not. The remaining ones
    // follow the check box.
    const bool modN =
        m_form.isChecked(ModularControl::OpModN) || modulusUse(op) == ModulusUse::Required;
    // Empty text stands for "no modulus". Where the modulus is optional, a checked box with
    // nothing in the modulus field therefore passes on the same value as an unchecked one, and
    // only the Required case has to be refused below.
    const std::u16string n = modN && modulusUse(op) != ModulusUse::None
                                 ? m_form.text(ModularControl::Modulus)
                                 : std::u16string();
    if (modulusUse(op) == ModulusUse::Required && n.empty()) {
        m_host.showMessage(CIPHENDO_TR_NOOP("ciphendo", "Error, you didn't select a modulus"));
        return;
    }
    const std::u16string a = m_form.text(ModularControl::OpA), b = m_form.text(ModularControl::OpB);
    // Factoring that may not end is not started without the estimate and a question.
    if (op == IntegerOp::Factor || op == IntegerOp::Order) {
        // The estimate may itself take long, so it runs as a job too. It has three endings:
        // stopped, no question needed, or a question that must be answered with Yes. `stopped`
        // starts as true, so the computation goes ahead only if factoringQuestion has cleared it.
        std::optional<Message> question;
        bool stopped = true;
        if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Sizing up the factoring..."),
                           [&](std::stop_token stop, const ProgressFn& progress) {
                               question = factoringQuestion(op, a, n, stopped, stop, progress);
                           }) ||
            stopped || (question && !m_host.askYesNo(*question)))
            return;
    }
    std::optional<TextResult> result;
    if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Computing..."),
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           result = integerOperation(op, a, b, n, stop, progress);
                       }) ||
        !result)
        return;
    // A refusal is a finished computation that has no result to show, unlike an empty `result`,
    // which means the work was stopped and ends silently.
    if (result->refused()) {
        m_host.showMessage(result->message());
        return;
    }
    m_form.setText(ModularControl::OpResult, result->text());
}

void HelperPanelsController::workPower() {
    const auto n = number(ModularControl::Modulus, CIPHENDO_TR_NOOP("ciphendo", "the modulus"));
    if (!n)
        return;
    const auto a = number(ModularControl::PowA, CIPHENDO_TR_NOOP("ciphendo", "a of a^b"));
    // b is read only after a was accepted, so two bad boxes do not give two messages in a row.
    const auto b =
        a ? number(ModularControl::PowB, CIPHENDO_TR_NOOP("ciphendo", "b of a^b")) : std::nullopt;
    if (!a || !b)
        return;
    working(powerWorking(*a, *b, *n));
}

void HelperPanelsController::workInverse() {
    const auto n = number(ModularControl::Modulus, CIPHENDO_TR_NOOP("ciphendo", "the modulus"));
    const auto a = n ? number(ModularControl::InvA, CIPHENDO_TR_NOOP("ciphendo", "a of a^(-1)"))
                     : std::nullopt;
    // Testing a is enough: it is empty whenever n was, and number() has then already told the user
    // why.
    if (!a)
        return;
    working(inverseWorking(*a, *n));
}

// Tests that n is prime and works out the generator test in a single job, so one Cancel covers
// both. It factors afresh on each click and takes no factors from elsewhere.
void HelperPanelsController::workGenerator() {
    const auto n = number(ModularControl::Modulus, CIPHENDO_TR_NOOP("ciphendo", "the modulus"));
    if (!n)
        return;
    // The text is looked at first because number() refuses an empty box, while here an empty x
    // stands for 2. workLogarithm makes no such substitution and insists on an x.
    const std::u16string xText = m_form.text(ModularControl::Generator);
    Integer x(2);
    if (!xText.empty()) {
        const auto parsed = number(ModularControl::Generator, u"x");
        if (!parsed)
            return;
        x = *parsed;
    }
    std::optional<Message> text;
    bool prime = false;
    if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Factoring n - 1..."),
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           // A stopped test has no verdict and is counted as not prime. That is
                           // why the result of runJob must be checked before `prime`: otherwise a
                           // cancel would be reported as a modulus that is not prime.
                           const auto isPrime = numtheory::isProbablePrime(*n, stop, progress);
                           prime = isPrime.value_or(false);
                           if (prime)
                               text = generatorWorking(x, *n, stop, progress);
                       }))
        return;
    if (!prime) {
        m_host.showMessage(CIPHENDO_TR_NOOP("ciphendo", "Error, the modulus is not prime"));
        return;
    }
    if (text)
        working(*text);
}

// The boxes are read in the order n, x, y, each only if the previous one was good, so a y that is
// present proves the other two are.
void HelperPanelsController::workLogarithm() {
    const auto n = number(ModularControl::Modulus, CIPHENDO_TR_NOOP("ciphendo", "the modulus"));
    const auto x = n ? number(ModularControl::Generator, u"x") : std::nullopt;
    const auto y = x ? number(ModularControl::LogTarget,
                              CIPHENDO_TR_NOOP("ciphendo", "the value to solve for"))
                     : std::nullopt;
    if (!y)
        return;
    const numtheory::ExponentQuery query{*x, *y, *n};
    numtheory::ExponentResult result;
    // Set before the job so that a search which never delivers a result counts as stopped. Every
    // other outcome, whatever it is, goes to logarithmWorking to be put into words.
    result.outcome = numtheory::ExponentResult::Outcome::Stopped;
    if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Looking for the exponent..."),
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           result = numtheory::findExponent(query, stop, progress);
                       }) ||
        result.outcome == numtheory::ExponentResult::Outcome::Stopped)
        return;
    working(logarithmWorking(result));
}

void HelperPanelsController::rsaPrimes() {
    const long bits = text::wtoi(m_form.text(ModularControl::RsaBits));
    if (bits < 8 || bits > numtheory::kMaxPrimeBits) {
        m_host.showMessage(
            CIPHENDO_TR_NOOP("ciphendo", "The number of bits of p and q must be from 8 to 16384."));
        return;
    }
    std::optional<Integer> p, q;
    if (!m_host.runJob(
            CIPHENDO_TR_NOOP("ciphendo", "Looking for p and q..."),
            [&](std::stop_token stop, const ProgressFn& progress) {
                // One generator serves both searches, so q is drawn from the continuation of the
                // stream that gave p.
                bigint::RandomGenerator generator;
                p = numtheory::makeBigPrime(generator, bits, stop, progress.part(0, 0.5));
                // Equal primes would break the key: phi = (p - 1)(q - 1) holds only for different
                // ones. With few bits a repeat can really happen, as only 54 primes lie below 256.
                // The test of p and q comes first because a stopped search leaves them empty, and
                // it also ends the loop then.
                do
                    q = numtheory::makeBigPrime(generator, bits, stop, progress.part(0.5, 1));
                while (p && q && *p == *q);
            }) ||
        !p || !q)
        return;
    m_form.setText(ModularControl::RsaP, str(*p));
    m_form.setText(ModularControl::RsaQ, str(*q));
    // These five boxes were derived from the previous primes. e and the message stay, since they
    // are the user's input and do not depend on p and q.
    for (ModularControl box : {ModularControl::RsaN, ModularControl::RsaPhi, ModularControl::RsaD,
                               ModularControl::RsaCipher, ModularControl::RsaDecrypted})
        m_form.setText(box, u"");
    working(Message(CIPHENDO_TR_NOOP("ciphendo",
                                     "p and q: two different random primes of %1 bits. Next: n, "
                                     "phi and d."))
                .arg(str(Integer(bits))));
}

// Tests p and q, clears what the old key left behind, then fills n, phi and d in that order as far
// as the input allows. The clearing comes after the job, so a cancelled test keeps the previous
// key and cipher intact. With p = 5, q = 11 and e = 3: n = 55, phi = 40, d = 27, and the check
// gives 81 mod 40 = 1.
void HelperPanelsController::rsaKeys() {
    const auto p = number(ModularControl::RsaP, u"p");
    const auto q = p ? number(ModularControl::RsaQ, u"q") : std::nullopt;
    const auto e = q ? number(ModularControl::RsaE, u"e") : std::nullopt;
    if (!e)
        return;
    std::optional<bool> pPrime, qPrime;
    if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Testing p and q..."),
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           pPrime = numtheory::isProbablePrime(*p, stop, progress.part(0, 0.5));
                           qPrime = numtheory::isProbablePrime(*q, stop, progress.part(0.5, 1));
                       }) ||
        !pPrime || !qPrime)
        return;
    // n, phi, d and what was sent with them belong to the last p, q and e, not to these.
    for (ModularControl box : {ModularControl::RsaN, ModularControl::RsaPhi, ModularControl::RsaD,
                               ModularControl::RsaCipher, ModularControl::RsaDecrypted})
        m_form.setText(box, u"");
    // Zero makes rsaDecrypt treat the message length as unknown: its test needs more than k *
    // (blocks - 1) letters, and 0 is not more than 0 even for a single block.
    m_rsaLetters = 0;
    // p = q must be refused even when prime: for p = q = 5 the formula gives 16, while 20 numbers
    // below 25 are coprime to it, so d would be computed for the wrong phi.
    if (!*pPrime || !*qPrime || *p == *q) {
        m_form.setText(ModularControl::Working, u"");
        m_host.showMessage(
            CIPHENDO_TR_NOOP("ciphendo", "Error, p and q must be two different primes."));
        return;
    }
    const Integer n = *p * *q;
    const Integer phi = (*p - 1) * (*q - 1);
    Integer g;
    mpz_gcd(g.get(), e->get(), phi.get());
    std::u16string steps = u"n = p * q = " + str(n) + u"\nphi = (p - 1)(q - 1) = " + str(phi) +
                           u"\ngcd(e, phi) = " + str(g);
    // Written before e is judged, because they depend on p and q alone and phi is what the user
    // needs for choosing another e. After a bad e the d box stays empty from the clearing above.
    m_form.setText(ModularControl::RsaN, str(n));
    m_form.setText(ModularControl::RsaPhi, str(phi));
    // Without gcd 1 there is no inverse of e modulo phi, so this test has to precede invMod. e = 1
    // does have one, but would send every block unchanged as c = m.
    if (g != 1 || *e <= 1) {
        working(
            Message(CIPHENDO_TR_NOOP(
                        "ciphendo",
                        "%1: e must be above 1 and share no factor with phi; choose another e."))
                .arg(steps));
        return;
    }
    const Integer d = numtheory::invMod(*e, phi);
    m_form.setText(ModularControl::RsaD, str(d));
    working(Message(CIPHENDO_TR_NOOP("ciphendo",
                                     "%1 (good)\nd = e^(-1) mod phi = %2\ncheck: e * d mod phi = "
                                     "%3 (must be 1)\nThe public key is (n, e), the private key "
                                     "d. Next: type a message and encrypt it."))
                .arg(steps)
                .arg(str(d))
                .arg(str(numtheory::mulMod(*e, d, phi))));
}

// Works from the n and e in the boxes alone, whether rsaKeys filled them or the user typed them.
// The message is reduced to letters, cut into blocks of k, and each block is raised to e
// separately.
void HelperPanelsController::rsaEncrypt() {
    const auto n = number(ModularControl::RsaN, u"n");
    const auto e = n ? number(ModularControl::RsaE, u"e") : std::nullopt;
    if (!e)
        return;
    // k is the length at which every block still gives a number below n. A larger number would
    // come back from decryption reduced modulo n, as different letters. n = 55 takes one letter
    // per block, since two letters can reach 26 * 26 - 1 = 675.
    const std::size_t k = lettersBelow(*n);
    if (k == 0) {
        m_host.showMessage(
            CIPHENDO_TR_NOOP("ciphendo", "Error, n must be at least 26 to hold one letter."));
        return;
    }
    const std::u16string message = m_form.text(ModularControl::RsaMessage);
    const std::u16string letters = rsaLetters(message);
    if (letters.empty()) {
        m_host.showMessage(CIPHENDO_TR_NOOP("ciphendo", "No text to convert."));
        return;
    }
    // Case, blanks, digits, punctuation and accented letters do not survive the blocks: say
    // so before they are gone.
    if (letters != message &&
        !m_host.askYesNo(
            Message(CIPHENDO_TR_NOOP("ciphendo",
                                     "This lesson encodes only the letters A to Z, as capitals; "
                                     "blanks, digits, punctuation and accented letters are left "
                                     "out. The message is sent as %1. Encrypt it?"))
                .arg(letters)))
        return;
    std::u16string cipher, steps;
    // substr cuts the last block to what is left: 7 letters with k = 3 give blocks of 3, 3 and 1.
    // No block is empty, because `at` stays below the size, so the number of each block can be
    // dereferenced.
    for (std::size_t at = 0; at < letters.size(); at += k) {
        const std::u16string block = letters.substr(at, k);
        const Integer m = *textToNumber(block);
        const Integer c = numtheory::powMod(m, *e, *n);
        // A single blank goes between numbers, and it is the separator that rsaDecrypt splits on.
        if (!cipher.empty())
            cipher += u' ';
        cipher += str(c);
        steps += block + u" -> m = " + str(m) + u" -> c = " + str(c) + u"\n";
    }
    // Kept for rsaDecrypt, since the numbers alone do not tell how long the last block was: a
    // letter worth 0 at its high end adds nothing to m.
    m_rsaLetters = letters.size();
    m_form.setText(ModularControl::RsaCipher, cipher);
    m_form.setText(ModularControl::RsaDecrypted, u"");
    working(Message(CIPHENDO_TR_NOOP("ciphendo",
                                     "The message as letters: %1\nBlocks of %2 letters, each a "
                                     "number m below n, sent as c = m^e mod n:\n%3Next: decrypt "
                                     "with d."))
                .arg(letters)
                .arg(str(Integer(static_cast<long>(k))))
                .arg(steps));
}

// Splits the cipher box at blanks, raises each number to d and turns it back into letters. The box
// may have been edited since rsaEncrypt, so the remembered letter count is used only where it fits
// the number of blocks found.
void HelperPanelsController::rsaDecrypt() {
    const auto n = number(ModularControl::RsaN, u"n");
    const auto d = n ? number(ModularControl::RsaD, u"d") : std::nullopt;
    if (!d)
        return;
    const std::size_t k = lettersBelow(*n);
    std::vector<Integer> blocks;
    const std::u16string cipher = m_form.text(ModularControl::RsaCipher);
    std::size_t at = 0;
    // Each round skips blanks, then takes everything up to the next blank. Trailing blanks give
    // end == at, which adds no block and still moves `at` to the end, so the loop finishes.
    while (at < cipher.size()) {
        while (at < cipher.size() && cipher[at] == u' ')
            ++at;
        std::size_t end = at;
        while (end < cipher.size() && cipher[end] != u' ')
            ++end;
        if (end > at) {
            try {
                blocks.emplace_back(std::u16string_view(cipher).substr(at, end - at));
            } catch (const bigint::InvalidDigit&) {
                m_host.showMessage(CIPHENDO_TR_NOOP(
                    "ciphendo", "Error, the cipher text is not numbers separated by blanks."));
                return;
            }
        }
        at = end;
    }
    // Must come before the length test below: sizes are unsigned, so blocks.size() - 1 would wrap
    // round for an empty list.
    if (blocks.empty() || k == 0) {
        m_host.showMessage(CIPHENDO_TR_NOOP("ciphendo", "No number to convert."));
        return;
    }
    // Every block holds k letters but the last, which holds what the message had left.
    const bool lengthKnown =
        m_rsaLetters > k * (blocks.size() - 1) && m_rsaLetters <= k * blocks.size();
    std::u16string message, steps;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Integer m = numtheory::powMod(blocks[i], *d, *n);
        // With k = 3 and 7 letters remembered, 3 blocks fit (7 > 6 and 7 <= 9) and the last one
        // gets 7 - 6 = 1 letter. If a block was deleted from the box, 7 <= 6 fails and the last
        // block is sized by its own base-26 digits, which can lose letters worth 0 at the high
        // end.
        std::size_t count = k;
        if (i + 1 == blocks.size())
            count = lengthKnown ? m_rsaLetters - k * i : base26Digits(m);
        const std::u16string letters = numberToLetters(m, count);
        message += letters;
        steps += str(blocks[i]) + u" -> m = " + str(m) + u" -> " + letters + u"\n";
    }
    m_form.setText(ModularControl::RsaDecrypted, message);
    working(
        Message(CIPHENDO_TR_NOOP("ciphendo",
                                 "Each block m = c^d mod n, back to letters:\n%1The message: %2"))
            .arg(steps)
            .arg(message));
}

// Only the search for p runs as a job; finding g afterwards takes a few modular powers. The boxes
// are written once both are known, so a cancel leaves the old group in place.
void HelperPanelsController::dhPrime() {
    const long bits = text::wtoi(m_form.text(ModularControl::DhBits));
    if (bits < 8 || bits > numtheory::kMaxSafePrimeBits) {
        m_host.showMessage(
            CIPHENDO_TR_NOOP("ciphendo", "The number of bits of p must be from 8 to 4096."));
        return;
    }
    std::optional<Integer> p;
    if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Looking for a safe prime..."),
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           bigint::RandomGenerator generator;
                           p = numtheory::makeSafePrime(generator, bits, stop, progress);
                       }) ||
        !p)
        return;
    // p = 2q + 1: the factors of p - 1 are 2 and q, so g generates when g^2 and g^q are not 1.
    const Integer q = (*p - 1) / 2;
    const std::vector<Integer> factors{Integer(2), q};
    // Tries 2, 3, 4 and so on. It ends because every prime has generators, and for a safe prime q
    // - 1 of the 2q non-zero residues are, nearly half. For p = 23, q = 11: 2, 3 and 4 all give 1
    // at the power 11, and 5 gives 22, so g = 5.
    Integer g(2);
    while (!numtheory::isGenerator(g, *p, factors))
        g += 1;
    m_form.setText(ModularControl::DhP, str(*p));
    m_form.setText(ModularControl::DhG, str(g));
    // The public values and the key belonged to the old p and g. The secrets stay, and dhExchange
    // checks them against the new p.
    for (ModularControl box :
         {ModularControl::DhPublicA, ModularControl::DhPublicB, ModularControl::DhKey})
        m_form.setText(box, u"");
    working(Message(CIPHENDO_TR_NOOP("ciphendo",
                                     "p = 2q + 1 = %1, a safe prime: q = %2 is prime too.\ng = %3 "
                                     "generates every non-zero residue: g^2 mod p = %4 and g^q mod "
                                     "p = %5, neither is 1.\nNext: Alice and Bob pick their "
                                     "secrets a and b."))
                .arg(str(*p))
                .arg(str(q))
                .arg(str(g))
                .arg(str(numtheory::powMod(g, Integer(2), *p)))
                .arg(str(numtheory::powMod(g, q, *p))));
}

void HelperPanelsController::dhSecrets() {
    const auto p = number(ModularControl::DhP, u"p");
    if (!p)
        return;
    // For p = 5 the draw is below 2, giving secrets 2 or 3. For p = 3 it would be below 0, with
    // nothing to draw from. Whether p is prime is not tested here but in dhExchange.
    if (*p < 5) {
        m_host.showMessage(CIPHENDO_TR_NOOP("ciphendo", "Error, p must be at least 5."));
        return;
    }
    bigint::RandomGenerator generator;
    // Secrets in 2 ... p - 2.
    m_form.setText(ModularControl::DhSecretA, str(generator.randomBelow(*p - 3) + 2));
    m_form.setText(ModularControl::DhSecretB, str(generator.randomBelow(*p - 3) + 2));
    working(CIPHENDO_TR_NOOP("ciphendo", "a and b: random secrets from 2 to p - 2, each kept by "
                                         "its owner. Next: the exchange."));
}

// Checks p, then g, then the secrets, and computes A, B and the key only when all of them pass.
// The first failure decides the message. Everything is read from the boxes, so typed values go
// through the same checks as those from dhPrime and dhSecrets.
void HelperPanelsController::dhExchange() {
    const auto p = number(ModularControl::DhP, u"p");
    const auto g = p ? number(ModularControl::DhG, u"g") : std::nullopt;
    const auto a = g ? number(ModularControl::DhSecretA, u"a") : std::nullopt;
    const auto b = a ? number(ModularControl::DhSecretB, u"b") : std::nullopt;
    if (!b)
        return;
    // A, B and the key belong to the values they were computed from; a refusal leaves none.
    for (ModularControl box :
         {ModularControl::DhPublicA, ModularControl::DhPublicB, ModularControl::DhKey})
        m_form.setText(box, u"");
    // Also empties the working, which would otherwise go on describing an earlier exchange beside
    // the refusal.
    const auto refuse = [this](const Message& text) {
        m_form.setText(ModularControl::Working, u"");
        m_host.showMessage(text);
    };
    std::optional<bool> prime;
    std::optional<DhBase> base;
    // Worked out before the job so that dhBase is not started for a g that will be refused anyway.
    // The excluded ends are useless as a base: 1 generates only itself, and p - 1 only 1 and
    // itself.
    const bool inRange = *g >= 2 && *g <= *p - 2;
    if (!m_host.runJob(CIPHENDO_TR_NOOP("ciphendo", "Checking p and g..."),
                       [&](std::stop_token stop, const ProgressFn& progress) {
                           if (*p < 5)
                               return;
                           prime = numtheory::isProbablePrime(*p, stop, progress.part(0, 0.2));
                           if (prime && *prime && inRange)
                               base = dhBase(*g, *p, stop, progress.part(0.2, 1));
                       }))
        return;
    // p < 5 is tested again because the job returned early for it and left `prime` empty. This
    // comes before the range of g, which means little while p itself is wrong.
    if (*p < 5 || (prime && !*prime)) {
        refuse(CIPHENDO_TR_NOOP("ciphendo", "Error, p must be a prime of at least 5: the exchange "
                                            "works with the non-zero residues modulo a prime."));
        return;
    }
    if (!inRange) {
        refuse(CIPHENDO_TR_NOOP("ciphendo", "Error, g must lie from 2 to p - 2."));
        return;
    }
    if (!base)
        return; // stopped
    const std::u16string orderBits = str(Integer::fromUnsigned(base->largestFactorBits));
    // Pohlig-Hellman solves the logarithm separately for each prime factor of the order, so the
    // largest factor sets the effort, not the size of p. Where the line is drawn is decided in
    // dhBase.
    if (base->kind == DhBase::Kind::SmallSubgroup) {
        refuse(Message(CIPHENDO_TR_NOOP("ciphendo",
                                        "Error, g generates only %1 residues, and the largest "
                                        "prime factor of that number has %2 bits: Pohlig-Hellman "
                                        "finds the secrets at once. Choose another g."))
                   .arg(str(base->order))
                   .arg(orderBits));
        return;
    }
    // Both can be dereferenced, since b is read only after every earlier box was accepted.
    // Pointers let the loop visit the two numbers without copying them.
    for (const Integer* secret : {&*a, &*b}) {
        if (*secret < 2 || *secret > *p - 2) {
            refuse(CIPHENDO_TR_NOOP("ciphendo",
                                    "Error, the secrets a and b must lie from 2 to p - 2."));
            return;
        }
    }
    // SmallSubgroup has returned above, so whatever is not a generator here is a subgroup that
    // dhBase did not reject. The text ends in a line break because the steps are appended directly
    // to it.
    const Message group =
        base->kind == DhBase::Kind::Generator
            ? Message(CIPHENDO_TR_NOOP("ciphendo", "g generates every non-zero residue modulo p: "
                                                   "its order is p - 1 = %1.\n"))
                  .arg(str(base->order))
            : Message(CIPHENDO_TR_NOOP("ciphendo",
                                       "g is not a generator: it generates a subgroup of %1 of "
                                       "the p - 1 non-zero residues, and the largest prime factor "
                                       "of %1 has %2 bits, so the logarithm stays hard.\n"))
                  .arg(str(base->order))
                  .arg(orderBits);
    // With p = 23, g = 5, a = 6 and b = 15: A = 8, B = 19, and both sides reach the key 2.
    const Integer A = numtheory::powMod(*g, *a, *p), B = numtheory::powMod(*g, *b, *p);
    // Each side is computed from the other's public value, so the comparison below is a real check
    // and not a number compared with itself.
    const Integer keyOfAlice = numtheory::powMod(B, *a, *p),
                  keyOfBob = numtheory::powMod(A, *b, *p);
    m_form.setText(ModularControl::DhPublicA, str(A));
    m_form.setText(ModularControl::DhPublicB, str(B));
    m_form.setText(ModularControl::DhKey, str(keyOfAlice));
    const Message verdict =
        keyOfAlice == keyOfBob
            ? CIPHENDO_TR_NOOP("ciphendo", "The same key: (g^b)^a = (g^a)^b = g^(ab).")
            : CIPHENDO_TR_NOOP("ciphendo", "The keys differ: is g below p?");
    Message steps = group;
    working(steps.append(
        Message(CIPHENDO_TR_NOOP("ciphendo", "Alice sends A = g^a mod p = %1\nBob sends B = "
                                             "g^b mod p = %2\nAlice computes B^a mod p = "
                                             "%3\nBob computes A^b mod p = %4\n%5\nAn "
                                             "eavesdropper sees p, g, A and B; finding a from "
                                             "A is the discrete logarithm."))
            .arg(str(A))
            .arg(str(B))
            .arg(str(keyOfAlice))
            .arg(str(keyOfBob))
            .argMarked(verdict)));
}

} // namespace ciphendo::modarith
