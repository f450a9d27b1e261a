#include "ConversionJob.h"

#include "EmbeddedConverter.h"
#include "Environment.h"
#include "Failure.h"
#include "FileRoutines.h"
#include "RecordingLength.h"
#include "SafeFiles.h"
#include <algorithm>
#include <QFileInfo>

ConversionJob::ConversionJob(ProcessStarter& starter, const Environment& environment,
                             Planner& planner, PathRoutines paths)
    : m_starter(starter), m_environment(environment), m_planner(planner), m_stage(paths)
{
    qRegisterMetaType<ConversionJob::Outcome>();
}

ConversionJob::~ConversionJob()
{
    abandon();
}

ConversionJob::FolderCheck ConversionJob::checkOutputFolder(const QString& folder)
{
    FolderCheck check;
    if (FileRoutines::FolderExists(folder)) {
        if (!SafeFiles::folderWritable(folder, &check.reason))
            check.state = FolderState::NotWritable;
        return check;
    }
    const QFileInfo info(folder);
    check.state = folder.trimmed().isEmpty() || (!info.exists() && !info.isSymLink())
                      ? FolderState::Missing
                      : FolderState::NotAFolder;
    return check;
}

QString ConversionJob::tempFolder(const Environment& environment)
{
    const QString temp = environment.variable(QStringLiteral("TEMP"));
    return temp.isEmpty() ? environment.systemTempFolder() : temp;
}

QStringList ConversionJob::stagingPlaces() const
{
    return StagingFolder::places(tempFolder(m_environment), m_environment);
}

void ConversionJob::clearLeftovers() const
{
    StagingFolder::clearLeftovers(stagingPlaces());
}

Reason ConversionJob::start(const QStringList& sources)
{
    if (m_running)
        return {};
    m_stopped = false;
    QByteArray converter;
    if (const auto failure = failureOf([&] { converter = embeddedConverterBytes(); }))
        failedAt(ConversionStage::LoadConverter, *failure);
    const QStringList places = stagingPlaces();
    // What a killed run left goes before this run adds its own.
    StagingFolder::clearLeftovers(places);
    if (const Reason failure = m_stage.create(places, converter, embeddedConverterFileName()))
        return failure;

    // The share of the work each file is: the converter's work for its length, from its
    // headers. Only plain files are opened (a pipe would block the run); for the rest, and for
    // files whose headers say nothing, the size stands in at about what a phone's AMR takes a
    // second.
    QList<double> weights;
    weights.reserve(sources.size());
    QSet<int> absent;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        if (!info.exists() && !info.isSymLink())
            absent.insert(int(weights.size()));
        const double work = info.isFile() ? RecordingLength::estimate(source).work() : 0;
        weights << (work > 0 ? work : double(std::max<qint64>(info.size(), 1)) / 1600);
    }
    ConversionQueue::Client& client = *this;
    m_queue = std::make_unique<ConversionQueue>(
        m_starter, m_stage, client,
        m_converters > 0 ? m_converters : ConversionQueue::defaultConverters(), m_tickMilliseconds);
    m_running = true;
    m_queue->start(sources, weights, absent);
    return {};
}

void ConversionJob::stop()
{
    if (!m_running)
        return;
    m_stopped = true;
    m_queue->stop();
}

void ConversionJob::abandon()
{
    if (!m_running)
        return;
    m_running = false;
    m_stopped = true;
    m_queue.reset();
    m_stage.remove();
}

std::optional<ConversionJob::Plan> ConversionJob::plan(int item)
{
    if (m_stopped)
        return std::nullopt;
    return m_planner.plan(item);
}

bool ConversionJob::wanted(int item)
{
    return m_planner.wanted(item);
}

void ConversionJob::handOn(int item, const Outcome& outcome)
{
    emit itemFinished(item, outcome);
}

void ConversionJob::advance(int waitingFor, const QString& source, double done, int ticks)
{
    emit progressed(waitingFor, source, done, ticks);
}

void ConversionJob::queueEnded()
{
    m_running = false;
    // The queue called here from its own deferred call; it goes once that has returned.
    m_queue.release()->deleteLater();
    const QString path = m_stage.path();
    if (!m_stage.remove())
        failedAt(ConversionStage::RemovePrivateFolder, path);
    // After any failure told before it.
    QMetaObject::invokeMethod(this, &ConversionJob::finished, Qt::QueuedConnection);
}

void ConversionJob::failedAt(ConversionStage stage, const QString& description)
{
    QMetaObject::invokeMethod(
        this, [this, stage, description] { emit stageFailed(stage, description); },
        Qt::QueuedConnection);
}
