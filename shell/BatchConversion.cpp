#include "BatchConversion.h"

#include "BatchLeftOut.h"
#include "ConsoleMessages.h"
#include "ConsoleNames.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "FileListReader.h"
#include "FileSystem.h"
#include "FileWalk.h"
#include "FolderScan.h"
#include "InterruptSignal.h"
#include "NativeDiskAccess.h"
#include "NumberedSteps.h"
#include "OutcomeWords.h"
#include "OutputPaths.h"
#include "PlatformError.h"
#include "QtProcessStarter.h"
#include "RecordingFiles.h"
#include "RunSummary.h"
#include "SafeFiles.h"
#include "SystemEnvironment.h"
#include <cerrno>
#include <cstring>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace {

QString shown(const QString& path)
{
    return ConsoleNames::shown(path);
}

} // namespace

int BatchConversion::run(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString message;
    SystemEnvironment environment;
    auto options = BatchOptions::parse(arguments, message);
    if (!options || !BatchOptions::resolveShard(*options, environment, err, message) ||
        !BatchOptions::makeOutputFolder(*options, err, message)) {
        err << "quillmere: " << message << '\n' << tr("Try 'quillmere --help'.") << '\n';
        return UsageError;
    }
    QtProcessStarter starter;
    BatchConversion batch(starter, environment, out, err, ConsoleMessages::errorIsTerminal());
    InterruptSignal interruption;
    QObject::connect(&interruption, &InterruptSignal::interrupted, [&batch] { batch.interrupt(); });
    QObject::connect(&interruption, &InterruptSignal::outputClosed,
                     [&batch] { batch.interrupt(OutputClosed); });
    return batch.run(*options);
}

BatchConversion::BatchConversion(ProcessStarter& starter, Environment& environment,
                                 QTextStream& out, QTextStream& err, bool progressOnErr)
    : m_starter(starter), m_environment(environment), m_out(out), m_err(err),
      m_progressOnErr(progressOnErr), m_job(starter, environment, *this)
{
    QObject::connect(&m_job, &ConversionJob::itemFinished, &m_job,
                     [this](int, const ConversionJob::Outcome& outcome) { itemFinished(outcome); });
    QObject::connect(&m_job, &ConversionJob::progressed, &m_job,
                     [this](int waitingFor, const QString& source, double done, int) {
                         progressed(waitingFor, source, done);
                     });
    QObject::connect(&m_job, &ConversionJob::stageFailed, &m_job,
                     [this](ConversionStage stage, const QString& description) {
                         m_err << "quillmere: " << OutcomeWords::stageFailure(stage, description)
                               << '\n';
                         m_err.flush();
                     });
}

QStringList BatchConversion::collectFiles(const Options& options)
{
    // Folders are walked as "Add All In Folder" walks them; a file given by name is taken as is.
    ConsoleMessages messages;
    ErrorReport report(messages);
    NativeDiskAccess disk;
    NumberedSteps steps = NumberedSteps::unreported(QStringLiteral("Collecting files"));
    QStringList files;
    m_subfolders.clear();
    for (const QString& path : options.paths) {
        if (!QFileInfo(path).isDir()) {
            take(files, path, path, QString());
            continue;
        }
        QString folder = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        if (!folder.endsWith(QDir::separator()))
            folder += QDir::separator();
        QStringList folders{folder};
        FolderScan scan(disk, report);
        scan.enterEveryTextName();
        scan.GetSubDirectories2016(folders, true);
        const QString pattern = options.extension.isEmpty()
                                    ? RecordingFiles::patterns().join(QLatin1Char(';'))
                                    : QLatin1String("*.") + options.extension;
        const QStringList found = FileWalk(disk).collect(folders, pattern, steps);
        // What another part of the archive holds is that part's to name.
        const BatchLeftOut leftOut([this, &folder](const QString& entry) {
            return !m_options.shard || m_options.shard->takes(partKey(folder, entry));
        });
        int failedHere = 0;
        for (const QString& scanned : std::as_const(folders)) {
            for (const BatchLeftOut::Entry& entry : leftOut.find(scanned, pattern)) {
                m_err << "quillmere: "
                      << tr("left out %1: %2")
                             .arg(shown(entry.path), OutcomeWords::reason(entry.reason))
                      << '\n';
                if (entry.failed) {
                    m_results.leftOut(entry.path, entry.reason);
                    ++failedHere;
                }
            }
        }
        m_err.flush();
        m_unreadableNames += failedHere;
        // Recordings that are there but cannot be taken were found all the same.
        if (found.isEmpty() && failedHere == 0) {
            m_err << "quillmere: " << tr("no recordings found in %1").arg(shown(path)) << '\n';
            m_err.flush();
            m_nothingFound = true;
        }
        for (const QString& file : found) {
            // The walk names every file by the folder given, so what follows it is the way down.
            const QString below =
                QDir::toNativeSeparators(QFileInfo(file).path()) + QDir::separator();
            const bool inside = below.startsWith(folder) && below.size() > folder.size();
            // The way down decides a file's part, spelt alike on every system, so that jobs on
            // machines that mount the archive in different places still share it out alike.
            take(files, file, partKey(folder, file),
                 inside ? below.mid(folder.size()).chopped(1) : QString());
        }
    }
    // A list's entries are files, each taken as listed: one that is missing or cannot be read
    // fails on its own, and the rest of a long list still converts.
    for (const QString& entry : std::as_const(m_listed))
        take(files, entry, entry, QString());
    return files;
}

QString BatchConversion::partKey(const QString& folder, const QString& path)
{
    const QString top = QDir::fromNativeSeparators(folder);
    const QString file = QDir::fromNativeSeparators(path);
    return file.startsWith(top) ? file.mid(top.size()) : file;
}

