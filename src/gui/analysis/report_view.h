// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/report.h"

#include <QListView>

namespace ciphendo::gui {

class ReportModel;

// The analysis box: a read-only view of a report that asks only for the lines on screen,
// so that a report of millions of lines scrolls smoothly and costs the figures it is made
// from. Lines do not wrap; tabs line up at tab stops. Copy (Ctrl+C, or the context menu)
// puts the selected lines on the clipboard, joined by line breaks, so Select All and Copy
// give exactly the report's text.
class ReportView final : public QListView {
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);

    void setReport(ReportPtr report);
    const ReportPtr& report() const;
    // The whole report, lines joined by LF, as a multi-line box would give it.
    QString reportText() const;

    // The selected lines, joined by LF; the whole report when every line is selected.
    QString selectedText() const;
    void copy() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateLineWidth();

    ReportModel* m_model = nullptr;
    class LineDelegate* m_delegate = nullptr;
};

} // namespace ciphendo::gui
