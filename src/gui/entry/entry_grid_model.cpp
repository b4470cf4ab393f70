/*
 * Presents an EntryGrid as a table model for a QTableView. Cell text, colours, alignment and
 * editability all come from the grid's look for each cell, and typed text is converted to Latin-1
 * before the grid checks and stores it. The row count is cached in m_rows and changes only inside
 * the Begin/Apply and BeginReset/EndReset pairs. A document change must be bracketed by those
 * calls in that order, so the view always sees counts that match Qt's insert, remove and reset
 * notifications.
 */
#include "gui/entry/entry_grid_model.h"

#include "gui/shell/latin1.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace vr {

EntryGridModel::EntryGridModel(EntryGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_rows(grid.RowCount()),
      m_severalLoops(grid.AllowsLoopEdit()) {}

int EntryGridModel::rowCount(const QModelIndex& parent) const {
    // The cached count is returned rather than the grid's. Between BeginRows and ApplyRows the
    // grid may already hold the new rows.
    return parent.isValid() ? 0 : m_rows;
}

int EntryGridModel::columnCount(const QModelIndex& parent) const {
    // One column fewer than the grid: grid column 0 is drawn as the vertical header.
    return parent.isValid() ? 0 : kGridColumnCount - 1;
}

QVariant EntryGridModel::data(const QModelIndex& index, int role) const {
    // While a change is under way the view can ask for a row the grid no longer has. An empty
    // value is returned for it.
    if (!index.isValid() || index.row() >= m_grid.RowCount())
        return {};
    const GridCellLook look = m_grid.Cell(index.row(), GridColumn(index.column()));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return FromLatin1(look.text);
    case Qt::ToolTipRole:
        // A long note does not fit its cell.
        if (index.column() == ViewColumn(kGridValue) && !look.text.empty())
            return FromLatin1(look.text);
        return {};
    case Qt::BackgroundRole:
        return QBrush(QColor(look.background.red, look.background.green, look.background.blue));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
        switch (look.align) {
        case HAlign::Center:
            return int(Qt::AlignCenter);
        case HAlign::Right:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default:
        return {};
    }
}

QVariant EntryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section == m_grid.AppendRow() ? QStringLiteral("*") : QString::number(section + 1);
    return QString::fromLatin1(EntryGrid::HeaderText(GridColumn(section)));
}

Qt::ItemFlags EntryGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_grid.Cell(index.row(), GridColumn(index.column())).editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool EntryGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // An editor closed on what the cell held already changes nothing: no
    // row edit starts, and the route is not marked modified.
    if (text == data(index, Qt::EditRole).toString())
        return true;
    // Text that cannot be written as Latin-1 is refused before the grid sees it, with its own
    // message.
    const std::optional<std::string> bytes = ToLatin1(text);
    if (!bytes) {
        emit cellRefused(index, text, Latin1Refusal(text));
        return false;
    }
    // The grid decides what is valid. A refusal leaves the cell unchanged and lets the view reopen
    // the editor with the rejected text.
    const CellCheck check = m_grid.StoreCell(index.row(), GridColumn(index.column()), *bytes);
    if (!check.accepted) {
        emit cellRefused(index, text, QString::fromLatin1(check.warning));
        return false;
    }
    // A value can change other cells of the row (a reset to 0 changes the action).
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

void EntryGridModel::BeginRows(int first, int removed, int inserted) {
    // For example, first = 3, removed = 2, inserted = 5 gives kept = 2, so rows 5–7 are announced
    // as inserted. With equal counts no begin call is made and m_pending stays None.
    const int kept = std::min(removed, inserted);
    if (inserted > removed) {
        m_pending = Pending::Insert;
        beginInsertRows({}, first + kept, first + inserted - 1);
    } else if (removed > inserted) {
        m_pending = Pending::Remove;
        beginRemoveRows({}, first + kept, first + removed - 1);
    }
}

void EntryGridModel::ApplyRows(int first, int removed, int inserted) {
    if (m_pending == Pending::Insert) {
        // For example, 5 − 2 adds 3 rows to the cached count.
        m_rows += inserted - removed;
        endInsertRows();
    } else if (m_pending == Pending::Remove) {
        m_rows -= removed - inserted;
        endRemoveRows();
    }
    m_pending = Pending::None;
    // Rows that were replaced in place are redrawn only. In the example above these are rows 3–4.
    const int kept = std::min(removed, inserted);
    if (kept > 0)
        emit dataChanged(index(first, 0), index(first + kept - 1, columnCount() - 1));
    // The append row shows defaults taken from the last entry.
    RowChanged(m_rows - 1);
    // Every row number from first down to the end shifts, so those headers are redrawn.
    if (inserted != removed)
        emit headerDataChanged(Qt::Vertical, first, m_rows - 1);
    // View column 0 is redrawn whenever the grid's AllowsLoopEdit answer flips.
    const bool severalLoops = m_grid.AllowsLoopEdit();
    if (severalLoops != m_severalLoops) {
        m_severalLoops = severalLoops;
        emit dataChanged(index(0, 0), index(m_rows - 1, 0));
    }
}

void EntryGridModel::BeginReset() {
    m_pending = Pending::Reset;
    beginResetModel();
}

void EntryGridModel::EndReset() {
    // A call without a matching BeginReset does nothing, so endResetModel is never called
    // unpaired.
    if (m_pending != Pending::Reset)
        return;
    m_pending = Pending::None;
    m_rows = m_grid.RowCount();
    m_severalLoops = m_grid.AllowsLoopEdit();
    endResetModel();
}

void EntryGridModel::RowChanged(int row) {
    // Rows outside the cached count are ignored. This covers -1 when no rows exist.
    if (row >= 0 && row < m_rows)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

} // namespace vr
