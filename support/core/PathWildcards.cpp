/*
 * Expands a wildcard in an argument's last component against the folder listing given at
 * construction, and matches names case-insensitively by folding both sides to code points before a
 * backtracking star match. expand splits the argument at lastComponentStart, lists only the folder
 * part, keeps the names that match, sorts them and puts the argument's own folder back in front of
 * each.
 */
#include "PathWildcards.h"

#include <algorithm>
#include <QList>

namespace {

QList<uint> folded(QStringView text)
{
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters)
        c = QChar::toCaseFolded(c);
    return characters;
}

// The classic matcher: on a mismatch after a `*`, that star takes one character more.
bool matchFolded(const QList<uint>& pattern, const QList<uint>& name)
{
    // star is the last `*` seen and resume the name position it last covered up to; on a mismatch
    // the star takes one more character. For "a*c" on "abc": 'a' matches, the star sets star=1 and
    // resume=1, 'c' against 'b' fails, so n becomes 2 and 'c' matches.
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so they are skipped before the pattern must be used up.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool hasWildcard(QStringView text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

// Where the last component starts: after the last separator, or after a drive's colon.
qsizetype lastComponentStart(const QString& path)
{
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (separator >= 0)
        return separator + 1;
    // A drive-relative argument such as "C:*.amr" keeps "C:" as its folder.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return 2;
    return 0;
}

} // namespace

PathWildcards::PathWildcards(Listing listing) : m_listing(std::move(listing)) {}

bool PathWildcards::matches(QStringView pattern, QStringView name)
{
    const QList<uint> foldedName = folded(name);
    if (matchFolded(folded(pattern), foldedName))
        return true;
    // Dropping ".*" lets "notes.*" also match a plain "notes".
    return pattern.endsWith(QLatin1String(".*")) &&
           matchFolded(folded(pattern.chopped(2)), foldedName);
}

QStringList PathWildcards::expand(const QString& argument) const
{
    const qsizetype start = lastComponentStart(argument);
    const QStringView pattern = QStringView(argument).mid(start);
    if (!hasWildcard(pattern))
        return {argument};
    const QString folder = argument.left(start);
    QStringList names;
    for (const QString& name : m_listing(folder)) {
        if (matches(pattern, name))
            names << name;
    }
    if (names.isEmpty())
        return {argument};
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Names equal but for case fall back to a code-unit order, so the result is the same every
        // run.
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    for (QString& name : names)
        name.prepend(folder);
    return names;
}
