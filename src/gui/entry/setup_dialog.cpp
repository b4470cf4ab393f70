/*
 * Builds and runs the Setup dialog. The constructor fills line edits and check boxes from a
 * SetupFields value, lays them out with keyboard buddies, and ties the enabled state of the two
 * distance fields to the free-zone box. accept() gathers the fields back: it converts the titles
 * to Latin-1 and hands everything to ReadSetupFields with the settings the dialog was built with,
 * and it closes with Accepted only when each step succeeds. RunSetup loads the stored settings and
 * runs the dialog modally. It applies the result to the document unless the document's generation
 * changed while the dialog was open.
 */
#include "gui/entry/setup_dialog.h"

#include "gui/app/app_context.h"
#include "gui/shell/latin1.h"
#include "gui/shell/prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vr {

namespace {

// The edit is made without a parent; it becomes a child of the dialog once the layout holding it
// is installed on the dialog.
QLineEdit* Edit(const QString& objectName, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(objectName);
    return edit;
}

} // namespace

SetupDialog::SetupDialog(const SetupFields& fields, const ProgramSettings& settings,
                         QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("setupDialog"));
    setWindowTitle(tr("Route Sheet Setup"));

    m_title1 = Edit(QStringLiteral("title1"), FromLatin1(fields.title1));
    m_title2 = Edit(QStringLiteral("title2"), FromLatin1(fields.title2));
    m_title3 = Edit(QStringLiteral("title3"), FromLatin1(fields.title3));
    m_keyTime = Edit(QStringLiteral("keyTime"), QString::fromStdString(fields.keyTime));
    const QFontMetrics metrics(font());
    // Widths are measured in the dialog font, so they scale with it: at 7 px per 'x', the first
    // title is at least 280 px wide. The key time field is capped at the width of " 23:59 " plus
    // 16 px of slack.
    m_title1->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 40);
    m_keyTime->setMaximumWidth(metrics.horizontalAdvance(QStringLiteral(" 23:59 ")) + 16);

    m_timeOnLeft = new QCheckBox(tr("Time in &left column"));
    m_timeOnLeft->setObjectName(QStringLiteral("timeOnLeft"));
    m_timeOnLeft->setChecked(fields.timeOnLeft);
    m_showSpeeds = new QCheckBox(tr("Show &speed column"));
    m_showSpeeds->setObjectName(QStringLiteral("showSpeeds"));
    m_showSpeeds->setChecked(fields.showSpeeds);
    m_freeZone = new QCheckBox(tr("Free zone around &Resets"));
    m_freeZone->setObjectName(QStringLiteral("freeZone"));
    m_freeZone->setChecked(fields.freeZoneAroundResets);
    m_milesBefore = Edit(QStringLiteral("milesBefore"), QString::fromStdString(fields.milesBefore));
    m_milesAfter = Edit(QStringLiteral("milesAfter"), QString::fromStdString(fields.milesAfter));
    // Both distance edits are capped the same way, at the width of "00.000" plus 16 px.
    for (QLineEdit* distance : {m_milesBefore, m_milesAfter})
        distance->setMaximumWidth(metrics.horizontalAdvance(QStringLiteral("00.000")) + 16);

    auto* form = new QFormLayout;
    // Each label is its field's buddy, so the & letter in the label text moves the focus to that
    // field.
    const auto addRow = [form](const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(tr("&Title1"), m_title1);
    addRow(tr("T&itle2"), m_title2);
    addRow(tr("Ti&tle3"), m_title3);
    addRow(tr("&Key Time"), m_keyTime);

    auto* group = new QGroupBox(tr("Vavo Razer"));
    auto* settingsLayout = new QVBoxLayout(group);
    settingsLayout->addWidget(m_timeOnLeft);
    settingsLayout->addWidget(m_showSpeeds);
    settingsLayout->addWidget(m_freeZone);
    // A distance row is indented 24 px under the check boxes, with the edit before its label. The
    // trailing stretch keeps both at the left edge.
    const auto distanceRow = [settingsLayout](QLineEdit* edit, const QString& text) {
        auto* row = new QHBoxLayout;
        row->addSpacing(24);
        row->addWidget(edit);
        auto* label = new QLabel(text);
        label->setBuddy(edit);
        row->addWidget(label);
        row->addStretch(1);
        settingsLayout->addLayout(row);
    };
    distanceRow(m_milesBefore, tr("miles before reset"));
    distanceRow(m_milesAfter, tr("miles after reset"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetupDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(group);
    layout->addWidget(buttons);

    // The connection covers later toggles. The direct call sets the starting state from the box as
    // it was filled from fields.
    connect(m_freeZone, &QCheckBox::toggled, this, &SetupDialog::UpdateDistanceFields);
    UpdateDistanceFields();
}

void SetupDialog::UpdateDistanceFields() {
    m_milesBefore->setEnabled(m_freeZone->isChecked());
    m_milesAfter->setEnabled(m_freeZone->isChecked());
}

// OK only closes the dialog when every field reads. The titles are checked first, in order. The
// first title that cannot be held in Latin-1 gets a warning and the focus, and the dialog stays
// open without reaching ReadSetupFields.
void SetupDialog::accept() {
    SetupFields fields;
    QLineEdit* const titles[] = {m_title1, m_title2, m_title3};
    std::string* const targets[] = {&fields.title1, &fields.title2, &fields.title3};
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::string> bytes = ToLatin1(titles[i]->text());
        if (!bytes) {
            Prompts::Warning(this, Latin1Refusal(titles[i]->text()));
            titles[i]->setFocus();
            return;
        }
        *targets[i] = *bytes;
    }
    fields.keyTime = m_keyTime->text().toStdString();
    fields.timeOnLeft = m_timeOnLeft->isChecked();
    fields.showSpeeds = m_showSpeeds->isChecked();
    fields.freeZoneAroundResets = m_freeZone->isChecked();
    fields.milesBefore = m_milesBefore->text().toStdString();
    fields.milesAfter = m_milesAfter->text().toStdString();
    // m_read is assigned even when reading fails, so Result() is only meaningful after the dialog
    // returned Accepted.
    m_read = ReadSetupFields(fields, m_settings);
    if (!m_read.ok) {
        Prompts::Warning(this, QString::fromStdString(m_read.message));
        // MilesBefore and MilesAfter point to their own edits; any other failed field puts the
        // focus on the key time edit, with its text selected for retyping.
        QLineEdit* field = m_read.failed == SetupField::MilesBefore  ? m_milesBefore
                           : m_read.failed == SetupField::MilesAfter ? m_milesAfter
                                                                     : m_keyTime;
        field->setFocus();
        field->selectAll();
        return;
    }
    // This is the only path that closes the dialog with Accepted.
    QDialog::accept();
}

bool RunSetup(AppContext& app, QWidget* parent) {
    RouteDocument& document = app.document;
    // The dialog shows what is stored, not what the program last held.
    ProgramSettings stored = document.Settings();
    // The copy starts from the document's settings and is then loaded from app.store. The
    // document's own settings are left alone until ApplySetup.
    stored.Load(app.store);
    // The generation is taken before exec(), because the modal loop lets other events run while
    // the dialog is open.
    const std::uint64_t generation = document.Generation();
    SetupDialog dialog(SetupFieldsFor(document.Session().CurrentSetup(), stored), stored, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Another route came in while the dialog was open: what it shows
    // belongs to the route that is gone, and must not land in this one.
    if (document.Generation() != generation)
        return false;
    // The read values go to the document, together with the settings passed through
    // SetupSettings::Of.
    const SetupRead& read = dialog.Result();
    document.ApplySetup(read.values, SetupSettings::Of(read.settings));
    return true;
}

} // namespace vr
