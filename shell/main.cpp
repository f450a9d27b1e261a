#include "ClockRandomSource.h"
#include "Form1.h"
#include "IniSettingsStore.h"
#include "QtDesktop.h"
#include "QtFileOpenDialog.h"
#include "QtFolderPicker.h"
#include "QtInputBox.h"
#include "QtMessageBoxes.h"
#include "QtProcessStarter.h"
#include "Services.h"
#include "SystemEnvironment.h"
#include <cstdio>
#include <cstdlib>
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtMessageBoxes messages;
    QtInputBox input;
    QtFileOpenDialog fileOpen;
    QtFolderPicker folderPicker;
    IniSettingsStore settings(IniSettingsStore::defaultFilePath(), QStringLiteral("Quillmere"));
    QtDesktop desktop;
    SystemEnvironment environment;
    ClockRandomSource random;
    QtProcessStarter processes;
    Services services{messages, input,       fileOpen, folderPicker, settings,
                      desktop,  environment, random,   processes};

    Form1 form(services);
    // Closing the window ends the program at once, also in the middle of a long command.
    QObject::connect(&form, &Form1::unloaded, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    form.Form_Load();
    form.show();
    return app.exec();
}
