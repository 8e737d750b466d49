// SPDX-License-Identifier: GPL-3.0-or-later
// The text rules and the C run time's number readers, against independent oracles.
#include "fuzz_input.h"

#include "core/text/text.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstring>

using namespace ciphendo;
using namespace ciphendo::text;

namespace {

// The text as the C library would see it: every code unit outside ASCII stands for a
// character that is neither blank, sign nor digit, so parsing stops there too.
std::string narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text)
        out.push_back(c != 0 && c < 0x80 ? static_cast<char>(c) : '#');
    return out;
}

int oracleWtoi(const std::string& s) {
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// strtod also reads hexadecimal, "inf" and "nan"; the workbench reads decimal only, so the
// oracle is asked only about texts whose number part is plain decimal.
bool decimalOnly(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i < s.size() && (s[i] == 'i' || s[i] == 'I' || s[i] == 'n' || s[i] == 'N'))
        return false;
    return !(i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::u16string text =
        fuzz::textFrom(std::string_view(reinterpret_cast<const char*>(bytes), size));

    const std::u16string letters = stripToLetters(text);
    std::size_t count = 0;
    for (char16_t c : text)
        if (isLetter(c))
            FUZZ_CHECK(count < letters.size() && letters[count++] == c);
    FUZZ_CHECK(count == letters.size());

    const std::u16string upper = upperAscii(text);
    FUZZ_CHECK(upper.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        FUZZ_CHECK(upper[i] == (isLower(text[i]) ? text[i] - 32 : text[i]));
    FUZZ_CHECK(keyLetters(text) == upperAscii(letters));

    GroupedOutput grouped;
    for (char16_t c : letters)
        grouped.appendLetter(c);
    const std::u16string g = grouped.take();
    FUZZ_CHECK(g.size() == letters.size() + letters.size() / 4);
    FUZZ_CHECK(g.find(u"  ") == std::u16string::npos && (g.empty() || g[0] != u' '));
    FUZZ_CHECK(stripToLetters(g) == letters);

    const std::string s = narrow(text);
    FUZZ_CHECK(wtoi(text) == oracleWtoi(s));

    if (decimalOnly(s)) {
        const double got = wtof(text);
        const double want = std::strtod(s.c_str(), nullptr);
        // Below the smallest normal double the two may round a subnormal differently.
        if (!(std::fabs(want) < 2.3e-308))
            FUZZ_CHECK(got == want || (std::isnan(got) && std::isnan(want)));
    }
    return 0;
}
