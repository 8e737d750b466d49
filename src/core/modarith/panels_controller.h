// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/modarith/mod_arith_host.h"
#include "core/modarith/modular_controls.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ciphendo::modarith {

// The helper's side panels (modular_controls.h): more operations on two numbers, the working of
// the helper's own sections, and two lessons that keep named values, RSA (p, q, n, phi, e,
// d) and Diffie-Hellman (p, g, a, b, A, B and the shared key). Every button reads its boxes
// when pressed and writes its results into boxes of the panel; checks and steps go to the
// working box. Long work runs through the host with progress and Cancel.
class HelperPanelsController {
public:
    HelperPanelsController(ModularForm& form, ModArithHost& host);

    void initializePanels();
    // A click on one of the panels' buttons; other ids are ignored. Errors end as messages.
    void onButtonClicked(ModularControl id);

private:
    void operation(ModularControl button);
    void workPower();
    void workInverse();
    void workGenerator();
    void workLogarithm();
    void rsaPrimes();
    void rsaKeys();
    void rsaEncrypt();
    void rsaDecrypt();
    void dhPrime();
    void dhSecrets();
    void dhExchange();

    // The box as a number; a message and nullopt when it is empty or not a number.
    // `name` says which box: a marked text ("the modulus") or a letter of the notation.
    std::optional<bigint::Integer> number(ModularControl id, const Message& name);
    void working(const Message& text) { m_form.setMessage(ModularControl::Working, text); }

    ModularForm& m_form;
    ModArithHost& m_host;
    // Letters of the message last encrypted: the length of its last block, so that the
    // decryption gives back the message without padding letters.
    std::size_t m_rsaLetters = 0;
};

} // namespace ciphendo::modarith
