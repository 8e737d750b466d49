// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bigint/integer.h"

#include <climits>
#include <cstring>
#include <ostream>

namespace ciphendo::bigint {

namespace {

// Checks the grammar and hands GMP only what it accepts: mpz_set_str would skip blanks
// anywhere and knows no "+".
template <typename Char> void assignDecimal(mpz_ptr value, std::basic_string_view<Char> text) {
    // i ends up on the first digit: 1 after a sign, otherwise 0.
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == Char('+') || text[0] == Char('-'))) {
        negative = text[0] == Char('-');
        i = 1;
    }
    // Catches both an empty text (0 == 0) and a lone sign (1 == 1).
    if (i == text.size())
        throw InvalidDigit("parse: no digit in the number");
    std::string digits;
    digits.reserve(text.size() - i + 1);
    if (negative)
        digits.push_back('-');
    for (; i < text.size(); ++i) {
        const Char c = text[i];
        // The comparison is made in the type of the text, before the cast to char. After
        // narrowing, a UTF-16 unit such as 0x0130 would become 0x30 and pass as the digit 0.
        if (c < Char('0') || c > Char('9'))
            throw InvalidDigit("parse: the number holds a character other than a decimal digit");
        digits.push_back(static_cast<char>(c));
    }
    // The return value can be ignored: the string is now an optional minus and at least one digit,
    // which base 10 accepts. "-0" becomes plain 0.
    mpz_set_str(value, digits.c_str(), 10);
}

// The magnitude of a long as an unsigned long, LONG_MIN included.
unsigned long magnitude(long value) {
    // Negating LONG_MIN as a long would overflow. Unsigned subtraction wraps instead, so with a
    // 64-bit long -2^63 gives 2^63.
    return value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
}

} // namespace

Integer::Integer(std::string_view decimal) {
    // The destructor does not run for an object whose constructor throws, so the handler below has
    // to release the value itself before it passes the refusal on.
    mpz_init(m_value);
    try {
        assignDecimal(m_value, decimal);
    } catch (...) {
        mpz_clear(m_value);
        throw;
    }
}

Integer::Integer(std::u16string_view decimal) {
    mpz_init(m_value);
    try {
        assignDecimal(m_value, decimal);
    } catch (...) {
        mpz_clear(m_value);
        throw;
    }
}

Integer Integer::fromUnsigned(unsigned long value) {
    Integer result;
    mpz_set_ui(result.m_value, value);
    return result;
}

Integer Integer::powerOfTwo(unsigned long exponent) {
    // 2^exponent has exponent + 1 bits, so the largest exponent let through, kMaxBits - 1, gives a
    // number of exactly kMaxBits bits.
    if (exponent >= kMaxBits)
        throw InvalidArgument("power of two: result too large");
    Integer result;
    // The new value is 0, so setting this single bit makes it the power itself.
    mpz_setbit(result.m_value, exponent);
    return result;
}

