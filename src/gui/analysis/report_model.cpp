// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/report_model.h"

#include "platform/qt_text.h"

#include <climits>
#include <utility>

namespace ciphendo::gui {

namespace {
// A view counts its rows in int; a report of more lines shows the first INT_MAX of them
// (and still copies whole through Select All).
int rowsOf(const Report& report) {
    return report.lineCount() > static_cast<std::size_t>(INT_MAX)
               ? INT_MAX
               : static_cast<int>(report.lineCount());
}
} // namespace

ReportModel::ReportModel(QObject* parent)
    : QAbstractListModel(parent), m_report(std::make_shared<TextReport>(u"")) {}

void ReportModel::setReport(ReportPtr report) {
    beginResetModel();
    m_report = report ? std::move(report) : std::make_shared<TextReport>(u"");
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowsOf(*m_report);
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return platform::toQString(m_report->line(static_cast<std::size_t>(index.row())));
    return {};
}

int ReportModel::longestRow() const {
    const int rows = rowCount();
    int longest = 0;
    std::size_t length = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t l = m_report->lineLength(static_cast<std::size_t>(row));
        if (l > length) {
            length = l;
            longest = row;
        }
    }
    return longest;
}

} // namespace ciphendo::gui
