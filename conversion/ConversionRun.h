#pragma once

#include "ConversionControls.h"
#include "ConversionQueue.h"
#include "PathRoutines.h"
#include "RunSummary.h"
#include "StagingFolder.h"
#include <memory>
#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

class BitrateChoice;
class ErrorReport;
class NumberedSteps;
class OutputDestination;
class PointerState;
class QAbstractItemModel;
class Settings;
class ShellRoutines;
struct Services;

// "Start Converting": every file of the list through the embedded converter, several at once,
// each result delivered beside its source or into the chosen folder in list order. While it
// runs the same button reads "Stop".
class ConversionRun : private ConversionQueue::Client
{
public:
    static inline const QString noFilesText = QStringLiteral("No files added.");
    static inline const QString noFolderText =
        QStringLiteral("Folder does not exist. Please select another folder.");
    static inline const QString noOptionText =
        QStringLiteral("No save option is selected. Please choose \"Save results to this "
                       "folder:\" or \"Save results in folder of original file\".");
    static inline const QString startCaption = QStringLiteral("Start Converting");
    static inline const QString stopCaption = QStringLiteral("Stop");
    // The settings key for how many converters run at once; absent means one per core.
    static inline const QString convertersKey = QStringLiteral("Converters");

    ConversionRun(ConversionControls controls, const QAbstractItemModel& list,
                  PointerState& pointer, Services& services, Settings& settings,
                  ShellRoutines& shell, ErrorReport& report, BitrateChoice& bitrate,
                  OutputDestination& destination, PathRoutines paths = PathRoutines());
    ~ConversionRun() override;

    // Starts a run, or stops the one going on.
    void PushButton2_Click();
    bool Converting() const { return m_converting; }
    // Ends the run at once: every converter is ended, nothing more is delivered.
    void stop();
    // Takes away what runs that were killed left behind (their private folders and hidden files).
    void clearLeftovers() const;
    // The window is closing: stop, take the private folder away, show nothing more.
    void abandon();

    // After this many ticks of waiting for one file the bar says so, counting on.
    static constexpr int busyFromTick = 50;
    static QString busyText(const QString& progressText, int ticks);
    static QString cannotConvertText(const QString& source);
    static QString folderMissingQuestion(const QString& folder);

private:
    bool refusesToStart(NumberedSteps& steps);
    bool outputFolderRefused(NumberedSteps& steps);
    void prepare(NumberedSteps& steps);
    void convertItems(NumberedSteps& steps);
    void finish(NumberedSteps& steps);
    void inform(const QString& text);
    int converters() const;
    QStringList stagingPlaces() const;

    // How the queue asks about the items.
    std::optional<ConversionQueue::Plan> plan(int item) override;
    bool wanted(int item) override;
    void finished(int item, const ConversionQueue::Outcome& outcome) override;
    void progressed(int waitingFor, const QString& source, double done, int ticks) override;

    ConversionControls m_controls;
    const QAbstractItemModel& m_list;
    PointerState& m_pointer;
    Services& m_services;
    Settings& m_settings;
    ShellRoutines& m_shell;
    ErrorReport& m_report;
    BitrateChoice& m_bitrate;
    OutputDestination& m_destination;
    PathRoutines m_paths;
    StagingFolder m_stage;

    bool m_converting = false;
    bool m_abandoned = false;
    bool m_stopped = false;
    bool m_noPrivateFolder = false;
    NumberedSteps* m_steps = nullptr;
    ConversionQueue* m_queue = nullptr;
    // The items the run started with; a removed item's index turns invalid, so nothing else
    // moves into its place.
    QList<QPersistentModelIndex> m_items;
    RunSummary m_summary;
};
