// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bigint/random_generator.h"

#include <ctime>

namespace ciphendo::bigint {

std::uint32_t RandomGenerator::clockSeed() {
    const auto seconds = static_cast<std::uint64_t>(std::time(nullptr));
    const auto ticks = static_cast<std::uint64_t>(std::clock());
    return static_cast<std::uint32_t>(seconds + ticks);
}

RandomGenerator::RandomGenerator() : RandomGenerator(clockSeed()) {}

RandomGenerator::RandomGenerator(std::uint32_t seed) : m_seed(seed) {
    gmp_randinit_mt(m_state);
    gmp_randseed_ui(m_state, seed);
}

RandomGenerator::~RandomGenerator() {
    gmp_randclear(m_state);
}

Integer RandomGenerator::randomBits(unsigned long bits) {
    if (bits > kMaxBits)
        throw InvalidArgument("random number: too many bits");
    Integer result;
    mpz_urandomb(result.get(), m_state, bits);
    return result;
}

Integer RandomGenerator::randomBelow(const Integer& n) {
    if (n.sign() <= 0)
        throw InvalidArgument("random number: bound must be positive");
    Integer result;
    mpz_urandomm(result.get(), m_state, n.get());
    return result;
}

} // namespace ciphendo::bigint
