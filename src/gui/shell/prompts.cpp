#include "gui/shell/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTreeView>

#include <algorithm>

namespace vr {

namespace {

struct Seam {
    bool testing = false;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> fileNames;
    QStringList shown;
    QString lastStart;
    std::function<void(const QString&)> whenShown;
};

Seam& TheSeam() {
    static Seam seam;
    return seam;
}

QString Caption() {
    return QStringLiteral("Vavo Razer");
}

void Record(const QString& text) {
    TheSeam().shown.append(text);
    if (TheSeam().whenShown)
        TheSeam().whenShown(text);
}

} // namespace

void Prompts::SetTesting(bool testing) {
    TheSeam().testing = testing;
}

void Prompts::SetNextAnswer(QMessageBox::StandardButton answer) {
    TheSeam().answers.push_back(answer);
}

void Prompts::SetNextFileName(const QString& name) {
    TheSeam().fileNames.push_back(name);
}

QString Prompts::LastDialogStart() {
    return TheSeam().lastStart;
}

QStringList& Prompts::Shown() {
    return TheSeam().shown;
}

void Prompts::SetWhenShown(std::function<void(const QString&)> look) {
    TheSeam().whenShown = std::move(look);
}

bool Prompts::NothingQueued() {
    return TheSeam().answers.empty() && TheSeam().fileNames.empty();
}

bool Prompts::TakeAnswer(QMessageBox::StandardButton& answer) {
    Seam& seam = TheSeam();
    if (!seam.answers.empty()) {
        answer = seam.answers.front();
        seam.answers.pop_front();
        return true;
    }
    if (seam.testing) {
        answer = QMessageBox::Cancel;
        return true;
    }
    return false;
}

bool Prompts::TakeFileName(QString& name) {
    Seam& seam = TheSeam();
    if (!seam.fileNames.empty()) {
        name = seam.fileNames.front();
        seam.fileNames.pop_front();
        return true;
    }
    if (seam.testing) {
        name.clear();
        return true;
    }
    return false;
}

namespace {

// A message box is as wide as its text, and a short text ("1 row pasted")
// left the window manager too little title bar for the caption beside its
// buttons ("Vav… azer"): the box is kept wide enough for the caption whole.
QMessageBox::StandardButton Ask(QMessageBox::Icon icon, QWidget* parent, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, Caption(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        // Room for the frame's icon and its three buttons beside the caption.
        const int width = metrics.horizontalAdvance(Caption()) + 12 * metrics.height();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QMessageBox::StandardButton Prompts::Question(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
    Record(text);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (TakeAnswer(answer))
        return answer;
    return Ask(QMessageBox::Question, parent, text, buttons, defaultButton);
}

void Prompts::Warning(QWidget* parent, const QString& text) {
    Record(text);
    if (TheSeam().testing)
        return;
    Ask(QMessageBox::Warning, parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

namespace {

// Qt's own file dialog opens too narrow for its columns ("255...tes",
// "13 Dec...:35:09"): wide enough for a long name, its size and its date.
void Widen(QFileDialog& dialog) {
    const QFontMetrics metrics(dialog.font());
    dialog.resize(std::max(dialog.width(), metrics.averageCharWidth() * 110),
                  std::max(dialog.height(), metrics.height() * 28));
    // Its detail view: the size, type and date columns as wide as they
    // need, the name taking the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < details->header()->count(); ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace

QString Prompts::FileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter, bool save) {
    TheSeam().lastStart = start;
    QString name;
    if (TakeFileName(name))
        return name;
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    Widen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QString Prompts::OpenFileName(QWidget* parent, const QString& caption, const QString& start,
                              const QString& filter) {
    // Qt's own dialog shows a name that is not UTF-8 with U+FFFD in it, and
    // would refuse it as missing when chosen: the caller finds the file
    // (FindShownFile), and a name that names nothing is refused by Open.
    return FileName(parent, caption, start, filter, false);
}

QString Prompts::SaveFileName(QWidget* parent, const QString& caption, const QString& start,
                              const QString& filter) {
    return FileName(parent, caption, start, filter, true);
}

} // namespace vr
