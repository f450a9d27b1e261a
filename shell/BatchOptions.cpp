#include "BatchOptions.h"

#include "Bitrates.h"
#include "ConsoleNames.h"
#include "FileRoutines.h"
#include "OutputPaths.h"
#include "PathWildcards.h"
#include <QDir>
#include <QFileInfo>

namespace {

QString shown(const QString& path)
{
    return ConsoleNames::shown(path);
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

QString BatchOptions::languageOf(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--language"))
            return arguments.value(i + 1);
        if (argument.startsWith(QLatin1String("--language=")))
            return argument.mid(11);
    }
    return {};
}

std::optional<BatchOptions> BatchOptions::parse(const QStringList& arguments, QString& message)
{
    BatchOptions options;
    bool onlyPaths = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!onlyPaths && argument == QLatin1String("-0")) {
            options.nulSeparated = true;
            continue;
        }
        if (onlyPaths || !argument.startsWith(QLatin1String("--"))) {
            options.paths << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyPaths = true;
            continue;
        }
        QString name = argument;
        QString value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (name == QLatin1String("--keep-folders") && equals < 0) {
            options.keepFolders = true;
            continue;
        }
        if (name == QLatin1String("--skip-done") && equals < 0) {
            options.skipDone = true;
            continue;
        }
        if (name == QLatin1String("--null") && equals < 0) {
            options.nulSeparated = true;
            continue;
        }
        if (name == QLatin1String("--even-loudness") && equals < 0) {
            options.evenLoudness = true;
            continue;
        }
        if (name == QLatin1String("--json") && equals < 0) {
            options.json = true;
            continue;
        }
        const QStringList known{QStringLiteral("--bitrate"),     QStringLiteral("--output-folder"),
                                QStringLiteral("--extension"),   QStringLiteral("--jobs"),
                                QStringLiteral("--files-from"),  QStringLiteral("--shard"),
                                QStringLiteral("--shard-count"), QStringLiteral("--language")};
        if (!known.contains(name)) {
            message = tr("unknown option %1").arg(name);
            return std::nullopt;
        }
        if (equals < 0) {
            if (i + 1 >= arguments.size()) {
                message = tr("%1 needs a value").arg(name);
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (name == QLatin1String("--bitrate")) {
            // As the window's box reads its text, with or without the unit.
            QString number = value;
            number.remove(QStringLiteral("kbps"), Qt::CaseInsensitive);
            const double kbps = Bitrates::leadingNumber(number.trimmed());
            if (kbps <= 0) {
                message = tr("--bitrate %1 is not a number of kilobits per second").arg(value);
                return std::nullopt;
            }
            options.bitrate = Bitrates::asArgument(kbps);
        } else if (name == QLatin1String("--output-folder")) {
            options.outputFolder = QDir::toNativeSeparators(OutputPaths::expandHome(value));
            const QFileInfo folder(options.outputFolder);
            if ((folder.exists() || folder.isSymLink()) && !folder.isDir()) {
                message = tr("--output-folder %1 is not a folder").arg(value);
                return std::nullopt;
            }
        } else if (name == QLatin1String("--files-from")) {
            if (value.isEmpty()) {
                message = tr("--files-from needs a list file, or - for standard input");
                return std::nullopt;
            }
            options.filesFrom = value;
        } else if (name == QLatin1String("--shard")) {
            options.shardAuto = value == QLatin1String("auto");
            options.shard.reset();
            if (!options.shardAuto) {
                options.shard = ShardChoice::parse(value, message);
                if (!options.shard)
                    return std::nullopt;
            }
        } else if (name == QLatin1String("--shard-count")) {
            bool ok = false;
            options.shardCount = value.toInt(&ok);
            if (!ok || options.shardCount < 1) {
                message = tr("--shard-count %1 is not a number of 1 or more").arg(value);
                return std::nullopt;
            }
        } else if (name == QLatin1String("--language")) {
            options.language = value;
        } else if (name == QLatin1String("--extension")) {
            options.extension = value.startsWith(QLatin1Char('.')) ? value.mid(1) : value;
            if (options.extension.isEmpty()) {
                message = tr("--extension needs an extension, or * for every file");
                return std::nullopt;
            }
        } else {
            bool ok = false;
            options.jobs = value.toInt(&ok);
            if (!ok || options.jobs < 1) {
                message = tr("--jobs %1 is not a number of 1 or more").arg(value);
                return std::nullopt;
            }
        }
    }
    if constexpr (PathWildcards::programExpands()) {
        const PathWildcards wildcards(namesIn);
        QStringList expanded;
        for (const QString& path : std::as_const(options.paths))
            expanded << wildcards.expand(path);
        options.paths = expanded;
    }
    if (options.paths.isEmpty() && options.filesFrom.isEmpty()) {
        message = tr("no file or folder to convert");
        return std::nullopt;
    }
    if (options.keepFolders && options.outputFolder.isEmpty()) {
        message = tr("--keep-folders needs --output-folder");
        return std::nullopt;
    }
    if (options.nulSeparated && options.filesFrom.isEmpty()) {
        message = tr("--null needs --files-from");
        return std::nullopt;
    }
    // Each part names its results alone: two recordings of one name in different parts would
    // give one MP3 name in a shared output folder.
    if ((options.shard || options.shardAuto) && !options.outputFolder.isEmpty() &&
        !options.keepFolders) {
        message = tr("--shard with --output-folder needs --keep-folders, or two recordings of one "
                     "name in different parts would take one MP3 name");
        return std::nullopt;
    }
    if (options.shardCount > 0 && !options.shardAuto) {
        message = tr("--shard-count goes with --shard auto");
        return std::nullopt;
    }
    for (const QString& path : options.paths) {
        const QFileInfo info(path);
        // A name whose bytes are no text cannot be looked up by its decoded spelling: it is one
        // file that fails, not a mistake in the command line.
        if (!info.exists() && !path.contains(QChar::ReplacementCharacter)) {
            message = tr("%1 does not exist").arg(path);
            return std::nullopt;
        }
    }
    return options;
}

bool BatchOptions::resolveShard(BatchOptions& options, const Environment& environment,
                                QTextStream& err, QString& message)
{
    if (!options.shardAuto)
        return true;
    options.shard = ShardChoice::fromScheduler(environment, options.shardCount, message);
    if (!options.shard)
        return false;
    err << "quillmere: "
        << tr("taking part %1 of %2 (%3)")
               .arg(options.shard->index())
               .arg(options.shard->count())
               .arg(options.shard->origin())
        << '\n';
    err.flush();
    return true;
}

bool BatchOptions::makeOutputFolder(const BatchOptions& options, QTextStream& err, QString& message)
{
    const QString& folder = options.outputFolder;
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return true;
    const QString reason = FileRoutines::MakeFolders(folder);
    if (!reason.isEmpty()) {
        message = tr("the output folder %1 cannot be made: %2").arg(shown(folder), reason);
        return false;
    }
    err << "quillmere: " << tr("made the output folder %1").arg(shown(folder)) << '\n';
    err.flush();
    return true;
}
