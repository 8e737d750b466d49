// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/modular_arithmetic_dialog.h"
#include "gui/common/control_descriptions.h"

#include "core/modarith/modular_controls.h"
#include "gui/common/dialog_units.h"
#include "gui/common/form_page.h"
#include "gui/common/form_table.h"
#include "gui/common/job_runner.h"
#include "gui/common/message_box.h"
#include "gui/modarith/digits_line_edit.h"
#include "gui/modarith/helper_panels.h"
#include "gui/modarith/limited_text_edit.h"
#include "gui/modarith/result_box_actions.h"
#include "platform/translations.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <limits>

namespace ciphendo::gui {

using namespace modarith;

namespace {

using K = ControlKind;

// Digits-only number boxes and the text box are the dialog's own kinds (see makeBox).
constexpr ControlKind kDigits = ControlKind::Custom;

// The dialog: the modulus and the prime buttons at the top, then one group a section, each a
// label column and boxes that take the width. The rows' order is the tab order; the groups
// come first because they hold the rows below them. A section is added by adding its group
// and its rows here and their ids to mod_arith_ids.h.
// clang-format off
const ControlRow<ModularControl> kTable[] = {
    {K::Group, {}, "a+b mod n", "groupSum", {"", 2, 0, 1, 4}},
    {K::Group, {}, "a*b mod n", "groupProduct", {"", 3, 0, 1, 4}},
    {K::Group, {}, "a^(-1) mod n", "groupInverse", {"", 4, 0, 1, 4}},
    {K::Group, {}, "a^b mod n", "groupPower", {"", 5, 0, 1, 4}},
    {K::Group, {}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Generators / primitive roots"), "groupGenerator", {"", 6, 0, 1, 4}},
    {K::Group, {}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Discrete Logarithm"), "groupLogarithm", {"", 7, 0, 1, 4}},
    {K::Group, {}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Text to numbers"), "groupText", {"", 8, 0, 1, 4}},

    {kDigits, ModularControl::Modulus, "", "editModulus", {"", 0, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Modulus=n")},
    {K::Button, ModularControl::IsPrime, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Is Prime?"), "buttonIsPrime", {"", 0, 2}},
    {K::Button, ModularControl::MakeBigPrime, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Make Big Prime"), "buttonMakeBigPrime", {"", 0, 3}},
    {kDigits, ModularControl::Bits, "", "editBits", {"", 1, 3}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "bits")},
    {kDigits, ModularControl::AddA, "", "editAddA", {"groupSum", 0, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "a of a+b mod n")},
    {kDigits, ModularControl::AddB, "", "editAddB", {"groupSum", 1, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "b of a+b mod n")},
    {K::ReadOnlyLine, ModularControl::AddResult, "", "editAddResult", {"groupSum", 2, 1}, "a+b"},
    {kDigits, ModularControl::MulA, "", "editMulA", {"groupProduct", 0, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "a of a*b mod n")},
    {kDigits, ModularControl::MulB, "", "editMulB", {"groupProduct", 1, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "b of a*b mod n")},
    {K::ReadOnlyLine, ModularControl::MulResult, "", "editMulResult", {"groupProduct", 2, 1}, "a*b"},
    {kDigits, ModularControl::InvA, "", "editInvA", {"groupInverse", 0, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "a of a^(-1) mod n")},
    {K::ReadOnlyLine, ModularControl::InvResult, "", "editInvResult", {"groupInverse", 0, 3}, "a^(-1)"},
    {kDigits, ModularControl::PowA, "", "editPowA", {"groupPower", 0, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "a of a^b mod n")},
    {kDigits, ModularControl::PowB, "", "editPowB", {"groupPower", 1, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "b of a^b mod n")},
    {kDigits, ModularControl::Generator, "", "editGenerator", {"groupGenerator", 0, 1}, "x"},
    {K::Button, ModularControl::IsGenerator, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Is Generator?"), "buttonIsGenerator", {"groupGenerator", 0, 2}},
    {kDigits, ModularControl::LogTarget, "", "editLogTarget", {"groupLogarithm", 0, 1}, "x^? mod n = "},
    {K::Button, ModularControl::FindExponent, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Find Exponent"), "buttonFindExponent", {"groupLogarithm", 0, 2}},
    {kDigits, ModularControl::Text, "", "editText", {"groupText", 0, 0, 2, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Text")},
    {kDigits, ModularControl::Number, "", "editNumber", {"groupText", 0, 2, 2, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Number")},
    {K::Button, ModularControl::TextToNumber, "T->#", "buttonTextToNumber", {"groupText", 0, 1}},
    {K::Button, ModularControl::NumberToText, "T<-#", "buttonNumberToText", {"groupText", 1, 1}},
    {K::Label, ModularControl::TextCapacity, "", "labelTextCapacity", {"groupText", 2, 0, 1, 3}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Letters the text box takes")},
    {K::Button, ModularControl::Cancel, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Cancel"), "buttonCancel", {"", 9, 3}},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "Modulus=n"), "labelModulus", {"", 0, 0}},
    {K::ReadOnlyLine, ModularControl::PowResult, "", "editPowResult", {"groupPower", 2, 1}, "a^b"},
    {K::Label, {}, "a", "labelPowA", {"groupPower", 0, 0}},
    {K::Label, {}, "b", "labelPowB", {"groupPower", 1, 0}},
    {K::Label, {}, "a^b", "labelPowResult", {"groupPower", 2, 0}},
    {K::Label, {}, "a", "labelMulA", {"groupProduct", 0, 0}},
    {K::Label, {}, "b", "labelMulB", {"groupProduct", 1, 0}},
    {K::Label, {}, "a*b", "labelMulResult", {"groupProduct", 2, 0}},
    {K::Label, {}, "x", "labelGenerator", {"groupGenerator", 0, 0}},
    {K::Label, {}, "x^? mod n = ", "labelLogTarget", {"groupLogarithm", 0, 0}},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::ModularArithmeticDialog", "bits"), "labelBits", {"", 1, 2}},
    {K::Label, {}, "?=", "labelLogResult", {"groupLogarithm", 1, 0}},
    {K::ReadOnlyLine, ModularControl::LogResult, "", "editLogResult", {"groupLogarithm", 1, 1, 1, 2}, "?="},
    {K::Label, {}, "a", "labelAddA", {"groupSum", 0, 0}},
    {K::Label, {}, "b", "labelAddB", {"groupSum", 1, 0}},
    {K::Label, {}, "a+b", "labelAddResult", {"groupSum", 2, 0}},
    {K::Label, {}, "a", "labelInvA", {"groupInverse", 0, 0}},
    {K::Label, {}, "a^(-1)", "labelInvResult", {"groupInverse", 0, 2}},
};
// clang-format on

QWidget* makeBox(const ControlRow<ModularControl>& row) {
    // Rows of the other kinds get null: this hook makes widgets for Custom rows alone.
    if (row.kind != kDigits)
        return nullptr;
    // The text row has the same kind as the number boxes in the table, so it is told apart by its
    // id. The constructor relies on this type when it connects limitReached.
    if (row.id == ModularControl::Text) {
        // Counts letters only: the blanks and signs between them make no digit of the number.
        auto* edit = new LimitedTextEdit(LimitedTextEdit::Counts::Letters);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        // A plain text edit would otherwise take Tab as a character, and the keyboard user could
        // not leave the box with it.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new DigitsLineEdit;
    // Numbers of any length: Qt would cut typed, pasted and set text at 32767.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

// Dialog units of the side panels' column, to the right of the helper's own sections.
constexpr int kPanelsWidth = 250;

} // namespace

// The order of the steps matters: the font comes before anything measured in dialog units, the
// table's widgets before their connections, the side panels before the calls that go over the
// whole dialog, and the controller's start after all controls and connections exist.
ModularArithmeticDialog::ModularArithmeticDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgModArith"));
    setWindowTitle(tr("Modular Arithmetic Helper"));
    setFont(dialogFont());
    // The flags are given in full, so a title bar button not listed here is not asked for. They
    // are set before the dialog is shown, because changing them hides a visible window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // Big live results: one computation per section at a time.
    m_workers.setMaxThreadCount(4);

    // className() yields ciphendo::gui::ModularArithmeticDialog, the same context under which the
    // table's captions are marked for translation. Renaming the class or its namespace means
    // changing those marks too.
    const BuiltForm built = buildForm(this, staticMetaObject.className(), kTable, &m_form, makeBox);
    for (const ControlRow<ModularControl>& c : kTable) {
        // Groups and plain captions have no id, so there is nothing to report to the controller
        // for them.
        if (!c.id)
            continue;
        // A copy for the lambdas below, which capture it by value and run long after this loop has
        // ended.
        const ModularControl id = *c.id;
        QWidget* widget = m_form.widget(id);
        if (widget == nullptr)
            continue;
        // The widget's type picks the connection: typing in editAddA ends in onEditChanged(AddA).
        // Unlike textEdited, textChanged is also emitted for text set by the program, so a box
        // filled from code is reported too unless its signals are blocked. Cancel is tested before
        // the general button branch, so it closes the dialog and never reaches onButtonClicked.
        // The capacity label has an id but fits no branch and stays unconnected.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            connect(edit, &QLineEdit::textChanged, this,
                    [this, id] { m_controller.onEditChanged(id); });
        else if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            connect(text, &QPlainTextEdit::textChanged, this,
                    [this, id] { m_controller.onEditChanged(id); });
        else if (id == ModularControl::Cancel)
            connect(qobject_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                    &QDialog::reject);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this,
                    [this, id] { m_controller.onButtonClicked(id); });
    }
    // The box says why it stopped taking letters.
    connect(qobject_cast<LimitedTextEdit*>(m_form.widget(ModularControl::Text)),
            &LimitedTextEdit::limitReached, this, [this] { m_controller.noteTextBoxFull(); });
    arrange(built);
    // Looked up before initialize(), which puts the focus there.
    m_editModulus = qobject_cast<QLineEdit*>(m_form.widget(ModularControl::Modulus));

    // The side panels: a column of their own beside every row of the helper.
    m_panels = new HelperPanels(m_form, *this, this);
    QGridLayout* top = built.grid(QString());
    // The table uses columns 0 to 3, so column 4 is the first free one. The row span is read after
    // the table is built: its rows 0 to 9 make a span of 10, and a row added to the table later is
    // covered without a change here.
    top->addWidget(m_panels, 0, 4, top->rowCount(), 1);
    // The same stretch as column 1 has, so the helper's boxes and the panels share extra width
    // equally.
    top->setColumnStretch(4, 1);

    // This call and the next are given the whole dialog, so they wait until the panels' widgets
    // are part of it.
    describeControls(this);
    installHelperResultActions(this);
    initialize();
    // In dialog units: 454 for the helper's own sections plus 250 for the panels makes a width of
    // 704.
    resizeToDesign(this, 454 + kPanelsWidth, 429);
}

// Boxes take the width and the text section the height; the rows stay close together so
// that the whole helper fits a small screen.
void ModularArithmeticDialog::arrange(const BuiltForm& built) {
    // Converts dialog units by the dialog's font, so the constructor must have set that font
    // already.
    const DialogUnits du(font());
    QGridLayout* top = built.grid(QString());
    // Column 1 holds the modulus box, which thus grows while the buttons beside it keep their
    // width.
    top->setColumnStretch(1, 1);
    top->setVerticalSpacing(du.y(2));
    top->setContentsMargins(du.x(7), du.y(5), du.x(7), du.y(5));
    // Row 8 is the text section. It alone is given a row stretch, so extra height goes there and
    // not between the one-line sections.
    top->setRowStretch(8, 1);
    // The caption sits in a column shared with a prime button; aligned right, it stays next to its
    // box.
    built.get<QLabel>(QStringLiteral("labelBits"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The text section is left out because its column 0 holds a box and not a label; it gets its
    // own settings below.
    for (const char* group : {"groupSum", "groupProduct", "groupInverse", "groupPower",
                              "groupGenerator", "groupLogarithm"}) {
        QGridLayout* grid = built.grid(QLatin1String(group));
        grid->setColumnStretch(1, 1);
        grid->setVerticalSpacing(du.y(1));
        grid->setContentsMargins(du.x(4), du.y(1), du.x(4), du.y(2));
        // The label columns of every section line up.
        grid->setColumnMinimumWidth(0, du.x(24));
    }
    // The inverse section has its result on the same row, in column 3, so both boxes grow alike.
    built.grid(QStringLiteral("groupInverse"))->setColumnStretch(3, 1);
    QGridLayout* text = built.grid(QStringLiteral("groupText"));
    text->setContentsMargins(du.x(4), du.y(1), du.x(4), du.y(2));
    // Columns 0 and 2 are the two boxes; the arrow buttons in column 1 between them keep their
    // width.
    text->setColumnStretch(0, 1);
    text->setColumnStretch(2, 1);
    auto* textBox = built.get<QPlainTextEdit>(QStringLiteral("editText"));
    // Room for two lines of text, the frame above and below, and 4 pixels to spare: a line spacing
    // of 15 and a frame of 1 give 30 + 2 + 4 = 36.
    textBox->setMinimumHeight(QFontMetrics(textBox->font()).lineSpacing() * 2 +
                              2 * textBox->frameWidth() + 4);
    auto* capacity = built.get<QLabel>(QStringLiteral("labelTextCapacity"));
    capacity->setWordWrap(true);
    // QLabel otherwise guesses the format and could read text that looks like markup as rich text.
    capacity->setTextFormat(Qt::PlainText);
    auto* number = built.get<QLineEdit>(QStringLiteral("editNumber"));
    // A line edit has a fixed height by default. Expanding lets it fill the two rows it spans
    // beside the text box, and the alignment below then keeps the number at the top instead of
    // half way down.
    number->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

ModularArithmeticDialog::~ModularArithmeticDialog() {
    // Results still being computed are not wanted any more; their hand-over, posted to this
    // object, goes with it.
    m_controller.stopLiveWork();
    // Blocks until running and queued tasks have ended. Each task uses this object for its
    // hand-over, so none may outlive it; waiting in the destructor's body means the members still
    // exist meanwhile.
    m_workers.waitForDone();
}

void ModularArithmeticDialog::initialize() {
    m_controller.initialize();
    m_editModulus->setFocus();
}

// Sees only keys that the focused widget did not take itself. A line edit passes Enter on to here,
// while the multi-line text box keeps it as a new line.
void ModularArithmeticDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // May be null when nothing has the focus; both casts then give null and the key goes to
        // the base class.
        QWidget* focus = focusWidget();
        if (auto button = qobject_cast<QPushButton*>(focus)) {
            // Enter presses the button that has the focus, not the dialog's default button;
            // click() does nothing on a disabled one.
            button->click();
            return;
        }
        // Enter in a box keeps what is typed there: the helper closes only by Cancel, Esc
        // or its close box.
        if (qobject_cast<QLineEdit*>(focus) != nullptr)
            return;
    }
    // The base class turns Esc into reject() and would press a default button on Enter, which is
    // why Enter in a line edit returned above.
    QDialog::keyPressEvent(event);
}

// The core hands over its message untranslated; the translation happens here, at the moment of
// showing it.
void ModularArithmeticDialog::showMessage(const Message& text) {
    showAppMessage(this, platform::translatedMessage(text));
}

// No is the default button and also what Esc gives, so the answer is true only when the user picks
// Yes.
bool ModularArithmeticDialog::askYesNo(const Message& text) {
    return QMessageBox::question(
               this, QStringLiteral("Ciphendo"), platform::translatedMessage(text),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The title is translated here like a message, and the result of runJobWithProgress is passed back
// unchanged.
bool ModularArithmeticDialog::runJob(std::u16string_view title, const Job& job) {
    return runJobWithProgress(this, platform::translatedMessage(title), job);
}

// Returns at once. The work runs on a pool thread and must not touch widgets; done runs later on
// the dialog's thread, from its event loop, and may update them. Two tasks may finish in another
// order than they were started.
void ModularArithmeticDialog::runInBackground(std::function<Message()> work,
                                              std::function<void(Message)> done) {
    // The lambda is mutable so that done can be moved on into the hand-over; in a const lambda the
    // move would become a copy.
    m_workers.start([this, work = std::move(work), done = std::move(done)]() mutable {
        // Computed here on the worker thread, so the queued call below carries a finished result
        // and costs the UI thread no more than done itself.
        Message result = work();
        QMetaObject::invokeMethod(
            this, [done = std::move(done), result = std::move(result)] { done(result); },
            Qt::QueuedConnection);
    });
}

} // namespace ciphendo::gui
