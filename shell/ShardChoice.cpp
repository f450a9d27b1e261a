/*
 * Works out which K-of-N part a job takes, either from text given as K/N or from variables a
 * cluster scheduler sets, and which part a key falls in by hashing it. parse and fromScheduler are
 * the only ways to a choice: each returns nothing and fills the caller's error string when the
 * input names no valid part. partOf needs no choice object; takes compares its answer with the
 * stored index.
 */
#include "ShardChoice.h"

#include "Environment.h"
#include <QCryptographicHash>
#include <QStringList>
#include <QtEndian>

namespace {

// A whole number of the environment's, or nothing when the variable is unset or not one.
std::optional<long long> number(const Environment& environment, const char* name)
{
    // Surrounding spaces are dropped; empty or non-numeric text fails the conversion and yields
    // nothing.
    const QString text = environment.variable(QString::fromLatin1(name)).trimmed();
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

} // namespace

ShardChoice::ShardChoice(int index, int count, QString origin)
    : m_index(index), m_count(count), m_origin(std::move(origin))
{}

std::optional<ShardChoice> ShardChoice::parse(const QString& text, QString& error)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    bool indexOk = false;
    bool countOk = false;
    // Anything but exactly one slash, such as "3" or "1/2/3", leaves both flags false and is
    // rejected below.
    const int index = parts.size() == 2 ? parts[0].toInt(&indexOk) : 0;
    const int count = parts.size() == 2 ? parts[1].toInt(&countOk) : 0;
    // "2/5" passes; "0/5", "6/5" and "1/0" fail.
    if (!indexOk || !countOk || count < 1 || index < 1 || index > count) {
        error = tr("--shard %1 is not K/N with K from 1 to N, nor auto").arg(text);
        return std::nullopt;
    }
    return ShardChoice(index, count);
}

std::optional<ShardChoice> ShardChoice::fromScheduler(const Environment& environment,
                                                      int shardCount, QString& error)
{
    // Slurm numbers an array's tasks as the --array option lists them (1-7:2 gives 1, 3, 5, 7).
    const auto task = number(environment, "SLURM_ARRAY_TASK_ID");
    const auto tasks = number(environment, "SLURM_ARRAY_TASK_COUNT");
    if (task && tasks) {
        // Without a minimum the task counts as the first, and without a step the step is one;
        // array 1-7:2, task 5 gives offset 4, step 2, and so part 3 of 4.
        const long long first = number(environment, "SLURM_ARRAY_TASK_MIN").value_or(*task);
        const long long step = number(environment, "SLURM_ARRAY_TASK_STEP").value_or(1);
        const long long offset = *task - first;
        // Rejects a task off the stepped grid or past the last of the count.
        if (*tasks < 1 || step < 1 || offset < 0 || offset % step != 0 || offset / step >= *tasks) {
            error = tr("--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in "
                       "steps of %4")
                        .arg(*task)
                        .arg(*tasks)
                        .arg(first)
                        .arg(step);
            return std::nullopt;
        }
        const int index = int(offset / step) + 1;
        return ShardChoice(index, int(*tasks),
                           tr("Slurm array task %1 of job %2")
                               .arg(*task)
                               .arg(environment.variable(QStringLiteral("SLURM_ARRAY_JOB_ID"))));
    }
    // A Kubernetes Indexed Job gives each pod its index from 0; the number of completions is the
    // job's own and reaches the pod only if the manifest hands it on.
    if (const auto completion = number(environment, "JOB_COMPLETION_INDEX")) {
        // The count must come from the caller, since the environment gives only the index here.
        if (shardCount < 1) {
            error = tr("--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job's "
                       "completions)");
            return std::nullopt;
        }
        if (*completion < 0 || *completion >= shardCount) {
            error = tr("--shard auto: the job completion index %1 is not below --shard-count %2")
                        .arg(*completion)
                        .arg(shardCount);
            return std::nullopt;
        }
        // The zero-based index becomes a one-based part: index 0 of 4 is part 1.
        return ShardChoice(int(*completion) + 1, shardCount,
                           tr("Kubernetes job completion index %1").arg(*completion));
    }
    error = tr("--shard auto: no scheduler says which part to take (neither a Slurm array task "
               "nor a Kubernetes Indexed Job); give --shard K/N");
    return std::nullopt;
}

int ShardChoice::partOf(const QString& key, int count)
{
    // With one part or fewer every key falls in part 1 without hashing, which also keeps the
    // modulo below from dividing by zero.
    if (count <= 1)
        return 1;
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    const quint64 head = qFromBigEndian<quint64>(digest.constData());
    // The remainder lies from 0 to count - 1, so the part lies from 1 to count.
    return int(head % quint64(count)) + 1;
}
