// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/working_model.h"

#include "core/text/text.h"

namespace ciphendo::gui {

namespace {

// Turns a cipher trace into list rows. setTrace swaps the whole trace inside a model reset; data
// then answers from the step at the row, taking its display and accessible text from describe,
// which words the step by cipher. The helpers name a space or line break that would not show, and
// turn a missing position into -1.
QString unit(char16_t c) {
    if (c == u' ')
        return WorkingModel::tr("blank");
    if (c == u'\n')
        return WorkingModel::tr("line break");
    return QString(QChar(c));
}

qlonglong position(std::size_t index) {
    return index == ciphers::kNoPosition ? -1 : static_cast<qlonglong>(index);
}

} // namespace

WorkingModel::WorkingModel(QObject* parent) : QAbstractListModel(parent) {}

// The trace is replaced in place, so a pointer taken from trace() keeps its address but sees the
// new steps at once; the dialog therefore hands it to the board and strip again after this call.
// The reset makes views drop indexes into the old rows.
void WorkingModel::setTrace(ciphers::CipherTrace trace) {
    beginResetModel();
    m_trace = std::move(trace);
    endResetModel();
}

int WorkingModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_trace.steps.size());
}

QVariant WorkingModel::data(const QModelIndex& index, int role) const {
    // describe makes no such check, so its direct callers must pass a row from 0 to rowCount() -
    // 1.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ciphers::TraceStep& s = m_trace.steps[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return describe(index.row());
    case InputRole:
        return QString(QChar(s.input));
    case KeyRole:
        return s.keyLetter != 0 ? QString(QChar(s.keyLetter)) : QString();
    case OutputRole:
        return QString(QChar(s.output));
    case InputIndexRole:
        return position(s.inputIndex);
    case OutputIndexRole:
        return position(s.outputIndex);
    default:
        return {};
    }
}

QString WorkingModel::describe(int row) const {
    const ciphers::TraceStep& s = m_trace.steps[static_cast<std::size_t>(row)];
    const QString n = QString::number(row + 1);
    using ciphers::Cipher;
    switch (m_trace.cipher) {
    case Cipher::Caesar:
    case Cipher::Vigenere:
    case Cipher::Autokey: {
        const int k = text::letterIndex(s.keyLetter);
        // One arg call fills the markers together, so an inserted text is never itself searched
        // for markers.
        return m_trace.decrypt ? tr("Letter %1: %2 − %3 (%4) = %5")
                                     .arg(n, unit(s.input), QString(QChar(s.keyLetter)),
                                          QString::number(k), unit(s.output))
                               : tr("Letter %1: %2 + %3 (%4) = %5")
                                     .arg(n, unit(s.input), QString(QChar(s.keyLetter)),
                                          QString::number(k), unit(s.output));
    }
    case Cipher::Substitution:
        return tr("Letter %1: %2 → %3").arg(n, unit(s.input), unit(s.output));
    case Cipher::Columnar: {
        if (!m_trace.grid)
            return {};
        const ciphers::TraceGrid& g = *m_trace.grid;
        const std::size_t w = g.keyLetters.size();
        // Encryption reads cell by column; decryption writes row by row.
        std::size_t cell = 0;
        if (m_trace.decrypt) {
            cell = s.outputIndex;
        } else if (s.outputIndex < g.columnCells.size()) {
            // columnCells maps a place in the output to its cell in the grid; a place beyond its
            // end leaves cell at 0.
            cell = g.columnCells[s.outputIndex];
        }
        // Cells are numbered row by row from 0, words count from 1: with five key letters, cell 7
        // is row 2, column 3. The key must have a letter, since its length divides the cell.
        const QString where = tr("row %1, column %2 (%3)")
                                  .arg(cell / w + 1)
                                  .arg(cell % w + 1)
                                  .arg(QChar(g.keyLetters[cell % w]));
        const QString padding = s.inputIndex == ciphers::kNoPosition ? tr(", padding") : QString();
        return m_trace.decrypt
                   ? tr("Plain %1: %2 from %3%4").arg(n, unit(s.output), where, padding)
                   : tr("Cipher %1: %2 from %3%4").arg(n, unit(s.output), where, padding);
    }
    }
    // Reached only by a cipher without a case above, whose steps get an empty text.
    return {};
}

} // namespace ciphendo::gui
