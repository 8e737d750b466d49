// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace ciphendo {

// Runs fn(begin, end) over [0, n) in `threads` slices, the calling thread taking the first.
// Short ranges run on the calling thread alone: starting a thread costs more than they do.
// fn must not throw.
template <class Fn> void parallelFor(std::size_t n, unsigned threads, const Fn& fn) {
    if (threads <= 1 || n < 8192) {
        fn(std::size_t{0}, n);
        return;
    }
    std::vector<std::jthread> workers;
    const std::size_t slice = (n + threads - 1) / threads;
    for (unsigned t = 1; t < threads; ++t) {
        const std::size_t b = std::min(n, t * slice), e = std::min(n, b + slice);
        workers.emplace_back([&fn, b, e] { fn(b, e); });
    }
    fn(std::size_t{0}, std::min(n, slice));
}

} // namespace ciphendo
