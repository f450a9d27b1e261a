#include "FileConversion.h"

#include "AmrLength.h"
#include "ChildProcess.h"
#include "ConversionReasons.h"
#include "FileRoutines.h"
#include "FileSystem.h"
#include "Mp3Audio.h"
#include "Mp3Encoding.h"
#include "Mp3Origin.h"
#include "Mp3Tags.h"
#include "PlatformError.h"
#include "ProcessStarter.h"
#include "RecordingFacts.h"
#include "SafeFiles.h"
#include "SoundPlan.h"
#include "StagingFolder.h"
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStorageInfo>

namespace {

constexpr qint64 copyBuffer = 1 << 16;
// What is copied in one turn of the event loop: a few milliseconds of work. A short memo is
// copied in one go, before its converter starts.
constexpr qint64 copySliceBytes = 8 << 20;

// Copies from `in` to `out` up to `budget` bytes (all with a negative budget), showing each
// piece to `seen`; the reason when it fails, in the system's words.
QString copyPart(QFile& in, QFile& out, qint64 budget, bool& complete, AmrLength* seen = nullptr)
{
    complete = false;
    char buffer[copyBuffer];
    for (qint64 copied = 0; budget < 0 || copied < budget;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return in.errorString();
        if (n == 0) {
            complete = true;
            return out.flush() ? QString() : out.errorString();
        }
        if (seen)
            seen->feed(buffer, n);
        const QString failure = FileRoutines::WriteAll(out, buffer, n);
        if (!failure.isEmpty())
            return failure;
        copied += n;
    }
    return {};
}

QString copyAll(QFile& in, QFile& out)
{
    bool complete = false;
    return copyPart(in, out, -1, complete);
}

// Less than this free beside the converter's output, and a converter that failed most likely
// failed for want of room: MP3 frames are written a few kilobytes at a time.
constexpr qint64 fullDiskBytes = 1 << 20;

bool nearlyFull(const QString& folder)
{
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() < fullDiskBytes;
}

// An MP3 shorter than its recording promised by more than this (whichever is more) holds only
// part of it; less is what codecs' frames and the encoder's delay make of an ending.
constexpr double shortBySeconds = 1.0;
constexpr double shortByShare = 0.02;

} // namespace

FileConversion::FileConversion(StagingFolder& stage, int slot, QObject* parent)
    : QObject(parent), m_stage(stage), m_slot(slot)
{}

FileConversion::~FileConversion()
{
    if (m_child)
        m_child->disconnect(this);
    stop();
    cleanInput();
    cleanOutput();
}

QStringList FileConversion::converterArguments(const QString& input, int soundTrack,
                                               const Mp3Encoding& encoding, const Mp3Tags& tags,
                                               const QString& output, const QString& progress,
                                               const QString& filters)
{
    // The converter reads a bare bitrate as bits per second, hence the unit. No filter is
    // needed for pauses: its decoders make 20 ms of sound of every frame, silence included.
    // The progress report tells how far the converter has got. Left to itself it would take
    // the "best" sound track, which may be one it cannot decode (the iPhone's spatial track).
    // Its resampling filter would get a pool of one thread per core that it never uses (sound
    // filters are not cut into slices); with the cores busy with the other converters, those
    // threads only got in the way of converters side by side.
    const QStringList track =
        soundTrack >= 0
            ? QStringList{QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(soundTrack)}
            : QStringList{};
    const QStringList filtering =
        filters.isEmpty() ? QStringList{} : QStringList{QStringLiteral("-af"), filters};
    return QStringList{QStringLiteral("-i"), input} + track + tags.converterArguments() +
           filtering +
           QStringList{QStringLiteral("-filter_threads"),
                       QStringLiteral("1"),
                       QStringLiteral("-f"),
                       QStringLiteral("mp3"),
                       QStringLiteral("-ab"),
                       QString::number(encoding.kbps()) + QLatin1Char('k'),
                       QStringLiteral("-vn"),
                       QStringLiteral("-ar"),
                       QString::number(encoding.sampleRate()),
                       QStringLiteral("-progress"),
                       progress,
                       output};
}

