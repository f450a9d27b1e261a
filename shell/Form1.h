#pragma once

#include "ErrorReport.h"
#include "OptionLineEdit.h"
#include "PointerState.h"
#include "Settings.h"
#include "ShellRoutines.h"
#include <memory>
#include <optional>
#include <QCursor>
#include <QWidget>

class ConversionCommands;
class FileListCommands;
class FileListModel;
class FileListView;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMimeData;
class QPushButton;
class QRadioButton;
class TextProgressBar;
class WidthFit;
struct Services;

// The main window: its controls in their design layout, the window-wide pointer kind, and one
// handler per event, each handing the work to the subsystem that owns it.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // How a screen reader names the hidden button that holds the focus when the window opens.
    static QString command1Name();

    explicit Form1(Services& services, QWidget* parent = nullptr);
    ~Form1() override;

    void Form_Load();
    // Files and folders given on the command line join the list as a drop of them would.
    void addPaths(const QStringList& paths);

    // Controls, by their design names, for those who look at the window from outside.
    QPushButton* Command1() const { return m_command1; }
    FileListView* ListView1() const { return m_listView1; }
    FileListModel* fileList() const { return m_fileList; }
    TextProgressBar* ProgressBar1() const { return m_progressBar1; }
    QPushButton* PushButton2() const { return m_pushButton2; }
    QPushButton* PushButton4() const { return m_pushButton4; }
    QPushButton* PushButton5() const { return m_pushButton5; }
    QGroupBox* Frame2() const { return m_frame2; }
    QComboBox* Combo1() const { return m_combo1; }
    QCheckBox* Check1() const { return m_check1; }
    QGroupBox* Frame3() const { return m_frame3; }
    QRadioButton* Option2() const { return m_option2; }
    QRadioButton* Option1() const { return m_option1; }
    QGroupBox* Frame1() const { return m_frame1; }
    QLineEdit* Text1() const { return m_text1; }

    PointerState& pointer() { return m_pointer; }
    void setCustomPointerImage(const QCursor& cursor) { m_customCursor = cursor; }
    bool hasCustomPointerImage() const { return m_customCursor.has_value(); }

    ShellRoutines& shell() { return m_shell; }
    ConversionCommands& conversionCommands() { return *m_conversionCommands; }

    // The window's handlers, named after control and event.
    void PushButton1_Click();
    void PushButton_Click();
    void PushButton2_Click();
    void Form_KeyEscape();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton7_Click();
    void Combo1_Change();
    void Combo1_Click();
    void Check1_Click();
    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void ListView1_KeyDown(int key);
    void ListView1_DblClick();
    void ListView1_RemoveConvertedClick();
    bool ListView1_OLEDragOver(const QMimeData* data);
    void ListView1_OLEDragDrop(const QMimeData* data);
    void Form_Unload();

signals:
    // The window is closing: the program ends now.
    void unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // Widens the design where the language's captions need it (again once the skin, with its own
    // padding, is on); mirrors it for right to left.
    void fitToLanguage();
    void setTabOrder();
    void describeControls();
    void connectHandlers();
    void applyPointerKind(int kind);
    // Tab stops at the checked one of the two save options only; the arrows move between them.
    void tabToCheckedOption();

    Services& m_services;
    ErrorReport m_report;
    Settings m_settings;
    ShellRoutines m_shell;
    PointerState m_pointer;
    std::optional<QCursor> m_customCursor;

    QPushButton* m_command1 = nullptr;
    FileListView* m_listView1 = nullptr;
    FileListModel* m_fileList = nullptr;
    TextProgressBar* m_progressBar1 = nullptr;
    QPushButton* m_pushButton1 = nullptr;
    QPushButton* m_pushButton = nullptr;
    QPushButton* m_pushButton2 = nullptr;
    QPushButton* m_pushButton4 = nullptr;
    QPushButton* m_pushButton5 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QRadioButton* m_option1 = nullptr;
    QGroupBox* m_frame1 = nullptr;
    OptionLineEdit* m_text1 = nullptr;
    QPushButton* m_pushButton7 = nullptr;
    QAction* m_removeConverted = nullptr;

    std::unique_ptr<FileListCommands> m_fileListCommands;
    std::unique_ptr<ConversionCommands> m_conversionCommands;
    std::unique_ptr<WidthFit> m_widthFit;
};
