/*
 * Waits for one child process in a nested event loop that ends on the child's ended signal, with a
 * timer that only counts passes to drive the bar's busy text and slow creep. RunProcessWait
 * records the live child and loop so abandon, called from an event during the wait, can kill the
 * child and leave the loop.
 */
#include "ProcessRunner.h"

#include "ChildProcess.h"
#include "PlatformError.h"
#include "ProcessStarter.h"
#include "TextProgressBar.h"
#include <cmath>
#include <memory>
#include <QEventLoop>
#include <QTimer>

ProcessRunner::ProcessRunner(ProcessStarter& starter, std::chrono::milliseconds tick)
    : m_starter(starter), m_tick(tick)
{}

int ProcessRunner::settleWindowStyle(std::optional<int> windowStyle)
{
    // Anything absent or outside 0 to 6 becomes 6: 7 gives 6, 3 stays 3.
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return 6;
    return *windowStyle;
}

QString ProcessRunner::busyText(const QString& progressText, int pass)
{
    QString text = progressText;
    if (!text.isEmpty())
        text += QLatin1String(", ");
    return text + QLatin1String("Please wait.. ") + QString::number(pass - busyFromPass);
}

double ProcessRunner::roundHalfEven(double value)
{
    const double nearest = std::round(value);
    // std::round sends halves away from zero, so exact halves go through value/2 instead: 2.5
    // gives 2 * round(1.25) = 2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

std::optional<double> ProcessRunner::creepValue(int pass, int startValue, int count)
{
    if (pass < busyFromPass || (pass - busyFromPass) % creepEveryPasses != 0)
        return std::nullopt;
    // An emptied list leaves no share to creep through.
    if (count == 0)
        return std::nullopt;
    // With 4 files and startValue 50: share 25, step roundHalfEven(2.5) = 2, limit 73; pass 200
    // gives 52, and pass 1850 would give 74 but is held at 73.
    const double share = 100.0 / count;
    const double step = roundHalfEven(share / 10.0);
    const double limit = roundHalfEven(share + startValue - step);
    const double value = double(pass - busyFromPass) / creepEveryPasses * step + double(startValue);
    return value >= limit ? limit : value;
}

void ProcessRunner::showPass(TextProgressBar& bar, const QString& progressText, int pass,
                             int startValue, int count) const
{
    if (pass < busyFromPass)
        return;
    bar.setBarText(busyText(progressText, pass));
    if (const auto value = creepValue(pass, startValue, count))
        bar.setBarValue(*value);
}

int ProcessRunner::RunProcessWait(const QString& commandLine, std::optional<int> windowStyle,
                                  TextProgressBar* bar, const QString& progressText, int startValue,
                                  int count)
{
    m_windowStyle = settleWindowStyle(windowStyle);
    std::unique_ptr<ChildProcess> child;
    try {
        child = m_starter.start(commandLine);
    } catch (const PlatformError& e) {
        // The sum is formed in 64 bits before narrowing to int.
        return static_cast<int>(qint64(e.number()) + startFailureBase);
    }

    // The wait ends the moment the child ends; the tick only counts passes for the bar.
    QEventLoop wait;
    QTimer tick;
    tick.setInterval(m_tick);
    int pass = 0;
    QObject::connect(child.get(), &ChildProcess::ended, &wait, &QEventLoop::quit);
    QObject::connect(&tick, &QTimer::timeout, &wait, [&] {
        ++pass;
        if (bar)
            showPass(*bar, progressText, pass, startValue, count);
    });
    // A child that has already ended is not waited for, since no ended signal would come to quit
    // the loop.
    if (child->isRunning()) {
        m_child = child.get();
        m_wait = &wait;
        tick.start();
        wait.exec();
        tick.stop();
        m_child = nullptr;
        m_wait = nullptr;
    }

    if (bar)
        bar->setBarText(progressText.isEmpty() ? QStringLiteral("Progress Bar") : progressText);
    return child->exitCode();
}

void ProcessRunner::abandon()
{
    if (m_child)
        m_child->kill();
    if (m_wait)
        m_wait->quit();
}
