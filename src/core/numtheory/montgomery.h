// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Montgomery arithmetic for odd moduli of one and two machine words. The factoring and
// discrete-logarithm loops of the dialog spend nearly all their time in modular products
// of 64- to 128-bit numbers; a GMP call per product costs ten times what these do.

#include "core/numtheory/wide_words.h"

namespace ciphendo::numtheory::detail {

// -n^-1 mod 2^64 for odd n, by Newton's iteration (each step doubles the correct bits).
constexpr u64 negInverse64(u64 n) {
    u64 inv = n; // correct to 3 bits for odd n
    for (int i = 0; i < 5; ++i)
        inv *= 2 - n * inv;
    return ~inv + 1;
}

// What the two widths share: sums, differences and powers are the same over any word type;
// only the product, and so the conversions in and out of Montgomery form, differ.
template <typename Derived, typename Word> class MontgomeryOps {
public:
    using Value = Word;

    Word modulus() const { return m_n; }
    Value one() const { return m_one; }

    Value add(Value a, Value b) const {
        const Word s = a + b;
        return (s < a || s >= m_n) ? s - m_n : s;
    }
    Value sub(Value a, Value b) const { return a >= b ? a - b : a - b + m_n; }

    Value pow(Value base, Word e) const {
        const Derived& self = static_cast<const Derived&>(*this);
        Value r = m_one;
        while (e != 0) {
            if (e & 1)
                r = self.mul(r, base);
            base = self.mul(base, base);
            e >>= 1;
        }
        return r;
    }

protected:
    explicit MontgomeryOps(Word n) : m_n(n) {}

    Word m_n;
    Value m_one = 0;
};

// Residues modulo an odd n < 2^64, kept in Montgomery form (x * 2^64 mod n).
class Mont64 : public MontgomeryOps<Mont64, u64> {
public:
    explicit Mont64(u64 n) : MontgomeryOps(n), m_negInverse(negInverse64(n)) {
        const u128 r = (static_cast<u128>(1) << 64) % n;
        m_r2 = static_cast<u64>((r * r) % n);
        m_one = static_cast<u64>(r);
    }

    Value to(u64 x) const { return mul(x % m_n, m_r2); }
    u64 from(Value x) const { return reduce(x); }

    Value mul(Value a, Value b) const { return reduce(static_cast<u128>(a) * b); }

private:
    // (t + m n) / 2^64 with m chosen to clear the low word; for t < n 2^64 it is below 2n.
    u64 reduce(u128 t) const {
        const u64 tLo = static_cast<u64>(t);
        const u64 m = tLo * m_negInverse;
        const u128 mn = static_cast<u128>(m) * m_n;
        // The low words add up to 0 or 2^64, never anything else.
        const u128 s = (t >> 64) + (mn >> 64) + (tLo != 0 ? 1 : 0);
        return static_cast<u64>(s >= m_n ? s - m_n : s);
    }

    u64 m_negInverse;
    u64 m_r2;
};

// Residues modulo an odd n < 2^128, kept in Montgomery form (x * 2^128 mod n).
class Mont128 : public MontgomeryOps<Mont128, u128> {
public:
    explicit Mont128(u128 n)
        : MontgomeryOps(n), m_n0(static_cast<u64>(n)), m_n1(static_cast<u64>(n >> 64)),
          m_negInverse(negInverse64(static_cast<u64>(n))) {
        // 2^128 mod n, then 2^256 mod n by doubling 128 times.
        u128 r = (~static_cast<u128>(0)) % n + 1;
        if (r == n)
            r = 0;
        m_one = r;
        u128 r2 = r;
        for (int i = 0; i < 128; ++i)
            r2 = add(r2, r2);
        m_r2 = r2;
    }

    Value to(u128 x) const { return mul(x % m_n, m_r2); }
    u128 from(Value x) const { return mul(x, 1); }

    // Word-by-word Montgomery product (CIOS) with a three-word accumulator.
    Value mul(Value a, Value b) const {
        const u64 a0 = static_cast<u64>(a), a1 = static_cast<u64>(a >> 64);
        const u64 b0 = static_cast<u64>(b), b1 = static_cast<u64>(b >> 64);
        u64 t0 = 0, t1 = 0, t2 = 0;
        step(t0, t1, t2, a0, a1, b0);
        step(t0, t1, t2, a0, a1, b1);
        u128 r = (static_cast<u128>(t1) << 64) | t0;
        if (t2 != 0 || r >= m_n)
            r -= m_n;
        return r;
    }

private:
    // t = (t + a * bi + m * n) / 2^64 with m chosen to clear the low word.
    void step(u64& t0, u64& t1, u64& t2, u64 a0, u64 a1, u64 bi) const {
        u128 p = static_cast<u128>(a0) * bi + t0;
        t0 = static_cast<u64>(p);
        p = static_cast<u128>(a1) * bi + t1 + (p >> 64);
        t1 = static_cast<u64>(p);
        p = static_cast<u128>(t2) + (p >> 64);
        t2 = static_cast<u64>(p);
        const u64 t3 = static_cast<u64>(p >> 64);

        const u64 m = t0 * m_negInverse;
        p = static_cast<u128>(m) * m_n0 + t0;
        p = static_cast<u128>(m) * m_n1 + t1 + (p >> 64);
        t0 = static_cast<u64>(p);
        p = static_cast<u128>(t2) + (p >> 64);
        t1 = static_cast<u64>(p);
        t2 = t3 + static_cast<u64>(p >> 64);
    }

    u64 m_n0;
    u64 m_n1;
    u64 m_negInverse;
    u128 m_r2;
};

} // namespace ciphendo::numtheory::detail
