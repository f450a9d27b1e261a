#include "ResultNames.h"

#include "SafeFiles.h"
#include <QDir>
#include <QFileInfo>

using SafeFiles::fileIdentity;

ResultNames::ResultNames(const QStringList& itemsOfTheRun)
{
    for (const QString& item : itemsOfTheRun) {
        m_items.insert(samePlaceKey(item));
        if (const auto identity = fileIdentity(item))
            m_itemFiles.insert(*identity);
    }
}

QString ResultNames::samePlaceKey(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
                           info.fileName());
}

Reason ResultNames::refusal(const QString& source, const QString& target) const
{
    const auto identity = fileIdentity(target);
    if (!m_items.contains(samePlaceKey(target)) && !(identity && m_itemFiles.contains(*identity)))
        return {};
    const auto sourceIdentity = fileIdentity(source);
    if (samePlaceKey(source) == samePlaceKey(target) ||
        (identity && sourceIdentity && *identity == *sourceIdentity))
        return Reason::Code::ReplacesItself;
    return Reason::withPath(Reason::Code::ReplacesListed, QDir::toNativeSeparators(target));
}

bool ResultNames::taken(const QString& path)
{
    const QString key = samePlaceKey(path);
    if (m_claimed.contains(key) || m_items.contains(key) || anEarlierResult(path))
        return true;
    const auto identity = fileIdentity(path);
    return identity && m_itemFiles.contains(*identity);
}

bool ResultNames::anEarlierResult(const QString& target)
{
    // Each result is put in place before the next one is claimed, so whatever an earlier claim
    // left is on disk by now, and known by its identity however its name is spelled.
    for (const QString& path : std::as_const(m_unresolved)) {
        if (const auto identity = fileIdentity(path))
            m_resultFiles.insert(*identity, path);
    }
    m_unresolved.clear();
    const auto identity = fileIdentity(target);
    if (!identity)
        return false;
    // A result may have been replaced since (by another run over the same folder), and the
    // system may have given its file's number to a new file under another name: only a file
    // that still stands under a result's name is that result.
    const auto found = m_resultFiles.constFind(*identity);
    return found != m_resultFiles.constEnd() && fileIdentity(*found) == identity;
}

QString ResultNames::numbered(const QString& target, int n)
{
    if (n <= 1)
        return target;
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return QDir(info.path())
        .filePath(QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(suffix));
}

QStringList ResultNames::standingNames(const QString& target)
{
    QStringList names;
    for (int n = 1;; ++n) {
        const QString name = numbered(target, n);
        if (!QFileInfo(name).isFile())
            return names;
        names << name;
    }
}

ResultNames::Claim ResultNames::claim(const QString& target)
{
    for (int n = 1;; ++n) {
        const QString candidate = numbered(target, n);
        if (!taken(candidate)) {
            m_claimed.insert(samePlaceKey(candidate));
            m_unresolved << candidate;
            return {candidate, n > 1};
        }
    }
}
