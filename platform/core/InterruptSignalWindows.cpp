#include "InterruptSignal.h"

#include <atomic>
#include <QMetaObject>
#include <windows.h>

namespace {

std::atomic<InterruptSignal*> listener = nullptr;

// The system calls this on a thread of its own; the work is handed to the event loop.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (InterruptSignal* target = listener.load())
        QMetaObject::invokeMethod(target, &InterruptSignal::interrupted, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

InterruptSignal::InterruptSignal(QObject* parent) : QObject(parent)
{
    listener = this;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptSignal::~InterruptSignal()
{
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    listener = nullptr;
}
