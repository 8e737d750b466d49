// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <span>

class QGridLayout;
class QWidget;

namespace ciphendo::gui {

class WidgetForm;

// What a row of a form table makes. Containers (Group, Pane, Splitter) hold the rows that
// name them as their parent; the others are controls.
enum class ControlKind {
    Radio,
    Check,
    Button,
    Line,         // single-line box
    ReadOnlyLine, // single-line result box, selectable and a tab stop
    Box,          // multi-line box of the workbench's own kind (BoxTextEdit)
    Label,
    Group,    // a captioned frame with a grid inside
    Pane,     // a frameless area with a grid inside
    Splitter, // an area the user divides by dragging; children in table order
    Custom,   // made by the window's own factory
};

// Where a row goes: a cell of its parent's grid (or, in a splitter, the next part). An empty
// parent is the window itself.
struct Place {
    const char* parent = "";
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// One row of a window's table: every control of the window is made, named, numbered and
// placed from its row, and the rows' order is the tab order.
struct ControlRow {
    ControlKind kind;
    int id;              // the control id the controller uses; 0 for none
    const char* caption; // English, UTF-8; also the accessible name, unless one is given
    const char* name;    // objectName
    Place place;
    const char* accessible = nullptr; // accessible name of a control without a caption
};
// A table's captions and accessible names are marked QT_TRANSLATE_NOOP(context, ...) with
// the window's class as the context; buildForm shows them translated in that context.

// The widgets of one window, made from its table.
class BuiltForm {
public:
    template <class W = QWidget> W* get(const QString& name) const {
        return qobject_cast<W*>(m_widgets.value(name));
    }
    // The grid of a container (Group or Pane), or of the window itself for "".
    QGridLayout* grid(const QString& container) const { return m_grids.value(container); }

private:
    friend BuiltForm buildForm(QWidget*, const char*, std::span<const ControlRow>, WidgetForm*,
                               const std::function<QWidget*(const ControlRow&)>&);
    QHash<QString, QWidget*> m_widgets;
    QHash<QString, QGridLayout*> m_grids;
};

// Makes every row of the table inside window, its texts translated in `context`: the widget of its
// kind (Custom rows, and any row the factory answers, from makeCustom), its objectName, accessible
// name and "controlId" property; binds rows with an id into form (if given); puts each into its
// parent; and chains the tab order in table order. The window connects the signals.
BuiltForm buildForm(QWidget* window, const char* context, std::span<const ControlRow> table,
                    WidgetForm* form,
                    const std::function<QWidget*(const ControlRow&)>& makeCustom = {});

} // namespace ciphendo::gui
