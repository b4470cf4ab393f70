#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace vr {

// A second start with a file hands the file to the program that runs
// already, which opens it as File Open would, and the second start ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The name is per user, so two users of one machine do not meet.
    static QString DefaultName();

    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Gives the path to a running program; true when one took it.
    static bool HandOver(const QString& name, const QString& path, int timeoutMs = 2000);
    // Starts listening for later starts; false when that is not possible.
    bool Listen();

signals:
    void openRequested(const QString& path);

private:
    void OnConnection();

    QString m_name;
    QLocalServer* m_server;
};

} // namespace vr
