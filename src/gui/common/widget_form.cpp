// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/widget_form.h"

#include "gui/analysis/report_view.h"
#include "gui/common/box_text_edit.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

namespace ciphendo::gui {

namespace {
// Reads and writes the text, check mark and enabled state of a widget, finding out with
// qobject_cast which class it is, so that a form need not know. A null widget reads as empty or
// unchecked and is skipped on writing. The form-level setters add a dynamic property with the
// untranslated template of a message: setFormMessage() fills it, setFormText() clears it and
// shownMessage() reads it.
constexpr const char* kShownMessage = "shownMessage";
} // namespace

QString widgetText(const QWidget* widget) {
    if (auto edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    // BoxTextEdit is also a QPlainTextEdit, so it has to be tested before the plain case below, or
    // its own boxText() would not be used.
    if (auto box = qobject_cast<const BoxTextEdit*>(widget))
        return box->boxText();
    if (auto report = qobject_cast<const ReportView*>(widget))
        return report->reportText();
    if (auto edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        // toPlainText() would turn no-break spaces into blanks; the raw text keeps them.
        QString text = edit->document()->toRawText();
        for (QChar& c : text)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                c = u'\n';
        return text;
    }
    if (auto button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// Leaves the message property as it is; a caller that replaces a message with other text goes
// through setFormText().
void setWidgetText(QWidget* widget, const QString& text) {
    if (auto edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
    else if (auto box = qobject_cast<BoxTextEdit*>(widget))
        box->setBoxText(text);
    else if (auto report = qobject_cast<ReportView*>(widget))
        report->setReport(std::make_shared<TextReport>(text.toStdU16String()));
    else if (auto edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->setPlainText(text);
    else if (auto button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto label = qobject_cast<QLabel*>(widget))
        label->setText(text);
}

void setFormText(QWidget* widget, std::u16string_view text) {
    // An invalid QVariant removes the dynamic property, so shownMessage() then returns an empty
    // string.
    if (widget != nullptr)
        widget->setProperty(kShownMessage, QVariant());
    setWidgetText(widget, toQString(text));
}

void setFormMessage(QWidget* widget, const Message& text) {
    if (widget == nullptr)
        return;
    // Set before the text, so that whoever follows the text sees what it is.
    widget->setProperty(kShownMessage, toQString(text.text()));
    setWidgetText(widget, platform::translatedMessage(text));
}

QString shownMessage(const QWidget* widget) {
    return widget != nullptr ? widget->property(kShownMessage).toString() : QString();
}

bool isWidgetChecked(const QWidget* widget) {
    auto button = qobject_cast<const QAbstractButton*>(widget);
    return button != nullptr && button->isChecked();
}

void setWidgetChecked(QWidget* widget, bool checked) {
    auto button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr)
        return;
    // An exclusive group keeps its checked button checked; a form that unchecks it (a
    // document with no analysis chosen) leaves the whole group unchecked, as a new window has it.
    QButtonGroup* group = button->group();
    if (!checked && group != nullptr && group->exclusive() && button->isChecked()) {
        group->setExclusive(false);
        button->setChecked(false);
        // Turning exclusivity back on checks nothing by itself; from here on, checking one button
        // unchecks the others again.
        group->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void enableWidget(QWidget* widget, bool enabled) {
    if (widget != nullptr)
        widget->setEnabled(enabled);
}

// The report must not be null when the widget is no ReportView, since its text is taken here. That
// path also clears the widget's message template.
void setWidgetReport(QWidget* widget, const ReportPtr& report) {
    if (auto view = qobject_cast<ReportView*>(widget))
        view->setReport(report);
    else
        setFormText(widget, report->text(text::kBoxLineBreak));
}

void setWidgetTextLimit(QWidget* widget, int limit) {
    if (widget != nullptr)
        widget->setProperty("textLimit", limit);
}

} // namespace ciphendo::gui
