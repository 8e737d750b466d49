// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/control_descriptions.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <string_view>

namespace ciphendo::gui {

namespace {

// Gives the controls of a window the descriptions that assistive tools such as screen readers can
// read out. A fixed table pairs a window's object name and a control's object name with an English
// sentence; describeControls() takes the rows of the window it is handed, finds each control among
// the window's descendants and sets the translated sentence on it. The letter boxes of the
// substitution board share one sentence with a placeholder instead of having rows. Object names
// link the table to the widgets, so names, child widgets and translators must be in place before
// the call.
struct Description {
    // Object name of the widget handed to describeControls(), not its title or class name; the
    // comparison is exact, case included. The view points into a string literal, so it stays valid
    // for the whole run.
    std::string_view window;
    // Unique only together with the window: buttonCancel, for example, occurs in several dialogs
    // with different sentences, and editPlain is written to in the workbench but read only on the
    // board. Renaming a control in its form without changing it here leaves that control without a
    // description, with no error.
    std::string_view control;
    // A plain pointer because QCoreApplication::translate() takes a null-terminated string. The
    // sentence is also the key of the translation lookup, so rewording it, even by a comma, shows
    // the English text until the translations are updated.
    const char* text; // English, UTF-8; shown translated
};

// QT_TRANSLATE_NOOP leaves just the literal in the table and marks it for Qt's extraction tool;
// nothing is translated here, since the table is a compile-time constant and no translator exists
// yet. The context "ControlDescriptions" must be the same as in the translate() calls below, or
// the lookup misses and the English text is shown. Rows are grouped by window for the reader; the
// lookup does not depend on their order. If a pair stood here twice, the later row would win,
// because it overwrites the description set by the earlier one.
constexpr Description kDescriptions[] = {
    // The workbench form.
    {"ciphendoView", "radioNone", QT_TRANSLATE_NOOP("ControlDescriptions", "Cipher: none")},
    {"ciphendoView", "radioCaesar",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Cipher: Caesar shift; the key is the shift, a number")},
    {"ciphendoView", "radioSubstitution",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Cipher: substitution; the key is the 26 cipher letters for A to Z")},
    {"ciphendoView", "radioVigenere",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Cipher: Vigenère; the key is a word")},
    {"ciphendoView", "radioColumnar",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Cipher: columnar transposition; the letters of the key word order the columns")},
    {"ciphendoView", "radioAutokey",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Cipher: autokey; the key is a word that the text continues")},
    {"ciphendoView", "radioFrequency",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Analysis of the cipher text: letter counts")},
    {"ciphendoView", "radioDigraphs",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Analysis of the cipher text: counts of letter pairs")},
    {"ciphendoView", "radioAutocorrelation",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Analysis of the cipher text: coincidences for every shift of the text")},
    {"ciphendoView", "radioVigenereFrequency",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Analysis of the cipher text: letter counts for each position of a Vigenère key; asks "
         "for the key length")},
    {"ciphendoView", "radioIdentify",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Analysis of the cipher text: which cipher it most likely is, plain text "
                       "and the five ciphers ranked by the letters' statistics")},
    {"ciphendoView", "btnAnalyze",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Runs the chosen analysis on the cipher text and "
                                              "writes the report into the analysis box")},
    {"ciphendoView", "btnManualSubstitution",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Opens the board for solving a substitution cipher letter by letter")},
    {"ciphendoView", "editKey",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The key of the chosen cipher")},
    {"ciphendoView", "checkPreserve",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Keeps case, spaces and punctuation; otherwise the result is the letters alone, in upper "
         "case, in groups of four")},
    {"ciphendoView", "checkUnpadded",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Columnar transposition only: encrypts and decrypts the unpadded form of "
         "other tools and textbooks, with no padding letters and the last row short")},
    {"ciphendoView", "editPlain",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The plain text: what Encrypt reads and Decrypt writes")},
    {"ciphendoView", "btnEncrypt",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Encrypts the plain text with the chosen cipher and key into the cipher text box")},
    {"ciphendoView", "btnDecrypt",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Decrypts the cipher text with the chosen cipher and key into the plain text box")},
    {"ciphendoView", "editCipher",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "The cipher text: what Encrypt writes, and what Decrypt and the analyses read")},
    {"ciphendoView", "editAnalysis",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The report of the last analysis; read only")},
    {"ciphendoView", "btnBreak",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Runs the selected cipher's solver on the cipher text and lists the keys it finds")},

    {"aboutDlg", "btnOk", QT_TRANSLATE_NOOP("ControlDescriptions", "Closes the About box")},

    {"gettingStartedDlg", "browserGettingStarted",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "A walk from an example cipher text to its plain text, step by step")},
    {"gettingStartedDlg", "btnClose",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Closes the Getting Started page")},

    {"dlgPreferences", "comboLanguage",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The language of the workbench; System default follows the desktop's")},
    {"dlgPreferences", "buttonOk",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Keeps the choice for the next start")},
    {"dlgPreferences", "buttonCancel",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Closes without a change")},

    {"dlgUnlockCode", "buttonOk",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Tries the typed code on the cipher's lock")},
    {"dlgUnlockCode", "buttonCancel",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Closes without unlocking; nothing is encrypted")},
    {"dlgUnlockCode", "editCode",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The unlock code of this cipher, as your teacher gave it")},

    {"vigenereQuestionDlg", "buttonOk",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Counts the letters for each position of a key of this length")},
    {"vigenereQuestionDlg", "buttonCancel",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Closes without an analysis")},
    {"vigenereQuestionDlg", "editKeyLength",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The expected length of the Vigenère key, a number")},

    {"dlgManual", "buttonOk", QT_TRANSLATE_NOOP("ControlDescriptions", "Closes the board")},
    {"dlgManual", "buttonCancel", QT_TRANSLATE_NOOP("ControlDescriptions", "Closes the board")},
    {"dlgManual", "editCipher",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The cipher text the board was opened with; read only")},
    {"dlgManual", "editPlain",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "The cipher text with every letter replaced as the boxes above say; read only")},
    {"dlgManual", "buttonReload",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Takes the workbench's current cipher text; the guesses stay")},
    {"dlgManual", "buttonSolveRest",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Lets the substitution solver find the letters not guessed yet, keeping yours")},
    {"dlgManual", "buttonUseAsKey",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "Puts the board's alphabet into the workbench's key box, with Substitution chosen")},
    {"dlgManual", "comboReferenceLanguage",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The language whose letter shares the board shows and Solve the rest "
                       "reads the text as; Guessed language takes the one the cipher text "
                       "most likely hides")},
    // editMappingA ... editMappingZ: see describeControls.

    {"dlgModArith", "editModulus",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The modulus n of every section, a whole number")},
    {"dlgModArith", "buttonIsPrime",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Tests whether the modulus n is prime")},
    {"dlgModArith", "buttonMakeBigPrime",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Puts a random prime of the given number of bits into the modulus box")},
    {"dlgModArith", "editBits",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The number of bits of the prime that Make Big Prime makes")},
    {"dlgModArith", "editAddA",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The first number to add")},
    {"dlgModArith", "editAddB",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The second number to add")},
    {"dlgModArith", "editAddResult",
     QT_TRANSLATE_NOOP("ControlDescriptions", "(a + b) mod n, computed as you type; read only")},
    {"dlgModArith", "editMulA",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The first number to multiply")},
    {"dlgModArith", "editMulB",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The second number to multiply")},
    {"dlgModArith", "editMulResult",
     QT_TRANSLATE_NOOP("ControlDescriptions", "(a * b) mod n, computed as you type; read only")},
    {"dlgModArith", "editInvA",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The number to invert modulo n")},
    {"dlgModArith", "editInvResult",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "The inverse of a modulo n, computed as you type, 0 when there is none; read only")},
    {"dlgModArith", "editPowA", QT_TRANSLATE_NOOP("ControlDescriptions", "The base")},
    {"dlgModArith", "editPowB", QT_TRANSLATE_NOOP("ControlDescriptions", "The exponent")},
    {"dlgModArith", "editPowResult",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "a to the power b, mod n, computed as you type; read only")},
    {"dlgModArith", "editGenerator",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "The number x: tested as a generator, and the base of the discrete logarithm")},
    {"dlgModArith", "buttonIsGenerator",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Tests whether x is a generator (primitive root) modulo the prime n")},
    {"dlgModArith", "editLogTarget",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The value y of x to the power e = y (mod n)")},
    {"dlgModArith", "buttonFindExponent",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Searches the smallest exponent e with x to the power e = y (mod n)")},
    {"dlgModArith", "editLogResult",
     QT_TRANSLATE_NOOP("ControlDescriptions", "The exponent found; read only")},
    {"dlgModArith", "editText",
     QT_TRANSLATE_NOOP(
         "ControlDescriptions",
         "The text to turn into a number; takes as many letters as the modulus can encrypt")},
    {"dlgModArith", "editNumber",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "The number to turn into text, or the number made of the text")},
    {"dlgModArith", "buttonTextToNumber",
     QT_TRANSLATE_NOOP("ControlDescriptions",
                       "Turns the letters of the text into one number in base 26")},
    {"dlgModArith", "buttonNumberToText",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Turns the number back into letters")},
    {"dlgModArith", "buttonCancel",
     QT_TRANSLATE_NOOP("ControlDescriptions", "Closes the Modular Arithmetic Helper")},
};

} // namespace

// The window must not be null and must already have its named children, as controls added later
// are not visited. The language is the one installed at the time of the call: after a switch the
// descriptions stay as they were until this runs again, which simply overwrites them. A window
// whose name has no rows is left unchanged.
void describeControls(QWidget* window) {
    // Kept in a named variable because the view made from it below points into its buffer; a view
    // of the temporary returned by toUtf8() would dangle after that statement. UTF-8 matches the
    // narrow strings of the table.
    const QByteArray windowName = window->objectName().toUtf8();
    // The length is passed along, so no terminator has to be searched for; the cast turns Qt's
    // signed size into the unsigned one of string_view. A window without an object name gives an
    // empty view, which equals no row.
    const std::string_view windowView(windowName.constData(),
                                      static_cast<std::size_t>(windowName.size()));
    // The loop goes through the whole table and does not stop when a window's group ends, so a row
    // added away from its group still works.
    for (const Description& d : kDescriptions) {
        if (d.window != windowView)
            continue;
        // Built only for rows of this window. A string_view does not promise a terminator, so the
        // size goes in explicitly.
        const QString name =
            QString::fromUtf8(d.control.data(), static_cast<qsizetype>(d.control.size()));
        // findChild() searches the whole tree below the window, so a control nested in a group or
        // scroll area is found too. It returns null when there is none of that name, and the row
        // is then skipped. With two widgets of one name, just the one it returns gets the
        // description.
        if (QWidget* control = window->findChild<QWidget*>(name))
            control->setAccessibleDescription(
                QCoreApplication::translate("ControlDescriptions", d.text));
    }
    // These boxes come on top of the board's ordinary rows, which the loop above has already
    // handled. One sentence with %1 spares 26 near-identical rows and as many translations.
    if (windowView == "dlgManual") {
        // A to Z are consecutive code units, so the loop makes 26 passes, the last one with Z.
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            // The same character completes the object name and the sentence: the pass for C looks
            // for editMappingC and describes it as the box for the cipher letter C.
            const QChar c(letter);
            // The letter is filled in after translate(), because the lookup needs the sentence
            // with its %1 still in it; this also lets a translation place the letter where its
            // grammar wants it. The literal stands directly in the call, where the extraction tool
            // finds it without QT_TRANSLATE_NOOP. A missing box is passed over and the loop goes
            // on with the next letter.
            if (QWidget* box = window->findChild<QWidget*>(QStringLiteral("editMapping") + c))
                box->setAccessibleDescription(
                    QCoreApplication::translate("ControlDescriptions",
                                                "The plain letter that the cipher letter %1 "
                                                "stands for")
                        .arg(c));
        }
    }
}

} // namespace ciphendo::gui
