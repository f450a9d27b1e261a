#include "QtChildProcess.h"

#include "PlatformError.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#ifdef Q_OS_WIN
// windows.h first: the process and thread list builds on it.
#include <windows.h>

#include <tlhelp32.h>
#include <vector>
#else
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
// One job for all the converters, ended with the program: the system closes the program's handle
// to it when the program ends, however it ends, and then ends every process in it. The handle is
// not inherited, or a converter would keep the job alive.
HANDLE converterJob()
{
    static const HANDLE job = [] {
        HANDLE handle = ::CreateJobObjectW(nullptr, nullptr);
        if (!handle)
            return HANDLE(nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!::SetInformationJobObject(handle, JobObjectExtendedLimitInformation, &limits,
                                       sizeof limits)) {
            ::CloseHandle(handle);
            return HANDLE(nullptr);
        }
        return handle;
    }();
    return job;
}

#ifndef PROC_THREAD_ATTRIBUTE_JOB_LIST
#define PROC_THREAD_ATTRIBUTE_JOB_LIST 0x0002000D
#endif

// Where the system can (Windows 10 and later), a converter is made inside the job: a program
// killed between the converter's start and its assignment to the job would otherwise leave it
// outside, suspended for good. Null where the system cannot; the assignment after the start
// then does the job.
LPPROC_THREAD_ATTRIBUTE_LIST jobAttributes()
{
    static const LPPROC_THREAD_ATTRIBUTE_LIST list = []() -> LPPROC_THREAD_ATTRIBUTE_LIST {
        // The list points at the handle: both are kept for the program's life, as every
        // converter's start uses them.
        static HANDLE job = converterJob();
        if (!job)
            return nullptr;
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        static std::vector<char> storage(size);
        const auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
        if (!::InitializeProcThreadAttributeList(attributes, 1, 0, &size))
            return nullptr;
        if (!::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &job,
                                         sizeof job, nullptr, nullptr)) {
            ::DeleteProcThreadAttributeList(attributes);
            return nullptr;
        }
        return attributes;
    }();
    return list;
}

// Lets a process started suspended run: its one thread is resumed.
bool resumeProcess(DWORD pid)
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    bool resumed = false;
    THREADENTRY32 entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot, &entry); more;
         more = ::Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != pid)
            continue;
        const HANDLE thread = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
        if (!thread)
            continue;
        resumed = ::ResumeThread(thread) != DWORD(-1) || resumed;
        ::CloseHandle(thread);
    }
    ::CloseHandle(snapshot);
    return resumed;
}
#endif

} // namespace

QtChildProcess::QtChildProcess()
{
    // The converter talks a lot on its console; nobody reads it, so it must not pile up here.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    // The converter is a console program: without this, each one would flash a console window.
    // It starts suspended, and runs only once it is in the job that ends with the program.
    // The extended start-up information lives in the modifier, which outlives the start.
    m_process.setCreateProcessArgumentsModifier(
        [extended = STARTUPINFOEXW{}](QProcess::CreateProcessArguments* arguments) mutable {
            arguments->flags |= CREATE_NO_WINDOW | CREATE_SUSPENDED;
            if (const LPPROC_THREAD_ATTRIBUTE_LIST attributes = jobAttributes()) {
                extended = {};
                extended.StartupInfo = *arguments->startupInfo;
                extended.StartupInfo.cb = sizeof extended;
                extended.lpAttributeList = attributes;
                arguments->startupInfo = &extended.StartupInfo;
                arguments->flags |= EXTENDED_STARTUPINFO_PRESENT;
            }
        });
#else
    // The converter works for this program alone: it gets killed the moment the program ends,
    // however it ends. A program that died before the converter could ask for that is checked
    // for afterwards, since the converter is then some other process's child already.
    const pid_t parent = ::getpid();
    m_process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
#endif
    // Its error output comes through a pipe, of which only the end is kept: written into a
    // file of the program's own once the process has ended, that file is never held open by a
    // process that is still going away (Windows would then refuse to delete it).
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] {
        m_errorTail += m_process.readAllStandardError();
        if (m_errorTail.size() > errorTailBytes)
            m_errorTail = m_errorTail.right(errorTailBytes);
    });
    connect(&m_process, &QProcess::finished, this, [this] {
        if (!m_errorFile.isEmpty()) {
            m_errorTail += m_process.readAllStandardError();
            QFile file(m_errorFile);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(m_errorTail.right(errorTailBytes));
        }
        emit ended();
    });
}

QtChildProcess::~QtChildProcess() = default;

void QtChildProcess::start(const QString& program, const QStringList& arguments,
                           const QString& errorFile)
{
    m_errorFile = errorFile;
    m_errorTail.clear();
    if (errorFile.isEmpty())
        m_process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    // The converter's file is held from before its start until the process runs, shared for
    // reading (and so for running) alone: nobody may change, rename or delete it in between, and
    // a file that someone else holds open for writing is not started at all (the start is tried
    // again). Not inherited: the converter gets no handle of the program's. A program given by
    // its bare name (a system tool) is found along PATH by the start itself.
    HANDLE image = INVALID_HANDLE_VALUE;
    if (QDir::isAbsolutePath(program)) {
        image = ::CreateFileW(
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(program).utf16()),
            GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (image == INVALID_HANDLE_VALUE)
            throw PlatformError(qt_error_string(int(::GetLastError())), 53);
    }
    const auto release = qScopeGuard([image] {
        if (image != INVALID_HANDLE_VALUE)
            ::CloseHandle(image);
    });
#endif
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(-1))
        throw PlatformError(m_process.errorString(), 53);
#ifdef Q_OS_WIN
    const DWORD pid = DWORD(m_process.processId());
    const HANDLE process = ::OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, pid);
    // Without a job (a system that refuses one) the converter still converts; only the end
    // with the program is lost.
    if (process) {
        if (const HANDLE job = converterJob())
            ::AssignProcessToJobObject(job, process);
        ::CloseHandle(process);
    }
    if (!resumeProcess(pid)) {
        // Never left hanging, suspended for ever.
        const QString reason = qt_error_string(int(::GetLastError()));
        m_process.kill();
        m_process.waitForFinished(2000);
        throw PlatformError(reason, 53);
    }
#endif
}

bool QtChildProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

int QtChildProcess::exitCode() const
{
    return m_process.exitStatus() == QProcess::CrashExit ? -1 : m_process.exitCode();
}

void QtChildProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(2000);
}
