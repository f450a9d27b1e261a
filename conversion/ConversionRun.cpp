/*
 * Drives one conversion run from the start button: PushButton2_Click checks the list and the save
 * option, prepares a private staging folder holding the embedded converter, hands the list's
 * sources and size weights to a ConversionQueue, then shows a summary. The run is the queue's
 * client, so plan, wanted, finished and progressed are called back while queue.run is on the
 * stack, and they read m_steps, m_items and the stop flags set by the click. stop and abandon can
 * arrive from events during the run; they set flags the callbacks check and ask the live queue to
 * stop. A scope guard in the click restores the idle state however the run ends.
 */
#include "ConversionRun.h"

#include "BitrateChoice.h"
#include "EmbeddedConverter.h"
#include "Events.h"
#include "FileRoutines.h"
#include "MessageBoxes.h"
#include "NumberedSteps.h"
#include "OutputDestination.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "SafeFiles.h"
#include "Services.h"
#include "Settings.h"
#include "ShellRoutines.h"
#include "TextProgressBar.h"
#include <filesystem>
#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

ConversionRun::ConversionRun(ConversionControls controls, const QAbstractItemModel& list,
                             PointerState& pointer, Services& services, Settings& settings,
                             ShellRoutines& shell, ErrorReport& report, BitrateChoice& bitrate,
                             OutputDestination& destination, PathRoutines paths)
    : m_controls(controls), m_list(list), m_pointer(pointer), m_services(services),
      m_settings(settings), m_shell(shell), m_report(report), m_bitrate(bitrate),
      m_destination(destination), m_paths(paths), m_stage(paths)
{}

ConversionRun::~ConversionRun() = default;

QString ConversionRun::cannotConvertText(const QString& source)
{
    return QStringLiteral("Cannot convert file ") + source + QLatin1Char('.') + crlf + crlf +
           QStringLiteral("Please rename it using characters supported by your Region and "
                          "Language settings or use simple 'abc' characters.");
}

// Counts on from zero at busyFromTick: "Processing: a.amr" with 57 ticks gives "Processing: a.amr,
// Please wait.. 7"; an empty progress text drops the comma.
QString ConversionRun::busyText(const QString& progressText, int ticks)
{
    QString text = progressText;
    if (!text.isEmpty())
        text += QLatin1String(", ");
    return text + QLatin1String("Please wait.. ") + QString::number(ticks - busyFromTick);
}

QString ConversionRun::folderMissingQuestion(const QString& folder)
{
    return QStringLiteral("Folder %1 does not exist. Create it?").arg(folder);
}

void ConversionRun::inform(const QString& text)
{
    m_services.messages.inform(ProductInfo::Name, text);
}

// A stored count is used only when it parses as a whole number above zero: " 4 " gives 4, while
// "0", "-2", "two" or no entry fall back to ConversionQueue::defaultConverters().
int ConversionRun::converters() const
{
    bool ok = false;
    const int stored = m_settings.Read(convertersKey, QString()).trimmed().toInt(&ok);
    return ok && stored > 0 ? stored : ConversionQueue::defaultConverters();
}

QStringList ConversionRun::stagingPlaces() const
{
    return StagingFolder::places(m_shell.TempFolder(), m_services.environment);
}

void ConversionRun::clearLeftovers() const
{
    StagingFolder::clearLeftovers(stagingPlaces());
}

