// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/form.h"
#include "platform/qt_text.h"

#include <QHash>
#include <QString>

class QWidget;

namespace ciphendo::gui {

// The Form a controller talks to, over the real widgets of a window: line edits, plain-text
// edits and buttons, each registered under its control id. The widgets keep the text.
class WidgetForm final : public Form {
public:
    void bind(int id, QWidget* widget);
    QWidget* widget(int id) const { return m_widgets.value(id); }

    std::u16string text(int id) const override;
    void setText(int id, std::u16string_view text) override;
    // The widget keeps the message's English template in its property kShownMessage until
    // the next setText, so that code reading the box knows a message from a number whatever
    // the language.
    void setMessage(int id, const Message& text) override;
    static constexpr const char* kShownMessage = "shownMessage";
    bool isChecked(int id) const override;
    void setChecked(int id, bool checked) override;
    void enable(int id, bool enabled) override;
    // Kept in the widget's "textLimit" property; a widget that limits typing reads it there.
    void setTextLimit(int id, int limit) override;
    // A report view keeps the report and shows it line by line.
    void setReport(int id, const ReportPtr& report) override;

private:
    QHash<int, QWidget*> m_widgets;
};

// The text of a widget exactly as the user sees it: a multi-line box's paragraph and line
// separators read as LF, and nothing else is changed (no-break spaces stay).
QString widgetText(const QWidget* widget);
void setWidgetText(QWidget* widget, const QString& text);
// The English template of the message the form last wrote into the widget, empty when it
// holds anything else (a number, what the user typed).
QString shownMessage(const QWidget* widget);

using platform::toQString;

} // namespace ciphendo::gui
