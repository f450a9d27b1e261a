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

private:
    QSocketNotifier* m_notifier = nullptr;
};
