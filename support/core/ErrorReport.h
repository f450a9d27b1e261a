#pragma once

#include <QCoreApplication>
#include <QString>

class MessageBoxes;

// The "Application Error" box that the longer procedures show for an unexpected failure.
class ErrorReport
{
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)

public:
    explicit ErrorReport(MessageBoxes& messages);

    static QString messageText(const QString& description, const QString& procedurePath, int line);

    void report(const QString& description, const QString& procedurePath, int line);

private:
    MessageBoxes& m_messages;
};
