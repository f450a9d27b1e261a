#include "BatchConversion.h"

#include "BatchLeftOut.h"
#include "Bitrates.h"
#include "ConsoleMessages.h"
#include "ConsoleNames.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "FileListReader.h"
#include "FileRoutines.h"
#include "FileSystem.h"
#include "FileWalk.h"
#include "FolderScan.h"
#include "InterruptSignal.h"
#include "NativeDiskAccess.h"
#include "NumberedSteps.h"
#include "OutcomeWords.h"
#include "OutputPaths.h"
#include "PathWildcards.h"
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
#include <QLocale>

namespace {

QString shown(const QString& path)
{
    return ConsoleNames::shown(path);
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

int BatchConversion::run(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString message;
    SystemEnvironment environment;
    auto options = parse(arguments, message);
    if (!options || !resolveShard(*options, environment, err, message) ||
        !makeOutputFolder(*options, err, message)) {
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

QString BatchConversion::languageOf(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--language"))
            return arguments.value(i + 1);
        if (argument.startsWith(QLatin1String("--language=")))
            return argument.mid(11);
    }
    return {};
}

std::optional<BatchConversion::Options> BatchConversion::parse(const QStringList& arguments,
                                                               QString& message)
{
    Options options;
    bool onlyPaths = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!onlyPaths && argument == QLatin1String("-0")) {
            options.nulSeparated = true;
            continue;
        }
        if (onlyPaths || !argument.startsWith(QLatin1String("--"))) {
            options.paths << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyPaths = true;
            continue;
        }
        QString name = argument;
        QString value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (name == QLatin1String("--keep-folders") && equals < 0) {
            options.keepFolders = true;
            continue;
        }
        if (name == QLatin1String("--skip-done") && equals < 0) {
            options.skipDone = true;
            continue;
        }
        if (name == QLatin1String("--null") && equals < 0) {
            options.nulSeparated = true;
            continue;
        }
        if (name == QLatin1String("--json") && equals < 0) {
            options.json = true;
            continue;
        }
        const QStringList known{QStringLiteral("--bitrate"),     QStringLiteral("--output-folder"),
                                QStringLiteral("--extension"),   QStringLiteral("--jobs"),
                                QStringLiteral("--files-from"),  QStringLiteral("--shard"),
                                QStringLiteral("--shard-count"), QStringLiteral("--language")};
        if (!known.contains(name)) {
            message = tr("unknown option %1").arg(name);
            return std::nullopt;
        }
        if (equals < 0) {
            if (i + 1 >= arguments.size()) {
                message = tr("%1 needs a value").arg(name);
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (name == QLatin1String("--bitrate")) {
            // As the window's box reads its text, with or without the unit.
            QString number = value;
            number.remove(QStringLiteral("kbps"), Qt::CaseInsensitive);
            const double kbps = Bitrates::leadingNumber(number.trimmed());
            if (kbps <= 0) {
                message = tr("--bitrate %1 is not a number of kilobits per second").arg(value);
                return std::nullopt;
            }
            options.bitrate = Bitrates::asArgument(kbps);
        } else if (name == QLatin1String("--output-folder")) {
            options.outputFolder = QDir::toNativeSeparators(OutputPaths::expandHome(value));
            const QFileInfo folder(options.outputFolder);
            if ((folder.exists() || folder.isSymLink()) && !folder.isDir()) {
                message = tr("--output-folder %1 is not a folder").arg(value);
                return std::nullopt;
            }
        } else if (name == QLatin1String("--files-from")) {
            if (value.isEmpty()) {
                message = tr("--files-from needs a list file, or - for standard input");
                return std::nullopt;
            }
            options.filesFrom = value;
        } else if (name == QLatin1String("--shard")) {
            options.shardAuto = value == QLatin1String("auto");
            options.shard.reset();
            if (!options.shardAuto) {
                options.shard = ShardChoice::parse(value, message);
                if (!options.shard)
                    return std::nullopt;
            }
        } else if (name == QLatin1String("--shard-count")) {
            bool ok = false;
            options.shardCount = value.toInt(&ok);
            if (!ok || options.shardCount < 1) {
                message = tr("--shard-count %1 is not a number of 1 or more").arg(value);
                return std::nullopt;
            }
        } else if (name == QLatin1String("--language")) {
            options.language = value;
        } else if (name == QLatin1String("--extension")) {
            options.extension = value.startsWith(QLatin1Char('.')) ? value.mid(1) : value;
            if (options.extension.isEmpty()) {
                message = tr("--extension needs an extension, or * for every file");
                return std::nullopt;
            }
        } else {
            bool ok = false;
            options.jobs = value.toInt(&ok);
            if (!ok || options.jobs < 1) {
                message = tr("--jobs %1 is not a number of 1 or more").arg(value);
                return std::nullopt;
            }
        }
    }
    if constexpr (PathWildcards::programExpands()) {
        const PathWildcards wildcards(namesIn);
        QStringList expanded;
        for (const QString& path : std::as_const(options.paths))
            expanded << wildcards.expand(path);
        options.paths = expanded;
    }
    if (options.paths.isEmpty() && options.filesFrom.isEmpty()) {
        message = tr("no file or folder to convert");
        return std::nullopt;
    }
    if (options.keepFolders && options.outputFolder.isEmpty()) {
        message = tr("--keep-folders needs --output-folder");
        return std::nullopt;
    }
    if (options.nulSeparated && options.filesFrom.isEmpty()) {
        message = tr("--null needs --files-from");
        return std::nullopt;
    }
    // Each part names its results alone: two recordings of one name in different parts would
    // give one MP3 name in a shared output folder.
    if ((options.shard || options.shardAuto) && !options.outputFolder.isEmpty() &&
        !options.keepFolders) {
        message = tr("--shard with --output-folder needs --keep-folders, or two recordings of one "
                     "name in different parts would take one MP3 name");
        return std::nullopt;
    }
    if (options.shardCount > 0 && !options.shardAuto) {
        message = tr("--shard-count goes with --shard auto");
        return std::nullopt;
    }
    for (const QString& path : options.paths) {
        const QFileInfo info(path);
        // A name whose bytes are no text cannot be looked up by its decoded spelling: it is one
        // file that fails, not a mistake in the command line.
        if (!info.exists() && !path.contains(QChar::ReplacementCharacter)) {
            message = tr("%1 does not exist").arg(path);
            return std::nullopt;
        }
    }
    return options;
}

bool BatchConversion::resolveShard(Options& options, const Environment& environment,
                                   QTextStream& err, QString& message)
{
    if (!options.shardAuto)
        return true;
    options.shard = ShardChoice::fromScheduler(environment, options.shardCount, message);
    if (!options.shard)
        return false;
    err << "quillmere: "
        << tr("taking part %1 of %2 (%3)")
               .arg(options.shard->index())
               .arg(options.shard->count())
               .arg(options.shard->origin())
        << '\n';
    err.flush();
    return true;
}

bool BatchConversion::makeOutputFolder(const Options& options, QTextStream& err, QString& message)
{
    const QString& folder = options.outputFolder;
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return true;
    const QString reason = FileRoutines::MakeFolders(folder);
    if (!reason.isEmpty()) {
        message = tr("the output folder %1 cannot be made: %2").arg(shown(folder), reason);
        return false;
    }
    err << "quillmere: " << tr("made the output folder %1").arg(shown(folder)) << '\n';
    err.flush();
    return true;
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
