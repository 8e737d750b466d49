// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/exercise_bar.h"

#include "core/analysis/messages.h"
#include "gui/common/control_descriptions.h"
#include "platform/background_job.h"
#include "platform/exercise_answer.h"
#include "platform/qt_text.h"
#include "platform/translations.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <new>

namespace ciphendo::gui {

using namespace Qt::StringLiterals;

namespace {

// A document written by hand may hold a title, instructions or hints of any length; the bar
// shows their beginning, which is all a student reads, and stays quick to lay out.
constexpr qsizetype kShownCharacters = 2000;

// Counts UTF-16 units: 2000 pass unchanged, while 2001 are cut to 2000 and get an ellipsis, so a
// cut text can be 2001 units long.
QString shown(const std::u16string& text) {
    QString shown = platform::toQString(text);
    if (shown.size() > kShownCharacters) {
        shown.truncate(kShownCharacters);
        // The cut can fall between the halves of a surrogate pair. The orphaned first half is
        // dropped as well, leaving 1999 units before the ellipsis.
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown += u'\u2026';
    }
    return shown;
}

} // namespace

// The bar starts hidden and without a session; setExercise() fills and shows it. readBoxes is kept
// and called anew at the start of each check.
ExerciseBar::ExerciseBar(BoxReader readBoxes, QWidget* parent)
    : QFrame(parent), m_readBoxes(std::move(readBoxes)) {
    setObjectName(u"exerciseBar"_s);
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(tr("Exercise"));

    m_title = new QLabel(this);
    m_title->setObjectName(u"labelExerciseTitle"_s);
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_title->setFont(bold);
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(u"labelExerciseInstructions"_s);
    m_hints = new QLabel(this);
    m_hints->setObjectName(u"labelExerciseHints"_s);
    m_status = new QLabel(this);
    m_status->setObjectName(u"labelExerciseStatus"_s);
    for (QLabel* label : {m_title, m_instructions, m_hints, m_status}) {
        label->setWordWrap(true);
        // These labels show text from the document, and QLabel would otherwise detect and render
        // markup in it.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Has no caption yet: showHints() sets it from the session.
    m_hintButton = new QPushButton(this);
    m_hintButton->setObjectName(u"btnExerciseHint"_s);
    m_checkButton = new QPushButton(tr("Check answer"), this);
    m_checkButton->setObjectName(u"btnExerciseCheck"_s);
    m_checkButton->setToolTip(tr("Compare the Plain Text box (or the key) with the answer, "
                                 "without showing any of it"));
    connect(m_hintButton, &QPushButton::clicked, this, &ExerciseBar::takeHint);
    connect(m_checkButton, &QPushButton::clicked, this, &ExerciseBar::checkAnswer);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_title, 0, 0);
    layout->addWidget(m_instructions, 1, 0, 1, 3);
    layout->addWidget(m_hints, 2, 0, 1, 3);
    layout->addWidget(m_status, 3, 0, 1, 3);
    layout->addWidget(m_hintButton, 0, 1);
    layout->addWidget(m_checkButton, 0, 2);
    // The title's column takes the spare width, which keeps both buttons at the right edge.
    layout->setColumnStretch(0, 1);
    describeControls(this);
    hide();
}

// Defined here because the header only forward-declares BackgroundJob, and unique_ptr needs the
// complete type to delete it.
ExerciseBar::~ExerciseBar() = default;

void ExerciseBar::setExercise(const std::optional<exercises::Exercise>& exercise) {
    // A check still running belongs to the exercise being replaced, so it is dropped before the
    // session and id change.
    m_job.reset();
    if (!exercise) {
        m_session.reset();
        m_id.clear();
        hide();
        return;
    }
    m_id = platform::exerciseId(*exercise);
    const platform::Profile::ExerciseRecord record = m_profile.exerciseRecord(m_id);
    // The session must exist before showHints() below, which dereferences it untested. It resumes
    // from the profile's record, so hints taken earlier show again.
    m_session.emplace(*exercise, record.hintsTaken, record.solved);
    m_title->setText(exercise->title.empty() ? tr("Exercise") : shown(exercise->title));
    m_instructions->setText(shown(exercise->instructions));
    m_instructions->setVisible(!exercise->instructions.empty());
    showHints();
    showStatus(record.solved ? platform::translatedMessage(exercises::ExerciseSession::solvedText())
                             : QString(),
               record.solved);
    // startCheck() disables the button and finishCheck() enables it again; a check dropped above
    // would leave it disabled.
    m_checkButton->setEnabled(true);
    show();
}

std::optional<exercises::Exercise> ExerciseBar::exercise() const {
    if (!m_session)
        return std::nullopt;
    return m_session->exercise();
}

void ExerciseBar::takeHint() {
    if (!m_session || !m_session->hasMoreHints())
        return;
    const int taken = m_session->takeHint();
    showHints();
    // The hint is shown either way; a profile that cannot be written only loses the count.
    if (const QString problem = m_profile.writeExerciseHints(m_id, taken); !problem.isEmpty())
        showStatus(problem, false);
}

// Needs a session. Rebuilds the whole list from the session's count instead of appending, so it
// serves both a newly set exercise and a hint just taken.
void ExerciseBar::showHints() {
    const exercises::ExerciseSession& session = *m_session;
    QStringList lines;
    for (int i = 0; i < session.hintsTaken(); ++i)
        lines << tr("Hint %1: %2")
                     .arg(i + 1)
                     .arg(shown(session.exercise().hints[static_cast<std::size_t>(i)]));
    m_hints->setText(lines.join(u'\n'));
    m_hints->setVisible(!lines.isEmpty());
    m_hintButton->setText(platform::translatedMessage(session.hintButtonText()));
    m_hintButton->setEnabled(session.hasMoreHints());
}

void ExerciseBar::checkAnswer() {
    if (m_session && !m_job)
        startCheck(false);
}

// Ignored while another check runs: the request is dropped, not queued.
void ExerciseBar::checkDecryption() {
    if (m_session && !m_job)
        startCheck(true);
}

// Callers make sure that there is a session and no running job. The boxes are read once, here, so
// typing during the check does not change what is checked.
void ExerciseBar::startCheck(bool afterDecrypt) {
    Boxes boxes = m_readBoxes();
    m_checkButton->setEnabled(false);
    // After a decryption nothing was asked: the bar speaks only when it is solved.
    if (!afterDecrypt)
        showStatus(tr("Checking…"), false);
    // Shared by the bar and the worker's closure, so it lives as long as either needs it. The bar
    // reads it only in finishCheck().
    auto result = std::make_shared<CheckResult>();
    // Must be worked out before boxes is moved into the closure below.
    result->nothingTyped = boxes.plain.empty() && boxes.key.empty();
    m_jobResult = result;
    m_jobAfterDecrypt = afterDecrypt;
    // The letters of a long text and the Argon2id runs (a few tens of milliseconds) on a
    // worker, so that typing and scrolling never wait for them.
    m_job = std::make_unique<platform::BackgroundJob>(
        [session = *m_session, boxes = std::move(boxes), afterDecrypt,
         result](const std::stop_token&, const ProgressFn&) {
            const std::vector<std::string> candidates =
                afterDecrypt
                    ? session.decryptCandidates(boxes.plain, boxes.cipher)
                    : session.checkCandidates(boxes.plain, boxes.cipher, boxes.key, boxes.chosen);
            result->candidates = !candidates.empty();
            // Without candidates the costly digest comparison is skipped and the answer counts as
            // wrong.
            result->right = result->candidates &&
                            platform::matchesExerciseAnswer(session.exercise(), candidates);
        });
    connect(m_job.get(), &platform::BackgroundJob::finished, this, &ExerciseBar::finishCheck);
}

// Ends a check in a fixed order: collect the outcome, let go of the job, show the verdict, then
// tell listeners.
void ExerciseBar::finishCheck() {
    const std::shared_ptr<CheckResult> result = m_jobResult;
    QString failure;
    try {
        // Brings a failure in the worker over to this thread, where running out of memory becomes
        // a status text instead of a verdict.
        m_job->rethrowFailure();
    } catch (const std::bad_alloc&) {
        failure = platform::translatedMessage(analysis::kOutOfMemory);
    }
    // Deleted later: this runs from the job's own signal.
    m_job.release()->deleteLater();
    m_checkButton->setEnabled(true);
    // After a failure the result may be only partly filled in, so it is not consulted.
    const bool right = failure.isEmpty() && result->right;
    using exercises::ExerciseSession;
    if (!failure.isEmpty()) {
        showStatus(failure, false);
    } else if (right) {
        m_session->markSolved();
        const Message text = m_jobAfterDecrypt ? ExerciseSession::solvedText()
                                               : ExerciseSession::checkVerdict(true, false);
        // A failed write does not take back the verdict; the problem is added on a second line.
        const QString problem = m_profile.writeExerciseSolved(m_id);
        showStatus(platform::translatedMessage(text) +
                       (problem.isEmpty() ? QString() : u"\n"_s + problem),
                   true);
    } else if (!m_jobAfterDecrypt) {
        // The second argument is true only if both boxes were empty and gave no candidates. With
        // "abc" in the Plain Text box it is false, even if that cannot be the answer.
        showStatus(platform::translatedMessage(ExerciseSession::checkVerdict(
                       false, !result->candidates && result->nothingTyped)),
                   false);
    }
    // Sent for every outcome, with false after a failure. m_job is already null, so a slot sees
    // isChecking() as false and may start another check.
    emit checkFinished(right);
}

// Empty text hides the label. The weight is set on each call, so a bold "solved" status does not
// carry over to the next message.
void ExerciseBar::showStatus(const QString& text, bool solved) {
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
    QFont font = m_status->font();
    font.setBold(solved);
    m_status->setFont(font);
}

} // namespace ciphendo::gui
