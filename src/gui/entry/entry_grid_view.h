#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

namespace vr {

class EntryGrid;
class EntryGridModel;
class EntryGridDelegate;

// The data-entry grid on screen. Typing starts an edit; Enter, Tab and the
// arrow keys move on; a refused value shows its warning and stays in the
// cell for the user to mend; leaving a row stores it; Escape drops the row's
// edits; Delete removes the selected whole rows.
class EntryGridView : public QTableView {
    Q_OBJECT

public:
    explicit EntryGridView(EntryGrid& grid, QWidget* parent = nullptr);

    EntryGridModel* GridModel() const { return m_model; }
    // Stores what is being typed and the row being edited; false when a
    // typed value was refused (the user has been told and the cell stays).
    bool CommitPendingEdits();
    // Drops the edits of a row not yet stored (an open editor's too); true
    // when there were any.
    bool DropPendingEdits();
    bool HasPendingEdits() const;
    // A different route: the grid starts over on its first row.
    void Reload();
    // The rows changed under the current row (a paste, an undo): tells the
    // document which entry it shows now, for the windows that follow it.
    void AnnounceCurrentEntry();
    // Undo or Redo touched this row: it becomes current.
    void FocusRow(int row);
    // The chosen rows (whole rows, else the rows of the chosen cells, else
    // the current row) as tab-separated text.
    QString CopyRows() const;
    // Adds the rows of tab-separated text as one step; says which lines were
    // not taken and why.
    void PasteRows(const QString& text);
    // Moves the current entry up (-1) or down (+1) among entries at its place.
    void MoveRow(int direction);
    // Deletes the rows that are selected whole; false when none was.
    bool DeleteSelectedRows();
    // The width that shows every column without a horizontal scroll bar.
    int FullWidth() const;
    void SizeColumns();

signals:
    void statusHint(const QString& text);
    // Whether the current entry can move up or down among its neighbours.
    void moveButtonsChanged(bool up, bool down);
    // A row's edits started, were stored or were dropped.
    void pendingEditsChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The focus moving between the grid and its cell editor (twice a typed
    // cell), or the window being activated or deactivated, changes the look
    // of the current cell at most: Qt's handler runs without painting, and
    // only the current row is painted again.
    template <typename Handler> void CellsOnly(Handler handler);
    void OnCellRefused(const QModelIndex& index, const QString& text, const QString& warning);
    void ReopenRefused();
    void MoveBy(int rowStep, int columnStep);
    void SetCurrent(int row, int viewColumn);
    // Stores the row being left; false when it cannot be stored yet (its
    // cell to mend is current again and the user is told why).
    bool LeaveRow();
    void AnnounceCurrentRow(int row);

    EntryGrid& m_grid;
    EntryGridModel* m_model;
    EntryGridDelegate* m_delegate;
    bool m_redirecting = false;
    int m_tabRow = -1;    // the row where Tab moves began, -1 when none did
    int m_tabOrigin = -1; // and the view column they began in
    int m_pendingRowStep = 0;
    int m_pendingColumnStep = 0;
    bool m_refused = false;
    bool m_reopenPending = false;
    QString m_refusedWarning;
    QPersistentModelIndex m_refusedIndex;
    QString m_refusedText;
};

} // namespace vr
