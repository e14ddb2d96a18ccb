#include "EngineProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

using namespace std::chrono_literals;

namespace {

constexpr auto longestWait = 10s;

/// Beside the program in the build folder, and under the same prefix once installed.
QString engineJar()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString built = programFolder.filePath("brazo-engine.jar");
    return QFile::exists(built) ? built : programFolder.filePath("../share/brazo/brazo-engine.jar");
}

QByteArray encode(const QStringList &words)
{
    QByteArrayList encoded;
    for (const QString &word : words)
        encoded.append(QUrl::toPercentEncoding(word));
    return encoded.join('\t') + '\n';
}

QStringList decode(const QByteArray &line)
{
    QStringList words;
    for (const QByteArray &word : line.chopped(1).split('\t'))
        words.append(QUrl::fromPercentEncoding(word));
    return words;
}

} // namespace

EngineProcess::EngineProcess(const QStringList &arguments)
{
    // A quick start matters more than peak speed, and Java's own remarks must not mix with replies.
    const QStringList javaOptions{"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-XX:-UsePerfData",
                                  "-Xlog:disable"};
    m_process.setProgram("java");
    m_process.setArguments(javaOptions + QStringList{"-cp", engineJar(), "brazo.Engine"} +
                           arguments);
    m_process.setStandardErrorFile(QProcess::nullDevice());

    // In a locale that is not UTF-8, Java cannot open a path with an accent in it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    m_process.setProcessEnvironment(environment);

    // Even a hung engine ends with the program, however that ends.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });

    connect(&m_process, &QProcess::finished, this, &EngineProcess::died);
}

EngineProcess::~EngineProcess()
{
    blockSignals(true);
    stop();
}

QStringList EngineProcess::ask(const QStringList &request)
{
    const QSignalBlocker deathIsInTheReply(this);
    const QDeadlineTimer deadline(longestWait);
    const auto timeLeft = [&] { return int(deadline.remainingTime()); };

    const bool isStarting = m_process.state() == QProcess::NotRunning;
    if (isStarting) {
        m_process.start();
        if (!m_process.waitForStarted(timeLeft())) {
            stop();
            return {"ENGINE_MISSING"};
        }
    }

    m_process.write(encode(request));
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(timeLeft())) {
            const bool hung = deadline.hasExpired();
            stop();
            if (hung)
                return {"ENGINE_HUNG"};
            // Java ends with 1 when it cannot load the engine.
            const bool neverRan = isStarting && m_process.exitStatus() == QProcess::NormalExit &&
                                  m_process.exitCode() == 1;
            return {neverRan ? "ENGINE_MISSING" : "ENGINE_DIED"};
        }
    }
    return decode(m_process.readLine());
}

void EngineProcess::stop()
{
    m_process.kill(); // safe at any moment: the engine never writes the file in place
    m_process.waitForFinished(int(std::chrono::milliseconds(longestWait).count()));
}
