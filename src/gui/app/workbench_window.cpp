// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/workbench_window.h"

#include "core/analysis/messages.h"
#include "gui/app/document.h"
#include "gui/common/message_box.h"
#include "gui/common/prepared_document.h"
#include "gui/workbench/exercise_bar.h"
#include "gui/workbench/workbench_view.h"
#include "platform/translations.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <array>
#include <new>
#include <optional>

namespace ciphendo::gui {

WorkbenchWindow::WorkbenchWindow(Document* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(new WorkbenchView),
      m_exerciseBar(new ExerciseBar([this] {
          const workbench::WorkbenchDocument boxes = workbench::captureDocument(m_view->form());
          return ExerciseBar::Boxes{boxes.plainText, boxes.cipherText, boxes.key, boxes.cipher};
      })) {
    setObjectName(QStringLiteral("childFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The exercise bar stands above the form, outside its scroll area, so the title and the
    // buttons stay in sight while the form scrolls.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("workbenchBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_exerciseBar);
    layout->addWidget(m_view, 1);
    setWidget(body);
    connect(m_view, &WorkbenchView::contentsChanged, this, [this] { setModified(true); });
    connect(m_view, &WorkbenchView::decrypted, m_exerciseBar, &ExerciseBar::checkDecryption);
    if (m_document)
        m_document->addWindow(this);
}

Document* WorkbenchWindow::document() const {
    return m_document;
}

WorkbenchWindow::~WorkbenchWindow() {
    if (m_document)
        m_document->removeWindow(this);
}

workbench::WorkbenchDocument WorkbenchWindow::contents() const {
    workbench::WorkbenchDocument contents = workbench::captureDocument(m_view->form());
    // The student's work is saved with its exercise, so it opens with the bar again.
    contents.exercise = m_exerciseBar->exercise();
    return contents;
}

bool WorkbenchWindow::setContents(const workbench::WorkbenchDocument& contents) {
    using workbench::DocumentBox;
    // Short texts go straight in: a job would only add a thread for nothing.
    constexpr std::size_t kShort = std::size_t{1} << 16;
    std::size_t units = 0;
    for (DocumentBox box : workbench::kDocumentBoxes)
        units += contents.box(box).size();
    if (units < kShort) {
        workbench::applyDocument(contents, m_view->form());
        m_exerciseBar->setExercise(contents.exercise);
        setModified(false);
        return true;
    }

    // A box takes a million lines in seconds, nearly all of it spent building its text
    // document: those are built in a job, on the worker, and only handed over here.
    constexpr std::array<DocumentBox, 3> kMultiLine = {DocumentBox::Plain, DocumentBox::Cipher,
                                                       DocumentBox::Analysis};
    std::array<QPlainTextEdit*, kMultiLine.size()> boxes{};
    std::array<DocumentPreparer, kMultiLine.size()> preparers;
    for (std::size_t i = 0; i < kMultiLine.size(); ++i) {
        boxes[i] = qobject_cast<QPlainTextEdit*>(
            m_view->form().widget(workbench::boxControl(kMultiLine[i])));
        // A box of another kind (the analysis report view) takes its text the ordinary way.
        if (boxes[i] != nullptr)
            preparers[i] = documentPreparer(boxes[i]);
    }
    std::array<std::optional<PreparedDocument>, kMultiLine.size()> prepared;
    bool complete = false;
    bool outOfMemory = false;
    const bool finished = m_view->runJob(
        u"Opening the document...", [&](const std::stop_token& stop, const ProgressFn& progress) {
            double done = 0;
            try {
                for (std::size_t i = 0; i < kMultiLine.size(); ++i) {
                    const std::u16string& text = contents.box(kMultiLine[i]);
                    const double share = static_cast<double>(text.size());
                    const ProgressFn boxProgress = [&](double f) {
                        reportProgress(progress, (done + f * share) / static_cast<double>(units));
                    };
                    if (preparers[i]) {
                        prepared[i] = preparers[i](text, stop, boxProgress);
                        if (prepared[i]->stopped)
                            return;
                    }
                    done += share;
                }
                complete = true;
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
            }
        });
    if (finished && outOfMemory)
        showAppMessage(window(), platform::translatedMessage(analysis::kOutOfMemory));
    if (!finished || !complete)
        return false;
    for (std::size_t i = 0; i < kMultiLine.size(); ++i) {
        if (prepared[i])
            setPreparedDocument(boxes[i], std::move(*prepared[i]));
        else
            m_view->form().setText(workbench::boxControl(kMultiLine[i]),
                                   contents.box(kMultiLine[i]));
    }
    m_view->form().setText(workbench::boxControl(DocumentBox::Key), contents.key);
    workbench::applyChoices(contents, m_view->form());
    m_exerciseBar->setExercise(contents.exercise);
    setModified(false);
    return true;
}

void WorkbenchWindow::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange)
        emit modifiedChanged(isModified());
}

bool WorkbenchWindow::maybeSave() {
    if (!isModified() || !m_document)
        return true;
    // The question is about the window in front.
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    switch (askSaveChanges(window(), m_document->title())) {
    case SaveChoice::Save:
        return m_document->save(this);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool WorkbenchWindow::closeAll(const QList<WorkbenchWindow*>& frames) {
    QList<QPointer<WorkbenchWindow>> agreed;
    for (WorkbenchWindow* frame : frames) {
        if (!frame->maybeSave()) {
            for (const QPointer<WorkbenchWindow>& other : agreed)
                other->m_closeAgreed = false;
            return false;
        }
        frame->m_closeAgreed = true;
        agreed.append(frame);
    }
    for (const QPointer<WorkbenchWindow>& frame : agreed)
        if (frame && !frame->close())
            return false;
    return true;
}

void WorkbenchWindow::closeEvent(QCloseEvent* event) {
    if (!m_closeAgreed && !maybeSave()) {
        event->ignore();
        return;
    }
    m_closeAgreed = false;
    QMdiSubWindow::closeEvent(event);
    // The window is deleted later; from now on its document no longer counts it, so that
    // opening the file again makes a new window rather than fronting this one.
    if (event->isAccepted() && m_document) {
        m_document->removeWindow(this);
        m_document = nullptr;
    }
}

} // namespace ciphendo::gui
