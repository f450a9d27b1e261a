#pragma once

#include "PathRoutines.h"
#include <QCoreApplication>
#include <QString>

class ErrorReport;
class FolderPicker;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class Settings;

// The "Save Option" group: one chosen folder, or each result beside its source. It keeps the
// choice and the folder in the settings store and works out where each result goes.
class OutputDestination
{
    Q_DECLARE_TR_FUNCTIONS(OutputDestination)

public:
    enum class Mode {
        Folder,       // Option1: into the folder typed in Text1
        SourceFolder, // Option2: beside each source file
        None,         // neither selected (only stored settings can do that)
    };

    OutputDestination(QRadioButton& option1, QRadioButton& option2, QGroupBox& frame1,
                      QLineEdit& text1, Settings& settings, FolderPicker& picker,
                      ErrorReport& report, PathRoutines paths = PathRoutines());

    // A click on either option: stores both (Option1 first), then gates the folder frame.
    void optionClicked();
    // The folder field and its browse button are only of use in folder mode.
    void updateFrame();
    // Stores the folder text as it stands, whatever it holds.
    void folderTextChanged();
    // "...": picks a folder starting at the one picked last, and puts it in the folder field
    // with a trailing separator.
    void browse();

    Mode mode() const;
    // The folder typed in Text1, a leading "~" standing for the home folder.
    QString folderText() const;
    // Where the result for a source goes with the group as it is now; empty without a mode or
    // without a folder to put it in.
    QString outputPathFor(const QString& source) const;

    static QString outputPath(Mode mode, const QString& folderText, const QString& source,
                              const PathRoutines& paths = PathRoutines());

private:
    QRadioButton& m_option1;
    QRadioButton& m_option2;
    QGroupBox& m_frame1;
    QLineEdit& m_text1;
    Settings& m_settings;
    FolderPicker& m_picker;
    ErrorReport& m_report;
    PathRoutines m_paths;
};