void ConversionRun::PushButton2_Click()
{
    NumberedSteps steps(m_report, ProcedurePaths::StartConverting);
    steps.reach(100);
    // A click during a run acts as Stop: it only raises the stop flag and leaves the running call
    // to unwind.
    if (m_converting) {
        stop();
        return;
    }
    steps.reach(102);
    m_converting = true;
    m_abandoned = false;
    m_stopped = false;
    m_noPrivateFolder = false;
    m_summary = RunSummary();
    // m_steps points at this local object, and the queue callbacks dereference it, so they may
    // only come while this call is on the stack.
    m_steps = &steps;
    m_controls.PushButton2.setText(stopCaption);
    // Runs on every way out, an exception from a step included, so the button, the items and the
    // staging folder never stay in the running state.
    const auto cleared = qScopeGuard([this] {
        m_items.clear();
        m_stage.remove();
        m_steps = nullptr;
        m_converting = false;
        m_controls.PushButton2.setText(startCaption);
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
    // An empty list is refused before anything is made on disk.
    if (steps.test(106, [&] { return m_list.rowCount() == 0; })) {
        steps.step(196, [&] { inform(noFilesText); });
        return true;
    }
    // Without either option there is nowhere to put the results, not even the current folder.
    if (steps.test(108, [&] { return m_destination.mode() == OutputDestination::Mode::None; })) {
        steps.step(194, [&] { inform(noOptionText); });
        return true;
    }
    return outputFolderRefused(steps);
}

bool ConversionRun::outputFolderRefused(NumberedSteps& steps)
{
    if (m_destination.mode() != OutputDestination::Mode::Folder)
        return false;
    const QString folder = m_destination.folderText();
    const QString shown = QDir::toNativeSeparators(folder);
    QString refusal;
    steps.step(108, [&] {
        // An existing folder must also pass the write test; the reason is shown with the folder in
        // native separators.
        if (FileRoutines::FolderExists(folder)) {
            QString reason;
            if (!SafeFiles::folderWritable(folder, &reason))
                refusal = QStringLiteral("The folder %1 cannot be written to: %2. Please select "
                                         "another folder.")
                              .arg(shown, reason);
            return;
        }
        const QFileInfo info(folder);
        // A blank entry or a path with nothing there counts as missing; a dangling link is not
        // missing and falls through to the "not a folder" answer.
        if (folder.trimmed().isEmpty() || (!info.exists() && !info.isSymLink())) {
            // Offered only for a folder that is really missing; No keeps the classic answer.
            refusal = noFolderText;
            // A blank entry is never offered for creation; No leaves noFolderText, and a
            // successful create clears the refusal so the run goes on.
            if (folder.trimmed().isEmpty() ||
                !m_services.messages.askYesNo(ProductInfo::Name, folderMissingQuestion(shown)))
                return;
            std::error_code error;
            // Makes every missing parent as well; a failure comes back in error rather than as an
            // exception.
            std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
            refusal = error ? QStringLiteral("The folder %1 could not be made: %2")
                                  .arg(shown, QString::fromStdString(error.message()))
                            : QString();
            return;
        }
        refusal = QStringLiteral("%1 is not a folder. Please select another folder.").arg(shown);
    });
    if (refusal.isEmpty())
        return false;
    steps.step(194, [&] { inform(refusal); });
    return true;
}

void ConversionRun::prepare(NumberedSteps& steps)
{
    steps.step(110, [&] { m_pointer.setKind(PointerState::Hourglass); });
    QByteArray converter;
    steps.step(112, [&] { converter = embeddedConverterBytes(); });
    const QStringList places = stagingPlaces();
    // What a killed run left goes before this run adds its own.
    StagingFolder::clearLeftovers(places);
    QString failure;
    // Only a PlatformError becomes a message; anything else thrown here leaves the click, whose
    // guard still resets the run.
    try {
        m_stage.create(places, converter, embeddedConverterFileName());
    } catch (const PlatformError& e) {
        failure = e.description();
    }
    // Said once, and nothing is converted: without its own folder the run writes nowhere.
    m_noPrivateFolder = !failure.isEmpty();
    if (m_noPrivateFolder)
        steps.step(114, [&] { inform(failure + QStringLiteral(". Nothing was converted.")); });
}

void ConversionRun::convertItems(NumberedSteps& steps)
{
    // A stage that failed in prepare is not ready, so nothing is queued.
    if (!m_stage.ready())
        return;
    const int count = m_list.rowCount();
    QStringList sources;
    QList<double> weights;
    m_items.clear();
    m_items.reserve(count);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = m_list.index(row, 0);
        m_items << QPersistentModelIndex(index);
        sources << index.data(Qt::DisplayRole).toString();
        // The share of the work each file is: its size, a fair measure of its length.
        weights << double(std::max<qint64>(QFileInfo(sources.constLast()).size(), 1));
    }
    // The queue lives on this stack frame; m_queue exposes it to stop() only until the guard below
    // clears it.
    ConversionQueue queue(m_services.processes, m_stage, steps, *this, converters());
    m_queue = &queue;
    const auto forget = qScopeGuard([this] { m_queue = nullptr; });
    // Emptying the list ends the run, even when new items come in after.
    const QMetaObject::Connection emptied =
        QObject::connect(&m_list, &QAbstractItemModel::modelReset, [this] { stop(); });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(emptied); });

    steps.reach(116);
    // Pending events are handled once before the first file, so a Stop click or window close
    // already waiting cancels the run before the queue starts.
    steps.step(118, [] { letEventsRun(); });
    if (!m_stopped && !m_abandoned)
        queue.run(sources, weights);
    steps.reach(178);
}

