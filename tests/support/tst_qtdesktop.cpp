// A folder is opened even where the desktop's own opener is missing: the other openers and file
// managers are tried in turn, and a failure is reported only when none of them starts.
#include "QtDesktop.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestQtDesktop : public QObject
{
    Q_OBJECT

private:
    // Puts a stand-in program on a PATH of its own that notes how it was started.
    static void standIn(const QDir& bin, const QString& name, const QString& log)
    {
        const QString path = bin.filePath(name);
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Nothing but the shell's own words: the PATH holds only the stand-ins.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"${0##*/} $*\" >> '%1'\n")
                         .arg(log)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner));
    }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows opens folders with Explorer, which is always there");
#endif
        m_path = qgetenv("PATH");
    }
    void cleanup()
    {
        qputenv("PATH", m_path);
    }

    void otherOpenersAreTried_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("started");
        QTest::newRow("none") << QStringList{} << true << QString();
        QTest::newRow("a file manager") << QStringList{"thunar"} << true << "thunar {}";
        QTest::newRow("gio before file managers")
            << QStringList{"nemo", "gio"} << true << "gio open {}";
        QTest::newRow("a file is no folder") << QStringList{"thunar"} << false << QString();
    }
    void otherOpenersAreTried()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, folder);
        QFETCH(QString, started);
        QTemporaryDir root;
        const QDir bin(root.filePath("bin"));
        QVERIFY(QDir().mkpath(bin.path()));
        const QString log = root.filePath("started.log");
        for (const QString& name : installed)
            standIn(bin, name, log);
        const QString target = root.filePath(folder ? "results folder" : "memo.mp3");
        if (folder)
            QVERIFY(QDir().mkpath(target));
        else
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        qputenv("PATH", QFile::encodeName(bin.path()));

        QCOMPARE(QtDesktop().openUrl(QUrl::fromLocalFile(target)), !started.isEmpty());
        if (started.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(!QFile::exists(log));
            return;
        }
        const auto written = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_VERIFY(written().endsWith('\n'));
        QCOMPARE(written().trimmed(), QString(started).replace("{}", target));
    }

private:
    QByteArray m_path;
};

QTEST_MAIN(TestQtDesktop)
#include "tst_qtdesktop.moc"
