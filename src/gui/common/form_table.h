// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/common/widget_form.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <type_traits>

class QGridLayout;
class QWidget;

namespace ciphendo::gui {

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

// The controls of a window that no controller reaches (a dialog that reads its own widgets).
enum class NoControl {};

// One row of a window's table: every control of the window is made, named and placed from its
// row, and the rows' order is the tab order. A row whose control the controller reaches
// names it by the value of the form's control enum.
template <class Control = NoControl> struct ControlRow {
    ControlKind kind;
    std::optional<Control> id; // none: no controller reaches it
    const char* caption;       // English, UTF-8; also the accessible name, unless one is given
    const char* name;          // objectName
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
    friend class FormBuilder;
    QHash<QString, QWidget*> m_widgets;
    QHash<QString, QGridLayout*> m_grids;
};

// Makes the widgets of a table one row at a time, whatever its control enum (see buildForm).
class FormBuilder {
public:
    FormBuilder(QWidget* window, const char* context);
    // Makes the row's widget (custom, when the window's factory made one), names it, puts it
    // into its parent and returns it.
    QWidget* add(ControlKind kind, const char* caption, const char* name, const Place& place,
                 const char* accessible, QWidget* custom);
    // Chains the tab order in table order.
    BuiltForm finish();

private:
    QWidget* m_window;
    const char* m_context;
    BuiltForm m_built;
    QList<QWidget*> m_tabOrder;
};

// Makes every row of the table inside window, its texts translated in `context`: the widget of
// its kind (Custom rows, and any row the factory answers, from makeCustom), its objectName and
// accessible name; binds rows with an id into form (if given); puts each into its parent; and
// chains the tab order in table order. The window connects the signals.
template <class Control>
BuiltForm buildForm(QWidget* window, const char* context,
                    std::type_identity_t<std::span<const ControlRow<Control>>> table,
                    WidgetForm<Control>* form,
                    const std::type_identity_t<std::function<QWidget*(const ControlRow<Control>&)>>&
                        makeCustom = {}) {
    FormBuilder builder(window, context);
    for (const ControlRow<Control>& row : table) {
        QWidget* widget = builder.add(row.kind, row.caption, row.name, row.place, row.accessible,
                                      makeCustom ? makeCustom(row) : nullptr);
        if (row.id && form != nullptr)
            form->bind(*row.id, widget);
    }
    return builder.finish();
}

// The same for a window whose controls no controller reaches.
inline BuiltForm buildForm(QWidget* window, const char* context,
                           std::span<const ControlRow<>> table,
                           const std::function<QWidget*(const ControlRow<>&)>& makeCustom = {}) {
    return buildForm<NoControl>(window, context, table, nullptr, makeCustom);
}

} // namespace ciphendo::gui
