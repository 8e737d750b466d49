// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace ciphendo::bigint {

// Everything the big-integer facility refuses. Each message starts with the operation that
// refused ("modular inverse: modulus must be positive"), so a front end can show it as is;
// the type says why, so a front end can also word its own short text.
class error : public std::exception {
public:
    explicit error(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// Text that is not an optional sign followed by decimal digits.
class invalid_digit final : public error {
public:
    using error::error;
};

// A zero divisor in a division or remainder.
class divide_by_zero final : public error {
public:
    using error::error;
};

// A modulus that is zero or negative where a positive one is required.
class invalid_modulus final : public error {
public:
    using error::error;
};

// Any other argument outside an operation's domain (is_prime below 2, a prime of fewer than
// two bits, a result too large to hold, a value that does not fit an int, ...).
class invalid_argument final : public error {
public:
    using error::error;
};

} // namespace ciphendo::bigint
