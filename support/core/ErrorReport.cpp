#include "ErrorReport.h"

#include "MessageBoxes.h"
#include "ProductInfo.h"

ErrorReport::ErrorReport(MessageBoxes& messages) : m_messages(messages) {}

QString ErrorReport::messageText(const QString& description, const QString& procedurePath, int line)
{
    return description + QLatin1String("\r\n") + procedurePath + QLatin1String("at line ") +
           QString::number(line) + QLatin1String("\r\r") +
           QLatin1String("Please email screenshot of this message to ") + ProductInfo::SupportEmail;
}

void ErrorReport::report(const QString& description, const QString& procedurePath, int line)
{
    m_messages.warn(QStringLiteral("Application Error"),
                    messageText(description, procedurePath, line));
}
