// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/chart_figures.h"

#include "core/analysis/frequency.h"
#include "core/analysis/index_of_coincidence.h"
#include "core/language/fitness.h"
#include "core/language/language_guess.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace ciphendo::analysis {

namespace {

// Scales fractions of 1 to percent, so that a share of 0.127 becomes 12.7, the unit in which
// FrequencyFigures holds the text's own shares.
std::array<double, 26> percentOf(const std::array<double, 26>& shares) {
    std::array<double, 26> percent{};
    for (int i = 0; i < 26; ++i)
        percent[i] = 100 * shares[i];
    return percent;
}

// The chance that two letters drawn without putting the first back are equal. Counts of 3 and 1
// give (3 * 2 + 1 * 0) / (4 * 3) = 0.5. Below two letters there is no pair and the divisor would
// be 0, hence the early 0.
double indexOf(const std::array<std::int64_t, 26>& counts, std::int64_t letters) {
    if (letters < 2)
        return 0;
    double same = 0;
    for (std::int64_t c : counts)
        same += static_cast<double>(c) * static_cast<double>(c - 1);
    return same / (static_cast<double>(letters) * static_cast<double>(letters - 1));
}

// Caps the letters kept, not the characters read: blanks and punctuation don't count towards it.
constexpr std::size_t kRankedLetters = 200'000;

// Cells are joined as they are, without quoting, so a cell must not hold a comma, a quote or a
// line break.
void appendRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        out += cells[i];
    }
    out += '\n';
}

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

std::string letter(int i) {
    return std::string(1, static_cast<char>('A' + i));
}

} // namespace

FrequencyFigures frequencyFigures(const std::array<std::int64_t, 26>& counts,
                                  const language::LanguageStats* language) {
    FrequencyFigures figures;
    figures.counts = counts;
    for (std::int64_t c : counts)
        figures.letters += c;
    // Settled before anything below dereferences the pointer; the caller's language, when given,
    // skips the guess.
    if (language == nullptr) {
        language = language::guessLanguageFromLetterCounts(counts).front().language;
    }
    figures.language = language;
    // A text without letters gets shares of 0 instead of a division by zero. Otherwise 5 of 40
    // letters make 12.5.
    for (int i = 0; i < 26; ++i)
        figures.sharePercent[i] = figures.letters == 0 ? 0
                                                       : 100 * static_cast<double>(counts[i]) /
                                                             static_cast<double>(figures.letters);
    figures.referencePercent = percentOf(language->letterFrequencies());
    figures.indexOfCoincidence = indexOf(counts, figures.letters);
    figures.languageIndex = language->indexOfCoincidence();
    return figures;
}

DigraphFigures digraphFigures(std::u16string_view cipherText) {
    DigraphFigures figures;
    figures.table = digraphTable(cipherText);
    for (std::int64_t c : figures.table)
        figures.pairs += c;
    figures.top = digraphCounts(cipherText);
    // Only ever shortens: resizing a shorter list would pad it with blank entries that look like
    // digraphs.
    if (figures.top.size() > kChartedDigraphs)
        figures.top.resize(kChartedDigraphs);
    return figures;
}

language::Letters keyLengthLetters(std::u16string_view cipherText) {
    language::Letters letters;
    for (char16_t c : cipherText) {
        if (letters.size() == kRankedLetters)
            break;
        const char16_t upper = text::toUpperAscii(c);
        if (upper >= u'A' && upper <= u'Z')
            letters.push_back(static_cast<std::uint8_t>(upper - u'A'));
    }
    return letters;
}

AutocorrelationFigures autocorrelationFigures(const std::vector<std::int64_t>& counts,
                                              std::span<const std::uint8_t> letters,
                                              const language::LanguageStats* language) {
    AutocorrelationFigures figures;
    figures.textLength = counts.size();
    // counts has one entry per character, and entry 0 is no shift, so n entries offer n - 1
    // shifts: 5 entries give shifts 1 to 4. Empty and one-entry counts give none, and the
    // iterators below then both stay at begin().
    const std::size_t shifts = counts.size() > 1 ? std::min(counts.size() - 1, kChartedShifts) : 0;
    figures.coincidences.assign(counts.begin() + (shifts > 0 ? 1 : 0),
                                counts.begin() + (shifts > 0 ? 1 + shifts : 0));
    // The peaks are the letters' own: the report counts every character the box holds, and
    // the blanks, punctuation and line breaks of a preserve-mode text coincide at shifts that
    // have nothing to do with the key.
    const std::size_t letterShifts = letters.empty() ? 0 : std::min(shifts, letters.size() - 1);
    if (letterShifts >= 2)
        figures.peaks = autocorrelationPeaks(letterAutocorrelation(letters, letterShifts));
    if (figures.peaks.size() > kMarkedPeaks)
        figures.peaks.resize(kMarkedPeaks);

    // A null language means English here, whereas frequencyFigures() guesses one from the counts.
    figures.keyLengths = rankKeyLengths(letters, language ? *language : language::english(),
                                        maxKeyLengthFor(letters.size()));
    if (figures.keyLengths.size() > kListedKeyLengths)
        figures.keyLengths.resize(kListedKeyLengths);
    return figures;
}

