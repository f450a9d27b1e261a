#pragma once

#include "BitrateChoice.h"
#include "ConversionControls.h"
#include "ConversionRun.h"
#include "LoudnessChoice.h"
#include "OutputDestination.h"
#include <QStringList>

class ErrorReport;
class QAbstractItemModel;
class PointerState;
class Settings;
struct Services;

// The commands behind the bitrate box, the save options and "Start Converting".
class ConversionCommands
{
public:
    ConversionCommands(ConversionControls controls, QAbstractItemModel& list, PointerState& pointer,
                       Services& services, Settings& settings, ErrorReport& report);

    void startConverting(); // "Start Converting", or "Stop" while a run goes on
    void stopConverting();  // Escape
    bool converting() const;
    void bitrateChanged();       // change or click of the bitrate box
    void evenLoudnessClicked();  // click of "Even out loudness"
    void restoreEvenLoudness();  // at start
    void optionClicked();        // click of either save option
    void outputFolderChanged();  // change of the output-folder text
    void browseOutputFolder();   // "..."
    void clearLeftovers() const; // what killed runs left, cleared at start
    void abandonRun();           // the window closes: stop the converter, tidy up
    ConversionRun& run() { return m_run; }

private:
    BitrateChoice m_bitrate;
    LoudnessChoice m_loudness;
    OutputDestination m_destination;
    // Each row's first column holds a source path; the file list is all that passes from it.
    ConversionRun m_run;
};
