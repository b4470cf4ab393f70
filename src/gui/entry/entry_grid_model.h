#pragma once

#include "editing/entry_grid.h"

#include <QAbstractTableModel>

namespace vr {

// The data-entry grid's rows and cells for a QTableView. Column c of the
// view is column c + 1 of the grid (the view's own row header stands for the
// grid's column 0).
class EntryGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit EntryGridModel(EntryGrid& grid, QObject* parent = nullptr);

    static int GridColumn(int viewColumn) { return viewColumn + 1; }
    static int ViewColumn(int gridColumn) { return gridColumn - 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The document's entries will change and then did: rows [first, first +
    // removed) became [first, first + inserted). Only those rows, the append
    // row and, when the route gains or loses its second loop, the Loop
    // column are redrawn.
    void BeginRows(int first, int removed, int inserted);
    void ApplyRows(int first, int removed, int inserted);
    // A different route may come: every row anew.
    void BeginReset();
    void EndReset();
    // A row's cells changed without the document (its edits were dropped).
    void RowChanged(int row);

    EntryGrid& Grid() { return m_grid; }

signals:
    // A typed value was not taken: the text stays for the user to mend.
    void cellRefused(const QModelIndex& index, const QString& text, const QString& warning);

private:
    EntryGrid& m_grid;
    enum class Pending { None, Insert, Remove, Reset };
    int m_rows = 0;
    Pending m_pending = Pending::None;
    bool m_severalLoops = false;
};

} // namespace vr
