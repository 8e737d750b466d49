// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/helper_panels.h"

#include "core/modarith/modular_controls.h"
#include "gui/common/widget_form.h"
#include "gui/modarith/digits_line_edit.h"
#include "gui/modarith/working_view.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ciphendo::gui {

using namespace modarith;

namespace {

// Builds the tabbed side panels and wires them to their core controller. The constructor does the
// work through two local helpers, box and button, which give a control its name and accessible
// text and bind it to the shared form under its ModularControl id. That form is the data path: a
// click hands the controller just an id, and the controller reaches the contents of the boxes
// through the form. The controls must therefore be bound before the controller's start-up call at
// the end. Box tells the helper which sort of line to make: digits, free text or read only.
enum class Box { Digits, Text, ReadOnly };

} // namespace

// The form is held by reference and belongs to the caller, so it must stay alive as long as the
// panels use it. The controller is constructed here before any panel control exists, which is why
// its set-up waits for initializePanels() at the end of the body.
HelperPanels::HelperPanels(WidgetForm<ModularControl>& form, ModArithHost& host, QWidget* parent)
    : QWidget(parent), m_form(form), m_controller(form, host) {
    setObjectName(QStringLiteral("helperPanels"));
    auto tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("helperPanelTabs"));
    tabs->setAccessibleName(tr("Side panels"));
    // Four short tabs: all in view, no scroll buttons between them.
    tabs->setUsesScrollButtons(false);
    tabs->setAccessibleDescription(tr("More operations, the working, and the RSA and "
                                      "Diffie-Hellman lessons"));
    auto column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The tabs get 3 parts of the spare height and the steps box, added at the end, 2 parts.
    // fitWorking below repeats these numbers, so change them in both places.
    column->addWidget(tabs, 3);

    // Makes one line, binds it and returns it without a parent; the layout it is added to gives it
    // one. A row must therefore place the returned box, or it would stay a stray window-less
    // widget.
    const auto box = [this](ModularControl id, Box kind, const char* name,
                            const QString& accessible) {
        // Only Digits gets the digits-only class. ReadOnly uses a plain line, since a result may
        // hold more than one number, as the gcd with its two coefficients does.
        QLineEdit* edit = kind == Box::Digits ? new DigitsLineEdit : new QLineEdit;
        edit->setReadOnly(kind == Box::ReadOnly);
        // QLineEdit cuts its text at 32767 characters unless told otherwise, which would silently
        // shorten a long number or cipher text.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        edit->setAccessibleDescription(kind == Box::ReadOnly ? tr("%1; read only").arg(accessible)
                                       : kind == Box::Digits
                                           ? tr("%1; a decimal number").arg(accessible)
                                           : tr("%1; text").arg(accessible));
        m_form.bind(id, edit);
        return edit;
    };
    // Makes one push button whose click reports its id to the controller. It computes nothing
    // itself, so a new operation needs an id the controller knows as well as a button here.
    const auto button = [this](ModularControl id, const QString& caption, const char* name) {
        auto b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleDescription(tr("Computes %1; the result goes into its box, the steps "
                                       "below the tabs")
                                        .arg(caption));
        // A push button inside a QDialog is auto-default unless this is switched off, and Enter
        // could then press a button the user did not choose.
        b->setAutoDefault(false);
        m_form.bind(id, b);
        // The id is captured by value because the parameter is gone by the time of the click. With
        // the panel as context object the connection ends when the panel is destroyed.
        connect(b, &QPushButton::clicked, this, [this, id] { m_controller.onButtonClicked(id); });
        return b;
    };

    // More operations.
    auto operations = new QWidget;
    auto opLayout = new QVBoxLayout(operations);
    auto opForm = new QFormLayout;
    opForm->addRow(tr("a"),
                   box(ModularControl::OpA, Box::Digits, "editOpA", tr("a of more operations")));
    opForm->addRow(tr("b"),
                   box(ModularControl::OpB, Box::Digits, "editOpB", tr("b of more operations")));
    opLayout->addLayout(opForm);
    auto modN = new QCheckBox(tr("mod n (the helper's modulus)"));
    modN->setObjectName(QStringLiteral("checkOpModN"));
    modN->setAccessibleDescription(tr("When checked, the operations work modulo the helper's n"));
    // No signal of the check box is connected here: its state is there for the controller to read
    // through the form, and ticking it does not start an operation from this class.
    m_form.bind(ModularControl::OpModN, modN);
    opLayout->addWidget(modN);
    auto opButtons = new QGridLayout;
    // QT_TR_NOOP only marks the captions for translation; the lookup is the tr() call in the loop,
    // so a caption added without the mark would not be collected for the translators.
    const struct {
        ModularControl id;
        const char* caption;
        const char* name;
    } ops[] = {
        {ModularControl::OpSum, QT_TR_NOOP("a + b"), "buttonOpSum"},
        {ModularControl::OpDifference, QT_TR_NOOP("a - b"), "buttonOpDifference"},
        {ModularControl::OpProduct, QT_TR_NOOP("a * b"), "buttonOpProduct"},
        {ModularControl::OpPower, QT_TR_NOOP("a ^ b"), "buttonOpPower"},
        {ModularControl::OpGcd, QT_TR_NOOP("gcd(a, b)"), "buttonOpGcd"},
        {ModularControl::OpExtendedGcd, QT_TR_NOOP("Extended gcd"), "buttonOpExtendedGcd"},
        {ModularControl::OpOrder, QT_TR_NOOP("Order of a mod n"), "buttonOpOrder"},
        {ModularControl::OpFactor, QT_TR_NOOP("Factor a"), "buttonOpFactor"},
        {ModularControl::OpNextPrime, QT_TR_NOOP("Next prime after a"), "buttonOpNextPrime"},
        {ModularControl::OpSafePrime, QT_TR_NOOP("Safe prime of a bits"), "buttonOpSafePrime"},
    };
    int cell = 0;
    for (const auto& o : ops) {
        // Fills the grid two to a row in table order. The fourth entry, a ^ b, has cell 3 and
        // lands in row 3 / 2 = 1, column 3 % 2 = 1; the ten entries take five rows.
        opButtons->addWidget(button(o.id, tr(o.caption), o.name), cell / 2, cell % 2);
        ++cell;
    }
    opLayout->addLayout(opButtons);
    opLayout->addWidget(new QLabel(tr("Result (gcd with Bezout coefficients: g x y)")));
    opLayout->addWidget(box(ModularControl::OpResult, Box::ReadOnly, "editOpResult", tr("result")));
    // The stretch takes the spare height, so the controls stay together at the top of the page.
    opLayout->addStretch();
    tabs->addTab(operations, tr("Operations"));

    // The working.
    auto working = new QWidget;
    auto workLayout = new QVBoxLayout(working);
    auto workButtons = new QGridLayout;
    // This page has no input boxes of its own: its buttons stand for sections of the helper and
    // work on what is typed there.
    workButtons->addWidget(button(ModularControl::WorkPower, tr("a^b"), "buttonWorkPower"), 0, 0);
    workButtons->addWidget(button(ModularControl::WorkInverse, tr("a^(-1)"), "buttonWorkInverse"),
                           0, 1);
    workButtons->addWidget(
        button(ModularControl::WorkGenerator, tr("Is Generator?"), "buttonWorkGenerator"), 1, 0);
    workButtons->addWidget(
        button(ModularControl::WorkLogarithm, tr("Find Exponent"), "buttonWorkLogarithm"), 1, 1);
    workLayout->addWidget(new QLabel(tr("Show the working of the helper's section:")));
    workLayout->addLayout(workButtons);
    workLayout->addStretch();
    tabs->addTab(working, tr("Working"));

    // RSA.
    auto rsa = new QWidget;
    auto rsaLayout = new QFormLayout(rsa);
    // The rows follow the numbered steps of the lesson from top to bottom. The boxes for p, q and
    // e can be typed in as well as filled, so step 2 can start from the user's own primes without
    // step 1.
    rsaLayout->addRow(tr("bits of p, q"), box(ModularControl::RsaBits, Box::Digits, "editRsaBits",
                                              tr("bits of p and q")));
    rsaLayout->addRow(button(ModularControl::RsaPrimes, tr("1. Make p and q"), "buttonRsaPrimes"));
    rsaLayout->addRow(tr("p"), box(ModularControl::RsaP, Box::Digits, "editRsaP", tr("p")));
    rsaLayout->addRow(tr("q"), box(ModularControl::RsaQ, Box::Digits, "editRsaQ", tr("q")));
    rsaLayout->addRow(tr("e"), box(ModularControl::RsaE, Box::Digits, "editRsaE", tr("e")));
    rsaLayout->addRow(button(ModularControl::RsaKeys, tr("2. n, phi and d"), "buttonRsaKeys"));
    // The values derived in step 2 are read only, so they change through the step and not by
    // typing.
    rsaLayout->addRow(tr("n"), box(ModularControl::RsaN, Box::ReadOnly, "editRsaN", tr("n")));
    rsaLayout->addRow(tr("phi"),
                      box(ModularControl::RsaPhi, Box::ReadOnly, "editRsaPhi", tr("phi")));
    rsaLayout->addRow(tr("d"), box(ModularControl::RsaD, Box::ReadOnly, "editRsaD", tr("d")));
    rsaLayout->addRow(tr("message"),
                      box(ModularControl::RsaMessage, Box::Text, "editRsaMessage", tr("message")));
    rsaLayout->addRow(
        button(ModularControl::RsaEncrypt, tr("3. Encrypt with (n, e)"), "buttonRsaEncrypt"));
    // The cipher box is editable free text, unlike the other results, so a cipher text from
    // elsewhere can be pasted in and decrypted.
    rsaLayout->addRow(tr("cipher"), box(ModularControl::RsaCipher, Box::Text, "editRsaCipher",
                                        tr("cipher text")));
    rsaLayout->addRow(
        button(ModularControl::RsaDecrypt, tr("4. Decrypt with d"), "buttonRsaDecrypt"));
    rsaLayout->addRow(tr("decrypted"), box(ModularControl::RsaDecrypted, Box::ReadOnly,
                                           "editRsaDecrypted", tr("decrypted")));
    tabs->addTab(rsa, tr("RSA"));

    // Diffie-Hellman.
    auto dh = new QWidget;
    auto dhLayout = new QFormLayout(dh);
    dhLayout->addRow(tr("bits of p"),
                     box(ModularControl::DhBits, Box::Digits, "editDhBits", tr("bits of p")));
    dhLayout->addRow(
        button(ModularControl::DhPrime, tr("1. Safe prime p and generator g"), "buttonDhPrime"));
    // As in the RSA lesson, the inputs p, g and both secrets can be overtyped, while the public
    // values and the shared key below are read only.
    dhLayout->addRow(tr("p"), box(ModularControl::DhP, Box::Digits, "editDhP", tr("p")));
    dhLayout->addRow(tr("g"), box(ModularControl::DhG, Box::Digits, "editDhG", tr("g")));
    dhLayout->addRow(
        button(ModularControl::DhSecrets, tr("2. Secrets a and b"), "buttonDhSecrets"));
    dhLayout->addRow(tr("a (Alice)"),
                     box(ModularControl::DhSecretA, Box::Digits, "editDhSecretA", tr("a")));
    dhLayout->addRow(tr("b (Bob)"),
                     box(ModularControl::DhSecretB, Box::Digits, "editDhSecretB", tr("b")));
    dhLayout->addRow(
        button(ModularControl::DhExchange, tr("3. Exchange A and B"), "buttonDhExchange"));
    dhLayout->addRow(tr("A = g^a"),
                     box(ModularControl::DhPublicA, Box::ReadOnly, "editDhPublicA", tr("A")));
    dhLayout->addRow(tr("B = g^b"),
                     box(ModularControl::DhPublicB, Box::ReadOnly, "editDhPublicB", tr("B")));
    dhLayout->addRow(tr("shared key"),
                     box(ModularControl::DhKey, Box::ReadOnly, "editDhKey", tr("shared key")));
    tabs->addTab(dh, tr("Diffie-Hellman"));

    // The steps and checks of every panel, always in view.
    auto text = new WorkingView;
    text->setObjectName(QStringLiteral("editWorking"));
    text->setAccessibleName(tr("Working"));
    text->setAccessibleDescription(tr("The steps and checks of the last panel button; read only"));
    m_form.bind(ModularControl::Working, text);
    column->addWidget(text, 2);

    // The Working tab holds four buttons, and what they show goes into the box: while it is
    // the current tab the box takes all the room the other tabs' forms leave. The tabs are
    // as tall as their tallest page, so their height is capped at what Working needs.
    const auto fitWorking = [tabs, working, column, text] {
        const bool shown = tabs->currentWidget() == working;
        int tallest = 0;
        for (int i = 0; i < tabs->count(); ++i)
            tallest = std::max(tallest, tabs->widget(i)->sizeHint().height());
        // The height the tab widget adds around its pages. If the tallest page asks for 400 and
        // the tab widget for 440, the frame is 40; a Working page asking for 120 then caps the
        // tabs at 160. Size hints ignore that cap, so measuring again later gives the same frame.
        const int frame = tabs->sizeHint().height() - tallest; // the tab bar and the border
        // QWIDGETSIZE_MAX lifts the cap again; without it the other tabs would stay squeezed after
        // one visit to Working.
        tabs->setMaximumHeight(shown ? frame + working->sizeHint().height() : QWIDGETSIZE_MAX);
        column->setStretchFactor(tabs, shown ? 0 : 3);
        column->setStretchFactor(text, shown ? 1 : 2);
    };
    // No first call is needed: Operations, the first page added, is current, and the stretch
    // factors set above are already those for a tab other than Working.
    connect(tabs, &QTabWidget::currentChanged, this, fitWorking);

    // Comes last, when the panels' controls are bound and the controller can reach them through
    // the form.
    m_controller.initializePanels();
}

} // namespace ciphendo::gui
