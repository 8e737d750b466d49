// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/dlg_mod_arith.h"
#include "gui/common/control_descriptions.h"

#include "core/modarith/mod_arith_ids.h"
#include "gui/common/dialog_units.h"
#include "gui/common/job_runner.h"
#include "gui/common/message_box.h"
#include "gui/modarith/digits_line_edit.h"
#include "gui/modarith/helper_panels.h"
#include "gui/modarith/limited_text_edit.h"
#include "gui/modarith/result_box_actions.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace ciphendo::gui {

using namespace modarith;

namespace {

// Lays out a calculator dialog from a table and passes its events to m_controller. The constructor
// turns each table row into a widget, wires it and binds those with an id to m_form; then come the
// side panels and OnInitDialog(). After that a text change or button press goes to the controller
// with the control's id. The dialog also shows messages, runs jobs behind a progress dialog and
// computes on the m_workers pool, whose results come back to the UI thread. The destructor stops
// the live work and waits for the pool.
enum class Kind { Digits, ReadOnly, Text, Button, Label, Group };

// One control of the dialog, in tab order.
struct Control {
    Kind kind;
    int id; // 0: a static or group box without an id
    // Latin-1 text, and also the accessible name where `accessible` is null.
    const char* caption;
    // In dialog units, scaled by DialogUnits to the dialog's font.
    int x, y, width, height;
    const char* name;       // objectName, after the member where there is one
    const char* accessible; // accessible name of a box without a caption
};

// clang-format off
const Control kTemplate[] = {
    {Kind::Digits, kEditModulus, "", 48, 7, 256, 15, "editModulus", "Modulus=n"},
    {Kind::Button, kButtonIsPrime, "Is Prime?", 311, 7, 66, 16, "buttonIsPrime", nullptr},
    {Kind::Button, kButtonMakeBigPrime, "Make Big Prime", 381, 7, 66, 16, "buttonMakeBigPrime", nullptr},
    {Kind::Digits, kEditBits, "", 395, 25, 52, 12, "editBits", "bits"},
    {Kind::Digits, kEditAddA, "", 24, 56, 415, 12, "editAddA", "a of a+b mod n"},
    {Kind::Digits, kEditAddB, "", 24, 70, 415, 12, "editAddB", "b of a+b mod n"},
    {Kind::ReadOnly, kEditAddResult, "", 24, 86, 415, 12, "editAddResult", "a+b"},
    {Kind::Digits, kEditMulA, "", 24, 118, 415, 12, "editMulA", "a of a*b mod n"},
    {Kind::Digits, kEditMulB, "", 24, 132, 415, 12, "editMulB", "b of a*b mod n"},
    {Kind::ReadOnly, kEditMulResult, "", 24, 148, 415, 12, "editMulResult", "a*b"},
    {Kind::Digits, kEditInvA, "", 24, 179, 180, 12, "editInvA", "a of a^(-1) mod n"},
    {Kind::ReadOnly, kEditInvResult, "", 240, 179, 199, 12, "editInvResult", "a^(-1)"},
    {Kind::Digits, kEditPowA, "", 24, 212, 415, 12, "editPowA", "a of a^b mod n"},
    {Kind::Digits, kEditPowB, "", 24, 228, 415, 12, "editPowB", "b of a^b mod n"},
    {Kind::Digits, kEditGenerator, "", 23, 276, 354, 14, "editGenerator", "x"},
    {Kind::Button, kButtonIsGenerator, "Is Generator?", 381, 276, 66, 16, "buttonIsGenerator", nullptr},
    {Kind::Digits, kEditLogTarget, "", 57, 316, 319, 15, "editLogTarget", "x^? mod n = "},
    {Kind::Button, kButtonFindExponent, "Find Exponent", 381, 314, 66, 16, "buttonFindExponent", nullptr},
    {Kind::Text, kEditText, "", 7, 368, 204, 33, "editText", "Text"},
    {Kind::Digits, kEditNumber, "", 243, 368, 204, 33, "editNumber", "Number"},
    {Kind::Button, kButtonTextToNumber, "T->#", 216, 368, 23, 14, "buttonTextToNumber", nullptr},
    {Kind::Button, kButtonNumberToText, "T<-#", 215, 384, 23, 14, "buttonNumberToText", nullptr},
    {Kind::Button, kButtonCancel, "Cancel", 397, 408, 50, 14, "buttonCancel", nullptr},
    {Kind::Label, 0, "Modulus=n", 7, 7, 39, 14, "labelModulus", nullptr},
    {Kind::Group, 0, "a^b mod n", 7, 196, 440, 66, "groupPower", nullptr},
    {Kind::ReadOnly, kEditPowResult, "", 24, 244, 415, 12, "editPowResult", "a^b"},
    {Kind::Label, 0, "a", 7, 215, 14, 9, "labelPowA", nullptr},
    {Kind::Label, 0, "b", 7, 228, 14, 9, "labelPowB", nullptr},
    {Kind::Label, 0, "a^b", 7, 242, 14, 9, "labelPowResult", nullptr},
    {Kind::Group, 0, "a*b mod n", 7, 105, 440, 61, "groupProduct", nullptr},
    {Kind::Label, 0, "a", 7, 118, 14, 9, "labelMulA", nullptr},
    {Kind::Label, 0, "b", 7, 134, 14, 9, "labelMulB", nullptr},
    {Kind::Label, 0, "a*b", 7, 145, 14, 9, "labelMulResult", nullptr},
    {Kind::Group, 0, "Generators / primitive roots", 7, 263, 440, 34, "groupGenerator", nullptr},
    {Kind::Label, 0, "x", 7, 279, 8, 10, "labelGenerator", nullptr},
    {Kind::Group, 0, "Discrete Logarithm", 7, 303, 440, 49, "groupLogarithm", nullptr},
    {Kind::Label, 0, "x^? mod n = ", 7, 316, 49, 10, "labelLogTarget", nullptr},
    {Kind::Label, 0, "bits", 381, 27, 13, 10, "labelBits", nullptr},
    {Kind::Label, 0, "?=", 45, 335, 11, 9, "labelLogResult", nullptr},
    {Kind::ReadOnly, kEditLogResult, "", 58, 332, 379, 12, "editLogResult", "?="},
    {Kind::Group, 0, "Text to numbers", 7, 355, 440, 52, "groupText", nullptr},
    {Kind::Group, 0, "a+b mod n", 7, 41, 440, 61, "groupSum", nullptr},
    {Kind::Label, 0, "a", 7, 56, 14, 9, "labelAddA", nullptr},
    {Kind::Label, 0, "b", 7, 72, 14, 9, "labelAddB", nullptr},
    {Kind::Label, 0, "a+b", 7, 83, 14, 9, "labelAddResult", nullptr},
    {Kind::Group, 0, "a^(-1) mod n", 7, 169, 440, 26, "groupInverse", nullptr},
    {Kind::Label, 0, "a", 7, 179, 14, 9, "labelInvA", nullptr},
    {Kind::Label, 0, "a^(-1)", 214, 179, 23, 9, "labelInvResult", nullptr},
};
// clang-format on

// Dialog units of the side panels' column.
constexpr int kPanelsWidth = 250;

} // namespace

