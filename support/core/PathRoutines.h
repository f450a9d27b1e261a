#pragma once

#include <QString>

enum class PathStyle {
    Windows, // "\" separates; a leading run of separators becomes the two of a network path
    Posix,   // "/" separates; a leading run becomes one
};

// The path routines, written once over a path style.
class PathRoutines
{
public:
    explicit PathRoutines(PathStyle style = nativeStyle());

    static constexpr PathStyle nativeStyle()
    {
#ifdef Q_OS_WIN
        return PathStyle::Windows;
#else
        return PathStyle::Posix;
#endif
    }

    QChar separator() const
    {
        return m_separator;
    }
    PathStyle style() const
    {
        return m_style;
    }

    // The text after the last separator; the whole path when there is none.
    QString FileNameOf(const QString& path) const;
    // The text up to and including the last separator; empty when there is none.
    QString FolderOf(const QString& path) const;
    // The name without its last extension; a leading dot is no extension.
    static QString StripExtension(const QString& name);
    // Folds doubled separators left by joining; keeps the leading pair of a network path.
    QString CollapseBackslashes(const QString& path) const;

private:
    QString collapsePairs(QStringView text) const;

    PathStyle m_style;
    QChar m_separator;
};
