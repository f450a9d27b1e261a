#pragma once

#include "FileSystem.h"
#include "Reason.h"
#include <functional>
#include <QList>
#include <QString>

// What a folder given to "quillmere --convert" holds that matches the extension but is not
// converted, with why: names starting with "~", names that are not valid text, pipes, devices,
// sockets, links that lead nowhere or to no file, and the files below a subfolder that no path
// reaches (its name is no text, or its path is longer than the system takes).
class BatchLeftOut
{
public:
    // Whether an entry, by its path, is this run's to name; every entry is when not given.
    using Filter = std::function<bool(const QString& path)>;
    explicit BatchLeftOut(Filter isOurs = {});

    struct Entry
    {
        QString path;
        Reason reason;
        // A recording that did not convert; not so the "~" names, which the window's folder
        // command leaves out too.
        bool failed = true;
    };
    // What the scanned folder leaves out.
    QList<Entry> find(const QString& folder, const QString& pattern) const;

    // Why an entry of that kind is not converted.
    static Reason why(const FileSystem::OtherEntry& entry);

private:
    Filter m_isOurs;
};
