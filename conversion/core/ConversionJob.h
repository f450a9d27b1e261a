#pragma once

#include "ConversionQueue.h"
#include "PathRoutines.h"
#include "StagingFolder.h"
#include <memory>
#include <optional>
#include <QObject>
#include <QStringList>

class Environment;
class ProcessStarter;

// One run over a list of recordings, for the window and the command line alike. `start` sets the
// run up (what killed runs left cleared, the private folder made with the converter in it, each
// file weighed) and returns at once; the signals then tell each file's outcome in list order,
// how far the run has got, and its end. Whoever shows the run decides, through its `Planner`,
// where each result goes and at which bitrate, at the moment that file begins.
class ConversionJob : public QObject, private ConversionQueue::Client
{
    Q_OBJECT
public:
    using Plan = ConversionQueue::Plan;
    using Outcome = ConversionQueue::Outcome;

    class Planner
    {
    public:
        virtual ~Planner() = default;
        // What to do with an item; nothing for an item that is gone from the list.
        virtual std::optional<Plan> plan(int item) = 0;
        // Whether an item still is on the list, asked again before its result is delivered.
        virtual bool wanted(int) { return true; }
    };

    // Whether results can go into a chosen folder.
    enum class FolderState { Usable, Missing, NotAFolder, NotWritable };
    struct FolderCheck
    {
        FolderState state = FolderState::Usable;
        QString reason; // the system's words, for a folder that cannot be written to
    };
    static FolderCheck checkOutputFolder(const QString& folder);

    ConversionJob(ProcessStarter& starter, const Environment& environment, Planner& planner,
                  PathRoutines paths = PathRoutines());
    ~ConversionJob() override;

    // TEMP, else the system's temporary folder.
    static QString tempFolder(const Environment& environment);
    // Takes away what runs that were killed left behind (their private folders and hidden files).
    void clearLeftovers() const;

    // How many converters run at once (at least one); one per core unless set.
    void setConverters(int converters) { m_converters = converters; }
    void setTickMilliseconds(int milliseconds) { m_tickMilliseconds = milliseconds; }

    // Sets the run up and begins converting `sources`. None when the run has begun; otherwise
    // why it could not (nothing was converted, and no signal follows).
    Reason start(const QStringList& sources);
    // Ends every converter at once; what was delivered stays, nothing more is. `finished` follows.
    void stop();
    // The owner goes: ends the converters and takes the private folder away now, signalling
    // nothing more.
    void abandon();
    bool running() const { return m_running; }
    bool stopped() const { return m_stopped; }
    QString privateFolder() const { return m_stage.path(); }
    // What the person should be told of where the run works (the private folder made elsewhere
    // than in the temporary folder, and why), once `start` has begun the run; None when nothing.
    // The batch conversion says it on standard error; the window may show it.
    const Reason& stagingNote() const { return m_stage.note(); }

signals:
    void itemFinished(int item, const ConversionJob::Outcome& outcome);
    // The item the run waits for, how much of the whole run is done (0 to 1, never less than
    // before), and the ticks it has waited for that item so far.
    void progressed(int waitingFor, const QString& source, double done, int ticks);
    // A stage failed unexpectedly. Told from the event loop, never from inside the run's work,
    // so that a box shown for it cannot hold the run halfway through a file.
    void stageFailed(ConversionStage stage, const QString& description);
    // The run is over and its private folder gone.
    void finished();

private:
    QStringList stagingPlaces() const;

    std::optional<Plan> plan(int item) override;
    bool wanted(int item) override;
    void handOn(int item, const Outcome& outcome) override;
    void advance(int waitingFor, const QString& source, double done, int ticks) override;
    void queueEnded() override;
    void failedAt(ConversionStage stage, const QString& description) override;

    ProcessStarter& m_starter;
    const Environment& m_environment;
    Planner& m_planner;
    StagingFolder m_stage;
    std::unique_ptr<ConversionQueue> m_queue;
    int m_converters = 0;
    int m_tickMilliseconds = ConversionQueue::defaultTick;
    bool m_running = false;
    bool m_stopped = false;
};

Q_DECLARE_METATYPE(ConversionJob::Outcome)
