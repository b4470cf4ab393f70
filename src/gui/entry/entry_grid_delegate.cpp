/*
 * Builds and feeds the editors of the data-entry grid. Each cell gets either an ActionChoice or
 * Qt's default editor, chosen from the grid's look for that cell. The editor made last is kept in
 * a guarded pointer so the view can reach it later. Navigation keys pressed inside an editor are
 * caught here: the delegate reports the step with leaveBy, then commits and closes the editor, and
 * the view performs the move when its closeEditor runs.
 */
#include "gui/entry/entry_grid_delegate.h"

#include "editing/entry_grid.h"
#include "gui/entry/action_choice.h"
#include "gui/entry/entry_grid_model.h"
#include "route/action_vocabulary.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vr {

EntryGridDelegate::EntryGridDelegate(EntryGrid& grid, QObject* parent)
    : QStyledItemDelegate(parent), m_grid(grid) {}

QWidget* EntryGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // The view has no column for the grid's column 0, so the view column is shifted before the
    // grid is asked about the cell.
    const int column = EntryGridModel::GridColumn(index.column());
    if (m_grid.Cell(index.row(), column).dropDown) {
        auto* combo = new ActionChoice(parent);
        m_lastEditor = combo;
        return combo;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The object name lets the cell's line edit be told apart from other line edits, for example
    // by a style sheet.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setObjectName(QStringLiteral("cellEditor"));
    m_lastEditor = editor;
    return editor;
}

void EntryGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The combo shows the label the cell already holds.
        combo->setCurrentText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void EntryGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Only a real choice is stored; looking at the list changes nothing.
        if (combo->currentText() != index.data(Qt::EditRole).toString())
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool EntryGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool combo = qobject_cast<QComboBox*>(editor) != nullptr;
        int rowStep = 0;
        int columnStep = 0;
        // In a combo, Up and Down keep their usual job of stepping through the choices. With a
        // zero step they fall through to the base filter and never leave the editor.
        switch (key->key()) {
        case Qt::Key_Up:
            rowStep = combo ? 0 : -1;
            break;
        case Qt::Key_Down:
            rowStep = combo ? 0 : 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            rowStep = 1;
            break;
        case Qt::Key_Tab:
            columnStep = 1;
            break;
        case Qt::Key_Backtab:
            columnStep = -1;
            break;
        default:
            break;
        }
        // leaveBy is emitted first so the step is recorded before the commit and close. Closing
        // then finds a move waiting to be made. Returning true keeps Qt from also handling the
        // key.
        if (rowStep != 0 || columnStep != 0) {
            emit leaveBy(rowStep, columnStep);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace vr
