#pragma once

#include <QStringList>
#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QToolButton;
class QPushButton;

namespace vr {

struct AppContext;
class EntryGrid;
class EntryGridView;

// The data-entry form: the grid, the route's totals, the "Messages" list of
// the calculation, the Move row buttons and Setup. It shows what the
// document's last calculation gave.
class DataEntryForm : public QWidget {
    Q_OBJECT

public:
    explicit DataEntryForm(AppContext& app, QWidget* parent = nullptr);
    ~DataEntryForm() override;

    EntryGridView* Grid() const { return m_grid; }
    // Stores what is being typed; false when a typed value was refused.
    bool CommitPendingEdits();
    // Setup: the dialog, and on OK the change to the document.
    void DoSetup();

signals:
    void statusHint(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowRecalculation();
    std::array<QLabel*, 6> TotalFields() const;
    void FitTotals();
    void EnableMoveButtons(bool up, bool down);

    AppContext& m_app;
    std::unique_ptr<EntryGrid> m_entryGrid;
    EntryGridView* m_grid;
    QLabel* m_keyTime;
    QLabel* m_endTime;
    QLabel* m_totalFreeTime;
    QLabel* m_endMileage;
    QLabel* m_groundMiles;
    QLabel* m_totalResets;
    QLabel* m_moveLabel;
    QToolButton* m_moveUp;
    QToolButton* m_moveDown;
    QPushButton* m_setup;
    QListWidget* m_messages;
    QStringList m_shownMessages;
};

} // namespace vr
