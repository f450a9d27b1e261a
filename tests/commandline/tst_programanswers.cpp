#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The built program answers --help and --version (and refuses what it does not know) on a
// machine without a display: nothing of the window is started for them. The window itself says
// that it needs one.
class TestProgramAnswers : public QObject
{
    Q_OBJECT

    struct Answer
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static Answer run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUILLMERE_BIN_DIR "/quillmere"), arguments);
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        if (program.exitStatus() != QProcess::NormalExit)
            return {};
        return {program.exitCode(), text(program.readAllStandardOutput()),
                text(program.readAllStandardError())};
    }

    // A Windows console program writes its lines in text mode, ending them with "\r\n".
    static QString text(const QByteArray& bytes)
    {
        QString answer = QString::fromUtf8(bytes);
#ifdef Q_OS_WIN
        answer.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
        return answer;
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // a pattern the whole output matches
        QTest::addColumn<QString>("err");

        const QString version = QRegularExpression::escape(QStringLiteral(QUILLMERE_VERSION));
        const QString help =
            QStringLiteral("Usage: quillmere \\[FILE\\|FOLDER\\]\\.\\.\\.\\n.*"
                           "quillmere --convert .*--language CODE\\]\\s+PATH\\.\\.\\.\\n.*"
                           "Exit status:\\n.*");
        QTest::newRow("help") << QStringList{"--help"} << 0 << help << "";
        QTest::newRow("-h among paths") << QStringList{"a.amr", "-h"} << 0 << help << "";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QString("Quillmere " + version + "\\n") << "";
        QTest::newRow("unknown option") << QStringList{"--colour", "a.amr"} << 2 << ""
                                        << "quillmere: unknown option '--colour'\\n"
                                           "Try 'quillmere --help' for more information\\.\\n";
        QTest::newRow("convert out of place")
            << QStringList{"a.amr", "--convert"} << 2 << ""
            << "quillmere: --convert must be the first argument\\n.*";
        // A name outside any one code page comes through whole, however the system hands it over.
        QTest::newRow("a name in another script")
            << QStringList{"--convert", "Запись 1.amr"} << 2 << ""
            << "quillmere: Запись 1\\.amr does not exist\\n.*";
#ifndef Q_OS_WIN
        // The window needs a display; without one the program says so in one line.
        const QString noDisplay = QStringLiteral("quillmere: no display to show the window on; "
                                                 "quillmere --convert converts without one\\n");
        QTest::newRow("the window without a display") << QStringList{} << 1 << "" << noDisplay;
        QTest::newRow("files for the window without a display")
            << QStringList{"a.amr", "b.amr"} << 1 << "" << noDisplay;
#endif
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        const Answer answer = run(arguments);
        QCOMPARE(answer.exitCode, exitCode);
        const auto whole = [](const QString& pattern) {
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                      QRegularExpression::DotMatchesEverythingOption);
        };
        QVERIFY2(whole(out).match(answer.out).hasMatch(), qPrintable(answer.out));
        QVERIFY2(whole(err).match(answer.err).hasMatch(), qPrintable(answer.err));
    }
};

QTEST_GUILESS_MAIN(TestProgramAnswers)
#include "tst_programanswers.moc"