Reason FileConversion::stageSource(const QString& source)
{
    const QFileInfo info(source);
    if (!info.exists() && !info.isSymLink())
        return Reason::Code::Missing;
    if (info.isDir())
        return Reason::Code::Folder;
    // Only a plain file is read: a device or a pipe could block the run or never end. The look
    // by name only words the common cases; the open file itself decides, whatever was put under
    // the name in between.
    if (!info.isFile() && info.exists())
        return Reason::Code::NotRegular;
    if (!info.exists())
        return Reason::Code::LinkGone;
    auto in = std::make_unique<QFile>();
    QString why;
    switch (SafeFiles::openSource(*in, source, why)) {
    case SafeFiles::SourceOpening::Opened:
        break;
    case SafeFiles::SourceOpening::NotRegular:
        return Reason::Code::NotRegular;
    case SafeFiles::SourceOpening::Failed:
        return {Reason::Code::Unreadable, why};
    }
    // The time of the very file that is copied, for the MP3 and its tag.
    m_recordingTime = in->fileTime(QFileDevice::FileModificationTime);
    m_sourceBytes = in->size();
    auto out = std::make_unique<QFile>(m_stage.inputPath(m_slot));
    out->remove();
    if (!out->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {Reason::Code::PrivateFolderUnwritable, out->errorString()};
    m_copyFrom = std::move(in);
    m_copyTo = std::move(out);
    m_length = AmrLength();
    bool complete = false;
    const Reason failure = copySlice(complete);
    if (failure || complete) {
        endStaging();
        return failure ? failure : judgeStaged();
    }
    QMetaObject::invokeMethod(this, &FileConversion::continueStaging, Qt::QueuedConnection);
    return {};
}

Reason FileConversion::copySlice(bool& complete)
{
    const QString failure = copyPart(*m_copyFrom, *m_copyTo, copySliceBytes, complete, &m_length);
    if (!failure.isEmpty())
        return {Reason::Code::CopyFailed, failure};
    return {};
}

Reason FileConversion::judgeStaged()
{
    // What the copy holds decides, not the name: phones and messengers name files loosely.
    m_facts = RecordingFacts::read(m_stage.inputPath(m_slot));
    const Reason refusal = ConversionReasons::refusal(m_facts);
    if (refusal)
        return refusal;
    // An AMR recording was measured on the way through: it is never read again for it.
    m_seconds =
        m_facts.kind.kind() == RecordingKind::Kind::Amr ? m_length.seconds() : m_facts.seconds;
    return {};
}

void FileConversion::continueStaging()
{
    if (!staging())
        return;
    bool complete = false;
    const Reason failure = copySlice(complete);
    if (!failure && !complete) {
        QMetaObject::invokeMethod(this, &FileConversion::continueStaging, Qt::QueuedConnection);
        return;
    }
    endStaging();
    emit staged(failure ? failure : judgeStaged());
}

void FileConversion::endStaging()
{
    m_copyFrom.reset();
    if (m_copyTo)
        m_copyTo->close();
    m_copyTo.reset();
}

Reason FileConversion::startConverter(ProcessStarter& starter, const QString& bitrate,
                                      const QString& source, bool evenLoudness)
{
    m_position = 0;
    m_progressOffset = 0;
    m_measuring = false;
    m_secondStart = {};
    m_starter = &starter;
    // The staged copy is what the converter reads; the name and the time are the source's.
    const RecordingFacts& facts = m_facts;
    Mp3Tags tags = Mp3Tags::of(facts, source, m_recordingTime, QDateTime::currentDateTimeUtc());
    Mp3Encoding encoding(bitrate.toDouble(), facts.sampleRate);
    encoding.setEvenLoudness(evenLoudness);
    tags.origin = Mp3Origin(m_sourceBytes, m_recordingTime, encoding).text();
    m_makingRate = encoding.sampleRate();
    m_makingArguments =
        converterArguments(m_stage.inputPath(m_slot), facts.soundTrack, encoding, tags,
                           m_stage.outputPath(m_slot), m_stage.progressPath(m_slot));
    m_sound = std::make_unique<SoundPlan>(facts.channels, facts.floatSamples, encoding.kbps(),
                                          evenLoudness);
    if (!m_sound->needsMeasuring())
        return startMaking();
    m_measuring = true;
    return startChild(
        QStringList{QStringLiteral("-i"), m_stage.inputPath(m_slot)} +
        m_sound->measuringArguments(facts.soundTrack, m_stage.progressPath(m_slot),
                                    facts.sampleRate > m_makingRate ? m_makingRate : 0));
}

Reason FileConversion::startMaking()
{
    QStringList arguments = m_makingArguments;
    // The filters go before the options of the output they shape.
    const qsizetype at = arguments.indexOf(QStringLiteral("-filter_threads"));
    arguments.insert(at, m_sound->filters(m_makingRate));
    arguments.insert(at, QStringLiteral("-af"));
    return startChild(arguments);
}

Reason FileConversion::startChild(const QStringList& arguments)
{
    QFile::remove(m_stage.outputPath(m_slot));
    QFile::remove(m_stage.progressPath(m_slot));
    QFile::remove(m_stage.errorLogPath(m_slot));
    m_progressOffset = 0;
    // The measuring run's end is what starts this one: it goes once its signal is over.
    if (m_child) {
        m_child->disconnect(this);
        m_child.release()->deleteLater();
    }
    try {
        // From the private folder as it was checked, whatever its path leads to by now.
        m_child = m_starter->start(m_stage.converterPath(), arguments, m_stage.errorLogPath(m_slot),
                                   m_stage.descriptor());
    } catch (const PlatformError& e) {
        return {Reason::Code::ConverterNotStarted, e.description()};
    }
    m_started = true;
    connect(m_child.get(), &ChildProcess::ended, this, &FileConversion::childEnded);
    // Heard of from the event loop, like any other end, never in the middle of this call.
    if (!m_child->isRunning())
        QMetaObject::invokeMethod(this, &FileConversion::childEnded, Qt::QueuedConnection);
    return {};
}

void FileConversion::childEnded()
{
    if (!m_measuring || !m_child || m_child->isRunning()) {
        if (!m_measuring)
            emit ended();
        return;
    }
    m_measuring = false;
    // A measurement that failed says why in its own log, as the MP3's run would have.
    if (m_child->exitCode() == 0) {
        fractionDone();
        m_sound->measured(converterLog(), m_position);
        m_position = 0;
        m_secondStart = startMaking();
        if (!m_secondStart)
            return;
    }
    emit ended();
}

bool FileConversion::running() const
{
    return m_child && m_child->isRunning();
}

double FileConversion::fractionDone()
{
    QFile report(m_stage.progressPath(m_slot));
    if (report.open(QIODevice::ReadOnly) && report.seek(m_progressOffset)) {
        const QByteArray fresh = report.readAll();
        // Only whole lines count; the rest is read again next time.
        const qsizetype end = fresh.lastIndexOf('\n');
        if (end >= 0) {
            m_progressOffset += end + 1;
            const qsizetype key = fresh.lastIndexOf("out_time_us=", end);
            if (key >= 0) {
                const qsizetype from = key + 12;
                const qsizetype to = fresh.indexOf('\n', from);
                bool ok = false;
                const double us = fresh.mid(from, to - from).trimmed().toDouble(&ok);
                if (ok && us > 0)
                    m_position = us / 1e6;
            }
        }
    }
    const double fraction = m_seconds > 0 ? qBound(0.0, m_position / m_seconds, 1.0) : 0;
    // Measuring reads the recording as fast as it decodes, far faster than the MP3 is made.
    if (!m_sound || !m_sound->needsMeasuring())
        return fraction;
    constexpr double measuringShare = 0.25;
    return m_measuring ? measuringShare * fraction
                       : measuringShare + (1 - measuringShare) * fraction;
}

Reason FileConversion::checkResult()
{
    m_kbpsMade = 0;
    m_sampleRateMade = 0;
    m_secondsMade = 0;
    m_partial = false;
    if (m_secondStart)
        return m_secondStart;
    if (!m_started || !m_child)
        return Reason::Code::ConverterDidNotRun;
    const int exitCode = m_child->exitCode();
    if (exitCode < 0)
        return {Reason::Code::ConverterStopped, SafeFiles::signalText(m_child->endSignal())};
    // A write the system refused in the private folder is named as such, whatever the file and
    // however the converter ended (it may end well, or call its output empty): its MP3 is not
    // whole, and the recording is not to blame.
    const QByteArray log = converterLog();
    const QString input = m_stage.inputPath(m_slot);
    const Reason refused = ConversionReasons::writeFailure(log, input);
    if (refused)
        return refused;
    // A good recording fails too when the private folder's disk fills: that is said instead.
    // Looked at only for an MP3 that is not whole, not for every file.
    const auto full = [this] { return nearlyFull(m_stage.path()); };
    if (exitCode != 0)
        return full() ? ConversionReasons::privateFolderFull()
                      : ConversionReasons::failure(m_facts.kind, log);
    const Mp3Audio made = Mp3Audio::read(m_stage.outputPath(m_slot));
    m_secondsMade = made.seconds;
    m_sampleRateMade = made.sampleRate;
    if (made.audioFrames == 0)
        return full() ? ConversionReasons::privateFolderFull() : Reason(Reason::Code::NoSound);
    const double promised = m_facts.promisedSeconds;
    if (promised > 0 &&
        promised - made.seconds > std::max(shortBySeconds, promised * shortByShare)) {
        if (full())
            return ConversionReasons::privateFolderFull();
        m_partial = true;
        return Reason::partial(made.seconds, promised, m_facts.cutShort);
    }
    m_kbpsMade = made.firstKbps;
    return {};
}

QByteArray FileConversion::converterLog() const
{
    QFile log(m_stage.errorLogPath(m_slot));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

Reason FileConversion::deliver(const QString& target, bool mayReplace)
{
    m_deliveredIdentity.reset();
    m_leftBehind.clear();
    QFile in(m_stage.outputPath(m_slot));
    if (!in.open(QIODevice::ReadOnly))
        return {Reason::Code::ConvertedMissing, in.errorString()};
    const bool replacing = mayReplace && QFileInfo::exists(target);

    // Kept apart: a file opened on its descriptor may forget the name it was given.
    Reason unnoted;
    const QString partName = m_stage.noteHiddenFileBeside(target, unnoted);
    if (unnoted)
        return unnoted;
    // Said of the MP3, or the system's bare words would read as being about the recording.
    const auto notWritten = [](const QString& why) {
        return Reason(Reason::Code::Mp3NotWritten, why);
    };
    // Its owner and rights are the older MP3's from the start: a result that replaces a private
    // MP3 is never readable by others for a moment.
    QFile part(partName);
    QString failure = SafeFiles::createResultFile(part, mayReplace ? target : QString());
    if (!failure.isEmpty())
        return notWritten(failure);
    // It may have taken the rights of a read-only result already.
    auto discard = qScopeGuard([&] {
        part.close();
        if (!FileSystem::removeFileEvenReadOnly(partName) && QFileInfo::exists(partName))
            m_leftBehind = partName;
    });
    failure = copyAll(in, part);
    if (!failure.isEmpty())
        return notWritten(failure);
    // Dated on the open file, before it has its name: nothing opens the result by its name
    // afterwards, where a link put in its place would lead elsewhere. An MP3 that keeps the time
    // it was converted at is converted all the same.
    if (m_recordingTime.isValid()) {
        part.setFileTime(m_recordingTime, QFileDevice::FileModificationTime);
#ifdef Q_OS_WIN
        part.setFileTime(m_recordingTime, QFileDevice::FileBirthTime);
#endif
    }
    if (replacing) {
        // The old file goes only once the new one is on disk.
        failure = SafeFiles::syncToDisk(part);
        if (!failure.isEmpty())
            return notWritten(failure);
#ifdef Q_OS_WIN
        // The read-only mark of the older one; the owner's, group's and others' rights only: the
        // "user" ones tell what this process may do.
        part.setPermissions(
            QFile::permissions(target) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
#endif
    }
    m_deliveredIdentity = SafeFiles::fileIdentity(part);
    part.close();
    failure = SafeFiles::moveIntoPlace(partName, target, mayReplace);
    if (!failure.isEmpty()) {
        m_deliveredIdentity.reset();
        return notWritten(failure);
    }
    discard.dismiss();
    return {};
}

qint64 FileConversion::bytesMade() const
{
    return QFileInfo(m_stage.outputPath(m_slot)).size();
}

bool FileConversion::markWhole()
{
    return Mp3Origin::markWhole(m_stage.outputPath(m_slot));
}

std::optional<QString> FileConversion::doneResult(const QString& source, const QString& bitrate,
                                                  const QStringList& candidates, bool evenLoudness)
{
    const RecordingFacts facts = RecordingFacts::read(source);
    Mp3Encoding encoding(bitrate.toDouble(), facts.sampleRate);
    encoding.setEvenLoudness(evenLoudness);
    const Mp3Origin origin = Mp3Origin::of(source, encoding);
    for (const QString& candidate : candidates) {
        if (origin.isDoneIn(candidate))
            return candidate;
    }
    return std::nullopt;
}

void FileConversion::stop()
{
    m_copyFrom.reset();
    m_copyTo.reset();
    if (running())
        m_child->kill();
}

void FileConversion::cleanInput()
{
    QFile::remove(m_stage.inputPath(m_slot));
}

void FileConversion::cleanOutput()
{
    QFile::remove(m_stage.outputPath(m_slot));
    QFile::remove(m_stage.progressPath(m_slot));
    QFile::remove(m_stage.errorLogPath(m_slot));
}
