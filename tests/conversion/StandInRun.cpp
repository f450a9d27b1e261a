#include "StandInRun.h"

#include "ConversionRun.h"
#include "Mp3FrameHeader.h"
#include <QDir>
#include <QProcess>

StandInRun::StandInRun(int converters)
{
    converter.convert = &StandInRun::convert;
    useStarter(converter);
    // Zero or less leaves the setting unset, so the run's own default applies.
    if (converters > 0)
        fakes.settings.set(ConversionRun::convertersKey, QString::number(converters));
}

QString StandInRun::addStub(const QString& name, const QByteArray& bytes, const QString& folder)
{
    const QString path = native(QDir(folder.isEmpty() ? inFolder() : folder).filePath(name));
    writeFile(path, bytes.isEmpty() ? stubBytes(name) : bytes);
    addPath(path);
    return path;
}

QStringList StandInRun::entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

int StandInRun::madeKbps(int asked)
{
    // Starts at 8 and keeps the largest entry not above `asked` from either version's table; the 8
    // stays when every entry is higher.
    int made = 8;
    for (const auto version : {Mp3FrameHeader::Version::Mpeg1, Mp3FrameHeader::Version::Mpeg2}) {
        for (const int kbps : Mp3FrameHeader::bitrates(version))
            made = kbps <= asked ? std::max(made, kbps) : made;
    }
    return made;
}

QByteArray StandInRun::mp3Frames(int kbps)
{
    const int made = madeKbps(kbps);
    // MPEG 1 at 44.1 kHz where it has the rate, else MPEG 2 at 22.05 kHz; mono, no padding.
    auto header = Mp3FrameHeader::make(Mp3FrameHeader::Version::Mpeg1, made, 44100);
    // make gives nothing when MPEG 1 lacks the rate, as for 8 kbps.
    if (!header)
        header = Mp3FrameHeader::make(Mp3FrameHeader::Version::Mpeg2, made, 22050);
    QByteArray frame = *header;
    // The header is padded with zero bytes to the frame length it declares, so each frame is a
    // full, empty frame.
    frame.resize(Mp3FrameHeader::read(frame, 0)->length(), '\0');
    return frame + frame;
}

QByteArray StandInRun::resultFor(const QByteArray& sourceBytes, int kbps)
{
    // Frames come first, so sourceOf finds the source after them.
    return mp3Frames(kbps) + sourceBytes;
}

QByteArray StandInRun::sourceOf(const QString& mp3)
{
    const QByteArray bytes = readFile(mp3);
    const qsizetype at = bytes.indexOf("#!AMR");
    return at < 0 ? QByteArray() : bytes.mid(at);
}

int StandInRun::convert(const QStringList& arguments)
{
    // A missing option gives indexOf -1, and value(0) then reads the first argument.
    const QString input = arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1);
    const QString rate = arguments.value(arguments.indexOf(QStringLiteral("-ab")) + 1);
    const QByteArray bytes = readFile(input);
    if (bytes.contains("fail"))
        return 1;
    // "fail" is checked first, so a stub holding both words exits with 1.
    if (bytes.contains("silent"))
        return 0;
    // A rate such as "64k" becomes 64 once the 'k' is removed.
    writeFile(arguments.constLast(), resultFor(bytes, QString(rate).remove('k').toInt()));
    return 0;
}

QString StandInRun::stagedName(const QStringList& arguments)
{
    const QByteArray bytes = readFile(arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1));
    // A stub is "#!AMR\n" plus its name, so the text after the first newline is the name; with no
    // newline the whole file is returned.
    return QString::fromUtf8(bytes.mid(bytes.indexOf('\n') + 1));
}
