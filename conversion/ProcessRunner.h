#pragma once

#include <chrono>
#include <optional>
#include <QString>

class ChildProcess;
class ProcessStarter;
class QEventLoop;
class TextProgressBar;

// Runs one command line as a child process and returns when it has ended, keeping the window
// alive meanwhile. While it waits it counts passes of its tick: from pass 50 on the bar carries a
// busy notice, and every 150 passes after that the bar creeps towards the end of this file's
// share.
class ProcessRunner
{
public:
    static constexpr std::chrono::milliseconds defaultTick{100};
    // Added to the start failure's error number: the result is then always negative.
    static constexpr int startFailureBase = -2147221504;
    static constexpr int busyFromPass = 50;
    static constexpr int creepEveryPasses = 150;

    explicit ProcessRunner(ProcessStarter& starter, std::chrono::milliseconds tick = defaultTick);

    // The child's exit code, or the start failure's number plus startFailureBase when it cannot
    // be started (the bar is then left alone). Without a bar it only waits.
    int RunProcessWait(const QString& commandLine, std::optional<int> windowStyle,
                       TextProgressBar* bar, const QString& progressText, int startValue,
                       int count);

    // Kills the child being waited for, if any, and ends the wait.
    void abandon();

    // The window style the latest call settled on (it means nothing beyond "no window" here).
    int lastWindowStyle() const { return m_windowStyle; }

    static int settleWindowStyle(std::optional<int> windowStyle);
    static QString busyText(const QString& progressText, int pass);
    // The value the bar takes on this pass, if it takes one.
    static std::optional<double> creepValue(int pass, int startValue, int count);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    static double roundHalfEven(double value);

private:
    void showPass(TextProgressBar& bar, const QString& progressText, int pass, int startValue,
                  int count) const;

    ProcessStarter& m_starter;
    std::chrono::milliseconds m_tick;
    int m_windowStyle = 6;
    ChildProcess* m_child = nullptr;
    QEventLoop* m_wait = nullptr;
};
