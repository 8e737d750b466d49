// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/cyclic_self_correlation.h"

#include "core/common/parallel_for.h"

#include <fftw3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <new>

namespace ciphendo::analysis {

namespace {

// FFTW's planner is not thread-safe (executing a plan is), and the number of threads a plan
// may use is a setting of the planner: jobs of several windows or a test runner may plan at
// the same time.
std::mutex& plannerMutex() {
    static std::mutex mutex;
    return mutex;
}

// Called with the planner's mutex held. False when FFTW cannot start threads; plans then run
// on the calling thread alone.
bool threadsReady() {
    static const bool ready = fftw_init_threads() != 0;
    return ready;
}

struct FftwFree {
    void operator()(void* p) const { fftw_free(p); }
};

// FFTW is fast for lengths made of small primes and slow for the others (a prime length
// near a million takes twenty times longer). A side of the array needs tables as long as
// itself, so none may be very long.
constexpr std::size_t kSmallPrimes[] = {2, 3, 5, 7};
constexpr std::size_t kLongestSide = std::size_t{1} << 17;

// The powers of distinct primes whose product is m, the longest last; empty when m has a
// larger prime factor or a side would be too long.
std::vector<std::size_t> sidesOf(std::size_t m) {
    std::vector<std::size_t> sides;
    for (std::size_t p : kSmallPrimes) {
        std::size_t power = 1;
        while (m % p == 0) {
            m /= p;
            power *= p;
        }
        if (power > kLongestSide)
            return {};
        if (power > 1)
            sides.push_back(power);
    }
    if (m != 1)
        return {};
    std::sort(sides.begin(), sides.end());
    return sides;
}

// The array a transform of length m runs on: in-place real transforms pad the last side
// to 2 (q / 2 + 1) reals, which then hold q / 2 + 1 complex numbers.
struct Shape {
    std::vector<std::size_t> sides;
    std::vector<std::size_t> realStrides;    // in doubles
    std::vector<std::size_t> complexStrides; // in complex numbers
    std::size_t reals = 0;
    std::size_t complexes = 0;

    explicit Shape(std::size_t m) : sides(sidesOf(m)) {
        if (sides.empty())
            sides.push_back(m); // only lengths below two get here
        const std::size_t rank = sides.size();
        realStrides.resize(rank);
        complexStrides.resize(rank);
        std::size_t real = 1;
        std::size_t complex = 1;
        for (std::size_t i = rank; i-- > 0;) {
            realStrides[i] = real;
            complexStrides[i] = complex;
            real *= i + 1 == rank ? 2 * (sides[i] / 2 + 1) : sides[i];
            complex *= i + 1 == rank ? sides[i] / 2 + 1 : sides[i];
        }
        reals = real;
        complexes = complex;
    }

    // Where the value at position k of the sequence is kept. Every side is short, so the
    // remainders of four-byte positions are taken in four bytes, which divides faster.
    template <typename Position> std::size_t offset(Position k) const {
        std::size_t at = 0;
        for (std::size_t i = 0; i < sides.size(); ++i)
            at += static_cast<std::size_t>(k % static_cast<Position>(sides[i])) * realStrides[i];
        return at;
    }
};

// Walks the positions k, k + 1, ... or k, k - 1, ... of the sequence through the array
// without a division per step.
class Walk {
public:
    Walk(const Shape& shape, std::size_t k) : m_shape(shape), m_residues(shape.sides.size()) {
        for (std::size_t i = 0; i < m_residues.size(); ++i)
            m_residues[i] = k % shape.sides[i];
        m_offset = shape.offset(std::uint64_t{k});
    }
    std::size_t offset() const { return m_offset; }
    void forward() {
        for (std::size_t i = 0; i < m_residues.size(); ++i) {
            m_offset += m_shape.realStrides[i];
            if (++m_residues[i] == m_shape.sides[i]) {
                m_residues[i] = 0;
                m_offset -= m_shape.sides[i] * m_shape.realStrides[i];
            }
        }
    }
    void back() {
        for (std::size_t i = 0; i < m_residues.size(); ++i) {
            if (m_residues[i] == 0) {
                m_residues[i] = m_shape.sides[i];
                m_offset += m_shape.sides[i] * m_shape.realStrides[i];
            }
            --m_residues[i];
            m_offset -= m_shape.realStrides[i];
        }
    }

private:
    const Shape& m_shape;
    std::vector<std::size_t> m_residues;
    std::size_t m_offset = 0;
};

} // namespace

// The transforms run in place: the signal and its spectrum share one buffer, which halves
// the work space of a long text. Between two sequences the buffer holds zeros.
struct CyclicSelfCorrelation::Buffers {
    Shape shape;
    unsigned threads;
    std::unique_ptr<fftw_complex[], FftwFree> spectrum;
    double* signal = nullptr;
    std::vector<double> power;
    fftw_plan forward = nullptr;
    fftw_plan backward = nullptr;

