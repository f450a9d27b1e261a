#pragma once

#include "ConversionStage.h"
#include "Failure.h"
#include "Reason.h"
#include "ResultNames.h"
#include <map>
#include <memory>
#include <optional>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class FileConversion;
class ProcessStarter;
class StagingFolder;

// Converts the items of one run with several converters at once, and hands each item's outcome
// on strictly in list order: results are delivered, and the owner hears of them, as if the
// items had been converted one after the other. The owner (the window's run, or the batch
// conversion) decides each item's source, result path and bitrate when its conversion begins.
class ConversionQueue : public QObject
{
    Q_OBJECT
public:
    struct Plan
    {
        QString source;
        QString target; // empty: there is nowhere to put the result
        QString bitrate;
        bool makeFolder = false; // the target's folder is made, if missing, for the result
        // An MP3 that an earlier run made whole from the same recording with the same settings,
        // under the name the result takes, is left as it is and the item not converted again.
        bool skipDone = false;
        // Each MP3 brought to a spoken-word loudness, measured over the whole recording first.
        bool evenLoudness = false;
    };
    struct Outcome
    {
        enum class Kind {
            Converted, // the whole recording
            Failed,
            Partial,        // only part of the recording could be read: not converted
            NameNotHandled, // a name the system cannot hand to any program
            Skipped,        // taken off the list during the run
            AlreadyDone,    // its MP3 (the result) stands done from an earlier run
        };
        Kind kind = Kind::Failed;
        QString source;
        QString result;         // where the MP3 went (for Partial, where it went or would go)
        Reason reason;          // why it did not convert (for Partial, how much it holds)
        bool renamed = false;   // saved under another name than the usual one
        bool keptOlder = false; // an older MP3 stands where the result should have gone
        bool partSaved = false; // Partial: the MP3 of the part that was read is at `result`
        Reason partNotSaved;    // Partial: why that MP3 was not saved, when not for an older one
        QString leftBehind;     // a hidden file beside the result that could not be removed
        int kbpsMade = 0;
        QString bitrate; // as asked
        // Of the MP3 put at `result` by this run: seconds of sound, sample rate, bytes.
        double seconds = 0;
        int sampleRate = 0;
        qint64 bytes = 0;
    };
    class Client
    {
    public:
        virtual ~Client() = default;
        // What to do with an item, asked when its conversion begins; nothing for an item that
        // is gone from the list.
        virtual std::optional<Plan> plan(int item) = 0;
        // Whether an item still is on the list, asked again before its result is delivered.
        virtual bool wanted(int item) = 0;
        // An item's outcome, in list order.
        virtual void handOn(int item, const Outcome& outcome) = 0;
        // The item the run waits for, how much of the whole run is done (0 to 1, never less
        // than before), and the ticks it has waited for that item so far.
        virtual void advance(int waitingFor, const QString& source, double done, int ticks) = 0;
        // Every item has been handed on, or the run was stopped: no converter runs any more.
        virtual void queueEnded() = 0;
        // A stage failed unexpectedly, for the reason given; the item goes on as it can.
        virtual void failedAt(ConversionStage stage, const QString& description) = 0;
    };

    ConversionQueue(ProcessStarter& starter, StagingFolder& stage, Client& client, int converters,
                    int tickMilliseconds = defaultTick);
    ~ConversionQueue() override;

    // Begins converting items 0 to n-1 (n = sources.size(), each with the share of the whole
    // work its weight gives) and returns at once; the client hears of each item, and of the
    // end, from the event loop. `sources` are the items as the run began: no result ever
    // replaces one of them.
    // `absent`: the items that did not exist when the run began.
    void start(const QStringList& sources, const QList<double>& weights,
               const QSet<int>& absent = {});
    // Ends every converter at once; no further item is begun or handed on.
    void stop();
    bool stopped() const { return m_stopped; }
    bool active() const { return m_active; }

    // One converter per core.
    static int defaultConverters();
    // How often the bar hears how far the run has got, in milliseconds.
    static constexpr int defaultTick = 100;
    // How many times a converter is started for a file, a moment apart, before the file fails
    // for want of one.
    static constexpr int startTries = 3;
    static constexpr int startRetryMilliseconds = 200;

private:
    struct Work
    {
        std::unique_ptr<FileConversion> conversion;
        Outcome outcome;
        int slot = -1;               // its staging names, while it has them
        bool converting = false;     // its copy, its converter, or the wait to start one
        bool waitingToStart = false; // the system had no room for one more converter
        int failedStarts = 0;        // with no other converter to wait for
        bool refused = false;        // its result would have replaced an item of the run
        bool makeFolder = false;
        bool evenLoudness = false;
        QString doneAt;                          // an MP3 found done for it, where it began
        std::optional<ResultNames::Claim> claim; // its result's name, when taken before delivery
    };

    void pump();
    void endWhenDone();
    void beginMore();
    // The item a free converter takes next, -1 for none.
    int nextToBegin() const;
    // Items begun so far: those handed on and those still at work.
    int begun() const { return m_waiting + int(m_work.size()); }
    void begin(int item);
    // Copies the item's recording into the private folder and starts its converter.
    void beginConversion(int item, Work& work);
    // Hands an item found done on as done when its result takes the name of the MP3 found;
    // otherwise the item converts after all. False while it converts.
    bool settleDone(int item, Work& work);
    void staged(int item, const Reason& reason);
    void startConverter(Work& work);
    void retryStarts();
    void converterEnded(int item);
    void handOnInOrder();
    void deliver(int item, Work& work);
    // Saves the MP3 of a recording read only in part, where no file stands under its name;
    // `madeFolders` as for makeFolderFor.
    void deliverPart(Work& work, QStringList& madeFolders);
    // Makes the folder a result goes into, with its parents; why not, when it cannot. `made`
    // gets the folders made, from the top down, even when a deeper one failed.
    static Reason makeFolderFor(const QString& target, QStringList& made);
    // Runs a stage's action; false, with the client told, when it failed unexpectedly.
    template <typename Action> bool guarded(ConversionStage stage, Action&& action)
    {
        const std::optional<QString> failure = failureOf(std::forward<Action>(action));
        if (failure)
            m_client.failedAt(stage, *failure);
        return !failure;
    }
    void tick();
    double share(int item, const Work* work);

    ProcessStarter& m_starter;
    StagingFolder& m_stage;
    Client& m_client;
    int m_converters;
    int m_ahead; // items begun but not yet handed on, at most

    std::unique_ptr<ResultNames> m_names;
    QStringList m_sources;
    QList<double> m_weights;
    QSet<int> m_absent;
    double m_total = 0;
    double m_finishedWeight = 0;
    double m_done = 0;
    int m_count = 0;
    int m_waiting = 0; // the next item to hand on
    int m_ticks = 0;
    std::map<int, Work> m_work;
    // What this run has put in place: an older MP3 of the user's is none of them.
    QSet<std::pair<quint64, quint64>> m_delivered;
    QList<int> m_freeSlots;
    QTimer m_tick;
    QTimer m_retry; // a converter that could not start is started again
    bool m_active = false;
    bool m_stopped = false;
    // The owner may show a box when it hears of an item, which lets events run: a converter that
    // ends meanwhile is taken up by the pump under way instead of overtaking the item it works on.
    bool m_pumping = false;
    bool m_again = false;
};
