#include "ConversionRun.h"

#include "BitrateChoice.h"
#include "EmbeddedConverter.h"
#include "Events.h"
#include "FileRoutines.h"
#include "FileSystem.h"
#include "MessageBoxes.h"
#include "Mp3Audio.h"
#include "NumberedSteps.h"
#include "OutputDestination.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "ProcessRunner.h"
#include "ProductInfo.h"
#include "ShellRoutines.h"
#include "TextProgressBar.h"
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

ConversionRun::ConversionRun(ConversionControls controls, const QAbstractItemModel& list,
                             PointerState& pointer, MessageBoxes& messages, ShellRoutines& shell,
                             ErrorReport& report, BitrateChoice& bitrate,
                             OutputDestination& destination, ProcessRunner& runner,
                             PathRoutines paths)
    : m_controls(controls), m_list(list), m_pointer(pointer), m_messages(messages), m_shell(shell),
      m_report(report), m_bitrate(bitrate), m_destination(destination), m_runner(runner),
      m_paths(paths), m_stage(paths)
{}

QString ConversionRun::cannotConvertText(const QString& source)
{
    return QStringLiteral("Cannot convert file ") + source + QLatin1Char('.') + crlf + crlf +
           QStringLiteral("Please rename it using characters supported by your Region and "
                          "Language settings or use simple 'abc' characters.");
}

QString ConversionRun::finalText(const QStringList& failures)
{
    if (failures.isEmpty())
        return doneText;
    QString text =
        doneText + crlf + crlf +
        (failures.size() == 1
             ? QStringLiteral("This file could not be converted:")
             : QStringLiteral("These %1 files could not be converted:").arg(failures.size()));
    for (qsizetype i = 0; i < failures.size() && i < namedFailures; ++i)
        text += crlf + failures[i];
    if (failures.size() > namedFailures)
        text += crlf + QStringLiteral("... and %1 more.").arg(failures.size() - namedFailures);
    return text;
}

QString ConversionRun::commandLine(const QString& converter, const QString& input,
                                   const QString& bitrate, const QString& output)
{
    const QChar quote = QLatin1Char('"');
    // The converter reads a bare bitrate as bits per second, hence the unit. The filter keeps
    // the length of silent stretches, which the decoders drop, so pauses stay pauses.
    return quote + converter + quote + QLatin1String(" -i ") + quote + input + quote +
           QLatin1String(" -f mp3 -ab ") + bitrate + QLatin1String("k -vn") +
           QLatin1String(" -af aresample=async=1:first_pts=0 ") + quote + output + quote;
}

void ConversionRun::inform(const QString& text)
{
    m_messages.inform(ProductInfo::Name, text);
}

void ConversionRun::fail(const QString& source, const QString& reason)
{
    m_failures << source + QLatin1String(" (") + reason + QLatin1Char(')');
}

void ConversionRun::PushButton2_Click()
{
    NumberedSteps steps(m_report, ProcedurePaths::StartConverting);
    steps.reach(100);
    if (m_converting)
        return;
    steps.reach(102);
    m_converting = true;
    m_abandoned = false;
    m_listEmptied = false;
    m_failures.clear();
    const auto cleared = qScopeGuard([this] {
        m_items.clear();
        m_stage.remove();
        m_converting = false;
    });

    if (!refusesToStart(steps)) {
        prepare(steps);
        convertItems(steps);
        finish(steps);
    }
    steps.reach(198);
}

bool ConversionRun::refusesToStart(NumberedSteps& steps)
{
    if (steps.test(106, [&] { return m_list.rowCount() == 0; })) {
        steps.step(196, [&] { inform(noFilesText); });
        return true;
    }
    // Without either option there is nowhere to put the results, not even the current folder.
    if (steps.test(108, [&] { return m_destination.mode() == OutputDestination::Mode::None; })) {
        steps.step(194, [&] { inform(noOptionText); });
        return true;
    }
    if (steps.test(108, [&] {
            return m_destination.mode() == OutputDestination::Mode::Folder &&
                   !FileRoutines::FolderExists(m_destination.folderText());
        })) {
        steps.step(194, [&] { inform(noFolderText); });
        return true;
    }
    return false;
}

void ConversionRun::prepare(NumberedSteps& steps)
{
    steps.step(110, [&] { m_pointer.setKind(PointerState::Hourglass); });
    QByteArray converter;
    steps.step(112, [&] { converter = embeddedConverterBytes(); });
    steps.step(
        114, [&] { m_stage.create(m_shell.TempFolder(), converter, embeddedConverterFileName()); });
}

