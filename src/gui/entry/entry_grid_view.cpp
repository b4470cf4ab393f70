#include "gui/entry/entry_grid_view.h"

#include "editing/entry_grid.h"
#include "editing/row_clipboard.h"
#include "gui/entry/action_choice.h"
#include "gui/entry/entry_grid_delegate.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/grid_header.h"
#include "gui/shell/latin1.h"
#include "gui/shell/prompts.h"
#include "gui/shell/step_progress.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace vr {

EntryGridView::EntryGridView(EntryGrid& grid, QWidget* parent)
    : QTableView(parent), m_grid(grid), m_model(new EntryGridModel(grid, this)),
      m_delegate(new EntryGridDelegate(grid, this)) {
    setObjectName(QStringLiteral("entryGrid"));
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click on the current cell opens no editor: a delayed one would take
    // the keys typed meanwhile from the editor that typing opened.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true); // the value column
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    SizeColumns();

    connect(m_model, &EntryGridModel::cellRefused, this, &EntryGridView::OnCellRefused);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this] { emit pendingEditsChanged(); });
    connect(m_delegate, &EntryGridDelegate::leaveBy, this, [this](int rowStep, int columnStep) {
        m_pendingRowStep = rowStep;
        m_pendingColumnStep = columnStep;
    });
}

void EntryGridView::SizeColumns() {
    // The widths of a 96 dpi screen, widened where this font needs more.
    const QFontMetrics metrics(font());
    const int pad = metrics.horizontalAdvance(QLatin1Char('x')) + 4;
    const QString widest[] = {QStringLiteral("Loop"), QStringLiteral("999.99"),
                              QStringLiteral("Reset to 0"), QStringLiteral("999.99  miles")};
    for (int column = 0; column < 4; ++column) {
        const int fixed = kGridColumnWidths[EntryGridModel::GridColumn(column)];
        setColumnWidth(column, std::max(fixed, metrics.horizontalAdvance(widest[column]) + pad));
    }
    // The append row's choice of action shows every label whole.
    const int action = EntryGridModel::ViewColumn(kGridAction);
    setColumnWidth(action, std::max(columnWidth(action), ActionChoice::FullWidth(this)));
    // Wide enough for the row numbers of the largest file the program
    // reads (six digits), so the width never changes.
    verticalHeader()->setFixedWidth(
        std::max(kGridColumnWidths[0], metrics.horizontalAdvance(QStringLiteral("999999")) + pad));
    verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
}

