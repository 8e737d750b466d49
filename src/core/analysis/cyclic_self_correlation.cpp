// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/cyclic_self_correlation.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>

namespace ciphendo::analysis {

namespace {

// FFTW's planner is not thread-safe (executing a plan is); jobs of several windows or a
// test runner may plan at the same time.
std::mutex& plannerMutex() {
    static std::mutex mutex;
    return mutex;
}

struct FftwFree {
    void operator()(void* p) const { fftw_free(p); }
};

bool isSmooth(std::size_t n) {
    for (std::size_t p : {2, 3, 5, 7})
        while (n % p == 0)
            n /= p;
    return n == 1;
}

std::size_t nextSmooth(std::size_t n) {
    while (!isSmooth(n))
        ++n;
    return n;
}

} // namespace

// The transforms run in place: the signal and its spectrum share one buffer (FFTW's padded
// real array of 2 (n / 2 + 1) doubles), which halves the work space of a long text.
struct CyclicSelfCorrelation::Buffers {
    std::unique_ptr<fftw_complex[], FftwFree> spectrum;
    double* signal = nullptr;
    std::vector<double> power;
    fftw_plan forward = nullptr;
    fftw_plan backward = nullptr;

    explicit Buffers(std::size_t n)
        : spectrum(fftw_alloc_complex(n / 2 + 1)), power(n / 2 + 1, 0.0) {
        if (!spectrum)
            throw std::bad_alloc();
        signal = reinterpret_cast<double*>(spectrum.get());
        // Estimated plans: measuring would take longer than the transforms it saves.
        std::lock_guard lock(plannerMutex());
        // The 64-bit interface, so that no length is too long for a plan.
        fftw_iodim64 dim{static_cast<std::ptrdiff_t>(n), 1, 1};
        forward =
            fftw_plan_guru64_dft_r2c(1, &dim, 0, nullptr, signal, spectrum.get(), FFTW_ESTIMATE);
        backward =
            fftw_plan_guru64_dft_c2r(1, &dim, 0, nullptr, spectrum.get(), signal, FFTW_ESTIMATE);
        if (!forward || !backward) {
            destroyPlans();
            throw std::bad_alloc();
        }
    }
    ~Buffers() {
        std::lock_guard lock(plannerMutex());
        destroyPlans();
    }
    void destroyPlans() {
        if (forward)
            fftw_destroy_plan(forward);
        if (backward)
            fftw_destroy_plan(backward);
        forward = backward = nullptr;
    }
};

std::size_t CyclicSelfCorrelation::transformLength(std::size_t n) {
    // FFTW is fast for lengths made of small primes and slow for the others (a prime length
    // near a million takes twenty times longer). Other lengths are padded with zeros to twice
    // their size or a little more, where the cyclic correlation is read off the linear one.
    return n < 2 || isSmooth(n) ? n : nextSmooth(2 * n - 1);
}

CyclicSelfCorrelation::CyclicSelfCorrelation(std::size_t n)
    : m_n(n), m_length(transformLength(n)), m_buffers(std::make_unique<Buffers>(m_length)) {}

CyclicSelfCorrelation::~CyclicSelfCorrelation() = default;

std::size_t CyclicSelfCorrelation::workSpaceBytes(std::size_t n) {
    const std::size_t m = transformLength(n);
    // The signal in place of its spectrum, and the summed power spectrum.
    return (m / 2 + 1) * (sizeof(fftw_complex) + sizeof(double));
}

void CyclicSelfCorrelation::absorb(const CyclicSelfCorrelation& other) {
    std::vector<double>& power = m_buffers->power;
    const std::vector<double>& more = other.m_buffers->power;
    for (std::size_t k = 0; k < power.size(); ++k)
        power[k] += more[k];
}

void CyclicSelfCorrelation::add(std::span<const std::size_t> positions) {
    double* signal = m_buffers->signal;
    std::fill(signal, signal + m_length, 0.0);
    for (std::size_t p : positions)
        signal[p] = 1.0;
    fftw_execute(m_buffers->forward);
    const fftw_complex* spectrum = m_buffers->spectrum.get();
    std::vector<double>& power = m_buffers->power;
    for (std::size_t k = 0; k < power.size(); ++k)
        power[k] += spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];
}

std::optional<std::vector<std::int64_t>> CyclicSelfCorrelation::finish() {
    fftw_complex* spectrum = m_buffers->spectrum.get();
    {
        // The summed power goes into the spectrum and is not needed again: freed before
        // the sums are made, it keeps the peak of a long text lower by its eight bytes per
        // transformed place.
        std::vector<double> power = std::move(m_buffers->power);
        for (std::size_t k = 0; k < power.size(); ++k) {
            spectrum[k][0] = power[k];
            spectrum[k][1] = 0.0;
        }
    }
    // FFTW does not normalise: every value comes out m_length times too big.
    fftw_execute(m_buffers->backward);
    const double* signal = m_buffers->signal;
    const double scale = 1.0 / static_cast<double>(m_length);
    // The true values are whole numbers and the rounding error of a transform of this size
    // is many orders of magnitude below one half; a value far from a whole number would mean
    // that assumption failed, and the caller then counts another way instead of guessing.
    std::vector<std::int64_t> sums(m_n);
    for (std::size_t s = 0; s < m_n; ++s) {
        const double value = signal[s] * scale;
        const double rounded = std::nearbyint(value);
        if (!(std::fabs(value - rounded) <= 0.25))
            return std::nullopt;
        sums[s] = static_cast<std::int64_t>(rounded);
    }
    if (m_length != m_n) {
        // Padded: sums[d] is the linear correlation at lag d (no wrapping); the cyclic one
        // at shift s adds the pairs that wrap around, which are those at lag n - s.
        // Shifts s and n - s take the same sum, so each pair is done in place: a copy of
        // the lags would cost another eight bytes per character of a long text.
        for (std::size_t s = 1; s <= m_n - s; ++s) {
            const std::int64_t cyclic = s == m_n - s ? 2 * sums[s] : sums[s] + sums[m_n - s];
            sums[s] = cyclic;
            sums[m_n - s] = cyclic;
        }
    }
    return sums;
}

} // namespace ciphendo::analysis
