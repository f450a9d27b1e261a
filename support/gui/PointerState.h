#pragma once

#include <QObject>

// The one mouse-pointer kind of the main window. Long commands show the hourglass; the list's
// single-entry removals read it as the sign that one is running.
class PointerState : public QObject
{
    Q_OBJECT
public:
    enum Kind : int { Arrow = 0, Hourglass = 11, Custom = 99 };

    using QObject::QObject;

    int kind() const { return m_kind; }
    bool busy() const { return m_kind == Hourglass; }
    void setKind(int kind)
    {
        if (kind == m_kind)
            return;
        m_kind = kind;
        emit kindChanged(kind);
    }

signals:
    void kindChanged(int kind);

private:
    int m_kind = Arrow;
};
