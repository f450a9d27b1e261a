/*
 * Formats a MessageReport as text: each named entry gives a name-and-reason line and a translated
 * folder line, and plainText joins lead, heading block and notes with CR LF.
 */
#include "MessageReport.h"

#include <QCoreApplication>

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

QString MessageReport::entryLine(const Entry& entry)
{
    return entry.name + QLatin1String(": ") + entry.reason;
}

QString MessageReport::folderLine(const Entry& entry)
{
    //: The line below a file's name and reason: %1 is the folder it is in.
    return QCoreApplication::translate("MessageReport", "in %1").arg(entry.folder);
}

QString MessageReport::plainText() const
{
    QString text = lead;
    // The `more` line is only added inside this block, so it is dropped when heading and named are
    // both empty.
    if (!heading.isEmpty() || !named.isEmpty()) {
        text += crlf + crlf + heading;
        for (const Entry& entry : named)
            text += crlf + entryLine(entry) + crlf + folderLine(entry);
        if (!more.isEmpty())
            text += crlf + more;
    }
    if (!notes.isEmpty())
        text += crlf + crlf + notes;
    return text;
}
