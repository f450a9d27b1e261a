#include "InterruptSignal.h"

#include <csignal>
#include <fcntl.h>
#include <QSocketNotifier>
#include <unistd.h>

namespace {

int wakeUp[2] = {-1, -1};
bool outputGone = false;

extern "C" void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(wakeUp[1], &byte, 1);
}

} // namespace

InterruptSignal::InterruptSignal(QObject* parent) : QObject(parent)
{
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        bool closed = false;
        bool interrupt = false;
        for (ssize_t n; (n = ::read(wakeUp[0], buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < n; ++i)
                (buffer[i] == SIGPIPE ? closed : interrupt) = true;
        }
        if (closed) {
            outputGone = true;
            emit outputClosed();
        }
        if (interrupt)
            emit interrupted();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    // Left as it is, a closed pipe kills the program like kill -9, converters running on.
    ::sigaction(SIGPIPE, &action, nullptr);
}

InterruptSignal::~InterruptSignal()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    // What is still buffered for the closed pipe is written at the program's end: it fails
    // quietly then, and the exit status stays the one the run chose.
    action.sa_handler = outputGone ? SIG_IGN : SIG_DFL;
    ::sigaction(SIGPIPE, &action, nullptr);
}
