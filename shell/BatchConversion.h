#pragma once

#include "BatchOptions.h"
#include "BatchResults.h"
#include "ConversionJob.h"
#include "RunSummary.h"
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

class Environment;
class ProcessStarter;

// "quillmere --convert": the window's conversion without the window, for scripts and machines
// without a display. The same converter, private folder and rules for the results; none of the
// window's settings are read or written.
class BatchConversion : private ConversionJob::Planner
{
    Q_DECLARE_TR_FUNCTIONS(BatchConversion)

public:
    using Options = BatchOptions;

    enum ExitStatus {
        AllConverted = 0,
        SomeFailed = 1,
        OutputFailed = 1, // standard output took no more: not everything was said
        UsageError = 2,
        Interrupted = 130,
        OutputClosed = 141, // as a shell reports a program that SIGPIPE ended
    };

    BatchConversion(ProcessStarter& starter, Environment& environment, QTextStream& out,
                    QTextStream& err, bool progressOnErr);

    // The whole of "quillmere --convert ...": `arguments` are those after "--convert". Needs an
    // application object and no display.
    static int run(const QStringList& arguments);

    // Converts everything the options name and answers the program's exit status.
    int run(const Options& options);
    // Ends every converter and the run; what is delivered stays, nothing more is. `status` is
    // the program's exit status then.
    void interrupt(ExitStatus status = Interrupted);

private:
    QStringList collectFiles(const Options& options);

    // Flushes standard output; one that fails ends the run.
    void flushOut();
    // Adds a file to convert, when the part of the list this run takes holds it; `key` is what
    // decides the part, `subfolder` its place below the folder given.
    void take(QStringList& files, const QString& file, const QString& key,
              const QString& subfolder);
    // What decides the part of a file below the folder given: its way down from there, spelt
    // alike on every system, so that jobs on machines that mount the archive in different places
    // still share it out alike.
    static QString partKey(const QString& folder, const QString& path);

    std::optional<ConversionJob::Plan> plan(int item) override;
    void itemFinished(const ConversionJob::Outcome& outcome);
    void progressed(int waitingFor, const QString& source, double done);

    ProcessStarter& m_starter;
    Environment& m_environment;
    QTextStream& m_out;
    QTextStream& m_err;
    bool m_progressOnErr;
    Options m_options;
    QStringList m_files;
    QStringList m_listed;     // the entries of the list file, as listed
    QStringList m_subfolders; // each file's folder below the folder given, for --keep-folders
    ConversionJob m_job;
    // Entries of the folders given that are left out and count as files that failed: names that
    // are no text, pipes, devices, paths no program can be handed.
    int m_unreadableNames = 0;
    bool m_interrupted = false;
    bool m_outputFailed = false;
    ExitStatus m_interruption = Interrupted;
    bool m_nothingFound = false; // a folder given held no file to convert
    RunSummary m_summary;
    BatchResults m_results{m_out};
};
