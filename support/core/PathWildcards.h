#pragma once

#include <functional>
#include <QString>
#include <QStringList>

// The wildcards of a path argument, expanded the way the C runtime expands them for a console
// program on Windows: Windows' shells pass `*` and `?` on untouched, so a windowed program that
// takes file arguments expands them itself. Folders use either separator.
class PathWildcards
{
public:
    // The names in a folder, given as the argument spells it ("" is the working folder, "C:"
    // the working folder of drive C:); "." and ".." left out.
    using Listing = std::function<QStringList(const QString& folder)>;

    explicit PathWildcards(Listing listing);

    // True on the systems whose shells leave the wildcards to the program.
    static constexpr bool programExpands()
    {
#ifdef Q_OS_WIN
        return true;
#else
        return false;
#endif
    }

    // An argument with `*` or `?` in its last component becomes the names in its folder that
    // match, each with the argument's own folder before it, sorted as Windows sorts names. An
    // argument without them, or one that matches nothing, stays as it is (and is then reported
    // missing as any missing path is). Wildcards in the folder part are taken literally.
    QStringList expand(const QString& argument) const;

    // `name` matches `pattern` as Windows matches names: letters in either case, `*` any run of
    // characters, `?` one character, and a trailing ".*" that also matches no extension at all.
    static bool matches(QStringView pattern, QStringView name);

private:
    Listing m_listing;
};
