/*
 * Tests the converter embedded in the program. initTestCase writes the embedded bytes into a
 * temporary folder as an executable file. The later tests compare those bytes with the built
 * converter file, keep their size under a limit and, on Linux, check that the image names no ELF
 * program interpreter. They also run the written file on AMR recordings and look for MP3 frames at
 * the recording's sample rate. m_converterPath is set only by initTestCase, which Qt Test runs
 * before every other slot.
 */
#include "EmbeddedConverter.h"
#include "Mp3FrameHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Upper bound in bytes (8 MiB) for the embedded converter; the comparison against it is strict.
constexpr qsizetype kMaxConverterSize = 8 * 1024 * 1024;

// Returns the whole file, or an empty array when it cannot be opened, so callers treat empty as
// missing or unreadable.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Whether an ELF image names a program interpreter (PT_INTERP), which is what makes it depend on
// the dynamic loader and the system's shared libraries. Empty when the bytes are no ELF image.
std::optional<bool> elfNamesInterpreter(const QByteArray& image)
{
    // 64 bytes covers the 64-bit ELF header, the larger layout, so the fixed header reads below
    // stay inside the image.
    if (image.size() < 64 || !image.startsWith("\177ELF")) {
        return std::nullopt;
    }
    const bool is64 = image[4] == 2;
    const bool littleEndian = image[5] == 1;
    // Reads an unsigned integer of `width` bytes at `at` in the image's byte order, or nothing
    // when it would run past the end; for example, bytes 0x38 0x00 give 0x38 when little-endian
    // and 0x3800 otherwise.
    const auto read = [&](quint64 at, int width) -> std::optional<quint64> {
        if (at + static_cast<quint64>(width) > static_cast<quint64>(image.size())) {
            return std::nullopt;
        }
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            const auto index = static_cast<qsizetype>(at) + (littleEndian ? i : width - 1 - i);
            value |= quint64(static_cast<uchar>(image[index])) << (8 * i);
        }
        return value;
    };
    // The program header table's offset, entry size and entry count sit at different header
    // offsets in the 32-bit and 64-bit layouts.
    const auto tableOffset = is64 ? read(0x20, 8) : read(0x1C, 4);
    const auto entrySize = read(is64 ? 0x36 : 0x2A, 2);
    const auto entryCount = read(is64 ? 0x38 : 0x2C, 2);
    // An image with no program headers gives no answer rather than false.
    if (!tableOffset || !entrySize || !entryCount || *entryCount == 0) {
        return std::nullopt;
    }
    constexpr quint64 kPtInterp = 3;
    // The type is the first 4-byte field of each entry in both layouts; a table that runs past the
    // end of the image gives no answer.
    for (quint64 i = 0; i < *entryCount; ++i) {
        const auto type = read(*tableOffset + i * *entrySize, 4);
        if (!type) {
            return std::nullopt;
        }
        if (*type == kPtInterp) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestEmbeddedConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bytesAreTheBuiltConverter();
    void converterIsStaticallyLinkedAndSmall();
    void linkageCheckTellsStaticFromDynamic_data();
    void linkageCheckTellsStaticFromDynamic();
    void convertsRecordingToMp3_data();
    void convertsRecordingToMp3();

private:
    QTemporaryDir m_dir;
    QString m_converterPath;
};

// The temporary folder is a member, so the written file lasts for every test and goes away with
// the test object.
void TestEmbeddedConverter::initTestCase()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    const QByteArray bytes = embeddedConverterBytes();
    QVERIFY(!bytes.isEmpty());

    m_converterPath = m_dir.filePath(embeddedConverterFileName());
    QFile file(m_converterPath);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    // Adds execute permission so that convertsRecordingToMp3 can start the file.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
}

void TestEmbeddedConverter::bytesAreTheBuiltConverter()
{
#if defined(Q_OS_WIN)
    QCOMPARE(embeddedConverterFileName(), QStringLiteral("ffmpeg.exe"));
#else
    QCOMPARE(embeddedConverterFileName(), QStringLiteral("ffmpeg"));
#endif
    const QByteArray original = readFile(QStringLiteral(QUILLMERE_CONVERTER_FILE));
    QVERIFY2(!original.isEmpty(), QUILLMERE_CONVERTER_FILE);
    const QByteArray embedded = embeddedConverterBytes();
    // Comparing sizes first makes a mismatch report both sizes instead of only failing the byte
    // comparison.
    QCOMPARE(embedded.size(), original.size());
    QVERIFY(embedded == original);
}

