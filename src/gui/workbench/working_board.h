// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_trace.h"

#include <QWidget>

namespace ciphendo::gui {

// Draws a cipher's working at one step: Caesar and substitution as the two alphabets one
// above the other, Vigenère and autokey as the tabula recta with the step's row and column,
// columnar as the grid under the key with its read-out order; under the letter ciphers a
// strip with the text, the key stream and the result around the step. Colours come from the
// palette, sizes from the font, so it follows dark themes and scales with the screen.
class WorkingBoard final : public QWidget {
    Q_OBJECT

public:
    explicit WorkingBoard(QWidget* parent = nullptr);

    void setTrace(const ciphers::CipherTrace* trace);
    void setStep(int step);
    int step() const { return m_step; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cell() const;
    void paintAlphabets(QPainter& p, int top) const;
    void paintTabula(QPainter& p, int top) const;
    void paintGrid(QPainter& p, int top) const;
    void paintStrip(QPainter& p, int top) const;
    void paintCell(QPainter& p, const QRect& r, const QString& c, bool current, bool marked,
                   bool dim = false) const;
    void paintCell(QPainter& p, const QRect& r, QChar c, bool current, bool marked,
                   bool dim = false) const {
        paintCell(p, r, QString(c), current, marked, dim);
    }

    const ciphers::CipherTrace* m_trace = nullptr;
    int m_step = 0;
};

} // namespace ciphendo::gui