std::vector<std::array<std::int64_t, 26>> columnCounts(std::u16string_view cipherText,
                                                       std::size_t keyLength) {
    std::vector<std::array<std::int64_t, 26>> columns(keyLength);
    // Without this return, the first letter would index an empty vector.
    if (keyLength == 0)
        return columns;
    std::size_t column = 0;
    for (char16_t c : cipherText) {
        const char16_t upper = text::toUpperAscii(c);
        if (upper < u'A' || upper > u'Z')
            continue;
        ++columns[column][upper - u'A'];
        // Moves on only after a letter, since skipped characters use up no key letter. With key
        // length 3, "AB CD" puts A, B and C in columns 0, 1 and 2, and D in column 0 again.
        column = column + 1 == keyLength ? 0 : column + 1;
    }
    return columns;
}

namespace {

// Solves each column on its own by trying all 26 shifts. fit receives the sum of the columns'
// lowest chi-squared values, which vigenereFigures() compares between languages; lower is closer.
VigenereFigures vigenereFiguresIn(const std::vector<std::array<std::int64_t, 26>>& columns,
                                  const language::LanguageStats& language, double& fit) {
    VigenereFigures figures;
    figures.keyLength = columns.size();
    figures.language = &language;
    figures.referencePercent = percentOf(language.letterFrequencies());
    fit = 0;
    // A longer key leaves with its length, language and reference shares set, but no columns, no
    // key and a fit of 0.
    if (columns.size() > kChartedKeyLength)
        return figures;
    for (const auto& counts : columns) {
        VigenereColumnFigures column;
        column.counts = counts;
        double best = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 26; ++k) {
            // The plain letter p was enciphered as p + k.
            std::array<std::int64_t, 26> plain{};
            // With k = 3, plain A takes the count of cipher D, and plain Z that of (25 + 3) % 26 =
            // 2, cipher C.
            for (int p = 0; p < 26; ++p)
                plain[p] = counts[(p + k) % 26];
            column.chiSquared[k] = language::chiSquared(language, plain);
            // The strict comparison keeps the smallest shift when two fit equally well.
            if (column.chiSquared[k] < best) {
                best = column.chiSquared[k];
                column.bestShift = k;
            }
        }
        column.keyLetter = static_cast<char16_t>(u'A' + column.bestShift);
        figures.key.push_back(column.keyLetter);
        fit += best;
        figures.columns.push_back(column);
    }
    return figures;
}

} // namespace

VigenereFigures vigenereFigures(const std::vector<std::array<std::int64_t, 26>>& columns,
                                const language::LanguageStats* language) {
    double fit = 0;
    if (language != nullptr)
        return vigenereFiguresIn(columns, *language, fit);
    VigenereFigures best;
    double bestFit = std::numeric_limits<double>::infinity();
    for (const language::LanguageStats& candidate : language::languages()) {
        VigenereFigures figures = vigenereFiguresIn(columns, candidate, fit);
        // On equal fits the language listed first stays. That also decides when no column was
        // solved, as every fit is then 0.
        if (fit < bestFit) {
            bestFit = fit;
            best = std::move(figures);
        }
    }
    return best;
}

// Writes the table of whichever alternative is held; std::monostate yields an empty string.
// Frequency figures must have their language set, as frequencyFigures() leaves it, because its
// name goes into the header.
std::string figuresCsv(const ChartFigures& figures) {
    std::string out;
    if (const auto* f = std::get_if<FrequencyFigures>(&figures)) {
        appendRow(out,
                  {"letter", "count", "percent", std::string(f->language->name()) + " percent"});
        for (int i = 0; i < 26; ++i)
            appendRow(out, {letter(i), std::to_string(f->counts[i]), number(f->sharePercent[i]),
                            number(f->referencePercent[i])});
    } else if (const auto* d = std::get_if<DigraphFigures>(&figures)) {
        appendRow(out, {"digraph", "count"});
        // The table is indexed by first letter * 26 + second letter, so entry 28 is "BC". Pairs
        // that don't occur are left out.
        for (int i = 0; i < 26 * 26; ++i)
            if (d->table[i] > 0)
                appendRow(out, {letter(i / 26) + letter(i % 26), std::to_string(d->table[i])});
    } else if (const auto* a = std::get_if<AutocorrelationFigures>(&figures)) {
        appendRow(out, {"shift", "coincidences"});
        // Index 0 holds shift 1, hence s + 1.
        for (std::size_t s = 0; s < a->coincidences.size(); ++s)
            appendRow(out, {std::to_string(s + 1), std::to_string(a->coincidences[s])});
    } else if (const auto* v = std::get_if<VigenereFigures>(&figures)) {
        std::vector<std::string> header{"position", "key letter"};
        for (int i = 0; i < 26; ++i)
            header.push_back(letter(i));
        appendRow(out, header);
        // Positions are numbered from 1. A key too long to chart has no columns, which leaves the
        // header alone.
        for (std::size_t m = 0; m < v->columns.size(); ++m) {
            std::vector<std::string> row{
                std::to_string(m + 1), std::string(1, static_cast<char>(v->columns[m].keyLetter))};
            for (std::int64_t c : v->columns[m].counts)
                row.push_back(std::to_string(c));
            appendRow(out, row);
        }
    } else if (const auto* id = std::get_if<Identification>(&figures)) {
        appendRow(out, {"cipher", "score"});
        for (const CipherGuess& guess : id->ranking)
            appendRow(out, {std::string(cipherKindName(guess.kind)), number(guess.score)});
    }
    return out;
}

} // namespace ciphendo::analysis
