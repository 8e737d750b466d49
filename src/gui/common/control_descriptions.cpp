// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/control_descriptions.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace ciphendo::gui {

namespace {

// Copies fixed English texts onto a window's controls as their accessible descriptions.
// describeControls() reads the window's objectName, walks the whole table, and for each row of
// that window looks up the control by its own objectName and sets the text on it. The names must
// therefore be set before the call; buildForm() sets the controls' names from its rows. The letter
// boxes of dlgManual have no rows, and a second loop makes their names and texts. Nothing is
// remembered between calls.
struct Description {
    // Compared with the window's objectName byte for byte, case included. If a window is renamed
    // and its rows are not, its controls get no description and no message says so.
    std::string_view window;
    // Unique only together with the window: buttonOk stands under dlgUnlockCode,
    // vigenereQuestionDlg and dlgManual, with a different text each time.
    std::string_view control;
    // Stored without a length, so it must end in a zero, as a string literal does. It has to be
    // decoded as UTF-8 because of letters such as the è in Vigenère.
    const char* text; // UTF-8
};

// The grouping by window is for the reader; the lookup does not depend on it. If a window and
// control pair stood here twice, the later row would win, since its text is set last.
constexpr Description kDescriptions[] = {
    // The workbench form.
    {"ciphendoView", "radioNone", "Cipher: none"},
    {"ciphendoView", "radioCaesar", "Cipher: Caesar shift; the key is the shift, a number"},
    {"ciphendoView", "radioSubstitution",
     "Cipher: substitution; the key is the 26 cipher letters for A to Z"},
    {"ciphendoView", "radioVigenere", "Cipher: Vigenère; the key is a word"},
    {"ciphendoView", "radioColumnar",
     "Cipher: columnar transposition; the letters of the key word order the columns"},
    {"ciphendoView", "radioAutokey", "Cipher: autokey; the key is a word that the text continues"},
    {"ciphendoView", "radioFrequency", "Analysis of the cipher text: letter counts"},
    {"ciphendoView", "radioDigraphs", "Analysis of the cipher text: counts of letter pairs"},
    {"ciphendoView", "radioAutocorrelation",
     "Analysis of the cipher text: coincidences for every shift of the text"},
    {"ciphendoView", "radioVigenereFrequency",
     "Analysis of the cipher text: letter counts for each position of a Vigenère key; asks "
     "for the key length"},
    {"ciphendoView", "btnAnalyze",
     "Runs the chosen analysis on the cipher text and writes the report into the analysis box"},
    {"ciphendoView", "btnManualSubstitution",
     "Opens the board for solving a substitution cipher letter by letter"},
    {"ciphendoView", "editKey", "The key of the chosen cipher"},
    {"ciphendoView", "checkPreserve",
     "Keeps case, spaces and punctuation; otherwise the result is the letters alone, in upper "
     "case, in groups of four"},
    {"ciphendoView", "editPlain", "The plain text: what Encrypt reads and Decrypt writes"},
    {"ciphendoView", "btnEncrypt",
     "Encrypts the plain text with the chosen cipher and key into the cipher text box"},
    {"ciphendoView", "btnDecrypt",
     "Decrypts the cipher text with the chosen cipher and key into the plain text box"},
    {"ciphendoView", "editCipher",
     "The cipher text: what Encrypt writes, and what Decrypt and the analyses read"},
    {"ciphendoView", "editAnalysis", "The report of the last analysis; read only"},
    {"ciphendoView", "btnBreak",
     "Runs the selected cipher's solver on the cipher text and lists the keys it finds"},

    {"aboutDlg", "btnOk", "Closes the About box"},

    {"gettingStartedDlg", "browserGettingStarted",
     "A walk from an example cipher text to its plain text, step by step"},
    {"gettingStartedDlg", "btnClose", "Closes the Getting Started page"},

    {"dlgUnlockCode", "buttonOk", "Tries the typed code on the cipher's lock"},
    {"dlgUnlockCode", "buttonCancel", "Closes without unlocking; nothing is encrypted"},
    {"dlgUnlockCode", "editCode", "The unlock code of this cipher, as your teacher gave it"},

    {"vigenereQuestionDlg", "buttonOk",
     "Counts the letters for each position of a key of this length"},
    {"vigenereQuestionDlg", "buttonCancel", "Closes without an analysis"},
    {"vigenereQuestionDlg", "editKeyLength", "The expected length of the Vigenère key, a number"},

    {"dlgManual", "buttonOk", "Closes the board"},
    {"dlgManual", "buttonCancel", "Closes the board"},
    {"dlgManual", "editCipher", "The cipher text the board was opened with; read only"},
    {"dlgManual", "editPlain",
     "The cipher text with every letter replaced as the boxes above say; read only"},
    {"dlgManual", "buttonReload", "Takes the workbench's current cipher text; the guesses stay"},
    {"dlgManual", "buttonSolveRest",
     "Lets the substitution solver find the letters not guessed yet, keeping yours"},
    {"dlgManual", "buttonUseAsKey",
     "Puts the board's alphabet into the workbench's key box, with Substitution chosen"},
    // editMappingA ... editMappingZ: see describeControls.

    {"dlgModArith", "editModulus", "The modulus n of every section, a whole number"},
    {"dlgModArith", "buttonIsPrime", "Tests whether the modulus n is prime"},
    {"dlgModArith", "buttonMakeBigPrime",
     "Puts a random prime of the given number of bits into the modulus box"},
    {"dlgModArith", "editBits", "The number of bits of the prime that Make Big Prime makes"},
    {"dlgModArith", "editAddA", "The first number to add"},
    {"dlgModArith", "editAddB", "The second number to add"},
    {"dlgModArith", "editAddResult", "(a + b) mod n, computed as you type; read only"},
    {"dlgModArith", "editMulA", "The first number to multiply"},
    {"dlgModArith", "editMulB", "The second number to multiply"},
    {"dlgModArith", "editMulResult", "(a * b) mod n, computed as you type; read only"},
    {"dlgModArith", "editInvA", "The number to invert modulo n"},
    {"dlgModArith", "editInvResult",
     "The inverse of a modulo n, computed as you type, 0 when there is none; read only"},
    {"dlgModArith", "editPowA", "The base"},
    {"dlgModArith", "editPowB", "The exponent"},
    {"dlgModArith", "editPowResult", "a to the power b, mod n, computed as you type; read only"},
    {"dlgModArith", "editGenerator",
     "The number x: tested as a generator, and the base of the discrete logarithm"},
    {"dlgModArith", "buttonIsGenerator",
     "Tests whether x is a generator (primitive root) modulo the prime n"},
    {"dlgModArith", "editLogTarget", "The value y of x to the power e = y (mod n)"},
    {"dlgModArith", "buttonFindExponent",
     "Searches the smallest exponent e with x to the power e = y (mod n)"},
    {"dlgModArith", "editLogResult", "The exponent found; read only"},
    {"dlgModArith", "editText",
     "The text to turn into a number; takes as many letters as the modulus can encrypt"},
    {"dlgModArith", "editNumber", "The number to turn into text, or the number made of the text"},
    {"dlgModArith", "buttonTextToNumber",
     "Turns the letters of the text into one number in base 26"},
    {"dlgModArith", "buttonNumberToText", "Turns the number back into letters"},
    {"dlgModArith", "buttonCancel", "Closes the Modular Arithmetic Helper"},
};

} // namespace

