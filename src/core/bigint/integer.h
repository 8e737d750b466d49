// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/bigint_errors.h"

#include <gmp.h>

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace ciphendo::bigint {

// The largest number of bits an operation may create from a small input (a power, a random
// prime). GMP ends the process when it cannot allocate, so a request beyond this is refused
// before any work. 2^28 bits is 32 MiB per number.
inline constexpr unsigned long kMaxBits = 1UL << 28;

// A signed integer of unlimited size: a thin value type over GMP's mpz_t. Every GMP
// precondition is checked before the call, so no argument can make GMP abort; refusals are
// the exceptions of bigint_errors.h.
class Integer final {
public:
    Integer() noexcept { mpz_init(m_value); } // 0; GMP allocates nothing for it
    // Implicit, like a built-in integer, so that `n - 1` and `a < 2` read naturally.
    Integer(long value) { mpz_init_set_si(m_value, value); }
    // An optional "+" or "-", then one or more decimal digits; nothing else, not even blanks.
    // Anything else raises InvalidDigit.
    explicit Integer(std::string_view decimal);
    explicit Integer(std::u16string_view decimal);

    Integer(const Integer& other) { mpz_init_set(m_value, other.m_value); }
    Integer(Integer&& other) noexcept {
        mpz_init(m_value);
        mpz_swap(m_value, other.m_value);
    }
    Integer& operator=(const Integer& other) {
        mpz_set(m_value, other.m_value);
        return *this;
    }
    Integer& operator=(Integer&& other) noexcept {
        mpz_swap(m_value, other.m_value);
        return *this;
    }
    Integer& operator=(long value) {
        mpz_set_si(m_value, value);
        return *this;
    }
    ~Integer() { mpz_clear(m_value); }

    static Integer fromInt(long value) { return Integer(value); }
    static Integer fromUnsigned(unsigned long value);
    static Integer parse(std::u16string_view decimal) { return Integer(decimal); }
    static Integer parse(std::string_view decimal) { return Integer(decimal); }
    static Integer powerOfTwo(unsigned long exponent);

    std::string toDecimalString() const;
    std::u16string toU16String() const; // the decimal text as a box holds it

    bool fitsInt() const noexcept;
    int toInt() const; // InvalidArgument unless fitsInt()

    int sign() const noexcept { return mpz_sgn(m_value); }
    bool isZero() const noexcept { return sign() == 0; }
    bool isOdd() const noexcept { return mpz_odd_p(m_value) != 0; }
    bool isEven() const noexcept { return !isOdd(); }
    // Bits of the magnitude: 0 for 0, 1 for ±1, b for 2^(b-1) ... 2^b - 1.
    unsigned long bitLength() const noexcept;
    bool testBit(unsigned long index) const noexcept { return mpz_tstbit(m_value, index) != 0; }

    void swap(Integer& other) noexcept { mpz_swap(m_value, other.m_value); }

    // For calling GMP directly where the facility has no operation.
    mpz_srcptr get() const noexcept { return m_value; }
    mpz_ptr get() noexcept { return m_value; }

    Integer& operator+=(const Integer& b);
    Integer& operator-=(const Integer& b);
    Integer& operator*=(const Integer& b);
    // Division truncates toward zero and the remainder takes the sign of the dividend, as for
    // built-in integers; for non-negative values they are the integer part and 0 ... d - 1.
    Integer& operator/=(const Integer& d);
    Integer& operator%=(const Integer& d);
    Integer& operator+=(long b);
    Integer& operator-=(long b);
    Integer& operator*=(long b);
    Integer& operator/=(long d);
    Integer& operator%=(long d);

    Integer& operator++() { return *this += 1; }
    Integer operator++(int);
    Integer& operator--() { return *this -= 1; }
    Integer operator--(int);
    Integer operator-() const;

    friend bool operator==(const Integer& a, const Integer& b) noexcept {
        return mpz_cmp(a.m_value, b.m_value) == 0;
    }
    friend bool operator==(const Integer& a, long b) noexcept {
        return mpz_cmp_si(a.m_value, b) == 0;
    }
    friend std::strong_ordering operator<=>(const Integer& a, const Integer& b) noexcept {
        return mpz_cmp(a.m_value, b.m_value) <=> 0;
    }
    friend std::strong_ordering operator<=>(const Integer& a, long b) noexcept {
        return mpz_cmp_si(a.m_value, b) <=> 0;
    }

private:
    mpz_t m_value;
};

inline void swap(Integer& a, Integer& b) noexcept {
    a.swap(b);
}

// Arithmetic. An rvalue left operand is reused, so chains build no extra temporaries.
Integer operator+(const Integer& a, const Integer& b);
Integer operator-(const Integer& a, const Integer& b);
Integer operator*(const Integer& a, const Integer& b);
Integer operator/(const Integer& a, const Integer& d);
Integer operator%(const Integer& a, const Integer& d);
inline Integer operator+(Integer&& a, const Integer& b) {
    return std::move(a += b);
}
inline Integer operator-(Integer&& a, const Integer& b) {
    return std::move(a -= b);
}
inline Integer operator*(Integer&& a, const Integer& b) {
    return std::move(a *= b);
}

inline Integer operator+(Integer a, long b) {
    return std::move(a += b);
}
inline Integer operator-(Integer a, long b) {
    return std::move(a -= b);
}
inline Integer operator*(Integer a, long b) {
    return std::move(a *= b);
}
inline Integer operator/(Integer a, long d) {
    return std::move(a /= d);
}
inline Integer operator%(Integer a, long d) {
    return std::move(a %= d);
}
inline Integer operator+(long a, Integer b) {
    return std::move(b += a);
}
inline Integer operator*(long a, Integer b) {
    return std::move(b *= a);
}
inline Integer operator-(long a, const Integer& b) {
    return Integer(a) - b;
}

std::ostream& operator<<(std::ostream& out, const Integer& value);

} // namespace ciphendo::bigint
