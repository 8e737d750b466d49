// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/form_table.h"

#include "gui/common/box_text_edit.h"
#include "gui/common/widget_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>

#include <limits>

namespace ciphendo::gui {

namespace {

QWidget* makeStandard(const ControlRow& row, const QString& caption) {
    switch (row.kind) {
    case ControlKind::Radio:
        return new QRadioButton(caption);
    case ControlKind::Check:
        return new QCheckBox(caption);
    case ControlKind::Button: {
        auto* button = new QPushButton(caption);
        // Enter presses the button that has the focus, never a default one elsewhere.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::Line:
    case ControlKind::ReadOnlyLine: {
        auto* edit = new QLineEdit;
        edit->setReadOnly(row.kind == ControlKind::ReadOnlyLine);
        // Text of any length: Qt would cut typed, pasted and set text at 32767.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case ControlKind::Box: {
        auto* box = new BoxTextEdit;
        // Tab moves on to the next control, as in every dialog of the program.
        box->setTabChangesFocus(true);
        return box;
    }
    case ControlKind::Label:
        return new QLabel(caption);
    case ControlKind::Group:
        return new QGroupBox(caption);
    case ControlKind::Pane:
        return new QWidget;
    case ControlKind::Splitter: {
        auto* splitter = new QSplitter;
        // A part can be made small, never made to vanish.
        splitter->setChildrenCollapsible(false);
        return splitter;
    }
    case ControlKind::Custom:
        break;
    }
    return nullptr;
}

// An empty text is no text to translate (and lupdate never saw it).
QString translated(const char* context, const char* text) {
    return *text == '\0' ? QString() : QCoreApplication::translate(context, text);
}

// A caption read aloud: one line, without mnemonic marks.
QString spokenCaption(QString caption) {
    caption.replace(u'\n', u' ');
    caption.remove(u'&');
    return caption;
}

} // namespace

BuiltForm buildForm(QWidget* window, const char* context, std::span<const ControlRow> table,
                    WidgetForm* form,
                    const std::function<QWidget*(const ControlRow&)>& makeCustom) {
    BuiltForm built;
    auto* windowGrid = new QGridLayout(window);
    built.m_grids.insert(QString(), windowGrid);

    QList<QWidget*> tabOrder;
    for (const ControlRow& row : table) {
        const QString caption = translated(context, row.caption);
        QWidget* widget = makeCustom ? makeCustom(row) : nullptr;
        if (widget == nullptr)
            widget = makeStandard(row, caption);
        Q_ASSERT_X(widget != nullptr, "buildForm", row.name);
        const QString name = QString::fromLatin1(row.name);
        widget->setObjectName(name);
        widget->setAccessibleName(row.accessible != nullptr ? translated(context, row.accessible)
                                                            : spokenCaption(caption));
        if (row.id != 0) {
            widget->setProperty("controlId", row.id);
            if (form != nullptr)
                form->bind(row.id, widget);
        }
        if (row.kind == ControlKind::Group || row.kind == ControlKind::Pane)
            built.m_grids.insert(name, new QGridLayout(widget));
        built.m_widgets.insert(name, widget);

        const QString parent = QString::fromLatin1(row.place.parent);
        QWidget* container = parent.isEmpty() ? window : built.m_widgets.value(parent);
        Q_ASSERT_X(container != nullptr, "buildForm", "a parent comes before its children");
        if (auto* splitter = qobject_cast<QSplitter*>(container)) {
            splitter->addWidget(widget);
        } else {
            built.m_grids.value(parent)->addWidget(widget, row.place.row, row.place.column,
                                                   row.place.rowSpan, row.place.columnSpan);
        }
        if (widget->focusPolicy() != Qt::NoFocus && row.kind != ControlKind::Pane &&
            row.kind != ControlKind::Splitter && row.kind != ControlKind::Group)
            tabOrder.append(widget);
    }
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    return built;
}

} // namespace ciphendo::gui
