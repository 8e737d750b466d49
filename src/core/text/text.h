// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ciphendo::text {

// The line break of the program's multi-line boxes. Qt's boxes hold one LF per line break on
// every platform; reports end each line with it. Functions that write reports take the line
// break as a parameter so that the CR LF of other front ends can be tested too.
inline constexpr std::u16string_view kBoxLineBreak = u"\n";

// Only ASCII counts: accented and non-Latin letters are non-letters everywhere.
constexpr bool isUpper(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
constexpr bool isLower(char16_t c) {
    return c >= u'a' && c <= u'z';
}
constexpr bool isLetter(char16_t c) {
    return isUpper(c) || isLower(c);
}

// 0 to 25 for a letter of either case; only meaningful for letters.
constexpr int letterIndex(char16_t c) {
    return isUpper(c) ? c - u'A' : c - u'a';
}
constexpr char16_t upperLetter(int index) {
    return static_cast<char16_t>(u'A' + index);
}
constexpr char16_t lowerLetter(int index) {
    return static_cast<char16_t>(u'a' + index);
}
constexpr char16_t toUpperAscii(char16_t c) {
    return isLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
constexpr char16_t toLowerAscii(char16_t c) {
    return isUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// The letters of the text, in order and with their case; everything else dropped.
std::u16string stripToLetters(std::u16string_view text);

// "a" to "z" become "A" to "Z"; every other code unit stays.
std::u16string upperAscii(std::u16string_view text);

// The key box upper-cased and reduced to its letters: only "A" to "Z" remain.
std::u16string keyLetters(std::u16string_view keyBox);

// Builds letters-only output with four-letter grouping: after each input code unit (letter
// or not) a blank follows when the output length leaves 4 modulo 5, so "ABCD EFGH IJ".
class GroupedOutput {
public:
    explicit GroupedOutput(std::size_t expectedLetters = 0) {
        m_text.reserve(expectedLetters + expectedLetters / 4 + 1);
    }
    void appendLetter(char16_t letter) {
        m_text.push_back(letter);
        if (m_text.size() % 5 == 4)
            m_text.push_back(u' ');
    }
    std::u16string take() { return std::move(m_text); }

private:
    std::u16string m_text;
};

// The C run time's _wtoi: leading white space, one optional sign, decimal digits up to the
// first other character; no number reads as 0, values beyond 32 bits saturate.
int wtoi(std::u16string_view text);
// Whether wtoi() reads a number from text: at least one digit after the blanks and the sign.
bool readsNumber(std::u16string_view text);

// The C run time's _wtof: leading white space, then the longest decimal floating-point
// number; no number reads as 0, a value beyond the double range reads as infinity. It does
// not depend on the process locale.
double wtof(std::u16string_view text);

} // namespace ciphendo::text
