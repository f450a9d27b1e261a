#include "ConversionRun.h"

#include "BitrateChoice.h"
#include "Bitrates.h"
#include "Desktop.h"
#include "FileRoutines.h"
#include "MessageBoxes.h"
#include "MomentLog.h"
#include "OutcomeWords.h"
#include "OutputDestination.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "Services.h"
#include "Settings.h"
#include "TextProgressBar.h"
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyleHints>
#include <QUrl>

namespace {

const QString crlf = QStringLiteral("\r\n");

// The line of the click's procedure at which each part of the job's work stands.
int lineOf(ConversionStage stage)
{
    switch (stage) {
    case ConversionStage::LoadConverter:
        return 112;
    case ConversionStage::Plan:
        return 124;
    case ConversionStage::NameCheck:
        return 130;
    case ConversionStage::ResultName:
        // Where the file at the output path would be deleted: the check guards that.
        return 142;
    case ConversionStage::Copy:
        return 152;
    case ConversionStage::StartConverter:
        return 166;
    case ConversionStage::CheckResult:
        // Between the converter's end and the copy of its output, where the output path is
        // decided on.
        return 168;
    case ConversionStage::Deliver:
        return 170;
    case ConversionStage::CleanInput:
        return 172;
    case ConversionStage::CleanOutput:
        return 174;
    case ConversionStage::RemovePrivateFolder:
        return 180;
    }
    return 0;
}

} // namespace

ConversionRun::ConversionRun(ConversionControls controls, QAbstractItemModel& list,
                             PointerState& pointer, Services& services, Settings& settings,
                             ErrorReport& report, BitrateChoice& bitrate,
                             OutputDestination& destination, PathRoutines paths)
    : m_controls(controls), m_list(list), m_pointer(pointer), m_services(services),
      m_settings(settings), m_report(report), m_bitrate(bitrate), m_destination(destination),
      m_paths(paths), m_job(services.processes, services.environment, *this, paths)
{
    // Queued: a box shown for one file never holds up the job that reports the next; the end
    // comes after every file's outcome.
    connect(
        &m_job, &ConversionJob::itemFinished, this,
        [this](int item, const ConversionJob::Outcome& outcome) { itemFinished(item, outcome); },
        Qt::QueuedConnection);
    connect(&m_job, &ConversionJob::progressed, this,
            [this](int, const QString& source, double done, int ticks) {
                progressed(source, done, ticks);
            });
    connect(&m_job, &ConversionJob::stageFailed, this, &ConversionRun::stageFailed);
    connect(&m_job, &ConversionJob::finished, this, &ConversionRun::finish, Qt::QueuedConnection);
    // Emptying the list ends the run, even when new items come in after.
    connect(&m_list, &QAbstractItemModel::modelReset, this, &ConversionRun::stop);
}

ConversionRun::~ConversionRun() = default;

QString ConversionRun::noFilesText()
{
    return tr("No files added.");
}

QString ConversionRun::noFolderText()
{
    return tr("Folder does not exist. Please select another folder.");
}

QString ConversionRun::noOptionText()
{
    return tr("No save option is selected. Please choose \"Save results to this folder:\" or "
              "\"Save results in folder of original file\".");
}

QString ConversionRun::startCaption()
{
    return tr("Start Converting");
}

QString ConversionRun::stopCaption()
{
    return tr("Stop");
}

QString ConversionRun::cannotConvertText(const QString& source)
{
    return tr("Cannot convert file %1.").arg(source) + crlf + crlf +
           tr("Please rename it using characters supported by your Region and Language settings "
              "or use simple 'abc' characters.");
}

QString ConversionRun::busyText(const QString& progressText, int ticks)
{
    QString text = progressText;
    if (!text.isEmpty())
        text += QLatin1String(", ");
    //: Followed by a count that goes up while the run waits for one file.
    return text + tr("Please wait.. ") + QString::number(ticks - busyFromTick);
}

QString ConversionRun::folderMissingQuestion(const QString& folder)
{
    return tr("Folder %1 does not exist. Create it?").arg(folder);
}

void ConversionRun::inform(const QString& text)
{
    m_services.messages.inform(ProductInfo::Name, text);
}

int ConversionRun::converters() const
{
    bool ok = false;
    const int stored = m_settings.Read(convertersKey, QString()).trimmed().toInt(&ok);
    return ok && stored > 0 ? stored : 0;
}

void ConversionRun::clearLeftovers() const
{
    m_job.clearLeftovers();
}

void ConversionRun::PushButton2_Click()
{
    if (m_converting) {
        // "Stop" takes a click of its own: not the second of the double-click that started.
        const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (m_job.running() && m_sinceStart.isValid() && m_sinceStart.elapsed() > doubleClick)
            stop();
        return;
    }
    if (m_services.moments)
        m_services.moments->note(QStringLiteral("start-click"));
    QList<QPersistentModelIndex> items;
    for (int row = 0; row < m_list.rowCount(); ++row)
        items << QPersistentModelIndex(m_list.index(row, 0));
    startRun(items);
}

