// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/child_frame.h"

#include "gui/app/ciphendo_doc.h"
#include "gui/workbench/ciphendo_view.h"

namespace ciphendo::gui {

CChildFrame::CChildFrame(CCiphendoDoc* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(new CCiphendoView) {
    setObjectName(QStringLiteral("childFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_view);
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

} // namespace ciphendo::gui
