// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bigint/random_generator.h"

#include <sodium.h>

#include <array>

namespace ciphendo::bigint {

RandomGenerator::RandomGenerator() {
    // sodium_init is idempotent and thread-safe; it fails only when the system's random
    // source cannot be opened, and then there is nothing to seed from.
    if (sodium_init() < 0)
        throw Error("random number: the system's random source cannot be read");
    std::array<unsigned char, kSeedBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    Integer seed;
    mpz_import(seed.get(), bytes.size(), 1, 1, 0, 0, bytes.data());
    sodium_memzero(bytes.data(), bytes.size());
    gmp_randinit_mt(m_state);
    // GMP reduces the seed modulo a prime of 19937 bits and expands it into the whole state.
    gmp_randseed(m_state, seed.get());
}

RandomGenerator::RandomGenerator(std::uint32_t seed) {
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
