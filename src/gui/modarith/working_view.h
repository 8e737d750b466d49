// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ciphendo::gui {

// The helper's working, readable from the back of a classroom: a fixed-width font, so the
// columns of its tables line up; prose wrapped at the box's width instead of hidden behind
// a scroll bar; and a text size that Zoom In and Zoom Out (Ctrl++ and Ctrl+-, anywhere in
// the helper, or Ctrl and the wheel) and Ctrl+0 change. Read only.
class WorkingView final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit WorkingView(QWidget* parent = nullptr);

    // Steps of zoom in points: from the size the view started with, within sensible bounds.
    void zoomBy(int steps);
    void resetZoom();
    int zoomSteps() const { return m_steps; }

private:
    static constexpr int kMinSteps = -4;
    static constexpr int kMaxSteps = 24;
    qreal m_basePointSize;
    int m_steps = 0;
};

} // namespace ciphendo::gui
