// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace ciphendo::bigint {

// Everything the big-integer facility refuses. Each message starts with the operation that
// refused ("modular inverse: modulus must be positive"), so a front end can show it as is;
// the type says why, so a front end can also word its own short text.
class Error : public std::exception {
public:
    explicit Error(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// Text that is not an optional sign followed by decimal digits.
class InvalidDigit final : public Error {
public:
    using Error::Error;
};

// A zero divisor in a division or remainder.
class DivideByZero final : public Error {
public:
    using Error::Error;
};

// A modulus that is zero or negative where a positive one is required.
class InvalidModulus final : public Error {
public:
    using Error::Error;
};

// Any other argument outside an operation's domain (isPrime below 2, a prime of fewer than
// two bits, a result too large to hold, a value that does not fit an int, ...).
class InvalidArgument final : public Error {
public:
    using Error::Error;
};

} // namespace ciphendo::bigint
