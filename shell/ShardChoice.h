#pragma once

#include <optional>
#include <QCoreApplication>
#include <QString>

class Environment;

// Which part of a large list one job takes, when many jobs share an archive: the K-th of N
// parts. A file's part follows from its name alone (a stable hash of the path below the folder
// given, or of the path as a list or the command line names it), never from its place in the
// list or from the machine, so N jobs anywhere, each listing the archive in its own order, take
// every file exactly once.
class ShardChoice
{
    Q_DECLARE_TR_FUNCTIONS(ShardChoice)

public:
    // "K/N" with 1 <= K <= N; nothing, with `error` saying why, for anything else.
    static std::optional<ShardChoice> parse(const QString& text, QString& error);
    // The part a cluster scheduler gives this job: a Slurm array task (stepped arrays included)
    // or a Kubernetes Indexed Job, whose count of parts comes from `shardCount` (0: not given).
    // Nothing, with `error` saying why, where no scheduler says.
    static std::optional<ShardChoice> fromScheduler(const Environment& environment, int shardCount,
                                                    QString& error);

    int index() const { return m_index; } // 1 to count()
    int count() const { return m_count; }
    // Which scheduler told the part ("Slurm array task 3", ...); empty for a part given as K/N.
    const QString& origin() const { return m_origin; }

    // Whether the file named `key` falls in this part.
    bool takes(const QString& key) const { return partOf(key, m_count) == m_index; }
    // The part, 1 to `count`, that `key` falls in: the first eight bytes of the SHA-256 of its
    // UTF-8 form, read as a big-endian number, modulo `count`, plus one.
    static int partOf(const QString& key, int count);

private:
    ShardChoice(int index, int count, QString origin = {});

    int m_index = 1;
    int m_count = 1;
    QString m_origin;
};