void ConversionRun::convertFailedAgain()
{
    QList<QPersistentModelIndex> items;
    for (const QPersistentModelIndex& item : std::as_const(m_failedItems)) {
        if (item.isValid())
            items << item;
    }
    if (m_converting || items.isEmpty())
        return;
    startRun(items);
}

void ConversionRun::startRun(const QList<QPersistentModelIndex>& items)
{
    m_steps.emplace(m_report, ProcedurePaths::StartConverting);
    m_steps->reach(100);
    m_steps->reach(102);
    m_converting = true;
    m_abandoned = false;
    m_endReport = RunReport();
    if (refusesToStart() || !begin(items)) {
        m_steps->reach(198);
        m_steps.reset();
        m_converting = false;
        return;
    }
    m_steps->reach(116);
}

bool ConversionRun::refusesToStart()
{
    NumberedSteps& steps = *m_steps;
    if (steps.test(106, [&] { return m_list.rowCount() == 0; })) {
        steps.step(196, [&] { inform(noFilesText()); });
        return true;
    }
    // Without either option there is nowhere to put the results, not even the current folder.
    if (steps.test(108, [&] { return m_destination.mode() == OutputDestination::Mode::None; })) {
        steps.step(194, [&] { inform(noOptionText()); });
        return true;
    }
    return outputFolderRefused();
}

bool ConversionRun::outputFolderRefused()
{
    if (m_destination.mode() != OutputDestination::Mode::Folder)
        return false;
    NumberedSteps& steps = *m_steps;
    const QString folder = m_destination.folderText();
    const QString shown = QDir::toNativeSeparators(folder);
    QString refusal;
    steps.step(108, [&] {
        const ConversionJob::FolderCheck check = ConversionJob::checkOutputFolder(folder);
        switch (check.state) {
        case ConversionJob::FolderState::Usable:
            return;
        case ConversionJob::FolderState::NotWritable:
            refusal = tr("The folder %1 cannot be written to: %2. Please select another folder.")
                          .arg(shown, check.reason);
            return;
        case ConversionJob::FolderState::NotAFolder:
            refusal = tr("%1 is not a folder. Please select another folder.").arg(shown);
            return;
        case ConversionJob::FolderState::Missing:
            break;
        }
        // Offered only for a folder that is really missing; No keeps the classic answer.
        refusal = noFolderText();
        if (folder.trimmed().isEmpty() ||
            !m_services.messages.askYesNo(ProductInfo::Name, folderMissingQuestion(shown)))
            return;
        const QString reason = FileRoutines::MakeFolders(folder);
        refusal = reason.isEmpty() ? QString()
                                   : tr("The folder %1 could not be made: %2").arg(shown, reason);
    });
    if (refusal.isEmpty())
        return false;
    steps.step(194, [&] { inform(refusal); });
    return true;
}

bool ConversionRun::begin(const QList<QPersistentModelIndex>& items)
{
    NumberedSteps& steps = *m_steps;
    steps.step(110, [&] { m_pointer.setKind(PointerState::Hourglass); });
    QStringList sources;
    m_items = items;
    m_failedItems.clear();
    for (const QPersistentModelIndex& item : items) {
        sources << item.data(Qt::DisplayRole).toString();
        // What an earlier run made of it no longer holds.
        mark(item, ResultMark::None);
    }
    m_job.setConverters(converters());
    const Reason failure = m_job.start(sources);
    if (failure) {
        // Said once, and nothing is converted: without its own folder the run writes nowhere.
        steps.step(114, [&] { inform(OutcomeWords::notBegun(failure)); });
        resetDisplay();
        m_items.clear();
        return false;
    }
    // Where the run had to work elsewhere than in the temporary folder, the end box says why.
    m_endReport.setStagingNote(m_job.stagingNote());
    m_sinceStart.start();
    m_controls.PushButton2.setText(stopCaption());
    return true;
}

std::optional<ConversionJob::Plan> ConversionRun::plan(int item)
{
    if (m_abandoned || !m_items.value(item).isValid())
        return std::nullopt; // removed while the run went on
    NumberedSteps& steps = *m_steps;
    steps.step(120, [&] { m_pointer.setKind(PointerState::Hourglass); });
    ConversionJob::Plan plan;
    plan.source = m_items[item].data(Qt::DisplayRole).toString();
    steps.step(132, [&] { plan.target = m_destination.outputPathFor(plan.source); });
    steps.step(158, [&] { plan.bitrate = m_bitrate.currentBitrate(); });
    plan.evenLoudness = m_controls.Check1.isChecked();
    // 128 for a text without the unit, as always; the end box says so.
    if (const QString typed = m_controls.Combo1.currentText();
        !typed.contains(Bitrates::unit, Qt::CaseInsensitive))
        m_endReport.setTypedBitrate(typed);
    return plan;
}

bool ConversionRun::wanted(int item)
{
    return m_items.value(item).isValid();
}

