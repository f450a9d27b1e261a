/*
 * Exercises the Windows platform layer against real system calls inside one temporary folder that
 * lasts for the whole run. It covers the registry settings store and UserSettings, FileSystem's
 * attributes, listings and folder identities, FolderScan over real attribute bits, SafeFiles'
 * move, sync and identity calls, and QtProcessStarter. The helpers write, read and setAttribute
 * create files and set raw Windows attribute bits, so each wrapper is checked against what the
 * system itself reports. Registry values go under a key with a random name that initTestCase makes
 * and cleanupTestCase removes, so initTestCase must run before any registry test.
 */
#include "ErrorReport.h"
#include "FakeMessageBoxes.h"
#include "FileSystem.h"
#include "FolderScan.h"
#include "NativeDiskAccess.h"
#include "PlatformError.h"
#include "QtProcessStarter.h"
#include "RegistrySettingsStore.h"
#include "SafeFiles.h"
#include "UserSettings.h"
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <thread>
#include <windows.h>

// The Windows side of the platform layer against the real system calls (under wine on the build
// machine): the registry as settings store, file attributes and identities, and the calls that
// keep the user's files safe.
class TestWindowsPlatform : public QObject
{
    Q_OBJECT

private:
    // One folder shared by all tests and removed when the test object is destroyed. Files from
    // earlier tests remain, so each test picks names of its own.
    QTemporaryDir m_dir;
    // The random registry application name, set in initTestCase.
    QString m_application;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A failing QVERIFY2 returns from this helper only, so the calling test goes on, though the
    // failure is still recorded.
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        QVERIFY2(out.open(QIODevice::WriteOnly), qPrintable(out.errorString()));
        out.write(bytes);
    }

    static QByteArray read(const QString& file)
    {
        QFile in(file);
        // A file that cannot be opened reads as the marker <missing>, which no test writes, so a
        // comparison with it fails with a readable value.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    static void setAttribute(const QString& file, DWORD attribute)
    {
        const std::wstring name = FileSystem::nativePath(file).wstring();
        // ORs the bit into the attributes the file already has, instead of replacing them.
        QVERIFY(::SetFileAttributesW(name.c_str(), ::GetFileAttributesW(name.c_str()) | attribute));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A key of the test's own, so that the user's real settings are never touched.
        m_application =
            QStringLiteral("QuillmereTest%1").arg(QRandomGenerator::global()->generate());
    }

    void cleanupTestCase()
    {
        // Removes the random key under HKEY_CURRENT_USER\Software together with every section
        // written beneath it.
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)
            .remove(m_application);
    }

    void registryStoreKeepsValues()
    {
        RegistrySettingsStore store(m_application, QStringLiteral("Quillmere"));
        QCOMPARE(store.location(),
                 QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\Quillmere").arg(m_application));
        // A name never written is nullopt. A name set to an empty string reads back as an empty
        // string, not as absent.
        QCOMPARE(store.value(QStringLiteral("kbps")), std::nullopt);
        store.setValue(QStringLiteral("Text1"), QString());
        QCOMPARE(store.value(QStringLiteral("Text1")), std::optional<QString>(QString()));
        store.setValue(QStringLiteral("kbps"), QStringLiteral("64"));
        // Registry value names ignore case, so KBPS overwrites kbps and Kbps reads back the
        // result.
        store.setValue(QStringLiteral("KBPS"), QStringLiteral("128"));
        QCOMPARE(store.value(QStringLiteral("Kbps")),
                 std::optional<QString>(QStringLiteral("128")));
        // Non-ASCII characters in the value must survive the round trip.
        store.setValue(QStringLiteral("LastFolder"), QStringLiteral("C:\\Memos\\Ünïcode"));

        // What another program reading the registry sees: one value of each name, in the section.
        QSettings registry(store.location(), QSettings::NativeFormat);
        // Three names: Text1, the single name shared by the three case variants, and LastFolder.
        QCOMPARE(registry.childKeys().size(), 3);
        QCOMPARE(registry.value(QStringLiteral("kbps")).toString(), QStringLiteral("128"));
        QCOMPARE(registry.value(QStringLiteral("LastFolder")).toString(),
                 QStringLiteral("C:\\Memos\\Ünïcode"));
    }

    void userSettingsAreTheRegistry()
    {
        // On Windows, UserSettings::open must hand back the registry store at the same location.
        const auto store = UserSettings::open(m_application, QStringLiteral("Quillmere"));
        auto* registry = dynamic_cast<RegistrySettingsStore*>(store.get());
        QVERIFY(registry);
        QCOMPARE(registry->location(),
                 QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\Quillmere").arg(m_application));
    }

    void attributesAreTheSystemsOwn()
    {
        // Three files with the same contents, differing only in the attribute bits set afterwards.
        write(path(QStringLiteral("plain.amr")), "#!AMR\n");
        write(path(QStringLiteral("hidden.amr")), "#!AMR\n");
        write(path(QStringLiteral("system.amr")), "#!AMR\n");
        setAttribute(path(QStringLiteral("hidden.amr")), FILE_ATTRIBUTE_HIDDEN);
        setAttribute(path(QStringLiteral("system.amr")), FILE_ATTRIBUTE_SYSTEM);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));

        const int plain = FileSystem::attributes(path(QStringLiteral("plain.amr")));
        // A freshly written file shows none of the hidden, system or directory bits.
        QCOMPARE(plain & (FileSystem::Hidden | FileSystem::System | FileSystem::Directory), 0);
        QVERIFY(FileSystem::attributes(path(QStringLiteral("hidden.amr"))) & FileSystem::Hidden);
        QVERIFY(FileSystem::attributes(path(QStringLiteral("system.amr"))) & FileSystem::System);
        QVERIFY(FileSystem::attributes(path(QStringLiteral("folder"))) & FileSystem::Directory);
        setAttribute(path(QStringLiteral("plain.amr")), FILE_ATTRIBUTE_READONLY);
        QVERIFY(FileSystem::attributes(path(QStringLiteral("plain.amr"))) & FileSystem::ReadOnly);
        // makeWritable clears read-only and reports success, after which the bit is gone from
        // attributes.
        QVERIFY(FileSystem::makeWritable(path(QStringLiteral("plain.amr"))));
        QCOMPARE(FileSystem::attributes(path(QStringLiteral("plain.amr"))) & FileSystem::ReadOnly,
                 0);

        try {
            // A path inside a missing folder throws with PathNotFound rather than returning zero.
            FileSystem::attributes(path(QStringLiteral("missing\\nothing.amr")));
            QFAIL("a missing path has no attributes");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), int(PlatformError::PathNotFound));
        }
    }

    void listingAndIdentity()
    {
        const QString top = path(QStringLiteral("tree"));
        // A sub folder with a space in its name, plus two files whose extensions differ in case.
        QVERIFY(QDir().mkpath(top + QStringLiteral("/sub one")));
        write(top + QStringLiteral("/a.amr"), "a");
        write(top + QStringLiteral("/b memo.AMR"), "b");
        const FileSystem::FolderListing listing = FileSystem::listFolder(top);
        // Compared as sets, so listing order is not part of the check.
        QCOMPARE(QSet<QString>(listing.files.begin(), listing.files.end()),
                 (QSet<QString>{QStringLiteral("a.amr"), QStringLiteral("b memo.AMR")}));
        QCOMPARE(listing.folders, QStringList{QStringLiteral("sub one")});
        // fileNames counts only the two files, not the sub folder.
        QCOMPARE(FileSystem::fileNames(top).size(), 2);
        QVERIFY_THROWS_EXCEPTION(PlatformError,
                                 FileSystem::listFolder(top + QStringLiteral("/none")));
        QVERIFY(FileSystem::folderSearchable(top));

        // One folder, reached two ways, in both spellings of the separator.
        const auto direct = FileSystem::folderInfo(top);
        const auto roundabout =
            FileSystem::folderInfo(QDir::toNativeSeparators(top + QStringLiteral("/sub one/..")));
        QVERIFY(direct && roundabout);
        QCOMPARE(direct->identity, roundabout->identity);
        QVERIFY(direct->attributes & FileSystem::Directory);
        QVERIFY(FileSystem::folderInfo(top + QStringLiteral("/sub one"))->identity !=
                direct->identity);
        // A file has no folder info.
        QCOMPARE(FileSystem::folderInfo(top + QStringLiteral("/a.amr")), std::nullopt);

        // openWithoutAccess succeeds on a file but fails on a folder and on a missing path.
        QVERIFY(FileSystem::openWithoutAccess(top + QStringLiteral("/a.amr")));
        QVERIFY(!FileSystem::openWithoutAccess(top));
        QVERIFY(!FileSystem::openWithoutAccess(top + QStringLiteral("/none.amr")));
        QVERIFY(FileSystem::lastChangeReadable(top + QStringLiteral("/a.amr")));
        QVERIFY(FileSystem::removeFile(top + QStringLiteral("/a.amr")));
        QVERIFY(!QFile::exists(top + QStringLiteral("/a.amr")));
    }

    void folderScanLeavesOutHiddenSystemFolders()
    {
        // The folders Windows keeps for itself carry hidden, system and directory together;
        // hidden alone or system alone is the user's choice and is searched.
        const QString top = path(QStringLiteral("scan"));
        for (const char* name : {"plain", "hidden", "system", "hidden system", "plain/inner"})
            QVERIFY(QDir().mkpath(top + QLatin1Char('/') + QLatin1String(name)));
        setAttribute(top + QStringLiteral("/hidden"), FILE_ATTRIBUTE_HIDDEN);
        setAttribute(top + QStringLiteral("/system"), FILE_ATTRIBUTE_SYSTEM);
        setAttribute(top + QStringLiteral("/hidden system"),
                     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

        FakeMessageBoxes messages;
        ErrorReport report(messages);
        NativeDiskAccess disk;
        // Every found folder is taken relative to this seed, which ends in a backslash. The seed
        // itself therefore shows as the empty string, and sub folders carry a trailing backslash.
        const QString seed = QDir::toNativeSeparators(top) + QLatin1Char('\\');
        QStringList folders{seed};
        // Extends the list in place. The expected result leaves out "hidden system" but keeps the
        // hidden-only and system-only folders and the nested plain\inner.
        FolderScan(disk, report).GetSubDirectories2016(folders, true);
        QStringList found;
        for (const QString& folder : folders)
            found << folder.mid(seed.size());
        found.sort();
        QCOMPARE(found,
                 (QStringList{QString(), QStringLiteral("hidden\\"), QStringLiteral("plain\\"),
                              QStringLiteral("plain\\inner\\"), QStringLiteral("system\\")}));
        // The scan raised no message boxes.
        QCOMPARE(messages.texts(), QStringList());
    }

    void moveIntoPlaceReplacesOnlyWhenAllowed()
    {
        const QString part = path(QStringLiteral(".quillmere-1-1-x.part"));
        const QString target = path(QStringLiteral("memo.mp3"));
        write(target, "older");
        write(part, "newer");

        // When replacing is not allowed, an existing target makes the move fail with a non-empty
        // reason, and both files keep their contents.
        QVERIFY(!SafeFiles::moveIntoPlace(part, target, false).isEmpty());
        QCOMPARE(read(target), QByteArray("older"));
        QCOMPARE(read(part), QByteArray("newer"));

        // An empty reason means success: the part file is gone and the target holds its bytes.
        QCOMPARE(SafeFiles::moveIntoPlace(part, target, true), QString());
        QCOMPARE(read(target), QByteArray("newer"));
        QVERIFY(!QFile::exists(part));

        write(part, "third");
        // A target that does not exist yet is written even when replacing is not allowed.
        QCOMPARE(SafeFiles::moveIntoPlace(part, path(QStringLiteral("memo (2).mp3")), false),
                 QString());
        QCOMPARE(read(path(QStringLiteral("memo (2).mp3"))), QByteArray("third"));
    }

    // Another run dating its MP3, or a virus scanner, holds the file open for a moment; one that
    // never lets go fails the move with a reason and leaves the older file as it was.
    void moveIntoPlaceWaitsForAFileHeldOpenElsewhere()
    {
        const QString part = path(QStringLiteral(".quillmere-1-2-x.part"));
        const QString target = path(QStringLiteral("held.mp3"));
        const auto holdOpen = [&] {
            // Opened without FILE_SHARE_DELETE, so the file cannot be replaced while this handle
            // stays open.
            return ::CreateFileW(reinterpret_cast<const wchar_t*>(target.utf16()), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        };
        write(target, "older");
        write(part, "newer");
        HANDLE held = holdOpen();
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // The handle is closed on another thread after 300 ms while moveIntoPlace is already
        // running. Success therefore shows the move kept retrying at least that long.
        std::thread letGo([held] {
            ::Sleep(300);
            ::CloseHandle(held);
        });
        const QString reason = SafeFiles::moveIntoPlace(part, target, true);
        // Joined before the checks, so the thread has finished whatever the move returned.
        letGo.join();
        QCOMPARE(reason, QString());
        QCOMPARE(read(target), QByteArray("newer"));

        write(part, "third");
        held = holdOpen();
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // The handle is held through the whole call, so the move must give up with a reason. The
        // handle is closed only afterwards.
        QVERIFY(!SafeFiles::moveIntoPlace(part, target, true).isEmpty());
        ::CloseHandle(held);
        // The failed move leaves the target with its earlier contents and the part file untouched.
        QCOMPARE(read(target), QByteArray("newer"));
        QCOMPARE(read(part), QByteArray("third"));
    }

    void syncAndIdentity()
    {
        QFile file(path(QStringLiteral("synced.mp3")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID3");
        // An empty string means the sync succeeded.
        QCOMPARE(SafeFiles::syncToDisk(file), QString());
        file.close();
        QCOMPARE(read(file.fileName()), QByteArray("ID3"));

        const auto identity = SafeFiles::fileIdentity(file.fileName());
        QVERIFY(identity);
        // The spelling of the separators does not change the identity.
        QCOMPARE(SafeFiles::fileIdentity(QDir::toNativeSeparators(file.fileName())), identity);
        const QString second = path(QStringLiteral("second name.mp3"));
        // A hard link is a second name for the same file, so its identity must match.
        QVERIFY(::CreateHardLinkW(FileSystem::nativePath(second).c_str(),
                                  FileSystem::nativePath(file.fileName()).c_str(), nullptr));
        QCOMPARE(SafeFiles::fileIdentity(second), identity);
        write(path(QStringLiteral("other.mp3")), "ID3");
        // Same contents but a different file, so the identities differ.
        QVERIFY(SafeFiles::fileIdentity(path(QStringLiteral("other.mp3"))) != identity);
        // A missing file has no identity.
        QCOMPARE(SafeFiles::fileIdentity(path(QStringLiteral("none.mp3"))), std::nullopt);
        QVERIFY(SafeFiles::ownedByCurrentUser(file.fileName()));
    }

    void aConsoleProgramStartsWithoutAWindow()
    {
        // The converter's way of starting: a console program, without a console window.
        QtProcessStarter starter;
        // cmd.exe /c exit 3 ends at once with status 3, which shows the exit code is passed
        // through.
        auto child = starter.start(QStringLiteral("cmd.exe"),
                                   {QStringLiteral("/c"), QStringLiteral("exit 3")});
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        // Waits up to 60 seconds for ended.
        QVERIFY(ended.wait(60000));
        QCOMPARE(child->exitCode(), 3);
    }

    void folderWritableSaysWhy()
    {
        QString reason;
        QVERIFY(SafeFiles::folderWritable(m_dir.path(), &reason));
        QVERIFY(!SafeFiles::folderWritable(path(QStringLiteral("no such folder")), &reason));
        // A folder that cannot be written must come with a reason.
        QVERIFY(!reason.isEmpty());
        // The probe leaves nothing behind.
        const QStringList left =
            QDir(m_dir.path()).entryList({QStringLiteral("*probe*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(','))));
    }
};

// No QApplication is created, because nothing here uses widgets.
QTEST_GUILESS_MAIN(TestWindowsPlatform)
#include "tst_windowsplatform.moc"
