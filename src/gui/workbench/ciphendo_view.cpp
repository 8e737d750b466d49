// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"
#include "gui/common/control_descriptions.h"

#include "core/workbench/workbench_ids.h"
#include "gui/analysis/analysis_charts.h"
#include "gui/analysis/dlg_candidates.h"
#include "gui/analysis/dlg_manual.h"
#include "gui/analysis/report_view.h"
#include "gui/analysis/vigenere_question_dlg.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/dialog_units.h"
#include "gui/common/job_runner.h"
#include "gui/common/message_box.h"
#include "gui/locks/dlg_unlock_code.h"
#include "gui/modarith/open_mod_arith.h"
#include "platform/profile.h"
#include "platform/unlock_code_verifier.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace ciphendo::gui {

using namespace ciphendo::workbench;
using namespace Qt::StringLiterals;

namespace {

// A control's accessible name is its caption without mnemonics or line breaks.
template <class W>
W* makeControl(QWidget* page, const DialogUnits& du, const char* objectName,
               const QString& accessibleName, QRect templateRect) {
    auto* widget = new W(page);
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(accessibleName);
    du.place(widget, templateRect.x(), templateRect.y(), templateRect.width(),
             templateRect.height());
    return widget;
}

template <class W>
W* makeCaptioned(QWidget* page, const DialogUnits& du, const char* objectName,
                 const QString& caption, QRect templateRect) {
    W* widget = makeControl<W>(page, du, objectName, caption, templateRect);
    widget->setText(caption);
    return widget;
}

// Tab reaches each radio group at its chosen button and the arrow keys choose within the
// group (Qt does both for a button group). Without it a radio button has
// no tab stop, and the cipher and the analysis would be out of reach without a mouse.
QRadioButton* makeRadio(QWidget* page, const DialogUnits& du, const char* objectName,
                        const QString& caption, QRect templateRect, QButtonGroup* group, int id) {
    auto* radio = makeCaptioned<QRadioButton>(page, du, objectName, caption, templateRect);
    group->addButton(radio, id);
    return radio;
}

QGroupBox* makeGroupBox(QWidget* page, const DialogUnits& du, const char* objectName,
                        const QString& caption, QRect templateRect) {
    auto* box = makeControl<QGroupBox>(page, du, objectName, caption, templateRect);
    box->setTitle(caption);
    // The frame is drawn behind the controls it surrounds and must not take their clicks.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    return box;
}

bool isFileDrop(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls())
        return false;
    for (const QUrl& url : mime->urls())
        if (!url.isLocalFile())
            return false;
    return true;
}

} // namespace

