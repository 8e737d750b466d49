// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/form_table.h"

#include "gui/common/box_text_edit.h"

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

QWidget* makeStandard(ControlKind kind, const QString& caption) {
    switch (kind) {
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
        edit->setReadOnly(kind == ControlKind::ReadOnlyLine);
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
    // The caption "&Save\nas" is spoken as "Save as". Every ampersand goes, so a doubled one,
    // which shows as a single & on screen, is not spoken either.
    caption.replace(u'\n', u' ');
    caption.remove(u'&');
    return caption;
}

} // namespace

FormBuilder::FormBuilder(QWidget* window, const char* context)
    : m_window(window), m_context(context) {
    m_built.m_grids.insert(QString(), new QGridLayout(window));
}

QWidget* FormBuilder::add(ControlKind kind, const char* caption, const char* name,
                          const Place& place, const char* accessible, QWidget* custom) {
    const QString shownCaption = translated(m_context, caption);
    QWidget* widget = custom != nullptr ? custom : makeStandard(kind, shownCaption);
    Q_ASSERT_X(widget != nullptr, "buildForm", name);
    const QString objectName = QString::fromLatin1(name);
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessible != nullptr ? translated(m_context, accessible)
                                                    : spokenCaption(shownCaption));
    if (kind == ControlKind::Group || kind == ControlKind::Pane)
        m_built.m_grids.insert(objectName, new QGridLayout(widget));
    m_built.m_widgets.insert(objectName, widget);

    const QString parent = QString::fromLatin1(place.parent);
    QWidget* container = parent.isEmpty() ? m_window : m_built.m_widgets.value(parent);
    Q_ASSERT_X(container != nullptr, "buildForm", "a parent comes before its children");
    if (auto* splitter = qobject_cast<QSplitter*>(container)) {
        splitter->addWidget(widget);
    } else {
        m_built.m_grids.value(parent)->addWidget(widget, place.row, place.column, place.rowSpan,
                                                 place.columnSpan);
    }
    if (widget->focusPolicy() != Qt::NoFocus && kind != ControlKind::Pane &&
        kind != ControlKind::Splitter && kind != ControlKind::Group)
        m_tabOrder.append(widget);
    return widget;
}

BuiltForm FormBuilder::finish() {
    for (qsizetype i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder.at(i - 1), m_tabOrder.at(i));
    return m_built;
}

} // namespace ciphendo::gui
