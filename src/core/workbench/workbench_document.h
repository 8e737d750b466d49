// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"
#include "core/exercises/exercise.h"
#include "core/workbench/workbench_controls.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ciphendo::workbench {

// The analyses of the radio group, by the names the command line and the document file use.
enum class AnalysisChoice { Frequency, Digraphs, Autocorrelation, VigenereFrequency, Identify };
// Every analysis, in the order the workbench shows them.
inline constexpr std::array<AnalysisChoice, 5> kAnalysisChoices = {
    AnalysisChoice::Frequency, AnalysisChoice::Digraphs, AnalysisChoice::Autocorrelation,
    AnalysisChoice::VigenereFrequency, AnalysisChoice::Identify};

// The four boxes a document keeps, by the names of the document file and of
// `ciphendo-cli --from-document`.
enum class DocumentBox { Plain, Cipher, Key, Analysis };

// Everything of a workbench that a document keeps: the boxes exactly as they hold their
// texts (code unit for code unit), the chosen cipher, the check boxes and the chosen analysis.
// A default-constructed document is the workbench of a new window.
struct WorkbenchDocument {
    std::u16string plainText;
    std::u16string cipherText;
    std::u16string key;
    std::u16string analysisText;
    std::optional<ciphers::Cipher> cipher; // none: "None" is checked
    bool preserve = false;
    bool unpadded = false;                  // the "unpadded" check box (columnar's unpadded form)
    std::optional<AnalysisChoice> analysis; // none: no analysis is chosen yet
    // The exercise the document hands out, which stays with the student's work when saved.
    // The form holds no part of it: captureDocument() leaves it empty.
    std::optional<exercises::Exercise> exercise;

    std::u16string& box(DocumentBox which);
    const std::u16string& box(DocumentBox which) const;

    bool operator==(const WorkbenchDocument&) const = default;
};

// Reads the document from the form's controls: the cipher as the workbench dispatches it
// (the first checked radio button in the order Caesar, Substitution, Vigenère, Columnar,
// Autokey), the analysis likewise (Frequency, Autocorrelation, Vigenère, Digraphs, Which
// cipher?).
WorkbenchDocument captureDocument(const WorkbenchForm& form);
// Writes the document into the form's controls; a group's other buttons are unchecked first,
// so exactly the document's choice is checked afterwards.
void applyDocument(const WorkbenchDocument& document, WorkbenchForm& form);

// The radio buttons and the check boxes alone, as applyDocument() sets them; for a front end
// that puts long texts into the boxes its own way.
void applyChoices(const WorkbenchDocument& document, WorkbenchForm& form);
// The control id of a box.
WorkbenchControl boxControl(DocumentBox which);

inline constexpr std::string_view kNoChoice = "none";
std::string_view analysisName(AnalysisChoice choice);
std::optional<AnalysisChoice> findAnalysis(std::string_view name);

inline constexpr std::array<DocumentBox, 4> kDocumentBoxes = {
    DocumentBox::Plain, DocumentBox::Cipher, DocumentBox::Key, DocumentBox::Analysis};
std::string_view boxName(DocumentBox which);
std::optional<DocumentBox> findBox(std::string_view name);

} // namespace ciphendo::workbench
