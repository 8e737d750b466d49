// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ciphendo::gui {

// The widget a form's layout fills. It asks for the size the form was designed at (in
// dialog units of its font) and takes less or more as the window gives it; the layout's
// minimum keeps every control whole.
class FormPage final : public QWidget {
    Q_OBJECT

public:
    // width and height in dialog units of the page's font, which the caller sets first.
    FormPage(int width, int height, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    int m_width;
    int m_height;
};

// Gives a top-level window its designed size (dialog units of its font), or as much of it as
// the screen it opens on has room for, and never less than its layout needs.
void resizeToDesign(QWidget* window, int width, int height);

} // namespace ciphendo::gui