void BatchConversion::take(QStringList& files, const QString& file, const QString& key,
                           const QString& subfolder)
{
    if (m_options.shard && !m_options.shard->takes(key))
        return;
    files << QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    m_subfolders << subfolder;
}

int BatchConversion::run(const Options& options)
{
    m_options = options;
    m_results.setJson(options.json);
    m_unreadableNames = 0;
    m_nothingFound = false;
    m_listed.clear();
    if (!options.filesFrom.isEmpty()) {
        QString error;
        const auto listed = FileListReader::read(options.filesFrom, options.nulSeparated, error);
        if (!listed) {
            m_err << "quillmere: " << error << '\n' << tr("Try 'quillmere --help'.") << '\n';
            m_err.flush();
            return UsageError;
        }
        m_listed = *listed;
    }
    m_files = collectFiles(options);
    m_summary = RunSummary();
    if (m_interrupted)
        return m_interruption;
    // A folder without recordings is most often the wrong folder: a script must not take the
    // empty run for a done one.
    if (m_files.isEmpty() && m_nothingFound && m_unreadableNames == 0) {
        // What killed runs left behind goes all the same, as on any start.
        m_job.clearLeftovers();
        m_results.counts({});
        flushOut();
        return SomeFailed;
    }

    if (!options.outputFolder.isEmpty()) {
        const ConversionJob::FolderCheck check =
            ConversionJob::checkOutputFolder(options.outputFolder);
        if (check.state == ConversionJob::FolderState::NotWritable) {
            m_err << "quillmere: "
                  << tr("the folder %1 cannot be written to: %2. Nothing was converted.")
                         .arg(shown(options.outputFolder), check.reason)
                  << '\n';
            m_err.flush();
            return SomeFailed;
        }
    }

    m_job.setConverters(options.jobs);
    if (const Reason failure = m_job.start(m_files)) {
        m_err << "quillmere: " << OutcomeWords::notBegun(failure) << '\n';
        m_err.flush();
        return SomeFailed;
    }
    if (const Reason& note = m_job.stagingNote()) {
        m_err << "quillmere: " << OutcomeWords::reason(note) << '\n';
        m_err.flush();
    }
    // The command line's whole life is this run: its loop is the program's.
    QEventLoop loop;
    QObject::connect(&m_job, &ConversionJob::finished, &loop, &QEventLoop::quit);
    if (m_interrupted)
        m_job.stop();
    loop.exec();

    if (m_progressOnErr) {
        m_err << "\r\033[K";
        m_err.flush();
    }
    if (m_interrupted) {
        const QString why = m_interruption == OutputClosed   ? tr("output closed")
                            : m_interruption == OutputFailed ? tr("output failed")
                                                             : tr("interrupted");
        m_err << "quillmere: "
              << tr("%1; %2 converted before the stop").arg(why).arg(m_summary.converted()) << '\n';
        m_err.flush();
        return m_interruption;
    }
    for (const QString& note : m_summary.bitrateNotes())
        m_err << "quillmere: " << note << '\n';
    m_err.flush();
    // A recording left out, for its name or for being no file, is one that did not convert.
    const int failed = m_summary.failed() + m_unreadableNames;
    m_results.counts({m_summary.converted(), m_summary.partial(), failed, m_summary.alreadyDone(),
                      options.skipDone});
    flushOut();
    if (m_outputFailed)
        return m_interruption;
    return failed == 0 ? AllConverted : SomeFailed;
}

void BatchConversion::interrupt(ExitStatus status)
{
    // The first cause is the one the exit status tells.
    if (!m_interrupted)
        m_interruption = status;
    m_interrupted = true;
    m_job.stop();
}

std::optional<ConversionJob::Plan> BatchConversion::plan(int item)
{
    ConversionJob::Plan plan;
    plan.source = m_files.value(item);
    QString folder = m_options.outputFolder;
    if (m_options.keepFolders && !m_subfolders.value(item).isEmpty()) {
        folder += QDir::separator() + m_subfolders.value(item);
        plan.makeFolder = true;
    }
    plan.target = folder.isEmpty() ? OutputPaths::outputPathBeside(plan.source)
                                   : OutputPaths::outputPathIn(folder, plan.source);
    plan.bitrate = m_options.bitrate;
    plan.skipDone = m_options.skipDone;
    plan.evenLoudness = m_options.evenLoudness;
    return plan;
}

void BatchConversion::itemFinished(const ConversionJob::Outcome& outcome)
{
    if (m_progressOnErr) {
        m_err << "\r\033[K";
        m_err.flush();
    }
    m_summary.add(outcome);
    m_results.outcome(outcome);
    flushOut();
}

void BatchConversion::flushOut()
{
    m_out.flush();
    if (m_out.status() == QTextStream::Ok || m_outputFailed)
        return;
    m_outputFailed = true;
    const int error = errno;
    const QString reason = m_out.device() ? m_out.device()->errorString() : QString();
    // A pipe whose reader has ended, as SIGPIPE tells it too; anything else is an output that
    // takes no more (a full disk): a script must not take the missing lines for a done run.
    if (error == EPIPE || reason == QString::fromLocal8Bit(std::strerror(EPIPE))) {
        interrupt(OutputClosed);
        return;
    }
    m_err << "quillmere: " << tr("standard output cannot be written: %1").arg(reason) << '\n';
    m_err.flush();
    interrupt(OutputFailed);
}

void BatchConversion::progressed(int waitingFor, const QString& source, double done)
{
    if (!m_progressOnErr)
        return;
    m_err << "\r\033[K[" << (waitingFor + 1) << '/' << m_files.size() << "] " << int(done * 100)
          << "% " << ConsoleNames::escaped(QFileInfo(source).fileName());
    m_err.flush();
}
