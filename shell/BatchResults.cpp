#include "BatchResults.h"

#include "ConsoleNames.h"
#include "OutcomeWords.h"
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// JSON has escapes of its own for every character: a name is given as it is.
QJsonValue pathValue(const QString& path)
{
    return path.isEmpty() ? QJsonValue() : QJsonValue(QDir::toNativeSeparators(path));
}

QString shown(const QString& path)
{
    return ConsoleNames::shown(path);
}

} // namespace

QString BatchResults::status(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Converted:
        return QStringLiteral("converted");
    case Kind::Partial:
        return QStringLiteral("partial");
    case Kind::AlreadyDone:
        return QStringLiteral("skipped");
    case Kind::Failed:
    case Kind::NameNotHandled:
        return QStringLiteral("failed");
    case Kind::Skipped:
        break;
    }
    return {};
}

void BatchResults::outcome(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    const QString status = BatchResults::status(outcome);
    if (status.isEmpty())
        return;
    if (!m_json) {
        if (outcome.kind == Kind::Converted)
            m_out << "converted " << shown(outcome.source) << " -> " << shown(outcome.result)
                  << '\n';
        else if (outcome.kind == Kind::AlreadyDone)
            m_out << "skipped " << shown(outcome.source) << " -> " << shown(outcome.result)
                  << ": already converted\n";
        else
            m_out << "failed " << shown(outcome.source) << ": "
                  << ConsoleNames::escaped(OutcomeWords::of(outcome)) << '\n';
        return;
    }
    const bool made = outcome.kind == Kind::Converted || outcome.partSaved;
    const bool standing = made || outcome.kind == Kind::AlreadyDone;
    QJsonObject object{
        {QStringLiteral("source"), pathValue(outcome.source)},
        {QStringLiteral("result"), standing ? pathValue(outcome.result) : QJsonValue()},
        {QStringLiteral("status"), status},
        {QStringLiteral("reason"), outcome.kind == Kind::AlreadyDone
                                       ? QStringLiteral("already-converted")
                                   : outcome.reason ? outcome.reason.codeName()
                                                    : QJsonValue()},
        {QStringLiteral("text"), outcome.kind == Kind::AlreadyDone
                                     ? QJsonValue(OutcomeWords::alreadyDone())
                                 : outcome.reason ? QJsonValue(OutcomeWords::of(outcome))
                                                  : QJsonValue()},
        {QStringLiteral("bitrate"), outcome.bitrate.toInt()},
        {QStringLiteral("seconds"), made ? QJsonValue(outcome.seconds) : QJsonValue()},
        {QStringLiteral("kbps"), made && outcome.kbpsMade > 0 ? outcome.kbpsMade : QJsonValue()},
        {QStringLiteral("sample_rate"), made ? QJsonValue(outcome.sampleRate) : QJsonValue()},
        {QStringLiteral("bytes"), made ? QJsonValue(double(outcome.bytes)) : QJsonValue()},
    };
    write(object);
}

void BatchResults::leftOut(const QString& path, const Reason& reason)
{
    if (!m_json)
        return;
    write(QJsonObject{
        {QStringLiteral("source"), pathValue(path)},
        {QStringLiteral("result"), QJsonValue()},
        {QStringLiteral("status"), QStringLiteral("failed")},
        {QStringLiteral("reason"), reason.codeName()},
        {QStringLiteral("text"), OutcomeWords::reason(reason)},
    });
}

void BatchResults::counts(const Counts& counts)
{
    if (!m_json) {
        m_out << counts.converted << " converted, " << counts.failed << " failed";
        if (counts.withSkipped)
            m_out << ", " << counts.skipped << " skipped";
        m_out << '\n';
        return;
    }
    write(
        QJsonObject{{QStringLiteral("counts"), QJsonObject{
                                                   {QStringLiteral("converted"), counts.converted},
                                                   {QStringLiteral("partial"), counts.partial},
                                                   {QStringLiteral("failed"), counts.failed},
                                                   {QStringLiteral("skipped"), counts.skipped},
                                               }}});
}

void BatchResults::write(const QJsonObject& object)
{
    m_out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
}
