#include "gui/app/single_instance.h"

#include "gui/shell/path_name.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vr {

namespace {

constexpr qint64 kMaxLine = 64 * 1024;
constexpr int kConnectTimeoutMs = 2000;
// The second start's word that it still waits: only then is the file opened.
const QByteArray kConfirm = QByteArrayLiteral("open\n");
// The path a connection asked for, until it confirms.
constexpr const char* kAskedPath = "vrAskedPath";

// The display's name as a file name: ":0" gives "_0".
QString SessionKey() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("console");
    QString key;
    for (const QChar c : display)
        key += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.')
                   ? c
                   : QLatin1Char('_');
    return key.left(64);
}

#ifdef Q_OS_UNIX

// A folder of the user's own that nobody else may write into.
bool IsPrivateFolder(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
}

// Nothing but a socket of the user's own is talked to.
bool IsOwnSocket(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

bool PeerIsSameUser(const QLocalSocket& socket) {
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                     &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    Q_UNUSED(socket);
    return true; // the folder is the user's alone
#endif
}

QString SocketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return runtime;
    // No runtime folder: one of our own in the temporary folder, made
    // private, and refused when someone else made it first.
    const QString folder = QDir::temp().filePath(
        QStringLiteral("vavorazer-%1").arg(static_cast<qulonglong>(::getuid())));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return IsPrivateFolder(folder) ? folder : QString();
}

#else

bool IsOwnSocket(const QString&) {
    return true;
}
bool PeerIsSameUser(const QLocalSocket&) {
    return true;
}

#endif

} // namespace

QString SingleInstance::DefaultName() {
#ifdef Q_OS_UNIX
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("vavorazer-%1-%2.socket")
                                     .arg(static_cast<qulonglong>(::getuid()))
                                     .arg(SessionKey()));
#else
    // Named pipes are per session on Windows already; the user name keeps users apart.
    return QStringLiteral("vavorazer-%1-%2").arg(qEnvironmentVariable("USERNAME"), SessionKey());
#endif
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_server(new QLocalServer(this)) {
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::HandOverResult SingleInstance::HandOver(const QString& name, const QString& path,
                                                        int answerTimeoutMs) {
    if (name.isEmpty() || !IsOwnSocket(name))
        return HandOverResult::NoProgram;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs) || !PeerIsSameUser(socket))
        return HandOverResult::NoProgram;
    // The name's own bytes: a Latin-1 name survives the hand-over.
    socket.write(QByteArray::fromStdString(PathBytes(path)) + '\n');
    // A program busy with a long piece of work answers once it is done; the
    // connection stays waiting in the socket until then.
    QElapsedTimer waited;
    waited.start();
    while (!socket.canReadLine()) {
        const qint64 left = answerTimeoutMs - waited.elapsed();
        if (left <= 0 || socket.state() != QLocalSocket::ConnectedState ||
            !socket.waitForReadyRead(static_cast<int>(left))) {
            // Given up: without the confirmation the program never opens it.
            socket.abort();
            return HandOverResult::NoAnswer;
        }
    }
    if (!socket.readLine().startsWith("ok"))
        return HandOverResult::NoProgram;
    // Confirmed, and the program says it opens it; without that word the
    // start cannot know, and opens no window of its own either.
    socket.write(kConfirm);
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kConnectTimeoutMs))
            return HandOverResult::NoAnswer;
    return socket.readLine().startsWith("opening") ? HandOverResult::HandedOver
                                                   : HandOverResult::NoAnswer;
}

bool SingleInstance::Listen() {
    if (m_name.isEmpty())
        return false;
    // Never put in place of a socket or file that is not ours.
    if (QFileInfo::exists(m_name) && !IsOwnSocket(m_name))
        return false;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(m_name))
        return true;
    // A program that crashed leaves its socket behind: take it over when
    // it is ours and nobody answers on it.
    if (!IsOwnSocket(m_name))
        return false;
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_open >= kMaxConnections || !PeerIsSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        // A connection that says nothing is not kept waiting for.
        QTimer::singleShot(kQuietTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

void SingleInstance::ReadFrom(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxLine).trimmed();
        const QVariant asked = socket->property(kAskedPath);
        if (asked.isValid()) {
            // The start confirms that it has not given up: now it is opened.
            // The program opens it from its event loop, never inside this
            // handler: a save prompt there would run while the socket goes.
            if (line == kConfirm.trimmed()) {
                socket->setProperty(kAskedPath, QVariant());
                socket->write("opening\n");
                socket->flush();
                const QString path = asked.toString();
                if (!path.isEmpty())
                    emit openRequested(path);
            }
            return;
        }
        // A name with a NUL would open one file under another's name.
        if (line.contains('\0')) {
            socket->write("refused\n");
            socket->flush();
            return;
        }
        socket->setProperty(kAskedPath, PathText(line.toStdString()));
        socket->write("ok\n");
        socket->flush();
    }
    if (socket->bytesAvailable() > kMaxLine)
        socket->abort();
}

} // namespace vr
