/*
 * Builds and runs the modal About box: the application icon, the product name in bold beside the
 * version text, and a short contact line, with an Ok button that accepts the dialog. The call
 * returns only once the box is closed.
 */
#include "gui/main_window/about_dialog.h"

#include "gui/shell/icons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace vr {

void ShowAboutDialog(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("aboutDialog"));
    dialog.setWindowTitle(QObject::tr("About Vavo Razer"));
    // The labels and the button box get no parent here; the grid layout on the dialog reparents
    // them, so they are deleted with the stack dialog.
    auto* icon = new QLabel;
    icon->setPixmap(MakeIcon(IconKind::App).pixmap(48, 48));
    auto* version =
        new QLabel(QStringLiteral("<b>%1</b> %2")
                       .arg(QString::fromLatin1(kProductName), QString::fromLatin1(kVersionText)));
    auto* contact = new QLabel(QObject::tr("Route sheets and roll charts for time-keeping "
                                           "enduro riders.\nQuestions and reports: your club's "
                                           "route sheet organiser."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QGridLayout(&dialog);
    // The icon spans two rows on the left, the two texts stack in the middle, and the Ok button
    // spans both rows on the right.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(contact, 1, 1);
    layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    dialog.exec();
}

} // namespace vr
