#pragma once

#include "ConversionControls.h"
#include "PathRoutines.h"
#include "StagingFolder.h"
#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

class BitrateChoice;
class ErrorReport;
class MessageBoxes;
class NumberedSteps;
class OutputDestination;
class PointerState;
class ProcessRunner;
class QAbstractItemModel;
class ShellRoutines;

// "Start Converting": every file of the list through the embedded converter, one after the
// other, each result delivered beside its source or into the chosen folder.
class ConversionRun
{
public:
    static inline const QString noFilesText = QStringLiteral("No files added.");
    static inline const QString noFolderText =
        QStringLiteral("Folder does not exist. Please select another folder.");
    static inline const QString noOptionText =
        QStringLiteral("No save option is selected. Please choose \"Save results to this "
                       "folder:\" or \"Save results in folder of original file\".");
    static inline const QString doneText = QStringLiteral("Done.");
    // The failure box names at most this many files and counts the rest.
    static constexpr int namedFailures = 20;

    ConversionRun(ConversionControls controls, const QAbstractItemModel& list,
                  PointerState& pointer, MessageBoxes& messages, ShellRoutines& shell,
                  ErrorReport& report, BitrateChoice& bitrate, OutputDestination& destination,
                  ProcessRunner& runner, PathRoutines paths = PathRoutines());

    void PushButton2_Click();
    bool Converting() const { return m_converting; }
    // The window is closing: stop the converter and take the private folder away.
    void abandon();

    static QString cannotConvertText(const QString& source);
    // One box at the end: "Done.", and the files that could not be converted, if any.
    static QString finalText(const QStringList& failures);
    static QString commandLine(const QString& converter, const QString& input,
                               const QString& bitrate, const QString& output);

private:
    bool refusesToStart(NumberedSteps& steps);
    void prepare(NumberedSteps& steps);
    void convertItems(NumberedSteps& steps);
    void convertItem(NumberedSteps& steps, int i);
    void finish(NumberedSteps& steps);
    void inform(const QString& text);
    void fail(const QString& source, const QString& reason);

    ConversionControls m_controls;
    const QAbstractItemModel& m_list;
    PointerState& m_pointer;
    MessageBoxes& m_messages;
    ShellRoutines& m_shell;
    ErrorReport& m_report;
    BitrateChoice& m_bitrate;
    OutputDestination& m_destination;
    ProcessRunner& m_runner;
    PathRoutines m_paths;
    StagingFolder m_stage;

    bool m_converting = false;
    bool m_abandoned = false;
    bool m_listEmptied = false;
    // The items the run started with; a removed item's index turns invalid, so nothing else
    // moves into its place.
    QList<QPersistentModelIndex> m_items;
    QStringList m_failures;
};
