// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ciphendo::gui {

// The application's style: the platform's (Fusion on most Linux desktops), with the keyboard
// focus shown on every control. Fusion marks a focused line edit, combo box or plain button,
// but draws nothing for a focused default button (it looks the same with and without the
// focus), list, table, report or text area. So once the keyboard has been used in a window,
// a ring in the highlight colour follows the focus round every control (a QFocusFrame, the
// style's own mechanism for focus drawn over a control), and a focused box with a frame of
// many lines is outlined as a focused one-line box is.
class FocusStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps the style the application would use; sets itself as the application's style
    // once, and from then on has the ring follow the focus.
    static void install();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    explicit FocusStyle(QStyle* base);
};

} // namespace ciphendo::gui