CCiphendoView::CCiphendoView(QWidget* parent) : QScrollArea(parent), m_controller(m_form, *this) {
    setObjectName(QStringLiteral("ciphendoView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // The frame around the form is no stop of its own: Tab goes from control to control, and
    // the view scrolls to the one that gets the focus.
    setFocusPolicy(Qt::NoFocus);
    createControls();
    bindControls();
    describeControls(this);
}

CCiphendoView::~CCiphendoView() = default;

void CCiphendoView::createControls() {
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("workbenchForm"));
    m_page->setFont(dialogFont());
    const DialogUnits du(m_page->font());
    m_page->setFixedSize(du.size(911, 478));
    QWidget* p = m_page;

    m_groupCipher = new QButtonGroup(this);
    m_groupAnalysis = new QButtonGroup(this);

    // Template order, which is also the tab order.
    m_radioNone =
        makeRadio(p, du, "radioNone", u"None"_s, {15, 18, 33, 10}, m_groupCipher, kRadioNone);
    m_radioCaesar =
        makeRadio(p, du, "radioCaesar", u"Caesar"_s, {15, 29, 39, 10}, m_groupCipher, kRadioCaesar);
    m_radioSubstitution = makeRadio(p, du, "radioSubstitution", u"Substitution"_s, {58, 18, 54, 10},
                                    m_groupCipher, kRadioSubstitution);
    m_radioVigenere = makeRadio(p, du, "radioVigenere", u"Vigenère"_s, {58, 30, 57, 10},
                                m_groupCipher, kRadioVigenere);
    m_radioColumnar = makeRadio(p, du, "radioColumnar", u"Columnar Tranposition"_s,
                                {125, 18, 87, 10}, m_groupCipher, kRadioColumnar);
    m_radioAutokey = makeRadio(p, du, "radioAutokey", u"Autokey"_s, {125, 30, 81, 10},
                               m_groupCipher, kRadioAutokey);
    m_radioFrequency = makeRadio(p, du, "radioFrequency", u"Frequency"_s, {643, 19, 47, 10},
                                 m_groupAnalysis, kRadioFrequency);
    m_radioDigraphs = makeRadio(p, du, "radioDigraphs", u"Digraphs"_s, {643, 31, 44, 8},
                                m_groupAnalysis, kRadioDigraphs);
    m_radioAutocorrelation = makeRadio(p, du, "radioAutocorrelation", u"Autocorrolation"_s,
                                       {694, 19, 91, 8}, m_groupAnalysis, kRadioAutocorrelation);
    m_radioVigenereFrequency =
        makeRadio(p, du, "radioVigenereFrequency", u"Frequency for Vigenère"_s, {694, 30, 87, 10},
                  m_groupAnalysis, kRadioVigenereFrequency);

    m_btnAnalyze = makeCaptioned<QPushButton>(p, du, "btnAnalyze", u"Analyze"_s, {785, 17, 34, 25});
    // The caption runs over two lines on the narrow button.
    m_btnManualSubstitution = makeControl<QPushButton>(p, du, "btnManualSubstitution",
                                                       u"Manual Substitution"_s, {821, 17, 43, 25});
    m_btnManualSubstitution->setText(u"Manual\nSubstitution"_s);

    m_editKey = makeControl<QLineEdit>(p, du, "editKey", u"Key"_s, {16, 62, 579, 14});
    m_checkPreserve = makeCaptioned<QCheckBox>(
        p, du, "checkPreserve", u"Preserve case / spaces / punctuation"_s, {17, 81, 192, 10});
    m_editPlain = makeControl<BoxTextEdit>(p, du, "editPlain", u"Plain Text"_s, {7, 111, 263, 349});
    m_btnEncrypt =
        makeCaptioned<QPushButton>(p, du, "btnEncrypt", u"Encrypt"_s, {279, 112, 34, 34});
    m_btnDecrypt =
        makeCaptioned<QPushButton>(p, du, "btnDecrypt", u"Decrypt"_s, {279, 175, 34, 34});
    m_editCipher =
        makeControl<BoxTextEdit>(p, du, "editCipher", u"Cypher Text"_s, {323, 111, 284, 351});
    m_editAnalysis =
        makeControl<ReportView>(p, du, "editAnalysis", u"Analysis"_s, {628, 61, 276, 410});

    m_staticAnalysis = makeGroupBox(p, du, "staticAnalysis", u"Analysis"_s, {629, 7, 276, 40});
    m_staticPlainText =
        makeCaptioned<QLabel>(p, du, "staticPlainText", u"Plain Text"_s, {7, 100, 42, 10});
    m_staticCypher = makeGroupBox(p, du, "staticCypher", u"Cypher"_s, {7, 7, 599, 37});
    m_staticCipherText =
        makeCaptioned<QLabel>(p, du, "staticCipherText", u"Cypher Text"_s, {345, 100, 84, 8});
    m_staticKey = makeGroupBox(p, du, "staticKey", u"Key"_s, {7, 50, 599, 47});
    // The solver of the selected cipher, on the cipher text.
    m_btnBreak = makeCaptioned<QPushButton>(p, du, "btnBreak", u"Break…"_s, {868, 17, 36, 26});
    m_btnBreak->setAccessibleName(u"Break"_s);

    for (QPlainTextEdit* edit : {m_editPlain, m_editCipher}) {
        // Tab moves on to the next control, as in every dialog of the program.
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->viewport()->installEventFilter(this);
    }
    m_editKey->installEventFilter(this);
    m_editAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editAnalysis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editAnalysis->viewport()->installEventFilter(this);

    for (QPushButton* button :
         {m_btnAnalyze, m_btnManualSubstitution, m_btnEncrypt, m_btnDecrypt, m_btnBreak})
        button->setAutoDefault(false);

    const QWidget* tabOrder[] = {m_radioNone,
                                 m_radioCaesar,
                                 m_radioSubstitution,
                                 m_radioVigenere,
                                 m_radioColumnar,
                                 m_radioAutokey,
                                 m_radioFrequency,
                                 m_radioDigraphs,
                                 m_radioAutocorrelation,
                                 m_radioVigenereFrequency,
                                 m_btnAnalyze,
                                 m_btnManualSubstitution,
                                 m_editKey,
                                 m_checkPreserve,
                                 m_editPlain,
                                 m_btnEncrypt,
                                 m_btnDecrypt,
                                 m_editCipher,
                                 m_editAnalysis,
                                 m_btnBreak};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(tabOrder[i - 1]),
                             const_cast<QWidget*>(tabOrder[i]));

    // The chart of the last analysis stands beside the form, as tall as it.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("workbenchSheet"));
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(0, 0, du.x(7), 0);
    row->setSpacing(du.x(4));
    row->addWidget(m_page, 0, Qt::AlignTop);
    m_charts = new AnalysisCharts(sheet);
    m_charts->setFont(dialogFont());
    m_charts->setFixedSize(du.size(300, 471));
    row->addWidget(m_charts, 0, Qt::AlignTop);
    setWidget(sheet);
    connect(m_charts, &AnalysisCharts::referenceLanguageChosen, this,
            [this](const language::LanguageStats* language) {
                m_controller.OnReferenceLanguage(language);
            });
    connect(m_charts, &AnalysisCharts::keyLengthChosen, this,
            [this](int keyLength) { m_controller.AnalyzeVigenereFrequencyWith(keyLength); });
    connect(m_charts, &AnalysisCharts::applyKeyClicked, this,
            [this] { m_controller.OnApplyKey(); });

    connect(m_btnEncrypt, &QPushButton::clicked, this, &CCiphendoView::OnEncrypt);
    connect(m_btnDecrypt, &QPushButton::clicked, this, &CCiphendoView::OnDecrypt);
    connect(m_btnAnalyze, &QPushButton::clicked, this, &CCiphendoView::OnAnalyze);
    connect(m_btnManualSubstitution, &QPushButton::clicked, this,
            &CCiphendoView::OnManualSubstitution);
    connect(m_btnBreak, &QPushButton::clicked, this, &CCiphendoView::OnBreak);
}

