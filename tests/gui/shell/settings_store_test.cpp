// The program's own store of settings on what may stand where its file
// should: a plain file is read and written, anything else (or a pipe where
// its lock goes) is left alone so that the window never waits on it.
#include "gui/shell/qt_settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

    // The file is written a moment after a change, not at the next turn of
    // the event loop (the windows would wait for the disk at start-up), and
    // whatever still waits is written when the program leaves.
    void aChangeReachesTheFileAMomentLaterOrOnLeaving() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        // The file itself: stores of one path in one program share what
        // waits to be written.
        const auto onDisk = [&path](const char* text) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
        };
        {
            QtSettingsStore store(path);
            store.Write("wpMain", SettingValue{std::string("1,2,3,4")});
            QCoreApplication::processEvents();
            QVERIFY(!onDisk("1,2,3,4"));
            QTRY_VERIFY_WITH_TIMEOUT(onDisk("1,2,3,4"), 5000);
            store.Write("wpMain", SettingValue{std::string("5,6,7,8")});
            QCoreApplication::processEvents();
        }
        QVERIFY(onDisk("5,6,7,8"));
    }

    void aPipeInPlaceOfTheFileIsNotWaitedOn() {
#ifdef _WIN32
        QSKIP("Windows has no named pipes in the file system to stand in for a file");
#else
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Opening the pipe for reading would wait here for ever.
        QtSettingsStore store(path);
        QCOMPARE(store.Read("wpMain"), std::optional<SettingValue>());
        store.Write("wpMain", SettingValue{std::string("1,2,3,4")});
        store.Sync();
        QVERIFY(!QFileInfo(path).isFile());
#endif
    }

    // The lock QSettings takes while it saves: a pipe there would hold the
    // window for ever, at the first save or on leaving.
    void aPipeInPlaceOfTheLockIsNotWaitedOn() {
#ifdef _WIN32
        QSKIP("Windows has no named pipes in the file system to stand in for a file");
#else
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nwpMain=1\n");
        }
        QCOMPARE(::mkfifo(QFile::encodeName(path + QStringLiteral(".lock")).constData(), 0600), 0);
        {
            QtSettingsStore store(path);
            QCOMPARE(store.Read("wpMain"), std::optional<SettingValue>());
            store.Write("wpMain", SettingValue{std::string("1,2,3,4")});
            store.Sync();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Settings]\nwpMain=1\n"));
#endif
    }
};

} // namespace vr

QTEST_MAIN(vr::SettingsStoreTest)
#include "settings_store_test.moc"