CDlgModArith::CDlgModArith(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgModArith"));
    setWindowTitle(QStringLiteral("Modular Arithmetic Helper"));
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Made from the dialog's font, so setFont() has to come first; otherwise the positions and
    // sizes would be scaled for another font.
    const DialogUnits du(font());
    setFixedSize(du.size(454, 429));
    // Big live results: one computation per section at a time.
    m_workers.setMaxThreadCount(4);

    QList<QWidget*> groups;
    // Qt's tab order follows creation order, so moving a row in the table moves its tab stop.
    for (const Control& c : kTemplate) {
        QWidget* widget = nullptr;
        const QString caption = QString::fromLatin1(c.caption);
        switch (c.kind) {
        case Kind::Digits:
        case Kind::ReadOnly: {
            auto edit = c.kind == Kind::Digits ? new DigitsLineEdit(this) : new QLineEdit(this);
            // Read-only results stay selectable and copyable, and are tab stops.
            edit->setReadOnly(c.kind == Kind::ReadOnly);
            // Numbers of any length: Qt would cut typed, pasted and set text at 32767.
            edit->setMaxLength(std::numeric_limits<int>::max());
            // textChanged also fires for text set by code, and ReadOnly boxes are connected too,
            // so the controller hears of results written into them as well as of typing.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, id = c.id] { m_controller.onEditChanged(id); });
            widget = edit;
            break;
        }
        case Kind::Text: {
            auto edit = new LimitedTextEdit(this);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setTabChangesFocus(true);
            connect(edit, &QPlainTextEdit::textChanged, this,
                    [this, id = c.id] { m_controller.onEditChanged(id); });
            widget = edit;
            break;
        }
        case Kind::Button: {
            auto button = new QPushButton(caption, this);
            // No default button: Enter in a box closes the dialog, Enter on a button
            // presses that button (see keyPressEvent).
            button->setAutoDefault(false);
            // Cancel closes the dialog directly, without the controller; the other buttons report
            // their id to it.
            if (c.id == kButtonCancel)
                connect(button, &QPushButton::clicked, this, &QDialog::reject);
            else
                connect(button, &QPushButton::clicked, this,
                        [this, id = c.id] { m_controller.onButtonClicked(id); });
            widget = button;
            break;
        }
        case Kind::Label:
            widget = new QLabel(caption, this);
            break;
        case Kind::Group: {
            auto group = new QGroupBox(caption, this);
            // A frame only: clicks go through to the boxes inside it.
            group->setAttribute(Qt::WA_TransparentForMouseEvents);
            group->setFocusPolicy(Qt::NoFocus);
            groups << group;
            widget = group;
            break;
        }
        }
        widget->setObjectName(QLatin1String(c.name));
        // Boxes have an empty caption, so the table gives them a name of their own: the first box
        // of the sum section is "a of a+b mod n", while a button goes by its caption.
        widget->setAccessibleName(c.accessible != nullptr ? QString::fromLatin1(c.accessible)
                                                          : caption);
        // Labels and frames share id 0; binding them would make each replace the one before under
        // the same key, so they stay out of the form.
        if (c.id != 0) {
            widget->setProperty("controlId", c.id);
            m_form.bind(c.id, widget);
        }
        du.place(widget, c.x, c.y, c.width, c.height);
    }
    // Frames drawn behind the boxes they surround.
    for (QWidget* group : groups)
        group->lower();

    m_editModulus = qobject_cast<QLineEdit*>(m_form.widget(kEditModulus));

    // The side panels to the right of the helper's own sections.
    m_panels = new HelperPanels(m_form, *this, this);
    // The column starts at x 454, where the template ends, and is 250 - 7 = 243 units wide. It
    // ends at 697, which leaves a margin of 7 in the full width of 454 + 250 = 704.
    du.place(m_panels, 454, 7, kPanelsWidth - 7, 415);
    setFixedSize(du.size(454 + kPanelsWidth, 429));

    describeControls(this);
    installHelperResultActions(this);
    // Comes last, when the form is bound and the panels exist, because text set from here on
    // reaches the controller through the connections above.
    OnInitDialog();
}

