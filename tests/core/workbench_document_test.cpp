// SPDX-License-Identifier: GPL-3.0-or-later
// What a document keeps of a workbench form: read from the controls as the workbench's
// presses read them, written back so that exactly the document's choices are checked.
#include "core/workbench/workbench_document.h"

#include "core/common/map_form.h"
#include "core/workbench/workbench_controls.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

constexpr WorkbenchControl kCipherRadios[] = {
    WorkbenchControl::NoCipher, WorkbenchControl::Caesar,   WorkbenchControl::Substitution,
    WorkbenchControl::Vigenere, WorkbenchControl::Columnar, WorkbenchControl::Autokey};
// The ciphers have a button for no choice, NoCipher, but the analyses have none: there, no choice
// means that no button is checked.
constexpr WorkbenchControl kAnalysisRadios[] = {
    WorkbenchControl::Frequency, WorkbenchControl::Digraphs, WorkbenchControl::Autocorrelation,
    WorkbenchControl::VigenereFrequency, WorkbenchControl::Identify};

// Gives the checked buttons in the order of radios, so comparing with a one-element list shows
// that the right one is on and no other.
std::vector<WorkbenchControl> checked(const MapForm<WorkbenchControl>& form,
                                      std::span<const WorkbenchControl> radios) {
    std::vector<WorkbenchControl> ids;
    for (WorkbenchControl id : radios)
        if (form.isChecked(id))
            ids.push_back(id);
    return ids;
}

} // namespace

TEST(WorkbenchDocument, AppliesAndCapturesEveryFieldAndChoice) {
    // The first row has neither choice and the last a cipher without an analysis, so neither
    // choice may depend on the other.
    const struct {
        std::optional<ciphers::Cipher> cipher;
        WorkbenchControl cipherRadio;
        std::optional<AnalysisChoice> analysis;
        std::optional<WorkbenchControl> analysisRadio; // none: none checked
    } rows[] = {
        {std::nullopt, WorkbenchControl::NoCipher, std::nullopt, std::nullopt},
        {ciphers::Cipher::Caesar, WorkbenchControl::Caesar, AnalysisChoice::Frequency,
         WorkbenchControl::Frequency},
        {ciphers::Cipher::Substitution, WorkbenchControl::Substitution, AnalysisChoice::Digraphs,
         WorkbenchControl::Digraphs},
        {ciphers::Cipher::Vigenere, WorkbenchControl::Vigenere, AnalysisChoice::Autocorrelation,
         WorkbenchControl::Autocorrelation},
        {ciphers::Cipher::Columnar, WorkbenchControl::Columnar, AnalysisChoice::VigenereFrequency,
         WorkbenchControl::VigenereFrequency},
        {ciphers::Cipher::Autokey, WorkbenchControl::Autokey, AnalysisChoice::Identify,
         WorkbenchControl::Identify},
        {ciphers::Cipher::Autokey, WorkbenchControl::Autokey, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        // A form that had other choices before: they are cleared.
        MapForm<WorkbenchControl> form;
        // All buttons are on at the start, as a radio group would not allow, so one that
        // applyDocument failed to clear would turn up in checked().
        for (WorkbenchControl id : kCipherRadios)
            form.setChecked(id, true);
        for (WorkbenchControl id : kAnalysisRadios)
            form.setChecked(id, true);

        WorkbenchDocument document;
        // Ends in a high surrogate without its partner, which is not valid UTF-16: the text has to
        // pass through unchanged, line ending included.
        document.plainText = u"plain\r\n\xD800";
        // A byte order mark at the start must stay as well. The literal is split because a \x
        // escape takes in all the hex digits that follow, and the c of cipher is one.
        document.cipherText = u"\xFEFF"
                              u"cipher";
        document.key = u"KEY";
        document.analysisText = u"A: 1\n";
        document.cipher = row.cipher;
        // Preserve and Unpadded have opposite values in each row, so mixing up the two boxes
        // fails; the columnar row swaps them, so each is seen on and off.
        document.preserve = row.cipherRadio == WorkbenchControl::Columnar;
        document.unpadded = row.cipherRadio != WorkbenchControl::Columnar;
        document.analysis = row.analysis;
        applyDocument(document, form);

        EXPECT_EQ(form.text(WorkbenchControl::Plain), document.plainText);
        EXPECT_EQ(form.text(WorkbenchControl::Cipher), document.cipherText);
        EXPECT_EQ(form.text(WorkbenchControl::Key), u"KEY");
        EXPECT_EQ(form.text(WorkbenchControl::Analysis), u"A: 1\n");
        EXPECT_EQ(form.isChecked(WorkbenchControl::Preserve), document.preserve);
        EXPECT_EQ(form.isChecked(WorkbenchControl::Unpadded), document.unpadded);
        EXPECT_EQ(checked(form, kCipherRadios), std::vector{row.cipherRadio});
        EXPECT_EQ(checked(form, kAnalysisRadios), row.analysisRadio
                                                      ? std::vector{*row.analysisRadio}
                                                      : std::vector<WorkbenchControl>{});
        EXPECT_EQ(captureDocument(form), document);
    }
}

// Read as Encrypt and Analyze read the buttons, so the document keeps what a press would use.
TEST(WorkbenchDocument, CapturesTheChoiceAPressWouldUse) {
    // Both groups have more than one button on. Substitution wins over NoCipher and over Vigenere,
    // though it was set last; Autocorrelation wins over Digraphs, though kAnalysisRadios lists
    // Digraphs first.
    MapForm<WorkbenchControl> form;
    form.setChecked(WorkbenchControl::NoCipher, true);
    form.setChecked(WorkbenchControl::Vigenere, true);
    form.setChecked(WorkbenchControl::Substitution, true);
    form.setChecked(WorkbenchControl::Digraphs, true);
    form.setChecked(WorkbenchControl::Autocorrelation, true);
    const WorkbenchDocument document = captureDocument(form);
    EXPECT_EQ(document.cipher, ciphers::Cipher::Substitution);
    EXPECT_EQ(document.analysis, AnalysisChoice::Autocorrelation);
}

TEST(WorkbenchDocument, NamesOfBoxesAndAnalyses) {
    for (DocumentBox box : kDocumentBoxes)
        EXPECT_EQ(findBox(boxName(box)), box);
    // Reading a name back would still work after a rename, so some names are also fixed as text.
    EXPECT_EQ(boxName(DocumentBox::Cipher), "cipher");
    // Case counts: with a capital, no box is found.
    EXPECT_FALSE(findBox("Cipher"));
    for (AnalysisChoice choice : kAnalysisChoices)
        EXPECT_EQ(findAnalysis(analysisName(choice)), choice);
    EXPECT_EQ(analysisName(AnalysisChoice::VigenereFrequency), "vigenere-frequency");
    EXPECT_EQ(analysisName(AnalysisChoice::Identify), "identify");
    // The word for no choice must not also name an analysis, or the two could not be told apart.
    EXPECT_FALSE(findAnalysis(kNoChoice));
}
