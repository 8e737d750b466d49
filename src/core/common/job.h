// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stop_token>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ciphendo {

// What a long computation is doing, shown beside its fraction: a template with %1, %2, ...
// (one of the named texts the front ends translate) and the numbers that fill it, in order.
// The core never formats the sentence itself.
struct ProgressStage {
    std::u16string_view text;
    std::vector<std::uint64_t> args;
};

// Reports how far a long computation has come, as a fraction from 0 to 1, and what it is
// doing. Called from the thread doing the work; may be empty. Built from any callable that
// takes the fraction, as a plain std::function was; the runners of long work add a stage sink.
class ProgressFn {
public:
    using FractionFn = std::function<void(double fraction)>;
    using StageFn = std::function<void(const ProgressStage&)>;

    ProgressFn() = default;
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, ProgressFn> &&
                                       std::is_invocable_v<std::remove_cvref_t<F>&, double>>>
    ProgressFn(F&& fraction) // implicit: any callable of the fraction is a ProgressFn
        : m_fraction(std::forward<F>(fraction)) {}
    ProgressFn(FractionFn fraction, StageFn stage)
        : m_fraction(std::move(fraction)), m_stage(std::move(stage)) {}

    explicit operator bool() const noexcept { return static_cast<bool>(m_fraction); }
    void operator()(double fraction) const {
        if (m_fraction)
            m_fraction(fraction);
    }
    void stage(std::u16string_view text, std::initializer_list<std::uint64_t> args = {}) const {
        if (m_stage)
            m_stage(ProgressStage{text, std::vector<std::uint64_t>(args)});
    }

    // The same stages, the fraction of a part of the work that runs from `from` to `to` of
    // the whole.
    ProgressFn part(double from, double to) const {
        if (!m_fraction)
            return ProgressFn({}, m_stage);
        return ProgressFn(
            [fraction = m_fraction, from, to](double f) { fraction(from + (to - from) * f); },
            m_stage);
    }

private:
    FractionFn m_fraction;
    StageFn m_stage;
};

inline void reportProgress(const ProgressFn& progress, double fraction) {
    progress(fraction);
}

// A piece of long work as a front end runs it: off the UI thread, stoppable, with progress.
// It must leave every result in its own captures and touch no form.
using Job = std::function<void(std::stop_token, const ProgressFn&)>;

} // namespace ciphendo
