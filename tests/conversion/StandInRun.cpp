#include "StandInRun.h"

#include "ConversionRun.h"
#include <QDir>
#include <QProcess>

namespace {

constexpr int mpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int mpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

int indexIn(const int (&table)[15], int kbps)
{
    for (int i = 1; i < 15; ++i) {
        if (table[i] == kbps)
            return i;
    }
    return 0;
}

} // namespace

StandInRun::StandInRun(int converters)
{
    converter.convert = &StandInRun::convert;
    useStarter(converter);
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
    int made = 8;
    for (const int kbps : mpeg1Kbps)
        made = kbps <= asked ? std::max(made, kbps) : made;
    for (const int kbps : mpeg2Kbps)
        made = kbps <= asked ? std::max(made, kbps) : made;
    return made;
}

QByteArray StandInRun::mp3Frames(int kbps)
{
    const int made = madeKbps(kbps);
    const int mpeg1 = indexIn(mpeg1Kbps, made);
    // MPEG 1 at 44.1 kHz where it has the rate, else MPEG 2 at 22.05 kHz; mono, no padding.
    QByteArray frame(mpeg1 ? 144000 * made / 44100 : 72000 * made / 22050, '\0');
    frame[0] = char(0xff);
    frame[1] = char(mpeg1 ? 0xfb : 0xf3);
    frame[2] = char((mpeg1 ? mpeg1 : indexIn(mpeg2Kbps, made)) << 4);
    frame[3] = char(0xc0);
    return frame + frame;
}

QByteArray StandInRun::resultFor(const QByteArray& sourceBytes, int kbps)
{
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
    const QString input = arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1);
    const QString rate = arguments.value(arguments.indexOf(QStringLiteral("-ab")) + 1);
    const QByteArray bytes = readFile(input);
    if (bytes.contains("fail"))
        return 1;
    if (bytes.contains("silent"))
        return 0;
    writeFile(arguments.constLast(), resultFor(bytes, QString(rate).remove('k').toInt()));
    return 0;
}

QString StandInRun::stagedName(const QString& commandLine)
{
    const QStringList arguments = QProcess::splitCommand(commandLine);
    const QByteArray bytes = readFile(arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1));
    return QString::fromUtf8(bytes.mid(bytes.indexOf('\n') + 1));
}
