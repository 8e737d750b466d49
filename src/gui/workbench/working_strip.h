// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_trace.h"

#include <QWidget>

namespace ciphendo::gui {

// The text, the key stream and the result of a letter cipher's working, one column a step,
// as many steps as the width holds around the current one. Its cells grow with its width,
// and its letters never get smaller than the interface font's. Columnar has no strip: its
// grid is the whole working.
class WorkingStrip final : public QWidget {
    Q_OBJECT

public:
    explicit WorkingStrip(QWidget* parent = nullptr);

    void setTrace(const ciphers::CipherTrace* trace);
    void setStep(int step);

    int cellSize() const { return m_cell; }
    int letterPixelSize() const;
    // The steps shown: letters() of them from firstStep().
    int firstStep() const { return m_first; }
    int letters() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rows() const;
    int cellForWidth(int width) const;
    void follow(int previous);

    const ciphers::CipherTrace* m_trace = nullptr;
    int m_step = 0;
    int m_first = 0;
    int m_cell = 0;
};

} // namespace ciphendo::gui
