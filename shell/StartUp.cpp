#include "StartUp.h"

#include "Bitrates.h"
#include "ConversionCommands.h"
#include "FileListCommands.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "FileRoutines.h"
#include "NumberedSteps.h"
#include "PathRoutines.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "ShellRoutines.h"
#include "Twips.h"
#include <optional>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QtEndian>
#include <QWidget>

StartUp::StartUp(StartUpParts parts) : m_parts(std::move(parts)) {}

void StartUp::setOptionFromCode(QRadioButton& option, bool selected)
{
    if (selected) {
        option.setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its selected button; clearing from code may.
    const bool exclusive = option.autoExclusive();
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(exclusive);
}

void StartUp::Form_Load()
{
    StartUpParts& form = m_parts;
    Settings& settings = form.settings;
    ShellRoutines& shell = form.shell;
    NumberedSteps steps(form.report, ProcedurePaths::FormLoad);
    const QChar separator = PathRoutines().separator();

    steps.step(100, [&] { shell.ApplySkin(&form.window); });
    steps.step(102, [&] {
        form.window.setWindowTitle(ProductInfo::Name);
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/quillmere/quillmere-%1.png").arg(size),
                         QSize(size, size));
        form.window.setWindowIcon(icon);
    });

    const QString pointerPath = shell.ProgramFolder() + separator + QLatin1String("HAND-M.CUR");
    if (steps.test(104, [&] { return FileRoutines::FileExists(pointerPath); }))
        steps.step(106, [&] { loadPointerImage(pointerPath); });

    steps.step(108, [&] { shell.VisitHomePageAtRandom(); });
    if (steps.test(108, [&] { return settings.Read(SettingsKeys::Snapshot, {}).isEmpty(); }))
        steps.step(108, [&] { form.fileListCommands.recordSamples(); });
    if (steps.test(126, [&] { return settings.Read(SettingsKeys::Snapshot, {}).isEmpty(); }))
        steps.step(126, [&] { form.fileListCommands.recordSamples(); });

    steps.step(128, [&] {
        // The default is worked out first: without a desktop the box stays empty.
        const QString desktop = shell.GetDesktopFolder();
        form.Text1.setText(settings.Read(SettingsKeys::Text1, desktop));
    });

    steps.step(130, [&] {
        form.fileList.addColumn(QCoreApplication::translate("StartUp", "AMR File(s)"));
    });
    steps.step(132, [&] { form.ListView1.setColumnWidth(0, twipsToPixels(7000)); });

    QComboBox* combo = &form.Combo1;
    {
        // Filling the box is no choice of the user's: nothing to store until the restore.
        const QSignalBlocker quiet(combo);
        int line = 134;
        for (const QString& entry : Bitrates::entries()) {
            steps.step(line, [&] { combo->addItem(entry); });
            line += 2;
        }
        combo->setCurrentIndex(-1);
    }
    steps.step(170, [&] {
        const QString stored = settings.Read(SettingsKeys::kbps, QStringLiteral("128 kbps"));
        const int index = combo->findText(stored, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        {
            // Showing the value counts as one change, also when the box already showed it.
            const QSignalBlocker once(combo);
            if (index >= 0)
                combo->setCurrentIndex(index);
            else
                combo->setEditText(stored);
        }
        form.conversionCommands.bitrateChanged();
    });

    // Both stored choices are taken before either is shown: showing one counts as a click,
    // which stores both, and must not overwrite the other before it is read. Each is read under
    // the number of the line that shows it; an option whose reading failed keeps its state.
    std::optional<bool> option1;
    std::optional<bool> option2;
    steps.step(172, [&] {
        option1 = Settings::toTruth(settings.Read(SettingsKeys::Option1, QStringLiteral("1")));
    });
    steps.step(174, [&] {
        option2 = Settings::toTruth(settings.Read(SettingsKeys::Option2, QStringLiteral("0")));
    });
    if (option1) {
        steps.step(172, [&] {
            setOptionFromCode(form.Option1, *option1);
            if (*option1)
                form.conversionCommands.optionClicked();
        });
    }
    if (option2) {
        steps.step(174, [&] {
            setOptionFromCode(form.Option2, *option2);
            if (*option2)
                form.conversionCommands.optionClicked();
        });
    }

    if (steps.test(176, [&] { return form.Option1.isChecked(); }))
        steps.step(178, [&] { form.Frame1.setEnabled(true); });
    else
        steps.step(180, [&] { form.Frame1.setEnabled(false); });

    form.Command1.setFocus();
}

// A cursor file names its hot spot where an icon file keeps planes and bit depth.
void StartUp::loadPointerImage(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw PlatformError(QStringLiteral("Invalid picture"), 481);
    int hotX = 0;
    int hotY = 0;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray header = file.read(22);
        if (header.size() == 22 && qFromLittleEndian<quint16>(header.constData() + 2) == 2) {
            hotX = qFromLittleEndian<quint16>(header.constData() + 10);
            hotY = qFromLittleEndian<quint16>(header.constData() + 12);
        }
    }
    m_parts.setPointerImage(QCursor(QPixmap::fromImage(image), hotX, hotY));
}