int EntryGridView::FullWidth() const {
    const int header =
        std::max(verticalHeader()->minimumWidth(), verticalHeader()->sizeHint().width());
    int width = header + 2 * frameWidth();
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += columnWidth(column);
    const int scrollBar = std::max(verticalScrollBar()->sizeHint().width(),
                                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    return width + scrollBar;
}

void EntryGridView::SetCurrent(int row, int viewColumn) {
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    viewColumn = std::clamp(viewColumn, 0, m_model->columnCount() - 1);
    setCurrentIndex(m_model->index(row, viewColumn));
}

void EntryGridView::AnnounceCurrentRow(int row) {
    const CurrentRowInfo info = m_grid.SetCurrentRow(row);
    emit moveButtonsChanged(info.canMoveUp, info.canMoveDown);
}

bool EntryGridView::LeaveRow() {
    const std::optional<int> edited = m_grid.EditedRow();
    if (!edited)
        return true;
    if (const std::optional<RowProblem> problem = m_grid.CheckRow()) {
        // Not stored: the cell to mend becomes current, with the reason.
        const QModelIndex mend =
            m_model->index(*edited, EntryGridModel::ViewColumn(problem->column));
        m_redirecting = true;
        setCurrentIndex(mend);
        m_redirecting = false;
        m_grid.SetCurrentRow(*edited);
        const QString message = QString::fromLatin1(problem->message.c_str());
        QTimer::singleShot(0, this, [this, message, mend = QPersistentModelIndex(mend)] {
            Prompts::Warning(this, message);
            if (mend.isValid() && currentIndex() == mend)
                edit(mend);
        });
        return false;
    }
    // The document tells the model which rows the stored row changed.
    if (!m_grid.StoreRow())
        m_model->RowChanged(*edited); // stored as it was: only the row's look
    emit pendingEditsChanged();
    return true;
}

void EntryGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_redirecting || !current.isValid())
        return;
    if (previous.isValid() && previous.row() != current.row()) {
        const int column = current.column();
        const int row = current.row();
        if (!LeaveRow())
            return; // the row that was left is current again, its problem shown
        // Storing sorts the rows; the current cell keeps its row number.
        if (currentIndex() != m_model->index(row, column)) {
            m_redirecting = true;
            setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), column));
            m_redirecting = false;
        }
    }
    const QModelIndex now = currentIndex();
    const int gridColumn = EntryGridModel::GridColumn(now.column());
    int target = m_grid.RedirectColumn(now.row(), gridColumn);
    if (target != gridColumn && previous.isValid() && previous.row() == now.row())
        target =
            m_grid.StepColumn(now.row(), EntryGridModel::GridColumn(previous.column()), gridColumn);
    if (target != gridColumn) {
        const QModelIndex redirected =
            m_model->index(now.row(), EntryGridModel::ViewColumn(target));
        m_redirecting = true;
        // The selection stays: rows chosen by their numbers stay chosen whole.
        selectionModel()->setCurrentIndex(redirected, QItemSelectionModel::NoUpdate);
        m_redirecting = false;
        // A click on a cell selects the cell it landed on after this: select
        // the cell the current cell went to instead, once the click is
        // handled, unless whole rows were chosen.
        QTimer::singleShot(0, this, [this, redirected = QPersistentModelIndex(redirected)] {
            if (redirected.isValid() && currentIndex() == redirected &&
                selectionModel()->selectedRows().isEmpty())
                selectionModel()->select(redirected, QItemSelectionModel::ClearAndSelect);
        });
    }
    AnnounceCurrentRow(currentIndex().row());
}

void EntryGridView::MoveBy(int rowStep, int columnStep) {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    int row = current.row() + rowStep;
    int column = current.column() + columnStep;
    // As in a spreadsheet: Enter after Tabs goes on to the next row's cell
    // below the one where the Tabs began.
    const bool tabbing = m_tabRow == current.row() && m_tabOrigin >= 0;
    if (rowStep == 1 && columnStep == 0 && tabbing)
        column = m_tabOrigin;
    if (columnStep == 1 && rowStep == 0) {
        if (!tabbing)
            m_tabOrigin = current.column();
        m_tabRow = current.row();
    } else {
        m_tabRow = -1;
    }
    const int columns = m_model->columnCount();
    if (column >= columns) { // Tab past the value: the next row
        column = 0;
        ++row;
    } else if (column < 0) {
        column = columns - 1;
        --row;
    }
    if (row >= m_model->rowCount() && current.row() == m_grid.AppendRow() &&
        m_grid.EditedRow() == current.row()) {
        // Down from a filled append row stores it, and a new append row follows.
        if (!LeaveRow())
            return;
    }
    if (row < 0 || row >= m_model->rowCount())
        return;
    // A new row starts at its Mile, the first thing a rider types.
    if (rowStep == 1 && columnStep == 0 && !tabbing && row == m_grid.AppendRow())
        column = EntryGridModel::ViewColumn(kGridMile);
    if (columnStep != 0 && row == current.row()) {
        const int from = EntryGridModel::GridColumn(current.column());
        column = EntryGridModel::ViewColumn(
            m_grid.StepColumn(row, from, EntryGridModel::GridColumn(column)));
    }
    SetCurrent(row, column);
}

void EntryGridView::OnCellRefused(const QModelIndex& index, const QString& text,
                                  const QString& warning) {
    m_refused = true;
    m_refusedIndex = index;
    m_refusedText = text;
    m_refusedWarning = warning;
}

void EntryGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Moving on is ours to do: Qt's own hint would open the next editor.
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    QTableView::closeEditor(editor, hint);
    const int rowStep = m_pendingRowStep;
    const int columnStep = m_pendingColumnStep;
    m_pendingRowStep = 0;
    m_pendingColumnStep = 0;
    if (m_refused) {
        m_refused = false;
        // Told once the editor is gone, so the message box cannot make the
        // editor lose its focus and commit the same text a second time.
        if (!m_reopenPending) {
            m_reopenPending = true;
            QTimer::singleShot(0, this, &EntryGridView::ReopenRefused);
        }
        return;
    }
    if (rowStep != 0 || columnStep != 0)
        MoveBy(rowStep, columnStep);
}

