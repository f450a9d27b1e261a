#pragma once

#include "Events.h"
#include <chrono>
#include <QElapsedTimer>

// Lets pending window events run at the points a long loop offers, but not more often than once
// per interval: often enough that the window repaints and answers clicks without a delay anyone
// can see, seldom enough that thousands of idle turns of the event loop do not swamp the loop's
// own work. An interval of zero lets events run at every point.
class EventPacer
{
public:
    explicit EventPacer(std::chrono::nanoseconds interval) : m_interval(interval) {}

    void letEventsRun()
    {
        if (m_lastRun.isValid() && m_lastRun.nsecsElapsed() < m_interval.count())
            return;
        ::letEventsRun();
        // Counted from the end of the turn: a long handler does not use up the next interval.
        m_lastRun.start();
    }

private:
    std::chrono::nanoseconds m_interval;
    QElapsedTimer m_lastRun;
};
