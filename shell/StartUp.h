#pragma once

#include <functional>

class ConversionCommands;
class ErrorReport;
class FileListCommands;
class FileListModel;
class FileListView;
class QComboBox;
class QCursor;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;
class Settings;
class ShellRoutines;

// What start-up reads and sets up: the window, its controls by their design names, and the
// commands whose handlers it runs.
struct StartUpParts
{
    QWidget& window;
    Settings& settings;
    ShellRoutines& shell;
    ErrorReport& report;
    FileListCommands& fileListCommands;
    ConversionCommands& conversionCommands;
    FileListModel& fileList;
    FileListView& ListView1;
    QComboBox& Combo1;
    QRadioButton& Option1;
    QRadioButton& Option2;
    QGroupBox& Frame1;
    QLineEdit& Text1;
    QPushButton& Command1;
    // Takes the custom pointer image once it is loaded.
    std::function<void(const QCursor&)> setPointerImage;
};

// Brings the main window into its working state before it is first shown.
class StartUp
{
public:
    explicit StartUp(StartUpParts parts);

    void Form_Load();

    // Selects or clears an option button as code does: selecting one clears the other and counts
    // as a click; clearing is silent, and may leave both cleared.
    static void setOptionFromCode(QRadioButton& option, bool selected);

private:
    void loadPointerImage(const QString& path);

    StartUpParts m_parts;
};