void CCiphendoView::bindControls() {
    const std::pair<int, QWidget*> bindings[] = {
        {kRadioNone, m_radioNone},
        {kRadioCaesar, m_radioCaesar},
        {kRadioSubstitution, m_radioSubstitution},
        {kRadioVigenere, m_radioVigenere},
        {kRadioColumnar, m_radioColumnar},
        {kRadioAutokey, m_radioAutokey},
        {kRadioFrequency, m_radioFrequency},
        {kRadioDigraphs, m_radioDigraphs},
        {kRadioAutocorrelation, m_radioAutocorrelation},
        {kRadioVigenereFrequency, m_radioVigenereFrequency},
        {kButtonAnalyze, m_btnAnalyze},
        {kButtonManualSubstitution, m_btnManualSubstitution},
        {kEditKey, m_editKey},
        {kCheckPreserve, m_checkPreserve},
        {kEditPlain, m_editPlain},
        {kButtonEncrypt, m_btnEncrypt},
        {kButtonDecrypt, m_btnDecrypt},
        {kEditCipher, m_editCipher},
        {kEditAnalysis, m_editAnalysis},
        {kGroupAnalysis, m_staticAnalysis},
        {kGroupCypher, m_staticCypher},
        {kStaticCipherText, m_staticCipherText},
        {kGroupKey, m_staticKey},
        {kButtonBreak, m_btnBreak},
    };
    for (const auto& [id, widget] : bindings)
        m_form.bind(id, widget);
}

