// The program's own store of settings on what may stand where its file
// should: a plain file is read and written, anything else is left alone so
// that start-up never waits on it.
#include "gui/shell/qt_settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace vr {

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void aPlainFileKeepsWhatIsWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        {
            QtSettingsStore store(path);
            store.Write("rsfz", SettingValue{std::int32_t{1}});
            store.Write("wpMain", SettingValue{std::string("1,2,3,4")});
            store.Sync();
        }
        const QtSettingsStore again(path);
        QCOMPARE(again.Read("wpMain"), std::optional<SettingValue>(std::string("1,2,3,4")));
        QVERIFY(again.Read("rsfz").has_value());
    }

    void aPipeInPlaceOfTheFileIsNotWaitedOn() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Opening the pipe for reading would wait here for ever.
        QtSettingsStore store(path);
        QCOMPARE(store.Read("wpMain"), std::optional<SettingValue>());
        store.Write("wpMain", SettingValue{std::string("1,2,3,4")});
        store.Sync();
        QVERIFY(!QFileInfo(path).isFile());
    }
};

} // namespace vr

QTEST_MAIN(vr::SettingsStoreTest)
#include "settings_store_test.moc"