CDlgModArith::~CDlgModArith() {
    // Results still being computed are not wanted any more; their hand-over, posted to this
    // object, goes with it.
    m_controller.stopLiveWork();
    // Each pool task holds `this` and posts its result to it, so the dialog must not go away until
    // the last task has ended.
    m_workers.waitForDone();
}

void CDlgModArith::OnInitDialog() {
    m_controller.OnInitDialog();
    m_editModulus->setFocus();
}

// Gets the keys the focused control did not use. Enter in a ReadOnly box closes the dialog too,
// since that box is a QLineEdit; keys that fit neither case, Escape among them, go to QDialog.
void CDlgModArith::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focus = focusWidget();
        if (auto button = qobject_cast<QPushButton*>(focus)) {
            // click() does what a mouse click does, so the button's id reaches the controller; the
            // return keeps QDialog from acting on the same Enter.
            button->click();
            return;
        }
        // Enter in a single-line box is the dialog's OK: it closes.
        if (qobject_cast<QLineEdit*>(focus) != nullptr) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CDlgModArith::showMessage(std::u16string_view text) {
    showAppMessage(this, toQString(text));
}

// Comes back only when the job has finished or has stopped after Cancel, so the job may be passed
// by reference. False means cancelled.
bool CDlgModArith::runJob(std::u16string_view title, const Job& job) {
    return runJobWithProgress(this, toQString(title), job);
}

// Runs `work` on a pool thread and `done` later on the dialog's own thread, so `work` must not
// touch widgets while `done` may. With four tasks running, a fifth waits in the queue.
void CDlgModArith::runInBackground(std::function<std::u16string()> work,
                                   std::function<void(std::u16string)> done) {
    m_workers.start([this, work = std::move(work), done = std::move(done)]() mutable {
        std::u16string result = work();
        // A queued call is an event posted to `this`: it runs once the event loop gets to it, and
        // Qt drops it if the dialog is destroyed first.
        QMetaObject::invokeMethod(
            this, [done = std::move(done), result = std::move(result)] { done(result); },
            Qt::QueuedConnection);
    });
}

} // namespace ciphendo::gui
