/*
 * Makes paths and texts fit to print on a console: shown puts a path in the system's separators
 * and hands it to escaped, which returns a text with no control character unchanged and otherwise
 * rebuilds it character by character.
 */
#include "ConsoleNames.h"

#include <algorithm>
#include <QDir>

bool ConsoleNames::isControl(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

QString ConsoleNames::shown(const QString& path)
{
    return escaped(QDir::toNativeSeparators(path));
}

QString ConsoleNames::escaped(const QString& text)
{
    // Backslashes are doubled only when a control character is present, so a plain path keeps its
    // backslashes.
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString written;
    written.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            written += QLatin1String("\\\\");
            break;
        case u'\n':
            written += QLatin1String("\\n");
            break;
        case u'\r':
            written += QLatin1String("\\r");
            break;
        case u'\t':
            written += QLatin1String("\\t");
            break;
        default:
            if (!isControl(c))
                written += c;
            else if (c.unicode() < 0x80)
                written += QStringLiteral("\\x%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0'));
            else
                written += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        }
    }
    return written;
}
