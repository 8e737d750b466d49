// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/getting_started_dialog.h"

#include "gui/common/control_descriptions.h"
#include "gui/common/dialog_units.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ciphendo::gui {

namespace {

// The page, one block a row, each translated on its own: a heading, a paragraph or an item
// of a list. The markup inside a block is part of its text.
struct Block {
    // Written into the markup as it stands. Only "li" is treated specially: pageHtml() puts
    // neighbouring rows of that tag into one list.
    const char* tag; // h2, h3, p or li
    // The English source text, which is also the key of its translation. QT_TRANSLATE_NOOP only
    // marks it for extraction; the lookup happens in pageHtml() through
    // GettingStartedDialog::tr(), so the context given in each row must be that class's full name.
    // Since it is HTML, a plain > or & has to be written as an entity, as in "Help &gt; Examples".
    const char* text;
};

// clang-format off
constexpr Block kPage[] = {
    {"h2", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "Getting started: your first broken cipher")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "This walk takes you from a cipher text to its plain text in a few minutes. Keep "
       "this page open beside the workbench and follow it step by step.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "1. Open the exercise")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "Choose <b>Help &gt; Examples &gt; Caesar shift (Dickens)</b>. A new window "
       "opens. Its <b>Cipher Text</b> box holds a text that was encrypted with a Caesar "
       "shift: every letter was moved the same number of places along the alphabet. "
       "<b>Caesar</b> and <b>Frequency</b> are already chosen.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "2. Count the letters")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "Press <b>Analyze</b>. The <b>Analysis</b> box lists how often each letter occurs "
       "in the cipher text. In English the most common letter by far is <b>E</b>, "
       "followed by T, A, O, I and N. A Caesar shift moves every E to the same cipher "
       "letter, so the most common cipher letter probably stands for E.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "3. Work out the shift")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "Here the most common cipher letter is <b>L</b>. Count from E to L: F, G, H, I, "
       "J, K, L is <b>7</b> places. So the key is probably 7.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "4. Decrypt")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "Type <b>7</b> in the <b>Key</b> box and press <b>Decrypt</b>. The plain text "
       "appears in the <b>Plain Text</b> box in groups of four letters, <i>ITWA STHE "
       "BEST OFTI MES...</i>: read without the gaps, it is <i>It was the best of "
       "times</i>, the opening of Charles Dickens's <i>A Tale of Two Cities</i> (1859). "
       "If the result is still gibberish, your guess for E was wrong: try the second "
       "most common letter as E, or as T. Decrypting is never locked; encrypting with a "
       "cipher needs the unlock code your teacher gives you.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "5. Keep your work")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "<b>File &gt; Save</b> (Ctrl+S) keeps everything in the window (the texts, the "
       "key, the chosen cipher and analysis) in a <b>.crypt</b> document. <b>File &gt; "
       "Open</b> (Ctrl+O) or the list of recent files at the bottom of the File menu "
       "brings it back. A window with unsaved changes shows an asterisk in its title and "
       "asks before it closes. <b>File &gt; Import Text</b> reads a text file into the "
       "plain text box (or into the cipher text box when that has the focus); <b>File "
       "&gt; Export</b> writes the cipher text, or the analysis, to a text file.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "6. Next steps")},
    {"li", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "<b>Substitution (Austen)</b>: every letter stands for another one. Compare the "
       "letter counts with English, then try your guesses on the <b>Manual "
       "Substitution</b> board, which shows the text with your replacements as you type "
       "them.")},
    {"li", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "<b>Vigenere (Poe)</b>: the shift changes from letter to letter with a key word. "
       "<b>Autocorrelation</b> shows high counts at shifts that are multiples of the key "
       "length; <b>Frequency for Vigenère</b> then counts the letters for each position "
       "of the key, and each position is a Caesar shift of its own.")},
    {"h3", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "7. The course")},
    {"p", QT_TRANSLATE_NOOP("ciphendo::gui::GettingStartedDialog",
       "<b>Help &gt; Exercises</b> (or the <b>Exercises</b> button below) opens the course: "
       "exercises level by level, from a first Caesar shift to texts whose cipher you must "
       "find out yourself. Each one says which tool helps and gives hints one at a time "
       "with <b>Hint</b>. Press <b>Check answer</b> to know whether your plain text is "
       "right, or simply decrypt with the right key: the exercise says <b>Solved!</b> and "
       "Help &gt; Exercises marks it.")},
};
// clang-format on

QString pageHtml() {
    // Builds the page in one pass over kPage, in the order of its rows. The texts are translated
    // at this moment, so the translations must be installed before the dialog is made.
    QString html = QStringLiteral("<html>\n<body>\n");
    // Whether a <ul> is open at this point of the output; it carries the state from one row to the
    // next.
    bool inList = false;
    for (const Block& block : kPage) {
        const QString tag = QString::fromLatin1(block.tag);
        const bool item = tag == QLatin1String("li");
        // Writes a list tag only where items begin or end. In kPage the row "Substitution
        // (Austen)" follows a heading and opens the list, "Vigenere (Poe)" continues it and writes
        // no list tag, and the heading "7. The course" closes it before its own tag.
        if (item != inList)
            html += item ? QStringLiteral("<ul>\n") : QStringLiteral("</ul>\n");
        inList = item;
        // %1 stands twice, so "h3" and "4. Decrypt" give <h3>4. Decrypt</h3>. Both values go in
        // with a single arg() call, which leaves a "%1" inside a translated text alone; two
        // chained calls would replace it. The text is not escaped, so a translation must keep its
        // tags balanced and its entities intact.
        html += QStringLiteral("<%1>%2</%1>\n").arg(tag, GettingStartedDialog::tr(block.text));
    }
    // Closes a list that runs to the last row, since the loop closes one only when another kind of
    // block follows. The page now ends with a paragraph, so this matters once an item is put last.
    if (inList)
        html += QStringLiteral("</ul>\n");
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace

GettingStartedDialog::GettingStartedDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("gettingStartedDlg"));
    setWindowTitle(tr("Getting Started"));
    setFont(dialogFont());
    // Takes the font set just above; with the two lines swapped, the size would be worked out from
    // the font the dialog had before.
    const DialogUnits du(font());
    resize(du.size(300, 320));

    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("browserGettingStarted"));
    page->setAccessibleName(tr("Getting Started"));
    page->setOpenExternalLinks(false);
    // The page is set once and kept as long as the dialog lives, so a change of language shows
    // only in a newly made dialog.
    page->setHtml(pageHtml());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    // The Close button has the reject role, so the box reports it as rejected(). close() takes the
    // same way through closeEvent() as the button of the title bar.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // The action role makes the box emit neither accepted() nor rejected(), so a click here leaves
    // the page open beside whatever it leads to.
    QPushButton* exercises = buttons->addButton(tr("E&xercises..."), QDialogButtonBox::ActionRole);
    exercises->setObjectName(QStringLiteral("btnExercises"));
    // Signal to signal: the dialog only passes the wish on and opens nothing itself, so whoever
    // creates it must connect exercisesRequested() for the button to have an effect.
    connect(exercises, &QPushButton::clicked, this, &GettingStartedDialog::exercisesRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    describeControls(this);
}

} // namespace ciphendo::gui
