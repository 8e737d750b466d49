// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/result_box_actions.h"

#include "core/modarith/live_sections.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

namespace ciphendo::gui {

namespace {

// Adds a context menu and a size badge to the helper's result boxes. installHelperResultActions()
// finds target and result boxes by object name and attaches one ResultBoxActions to each result
// box it finds. From then on follow() sets the box's look: it runs once from the constructor, then
// on each text change and each resize. Both follow() and showMenu() ask isComputing(), an exact
// match with the placeholder text, before they treat the text as a number.
bool isComputing(const QString& text) {
    return text == platform::toQString(modarith::kLiveComputing);
}

} // namespace

ResultBoxActions::ResultBoxActions(QLineEdit* box, QList<SendTarget> targets, QObject* parent)
    : QObject(parent), m_box(box), m_targets(std::move(targets)), m_badge(new QLabel(box)) {
    // Replaces the line edit's built-in menu: a right click now emits the signal connected below.
    m_box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_box, &QWidget::customContextMenuRequested, this, &ResultBoxActions::showMenu);
    connect(m_box, &QLineEdit::textChanged, this, &ResultBoxActions::follow);
    // A resize changes what fits but emits no signal, so eventFilter() catches it.
    m_box->installEventFilter(this);

    m_badge->setObjectName(m_box->objectName() + QStringLiteral("Size"));
    m_badge->setTextFormat(Qt::RichText);
    // Without a background of its own the digits underneath would show through.
    m_badge->setAutoFillBackground(true);
    m_badge->setContentsMargins(4, 0, 4, 0);
    m_badge->hide();
    // Reads the box at the click, so the current number is copied, hidden digits included.
    connect(m_badge, &QLabel::linkActivated, this,
            [this] { QApplication::clipboard()->setText(m_box->text()); });
    // Text already in the box sends no textChanged, so it is handled here.
    follow(m_box->text());
}

QString ResultBoxActions::sizeText(qsizetype length) {
    return tr("%1 digits").arg(QLocale().toString(static_cast<qlonglong>(length)));
}

void ResultBoxActions::follow(const QString& text) {
    // Greyed while computing: the box says "computing..." and never an older result.
    QFont font = m_box->font();
    // Set before the width is measured below, since fontMetrics() depends on the box's font.
    font.setItalic(isComputing(text));
    m_box->setFont(font);
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Text,
                     isComputing(text) ? m_box->palette().color(QPalette::Disabled, QPalette::Text)
                                       : QApplication::palette(m_box).color(QPalette::Text));
    m_box->setPalette(palette);

    // In a box 200 wide, text 193 wide gets the badge and text 192 wide does not.
    const bool tooLong =
        !isComputing(text) && m_box->fontMetrics().horizontalAdvance(text) > m_box->width() - 8;
    if (tooLong) {
        m_badge->setText(sizeText(text.size()) + QStringLiteral(" \u2013 <a href=\"copy\">") +
                         tr("Copy") + QStringLiteral("</a>"));
        m_badge->setToolTip(tr("The number is longer than the box; Copy puts all of it on the "
                               "clipboard."));
        placeBadge();
        m_badge->show();
    } else {
        m_badge->hide();
    }
    if (m_description.isNull())
        m_description = m_box->accessibleDescription();
    m_box->setAccessibleDescription(tooLong ? m_description + QStringLiteral(" (") +
                                                  sizeText(text.size()) + QStringLiteral(")")
                                            : m_description);
}

void ResultBoxActions::placeBadge() {
    m_badge->adjustSize();
    const QRect inside = m_box->contentsRect();
    // Sits at the right edge, over the end of the text: with contents from 0 to 199 and a badge 60
    // wide, x is 199 - 60 = 139.
    m_badge->setGeometry(inside.right() - m_badge->width(), inside.top(), m_badge->width(),
                         inside.height());
}

bool ResultBoxActions::eventFilter(QObject* watched, QEvent* event) {
    // The box already has its new width here, so widening it can hide the badge again.
    if (watched == m_box && event->type() == QEvent::Resize)
        follow(m_box->text());
    return QObject::eventFilter(watched, event);
}

void ResultBoxActions::showMenu(const QPoint& where) {
    QMenu menu(m_box);
    // A snapshot: the box may change while the menu is open, yet Copy and Send to use the number
    // the menu was opened on.
    const QString text = m_box->text();
    // A refusal ("Error: ...") is nothing to calculate with.
    const bool usable = !text.isEmpty() && !isComputing(text) && !text.startsWith(u'E');
    QAction* copy = menu.addAction(tr("&Copy"));
    copy->setEnabled(!text.isEmpty() && !isComputing(text));
    connect(copy, &QAction::triggered, this, [text] { QApplication::clipboard()->setText(text); });
    QMenu* send = menu.addMenu(tr("&Send to"));
    send->setEnabled(usable);
    for (const SendTarget& target : m_targets) {
        QLineEdit* box = target.box;
        QAction* action = send->addAction(target.caption);
        // As if typed there: the box's own handlers follow.
        connect(action, &QAction::triggered, this, [box, text] { box->setText(text); });
    }
    menu.addSeparator();
    QAction* selectAll = menu.addAction(tr("Select &All"));
    connect(selectAll, &QAction::triggered, m_box, &QLineEdit::selectAll);
    menu.exec(m_box->mapToGlobal(where));
}

// Call this once, after the boxes exist and have their names: a box not found is skipped, and a
// second call would attach a second menu to each result box.
void installHelperResultActions(QWidget* dialog) {
    const auto find = [dialog](const char* name) {
        return dialog->findChild<QLineEdit*>(QLatin1String(name));
    };
    const struct {
        const char* caption;
        const char* name;
    } targets[] = {
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "n (modulus)"), "editModulus"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "a of a+b"), "editAddA"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "b of a+b"), "editAddB"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "a of a*b"), "editMulA"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "b of a*b"), "editMulB"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "a of a^(-1)"), "editInvA"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "a of a^b"), "editPowA"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "b of a^b"), "editPowB"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "x (generator)"), "editGenerator"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "x^? mod n ="), "editLogTarget"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "number (text to numbers)"),
         "editNumber"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "a of more operations"), "editOpA"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "b of more operations"), "editOpB"},
        {QT_TRANSLATE_NOOP("ciphendo::gui::ResultBoxActions", "e of RSA"), "editRsaE"},
    };
    QList<SendTarget> list;
    // The menu lists the targets in table order.
    for (const auto& t : targets)
        if (QLineEdit* box = find(t.name))
            list.push_back({ResultBoxActions::tr(t.caption), box});
    // Each result box is the parent of its actions object, so the two are destroyed together.
    for (const char* result :
         {"editAddResult", "editMulResult", "editInvResult", "editPowResult", "editLogResult"})
        if (QLineEdit* box = find(result))
            new ResultBoxActions(box, list, box);
}

} // namespace ciphendo::gui
