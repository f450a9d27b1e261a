#include "PathRoutines.h"

PathRoutines::PathRoutines(PathStyle style)
    : m_style(style),
      m_separator(style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/'))
{}

QString PathRoutines::FileNameOf(const QString& path) const
{
    return path.mid(path.lastIndexOf(m_separator) + 1);
}

QString PathRoutines::FolderOf(const QString& path) const
{
    return path.left(path.lastIndexOf(m_separator) + 1);
}

QString PathRoutines::StripExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? name.left(dot) : name;
}

// One pass from the left: a pair found is replaced and the scan goes on after it, so three
// separators in a row leave two.
QString PathRoutines::collapsePairs(QStringView text) const
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == m_separator && i + 1 < text.size() && text[i + 1] == m_separator)
            ++i;
    }
    return result;
}

QString PathRoutines::CollapseBackslashes(const QString& path) const
{
    const QChar pair[2] = {m_separator, m_separator};
    const QStringView doubled(pair, 2);
    if (!path.startsWith(m_separator))
        return path.contains(doubled) ? collapsePairs(path) : path;
    qsizetype first = 1;
    while (first < path.size() && path[first] == m_separator)
        ++first;
    const qsizetype leadSize = m_style == PathStyle::Windows ? 2 : 1;
    const QStringView rest = QStringView(path).mid(first);
    // Most paths are clean already; a folder scan cleans every one of its files.
    if (first == leadSize && !rest.contains(doubled))
        return path;
    return QString(leadSize, m_separator) + collapsePairs(rest);
}
