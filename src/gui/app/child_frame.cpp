// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/child_frame.h"

#include "gui/app/ciphendo_doc.h"
#include "gui/common/message_box.h"
#include "gui/workbench/ciphendo_view.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace ciphendo::gui {

// Ties one workbench view to one document and guards its closing. The constructor registers the
// window with the document, and a change in the view marks it modified. contents() and
// setContents() carry the boxes' texts out of and into the view's form. A close asks through
// SaveModified(); closeFrames() asks for a whole group first and sets m_closeAgreed, so that
// closeEvent() does not ask again. An accepted close takes the window off its document, and the
// destructor does so for a window that was never closed.
CChildFrame::CChildFrame(CCiphendoDoc* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(new CCiphendoView) {
    setObjectName(QStringLiteral("childFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_view);
    connect(m_view, &CCiphendoView::contentsChanged, this, [this] { setModified(true); });
    if (m_document)
        m_document->addFrame(this);
}

CCiphendoDoc* CChildFrame::document() const {
    return m_document;
}

CChildFrame::~CChildFrame() {
    if (m_document)
        m_document->removeFrame(this);
}

workbench::WorkbenchDocument CChildFrame::contents() const {
    return workbench::captureDocument(m_view->form());
}

bool CChildFrame::setContents(const workbench::WorkbenchDocument& contents) {
    // Short texts go straight in: a job would only add a thread for nothing.
    constexpr std::size_t kShort = std::size_t{1} << 16;
    // The sizes of all boxes are added up: a total of 65535 is applied directly, 65536 goes
    // through runJob().
    std::size_t units = 0;
    for (workbench::DocumentBox box : workbench::kDocumentBoxes)
        units += contents.box(box).size();
    if (units < kShort) {
        workbench::applyDocument(contents, m_view->form());
    } else if (!workbench::applyDocument(contents, m_view->form(),
                                         [this](std::u16string_view title, const Job& job) {
                                             return m_view->runJob(title, job);
                                         })) {
        return false;
    }
    // Must come after the texts are applied, since a contentsChanged from the view sets the flag.
    setModified(false);
    return true;
}

void CChildFrame::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange)
        emit modifiedChanged(isModified());
}

// True lets the close go on; false means the user cancelled or the save did not succeed.
bool CChildFrame::SaveModified() {
    if (!isModified() || !m_document)
        return true;
    // The question is about the window in front.
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    switch (askSaveChanges(window(), m_document->title())) {
    case SaveChoice::Save:
        return m_document->OnFileSave(this);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

// Two passes: every window is asked before the first one closes, so Cancel at the third of three
// leaves all three open.
bool CChildFrame::closeFrames(const QList<CChildFrame*>& frames) {
    QList<QPointer<CChildFrame>> agreed;
    for (CChildFrame* frame : frames) {
        if (!frame->SaveModified()) {
            for (const QPointer<CChildFrame>& other : agreed)
                other->m_closeAgreed = false;
            return false;
        }
        frame->m_closeAgreed = true;
        agreed.append(frame);
    }
    for (const QPointer<CChildFrame>& frame : agreed)
        if (frame && !frame->close())
            return false;
    return true;
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!m_closeAgreed && !SaveModified()) {
        event->ignore();
        return;
    }
    // The agreement holds for one close only; a later one asks again.
    m_closeAgreed = false;
    QMdiSubWindow::closeEvent(event);
    // The window is deleted later; from now on its document no longer counts it, so that
    // opening the file again makes a new window rather than fronting this one.
    if (event->isAccepted() && m_document) {
        m_document->removeFrame(this);
        m_document = nullptr;
    }
}

} // namespace ciphendo::gui