std::string Integer::toDecimalString() const {
    // mpz_sizeinbase may overstate by one; room for the sign and the terminator.
    std::string text(mpz_sizeinbase(m_value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, m_value);
    // Cuts the buffer back to what was written. For 7 it starts with 3 characters and ends with 1;
    // without this the text would carry trailing null characters.
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::u16string Integer::toU16String() const {
    const std::string ascii = toDecimalString();
    return std::u16string(ascii.begin(), ascii.end());
}

bool Integer::fitsInt() const noexcept {
    return mpz_fits_sint_p(m_value) != 0;
}

int Integer::toInt() const {
    // mpz_get_si does not report a value that is too large, it just returns the low part, so the
    // range has to be checked first.
    if (!fitsInt())
        throw InvalidArgument("conversion to int: value out of range");
    return static_cast<int>(mpz_get_si(m_value));
}

unsigned long Integer::bitLength() const noexcept {
    // mpz_sizeinbase returns 1 for zero, hence the special case. For base 2 its result is exact
    // and ignores the sign: 8 and -8 both give 4.
    return isZero() ? 0 : static_cast<unsigned long>(mpz_sizeinbase(m_value, 2));
}

Integer& Integer::operator+=(const Integer& b) {
    // GMP lets the result share storage with an operand, so a += a works and the storage already
    // held is reused. The other compound operators rely on this too.
    mpz_add(m_value, m_value, b.m_value);
    return *this;
}
Integer& Integer::operator-=(const Integer& b) {
    mpz_sub(m_value, m_value, b.m_value);
    return *this;
}
Integer& Integer::operator*=(const Integer& b) {
    mpz_mul(m_value, m_value, b.m_value);
    return *this;
}
Integer& Integer::operator/=(const Integer& d) {
    if (d.isZero())
        throw DivideByZero("division: divisor is zero");
    // Rounds toward zero: -7 / 2 is -3, with the remainder -1 from operator%=.
    mpz_tdiv_q(m_value, m_value, d.m_value);
    return *this;
}
Integer& Integer::operator%=(const Integer& d) {
    if (d.isZero())
        throw DivideByZero("remainder: divisor is zero");
    mpz_tdiv_r(m_value, m_value, d.m_value);
    return *this;
}

Integer& Integer::operator+=(long b) {
    // The GMP calls for small operands take an unsigned long, so a negative b is turned into the
    // opposite operation on its magnitude: adding -3 subtracts 3.
    if (b >= 0)
        mpz_add_ui(m_value, m_value, static_cast<unsigned long>(b));
    else
        mpz_sub_ui(m_value, m_value, magnitude(b));
    return *this;
}
Integer& Integer::operator-=(long b) {
    if (b >= 0)
        mpz_sub_ui(m_value, m_value, static_cast<unsigned long>(b));
    else
        mpz_add_ui(m_value, m_value, magnitude(b));
    return *this;
}
Integer& Integer::operator*=(long b) {
    mpz_mul_si(m_value, m_value, b);
    return *this;
}
Integer& Integer::operator/=(long d) {
    if (d == 0)
        throw DivideByZero("division: divisor is zero");
    // Dividing by the magnitude and fixing the sign afterwards is exact because truncation treats
    // both signs alike: -7 / -2 first gives -3, then 3.
    mpz_tdiv_q_ui(m_value, m_value, magnitude(d));
    if (d < 0)
        mpz_neg(m_value, m_value);
    return *this;
}
Integer& Integer::operator%=(long d) {
    if (d == 0)
        throw DivideByZero("remainder: divisor is zero");
    // The remainder keeps the dividend's sign whatever the divisor's.
    mpz_tdiv_r_ui(m_value, m_value, magnitude(d));
    return *this;
}

Integer Integer::operator++(int) {
    // The postfix forms copy the whole number to return the old value; the prefix forms work in
    // place.
    Integer old(*this);
    ++*this;
    return old;
}
Integer Integer::operator--(int) {
    Integer old(*this);
    --*this;
    return old;
}
Integer Integer::operator-() const {
    Integer result;
    mpz_neg(result.m_value, m_value);
    return result;
}

Integer operator+(const Integer& a, const Integer& b) {
    Integer r;
    mpz_add(r.get(), a.get(), b.get());
    return r;
}
Integer operator-(const Integer& a, const Integer& b) {
    Integer r;
    mpz_sub(r.get(), a.get(), b.get());
    return r;
}
Integer operator*(const Integer& a, const Integer& b) {
    Integer r;
    mpz_mul(r.get(), a.get(), b.get());
    return r;
}
Integer operator/(const Integer& a, const Integer& d) {
    if (d.isZero())
        throw DivideByZero("division: divisor is zero");
    Integer r;
    mpz_tdiv_q(r.get(), a.get(), d.get());
    return r;
}
Integer operator%(const Integer& a, const Integer& d) {
    if (d.isZero())
        throw DivideByZero("remainder: divisor is zero");
    Integer r;
    mpz_tdiv_r(r.get(), a.get(), d.get());
    return r;
}

std::ostream& operator<<(std::ostream& out, const Integer& value) {
    // The number goes out as a string, so a base flag such as std::hex has no effect on it, while
    // width and fill apply.
    return out << value.toDecimalString();
}

} // namespace ciphendo::bigint
