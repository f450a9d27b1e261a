#pragma once

#include "Reason.h"
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

// Where each result of one run may go. A result never lands on a file that is itself an item of
// the run (by its path or, through links, as the same file), and two items never share a result:
// the first keeps the name, the later ones get "name (2).mp3", "name (3).mp3", ... in list order,
// skipping only names this run has taken. Files an earlier run left under any of these names are
// replaced as always, so the same list gives the same names run after run.
class ResultNames
{
public:
    explicit ResultNames(const QStringList& itemsOfTheRun);

    // Why the result of `source` may not be written at `target`; None when it may.
    Reason refusal(const QString& source, const QString& target) const;

    struct Claim
    {
        QString path;
        bool renamed = false; // saved under another name than the one asked for
    };
    // Takes `target` (or the first name beside it that this run has not taken) for a result.
    Claim claim(const QString& target);

    // The `n`-th name for a result at `target`: the target itself, then "name (n).mp3".
    static QString numbered(const QString& target, int n);
    // The names an earlier run may have given a result at `target`: the target and the numbered
    // names after it, as far as files stand under them.
    static QStringList standingNames(const QString& target);

    // The same file wherever it is reached from: its folder's real path and its name.
    static QString samePlaceKey(const QString& path);

private:
    bool taken(const QString& path);
    // Whether `target` is a result of this run already, under another spelling of its name: a
    // file system that ignores case (Windows', a FAT stick) takes "Memo.mp3" for "memo.mp3".
    bool anEarlierResult(const QString& target);

    QSet<QString> m_items;
    QSet<std::pair<quint64, quint64>> m_itemFiles;
    QSet<QString> m_claimed;
    QStringList m_unresolved; // claimed, their files not looked at yet
    QHash<std::pair<quint64, quint64>, QString> m_resultFiles; // each result's file: its path
};