void EntryGridView::ReopenRefused() {
    m_reopenPending = false;
    const QModelIndex index = m_refusedIndex;
    if (!index.isValid())
        return;
    if (!m_refusedWarning.isEmpty())
        Prompts::Warning(this, m_refusedWarning);
    // The cell becomes current again with what was typed, for the user to mend.
    setCurrentIndex(index);
    edit(index);
    if (auto* line = qobject_cast<QLineEdit*>(m_delegate->LastEditor())) {
        line->setText(m_refusedText);
        line->selectAll();
    }
}

bool EntryGridView::CommitPendingEdits() {
    if (m_reopenPending)
        return false;
    if (state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = m_delegate->LastEditor()) {
            m_refused = false;
            commitData(editor);
            const bool refused = m_refused;
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            if (refused)
                return false;
        }
    }
    return LeaveRow();
}

bool EntryGridView::HasPendingEdits() const {
    return state() == QAbstractItemView::EditingState || m_grid.EditedRow().has_value();
}

bool EntryGridView::DropPendingEdits() {
    bool dropped = false;
    if (state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = m_delegate->LastEditor()) {
            // Closed without committing: what was typed goes.
            QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            dropped = true;
        }
    }
    m_reopenPending = false;
    m_refusedIndex = QPersistentModelIndex();
    if (const std::optional<int> row = m_grid.EditedRow()) {
        m_grid.CancelRow();
        m_model->RowChanged(*row);
        dropped = true;
    }
    if (dropped)
        emit pendingEditsChanged();
    return dropped;
}

void EntryGridView::Reload() {
    m_grid.CancelRow();
    m_reopenPending = false;
    m_refusedIndex = QPersistentModelIndex();
    m_tabRow = -1;
    m_redirecting = true;
    SetCurrent(0, EntryGridModel::ViewColumn(kGridValue));
    m_redirecting = false;
    AnnounceCurrentRow(currentIndex().row());
    setFocus(); // after Open or New the rider types into the grid
    emit pendingEditsChanged();
}

QString EntryGridView::CopyRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty()) // no whole rows chosen: the rows of the chosen cells
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
            rows.push_back(index.row());
    if (rows.empty() && currentIndex().isValid())
        rows.push_back(currentIndex().row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return FromLatin1(RowsAsText(m_grid, rows));
}

