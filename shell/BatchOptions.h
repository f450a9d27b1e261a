#pragma once

#include "ShardChoice.h"
#include <optional>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

class Environment;

// What "quillmere --convert" was asked for: its options read from the arguments that follow
// "--convert", with what is wrong with them said in the person's language.
class BatchOptions
{
    // Its words are --convert's, translated with the rest of them.
    Q_DECLARE_TR_FUNCTIONS(BatchConversion)

public:
    QString bitrate = QStringLiteral("128");
    QString outputFolder;     // empty: beside each source
    bool keepFolders = false; // below the output folder as below the folder given
    QString extension;        // empty: every kind of recording the program reads
    int jobs = 0;             // 0: one per core
    QStringList paths;
    QString filesFrom;                // a list of paths ("-": standard input), empty: none
    bool nulSeparated = false;        // the list's paths end with NUL bytes, not line breaks
    bool skipDone = false;            // leave out what an earlier run converted whole
    bool evenLoudness = false;        // bring each MP3 to a spoken-word loudness
    bool json = false;                // JSON lines on standard output
    QString language;                 // the language of what people read; empty: the system's
    std::optional<ShardChoice> shard; // the part of the list taken; none: the whole list
    bool shardAuto = false;           // the part is the scheduler's to tell (resolveShard)
    int shardCount = 0;               // the number of parts, for a scheduler that does not say it

    // The language "--language" asks for among the arguments that follow "--convert"; empty when
    // none does. Read before the rest, so that what is wrong with them is said in it.
    static QString languageOf(const QStringList& arguments);
    // Reads the arguments that follow "--convert"; the message says what is wrong with them.
    static std::optional<BatchOptions> parse(const QStringList& arguments, QString& message);
    // Asks the scheduler for the part of the list that "--shard auto" takes; false,
    // with the message saying why, when no part can be told. Says on `err` which part a
    // scheduler gave.
    static bool resolveShard(BatchOptions& options, const Environment& environment,
                             QTextStream& err, QString& message);
    // Makes a missing output folder, with its parents, and says so on `err`; false, with the
    // message naming the folder and the system's reason, when it cannot be made.
    static bool makeOutputFolder(const BatchOptions& options, QTextStream& err, QString& message);
};
