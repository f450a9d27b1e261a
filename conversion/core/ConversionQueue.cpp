#include "ConversionQueue.h"

#include "Failure.h"
#include "FileConversion.h"
#include "FileRoutines.h"
#include "SafeFiles.h"
#include "StagingFolder.h"
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QThread>

using Kind = ConversionQueue::Outcome::Kind;

ConversionQueue::ConversionQueue(ProcessStarter& starter, StagingFolder& stage, Client& client,
                                 int converters, int tickMilliseconds)
    : m_starter(starter), m_stage(stage), m_client(client), m_converters(std::max(1, converters)),
      // Finished results wait in the private folder for the ones before them; a few per
      // converter keep every core busy behind one long recording without filling the disk.
      m_ahead(m_converters == 1 ? 1 : 4 * m_converters)
{
    m_tick.setInterval(std::max(1, tickMilliseconds));
    connect(&m_tick, &QTimer::timeout, this, &ConversionQueue::tick);
    m_retry.setSingleShot(true);
    m_retry.setInterval(startRetryMilliseconds);
    connect(&m_retry, &QTimer::timeout, this, &ConversionQueue::pump);
}

ConversionQueue::~ConversionQueue()
{
    stop();
}

int ConversionQueue::defaultConverters()
{
    return std::max(1, QThread::idealThreadCount());
}

void ConversionQueue::start(const QStringList& sources, const QList<double>& weights,
                            const QSet<int>& absent)
{
    m_absent = absent;
    m_names = std::make_unique<ResultNames>(sources);
    m_sources = sources;
    m_weights = weights;
    m_count = int(sources.size());
    m_total = 0;
    for (double weight : weights)
        m_total += weight;
    m_finishedWeight = m_done = 0;
    m_waiting = m_ticks = 0;
    m_stopped = false;
    m_delivered.clear();
    m_freeSlots.clear();
    for (int slot = m_ahead - 1; slot >= 0; --slot)
        m_freeSlots << slot;

    m_active = true;
    m_tick.start();
    pump();
}

void ConversionQueue::stop()
{
    if (!m_active || m_stopped)
        return;
    m_stopped = true;
    m_retry.stop();
    for (auto& [item, work] : m_work) {
        if (work.conversion)
            work.conversion->stop();
    }
    endWhenDone();
}

void ConversionQueue::endWhenDone()
{
    if (!m_active || (m_waiting < m_count && !m_stopped))
        return;
    m_active = false;
    m_tick.stop();
    m_retry.stop();
    // The conversions go from the event loop: one of them may be the sender of the signal on
    // the way here.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_work.clear();
            m_client.queueEnded();
        },
        Qt::QueuedConnection);
}

void ConversionQueue::pump()
{
    if (m_pumping) {
        m_again = true;
        return;
    }
    m_pumping = true;
    const int atStart = m_waiting + begun();
    for (;;) {
        const int before = m_waiting + begun();
        m_again = false;
        retryStarts();
        // A converter that has just ended gets its next file before any result is delivered:
        // delivering copies, notes and renames, and the converter would idle meanwhile.
        beginMore();
        handOnInOrder();
        if (m_stopped || (m_waiting + begun() == before && !m_again))
            break;
    }
    m_pumping = false;
    // Shown once the item waited for has begun, so the bar never names no file.
    if (m_waiting + begun() != atStart)
        tick();
    endWhenDone();
}

void ConversionQueue::beginMore()
{
    int running = 0;
    for (const auto& [item, work] : m_work) {
        running += work.converting ? 1 : 0;
        // The system has no room for more now: nothing new begins until one has ended.
        if (work.waitingToStart)
            return;
    }
    // Each begun item takes the list as it is now.
    while (!m_stopped && running < m_converters) {
        const int item = nextToBegin();
        if (item < 0)
            break;
        begin(item);
        const Work& started = m_work[item];
        running += started.converting ? 1 : 0;
        if (started.waitingToStart)
            break;
    }
}

