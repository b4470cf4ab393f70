#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QToolButton;
class QPushButton;

namespace vr {

struct AppContext;
class EntryGrid;
class EntryGridView;

// The data-entry form: the grid, the route's totals, the "Messages" list of
// the calculation, the Move row buttons and Setup. It recalculates on every
// change and tells the two output windows to rebuild.
class CRsForm : public QWidget {
    Q_OBJECT

public:
    explicit CRsForm(AppContext& app, QWidget* parent = nullptr);
    ~CRsForm() override;

    EntryGridView* Grid() const { return m_grid; }
    // Stores what is being typed; false when a typed value was refused.
    bool CommitPendingEdits();
    // The document was replaced: the grid starts over on its first row.
    void DocumentReplaced();

signals:
    void statusHint(const QString& text);
    // Totals and messages were brought up to date.
    void recalculated();

protected:
    bool event(QEvent* event) override;

private:
    void Recalculate();
    void EnableMoveButtons(bool up, bool down);
    void DoSetup();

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
};

} // namespace vr
