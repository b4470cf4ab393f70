#pragma once

#include "editing/setup_values.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace vr {

struct AppContext;

// "Route Sheet Setup": the three titles and the key time of the document,
// and the roll chart and free zone settings. OK reads every field back; the
// first that does not read keeps the dialog open on it, and nothing is saved.
class SetupDialog : public QDialog {
    Q_OBJECT

public:
    SetupDialog(const SetupFields& fields, const ProgramSettings& settings,
                QWidget* parent = nullptr);

    // After OK: what was read back.
    const SetupRead& Result() const { return m_read; }

    void accept() override;

private:
    void UpdateDistanceFields();

    ProgramSettings m_settings;
    SetupRead m_read;
    QLineEdit* m_title1;
    QLineEdit* m_title2;
    QLineEdit* m_title3;
    QLineEdit* m_keyTime;
    QCheckBox* m_timeOnLeft;
    QCheckBox* m_showSpeeds;
    QCheckBox* m_freeZone;
    QLineEdit* m_milesBefore;
    QLineEdit* m_milesAfter;
};

// The document's Setup: loads the settings from the store, runs the dialog,
// and on OK applies the titles and key time to the document, saves the
// settings and tells every window. Returns whether OK was pressed.
bool RunSetup(AppContext& app, QWidget* parent);

} // namespace vr