int ConversionQueue::nextToBegin() const
{
    if (m_waiting >= m_count)
        return -1;
    // The item the run waits for is always under way, so the bar names a file being converted.
    if (!m_work.contains(m_waiting))
        return m_waiting;
    // Otherwise the most work among the items the look-ahead allows: a long recording late in
    // the list then converts beside the short ones before it, instead of alone at the end.
    int chosen = -1;
    const int end = std::min(m_count, m_waiting + m_ahead);
    for (int item = m_waiting + 1; item < end; ++item) {
        if (!m_work.contains(item) &&
            (chosen < 0 || m_weights.value(item) > m_weights.value(chosen)))
            chosen = item;
    }
    return chosen;
}

void ConversionQueue::begin(int item)
{
    Work& work = m_work[item];
    Outcome& outcome = work.outcome;
    std::optional<Plan> plan;
    guarded(ConversionStage::Plan, [&] { plan = m_client.plan(item); });
    if (!plan) {
        outcome.kind = Kind::Skipped;
        return;
    }
    outcome.source = plan->source;
    outcome.bitrate = plan->bitrate;
    outcome.result = plan->target;
    work.makeFolder = plan->makeFolder;
    work.evenLoudness = plan->evenLoudness;
    // A name whose bytes mean no text cannot be handed on as it is. When that cannot be told,
    // it is not handed on either.
    bool nameNotText = true;
    guarded(ConversionStage::NameCheck,
            [&] { nameNotText = plan->source.contains(QChar::ReplacementCharacter); });
    if (nameNotText) {
        outcome.kind = Kind::NameNotHandled;
        outcome.reason = Reason::Code::NameUnusable;
        return;
    }
    if (plan->target.isEmpty()) {
        outcome.reason = Reason::Code::NoOutputFolder;
        return;
    }
    // A result that would replace a file of the run is no output path at all.
    guarded(ConversionStage::ResultName,
            [&] { outcome.reason = m_names->refusal(plan->source, plan->target); });
    if (outcome.reason) {
        work.refused = true;
        return;
    }
    if (plan->skipDone) {
        const auto done = FileConversion::doneResult(plan->source, plan->bitrate,
                                                     ResultNames::standingNames(plan->target),
                                                     plan->evenLoudness);
        if (done) {
            work.doneAt = *done;
            outcome.kind = Kind::AlreadyDone;
            return;
        }
    }
    beginConversion(item, work);
}

void ConversionQueue::beginConversion(int item, Work& work)
{
    Outcome& outcome = work.outcome;
    work.slot = m_freeSlots.takeLast();
    work.conversion = std::make_unique<FileConversion>(m_stage, work.slot);
    FileConversion& conversion = *work.conversion;
    if (!m_stage.ready())
        outcome.reason = Reason::Code::NoPrivateFolder;
    else if (!guarded(ConversionStage::Copy,
                      [&] { outcome.reason = conversion.stageSource(outcome.source); }))
        outcome.reason = Reason::Code::CopyFailed;
    // Never there, rather than gone since: a mistyped or stale path.
    if (outcome.reason.code() == Reason::Code::Missing && m_absent.contains(item))
        outcome.reason = Reason::Code::Absent;
    if (outcome.reason)
        return;
    connect(&conversion, &FileConversion::ended, this, [this, item] { converterEnded(item); });
    work.converting = true;
    if (conversion.staging()) {
        connect(&conversion, &FileConversion::staged, this,
                [this, item](const Reason& reason) { staged(item, reason); });
        return;
    }
    startConverter(work);
}

void ConversionQueue::staged(int item, const Reason& reason)
{
    const auto found = m_work.find(item);
    if (m_stopped || found == m_work.end())
        return;
    Work& work = found->second;
    if (!reason) {
        startConverter(work);
        if (work.converting)
            return;
    } else {
        work.outcome.reason = reason;
        work.converting = false;
    }
    pump();
}

