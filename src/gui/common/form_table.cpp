// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/form_table.h"

#include "gui/common/box_text_edit.h"
#include "gui/common/widget_form.h"

#include <QCheckBox>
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

QWidget* makeStandard(const ControlSpec& spec, const QString& caption) {
    switch (spec.kind) {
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
        edit->setReadOnly(spec.kind == ControlKind::ReadOnlyLine);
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

// A caption read aloud: one line, without mnemonic marks.
QString spokenCaption(QString caption) {
    caption.replace(u'\n', u' ');
    caption.remove(u'&');
    return caption;
}

} // namespace

BuiltForm buildForm(QWidget* window, std::span<const ControlSpec> table, WidgetForm* form,
                    const std::function<QWidget*(const ControlSpec&)>& makeCustom) {
    BuiltForm built;
    auto* windowGrid = new QGridLayout(window);
    built.m_grids.insert(QString(), windowGrid);

    QList<QWidget*> tabOrder;
    for (const ControlSpec& spec : table) {
        const QString caption = QString::fromUtf8(spec.caption);
        QWidget* widget = makeCustom ? makeCustom(spec) : nullptr;
        if (widget == nullptr)
            widget = makeStandard(spec, caption);
        Q_ASSERT_X(widget != nullptr, "buildForm", spec.name);
        const QString name = QString::fromLatin1(spec.name);
        widget->setObjectName(name);
        widget->setAccessibleName(spec.accessible != nullptr ? QString::fromUtf8(spec.accessible)
                                                             : spokenCaption(caption));
        if (spec.id != 0) {
            widget->setProperty("controlId", spec.id);
            if (form != nullptr)
                form->bind(spec.id, widget);
        }
        if (spec.kind == ControlKind::Group || spec.kind == ControlKind::Pane)
            built.m_grids.insert(name, new QGridLayout(widget));
        built.m_widgets.insert(name, widget);

        const QString parent = QString::fromLatin1(spec.place.parent);
        QWidget* container = parent.isEmpty() ? window : built.m_widgets.value(parent);
        Q_ASSERT_X(container != nullptr, "buildForm", "a parent comes before its children");
        if (auto* splitter = qobject_cast<QSplitter*>(container)) {
            splitter->addWidget(widget);
        } else {
            built.m_grids.value(parent)->addWidget(widget, spec.place.row, spec.place.column,
                                                   spec.place.rowSpan, spec.place.columnSpan);
        }
        if (widget->focusPolicy() != Qt::NoFocus && spec.kind != ControlKind::Pane &&
            spec.kind != ControlKind::Splitter && spec.kind != ControlKind::Group)
            tabOrder.append(widget);
    }
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    return built;
}

} // namespace ciphendo::gui
