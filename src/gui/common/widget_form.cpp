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

void WidgetForm::bind(int id, QWidget* widget) {
    m_widgets.insert(id, widget);
}

QString widgetText(const QWidget* widget) {
    if (auto edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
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

std::u16string WidgetForm::text(int id) const {
    return widgetText(m_widgets.value(id)).toStdU16String();
}

void WidgetForm::setText(int id, std::u16string_view text) {
    QWidget* widget = m_widgets.value(id);
    if (widget != nullptr)
        widget->setProperty(kShownMessage, QVariant());
    setWidgetText(widget, toQString(text));
}

void WidgetForm::setMessage(int id, const Message& text) {
    QWidget* widget = m_widgets.value(id);
    if (widget == nullptr)
        return;
    // Set before the text, so that whoever follows the text sees what it is.
    widget->setProperty(kShownMessage, toQString(text.text()));
    setWidgetText(widget, platform::translatedMessage(text));
}

QString shownMessage(const QWidget* widget) {
    return widget != nullptr ? widget->property(WidgetForm::kShownMessage).toString() : QString();
}

bool WidgetForm::isChecked(int id) const {
    auto button = qobject_cast<const QAbstractButton*>(m_widgets.value(id));
    return button != nullptr && button->isChecked();
}

void WidgetForm::setChecked(int id, bool checked) {
    auto button = qobject_cast<QAbstractButton*>(m_widgets.value(id));
    if (button == nullptr)
        return;
    // An exclusive group keeps its checked button checked; a form that unchecks it (a
    // document with no analysis chosen) leaves the whole group unchecked, as a new window has it.
    QButtonGroup* group = button->group();
    if (!checked && group != nullptr && group->exclusive() && button->isChecked()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void WidgetForm::enable(int id, bool enabled) {
    if (QWidget* widget = m_widgets.value(id))
        widget->setEnabled(enabled);
}

void WidgetForm::setReport(int id, const ReportPtr& report) {
    if (auto view = qobject_cast<ReportView*>(m_widgets.value(id)))
        view->setReport(report);
    else
        Form::setReport(id, report);
}

void WidgetForm::setTextLimit(int id, int limit) {
    if (QWidget* widget = m_widgets.value(id))
        widget->setProperty("textLimit", limit);
}

} // namespace ciphendo::gui
