// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of up to two machine words, as the word-sized loops of factoring and the discrete
// logarithm hold them, and their exchange with the facility's integers.

#include "core/bigint/integer.h"

#include <cstdint>

namespace ciphendo::numtheory::detail {

using u64 = std::uint64_t;
// GCC and Clang both have it; __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 u128;

// The low 128 bits of |v|; callers pass values they know to fit.
inline u128 toU128(const bigint::Integer& v) {
    u128 r = 0;
    for (std::size_t i = mpz_size(v.get()); i-- > 0;)
        r = (r << 64) | mpz_getlimbn(v.get(), static_cast<mp_size_t>(i));
    return r;
}

inline bigint::Integer fromU128(u128 v) {
    bigint::Integer r = bigint::Integer::fromUnsigned(static_cast<u64>(v >> 64));
    mpz_mul_2exp(r.get(), r.get(), 64);
    mpz_add_ui(r.get(), r.get(), static_cast<u64>(v));
    return r;
}

} // namespace ciphendo::numtheory::detail
