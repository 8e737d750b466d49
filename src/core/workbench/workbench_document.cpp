// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_document.h"

#include "core/workbench/workbench_controls.h"

namespace ciphendo::workbench {

namespace {

// Moves the workbench's state between a form and a plain document value, and translates analyses
// and boxes to and from the names a document uses. Two constant tables tie each enum value to its
// name and its control, and both directions walk them, so a box or analysis is added in one place
// here. Capturing reads the boxes, the cipher, the check boxes and the analysis; applying writes
// the texts first and then the choices, which can also be written alone.
struct AnalysisRow {
    AnalysisChoice choice;
    std::string_view name;
    WorkbenchControl radio;
};

// In the order analyze tests the buttons, so a form with two checked (only a test's map
// form can have that) is read as the press would read it.
constexpr std::array<AnalysisRow, kAnalysisChoices.size()> kAnalyses = {{
    {AnalysisChoice::Frequency, "frequency", WorkbenchControl::Frequency},
    {AnalysisChoice::Autocorrelation, "autocorrelation", WorkbenchControl::Autocorrelation},
    {AnalysisChoice::VigenereFrequency, "vigenere-frequency", WorkbenchControl::VigenereFrequency},
    {AnalysisChoice::Digraphs, "digraphs", WorkbenchControl::Digraphs},
    {AnalysisChoice::Identify, "identify", WorkbenchControl::Identify},
}};

struct BoxRow {
    DocumentBox box;
    std::string_view name;
    WorkbenchControl control;
};

// The rows must stand in the order of DocumentBox, because boxRow() takes the enum value as the
// index: Key has the value 2 and is the third row.
constexpr std::array<BoxRow, 4> kBoxes = {{
    {DocumentBox::Plain, "plain", WorkbenchControl::Plain},
    {DocumentBox::Cipher, "cipher", WorkbenchControl::Cipher},
    {DocumentBox::Key, "key", WorkbenchControl::Key},
    {DocumentBox::Analysis, "analysis", WorkbenchControl::Analysis},
}};

const BoxRow& boxRow(DocumentBox which) {
    // at() throws std::out_of_range for a value beyond the table instead of reading past it.
    return kBoxes.at(static_cast<std::size_t>(which));
}

} // namespace

std::u16string& WorkbenchDocument::box(DocumentBox which) {
    switch (which) {
    case DocumentBox::Plain:
        return plainText;
    case DocumentBox::Cipher:
        return cipherText;
    case DocumentBox::Key:
        return key;
    case DocumentBox::Analysis:
        break;
    }
    // Analysis leaves the switch to arrive here, so every path returns a reference, even for a
    // value outside the enum.
    return analysisText;
}

const std::u16string& WorkbenchDocument::box(DocumentBox which) const {
    // The other overload only picks a member and writes nothing; the return type makes the
    // reference const again.
    return const_cast<WorkbenchDocument*>(this)->box(which);
}

WorkbenchDocument captureDocument(const WorkbenchForm& form) {
    WorkbenchDocument document;
    for (const BoxRow& row : kBoxes)
        document.box(row.box) = form.text(row.control);
    document.cipher = checkedCipher(form);
    document.preserve = form.isChecked(WorkbenchControl::Preserve);
    document.unpadded = form.isChecked(WorkbenchControl::Unpadded);
    // The first checked button in table order wins; when none is checked, the analysis stays
    // empty.
    for (const AnalysisRow& row : kAnalyses) {
        if (form.isChecked(row.radio)) {
            document.analysis = row.choice;
            break;
        }
    }
    return document;
}

void applyDocument(const WorkbenchDocument& document, WorkbenchForm& form) {
    for (const BoxRow& row : kBoxes)
        form.setText(row.control, document.box(row.box));
    applyChoices(document, form);
}

void applyChoices(const WorkbenchDocument& document, WorkbenchForm& form) {
    const WorkbenchControl chosenCipher =
        document.cipher ? cipherChoice(*document.cipher) : WorkbenchControl::NoCipher;
    // The chosen button is skipped here and checked last. "None" is no row of this table, so it
    // needs its own uncheck below.
    for (const auto& [cipher, radio] : kCipherChoices)
        if (radio != chosenCipher)
            form.setChecked(radio, false);
    if (chosenCipher != WorkbenchControl::NoCipher)
        form.setChecked(WorkbenchControl::NoCipher, false);
    form.setChecked(chosenCipher, true);

    form.setChecked(WorkbenchControl::Preserve, document.preserve);
    form.setChecked(WorkbenchControl::Unpadded, document.unpadded);

    // Two passes keep the order "uncheck, then check". In a single pass, choosing Digraphs would
    // check it before Identify, the row after it, was unchecked. Without a chosen analysis the
    // first pass clears the whole group and the second does nothing.
    for (const AnalysisRow& row : kAnalyses)
        if (!document.analysis || row.choice != *document.analysis)
            form.setChecked(row.radio, false);
    for (const AnalysisRow& row : kAnalyses)
        if (document.analysis && row.choice == *document.analysis)
            form.setChecked(row.radio, true);
}

WorkbenchControl boxControl(DocumentBox which) {
    return boxRow(which).control;
}

std::string_view analysisName(AnalysisChoice choice) {
    for (const AnalysisRow& row : kAnalyses)
        if (row.choice == choice)
            return row.name;
    return kNoChoice;
}

// The match is exact, case included. kNoChoice is no row's name, so "none" gives the same empty
// result as an unknown name.
std::optional<AnalysisChoice> findAnalysis(std::string_view name) {
    for (const AnalysisRow& row : kAnalyses)
        if (row.name == name)
            return row.choice;
    return std::nullopt;
}

std::string_view boxName(DocumentBox which) {
    return boxRow(which).name;
}

std::optional<DocumentBox> findBox(std::string_view name) {
    for (const BoxRow& row : kBoxes)
        if (row.name == name)
            return row.box;
    return std::nullopt;
}

} // namespace ciphendo::workbench
