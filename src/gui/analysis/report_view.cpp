// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/report_view.h"

#include "gui/analysis/report_model.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace ciphendo::gui {

namespace {
constexpr int kTextFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
constexpr int kMargin = 3;
} // namespace

// Draws a line as a text box would: tabs expanded to tab stops, no elision, the selection
// in the palette's highlight. Every row has the height of one line and the width of the
// longest, so the view needs no size of its own per row.
class LineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int width = 0;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kMargin, 0, 0, 0), kTextFlags,
                          index.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {width, option.fontMetrics.height()};
    }
};

ReportView::ReportView(QWidget* parent)
    : QListView(parent), m_model(new ReportModel(this)), m_delegate(new LineDelegate(this)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    // Equal rows let the view place any line without asking for the ones above it.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);

    auto* copyAction = new QAction(tr("&Copy"), this);
    copyAction->setObjectName(QStringLiteral("actionCopyReport"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, &ReportView::copy);
    auto* selectAllAction = new QAction(tr("Select &All"), this);
    selectAllAction->setObjectName(QStringLiteral("actionSelectAllReport"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAllAction, &QAction::triggered, this, &QListView::selectAll);
    addAction(copyAction);
    addAction(selectAllAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    updateLineWidth();
}

void ReportView::setReport(ReportPtr report) {
    m_model->setReport(std::move(report));
    updateLineWidth();
}

const ReportPtr& ReportView::report() const {
    return m_model->report();
}

QString ReportView::reportText() const {
    return platform::toQString(report()->text(u"\n"));
}

QString ReportView::selectedText() const {
    // Ranges, not indexes: a selection of millions of lines is a single range.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    const Report& lines = *report();
    // Every line but the report's last is copied with its line break.
    std::u16string text;
    int next = 0;
    for (auto [top, bottom] : ranges) {
        top = std::max(top, next);
        if (top > bottom)
            continue;
        text +=
            lines.text(u"\n", static_cast<std::size_t>(top), static_cast<std::size_t>(bottom) + 1);
        next = bottom + 1;
    }
    return platform::toQString(text);
}

void ReportView::copy() const {
    if (selectionModel()->hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

// Copy is the report's own while it has the focus, as it is a text box's: the main window's
// Copy action has the same key, and without this the two would cancel each other out.
bool ReportView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ReportView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateLineWidth();
    QListView::changeEvent(event);
}

void ReportView::updateLineWidth() {
    const QString longest = m_model->data(m_model->index(m_model->longestRow())).toString();
    m_delegate->width = fontMetrics().size(kTextFlags, longest).width() + 2 * kMargin;
    scheduleDelayedItemsLayout();
}

} // namespace ciphendo::gui
