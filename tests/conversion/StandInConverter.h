#pragma once

#include "ProcessStarter.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

// A converter that runs on the event loop until the test says it is done. Each time the loop is
// idle it lets the test look at the window (`onLook`) and asks `until` whether to end. At its
// end it may change its exit code (a stand-in that decides from what it was given); with an exit
// code of -1 it tells the signal it was given as what ended it.
class StandInChild : public ChildProcess
{
public:
    StandInChild(std::function<bool()> until, std::function<void()> onLook,
                 std::function<void(int& exitCode)> atEnd, int exitCode, int signal, int& kills)
        : m_until(std::move(until)), m_onLook(std::move(onLook)), m_atEnd(std::move(atEnd)),
          m_exitCode(exitCode), m_signal(signal), m_kills(kills)
    {
        QObject::connect(&m_look, &QTimer::timeout, this, [this] {
            if (m_onLook)
                m_onLook();
            if (m_until && !m_until())
                return;
            m_look.stop();
            if (m_atEnd)
                m_atEnd(m_exitCode);
            m_running = false;
            emit ended();
        });
        m_look.start(0);
    }
    bool isRunning() const override { return m_running; }
    int exitCode() const override { return m_running ? 259 : m_exitCode; }
    int endSignal() const override { return !m_running && m_exitCode < 0 ? m_signal : 0; }
    void kill() override
    {
        if (!m_running)
            return;
        m_look.stop();
        m_running = false;
        m_exitCode = -1;
        m_signal = 0;
        ++m_kills;
        emit ended();
    }

private:
    QTimer m_look;
    std::function<bool()> m_until;
    std::function<void()> m_onLook;
    std::function<void(int&)> m_atEnd;
    int m_exitCode;
    int m_signal;
    int& m_kills;
    bool m_running = true;
};

class StandInStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& programArguments,
                                        const QString& /*errorFile*/ = {},
                                        int /*programFolder*/ = -1) override
    {
        const QStringList command = QStringList{program} + programArguments;
        commands << command;
        const int number = int(commands.size());
        auto atEnd = [this, arguments = command](int& exitCode) {
            if (writeOutput)
                writeOutput(arguments.constLast());
            if (convert)
                exitCode = convert(arguments);
            ++ends;
        };
        auto until = [this, number] {
            if (untilFor)
                return untilFor(number);
            return !this->until || this->until();
        };
        auto child =
            std::make_unique<StandInChild>(until, onLook, atEnd, exitCode, endSignal, kills);
        children << QPointer<StandInChild>(child.get());
        mostAtOnce = std::max(mostAtOnce, running());
        return child;
    }

    // How many of the children started are running now.
    int running() const
    {
        return int(std::count_if(children.begin(), children.end(),
                                 [](const auto& child) { return child && child->isRunning(); }));
    }

    QList<QStringList> commands; // each the program, then its arguments
    std::function<bool()> until; // none: ends at the first look
    // Instead of `until`: whether the child of that start (counted from 1) may end now.
    std::function<bool(int number)> untilFor;
    std::function<void()> onLook;
    std::function<void(const QString& outputPath)> writeOutput;
    // At the end, with the program and its arguments: does the work and gives the exit code.
    std::function<int(const QStringList& arguments)> convert;
    int exitCode = 0;
    int endSignal = 0; // what ended a child whose exit code is -1 (0: nothing tells)
    int kills = 0;
    int ends = 0;                           // children that ended by themselves
    int mostAtOnce = 0;                     // the most children running at the same time
    QList<QPointer<StandInChild>> children; // in the order started; null once gone
};
