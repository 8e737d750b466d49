// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/modarith/live_sections.h"
#include "core/modarith/mod_arith_host.h"
#include "core/modarith/modular_controls.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::modarith {

// Decides what happens in the "Modular Arithmetic Helper". Handlers read their boxes when
// they run and replace the whole text of their output box; the only state kept between
// events is the factor list of n - 1 for the generator test.
//
// The live sections (a+b, a*b, a^b, a^(-1) mod n) follow every change of their operand
// boxes. Small operands are computed at once; large ones on a worker thread through the
// host, one computation per section at a time, and a change made meanwhile supersedes the
// running one, so the result box always ends showing the result for what the boxes hold.
// A search that would take longer than this is not started without asking.
inline constexpr double kWorkingDaySeconds = 8.0 * 3600.0;

// What Find Exponent says before a search by Pollard's rho whose largest prime factor of
// n - 1 has this many bits: nothing when it ends within a working day, else the estimate of
// its steps (about 2^(bits/2)) and time, and the question whether to start.
std::optional<Message> exponentSearchEstimate(unsigned long largestFactorBits);

class ModArithController {
public:
    ModArithController(ModularForm& form, ModArithHost& host);
    ~ModArithController();
    ModArithController(const ModArithController&) = delete;
    ModArithController& operator=(const ModArithController&) = delete;

    void initialize();

    // The dialog's message map, in its order.
    void checkPrime();
    void updatePower();
    void updateProduct();
    void makeBigPrime();
    void checkGenerator();
    void updateForModulus();
    void findExponent();
    void convertTextToNumber();
    void convertNumberToText();
    void updateSum();
    void updateInverse();
    // n, x or y of Find Exponent changed: the exponent shown was found for other values.
    void clearExponent();
    // The text box refused a letter: it holds all that n takes.
    void noteTextBoxFull();

    // Routes a change of a box's text by the user (typed or pasted) and a button click to
    // the handler of the message map; other ids are ignored. What the controller writes
    // itself needs no echo: it runs the handlers its own writes call for, and a form that
    // reports them anyway is ignored while the write lasts. This is the handlers'
    // boundary: an error of the facility that a handler lets through ends as a message after
    // a click (its text, e.g. "parse: ..."), and silently after a keystroke.
    void onEditChanged(ModularControl id);
    void onButtonClicked(ModularControl id);

    // Asks every running live computation to stop; its result will be dropped. The dialog
    // calls this before it goes away.
    void stopLiveWork();
    // True while a live result is still being computed off the UI thread.
    bool liveWorkPending() const;

    const std::vector<bigint::Integer>& factors() const { return m_factors; }
    bool factorsValid() const { return m_factorsValid != 0; }

private:
    void dispatchEditChange(ModularControl id);
    // Before a logarithm modulo a large prime: factors n - 1 (kept in the cache) and, when
    // neither index calculus nor rho would end within a working day, asks whether to start.
    // false: do not start.
    bool confirmExponentSearch(const bigint::Integer& n);
    static constexpr unsigned long kEstimateFromBits = 64;
    // Sets a box's text; a change notification the form sends for it meanwhile is ignored.
    void write(ModularControl id, std::u16string_view text);
    // A text for the user (a refusal, "computing...") rather than a number.
    void writeMessage(ModularControl id, const Message& text);
    void dispatchClick(ModularControl id);

    struct LiveRequest {
        std::u16string a, b, n;
        std::uint64_t generation;
    };
    struct LiveSection {
        LiveSection(LiveOp op_, ModularControl a, std::optional<ModularControl> b,
                    ModularControl result)
            : op(op_), aId(a), bId(b), resultId(result) {}
        LiveOp op;
        ModularControl aId;
        std::optional<ModularControl> bId; // none: the section has one operand
        ModularControl resultId;
        std::uint64_t generation = 0;
        bool running = false;
        std::optional<LiveRequest> waiting; // the newest change while one is running
        std::stop_source stop;
    };

    void updateLive(LiveSection& section);
    void startLive(LiveSection& section, LiveRequest request);
    void finishLive(LiveSection& section, std::uint64_t generation, const Message& result);

    ModularForm& m_form;
    ModArithHost& m_host;
    // The distinct prime factors of n - 1 while m_factorsValid is 1; only updateForModulus
    // empties it.
    std::vector<bigint::Integer> m_factors;
    int m_factorsValid = 0;
    std::size_t m_textLetters = 0; // what the text box takes for the modulus now in it
    std::array<LiveSection, 4> m_live;
    bool m_writing = false; // inside write(): the form's echo of our own text
};

} // namespace ciphendo::modarith