void ConversionQueue::startConverter(Work& work)
{
    Outcome& outcome = work.outcome;
    if (!guarded(ConversionStage::StartConverter, [&] {
            outcome.reason = work.conversion->startConverter(m_starter, outcome.bitrate,
                                                             outcome.source, work.evenLoudness);
        }))
        outcome.reason = Reason::Code::ConverterNotStarted;
    work.waitingToStart = false;
    if (!outcome.reason) {
        work.failedStarts = 0;
        return;
    }
    // Out of processes or files for the moment: once a running converter has ended, there is
    // room again.
    for (const auto& [item, other] : m_work) {
        if (&other != &work && other.converting && !other.waitingToStart) {
            work.waitingToStart = true;
            return;
        }
    }
    // With none to wait for, a moment may be enough: a converter file that something else holds
    // open for an instant (a scanner, a fork elsewhere in the program), a passing shortage. Only
    // after a few tries does the file fail, for the last reason met. The loop goes on meanwhile.
    if (++work.failedStarts < startTries) {
        work.waitingToStart = true;
        m_retry.start();
        return;
    }
    work.converting = false;
}

void ConversionQueue::retryStarts()
{
    // A start tried again on the timer waits for it.
    if (m_retry.isActive())
        return;
    for (auto& [item, work] : m_work) {
        if (work.waitingToStart && !m_stopped) {
            work.outcome.reason = {};
            startConverter(work);
        }
    }
}

void ConversionQueue::converterEnded(int item)
{
    const auto found = m_work.find(item);
    if (found == m_work.end() || !found->second.converting)
        return;
    Work& work = found->second;
    work.converting = false;
    if (m_stopped)
        return;
    // Only what the converter made whole is copied to the output path.
    if (!guarded(ConversionStage::CheckResult,
                 [&] { work.outcome.reason = work.conversion->checkResult(); }))
        work.outcome.reason = Reason::Code::CheckFailed;
    if (!work.outcome.reason)
        work.outcome.kbpsMade = work.conversion->kbpsMade();
    pump();
}

void ConversionQueue::handOnInOrder()
{
    while (!m_stopped && m_waiting < m_count) {
        const auto found = m_work.find(m_waiting);
        if (found == m_work.end() || found->second.converting)
            break;
        const int item = m_waiting;
        Work& work = found->second;
        if (work.outcome.kind == Kind::AlreadyDone && !settleDone(item, work))
            break;
        if (work.outcome.kind != Kind::Skipped && work.outcome.kind != Kind::NameNotHandled &&
            work.outcome.kind != Kind::AlreadyDone)
            deliver(item, work);
        m_finishedWeight += m_weights.value(item);
        const Outcome outcome = work.outcome;
        if (work.slot >= 0)
            m_freeSlots << work.slot;
        m_work.erase(found);
        ++m_waiting;
        m_ticks = 0;
        m_client.handOn(item, outcome);
    }
}

bool ConversionQueue::settleDone(int item, Work& work)
{
    Outcome& outcome = work.outcome;
    if (!m_client.wanted(item)) {
        outcome.kind = Kind::Skipped;
        return true;
    }
    // Named in list order like every result: the names of the run may have moved since the MP3
    // was made (a recording of the same name joined the list before it).
    const ResultNames::Claim claim = m_names->claim(outcome.result);
    if (claim.path == work.doneAt) {
        outcome.result = claim.path;
        outcome.renamed = claim.renamed;
        if (const auto identity = SafeFiles::fileIdentity(claim.path))
            m_delivered.insert(*identity);
        return true;
    }
    outcome.kind = Kind::Failed;
    work.claim = claim;
    work.doneAt.clear();
    beginConversion(item, work);
    return !work.converting;
}

