#pragma once

#include "ConversionControls.h"
#include "ConversionJob.h"
#include "NumberedSteps.h"
#include "PathRoutines.h"
#include "ResultMark.h"
#include "RunReport.h"
#include <optional>
#include <QElapsedTimer>
#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

class BitrateChoice;
class ErrorReport;
class OutputDestination;
class PointerState;
class QAbstractItemModel;
class Settings;
struct Services;

// "Start Converting": every file of the list through the embedded converter, several at once,
// each result delivered beside its source or into the chosen folder in list order. The click
// starts a conversion job and returns; while the job runs the same button reads "Stop".
class ConversionRun : public QObject, private ConversionJob::Planner
{
    Q_OBJECT
public:
    // In the user's language: asked for each time they are shown.
    static QString noFilesText();
    static QString noFolderText();
    static QString noOptionText();
    static QString startCaption();
    static QString stopCaption();
    // The settings key for how many converters run at once; absent means one per core.
    static inline const QString convertersKey = QStringLiteral("Converters");

    ConversionRun(ConversionControls controls, QAbstractItemModel& list, PointerState& pointer,
                  Services& services, Settings& settings, ErrorReport& report,
                  BitrateChoice& bitrate, OutputDestination& destination,
                  PathRoutines paths = PathRoutines());
    ~ConversionRun() override;

    // Starts a run, or stops the one going on: the second click of a double-click that started
    // it does not count.
    void PushButton2_Click();
    // A run of the files of the last run that did not convert, with the settings as they are;
    // the end box offers it.
    void convertFailedAgain();
    bool Converting() const { return m_converting; }
    // Ends the run at once: every converter is ended, nothing more is delivered.
    void stop();
    // Takes away what runs that were killed left behind (their private folders and hidden files).
    void clearLeftovers() const;
    // The window is closing: stop, take the private folder away, show nothing more.
    void abandon();
    // How often the bar is brought up to date, in milliseconds.
    void setTickMilliseconds(int milliseconds) { m_job.setTickMilliseconds(milliseconds); }

    // After this many ticks of waiting for one file the bar says so, counting on.
    static constexpr int busyFromTick = 50;
    static QString busyText(const QString& progressText, int ticks);
    // What a screen reader hears the count after "Please wait.. " is.
    static QString busyCountNote();
    static QString cannotConvertText(const QString& source);
    static QString folderMissingQuestion(const QString& folder);

signals:
    // The run is over: its end box has been shown and closed.
    void ended();

private:
    void startRun(const QList<QPersistentModelIndex>& items);
    bool refusesToStart();
    bool outputFolderRefused();
    bool begin(const QList<QPersistentModelIndex>& items);
    void itemFinished(int item, const ConversionJob::Outcome& outcome);
    void mark(const QPersistentModelIndex& item, ResultMark mark, const QString& note = {});
    void markUnreached();
    void progressed(const QString& source, double done, int ticks);
    void stageFailed(ConversionStage stage, const QString& description);
    void finish();
    void resetDisplay();
    void inform(const QString& text);
    // True when "Convert Failed Files Again" was chosen.
    bool showEndReport();
    void openResultFolder(const QString& folder);
    int converters() const;

    std::optional<ConversionJob::Plan> plan(int item) override;
    bool wanted(int item) override;

    ConversionControls m_controls;
    QAbstractItemModel& m_list;
    PointerState& m_pointer;
    Services& m_services;
    Settings& m_settings;
    ErrorReport& m_report;
    BitrateChoice& m_bitrate;
    OutputDestination& m_destination;
    PathRoutines m_paths;
    // The steps of the run under way: they report its failures, from the click to the end box.
    std::optional<NumberedSteps> m_steps;
    ConversionJob m_job;

    bool m_converting = false;
    bool m_abandoned = false;
    QElapsedTimer m_sinceStart;
    // The items the run started with; a removed item's index turns invalid, so nothing else
    // moves into its place.
    QList<QPersistentModelIndex> m_items;
    // The items that did not convert, for the end box's offer to try them again.
    QList<QPersistentModelIndex> m_failedItems;
    RunReport m_endReport;
};
