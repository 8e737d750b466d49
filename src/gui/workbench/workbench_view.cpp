// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/workbench_view.h"
#include "gui/common/control_descriptions.h"

#include "core/analysis/messages.h"
#include "core/workbench/workbench_controls.h"
#include "gui/analysis/analysis_charts.h"
#include "gui/analysis/candidates_dialog.h"
#include "gui/analysis/key_length_dialog.h"
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/analysis/report_view.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/dialog_units.h"
#include "gui/common/form_page.h"
#include "gui/common/form_table.h"
#include "gui/common/job_runner.h"
#include "gui/common/message_box.h"
#include "gui/common/prepared_document.h"
#include "gui/common/window_title.h"
#include "gui/locks/unlock_code_dialog.h"
#include "gui/modarith/open_mod_arith.h"
#include "platform/profile.h"
#include "platform/translations.h"
#include "platform/unlock_code_verifier.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>

namespace ciphendo::gui {

using namespace ciphendo::workbench;
using namespace Qt::StringLiterals;

namespace {

using K = ControlKind;

// The form: the cipher and key on the left above the plain and cipher texts with Encrypt and
// Decrypt between them, the analysis pane on the right. The rows' order is the tab order; the
// containers come first. The text boxes and the analysis box take whatever room the window
// gives, and the user can move the splits between them.
// clang-format off
const ControlRow<WorkbenchControl> kForm[] = {
    {K::Splitter, {}, "", "splitterMain", {"", 0, 0}},
    {K::Pane, {}, "", "paneWork", {"splitterMain"}},
    {K::Pane, {}, "", "paneAnalysis", {"splitterMain"}},
    {K::Group, WorkbenchControl::CipherGroup, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Cipher"), "staticCipher", {"paneWork", 0, 0}},
    {K::Group, WorkbenchControl::KeyGroup, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Key"), "staticKey", {"paneWork", 1, 0}},
    {K::Splitter, {}, "", "splitterTexts", {"paneWork", 2, 0}},
    {K::Pane, {}, "", "panePlain", {"splitterTexts"}},
    {K::Pane, {}, "", "paneCipher", {"splitterTexts"}},
    {K::Group, WorkbenchControl::AnalysisGroup, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Analysis"), "staticAnalysis", {"paneAnalysis", 0, 0}},
    // Charts and other views of a report go into this splitter, below the report.
    {K::Splitter, {}, "", "splitterAnalysis", {"paneAnalysis", 1, 0}},

    {K::Radio, WorkbenchControl::NoCipher, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "None"), "radioNone", {"staticCipher", 0, 0}},
    {K::Radio, WorkbenchControl::Caesar, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Caesar"), "radioCaesar", {"staticCipher", 1, 0}},
    {K::Radio, WorkbenchControl::Substitution, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Substitution"), "radioSubstitution", {"staticCipher", 0, 1}},
    {K::Radio, WorkbenchControl::Vigenere, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Vigenère"), "radioVigenere", {"staticCipher", 1, 1}},
    {K::Radio, WorkbenchControl::Columnar, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Columnar Transposition"), "radioColumnar", {"staticCipher", 0, 2}},
    {K::Radio, WorkbenchControl::Autokey, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Autokey"), "radioAutokey", {"staticCipher", 1, 2}},
    {K::Radio, WorkbenchControl::Frequency, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Frequency"), "radioFrequency", {"staticAnalysis", 0, 0}},
    {K::Radio, WorkbenchControl::Digraphs, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Digraphs"), "radioDigraphs", {"staticAnalysis", 1, 0}},
    {K::Radio, WorkbenchControl::Autocorrelation, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Autocorrelation"), "radioAutocorrelation", {"staticAnalysis", 0, 1}},
    {K::Radio, WorkbenchControl::VigenereFrequency, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Frequency for Vigenère"), "radioVigenereFrequency", {"staticAnalysis", 1, 1}},
    {K::Radio, WorkbenchControl::Identify, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Which cipher?"), "radioIdentify", {"staticAnalysis", 2, 0, 1, 2}},
    {K::Button, WorkbenchControl::Analyze, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Analyze"), "btnAnalyze", {"staticAnalysis", 0, 2, 3, 1}},
    {K::Button, WorkbenchControl::ManualSubstitution, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Manual\nSubstitution"), "btnManualSubstitution", {"staticAnalysis", 0, 3, 3, 1}},
    {K::Line, WorkbenchControl::Key, "", "editKey", {"staticKey", 0, 0, 1, 2}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Key")},
    {K::Check, WorkbenchControl::Preserve, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Preserve case / spaces / punctuation"), "checkPreserve", {"staticKey", 1, 0}},
    {K::Check, WorkbenchControl::Unpadded, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Unpadded columnar"), "checkUnpadded", {"staticKey", 1, 1}},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Plain Text"), "staticPlainText", {"panePlain", 0, 0}},
    {K::Box, WorkbenchControl::Plain, "", "editPlain", {"panePlain", 1, 0, 3, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Plain Text")},
    {K::Button, WorkbenchControl::Encrypt, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Encrypt"), "btnEncrypt", {"panePlain", 1, 1}},
    {K::Button, WorkbenchControl::Decrypt, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Decrypt"), "btnDecrypt", {"panePlain", 2, 1}},
    {K::Label, WorkbenchControl::CipherTextLabel, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Cipher Text"), "staticCipherText", {"paneCipher", 0, 0}},
    {K::Box, WorkbenchControl::Cipher, "", "editCipher", {"paneCipher", 1, 0}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Cipher Text")},
    {K::Custom, WorkbenchControl::Analysis, "", "editAnalysis", {"splitterAnalysis"}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Analysis")},
    {K::Button, WorkbenchControl::Break, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "&Break…"), "btnBreak", {"staticAnalysis", 0, 4, 3, 1}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Break")},
    {K::Custom, {}, "", "analysisCharts", {"splitterAnalysis"}, QT_TRANSLATE_NOOP("ciphendo::gui::WorkbenchView", "Analysis chart")},
};
// clang-format on

bool isFileDrop(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls())
        return false;
    for (const QUrl& url : mime->urls())
        if (!url.isLocalFile())
            return false;
    return true;
}

} // namespace

WorkbenchView::WorkbenchView(QWidget* parent) : QScrollArea(parent), m_controller(m_form, *this) {
    setObjectName(QStringLiteral("ciphendoView"));
    setFrameShape(QFrame::NoFrame);
    // The form fills the window; only a window smaller than the form's minimum scrolls.
    setWidgetResizable(true);
    // The frame around the form is no stop of its own: Tab goes from control to control, and
    // the view scrolls to the one that gets the focus.
    setFocusPolicy(Qt::NoFocus);
    createControls();
    watchContents();
    describeControls(this);
    addShortcuts();
}

// The four presses of everyday work have keys of their own. They belong to this view, not
// to its buttons: a button's own shortcut is replaced by its mnemonic whenever its caption is
// set, which the controller does as the cipher changes. Scoped to the view and its children,
// the keys act from every box of the document window that has the focus, and each open
// window answers for itself. The key shows in the tool tip and is read out with the
// description.
void WorkbenchView::addShortcuts() {
    const std::pair<QPushButton*, QKeySequence> keys[] = {
        {m_encryptButton, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {m_decryptButton, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {m_analyzeButton, QKeySequence(Qt::Key_F5)},
        {findChild<QPushButton*>(u"btnBreak"_s), QKeySequence(Qt::CTRL | Qt::Key_B)},
    };
    for (const auto& [button, key] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QPushButton* pressed = button;
        connect(shortcut, &QShortcut::activated, pressed, [pressed] {
            if (pressed->isEnabled())
                pressed->click();
        });
        const QString shown = key.toString(QKeySequence::NativeText);
        button->setToolTip(u"%1 (%2)"_s.arg(button->accessibleName(), shown));
        button->setAccessibleDescription(
            tr("%1. Shortcut: %2").arg(button->accessibleDescription(), shown));
    }
}

WorkbenchView::~WorkbenchView() = default;

QList<QWidget*> WorkbenchView::textBoxes() const {
    return {m_editPlain, m_editCipher};
}

QSize WorkbenchView::sizeHint() const {
    return m_page->sizeHint();
}

void WorkbenchView::createControls() {
    m_page = new FormPage(911, 478);
    m_page->setObjectName(QStringLiteral("workbenchForm"));
    m_page->setFont(dialogFont());
    // The report box is a view of a report; the chart of the last analysis stands below it.
    const BuiltForm built = buildForm(m_page, staticMetaObject.className(), kForm, &m_form,
                                      [](const ControlRow<WorkbenchControl>& row) {
                                          const QString name = QString::fromLatin1(row.name);
                                          if (name == u"editAnalysis"_s)
                                              return static_cast<QWidget*>(new ReportView);
                                          if (name == u"analysisCharts"_s)
                                              return static_cast<QWidget*>(new AnalysisCharts);
                                          return static_cast<QWidget*>(nullptr);
                                      });
    setWidget(m_page);

    m_radioNone = built.get<QRadioButton>(u"radioNone"_s);
    m_encryptButton = built.get<QPushButton>(u"btnEncrypt"_s);
    m_decryptButton = built.get<QPushButton>(u"btnDecrypt"_s);
    m_analyzeButton = built.get<QPushButton>(u"btnAnalyze"_s);
    m_editPlain = built.get<QPlainTextEdit>(u"editPlain"_s);
    m_editCipher = built.get<QPlainTextEdit>(u"editCipher"_s);
    m_staticKey = built.get<QGroupBox>(u"staticKey"_s);
    m_staticCipherText = built.get<QLabel>(u"staticCipherText"_s);
    m_editKey = built.get<QLineEdit>(u"editKey"_s);
    m_checkPreserve = built.get<QCheckBox>(u"checkPreserve"_s);
    m_editAnalysis = built.get<ReportView>(u"editAnalysis"_s);
    m_charts = built.get<AnalysisCharts>(u"analysisCharts"_s);
    m_analysisArea = built.get<QSplitter>(u"splitterAnalysis"_s);

    // Tab reaches each radio group at its chosen button and the arrow keys choose within the
    // group (Qt does both for a button group). Without it a radio button has no tab stop, and
    // the cipher and the analysis would be out of reach without a mouse.
    auto* cipherGroup = new QButtonGroup(this);
    cipherGroup->addButton(m_radioNone);
    for (const auto& [cipher, radio] : kCipherChoices)
        cipherGroup->addButton(qobject_cast<QRadioButton*>(m_form.widget(radio)));
    auto* analysisGroup = new QButtonGroup(this);
    for (WorkbenchControl radio : {WorkbenchControl::Frequency, WorkbenchControl::Digraphs,
                                   WorkbenchControl::Autocorrelation,
                                   WorkbenchControl::VigenereFrequency, WorkbenchControl::Identify})
        analysisGroup->addButton(qobject_cast<QRadioButton*>(m_form.widget(radio)));

    for (QAbstractScrollArea* edit :
         std::initializer_list<QAbstractScrollArea*>{m_editPlain, m_editCipher, m_editAnalysis}) {
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->viewport()->installEventFilter(this);
        // Small enough for a small screen, large enough to read a few words.
        const QFontMetrics metrics(edit->font());
        edit->setMinimumSize(metrics.averageCharWidth() * 16, metrics.lineSpacing() * 5);
    }
    m_editKey->installEventFilter(this);
    m_editAnalysis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_charts->setMinimumHeight(QFontMetrics(m_page->font()).lineSpacing() * 16);

    arrangeForm(built);

    connect(m_encryptButton, &QPushButton::clicked, this, &WorkbenchView::encrypt);
    connect(m_decryptButton, &QPushButton::clicked, this, &WorkbenchView::decrypt);
    connect(m_analyzeButton, &QPushButton::clicked, this, &WorkbenchView::analyze);
    connect(built.get<QPushButton>(u"btnManualSubstitution"_s), &QPushButton::clicked, this,
            &WorkbenchView::openManualSubstitution);
    connect(built.get<QPushButton>(u"btnBreak"_s), &QPushButton::clicked, this,
            &WorkbenchView::breakCipher);
    connect(m_charts, &AnalysisCharts::referenceLanguageChosen, this,
            [this](const language::LanguageStats* language) {
                m_controller.setReferenceLanguage(language);
            });
    connect(m_charts, &AnalysisCharts::keyLengthChosen, this,
            [this](int keyLength) { m_controller.analyzeVigenereFrequencyWith(keyLength); });
    connect(m_charts, &AnalysisCharts::applyKeyClicked, this,
            [this] { m_controller.applySuggestedKey(); });
}

// Who takes the room: the text boxes and the analysis box grow, the rows of buttons and the
// groups keep their height, and the splits start in the proportions of the designed form.
void WorkbenchView::arrangeForm(const BuiltForm& built) {
    const DialogUnits du(m_page->font());
    for (const QString& name :
         {u""_s, u"paneWork"_s, u"paneAnalysis"_s, u"panePlain"_s, u"paneCipher"_s})
        built.grid(name)->setContentsMargins(0, 0, 0, 0);
    built.grid(QString())->setContentsMargins(du.x(7), du.y(7), du.x(7), du.y(7));

    // Until the user moves a split, the parts keep the designed form's proportions as the
    // window changes size (a splitter on its own would give nearly all of it to one side).
    m_splits = {{{built.get<QSplitter>(u"splitterMain"_s), {607, 277}},
                 {built.get<QSplitter>(u"splitterTexts"_s), {306, 284}}}};
    for (Split& split : m_splits)
        connect(split.splitter, &QSplitter::splitterMoved, this, [&split] { split.moved = true; });
    m_analysisArea->setOrientation(Qt::Vertical);

    QGridLayout* work = built.grid(u"paneWork"_s);
    work->setRowStretch(2, 1);
    QGridLayout* plain = built.grid(u"panePlain"_s);
    plain->setColumnStretch(0, 1);
    plain->setRowStretch(3, 1);
    // Encrypt and Decrypt are tall buttons, one above the other, as on the designed form.
    for (QPushButton* button : {m_encryptButton, m_decryptButton})
        button->setMinimumSize(button->sizeHint().width(), du.y(34));
    plain->setRowMinimumHeight(2, du.y(60));
    plain->setAlignment(m_decryptButton, Qt::AlignBottom);
    built.grid(u"paneAnalysis"_s)->setRowStretch(1, 1);

    // The radio columns keep together at the left of their group.
    built.grid(u"staticCipher"_s)->setColumnStretch(3, 1);
    QGridLayout* analysis = built.grid(u"staticAnalysis"_s);
    analysis->setColumnStretch(1, 1);
    for (const QString& name : {u"btnAnalyze"_s, u"btnManualSubstitution"_s, u"btnBreak"_s}) {
        auto* button = built.get<QPushButton>(name);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
}

void WorkbenchView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    for (const Split& split : m_splits) {
        if (split.moved)
            continue;
        const int room = split.splitter->width() - split.splitter->handleWidth();
        const int total = split.design.first + split.design.second;
        const int first = room * split.design.first / total;
        // setSizes() moves a part that would go below its minimum up to it.
        split.splitter->setSizes({first, room - first});
    }
}

void WorkbenchView::watchContents() {
    for (QPlainTextEdit* edit : {m_editPlain, m_editCipher})
        connect(edit, &QPlainTextEdit::textChanged, this, &WorkbenchView::contentsChanged);
    // The analysis view takes each new report as a whole, which resets its model.
    if (QAbstractItemModel* report = m_editAnalysis->model()) {
        connect(report, &QAbstractItemModel::modelReset, this, &WorkbenchView::contentsChanged);
        connect(report, &QAbstractItemModel::dataChanged, this, &WorkbenchView::contentsChanged);
    }
    connect(m_editKey, &QLineEdit::textChanged, this, &WorkbenchView::contentsChanged);
    connect(m_checkPreserve, &QCheckBox::toggled, this, &WorkbenchView::contentsChanged);
    connect(findChild<QCheckBox*>(u"checkUnpadded"_s), &QCheckBox::toggled, this,
            &WorkbenchView::contentsChanged);
    // The cipher and the analysis radio groups.
    for (QButtonGroup* group : findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly))
        connect(group, &QButtonGroup::idToggled, this, &WorkbenchView::contentsChanged);
}

std::optional<WorkbenchControl> WorkbenchView::focusedTextBox() const {
    const QWidget* focus = focusWidget();
    for (const auto& [id, box] :
         {std::pair<WorkbenchControl, QWidget*>{WorkbenchControl::Plain, m_editPlain},
          {WorkbenchControl::Cipher, m_editCipher},
          {WorkbenchControl::Analysis, m_editAnalysis}})
        if (focus != nullptr && (focus == box || box->isAncestorOf(focus)))
            return id;
    return std::nullopt;
}

void WorkbenchView::initialize() {
    m_controller.initialize();
    // A new window is ready for its text: the focus starts in the plain text box, shown as
    // a keyboard focus so that the box's frame and caret mark it.
    m_editPlain->setFocus(Qt::ShortcutFocusReason);
}
void WorkbenchView::encrypt() {
    m_controller.encrypt();
}
void WorkbenchView::decrypt() {
    m_controller.decrypt();
    emit decrypted();
}
void WorkbenchView::analyze() {
    m_controller.analyze();
}
void WorkbenchView::resetAllLocks() {
    m_controller.resetAllLocks();
}
void WorkbenchView::openManualSubstitution() {
    m_controller.openManualSubstitution();
}
void WorkbenchView::breakCipher() {
    m_controller.breakCipher();
}
void WorkbenchView::showModularArithmetic() {
    openModularArithmetic(window());
}

void WorkbenchView::showMessage(const Message& text) {
    showAppMessage(window(), platform::translatedMessage(text));
}

locks::LockProfile& WorkbenchView::lockProfile() {
    return m_profile;
}

bool WorkbenchView::runJob(std::u16string_view title, const Job& job) {
    return runJobWithProgress(window(), platform::translatedMessage(title), job);
}

// A box takes a report of a million lines slowly, so the report's document is built in the
// job as well, on the worker; only the hand-over is left for the UI thread.
bool WorkbenchView::runJobIntoControl(std::u16string_view title, WorkbenchForm& form,
                                      WorkbenchControl control, const TextJob& job) {
    auto* box = qobject_cast<QPlainTextEdit*>(m_form.widget(control));
    if (&form != &m_form || box == nullptr)
        return WorkbenchHost::runJobIntoControl(title, form, control, job);
    const DocumentPreparer prepare = documentPreparer(box);
    std::optional<PreparedDocument> prepared;
    bool outOfMemory = false;
    const bool finished =
        runJob(title, [&](const std::stop_token& stop, const ProgressFn& progress) {
            // The work takes about a fifth of the time; the box's document the rest.
            const ProgressFn working = [&progress](double f) { reportProgress(progress, f / 5); };
            const ProgressFn filling = [&progress](double f) {
                reportProgress(progress, 0.2 + f * 0.8);
            };
            std::optional<std::u16string> text = job(stop, working);
            if (!text)
                return;
            try {
                prepared = prepare(std::move(*text), stop, filling);
            } catch (const std::bad_alloc&) {
                // No room for the document: the box is left as it was.
                outOfMemory = true;
            }
        });
    if (finished && outOfMemory)
        showMessage(analysis::kOutOfMemory);
    else if (finished && prepared && !prepared->stopped)
        setPreparedDocument(box, std::move(*prepared));
    return finished;
}

// Files dragged over a text box belong to the main window, which opens them; the boxes keep
// taking dragged text.
bool WorkbenchView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (isFileDrop(static_cast<QDropEvent*>(event)->mimeData())) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

// One question per press, owned by the main window; -1 after Cancel, Esc or the close box.
int WorkbenchView::askKeyLength(int suggested) {
    KeyLengthDialog dialog(suggested, window());
    dialog.exec();
    return dialog.keyLength().value_or(-1);
}

// The board belongs to the main window, not to this view: it stays usable when the document
// window closes and goes with the main window at the latest.
void WorkbenchView::showManualSubstitution(std::u16string_view cipherText) {
    if (m_manualDialog == nullptr) {
        m_manualDialog = new ManualSubstitutionDialog(cipherText, window());
        // Once this window is gone nothing can show the board again, so it goes when it
        // is next hidden rather than lingering until the program ends.
        connect(this, &QObject::destroyed, m_manualDialog.data(),
                &ManualSubstitutionDialog::releaseWhenHidden);
        connect(this, &QObject::destroyed, m_manualDialog.data(),
                &ManualSubstitutionDialog::detachFromWorkbench);
        connect(m_manualDialog.data(), &ManualSubstitutionDialog::reloadRequested, this,
                [this] { m_manualDialog->reload(m_form.text(WorkbenchControl::Cipher)); });
        // The board's alphabet is a substitution key: it goes into the key box with
        // Substitution chosen, ready for Decrypt.
        connect(m_manualDialog.data(), &ManualSubstitutionDialog::useAsKey, this,
                [this](const QString& key) {
                    m_form.setChecked(WorkbenchControl::Substitution, true);
                    m_form.setText(WorkbenchControl::Key, key.toStdU16String());
                });
        // The board is titled with its document window, which a Save As renames. An
        // exercise's bar and the form share a widget inside that window.
        QWidget* frame = parentWidget();
        for (QWidget* w = frame; w != nullptr; w = w->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(w) != nullptr) {
                frame = w;
                break;
            }
        if (frame != nullptr) {
            m_manualDialog->setDocumentTitle(unmarkedTitle(frame->windowTitle()));
            connect(frame, &QWidget::windowTitleChanged, m_manualDialog.data(),
                    [board = m_manualDialog.data()](const QString& title) {
                        board->setDocumentTitle(unmarkedTitle(title));
                    });
        }
    }
    m_manualDialog->show();
    m_manualDialog->raise();
    m_manualDialog->activateWindow();
}

void WorkbenchView::showFigures(const analysis::ChartFigures& figures) {
    m_charts->showFigures(figures);
}

workbench::WorkbenchHost::CandidateChoice
WorkbenchView::chooseCandidate(const Message& cipherName,
                               const std::vector<breaking::Candidate>& candidates,
                               const Message& doubt) {
    const QString shownDoubt =
        doubt.text().empty() ? QString() : platform::translatedMessage(doubt);
    CandidatesDialog dlg(platform::translatedMessage(cipherName), candidates, shownDoubt, window());
    dlg.exec();
    return {dlg.chosen(), dlg.wordBreaks(), dlg.whichCipherChosen()};
}

bool WorkbenchView::askYesNo(const Message& question) {
    return gui::askYesNo(window(), platform::translatedMessage(question));
}

// A fresh dialog for every attempt, owned by the main window. After Cancel the prompt goes
// back as the answer, which never matches a code.
std::u16string WorkbenchView::askUnlockCode(std::u16string_view prompt) {
    const QString text = platform::translatedMessage(prompt);
    UnlockCodeDialog dialog(text, window());
    dialog.exec();
    return dialog.answer().value_or(text).toStdU16String();
}

const locks::CodeVerifier& WorkbenchView::codeVerifier() {
    return platform::unlockCodeVerifier();
}

} // namespace ciphendo::gui
