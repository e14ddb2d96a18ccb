#pragma once

#include <QProcess>

/// The Java process that reads and writes the Access file. Engine.java describes what is said to
/// it. It runs from the first request, and ends with this object or with the program.
class EngineProcess : public QObject
{
    Q_OBJECT

public:
    explicit EngineProcess(const QStringList &arguments);
    ~EngineProcess() override;

    /// Sends a request and waits a bounded time for the reply. If the engine is missing, dies or
    /// hangs, the reply says so, and the next request starts it again.
    QStringList ask(const QStringList &request);

signals:
    /// The engine has ended between two requests.
    void died();

private:
    void stop();

    QProcess m_process;
};
