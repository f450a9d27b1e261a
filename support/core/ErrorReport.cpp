/*
 * Builds the error box's text from a description, the failing procedure's path and its line, and
 * shows it as a warning under a translated title through the message boxes it was given.
 */
#include "ErrorReport.h"

#include "MessageBoxes.h"
#include "ProductInfo.h"

ErrorReport::ErrorReport(MessageBoxes& messages) : m_messages(messages) {}

QString ErrorReport::messageText(const QString& description, const QString& procedurePath, int line)
{
    //: After the program's name of the procedure that failed; %1 is the line's number.
    return description + QLatin1String("\r\n") + procedurePath + tr("at line %1").arg(line) +
           QLatin1String("\r\r") +
           tr("Please email screenshot of this message to %1").arg(ProductInfo::SupportEmail);
}

void ErrorReport::report(const QString& description, const QString& procedurePath, int line)
{
    m_messages.warn(tr("Application Error"), messageText(description, procedurePath, line));
}
