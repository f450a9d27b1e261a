#pragma once

#include "AmrLength.h"
#include "Reason.h"
#include "RecordingFacts.h"
#include <memory>
#include <optional>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>

class ChildProcess;
class Mp3Encoding;
class ProcessStarter;
class SoundPlan;
class StagingFolder;
struct Mp3Tags;

// One file through the embedded converter: its copy in the private folder, the converter's run,
// the check of what came out, and the delivery of the MP3 under the promises about the user's
// files. It knows no window: the window's run and the batch conversion both drive it, one per
// converter running at a time. Each step answers with no reason, or with why it failed.
class FileConversion : public QObject
{
    Q_OBJECT
public:
    // `slot` picks this conversion's own staging names in the private folder.
    FileConversion(StagingFolder& stage, int slot, QObject* parent = nullptr);
    ~FileConversion() override;

    // Copies the source into the private folder. A long recording is copied a slice per turn
    // of the event loop, so that the window, the bar and Stop go on meanwhile: `staging` is
    // then true when this returns, and `staged` follows. None, or why it cannot be copied.
    Reason stageSource(const QString& source);
    bool staging() const { return m_copyFrom != nullptr; }
    // Starts the converter on the staged copy of `source`; `ended` follows once it has ended.
    // Where the sound must be measured first (its channels, its loudness when `evenLoudness`
    // asks for it), the converter runs twice, and `ended` follows the second run.
    Reason startConverter(ProcessStarter& starter, const QString& bitrate, const QString& source,
                          bool evenLoudness = false);
    bool running() const;
    // How far the converter has got through the recording, 0 to 1 (0 while that is unknown).
    double fractionDone();
    // Whether what the converter made is an MP3 with all the sound of the recording in it.
    Reason checkResult();
    // After a check that failed: whether the MP3 holds sound, only less than the recording's
    // headers promise (the reason says how much). It may be kept where it replaces nothing.
    bool partial() const { return m_partial; }
    // The bitrate of the MP3 made, in kilobits per second (0 before a successful check).
    int kbpsMade() const { return m_kbpsMade; }
    // Of what the converter made, whole or in part: the seconds of sound a player plays, its
    // sample rate (0 before a check that found sound), and its size as it stands now.
    double secondsMade() const { return m_secondsMade; }
    int sampleRateMade() const { return m_sampleRateMade; }
    qint64 bytesMade() const;
    // Puts the MP3 at `target`: written beside it under a hidden name, with its rights, owner
    // and the recording's modification time (on Windows its creation time too), and renamed
    // over it only once complete. Without `mayReplace` an existing file there is never replaced.
    Reason deliver(const QString& target, bool mayReplace);
    // The file the last delivery put in place, as it was while open; nothing when it failed.
    std::optional<std::pair<quint64, quint64>> deliveredIdentity() const
    {
        return m_deliveredIdentity;
    }
    // The hidden file a failed delivery made beside its result and could not remove again;
    // empty when there is none.
    const QString& leftBehind() const { return m_leftBehind; }
    // Marks what the converter made as the whole recording, in its tag: only such an MP3 counts
    // as done for a later run that skips what is done. False when it carries no such mark.
    bool markWhole();
    // Of `candidates`, the first MP3 made whole from the recording `source` as it is now, at
    // `bitrate` and with loudness evened out or not; nothing when none was.
    static std::optional<QString> doneResult(const QString& source, const QString& bitrate,
                                             const QStringList& candidates,
                                             bool evenLoudness = false);
    // Ends the converter at once; its partial output is discarded with the staging files.
    void stop();
    // Deletes this conversion's staged copy of the source, and what the converter wrote.
    void cleanInput();
    void cleanOutput();

    // The converter's arguments, each handed over as it is: its input, the sound track to convert
    // (-1: its own choice), the MP3's form and tags, its output and its progress report.
    // `filters`: what is done to the sound on the way (SoundPlan), none when empty.
    static QStringList converterArguments(const QString& input, int soundTrack,
                                          const Mp3Encoding& encoding, const Mp3Tags& tags,
                                          const QString& output, const QString& progress,
                                          const QString& filters = {});

signals:
    void ended();
    // The copy of a long recording is complete (`reason` None), or failed for that reason.
    void staged(const Reason& reason);

private:
    // Copies the next slice; the copy's end when there is no more.
    Reason copySlice(bool& complete);
    void continueStaging();
    void endStaging();
    // Refuses what the staged copy shows is no recording to convert; notes its facts.
    Reason judgeStaged();
    QByteArray converterLog() const;
    // Starts one run of the converter with `arguments`.
    Reason startChild(const QStringList& arguments);
    void childEnded();
    // The second run, once the measuring one has ended well.
    Reason startMaking();

    StagingFolder& m_stage;
    int m_slot;
    std::unique_ptr<ChildProcess> m_child;
    ProcessStarter* m_starter = nullptr;
    std::unique_ptr<SoundPlan> m_sound;
    QStringList m_makingArguments; // of the run that makes the MP3, less its filters
    int m_makingRate = 0;
    bool m_measuring = false;          // the run under way measures the sound
    Reason m_secondStart;              // why the run that makes the MP3 could not start
    std::unique_ptr<QFile> m_copyFrom; // while a copy goes on across turns of the event loop
    std::unique_ptr<QFile> m_copyTo;
    AmrLength m_length;
    bool m_started = false;
    RecordingFacts m_facts;      // of the staged copy
    double m_seconds = 0;        // the recording's length, when its headers or frames tell it
    double m_position = 0;       // seconds converted, as the converter last reported
    qint64 m_progressOffset = 0; // how much of the progress report was read
    int m_kbpsMade = 0;
    int m_sampleRateMade = 0;
    double m_secondsMade = 0;
    bool m_partial = false;
    QDateTime m_recordingTime; // the source's modification time
    qint64 m_sourceBytes = 0;  // and its size, as the file copied had them
    std::optional<std::pair<quint64, quint64>> m_deliveredIdentity;
    QString m_leftBehind;
};