// The window must not be null, and its controls must already be its descendants. A window whose
// name is not in the table is left as it is. Calling again sets the same texts once more, which
// also reaches controls added in between.
void describeControls(QWidget* window) {
    // This array has to stay alive as long as windowView, which only points into it. A view taken
    // straight from the temporary that toUtf8() returns would dangle by the time the loop reads
    // it.
    const QByteArray windowName = window->objectName().toUtf8();
    const std::string_view windowView(windowName.constData(),
                                      static_cast<std::size_t>(windowName.size()));
    // Every row is visited for every window, with no stop after the first group, so a window's
    // rows may be added anywhere in the table.
    for (const Description& d : kDescriptions) {
        if (d.window != windowView)
            continue;
        // The length is passed along because a string_view does not promise a terminating zero.
        const QString name =
            QString::fromUtf8(d.control.data(), static_cast<qsizetype>(d.control.size()));
        // findChild() searches all levels below the window, so controls inside groups and panes
        // are found too. A name that matches nothing gives null and the row is skipped in silence;
        // a misspelt row shows up only as a missing description.
        if (QWidget* control = window->findChild<QWidget*>(name))
            control->setAccessibleDescription(QString::fromUtf8(d.text));
    }
    if (windowView == "dlgManual") {
        // A to Z are consecutive in UTF-16, so counting the code unit up visits the 26 letters.
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            const QChar c(letter);
            // For the letter C this looks for editMappingC and describes it as the plain letter
            // that the cipher letter C stands for. A box that does not exist is skipped, as in the
            // table loop.
            if (QWidget* box = window->findChild<QWidget*>(QStringLiteral("editMapping") + c))
                box->setAccessibleDescription(
                    QStringLiteral("The plain letter that the cipher letter %1 stands for").arg(c));
        }
    }
}

} // namespace ciphendo::gui
