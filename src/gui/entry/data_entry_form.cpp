#include "gui/entry/data_entry_form.h"

#include "editing/entry_grid.h"
#include "gui/app/app_context.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/entry/setup_dialog.h"
#include "gui/shell/icons.h"
#include "gui/shell/latin1.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace vr {

namespace {

// Room for a text in a totals field: its frame and a margin either side.
int TotalWidthFor(const QLabel* field, const QString& text) {
    return field->fontMetrics().horizontalAdvance(text) + 2 * field->frameWidth() + 10;
}

// Qt paints a list's every line again when its window is activated or
// deactivated. The messages list has nothing to select and never the focus,
// so with one palette for both states its look stays as it is.
class SameLookActiveOrNot : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        return (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) &&
               static_cast<QWidget*>(watched)->palette().isEqual(QPalette::Active,
                                                                 QPalette::Inactive);
    }
};

QLabel* TotalField(const QString& objectName) {
    auto* field = new QLabel;
    field->setObjectName(objectName);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

DataEntryForm::DataEntryForm(AppContext& app, QWidget* parent)
    : QWidget(parent), m_app(app), m_entryGrid(std::make_unique<EntryGrid>(app.document)) {
    setObjectName(QStringLiteral("rsForm"));
    m_grid = new EntryGridView(*m_entryGrid, this);
    connect(m_grid, &EntryGridView::statusHint, this, &DataEntryForm::statusHint);
    connect(m_grid, &EntryGridView::moveButtonsChanged, this, &DataEntryForm::EnableMoveButtons);

    m_keyTime = TotalField(QStringLiteral("keyTime"));
    m_endTime = TotalField(QStringLiteral("endTime"));
    m_totalFreeTime = TotalField(QStringLiteral("totalFreeTime"));
    m_endMileage = TotalField(QStringLiteral("endMileage"));
    m_groundMiles = TotalField(QStringLiteral("groundMiles"));
    m_totalResets = TotalField(QStringLiteral("totalResets"));
    FitTotals();

    auto* totals = new QGridLayout;
    totals->setHorizontalSpacing(4);
    const std::pair<const char*, QLabel*> rows[] = {
        {"Key Time", m_keyTime},
        {"End time", m_endTime},
        {"Total Free Time", m_totalFreeTime},
        {"End Mileage", m_endMileage},
        {"Ground Miles", m_groundMiles},
        {"Total Resets", m_totalResets},
    };
    int row = 0;
    for (const auto& [text, field] : rows) {
        auto* label = new QLabel(QString::fromLatin1(text));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(label, row, 0);
        totals->addWidget(field, row, 1);
        ++row;
    }

    m_setup = new QPushButton(tr("S&etup"));
    m_setup->setObjectName(QStringLiteral("setupButton"));
    totals->addWidget(m_setup, row++, 0, 1, 2, Qt::AlignRight);
    connect(m_setup, &QPushButton::clicked, this, &DataEntryForm::DoSetup);

    m_moveLabel = new QLabel(tr("Move row"));
    m_moveLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_moveUp = new QToolButton;
    m_moveUp->setObjectName(QStringLiteral("moveUp"));
    m_moveUp->setIcon(MakeIcon(IconKind::MoveUp));
    m_moveUp->setToolTip(tr("Move the entry up among entries at the same mile"));
    m_moveDown = new QToolButton;
    m_moveDown->setObjectName(QStringLiteral("moveDown"));
    m_moveDown->setIcon(MakeIcon(IconKind::MoveDown));
    m_moveDown->setToolTip(tr("Move the entry down among entries at the same mile"));
    auto* moveButtons = new QVBoxLayout;
    moveButtons->setSpacing(2);
    moveButtons->addWidget(m_moveUp);
    moveButtons->addWidget(m_moveDown);
    totals->addWidget(m_moveLabel, row, 0);
    totals->addLayout(moveButtons, row, 1, Qt::AlignLeft);
    ++row;
    totals->setRowStretch(row, 1);
    connect(m_moveUp, &QToolButton::clicked, this, [this] { m_grid->MoveRow(-1); });
    connect(m_moveDown, &QToolButton::clicked, this, [this] { m_grid->MoveRow(+1); });

    auto* heading = new QLabel(tr("Route Sheet &Data Entry"));
    heading->setBuddy(m_grid);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(heading);
    gridColumn->addWidget(m_grid, 1);
    // At least wide enough for every column; the room a larger or maximised
    // window gains goes to the grid's value column, where notes are cut.
    m_grid->setMinimumWidth(m_grid->FullWidth());

    auto* top = new QHBoxLayout;
    top->addLayout(totals);
    top->addSpacing(6);
    top->addLayout(gridColumn, 1);

    auto* messagesLabel = new QLabel(tr("Messages"));
    m_messages = new QListWidget;
    m_messages->setObjectName(QStringLiteral("messages"));
    m_messages->setSelectionMode(QAbstractItemView::NoSelection);
    m_messages->setFocusPolicy(Qt::NoFocus);
    m_messages->viewport()->installEventFilter(new SameLookActiveOrNot(m_messages));
    m_messages->setFixedHeight(QFontMetrics(m_messages->font()).height() * 5 + 8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top, 1);
    layout->addWidget(messagesLabel);
    layout->addWidget(m_messages);

    // The grid's rows first, then the totals: the order the signals come in.
    DocumentAdapter& adapter = m_app.adapter;
    EntryGridModel* model = m_grid->GridModel();
    connect(&adapter, &DocumentAdapter::documentAboutToBeReplaced, model,
            &EntryGridModel::BeginReset);
    connect(&adapter, &DocumentAdapter::documentReplaceEnded, model, &EntryGridModel::EndReset);
    connect(&adapter, &DocumentAdapter::documentReplaced, m_grid, &EntryGridView::Reload);
    connect(&adapter, &DocumentAdapter::entriesAboutToChange, model, &EntryGridModel::BeginRows);
    connect(&adapter, &DocumentAdapter::entriesChanged, model, &EntryGridModel::ApplyRows);
    // The current row may show another entry now, though it did not move.
    connect(&adapter, &DocumentAdapter::entriesChanged, m_grid,
            &EntryGridView::AnnounceCurrentEntry);
    connect(&adapter, &DocumentAdapter::recalculated, this, &DataEntryForm::ShowRecalculation);
    connect(&adapter, &DocumentAdapter::focusRowRequested, m_grid, &EntryGridView::FocusRow);

    // The first activation: buttons off until the grid says, grid focused.
    EnableMoveButtons(false, false);
    m_grid->setCurrentIndex(m_grid->GridModel()->index(0, EntryGridModel::ViewColumn(kGridValue)));
    m_grid->setFocus();
    ShowRecalculation();
}

DataEntryForm::~DataEntryForm() {
    // The view, its model and delegate refer to the grid rules: they go first.
    delete m_grid;
    m_grid = nullptr;
}

bool DataEntryForm::CommitPendingEdits() {
    return m_grid->CommitPendingEdits();
}

void DataEntryForm::EnableMoveButtons(bool up, bool down) {
    m_moveUp->setEnabled(up);
    m_moveDown->setEnabled(down);
    m_moveLabel->setEnabled(up || down);
}

std::array<QLabel*, 6> DataEntryForm::TotalFields() const {
    return {m_keyTime, m_endTime, m_totalFreeTime, m_endMileage, m_groundMiles, m_totalResets};
}

void DataEntryForm::FitTotals() {
    // Fixed in size, a field takes a new total without laying the form out
    // again after every stored row. One width for
    // all, so that they stay one column: room for any ordinary total, or for
    // the longest one shown.
    int width = 0;
    for (const QLabel* field : TotalFields())
        width = std::max({width, TotalWidthFor(field, QStringLiteral("8888.88")),
                          TotalWidthFor(field, field->text())});
    for (QLabel* field : TotalFields())
        field->setFixedSize(width, field->fontMetrics().height() + 2 * field->frameWidth() +
                                       2 * field->margin());
}

void DataEntryForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitTotals();
}

void DataEntryForm::ShowRecalculation() {
    const Recalculation& recalc = m_app.document.LastRecalculation();
    const RouteTotals& totals = recalc.totals;
    // In the order of the fields.
    const std::array<const std::string*, 6> texts = {&totals.keyTime,       &totals.endTime,
                                                     &totals.totalFreeTime, &totals.endMileage,
                                                     &totals.groundMiles,   &totals.totalResets};
    bool wider = false;
    const std::array<QLabel*, 6> fields = TotalFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString text = QString::fromStdString(*texts[i]);
        if (text == fields[i]->text())
            continue;
        fields[i]->setText(text);
        wider = wider || TotalWidthFor(fields[i], text) > fields[i]->width();
    }
    if (wider)
        FitTotals();
    // Most edits leave the messages as they were: the list is only redone
    // when they changed.
    QStringList messages;
    for (const std::string& message : recalc.messages)
        messages << FromLatin1(message);
    if (messages != m_shownMessages) {
        m_messages->clear();
        m_messages->addItems(messages);
        m_shownMessages = messages;
    }
}

void DataEntryForm::DoSetup() {
    if (!CommitPendingEdits())
        return;
    RunSetup(m_app, window());
}

} // namespace vr
