#pragma once

#include "ProcessStarter.h"
#include <functional>
#include <memory>
#include <QProcess>
#include <QStringList>
#include <QTimer>

// A converter that runs on the event loop until the test says it is done. Each time the loop is
// idle it lets the test look at the window (`onLook`) and asks `until` whether to end.
class StandInChild : public ChildProcess
{
public:
    StandInChild(std::function<bool()> until, std::function<void()> onLook,
                 std::function<void()> atEnd, int exitCode, int& kills)
        : m_until(std::move(until)), m_onLook(std::move(onLook)), m_atEnd(std::move(atEnd)),
          m_exitCode(exitCode), m_kills(kills)
    {
        QObject::connect(&m_look, &QTimer::timeout, this, [this] {
            if (m_onLook)
                m_onLook();
            if (m_until && !m_until())
                return;
            m_look.stop();
            if (m_atEnd)
                m_atEnd();
            m_running = false;
            emit ended();
        });
        m_look.start(0);
    }
    bool isRunning() const override { return m_running; }
    int exitCode() const override { return m_running ? 259 : m_exitCode; }
    void kill() override
    {
        if (!m_running)
            return;
        m_look.stop();
        m_running = false;
        m_exitCode = -1;
        ++m_kills;
        emit ended();
    }

private:
    QTimer m_look;
    std::function<bool()> m_until;
    std::function<void()> m_onLook;
    std::function<void()> m_atEnd;
    int m_exitCode;
    int& m_kills;
    bool m_running = true;
};

class StandInStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& commandLine) override
    {
        commandLines << commandLine;
        auto atEnd = [this, commandLine] {
            if (writeOutput)
                writeOutput(QProcess::splitCommand(commandLine).constLast());
        };
        return std::make_unique<StandInChild>(until, onLook, atEnd, exitCode, kills);
    }

    QStringList commandLines;
    std::function<bool()> until; // none: ends at the first look
    std::function<void()> onLook;
    std::function<void(const QString& outputPath)> writeOutput;
    int exitCode = 0;
    int kills = 0;
};
