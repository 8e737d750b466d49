// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/form.h"
#include "platform/qt_text.h"

#include <QString>

#include <map>

class QWidget;

namespace ciphendo::gui {

// What a form does to one of its widgets, whatever the form: line edits, plain-text edits,
// report views and buttons. The widgets keep the text.

// The text of a widget exactly as the user sees it: a multi-line box's paragraph and line
// separators read as LF, and nothing else is changed (no-break spaces stay).
QString widgetText(const QWidget* widget);
void setWidgetText(QWidget* widget, const QString& text);
// The English template of the message the form last wrote into the widget, empty when it
// holds anything else (a number, what the user typed).
QString shownMessage(const QWidget* widget);
// The widget keeps the message's English template (see shownMessage) until its next
// setFormText, so that code reading the box knows a message from a number whatever the
// language.
void setFormText(QWidget* widget, std::u16string_view text);
void setFormMessage(QWidget* widget, const Message& text);
bool isWidgetChecked(const QWidget* widget);
void setWidgetChecked(QWidget* widget, bool checked);
void enableWidget(QWidget* widget, bool enabled);
// Kept in the widget's "textLimit" property; a widget that limits typing reads it there.
void setWidgetTextLimit(QWidget* widget, int limit);
// A report view keeps the report and shows it line by line; any other box gets its text.
void setWidgetReport(QWidget* widget, const ReportPtr& report);

// The Form a controller talks to, over the real widgets of a window, each registered under
// the value of the form's control enum that names it.
template <class Control> class WidgetForm final : public Form<Control> {
public:
    void bind(Control id, QWidget* widget) { m_widgets[id] = widget; }
    QWidget* widget(Control id) const {
        const auto it = m_widgets.find(id);
        return it == m_widgets.end() ? nullptr : it->second;
    }

    std::u16string text(Control id) const override {
        return widgetText(widget(id)).toStdU16String();
    }
    void setText(Control id, std::u16string_view text) override { setFormText(widget(id), text); }
    void setMessage(Control id, const Message& text) override { setFormMessage(widget(id), text); }
    bool isChecked(Control id) const override { return isWidgetChecked(widget(id)); }
    void setChecked(Control id, bool checked) override { setWidgetChecked(widget(id), checked); }
    void enable(Control id, bool enabled) override { enableWidget(widget(id), enabled); }
    void setTextLimit(Control id, int limit) override { setWidgetTextLimit(widget(id), limit); }
    void setReport(Control id, const ReportPtr& report) override {
        setWidgetReport(widget(id), report);
    }

private:
    std::map<Control, QWidget*> m_widgets;
};

using platform::toQString;

} // namespace ciphendo::gui