void EntryGridView::PasteRows(const QString& text) {
    if (!CommitPendingEdits())
        return;
    const std::optional<std::string> bytes = ToLatin1(text);
    if (!bytes) {
        Prompts::Warning(this, Latin1Refusal(text));
        return;
    }
    // A large paste is read as a large file is opened: on a thread, with
    // progress and Cancel when it takes a while, stopping as soon as it
    // would make the route larger than a route sheet file may be, and
    // asking before it adds more rows than any route has.
    StepProgress progress(this, tr("Pasting"), DocumentSession::PaceOfOpening(bytes->size()));
    PasteRead read;
    const std::size_t room = m_grid.PasteRoom();
    if (!progress.Run(
            tr("Reading the pasted rows\u2026"),
            [&](const ReadProgress& report) { read = ReadPastedRows(*bytes, room, report); }) ||
        read.stopped)
        return;
    if (read.tooLarge) {
        Prompts::Warning(this, tr(EntryGrid::kPasteTooLarge));
        return;
    }
    if (read.entries.size() > DocumentSession::kUnusuallyManyEntries &&
        Prompts::Question(this,
                          tr("Paste %1 rows? That is far more than any enduro route (a "
                             "three-loop club route has about 150). Every change to it will be "
                             "slow.")
                              .arg(static_cast<qulonglong>(read.entries.size())),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    progress.Finishing();
    if (m_grid.PasteEntries(read.entries))
        emit statusHint(read.entries.size() == 1 ? tr("1 row pasted")
                                                 : tr("%1 rows pasted").arg(read.entries.size()));
    if (const std::string message = PasteRefusalMessage(read); !message.empty())
        Prompts::Warning(this, FromLatin1(message));
}

void EntryGridView::AnnounceCurrentEntry() {
    if (currentIndex().isValid())
        AnnounceCurrentRow(currentIndex().row());
}

void EntryGridView::FocusRow(int row) {
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    const int column =
        currentIndex().isValid() ? EntryGridModel::GridColumn(currentIndex().column()) : kGridValue;
    m_redirecting = true;
    SetCurrent(row, EntryGridModel::ViewColumn(m_grid.RedirectColumn(row, column)));
    m_redirecting = false;
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
    AnnounceCurrentRow(row);
}

void EntryGridView::MoveRow(int direction) {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !CommitPendingEdits())
        return;
    const std::optional<int> moved = m_grid.MoveRow(current.row(), direction);
    if (!moved)
        return;
    m_redirecting = true;
    setCurrentIndex(m_model->index(*moved, current.column()));
    m_redirecting = false;
    AnnounceCurrentRow(*moved);
}

bool EntryGridView::DeleteSelectedRows() {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return false;
    std::vector<EntryGrid::RowBlock> blocks;
    for (const QModelIndex& index : rows)
        blocks.push_back({index.row(), index.row()});
    const int currentRow = currentIndex().isValid() ? currentIndex().row() : 0;
    const std::optional<int> row = m_grid.DeleteRows(blocks, currentRow);
    if (!row)
        return true;
    clearSelection();
    m_redirecting = true;
    const int column = m_grid.RedirectColumn(*row, kGridLoop);
    setCurrentIndex(m_model->index(*row, EntryGridModel::ViewColumn(column)));
    m_redirecting = false;
    AnnounceCurrentRow(*row);
    return true;
}

void EntryGridView::keyPressEvent(QKeyEvent* event) {
    if (state() != QAbstractItemView::EditingState) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            MoveBy(1, 0);
            return;
        case Qt::Key_Tab:
            MoveBy(0, 1);
            return;
        case Qt::Key_Backtab:
            MoveBy(0, -1);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (event->modifiers() == Qt::NoModifier) {
                MoveBy(event->key() == Qt::Key_Down ? 1 : -1, 0);
                return;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (event->modifiers() == Qt::NoModifier) {
                MoveBy(0, event->key() == Qt::Key_Right ? 1 : -1);
                return;
            }
            break;
        case Qt::Key_Escape:
            DropPendingEdits();
            return;
        case Qt::Key_Delete:
            if (!DeleteSelectedRows())
                emit statusHint(
                    tr("To delete rows, select them whole by their numbers, then press Delete."));
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

template <typename Handler> void EntryGridView::CellsOnly(Handler handler) {
    // Qt's focus handlers ask for the whole widget and all its cells to be
    // drawn again; what focus changes is the current cell's look only.
    const bool disabled = testAttribute(Qt::WA_UpdatesDisabled);
    const bool cellsDisabled = viewport()->testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    handler();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, cellsDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, disabled);
    const QModelIndex current = currentIndex();
    if (current.isValid())
        viewport()->update(0, rowViewportPosition(current.row()), viewport()->width(),
                           rowHeight(current.row()));
}

bool EntryGridView::viewportEvent(QEvent* event) {
    // Qt paints every cell again when the window is activated or
    // deactivated. Where the palette has one look for both, only the
    // current cell and the selected rows can look different.
    const QEvent::Type type = event->type();
    if ((type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) ||
        !palette().isEqual(QPalette::Active, QPalette::Inactive))
        return QTableView::viewportEvent(event);
    bool handled = false;
    CellsOnly([&] { handled = QTableView::viewportEvent(event); });
    if (selectionModel())
        viewport()->update(visualRegionForSelection(selectionModel()->selection()));
    return handled;
}

void EntryGridView::focusInEvent(QFocusEvent* event) {
    CellsOnly([&] { QTableView::focusInEvent(event); });
}

void EntryGridView::focusOutEvent(QFocusEvent* event) {
    CellsOnly([&] { QTableView::focusOutEvent(event); });
}

} // namespace vr
