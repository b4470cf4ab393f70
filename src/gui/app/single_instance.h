#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace vr {

// A second start with a file hands the file to the program of the same
// user in the same desktop session, which opens it as File Open would, and
// the second start ends. The socket lives in a folder only the user can
// enter; a socket or folder that belongs to someone else, or a peer that
// runs as someone else, is never talked to.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket's full path for this user and desktop session (the user's
    // runtime folder, else a private folder in the temporary folder, named
    // after the display); empty when no safe folder can be had, and then
    // there is no hand-over at all.
    static QString DefaultName();

    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class HandOverResult {
        NoProgram,  // none of this user and session listens: open a window
        HandedOver, // the running program opens it
        NoAnswer,   // one listens but did not answer in time; it will not open it
    };
    // Gives the path to a running program. The program answers that it has
    // the path, and only opens it once this start confirms, so that a start
    // that gave up waiting (the program was busy) is never followed by the
    // program opening the file after all.
    static HandOverResult HandOver(const QString& name, const QString& path,
                                   int answerTimeoutMs = kAnswerTimeoutMs);
    // How long a second start waits for a busy program's answer.
    static constexpr int kAnswerTimeoutMs = 30'000;
    // Starts listening for later starts; false when that is not possible.
    bool Listen();

    // A connection that has not said its path within this time is closed,
    // and no more than this many are open at once, so that idle
    // connections cannot use up the program's descriptors.
    static constexpr int kQuietTimeoutMs = 1000;
    static constexpr int kMaxConnections = 16;

signals:
    void openRequested(const QString& path);

private:
    void OnConnection();
    void ReadFrom(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server;
    int m_open = 0; // connections open now
};

} // namespace vr
