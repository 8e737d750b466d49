// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ciphendo::analysis {

// Sums the cyclic self-correlations of several 0/1 sequences of length n, each given by the
// positions of its ones, through real Fourier transforms (FFTW): the power spectra of all
// sequences are added and transformed back once.
class CyclicSelfCorrelation {
public:
    explicit CyclicSelfCorrelation(std::size_t n);

    // The length of the transforms used for sequences of length n.
    static std::size_t transformLength(std::size_t n);
    ~CyclicSelfCorrelation();
    CyclicSelfCorrelation(const CyclicSelfCorrelation&) = delete;
    CyclicSelfCorrelation& operator=(const CyclicSelfCorrelation&) = delete;

    // The memory one instance takes for sequences of length n.
    static std::size_t workSpaceBytes(std::size_t n);

    // Adds the sequence with ones at `positions` (each below n).
    void add(std::span<const std::size_t> positions);

    // Adds the sequences another instance of the same length has taken in.
    void absorb(const CyclicSelfCorrelation& other);

    // For every s = 0 ... n - 1, the sum over the added sequences of
    // #{k : x[k] = x[(k + s) mod n] = 1}. nullopt when the floating-point result was not
    // close enough to whole numbers to be rounded safely. Call once.
    std::optional<std::vector<std::int64_t>> finish();

private:
    struct Buffers;
    std::size_t m_n;
    std::size_t m_length;
    std::unique_ptr<Buffers> m_buffers;
};

} // namespace ciphendo::analysis