void CCiphendoView::OnInitialUpdate() {
    m_controller.OnInitialUpdate();
}
void CCiphendoView::OnEncrypt() {
    m_controller.OnEncrypt();
}
void CCiphendoView::OnDecrypt() {
    m_controller.OnDecrypt();
}
void CCiphendoView::OnAnalyze() {
    m_controller.OnAnalyze();
}
void CCiphendoView::OnResetAllLocks() {
    m_controller.OnResetAllLocks();
}
void CCiphendoView::OnManualSubstitution() {
    m_controller.OnManualSubstitution();
}
void CCiphendoView::OnBreak() {
    m_controller.OnBreak();
}
void CCiphendoView::OnModularArithmetic() {
    openModularArithmetic(window());
}

void CCiphendoView::showMessage(std::u16string_view text) {
    showAppMessage(window(), toQString(text));
}

int CCiphendoView::profileInt(std::u16string_view section, std::u16string_view name,
                              int defaultValue) {
    return platform::Profile::readInt(toQString(section), toQString(name), defaultValue);
}

void CCiphendoView::writeProfileInt(std::u16string_view section, std::u16string_view name,
                                    int value) {
    platform::Profile::writeInt(toQString(section), toQString(name), value);
}

bool CCiphendoView::runJob(std::u16string_view title, const Job& job) {
    return runJobWithProgress(window(), toQString(title), job);
}

// Files dragged over a text box belong to the main window, which opens them; the boxes keep
// taking dragged text.
bool CCiphendoView::eventFilter(QObject* watched, QEvent* event) {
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
int CCiphendoView::askKeyLength() {
    CVigenereQuestionDlg dlg(window());
    dlg.DoModal();
    return dlg.m_keyLength;
}

// The board belongs to the main window, not to this view: it stays usable when the document
// window closes and goes with the main window at the latest.
void CCiphendoView::showManualSubstitution(std::u16string_view cipherText) {
    if (m_pManualDlg == nullptr) {
        m_pManualDlg = new CDlgManual(cipherText, window());
        // Once this window is gone nothing can show the board again, so it goes when it
        // is next hidden rather than lingering until the program ends.
        connect(this, &QObject::destroyed, m_pManualDlg.data(), &CDlgManual::releaseWhenHidden);
        connect(this, &QObject::destroyed, m_pManualDlg.data(), &CDlgManual::detachFromWorkbench);
        connect(m_pManualDlg.data(), &CDlgManual::reloadRequested, this,
                [this] { m_pManualDlg->reload(m_form.text(kEditCipher)); });
        // The board's alphabet is a substitution key: it goes into the key box with
        // Substitution chosen, ready for Decrypt.
        connect(m_pManualDlg.data(), &CDlgManual::useAsKey, this, [this](const QString& key) {
            m_form.setChecked(kRadioSubstitution, true);
            m_form.setText(kEditKey, key.toStdU16String());
        });
    }
    m_pManualDlg->show();
    m_pManualDlg->raise();
    m_pManualDlg->activateWindow();
}

void CCiphendoView::showFigures(const analysis::ChartFigures& figures) {
    m_charts->showFigures(figures);
}

int CCiphendoView::chooseCandidate(std::u16string_view cipherName,
                                   const std::vector<breaking::Candidate>& candidates) {
    CDlgCandidates dlg(toQString(cipherName), candidates, window());
    dlg.exec();
    return dlg.chosen();
}

// A fresh dialog for every attempt, owned by the main window. Its result is not looked at:
// after Cancel m_strText still holds the prompt, which never matches a code.
std::u16string CCiphendoView::askUnlockCode(std::u16string_view prompt) {
    CDlgUnlockCode dlg(window());
    dlg.m_strText = toQString(prompt);
    dlg.DoModal();
    return dlg.m_strText.toStdU16String();
}

const locks::CodeVerifier& CCiphendoView::codeVerifier() {
    return platform::unlockCodeVerifier();
}

} // namespace ciphendo::gui