void ConversionRun::convertItems(NumberedSteps& steps)
{
    const int count = m_list.rowCount();
    m_items.clear();
    m_items.reserve(count);
    for (int row = 0; row < count; ++row)
        m_items << QPersistentModelIndex(m_list.index(row, 0));
    // Emptying the list ends the run, even when new items come in after.
    const QMetaObject::Connection emptied = QObject::connect(
        &m_list, &QAbstractItemModel::modelReset, [this] { m_listEmptied = true; });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(emptied); });

    steps.reach(116);
    for (int i = 1; i <= count; ++i) {
        steps.step(118, [] { letEventsRun(); });
        if (m_abandoned || m_listEmptied)
            break;
        if (!m_items[i - 1].isValid())
            continue; // removed while the run went on
        convertItem(steps, i);
        steps.reach(178);
    }
}

void ConversionRun::convertItem(NumberedSteps& steps, int i)
{
    TextProgressBar& bar = m_controls.ProgressBar1;
    steps.step(120, [&] { m_pointer.setKind(PointerState::Hourglass); });
    steps.step(122, [&] { bar.setBarValue(double(i) / m_list.rowCount() * 100); });
    // The path is taken once: whatever the list does meanwhile, this is the file converted.
    QString source;
    steps.step(124, [&] { source = m_items[i - 1].data(Qt::DisplayRole).toString(); });
    steps.step(
        126, [&] { bar.setBarText(QStringLiteral("Processing: ") + m_paths.FileNameOf(source)); });
    steps.step(128, [] { letEventsRun(); });

    if (steps.test(130, [&] { return !FileRoutines::FileExists(source); })) {
        steps.step(176, [&] { inform(cannotConvertText(source)); });
        return;
    }

    QString outputPath;
    steps.step(132, [&] { outputPath = m_destination.outputPathFor(source); });
    if (outputPath.isEmpty()) {
        fail(source, QStringLiteral("no folder to save the result in"));
        return;
    }
    // The old result stays until a complete new one replaces it; the source is never replaced.
    if (steps.test(142, [&] { return FileSystem::sameFile(source, outputPath); })) {
        fail(source, QStringLiteral("the result would replace the file itself"));
        return;
    }

    QString input;
    QString output;
    steps.step(144, [&] { input = m_stage.inputPath(); });
    steps.step(146, [&] { output = m_stage.outputPath(); });
    steps.step(148, [&] { FileRoutines::DeleteFileQuiet(input); });
    steps.step(150, [&] { FileRoutines::DeleteFileQuiet(output); });
    steps.step(152, [&] { m_stage.takeInput(source); });

    QString bitrate;
    steps.step(158, [&] { bitrate = m_bitrate.currentBitrate(); });
    QString line;
    steps.step(160, [&] { line = commandLine(m_stage.converterPath(), input, bitrate, output); });

    // Only the converter this run wrote into its own folder is ever started.
    bool ran = false;
    int exitCode = -1;
    if (m_stage.ready()) {
        steps.step(166, [&] {
            const int start = static_cast<int>(ProcessRunner::roundHalfEven(bar.barValue()));
            exitCode =
                m_runner.RunProcessWait(line, 0, &bar, bar.barText(), start, m_list.rowCount());
            ran = true;
        });
    }

    bool converted = false;
    steps.step(168, [&] { converted = ran && exitCode == 0 && Mp3Audio::holdsAudio(output); });
    bool delivered = false;
    if (converted && m_stage.ready())
        steps.step(170, [&] { delivered = m_stage.deliverOutput(outputPath); });
    steps.step(172, [&] { FileRoutines::DeleteFileQuiet(input); });
    steps.step(174, [&] { FileRoutines::DeleteFileQuiet(output); });

    if (m_abandoned)
        return;
    if (!ran)
        fail(source, QStringLiteral("the converter could not be started"));
    else if (!converted)
        fail(source, exitCode != 0 ? QStringLiteral("the converter could not convert it")
                                   : QStringLiteral("no sound came out of it"));
    else if (!delivered)
        fail(source, QStringLiteral("%1 could not be written").arg(outputPath));
}

void ConversionRun::finish(NumberedSteps& steps)
{
    steps.step(180, [&] {
        if (!m_stage.remove())
            throw PlatformError(
                QStringLiteral("Cannot remove the private folder %1").arg(m_stage.path()));
    });
    steps.step(182, [&] { m_pointer.setKind(PointerState::Arrow); });
    steps.step(184, [&] { m_controls.ProgressBar1.setBarValue(0); });
    steps.step(186, [&] { m_controls.ProgressBar1.setBarText(QStringLiteral("Progress Bar")); });
    // A window that is closing shows nothing more.
    if (!m_abandoned)
        steps.step(192, [&] { inform(finalText(m_failures)); });
}

void ConversionRun::abandon()
{
    if (!m_converting)
        return;
    m_abandoned = true;
    m_runner.abandon();
    m_stage.remove();
}
