// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

namespace ciphendo::gui {

class CCiphendoDoc;
class CCiphendoView;

// A document window: one workbench view of one document. It always opens maximised, so in
// everyday use the main window looks like a single large workbench.
class CChildFrame final : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(CCiphendoDoc* document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CCiphendoDoc* document() const;
    CCiphendoView* view() const { return m_view; }

private:
    QPointer<CCiphendoDoc> m_document;
    CCiphendoView* m_view;
};

} // namespace ciphendo::gui
