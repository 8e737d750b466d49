// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/working_dialog.h"

#include "core/workbench/working_trace.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/window_placement.h"
#include "gui/workbench/workbench_view.h"
#include "gui/workbench/working_board.h"
#include "gui/workbench/working_cell.h"
#include "gui/workbench/working_strip.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ciphendo::gui {

namespace {

// The cipher and analysis buttons, the key, the check box and the two text boxes of the
// workbench: a change to any of them changes the working.
constexpr const char* kFollowedRadios[] = {"radioCaesar",   "radioSubstitution", "radioVigenere",
                                           "radioColumnar", "radioAutokey",      "radioNone"};

// A box position in the document of a long-line box, whose display-only block separators
// take a position each.
int documentPosition(const QPlainTextEdit* box, qlonglong index) {
    qlonglong position = index;
    if (const auto* long_ = qobject_cast<const BoxTextEdit*>(box))
        for (int separator : long_->displayBreaks()) {
            if (separator > position)
                break;
            ++position;
        }
    return static_cast<int>(position);
}

} // namespace

WorkingDialog::WorkingDialog(WorkbenchView* view) : QDialog(view), m_view(view) {
    setObjectName(QStringLiteral("dlgWorking"));
    // Named for its document, as the window list names it.
    QString document = view->window()->windowTitle();
    for (QWidget* w = view; w != nullptr; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            document = frame->windowTitle().remove(QStringLiteral("[*]"));
            break;
        }
    setWindowTitle(tr("Show Working — %1").arg(document));
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_radioEncrypt = new QRadioButton(tr("&Encryption"), this);
    m_radioEncrypt->setObjectName(QStringLiteral("radioWorkingEncrypt"));
    m_radioDecrypt = new QRadioButton(tr("&Decryption"), this);
    m_radioDecrypt->setObjectName(QStringLiteral("radioWorkingDecrypt"));
    m_radioEncrypt->setChecked(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("staticWorkingStatus"));
    m_status->setWordWrap(true);
    m_board = new WorkingBoard;
    // Where the window is too small for the board at readable letters, the board scrolls;
    // it follows the step itself, so it takes no focus of its own.
    m_boardScroll = new QScrollArea;
    m_boardScroll->setObjectName(QStringLiteral("scrollWorkingBoard"));
    m_boardScroll->setFrameShape(QFrame::NoFrame);
    m_boardScroll->setFocusPolicy(Qt::NoFocus);
    m_boardScroll->setWidgetResizable(true);
    m_boardScroll->setWidget(m_board);
    // A scroll area's own least height makes room for its scroll bars; the board's pictures
    // can be shorter than that.
    m_boardScroll->setMinimumHeight(workingCells(font()).least);
    m_strip = new WorkingStrip;
    m_stepText = new QLabel(this);
    m_stepText->setObjectName(QStringLiteral("staticWorkingStep"));
    m_stepText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_stepText->setFocusPolicy(Qt::StrongFocus);
    m_previousButton = new QPushButton(tr("&Previous"), this);
    m_previousButton->setObjectName(QStringLiteral("btnWorkingPrevious"));
    m_nextButton = new QPushButton(tr("&Next"), this);
    m_nextButton->setObjectName(QStringLiteral("btnWorkingNext"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("sliderWorkingStep"));
    m_slider->setAccessibleName(tr("Step"));
    m_steps = new QListView(this);
    m_steps->setObjectName(QStringLiteral("listWorkingSteps"));
    m_steps->setAccessibleName(tr("Steps"));
    m_steps->setModel(&m_model);
    m_steps->setUniformItemSizes(true);
    // A few lines of steps at least; the board has the first claim on the height.
    m_steps->setMinimumHeight(2 * m_steps->fontMetrics().lineSpacing() + 2 * m_steps->frameWidth());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* direction = new QHBoxLayout;
    direction->addWidget(m_radioEncrypt);
    direction->addWidget(m_radioDecrypt);
    direction->addStretch();
    auto* stepping = new QHBoxLayout;
    stepping->addWidget(m_previousButton);
    stepping->addWidget(m_slider, 1);
    stepping->addWidget(m_nextButton);
    m_lower = new QWidget;
    auto* lower = new QVBoxLayout(m_lower);
    lower->setContentsMargins(0, 0, 0, 0);
    // The strip stays in view when the board above it scrolls.
    lower->addWidget(m_strip);
    lower->addWidget(m_stepText);
    lower->addLayout(stepping);
    lower->addWidget(m_steps, 1);
    // The board and the steps share the height; the user may move the line between them.
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setObjectName(QStringLiteral("splitWorking"));
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_boardScroll);
    m_split->addWidget(m_lower);
    m_split->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(direction);
    layout->addWidget(m_status);
    layout->addWidget(m_split, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(m_radioEncrypt, &QRadioButton::toggled, this, &WorkingDialog::refresh);
    connect(m_slider, &QSlider::valueChanged, this, &WorkingDialog::showStep);
    connect(m_previousButton, &QPushButton::clicked, this, [this] { setStep(currentStep() - 1); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { setStep(currentStep() + 1); });
    connect(m_steps, &QListView::clicked, this,
            [this](const QModelIndex& index) { setStep(index.row()); });
    connect(m_steps, &QListView::activated, this,
            [this](const QModelIndex& index) { setStep(index.row()); });

    // Typing in the workbench is coalesced into one recomputation after a short pause.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(150);
    connect(m_refreshTimer, &QTimer::timeout, this, &WorkingDialog::refresh);
    for (const char* name : {"editPlain", "editCipher"})
        if (auto* box = view->findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
            connect(box, &QPlainTextEdit::textChanged, this, &WorkingDialog::scheduleRefresh);
    if (auto* key = view->findChild<QLineEdit*>(QStringLiteral("editKey")))
        connect(key, &QLineEdit::textChanged, this, &WorkingDialog::scheduleRefresh);
    for (const char* name : {"checkPreserve", "checkUnpadded"})
        if (auto* box = view->findChild<QCheckBox*>(QString::fromLatin1(name)))
            connect(box, &QCheckBox::toggled, this, &WorkingDialog::scheduleRefresh);
    for (const char* name : kFollowedRadios)
        if (auto* radio = view->findChild<QRadioButton*>(QString::fromLatin1(name)))
            connect(radio, &QRadioButton::toggled, this, &WorkingDialog::scheduleRefresh);

    refresh();
    // Room for the tabula recta at its natural size above a few steps, within the screen and
    // the title bar a window manager adds (the workbench window's is a fair guess).
    const QMargins margins = layout->contentsMargins();
    const QSize board = m_board->largestSizeHint();
    const QSize want(
        std::max(layout->sizeHint().width(), board.width() + margins.left() + margins.right()),
        layout->sizeHint().height() - m_split->sizeHint().height() + board.height() +
            m_split->handleWidth() + m_lower->sizeHint().height());
    QSize room = want;
    if (const QScreen* screen = view->screen()) {
        const QWidget* beside = view->window();
        room = screen->availableGeometry().size() -
               (beside->frameGeometry().size() - beside->geometry().size());
    }
    resize(want.boundedTo(room));
}

void WorkingDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitBoard();
}

// The board takes the height its picture has at the window's width, as far as the steps
// keep their least room; the steps take the rest.
void WorkingDialog::fitBoard() {
    const int total = m_split->height() - m_split->handleWidth();
    if (total <= 0)
        return;
    const int room = std::max(0, total - m_lower->minimumSizeHint().height());
    int board = m_board->fittingHeight(QSize(m_split->width(), room));
    // A board wider than the window scrolls sideways, under a scroll bar of its own.
    if (m_board->minimumSizeHint().width() > m_split->width())
        board += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_boardScroll);
    board = std::min(board, room);
    m_split->setSizes({board, total - board});
}

WorkingDialog* WorkingDialog::showFor(WorkbenchView* view) {
    auto* dlg = view->findChild<WorkingDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (dlg == nullptr)
        dlg = new WorkingDialog(view);
    else
        dlg->refresh();
    // The working marks what it shows in both text boxes: it opens where it covers neither.
    if (!dlg->isVisible())
        placeClearOf(dlg, view->textBoxes());
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    return dlg;
}

int WorkingDialog::currentStep() const {
    return m_slider->value();
}

void WorkingDialog::setStep(int step) {
    const int last = std::max(0, m_model.rowCount() - 1);
    m_slider->setValue(std::clamp(step, 0, last));
}

void WorkingDialog::setDecrypt(bool decrypt) {
    (decrypt ? m_radioDecrypt : m_radioEncrypt)->setChecked(true);
}

void WorkingDialog::scheduleRefresh() {
    m_refreshTimer->start();
}

void WorkingDialog::refresh() {
    m_refreshTimer->stop();
    const int keep = currentStep();
    workbench::WorkingRequest request;
    request.decrypt = m_radioDecrypt->isChecked();
    request.maxSteps = kMaxSteps;
    workbench::Working working =
        workbench::traceWorking(m_view->form(), m_view->controller(), request);
    QString status;
    if (!working.trace) {
        status = tr("Choose a cipher in the workbench to see its working.");
        m_model.setTrace({});
    } else {
        const ciphers::CipherTrace& t = *working.trace;
        if (working.encryptionLocked)
            status = tr("This cipher's encryption is locked: its decryption is shown.");
        if (t.refusal) {
            status += (status.isEmpty() ? QString() : QStringLiteral(" ")) +
                      platform::translatedMessage(*t.refusal);
        } else if (t.steps.empty()) {
            status += (status.isEmpty() ? QString() : QStringLiteral(" ")) +
                      (t.decrypt ? tr("The Cipher Text box has nothing to decrypt.")
                                 : tr("The Plain Text box has nothing to encrypt."));
        } else if (t.truncated()) {
            status += (status.isEmpty() ? QString() : QStringLiteral(" ")) +
                      tr("Showing the first %1 of %2 steps.").arg(t.steps.size()).arg(t.totalSteps);
        }
        m_model.setTrace(std::move(*working.trace));
    }
    m_status->setText(status);
    m_status->setVisible(!status.isEmpty());
    m_radioEncrypt->setEnabled(!working.encryptionLocked);
    const QSize picture = m_board->sizeHint();
    m_board->setTrace(&m_model.trace());
    m_strip->setTrace(&m_model.trace());
    if (m_board->sizeHint() != picture)
        fitBoard();
    const int count = m_model.rowCount();
    m_slider->blockSignals(true);
    m_slider->setRange(0, std::max(0, count - 1));
    m_slider->setValue(std::clamp(keep, 0, std::max(0, count - 1)));
    m_slider->blockSignals(false);
    m_slider->setEnabled(count > 1);
    m_outputShown = outputShown(m_view->findChild<QPlainTextEdit*>(
        m_model.trace().decrypt ? QStringLiteral("editPlain") : QStringLiteral("editCipher")));
    showStep();
}

void WorkingDialog::showStep() {
    const int step = currentStep();
    const int count = m_model.rowCount();
    m_previousButton->setEnabled(step > 0);
    m_nextButton->setEnabled(step + 1 < count);
    m_board->setStep(step);
    m_strip->setStep(step);
    const QRect here = m_board->currentCellRect();
    if (here.isValid())
        m_boardScroll->ensureVisible(here.center().x(), here.center().y(), here.width(),
                                     here.height());
    auto* plain = m_view->findChild<QPlainTextEdit*>(QStringLiteral("editPlain"));
    auto* cipher = m_view->findChild<QPlainTextEdit*>(QStringLiteral("editCipher"));
    if (count == 0) {
        m_stepText->clear();
        highlight(plain, -1);
        highlight(cipher, -1);
        return;
    }
    const QModelIndex index = m_model.index(step);
    m_stepText->setText(
        tr("Step %1 of %2: %3").arg(step + 1).arg(count).arg(m_model.describe(step)));
    m_steps->setCurrentIndex(index);
    m_steps->scrollTo(index);
    const bool decrypt = m_model.trace().decrypt;
    const qlonglong in = m_model.data(index, WorkingModel::InputIndexRole).toLongLong();
    const qlonglong out = m_model.data(index, WorkingModel::OutputIndexRole).toLongLong();
    highlight(decrypt ? cipher : plain, in);
    // The output box holds this output only once the button has been pressed.
    highlight(decrypt ? plain : cipher, m_outputShown ? out : -1);
}

// Whether the box holds the working's output, so that marking a step there points at its
// letter. Columnar padding letters are left out: a press draws new ones every time.
bool WorkingDialog::outputShown(const QPlainTextEdit* box) const {
    const ciphers::CipherTrace& t = m_model.trace();
    if (box == nullptr || t.steps.empty())
        return false;
    const auto* long_ = qobject_cast<const BoxTextEdit*>(box);
    const QString shown = long_ != nullptr ? long_->boxText() : box->toPlainText();
    if (static_cast<std::size_t>(shown.size()) != t.output.size())
        return false;
    for (const ciphers::TraceStep& s : t.steps)
        if (s.inputIndex != ciphers::kNoPosition &&
            (s.outputIndex >= static_cast<std::size_t>(shown.size()) ||
             shown.at(static_cast<qsizetype>(s.outputIndex)) != QChar(s.output)))
            return false;
    return true;
}

void WorkingDialog::highlight(QPlainTextEdit* box, qlonglong index) {
    if (box == nullptr)
        return;
    QList<QTextEdit::ExtraSelection> marks;
    if (index >= 0 && index < box->document()->characterCount()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(box->document());
        const int position = documentPosition(box, index);
        mark.cursor.setPosition(position);
        mark.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        mark.format.setBackground(palette().color(QPalette::Highlight));
        mark.format.setForeground(palette().color(QPalette::HighlightedText));
        marks.push_back(mark);
    }
    box->setExtraSelections(marks);
}

} // namespace ciphendo::gui