void ConversionRun::itemFinished(int item, const ConversionJob::Outcome& outcome)
{
    if (m_abandoned || !m_steps)
        return;
    m_endReport.add(outcome);
    if (item >= 0 && item < m_items.size()) {
        const QPersistentModelIndex& entry = m_items[item];
        using Kind = ConversionJob::Outcome::Kind;
        switch (outcome.kind) {
        case Kind::Converted:
        case Kind::AlreadyDone:
            mark(entry, ResultMark::Converted, QFileInfo(outcome.result).fileName());
            break;
        case Kind::Failed:
        case Kind::Partial:
        case Kind::NameNotHandled:
            mark(entry, ResultMark::Failed, OutcomeWords::of(outcome));
            m_failedItems << entry;
            break;
        case Kind::Skipped:
            break;
        }
    }
    if (outcome.kind == ConversionJob::Outcome::Kind::NameNotHandled)
        m_steps->step(176, [&] { inform(cannotConvertText(outcome.source)); });
}

void ConversionRun::mark(const QPersistentModelIndex& item, ResultMark mark, const QString& note)
{
    if (!item.isValid())
        return;
    // The note first: the mark's change is what the list repaints and speaks on.
    m_list.setData(item, note, ResultMarkRoles::noteRole);
    m_list.setData(item, int(mark), ResultMarkRoles::markRole);
}

// A stopped run, or one that could not go on, leaves the rest of its files untouched: those its
// start unmarked and no outcome marked again.
void ConversionRun::markUnreached()
{
    for (const QPersistentModelIndex& item : std::as_const(m_items)) {
        if (item.data(ResultMarkRoles::markRole).toInt() == int(ResultMark::None))
            mark(item, ResultMark::NotReached);
    }
}

void ConversionRun::stageFailed(ConversionStage stage, const QString& description)
{
    if (m_abandoned || !m_steps)
        return;
    m_steps->fail(lineOf(stage), OutcomeWords::stageFailure(stage, description));
}

void ConversionRun::progressed(const QString& source, double done, int ticks)
{
    if (m_abandoned || !m_steps || !m_job.running())
        return;
    TextProgressBar& bar = m_controls.ProgressBar1;
    const QString name = m_paths.FileNameOf(source);
    bar.setSubject(name);
    m_steps->step(122, [&] { bar.setBarValue(done * 100); });
    //: On the bar, followed by the name of the file the run waits for.
    const QString text = tr("Processing: ") + name;
    const bool busy = ticks >= busyFromTick;
    m_steps->step(126, [&] { bar.setBarText(busy ? busyText(text, ticks) : text); });
    bar.setSpokenNote(busy ? busyCountNote() : QString());
}

QString ConversionRun::busyCountNote()
{
    //: Said by a screen reader after the bar's text, once "Please wait.. " and a count show.
    return tr("the number after \"Please wait..\" counts the tenths of a second this file has "
              "taken beyond its first five seconds");
}

void ConversionRun::resetDisplay()
{
    NumberedSteps& steps = *m_steps;
    steps.step(182, [&] { m_pointer.setKind(PointerState::Arrow); });
    steps.step(184, [&] { m_controls.ProgressBar1.setBarValue(0); });
    steps.step(186, [&] { m_controls.ProgressBar1.setBarText(tr("Progress Bar")); });
    m_controls.ProgressBar1.setSpokenNote(QString());
    m_controls.ProgressBar1.setSubject(QString());
    m_controls.PushButton2.setText(startCaption());
}

void ConversionRun::finish()
{
    if (m_abandoned || !m_steps)
        return;
    NumberedSteps& steps = *m_steps;
    markUnreached();
    m_items.clear();
    // The run is over while its box shows: the button says so already.
    resetDisplay();
    if (m_job.stopped())
        m_endReport.setStopped();
    bool again = false;
    steps.step(192, [&] { again = showEndReport(); });
    steps.reach(198);
    m_steps.reset();
    m_converting = false;
    emit ended();
    // Once this run's end has been dealt with everywhere.
    if (again)
        QMetaObject::invokeMethod(this, &ConversionRun::convertFailedAgain, Qt::QueuedConnection);
}

// Results that went into the one chosen folder can be looked at from the box, which stays open.
bool ConversionRun::showEndReport()
{
    const QString folder = m_destination.mode() == OutputDestination::Mode::Folder
                               ? m_endReport.resultFolder()
                               : QString();
    std::function<void()> openFolder;
    if (!folder.isEmpty())
        openFolder = [this, folder] { openResultFolder(folder); };
    // Its one action that closes it is the offer to try the failed files again.
    return m_services.messages.report(ProductInfo::Name, m_endReport.report(openFolder)) >= 0;
}

void ConversionRun::openResultFolder(const QString& folder)
{
    if (!m_services.desktop.openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(folder))))
        inform(tr("The folder %1 could not be opened.").arg(folder));
}

void ConversionRun::stop()
{
    if (m_converting)
        m_job.stop();
}

void ConversionRun::abandon()
{
    if (!m_converting)
        return;
    m_abandoned = true;
    m_job.abandon();
    m_converting = false;
    m_steps.reset();
}