std::optional<ConversionQueue::Plan> ConversionRun::plan(int item)
{
    // An out-of-range item also gives an invalid index through value(), so it is skipped like a
    // removed one.
    if (m_stopped || m_abandoned || !m_items.value(item).isValid())
        return std::nullopt; // removed while the run went on
    NumberedSteps& steps = *m_steps;
    steps.step(120, [&] { m_pointer.setKind(PointerState::Hourglass); });
    ConversionQueue::Plan plan;
    plan.source = m_items[item].data(Qt::DisplayRole).toString();
    // Target and bitrate are read when each file's turn comes, so options changed during the run
    // apply to files not yet planned.
    steps.step(132, [&] { plan.target = m_destination.outputPathFor(plan.source); });
    steps.step(158, [&] { plan.bitrate = m_bitrate.currentBitrate(); });
    return plan;
}

bool ConversionRun::wanted(int item)
{
    return m_items.value(item).isValid();
}

void ConversionRun::finished(int, const ConversionQueue::Outcome& outcome)
{
    // After abandon, outcomes are neither shown nor counted.
    if (m_abandoned)
        return;
    if (outcome.kind == ConversionQueue::Outcome::Kind::NameNotHandled)
        m_steps->step(176, [&] { inform(cannotConvertText(outcome.source)); });
    m_summary.add(outcome);
}

void ConversionRun::progressed(int, const QString& source, double done, int ticks)
{
    TextProgressBar& bar = m_controls.ProgressBar1;
    // done is scaled by 100 for the bar: 0.25 sets it to 25.
    m_steps->step(122, [&] { bar.setBarValue(done * 100); });
    const QString text = QStringLiteral("Processing: ") + m_paths.FileNameOf(source);
    m_steps->step(126,
                  [&] { bar.setBarText(ticks >= busyFromTick ? busyText(text, ticks) : text); });
}

void ConversionRun::finish(NumberedSteps& steps)
{
    // A folder that cannot be removed becomes a PlatformError inside step 180.
    steps.step(180, [&] {
        if (!m_stage.remove())
            throw PlatformError(
                QStringLiteral("Cannot remove the private folder %1").arg(m_stage.path()));
    });
    steps.step(182, [&] { m_pointer.setKind(PointerState::Arrow); });
    steps.step(184, [&] { m_controls.ProgressBar1.setBarValue(0); });
    steps.step(186, [&] { m_controls.ProgressBar1.setBarText(QStringLiteral("Progress Bar")); });
    // The run is over while its box shows: the button says so already.
    m_controls.PushButton2.setText(startCaption);
    // A window that is closing shows nothing more; a run that could not begin said so already.
    if (m_abandoned || m_noPrivateFolder)
        return;
    if (m_stopped)
        m_summary.setStopped();
    steps.step(192, [&] {
        m_services.messages.informWithDetails(ProductInfo::Name, m_summary.text(),
                                              m_summary.details());
    });
}

void ConversionRun::stop()
{
    // Outside a run this does nothing, so a list reset or close while idle changes no state.
    if (!m_converting)
        return;
    m_stopped = true;
    // Before the queue exists only the flag is set; convertItems checks it before running the
    // queue.
    if (m_queue)
        m_queue->stop();
}

void ConversionRun::abandon()
{
    if (!m_converting)
        return;
    m_abandoned = true;
    stop();
    // The staging folder goes at once; later remove calls then find no folder and return true.
    m_stage.remove();
}
