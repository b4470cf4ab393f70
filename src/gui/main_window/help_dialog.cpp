/*
 * Shows the help page from the program's embedded resources in a modeless dialog with a Close
 * button. The call returns at once, and the dialog deletes itself when closed.
 */
#include "gui/main_window/help_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help page lives in the program's library: its resources are not
// registered until asked for.
static void InitHelpResources() {
    Q_INIT_RESOURCE(vavorazer);
}

namespace vr {

void ShowHelpDialog(QWidget* parent) {
    InitHelpResources();
    auto* dialog = new QDialog(parent);
    // Without this, each call would leave a hidden dialog alive until the parent window is
    // destroyed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("helpDialog"));
    dialog->setWindowTitle(QObject::tr("Vavo Razer Help"));
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("helpText"));
    QFile page(QStringLiteral(":/vavorazer/help.html"));
    // If the page cannot be opened, the browser stays empty but the dialog still appears.
    if (page.open(QIODevice::ReadOnly))
        browser->setHtml(QString::fromUtf8(page.readAll()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    const QFontMetrics metrics(dialog->font());
    // The size is given in font units so it follows the font: 80 'x' widths by 34 lines. With an
    // 8-pixel 'x' and 16-pixel lines, that is 640 by 544 pixels.
    dialog->resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80, metrics.height() * 34);
    dialog->show();
}

} // namespace vr
