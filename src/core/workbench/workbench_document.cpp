// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_document.h"

#include "core/workbench/workbench_controller.h"
#include "core/workbench/workbench_ids.h"

namespace ciphendo::workbench {

namespace {

using ciphers::Cipher;

constexpr std::array<Cipher, 5> kCipherOrder = {
    Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar, Cipher::Autokey};

struct AnalysisRow {
    AnalysisChoice choice;
    std::string_view name;
    int radio;
};

// In the order analyze tests the buttons, so a form with two checked (only a test's map
// form can have that) is read as the press would read it.
constexpr std::array<AnalysisRow, 4> kAnalyses = {{
    {AnalysisChoice::Frequency, "frequency", kRadioFrequency},
    {AnalysisChoice::Autocorrelation, "autocorrelation", kRadioAutocorrelation},
    {AnalysisChoice::VigenereFrequency, "vigenere-frequency", kRadioVigenereFrequency},
    {AnalysisChoice::Digraphs, "digraphs", kRadioDigraphs},
}};

struct BoxRow {
    DocumentBox box;
    std::string_view name;
    int control;
};

constexpr std::array<BoxRow, 4> kBoxes = {{
    {DocumentBox::Plain, "plain", kEditPlain},
    {DocumentBox::Cipher, "cipher", kEditCipher},
    {DocumentBox::Key, "key", kEditKey},
    {DocumentBox::Analysis, "analysis", kEditAnalysis},
}};

const BoxRow& boxRow(DocumentBox which) {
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
    return analysisText;
}

const std::u16string& WorkbenchDocument::box(DocumentBox which) const {
    return const_cast<WorkbenchDocument*>(this)->box(which);
}

WorkbenchDocument captureDocument(const Form& form) {
    WorkbenchDocument document;
    for (const BoxRow& row : kBoxes)
        document.box(row.box) = form.text(row.control);
    for (Cipher cipher : kCipherOrder) {
        if (form.isChecked(WorkbenchController::radioOf(cipher))) {
            document.cipher = cipher;
            break;
        }
    }
    document.preserve = form.isChecked(kCheckPreserve);
    for (const AnalysisRow& row : kAnalyses) {
        if (form.isChecked(row.radio)) {
            document.analysis = row.choice;
            break;
        }
    }
    return document;
}

void applyDocument(const WorkbenchDocument& document, Form& form) {
    for (const BoxRow& row : kBoxes)
        form.setText(row.control, document.box(row.box));
    applyChoices(document, form);
}

void applyChoices(const WorkbenchDocument& document, Form& form) {
    const int chosenCipher =
        document.cipher ? WorkbenchController::radioOf(*document.cipher) : kRadioNone;
    for (Cipher cipher : kCipherOrder)
        if (WorkbenchController::radioOf(cipher) != chosenCipher)
            form.setChecked(WorkbenchController::radioOf(cipher), false);
    if (chosenCipher != kRadioNone)
        form.setChecked(kRadioNone, false);
    form.setChecked(chosenCipher, true);

    form.setChecked(kCheckPreserve, document.preserve);

    for (const AnalysisRow& row : kAnalyses)
        if (!document.analysis || row.choice != *document.analysis)
            form.setChecked(row.radio, false);
    for (const AnalysisRow& row : kAnalyses)
        if (document.analysis && row.choice == *document.analysis)
            form.setChecked(row.radio, true);
}

int boxControl(DocumentBox which) {
    return boxRow(which).control;
}

std::string_view analysisName(AnalysisChoice choice) {
    for (const AnalysisRow& row : kAnalyses)
        if (row.choice == choice)
            return row.name;
    return kNoChoice;
}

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
