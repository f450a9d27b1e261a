#pragma once

#include "FileSystem.h"
#include <functional>
#include <QString>
#include <QTextStream>

// Names on standard error, with why, what a folder given to "quillmere --convert" holds that
// matches the extension but is not converted: names starting with "~", names that are not valid
// text, pipes, devices, sockets, links that lead nowhere or to no file, and the files below a
// subfolder that no path reaches (its name is no text, or its path is longer than the system
// takes).
class BatchLeftOut
{
public:
    // Whether an entry, by its path, is this run's to name; every entry is when not given.
    using Filter = std::function<bool(const QString& path)>;
    explicit BatchLeftOut(QTextStream& err, Filter isOurs = {});

    // Names what the scanned folder leaves out; answers how many of those count as files that
    // failed (all but the "~" names, which the window's folder command leaves out too).
    int name(const QString& folder, const QString& pattern);

    // Why an entry of that kind is not converted.
    static QString why(const FileSystem::OtherEntry& entry);

private:
    void say(const QString& path, const QString& why);

    QTextStream& m_err;
    Filter m_isOurs;
};
