// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/mod_arith_controller.h"

#include "core/modarith/mod_arith_ids.h"

#include <new>
#include <string_view>
#include <utility>

namespace ciphendo::modarith {

namespace {

// A live section says what is wrong in its own result box.
std::u16string boxText(const TextResult& result) {
    return result.refused() ? result.message() : result.text();
}

} // namespace

ModArithController::ModArithController(Form& form, ModArithHost& host)
    : m_form(form), m_host(host),
      m_live{LiveSection(LiveOp::Sum, kEditAddA, kEditAddB, kEditAddResult),
             LiveSection(LiveOp::Product, kEditMulA, kEditMulB, kEditMulResult),
             LiveSection(LiveOp::Power, kEditPowA, kEditPowB, kEditPowResult),
             LiveSection(LiveOp::Inverse, kEditInvA, 0, kEditInvResult)} {}

ModArithController::~ModArithController() { stopLiveWork(); }

void ModArithController::OnInitDialog() {
    m_form.setText(kEditBits, u"64");
    // Until a modulus gives it a letter capacity.
    m_form.enable(kEditText, false);
}

void ModArithController::dispatchEditChange(int id) {
    switch (id) {
    case kEditPowA:
    case kEditPowB:
        OnPowerChange();
        break;
    case kEditMulA:
    case kEditMulB:
        OnProductChange();
        break;
    case kEditModulus:
        OnModulusChange();
        break;
    case kEditAddA:
    case kEditAddB:
        OnSumChange();
        break;
    case kEditInvA:
        OnInverseChange();
        break;
    default:
        break;
    }
}

void ModArithController::dispatchClick(int id) {
    switch (id) {
    case kButtonIsPrime:
        OnIsPrime();
        break;
    case kButtonMakeBigPrime:
        OnMakeBigPrime();
        break;
    case kButtonIsGenerator:
        OnIsGenerator();
        break;
    case kButtonFindExponent:
        OnFindExponent();
        break;
    case kButtonTextToNumber:
        OnTextToNumber();
        break;
    case kButtonNumberToText:
        OnNumberToText();
        break;
    default:
        break;
    }
}

// The boundary of every handler: no error of the facility, and no failed allocation, may
// leave the dialog. A click says what went wrong; a keystroke shows no message (the live
// sections say it in their result boxes).
void ModArithController::onEditChanged(int id) {
    try {
        dispatchEditChange(id);
    } catch (const bigint::error&) {
    } catch (const std::bad_alloc&) {
    }
}

void ModArithController::onButtonClicked(int id) {
    try {
        dispatchClick(id);
    } catch (const bigint::error& e) {
        const std::string_view what = e.what();
        m_host.showMessage(std::u16string(what.begin(), what.end()));
    } catch (const std::bad_alloc&) {
        m_host.showMessage(u"Out of memory.");
    }
}

void ModArithController::OnModulusChange() {
    // The cached factors belong to the old modulus.
    m_factors.clear();
    m_bFactorsValid = 0;

    const std::u16string modulus = m_form.text(kEditModulus);
    if (modulus.empty()) {
        m_form.enable(kEditText, false);
        return;
    }
    const int capacity = letterCapacity(modulus);
    if (capacity <= 0) {
        m_form.enable(kEditText, false);
        return;
    }
    m_form.setTextLimit(kEditText, capacity);
    m_form.enable(kEditText, true);
    m_form.setTextLimit(kEditText, capacity);
    // The live results stay as they are until one of their own operands changes.
}

void ModArithController::OnSumChange() { updateLive(m_live[0]); }
void ModArithController::OnProductChange() { updateLive(m_live[1]); }
void ModArithController::OnPowerChange() { updateLive(m_live[2]); }
void ModArithController::OnInverseChange() { updateLive(m_live[3]); }

void ModArithController::updateLive(LiveSection& section) {
    const std::uint64_t generation = ++section.generation;
    section.waiting.reset();
    LiveRequest request{m_form.text(section.aId),
                        section.bId != 0 ? m_form.text(section.bId) : std::u16string(),
                        m_form.text(kEditModulus), generation};
    const bool empty = request.a.empty() || request.n.empty() ||
                       (section.bId != 0 && request.b.empty());
    if (empty || liveIsQuick(section.op, request.a.size(), request.b.size(), request.n.size())) {
        // A computation still running for older texts is dropped when it finishes.
        section.stop.request_stop();
        m_form.setText(section.resultId,
                       boxText(*liveResult(section.op, request.a, request.b, request.n)));
        return;
    }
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
                 stop = section.stop.get_token()]() -> std::u16string {
        const auto result = liveResult(op, request.a, request.b, request.n, stop);
        return result ? boxText(*result) : std::u16string();
    };
    m_host.runInBackground(std::move(work),
                           [this, &section, generation](const std::u16string& result) {
                               finishLive(section, generation, result);
                           });
}

void ModArithController::finishLive(LiveSection& section, std::uint64_t generation,
                                    const std::u16string& result) {
    section.running = false;
    if (generation == section.generation)
        m_form.setText(section.resultId, result);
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

} // namespace ciphendo::modarith
