#include "gui/shell/help_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariant>

// The help page lives in the program's library: its resources are not
// registered until asked for.
static void InitHelpResources() {
    Q_INIT_RESOURCE(vavorazer);
}

namespace vr {

namespace {

QString HelpName(const QAction* action) {
    const QVariant named = action->property(kHelpName);
    QString name = named.isValid() ? named.toString() : action->text();
    name = name.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name;
}

// The keys of every named command of the program's windows, a row a
// command, in the order the windows and their commands were made. A key
// written after a tab in a caption ("Setup\tAlt+E", a button's own key)
// counts as the command's.
QString KeyRows() {
    QStringList names;
    QHash<QString, QStringList> keys;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        for (const QAction* action : window->findChildren<QAction*>()) {
            const QString name = HelpName(action);
            if (name.isEmpty())
                continue;
            QStringList shown;
            for (const QKeySequence& key : action->shortcuts())
                if (!key.toString().contains(QStringLiteral("Backtab")))
                    shown << key.toString(QKeySequence::NativeText);
            if (action->text().contains(QLatin1Char('\t')))
                shown << action->text().section(QLatin1Char('\t'), 1);
            if (shown.isEmpty())
                continue;
            if (!keys.contains(name))
                names << name;
            for (const QString& key : shown)
                if (!keys[name].contains(key))
                    keys[name] << key;
        }
    }
    QString rows;
    for (const QString& name : names)
        rows +=
            QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                .arg(keys[name].join(QStringLiteral(", ")).toHtmlEscaped(), name.toHtmlEscaped());
    return rows;
}

} // namespace

void ShowHelpDialog(QWidget* parent) {
    InitHelpResources();
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("helpDialog"));
    dialog->setWindowTitle(QObject::tr("Vavo Razer Help"));
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("helpText"));
    QFile page(QStringLiteral(":/vavorazer/help.html"));
    if (page.open(QIODevice::ReadOnly))
        browser->setHtml(QString::fromUtf8(page.readAll())
                             .replace(QStringLiteral("<!-- command keys -->"), KeyRows()));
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
