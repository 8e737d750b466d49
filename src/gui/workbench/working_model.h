// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_trace.h"

#include <QAbstractListModel>

namespace ciphendo::gui {

// The steps of a cipher's working as rows of text, one a step: what the list of steps shows
// and what a screen reader reads. The figures of each step are there too, under the roles
// below, for the board that draws the working and for tests.
class WorkingModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        InputRole = Qt::UserRole + 1, // the code unit read
        KeyRole,                      // the key letter, empty where none
        OutputRole,                   // the code unit written
        InputIndexRole,               // its place in the input box, -1 for padding
        OutputIndexRole,              // its place in the output text
    };

    explicit WorkingModel(QObject* parent = nullptr);

    void setTrace(ciphers::CipherTrace trace);
    const ciphers::CipherTrace& trace() const { return m_trace; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // One step in words, e.g. "Letter 3: h + E (4) = l".
    QString describe(int row) const;

private:
    ciphers::CipherTrace m_trace;
};

} // namespace ciphendo::gui