    Buffers(std::size_t m, unsigned threadCount)
        : shape(m), threads(std::max(1u, threadCount)),
          spectrum(fftw_alloc_complex(shape.complexes)), power(shape.complexes, 0.0) {
        if (!spectrum)
            throw std::bad_alloc();
        signal = reinterpret_cast<double*>(spectrum.get());
        parallelFor(shape.reals, threads, [this](std::size_t begin, std::size_t end) {
            std::fill(signal + begin, signal + end, 0.0);
        });
        const std::size_t rank = shape.sides.size();
        // The 64-bit interface, so that no length is too long for a plan.
        std::vector<fftw_iodim64> real(rank);
        std::vector<fftw_iodim64> complex(rank);
        for (std::size_t i = 0; i < rank; ++i) {
            const auto side = static_cast<std::ptrdiff_t>(shape.sides[i]);
            const auto r = static_cast<std::ptrdiff_t>(shape.realStrides[i]);
            const auto c = static_cast<std::ptrdiff_t>(shape.complexStrides[i]);
            real[i] = {side, r, c};
            complex[i] = {side, c, r};
        }
        std::lock_guard lock(plannerMutex());
        if (threadsReady())
            fftw_plan_with_nthreads(static_cast<int>(threads));
        // Estimated plans: measuring would take longer than the transforms it saves.
        const int dims = static_cast<int>(rank);
        forward = fftw_plan_guru64_dft_r2c(dims, real.data(), 0, nullptr, signal, spectrum.get(),
                                           FFTW_ESTIMATE);
        backward = fftw_plan_guru64_dft_c2r(dims, complex.data(), 0, nullptr, spectrum.get(),
                                            signal, FFTW_ESTIMATE);
        if (!forward || !backward) {
            destroyPlans();
            throw std::bad_alloc();
        }
    }
    ~Buffers() {
        std::lock_guard lock(plannerMutex());
        destroyPlans();
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    void destroyPlans() {
        if (forward)
            fftw_destroy_plan(forward);
        if (backward)
            fftw_destroy_plan(backward);
        forward = backward = nullptr;
    }
};

std::size_t CyclicSelfCorrelation::transformLength(std::size_t n) {
    // Other lengths are padded with zeros to twice their size or a little more, where the
    // cyclic correlation is read off the linear one.
    if (n < 2 || !sidesOf(n).empty())
        return n;
    std::size_t m = 2 * n - 1;
    while (sidesOf(m).empty())
        ++m;
    return m;
}

CyclicSelfCorrelation::CyclicSelfCorrelation(std::size_t n, unsigned threads)
    : m_n(n), m_length(transformLength(n)),
      m_buffers(std::make_unique<Buffers>(m_length, threads)) {}

CyclicSelfCorrelation::~CyclicSelfCorrelation() = default;

std::size_t CyclicSelfCorrelation::workSpaceBytes(std::size_t n) {
    // The signal in place of its spectrum, and the summed power spectrum.
    return Shape(transformLength(n)).complexes * (sizeof(fftw_complex) + sizeof(double));
}

template <typename Position> void CyclicSelfCorrelation::add(std::span<const Position> positions) {
    const Shape& shape = m_buffers->shape;
    const unsigned threads = m_buffers->threads;
    double* signal = m_buffers->signal;
    // Distinct positions: the slices write to distinct places.
    parallelFor(positions.size(), threads, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            signal[shape.offset(positions[i])] = 1.0;
    });
    fftw_execute(m_buffers->forward);
    // The spectrum is cleared for the next sequence while it is still in the cache, which
    // saves a pass over the whole buffer.
    fftw_complex* spectrum = m_buffers->spectrum.get();
    double* power = m_buffers->power.data();
    parallelFor(shape.complexes, threads, [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            power[k] += spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];
            spectrum[k][0] = 0.0;
            spectrum[k][1] = 0.0;
        }
    });
}