void ConversionQueue::deliver(int item, Work& work)
{
    Outcome& outcome = work.outcome;
    QStringList madeFolders;
    if (!m_client.wanted(item)) {
        outcome.kind = Kind::Skipped;
    } else if (work.conversion && work.conversion->partial()) {
        deliverPart(work, madeFolders);
    } else if (!outcome.reason) {
        if (work.makeFolder)
            outcome.reason = makeFolderFor(outcome.result, madeFolders);
    }
    if (outcome.kind != Kind::Skipped && !outcome.reason) {
        const ResultNames::Claim claim = work.claim ? *work.claim : m_names->claim(outcome.result);
        outcome.result = claim.path;
        outcome.renamed = claim.renamed;
        // A numbered name is this run's as much as the first: an older file under it is
        // replaced like any older MP3, so that the same list gives the same names every time.
        // Only an MP3 of the whole recording counts as done for a later run.
        work.conversion->markWhole();
        if (!guarded(ConversionStage::Deliver,
                     [&] { outcome.reason = work.conversion->deliver(claim.path, true); }))
            outcome.reason = Reason::Code::NotPutInPlace;
        outcome.kind = outcome.reason ? Kind::Failed : Kind::Converted;
        outcome.leftBehind = work.conversion->leftBehind();
    }
    if (outcome.kind == Kind::Converted || outcome.partSaved) {
        outcome.seconds = work.conversion->secondsMade();
        outcome.sampleRate = work.conversion->sampleRateMade();
        outcome.bytes = work.conversion->bytesMade();
        // Known from the open file: the name may already lead elsewhere.
        if (const auto identity = work.conversion->deliveredIdentity())
            m_delivered.insert(*identity);
    } else {
        // A folder made for a result that did not come stays only when something else is in it.
        for (auto folder = madeFolders.crbegin(); folder != madeFolders.crend(); ++folder)
            QDir().rmdir(*folder);
        if (outcome.kind == Kind::Failed && !outcome.result.isEmpty() && !work.refused) {
            // Said only of an MP3 of the user's: not a folder of that name, not this run's result.
            const auto identity = SafeFiles::fileIdentity(outcome.result);
            outcome.keptOlder =
                QFileInfo(outcome.result).isFile() && identity && !m_delivered.contains(*identity);
        }
    }
    if (work.conversion) {
        guarded(ConversionStage::CleanInput, [&] { work.conversion->cleanInput(); });
        guarded(ConversionStage::CleanOutput, [&] { work.conversion->cleanOutput(); });
        work.conversion.reset();
    }
}

void ConversionQueue::deliverPart(Work& work, QStringList& madeFolders)
{
    Outcome& outcome = work.outcome;
    outcome.kind = Kind::Partial;
    // Named as a whole MP3 would be, so that the files after it get the names they always get.
    const ResultNames::Claim claim = m_names->claim(outcome.result);
    outcome.result = claim.path;
    outcome.renamed = claim.renamed;
    // An older MP3 stays: a part never replaces it, nor anything else under that name.
    const QFileInfo there(claim.path);
    if (there.exists() || there.isSymLink()) {
        const auto identity = SafeFiles::fileIdentity(claim.path);
        outcome.keptOlder = there.isFile() && identity && !m_delivered.contains(*identity);
        if (!outcome.keptOlder)
            outcome.partNotSaved =
                there.isDir() ? Reason::Code::FolderHasName : Reason::Code::FileHasName;
        return;
    }
    Reason failure = work.makeFolder ? makeFolderFor(claim.path, madeFolders) : Reason();
    if (!failure && !guarded(ConversionStage::Deliver,
                             [&] { failure = work.conversion->deliver(claim.path, false); }))
        failure = Reason::Code::NotPutInPlace;
    if (failure) {
        outcome.partNotSaved = failure;
        return;
    }
    outcome.partSaved = true;
}

Reason ConversionQueue::makeFolderFor(const QString& target, QStringList& made)
{
    const QString folder = QFileInfo(target).absolutePath();
    const QString reason = FileRoutines::MakeFolders(folder, &made);
    if (reason.isEmpty())
        return {};
    return Reason::withPath(Reason::Code::FolderNotMade, QDir::toNativeSeparators(folder), reason);
}

double ConversionQueue::share(int item, const Work* work)
{
    const double weight = m_weights.value(item);
    if (!work || !work->conversion)
        return 0;
    if (!work->converting)
        return weight;
    return weight * work->conversion->fractionDone();
}

void ConversionQueue::tick()
{
    if (m_stopped || m_count == 0)
        return;
    double done = m_finishedWeight;
    for (auto& [item, work] : m_work)
        done += share(item, &work);
    const bool allDone = m_waiting >= m_count;
    double fraction = m_total > 0 ? done / m_total : double(m_waiting) / m_count;
    // Full only once the last item has been handed on.
    if (!allDone)
        fraction = std::min(fraction, 0.999);
    m_done = std::max(m_done, allDone ? 1.0 : fraction);
    const int waitingFor = std::min(m_waiting, m_count - 1);
    m_client.advance(waitingFor, m_sources.value(waitingFor), m_done, m_ticks++);
}
