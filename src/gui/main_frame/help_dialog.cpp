/*
 * Opens a modeless help window that shows an HTML page from the program's Qt resources. The window
 * is sized to about 80 average characters by 34 lines of its font and deletes itself when closed.
 */
#include "gui/main_frame/help_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vr {

void ShowHelpDialog(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("helpDialog"));
    dialog->setWindowTitle(QObject::tr("Vavo Razer Help"));
    auto* browser = new QTextBrowser;
    QFile page(QStringLiteral(":/vavorazer/help.html"));
    // When the resource cannot be opened, the browser stays empty but the dialog still shows.
    if (page.open(QIODevice::ReadOnly))
        browser->setHtml(QString::fromUtf8(page.readAll()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    const QFontMetrics metrics(dialog->font());
    dialog->resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80, metrics.height() * 34);
    dialog->show();
}

} // namespace vr
