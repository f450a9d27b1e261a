#include "CommandLine.h"

#include "ProductInfo.h"
#include "ProgramArguments.h"
#include <cstdio>
#include <QDir>

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitUsage = 2;

const QString ConvertOption = QStringLiteral("--convert");

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

CommandLine CommandLine::answering(Mode mode, Problem problem, const QString& argument)
{
    CommandLine line;
    line.m_mode = mode;
    line.m_problem = problem;
    line.m_argument = argument;
    return line;
}

QString CommandLine::error() const
{
    // Worded when asked, in the language installed by then.
    switch (m_problem) {
    case Problem::None:
        break;
    case Problem::ConvertNotFirst:
        return tr("%1 must be the first argument").arg(m_argument);
    case Problem::UnknownOption:
        return tr("unknown option '%1'").arg(m_argument);
    }
    return {};
}

CommandLine CommandLine::parse(const QStringList& arguments, const QString& workingFolder)
{
    CommandLine line;
    const QDir base(workingFolder);
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool option = !optionsEnded && argument.size() > 1 && argument.startsWith('-');
        if (!option) {
            // A file manager never hands over an empty name; a script's empty variable means none.
            if (!argument.isEmpty())
                line.m_paths << QDir::toNativeSeparators(
                    QDir::cleanPath(base.absoluteFilePath(argument)));
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return answering(Mode::Help);
        } else if (argument == QLatin1String("--version")) {
            return answering(Mode::Version);
        } else if (argument == ConvertOption) {
            // The batch options mean nothing to the window, and paths before the mode would be
            // read as either: the mode comes first.
            if (i != 0)
                return answering(Mode::UsageError, Problem::ConvertNotFirst, ConvertOption);
            line.m_mode = Mode::Convert;
            line.m_convertArguments = arguments.mid(1);
            return line;
        } else {
            return answering(Mode::UsageError, Problem::UnknownOption, argument);
        }
    }
    return line;
}

QStringList CommandLine::argumentsOf(int argc, char* argv[])
{
    return ProgramArguments::of(argc, argv);
}

QString CommandLine::helpText()
{
    return tr("Usage: quillmere [FILE|FOLDER]...\n"
              "       quillmere --convert [--bitrate KBPS] [--output-folder DIR]\n"
              "                 [--extension EXT] [--jobs N] [--keep-folders]\n"
              "                 [--files-from LIST [--null]] [--shard K/N|auto]\n"
              "                 [--skip-done] [--even-loudness] [--json] [--language CODE]\n"
              "                 PATH...\n"
              "\n"
              "Converts voice recordings (AMR, AAC, Opus, Vorbis, WAV) to MP3.\n"
              "\n"
              "Without --convert, opens the Quillmere window. The files and folders given\n"
              "join its list as if they had been dropped on it: a file as it is, a folder\n"
              "with every file in it and below it.\n"
              "\n"
              "With --convert, converts without a window the files given, and in each\n"
              "folder given every file below it that ends in .EXT, printing one line per\n"
              "file:\n"
              "  --bitrate KBPS       MP3 bitrate, a number of kilobits per second such\n"
              "                       as 64 (default 128); a number no MP3 has gives\n"
              "                       the nearest one that it has; at 32 and below every\n"
              "                       MP3 is mono\n"
              "  --output-folder DIR  put every MP3 into DIR (default: beside its source);\n"
              "                       a missing DIR is made\n"
              "  --keep-folders       with --output-folder, put each MP3 as far below DIR\n"
              "                       as its recording lies below the folder given\n"
              "  --extension EXT      the extension of the files taken from folders\n"
              "                       (default: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,\n"
              "                       opus, oga, ogg and wav; * for every file)\n"
              "  --jobs N             convert N files at a time (default: one per core)\n"
              "  --files-from LIST    also convert the files LIST names, one path a line\n"
              "                       (- for standard input; relative paths are taken\n"
              "                       from the current folder); an entry that is missing\n"
              "                       or cannot be read is a file that failed\n"
              "  -0, --null           the paths in LIST end with NUL bytes, as\n"
              "                       find -print0 writes them\n"
              "  --shard K/N          convert only the K-th of N parts of the files, each\n"
              "                       file's part told by a hash of its path below the\n"
              "                       folder given (a listed or given file: its path as\n"
              "                       written), the same on every machine; with\n"
              "                       --output-folder it needs --keep-folders\n"
              "  --shard auto         take K and N from a Slurm array task, or from a\n"
              "                       Kubernetes Indexed Job's JOB_COMPLETION_INDEX with\n"
              "  --shard-count N      the number of the job's completions\n"
              "  --skip-done          leave a file out when its MP3 was made whole by\n"
              "                       this program from the same recording (its size\n"
              "                       and time) at the same bitrate, saying \"skipped\";\n"
              "                       a job started again after a kill converts only\n"
              "                       what is missing\n"
              "  --even-loudness      bring each MP3 to a spoken-word loudness (-19 LUFS\n"
              "                       mono, -16 LUFS stereo), measured over the whole\n"
              "                       recording first\n"
              "  --json               print one JSON object per file instead of the\n"
              "                       lines (source, result, status, a reason code that\n"
              "                       never changes and its text, seconds, bitrate,\n"
              "                       kbps, sample_rate, bytes) and a last one with the\n"
              "                       counts\n"
              "  --language CODE      speak the language CODE (de, fr, pt_BR...) instead\n"
              "                       of the system's; the lines and JSON that scripts\n"
              "                       read stay the same in every language\n"
              "\n"
              "Each MP3 is MPEG-1 or MPEG-2 audio at the bitrate asked for (the nearest\n"
              "one an MP3 has), dated like its recording, with the recording's date and\n"
              "title (its container's, else its file name) in its tag. An hour of speech\n"
              "takes about 14 MB at 32 kbps, 29 MB at 64 and 58 MB at 128. Results of one\n"
              "name are numbered in list order (memo.mp3, memo (2).mp3, ...), the same\n"
              "way every run.\n"
              "\n"
              "  -h, --help           print this help and exit\n"
              "      --version        print the version and exit\n"
              "  --                   what follows is a file or folder, even when it starts\n"
              "                       with -\n"
              "\n"
              "Exit status:\n"
              "  0  everything converted (or the help or version was printed)\n"
              "  1  some file could not be converted\n"
              "     (or was left out: a pipe, a device, a link that leads nowhere...),\n"
              "     or standard output took no more\n"
              "  2  usage error: an unknown option, a bad value, a missing path or an\n"
              "     output folder that cannot be made\n"
              "  130  interrupted (Ctrl-C)\n"
              "  141  standard output closed (a pipe whose reader ended)\n");
}

QString CommandLine::versionText()
{
    return tr("%1 %2").arg(ProductInfo::Name, QStringLiteral(QUILLMERE_VERSION)) +
           QLatin1Char('\n');
}

int CommandLine::answer() const
{
    switch (m_mode) {
    case Mode::Help:
        print(stdout, helpText());
        return ExitSuccess;
    case Mode::Version:
        print(stdout, versionText());
        return ExitSuccess;
    case Mode::UsageError:
        print(stderr, QStringLiteral("quillmere: ") + error() + QLatin1Char('\n') +
                          tr("Try 'quillmere --help' for more information.") + QLatin1Char('\n'));
        return ExitUsage;
    case Mode::Window:
    case Mode::Convert:
        break;
    }
    return ExitUsage;
}
