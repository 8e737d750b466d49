// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/report.h"

#include <QAbstractListModel>

namespace ciphendo::gui {

// One row per line of a report; a row's text is made when the view asks for it.
class ReportModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ReportModel(QObject* parent = nullptr);

    void setReport(ReportPtr report);
    const ReportPtr& report() const { return m_report; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row with the most characters; the view's width is made for it.
    int longestRow() const;

private:
    ReportPtr m_report;
};

} // namespace ciphendo::gui
