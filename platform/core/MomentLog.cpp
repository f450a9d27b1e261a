#include "MomentLog.h"

#include <chrono>
#include <QFile>

MomentLog::MomentLog(const QString& path) : m_path(path) {}

void MomentLog::note(const QString& what) const
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    QFile file(m_path);
    // Best effort: a benchmark that cannot read its moments says so itself.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(what.toUtf8() + ' ' +
                   QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + '\n');
}
