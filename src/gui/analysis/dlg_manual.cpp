// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/dlg_manual.h"
#include "gui/common/control_descriptions.h"

#include "core/analysis/manual_substitution.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/dialog_units.h"
#include "gui/common/widget_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace ciphendo::gui {

namespace {

// The workbench's own kind of box, so that a long letters-only line stays quick to show.
BoxTextEdit* makePane(QWidget* parent, const char* name, const QString& accessibleName) {
    auto pane = new BoxTextEdit(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setAccessibleName(accessibleName);
    pane->setReadOnly(true);
    // Read-only, but still reachable and scrollable from the keyboard; Tab moves on.
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane->setTabChangesFocus(true);
    pane->setUndoRedoEnabled(false);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return pane;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QString& name) {
    auto label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

CDlgManual::CDlgManual(std::u16string_view cipherText, QWidget* parent)
    : QDialog(parent), m_cipherText(cipherText) {
    setObjectName(QStringLiteral("dlgManual"));
    setWindowTitle(QStringLiteral("Manual substitution decryption"));
    setFont(dialogFont());
    const DialogUnits du(font());
    // A fixed frame with caption and close box only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(du.size(559, 328));

    // Created in tab order.
    auto cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    cancel->setAutoDefault(false);
    du.place(cancel, 502, 307, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar(u'A' + i));
        auto box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("editMapping") + letter);
        box->setAccessibleName(letter);
        box->setProperty("controlId", kEditMappingA + i);
        du.place(box, 8 + 21 * i, 19, 19, 14);
        connect(box, &QLineEdit::textChanged, &m_rebuildTimer, qOverload<>(&QTimer::start));
        m_editMapping[std::size_t(i)] = box;
    }
    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar(u'A' + i));
        auto label = makeLabel(this, letter, QStringLiteral("labelMapping") + letter);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setBuddy(m_editMapping[std::size_t(i)]);
        du.place(label, 10 + 21 * i, 7, 15, 8);
    }

    m_editCipher = makePane(this, "editCipher", QStringLiteral("Ciphertext"));
    m_editCipher->setProperty("controlId", int(kEditCipher));
    du.place(m_editCipher, 8, 57, 259, 243);
    m_editPlain = makePane(this, "editPlain", QStringLiteral("Plaintext"));
    m_editPlain->setProperty("controlId", int(kEditPlain));
    du.place(m_editPlain, 293, 57, 259, 243);

    auto cipherLabel =
        makeLabel(this, QStringLiteral("Ciphertext"), QStringLiteral("labelCiphertext"));
    cipherLabel->setBuddy(m_editCipher);
    du.place(cipherLabel, 8, 42, 49, 13);
    auto plainLabel =
        makeLabel(this, QStringLiteral("Plaintext"), QStringLiteral("labelPlaintext"));
    plainLabel->setBuddy(m_editPlain);
    du.place(plainLabel, 294, 42, 49, 13);

    auto ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    du.place(ok, 445, 307, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Filling the plain pane of a long text takes far longer than a keystroke (the text has
    // to be laid out again), so changes that arrive while one is under way are rebuilt once,
    // on the next turn of the event loop, after the box itself has been repainted.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &CDlgManual::OnMappingChanged);

    describeControls(this);
    OnInitDialog();
}

void CDlgManual::OnInitDialog() {
    const QString text = toQString(m_cipherText);
    m_editCipher->setBoxText(text);
    m_editPlain->setBoxText(text);
    // The board works on the text as the pane holds it, so that what it shows on the left
    // is exactly what the guesses are put into on the right.
    m_cipherText = widgetText(m_editCipher).toStdU16String();
    m_plainText = m_cipherText;
}

void CDlgManual::OnMappingChanged() {
    std::array<std::u16string, 26> texts;
    analysis::MappingBoxes boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = m_editMapping[i]->text().toStdU16String();
        boxes[i] = texts[i];
    }
    std::u16string plain = analysis::manualSubstitution(m_cipherText, boxes);
    // Most keystrokes after the first in a box change nothing; laying out again the same
    // text would only cost time.
    if (plain == m_plainText)
        return;
    m_plainText = std::move(plain);
    // The lines stay the same, so the reader stays where they were reading.
    QScrollBar* scroll = m_editPlain->verticalScrollBar();
    const int position = scroll->value();
    m_editPlain->setBoxText(toQString(m_plainText));
    scroll->setValue(position);
}

void CDlgManual::releaseWhenHidden() {
    m_releaseWhenHidden = true;
    if (isHidden())
        deleteLater();
}

// OK, Cancel, Esc and the close box all end here; a minimised main window does not.
void CDlgManual::done(int result) {
    QDialog::done(result);
    if (m_releaseWhenHidden)
        deleteLater();
}

} // namespace ciphendo::gui
