// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/child_frame.h"

#include "gui/app/ciphendo_doc.h"
#include "gui/common/message_box.h"
#include "gui/workbench/ciphendo_view.h"

#include <QCloseEvent>

namespace ciphendo::gui {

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

void CChildFrame::setContents(const workbench::WorkbenchDocument& contents) {
    workbench::applyDocument(contents, m_view->form());
    setModified(false);
}

void CChildFrame::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange)
        emit modifiedChanged(isModified());
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (isModified() && m_document) {
        switch (askSaveChanges(window(), m_document->title())) {
        case SaveChoice::Save:
            if (!m_document->OnFileSave(this)) {
                event->ignore();
                return;
            }
            break;
        case SaveChoice::Discard:
            break;
        case SaveChoice::Cancel:
            event->ignore();
            return;
        }
    }
    QMdiSubWindow::closeEvent(event);
}

} // namespace ciphendo::gui
