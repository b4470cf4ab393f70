#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

namespace vr {

// Every message box and file dialog of the program goes through here, so that
// tests can give the answers instead of a user: with an answer queued, the
// dialog is not shown and the answer is taken. Under test, a dialog without a
// queued answer is not shown either: it is recorded and answered "Cancel", so
// a test never hangs on a modal dialog.
class Prompts {
public:
    // Yes / No / Cancel and the like.
    static QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    static void Warning(QWidget* parent, const QString& text);

    // An empty name when the user cancels.
    static QString OpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                const QString& filter);
    static QString SaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                const QString& filter);

    // The seam for tests.
    static void SetTesting(bool testing);
    static void SetNextAnswer(QMessageBox::StandardButton answer);
    static void SetNextFileName(const QString& name);
    // Every text shown (or that would have been shown), oldest first.
    static QStringList& Shown();
    // The folder or name the last file dialog started from.
    static QString LastDialogStart();
    static bool NothingQueued();
    // Called with each text as it would show, while the program is as the
    // user would see it then (which windows are up); none when empty.
    static void SetWhenShown(std::function<void(const QString&)> look);

private:
    // Both file dialogs: the name a test gave, else the dialog's.
    static QString FileName(QWidget* parent, const QString& caption, const QString& start,
                            const QString& filter, bool save);
    static bool TakeAnswer(QMessageBox::StandardButton& answer);
    static bool TakeFileName(QString& name);
};

} // namespace vr
