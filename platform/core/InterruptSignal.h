#pragma once

#include <QObject>

class QSocketNotifier;

// Turns Ctrl-C (and a polite request to end) into a signal on the event loop, where the program
// can end its work in order: a handler may do almost nothing itself.
class InterruptSignal : public QObject
{
    Q_OBJECT
public:
    explicit InterruptSignal(QObject* parent = nullptr);
    ~InterruptSignal() override;

signals:
    void interrupted();
    // What the program writes has nobody to read it any more (a closed pipe): an end as
    // polite as an interruption, told apart by its exit status.
    void outputClosed();

private:
    QSocketNotifier* m_notifier = nullptr;
};