void TestEmbeddedConverter::converterIsStaticallyLinkedAndSmall()
{
    const QByteArray bytes = embeddedConverterBytes();
    QVERIFY2(bytes.size() < kMaxConverterSize,
             qPrintable(QStringLiteral("%1 bytes").arg(bytes.size())));
#if defined(Q_OS_LINUX)
    const auto namesInterpreter = elfNamesInterpreter(bytes);
    QVERIFY2(namesInterpreter.has_value(), "the converter is no readable ELF executable");
    QVERIFY2(!*namesInterpreter, "the converter needs the dynamic loader");
#endif
}

void TestEmbeddedConverter::linkageCheckTellsStaticFromDynamic_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("dynamic");
    QTest::newRow("built converter") << QStringLiteral(QUILLMERE_CONVERTER_FILE) << false;
    // The test's own executable serves as the dynamic case, so a check that always answered false
    // would fail here.
    QTest::newRow("this test, linked against Qt")
        << QCoreApplication::applicationFilePath() << true;
}

void TestEmbeddedConverter::linkageCheckTellsStaticFromDynamic()
{
#if !defined(Q_OS_LINUX)
    QSKIP("executables here are no ELF images");
#endif
    QFETCH(QString, path);
    QFETCH(bool, dynamic);
    const auto namesInterpreter = elfNamesInterpreter(readFile(path));
    QVERIFY2(namesInterpreter.has_value(), qPrintable(path));
    QCOMPARE(*namesInterpreter, dynamic);
}

void TestEmbeddedConverter::convertsRecordingToMp3_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<int>("sampleRate");
    // Each row expects the MP3 to keep the recording's sample rate: 8000 Hz for narrowband, 16000
    // Hz for wideband.
    QTest::newRow("AMR-NB") << QStringLiteral("nb_test.amr") << 8000;
    QTest::newRow("AMR-WB") << QStringLiteral("wb_test.amr") << 16000;
}

void TestEmbeddedConverter::convertsRecordingToMp3()
{
    QFETCH(QString, recording);
    QFETCH(int, sampleRate);
    const QString input =
        QDir(QStringLiteral(QUILLMERE_SHARED_DIR "/testdata/amr-real")).filePath(recording);
    QVERIFY2(QFile::exists(input), qPrintable(input));
    QTemporaryDir outDir;
    QVERIFY(outDir.isValid());
    const QString output = outDir.filePath(QStringLiteral("out.mp3"));

    QProcess converter;
    // Standard input comes from the null device, so the child reads end of input rather than the
    // test's input.
    converter.setStandardInputFile(QProcess::nullDevice());
    // Asks for MP3 format at a 128k audio bitrate with video dropped.
    converter.start(m_converterPath,
                    {QStringLiteral("-i"), input, QStringLiteral("-f"), QStringLiteral("mp3"),
                     QStringLiteral("-ab"), QStringLiteral("128k"), QStringLiteral("-vn"), output});
    QVERIFY2(converter.waitForStarted(), qPrintable(converter.errorString()));
    // Waits up to 60 seconds; the error output read next becomes the failure message for the exit
    // checks.
    QVERIFY2(converter.waitForFinished(60000), qPrintable(converter.errorString()));
    const QByteArray log = converter.readAllStandardError();
    QVERIFY2(converter.exitStatus() == QProcess::NormalExit, log.constData());
    QVERIFY2(converter.exitCode() == 0, log.constData());

    const QByteArray mp3 = readFile(output);
    // Frame parsing begins at the offset afterId3v2Tag returns, where the audio is expected to
    // start.
    const qsizetype start = Mp3FrameHeader::afterId3v2Tag(mp3);
    const auto first = Mp3FrameHeader::read(mp3, start);
    QVERIFY2(first.has_value(), "no MPEG audio Layer III frame where the audio starts");
    QCOMPARE(first->sampleRate(), sampleRate);
    // A second header right after the first tells a frame from two bytes that merely look like one.
    const auto second = Mp3FrameHeader::read(mp3, start + first->length());
    QVERIFY2(second.has_value(), "no frame follows the first one");
    QCOMPARE(second->sampleRate(), sampleRate);
}

QTEST_GUILESS_MAIN(TestEmbeddedConverter)

#include "tst_embeddedconverter.moc"
