// SPDX-License-Identifier: GPL-3.0-or-later
// What a document keeps of a workbench form: read from the controls as the workbench's
// presses read them, written back so that exactly the document's choices are checked.
#include "core/workbench/workbench_document.h"

#include "core/common/map_form.h"
#include "core/workbench/workbench_ids.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

// Checks the conversion between a workbench form and the document that stores it. Applying a
// document must fill the four text boxes and leave exactly its choices checked, and capturing the
// form again must give an equal document. A second test captures a form with several buttons
// checked, to pin which choice wins. The last one checks that the names of boxes and analyses lead
// back to the same values.
constexpr int kCipherRadios[] = {kRadioNone,     kRadioCaesar,   kRadioSubstitution,
                                 kRadioVigenere, kRadioColumnar, kRadioAutokey};
// This group has no button for "none", unlike the ciphers: an empty analysis shows as no button
// checked.
constexpr int kAnalysisRadios[] = {kRadioFrequency, kRadioDigraphs, kRadioAutocorrelation,
                                   kRadioVigenereFrequency};

// Returns the ids in the order of `radios`, so comparing with a one-element list proves that this
// button is checked and the rest of the group is not.
std::vector<int> checked(const MapForm& form, std::span<const int> radios) {
    std::vector<int> ids;
    for (int id : radios)
        if (form.isChecked(id))
            ids.push_back(id);
    return ids;
}

} // namespace

TEST(WorkbenchDocument, AppliesAndCapturesEveryFieldAndChoice) {
    const struct {
        std::optional<ciphers::Cipher> cipher;
        int cipherRadio;
        std::optional<AnalysisChoice> analysis;
        int analysisRadio; // 0: none checked
    } rows[] = {
        {std::nullopt, kRadioNone, std::nullopt, 0},
        {ciphers::Cipher::Caesar, kRadioCaesar, AnalysisChoice::Frequency, kRadioFrequency},
        {ciphers::Cipher::Substitution, kRadioSubstitution, AnalysisChoice::Digraphs,
         kRadioDigraphs},
        {ciphers::Cipher::Vigenere, kRadioVigenere, AnalysisChoice::Autocorrelation,
         kRadioAutocorrelation},
        {ciphers::Cipher::Columnar, kRadioColumnar, AnalysisChoice::VigenereFrequency,
         kRadioVigenereFrequency},
        {ciphers::Cipher::Autokey, kRadioAutokey, std::nullopt, 0},
    };
    for (const auto& row : rows) {
        // A form that had other choices before: they are cleared.
        MapForm form;
        // Checks every button, a state the form accepts because it does not enforce groups.
        // Applying the document must therefore clear the others as well as set its own.
        for (int id : kCipherRadios)
            form.setChecked(id, true);
        for (int id : kAnalysisRadios)
            form.setChecked(id, true);

        WorkbenchDocument document;
        // Ends in a lone surrogate, which is not valid UTF-16, so the text must be carried over
        // unit by unit, without conversion or repair.
        document.plainText = u"plain\r\n\xD800";
        // The literal is split because a hex escape takes every hex digit that follows, and the c
        // of "cipher" is one. The leading U+FEFF must survive as ordinary text.
        document.cipherText = u"\xFEFF"
                              u"cipher";
        document.key = u"KEY";
        document.analysisText = u"A: 1\n";
        document.cipher = row.cipher;
        // True in the columnar row and false in the others, so both states of the check mark make
        // the trip.
        document.preserve = row.cipherRadio == kRadioColumnar;
        document.analysis = row.analysis;
        applyDocument(document, form);

        EXPECT_EQ(form.text(kEditPlain), document.plainText);
        EXPECT_EQ(form.text(kEditCipher), document.cipherText);
        EXPECT_EQ(form.text(kEditKey), u"KEY");
        EXPECT_EQ(form.text(kEditAnalysis), u"A: 1\n");
        EXPECT_EQ(form.isChecked(kCheckPreserve), document.preserve);
        EXPECT_EQ(checked(form, kCipherRadios), std::vector<int>{row.cipherRadio});
        EXPECT_EQ(checked(form, kAnalysisRadios), row.analysisRadio == 0
                                                      ? std::vector<int>{}
                                                      : std::vector<int>{row.analysisRadio});
        // The full round trip also covers what the box checks cannot, such as an empty cipher
        // coming back from kRadioNone as no value.
        EXPECT_EQ(captureDocument(form), document);
    }
}

// Read as Encrypt and Analyze read the buttons, so the document keeps what a press would use.
TEST(WorkbenchDocument, CapturesTheChoiceAPressWouldUse) {
    MapForm form;
    form.setChecked(kRadioNone, true);
    form.setChecked(kRadioVigenere, true);
    form.setChecked(kRadioSubstitution, true);
    form.setChecked(kRadioDigraphs, true);
    form.setChecked(kRadioAutocorrelation, true);
    // Substitution wins over both None and Vigenere. Autocorrelation wins over Digraphs, although
    // it comes later in the list of analysis radios above, so that list is not the order of
    // precedence.
    const WorkbenchDocument document = captureDocument(form);
    EXPECT_EQ(document.cipher, ciphers::Cipher::Substitution);
    EXPECT_EQ(document.analysis, AnalysisChoice::Autocorrelation);
}

TEST(WorkbenchDocument, NamesOfBoxesAndAnalyses) {
    // Going from value to name and back fails if a name is unknown or if two values share one.
    for (DocumentBox box : kDocumentBoxes)
        EXPECT_EQ(findBox(boxName(box)), box);
    EXPECT_EQ(boxName(DocumentBox::Cipher), "cipher");
    // Lookup is case-sensitive: "cipher" is a box name, "Cipher" is not.
    EXPECT_FALSE(findBox("Cipher"));
    for (AnalysisChoice choice :
         {AnalysisChoice::Frequency, AnalysisChoice::Digraphs, AnalysisChoice::Autocorrelation,
          AnalysisChoice::VigenereFrequency})
        EXPECT_EQ(findAnalysis(analysisName(choice)), choice);
    EXPECT_EQ(analysisName(AnalysisChoice::VigenereFrequency), "vigenere-frequency");
    // The marker for no choice must not be found as an analysis, or an empty choice could be read
    // back as a real one.
    EXPECT_FALSE(findAnalysis(kNoChoice));
}