void CyclicSelfCorrelation::absorb(const CyclicSelfCorrelation& other) {
    double* power = m_buffers->power.data();
    const double* more = other.m_buffers->power.data();
    parallelFor(m_buffers->power.size(), m_buffers->threads,
                [&](std::size_t begin, std::size_t end) {
                    for (std::size_t k = begin; k < end; ++k)
                        power[k] += more[k];
                });
}

template void CyclicSelfCorrelation::add(std::span<const std::uint32_t>);
template void CyclicSelfCorrelation::add(std::span<const std::uint64_t>);

std::optional<std::vector<std::int64_t>> CyclicSelfCorrelation::finish() {
    fftw_complex* spectrum = m_buffers->spectrum.get();
    {
        // The summed power goes into the spectrum and is not needed again: freed before
        // the sums are made, it keeps the peak of a long text lower by its eight bytes per
        // transformed place.
        std::vector<double> power = std::move(m_buffers->power);
        parallelFor(power.size(), m_buffers->threads, [&](std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k)
                spectrum[k][0] = power[k];
        });
    }
    fftw_execute(m_buffers->backward);

    // The true values are whole numbers and the rounding error of a transform of this size
    // is many orders of magnitude below one half; a value far from a whole number would mean
    // that assumption failed, and the caller then counts another way instead of guessing.
    // FFTW does not normalise: every value comes out m_length times too big.
    const double* signal = m_buffers->signal;
    const double scale = 1.0 / static_cast<double>(m_length);
    std::atomic<bool> whole{true};
    const auto valueAt = [&](const Walk& lag) {
        const double value = signal[lag.offset()] * scale;
        const double rounded = std::nearbyint(value);
        if (!(std::fabs(value - rounded) <= 0.25)) {
            whole.store(false, std::memory_order_relaxed);
            return std::int64_t{0};
        }
        return static_cast<std::int64_t>(rounded);
    };
    // Shifts s and n - s take the same sum, so the first half is read first and the
    // transform let go of before the whole is made: the two at once would cost another
    // eight bytes per character of a long text. Consecutive lags lie far apart in the array,
    // so reading them waits on memory, and several threads wait better than one.
    std::vector<std::int64_t> half(m_n / 2 + 1, 0);
    const bool padded = m_length != m_n;
    parallelFor(half.size() - 1, m_buffers->threads, [&](std::size_t begin, std::size_t end) {
        Walk up(m_buffers->shape, 1 + begin);
        Walk down(m_buffers->shape, m_n - 1 - begin);
        for (std::size_t s = 1 + begin; s < 1 + end; ++s, up.forward()) {
            half[s] = valueAt(up);
            if (padded) {
                // Padded, the value at lag d is the linear correlation (no wrapping); the
                // cyclic one at shift s adds the pairs that wrap around, those at lag n - s.
                half[s] += valueAt(down);
                down.back();
            }
        }
    });
    m_buffers.reset();
    if (!whole)
        return std::nullopt;

    std::vector<std::int64_t> sums(m_n, 0);
    for (std::size_t s = 1; s < m_n; ++s)
        sums[s] = half[std::min(s, m_n - s)];
    return sums;
}

} // namespace ciphendo::analysis
