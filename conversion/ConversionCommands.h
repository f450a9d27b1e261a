#pragma once

#include "ConversionControls.h"
#include <QStringList>

class ErrorReport;
class QAbstractItemModel;
class PointerState;
class Settings;
class ShellRoutines;
struct Services;

// The commands behind the bitrate box, the save options and "Start Converting".
class ConversionCommands
{
public:
    ConversionCommands(ConversionControls controls, const QAbstractItemModel& list,
                       PointerState& pointer, Services& services, Settings& settings,
                       ShellRoutines& shell, ErrorReport& report);

    static QStringList bitrateEntries(); // the 18 entries, top to bottom

    void startConverting(); // "Start Converting"
    bool converting() const;
    void bitrateChanged();      // change or click of the bitrate box
    void optionClicked();       // click of either save option
    void outputFolderChanged(); // change of the output-folder text
    void browseOutputFolder();  // "..."
    void updateFrame();         // enables the folder frame in folder mode
    void abandonRun();          // the window closes: stop the converter, tidy up

private:
    ConversionControls m_controls;
    // Each row's first column holds a source path; the file list is all that passes from it.
    const QAbstractItemModel& m_list;
    PointerState& m_pointer;
    Services& m_services;
    Settings& m_settings;
    ShellRoutines& m_shell;
    ErrorReport& m_report;
};
