#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace vr {

class EntryGrid;

// Editors of the data-entry grid: a choice from the eleven action labels on
// the append row's Action cell, a line edit elsewhere. Up and Down leave the
// editor as Enter does, so typing moves on as in a spreadsheet.
class EntryGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit EntryGridDelegate(EntryGrid& grid, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The editor made last, while it lives.
    QWidget* LastEditor() const { return m_lastEditor; }

signals:
    // The editor is being left by a key that moves the current cell.
    void leaveBy(int rowStep, int columnStep);

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    EntryGrid& m_grid;
    mutable QPointer<QWidget> m_lastEditor;
};

} // namespace vr
