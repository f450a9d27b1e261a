#pragma once

#include <QCoreApplication>

// Lets the window handle whatever is waiting (paint, input, timers) before long work goes on.
inline void letEventsRun()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
