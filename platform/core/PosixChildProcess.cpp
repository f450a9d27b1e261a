#include "PosixChildProcess.h"

#include "PlatformError.h"
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

extern char** environ;

namespace {

// The classic number of a program that could not be started.
constexpr int cannotStart = 53;

QString reasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A descriptor that is closed when it goes out of scope, unless handed on.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Moves a descriptor above the three standard ones, so that the child's placing of its standard
// input, output and error output never overwrites one that it still needs.
int aboveStandard(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

// Everything the child needs, made before the fork: after it, the child may only make calls that
// are safe in a copy of a process whose other threads may hold any lock.
struct ChildSetup
{
    pid_t parent = -1;
    int folder = -1;
    const char* name = nullptr; // inside `folder`
    const char* path = nullptr; // without a folder
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    int nullDevice = -1;
    int errorOutput = -1;
    int failure = -1; // where the reason goes when the program cannot be started
    int highestDescriptor = 0;
};

[[noreturn]] void failInChild(const ChildSetup& setup, int error)
{
    [[maybe_unused]] const ssize_t written = ::write(setup.failure, &error, sizeof error);
    ::_exit(127);
}

// In the child, between fork and exec: async-signal-safe calls only.
[[noreturn]] void becomeProgram(const ChildSetup& setup)
{
    // The converter works for this program alone: it gets killed the moment the program ends,
    // however it ends. A program that died before the converter could ask for that is checked
    // for afterwards, since the converter is then some other process's child already.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        failInChild(setup, errno);
    if (::getppid() != setup.parent)
        ::_exit(127);
    // Nobody reads what it says on its console; its error output comes back through the pipe.
    if (::dup2(setup.nullDevice, STDIN_FILENO) < 0 || ::dup2(setup.nullDevice, STDOUT_FILENO) < 0 ||
        ::dup2(setup.errorOutput, STDERR_FILENO) < 0)
        failInChild(setup, errno);
    // The program's own handlers mean nothing in the converter, and what the program ignores
    // (SIGXFSZ, SIGPIPE) would stay ignored across the exec: a converter that overran the file size
    // limit would then go on writing nothing, instead of ending for a reason that can be told.
    // The C library's own signals and those that cannot be caught refuse; that is as good.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    for (int number = 1; number < NSIG; ++number)
        ::sigaction(number, &standard, nullptr);
    // None of the program's descriptors reaches the converter: each is closed at the exec. The
    // one that carries the reason of a failed start must stay open until then.
    bool closed = false;
#ifdef SYS_close_range
    closed = ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0;
#endif
    if (!closed) {
        for (int fd = 3; fd <= setup.highestDescriptor; ++fd) {
            if (fd == setup.failure || fd == setup.folder)
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            else
                ::close(fd);
        }
    }
    // All signals were blocked for the fork; the converter starts with none blocked.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (setup.folder >= 0) {
        // Its name in the folder that the program checked: never a link, whatever lies at the
        // folder's path by now.
#ifdef SYS_execveat
        ::syscall(SYS_execveat, setup.folder, setup.name, setup.argv, setup.envp,
                  AT_SYMLINK_NOFOLLOW);
        failInChild(setup, errno);
#else
        failInChild(setup, ENOSYS);
#endif
    }
    ::execve(setup.path, setup.argv, setup.envp);
    failInChild(setup, errno);
}

int highestDescriptor()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return int(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
    return 1 << 16;
}

int openProcessDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    // Made close-on-exec by the kernel.
    return int(::syscall(SYS_pidfd_open, pid, 0U));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

} // namespace

PosixChildProcess::PosixChildProcess() = default;

PosixChildProcess::~PosixChildProcess()
{
    if (m_running) {
        ::kill(m_pid, SIGKILL);
        collect(2000);
    }
    closeAll();
}

void PosixChildProcess::start(const QString& program, const QStringList& arguments,
                              const QString& errorFile, int folder)
{
    m_errorFile = errorFile;
    m_errorTail.clear();
    if (program.isEmpty())
        throw PlatformError(reasonText(ENOENT), cannotStart);
    // A bare name is looked for along PATH, as a shell would; a converter is always given by
    // its path (and its folder).
    QString found = program;
    if (folder < 0 && !program.contains(QLatin1Char('/'))) {
        found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            throw PlatformError(reasonText(ENOENT), cannotStart);
    }

    const QByteArray path = QFile::encodeName(found);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    std::vector<QByteArray> argumentBytes{path};
    for (const QString& argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environmentBytes;
    for (char** entry = environ; entry && *entry; ++entry)
        environmentBytes.emplace_back(*entry);
    std::vector<char*> envp;
    for (QByteArray& bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);

    Descriptor nullDevice(aboveStandard(::open("/dev/null", O_RDWR | O_CLOEXEC)));
    if (nullDevice.get() < 0)
        throw PlatformError(reasonText(errno), cannotStart);
    int errorEnds[2];
    if (::pipe2(errorEnds, O_CLOEXEC) != 0)
        throw PlatformError(reasonText(errno), cannotStart);
    Descriptor errorRead(aboveStandard(errorEnds[0]));
    Descriptor errorWrite(aboveStandard(errorEnds[1]));
    int failureEnds[2];
    if (::pipe2(failureEnds, O_CLOEXEC) != 0)
        throw PlatformError(reasonText(errno), cannotStart);
    Descriptor failureRead(aboveStandard(failureEnds[0]));
    Descriptor failureWrite(aboveStandard(failureEnds[1]));
    if (errorRead.get() < 0 || errorWrite.get() < 0 || failureRead.get() < 0 ||
        failureWrite.get() < 0)
        throw PlatformError(reasonText(EMFILE), cannotStart);

    ChildSetup setup;
    setup.parent = ::getpid();
    setup.folder = folder;
    setup.name = name.constData();
    setup.path = path.constData();
    setup.argv = argv.data();
    setup.envp = envp.data();
    setup.nullDevice = nullDevice.get();
    setup.errorOutput = errorWrite.get();
    setup.failure = failureWrite.get();
    setup.highestDescriptor = highestDescriptor();

    // No handler of the program's may run in the child before its exec (the interrupt handler
    // would wake the program's own loop), so every signal waits until the child has reset them.
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    // vfork: the child borrows the program's memory until its exec instead of copying the page
    // tables of a process with Qt's libraries mapped, which cost each short memo's converter a
    // few milliseconds. The parent waits meanwhile; the child makes only becomeProgram's calls,
    // and its signal dispositions are its own.
    const pid_t pid = ::vfork();
    if (pid == 0)
        becomeProgram(setup);
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    nullDevice.reset();
    errorWrite.reset();
    failureWrite.reset();
    if (pid < 0)
        throw PlatformError(reasonText(forkError), cannotStart);

    // Nothing comes through when the program was started (the exec closed the pipe), else the
    // reason why it was not.
    int childError = 0;
    ssize_t got;
    do
        got = ::read(failureRead.get(), &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    if (got > 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        throw PlatformError(reasonText(got == sizeof childError ? childError : EIO), cannotStart);
    }

    m_pid = pid;
    m_running = true;
    m_endTold = false;
    m_status = 0;
    m_errorPipe = errorRead.release();
    ::fcntl(m_errorPipe, F_SETFL, ::fcntl(m_errorPipe, F_GETFL) | O_NONBLOCK);
    m_errorNotifier = std::make_unique<QSocketNotifier>(m_errorPipe, QSocketNotifier::Read);
    connect(m_errorNotifier.get(), &QSocketNotifier::activated, this,
            &PosixChildProcess::readErrors);
    // The end is heard of the moment it comes: a short memo converts in a few milliseconds.
    // Where the kernel has no process descriptors, the error pipe's close tells it instead.
    m_pidFd = openProcessDescriptor(pid);
    if (m_pidFd >= 0) {
        m_endNotifier = std::make_unique<QSocketNotifier>(m_pidFd, QSocketNotifier::Read);
        connect(m_endNotifier.get(), &QSocketNotifier::activated, this,
                &PosixChildProcess::checkEnd);
    }
}

void PosixChildProcess::readErrors()
{
    if (m_errorPipe < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_errorPipe, buffer, sizeof buffer);
        if (got > 0) {
            m_errorTail.append(buffer, got);
            if (m_errorTail.size() > 2 * errorTailBytes)
                m_errorTail = m_errorTail.right(errorTailBytes);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0) {
            // Every writer has let go: the child has ended, or is about to.
            m_errorNotifier.reset();
            ::close(m_errorPipe);
            m_errorPipe = -1;
            if (m_pidFd < 0)
                checkEnd();
        }
        return;
    }
}

bool PosixChildProcess::collect(int waitMilliseconds)
{
    if (!m_running)
        return true;
    for (int waited = 0;; ++waited) {
        int status = 0;
        pid_t got;
        do
            got = ::waitpid(m_pid, &status, WNOHANG);
        while (got < 0 && errno == EINTR);
        if (got == m_pid || got < 0) {
            // Collected by someone else (a SIGCHLD set to be ignored) tells no exit code.
            m_status = got == m_pid ? status : -1;
            m_running = false;
            return true;
        }
        if (waited >= waitMilliseconds)
            return false;
        if (m_pidFd >= 0) {
            pollfd end = {m_pidFd, POLLIN, 0};
            ::poll(&end, 1, waitMilliseconds);
            waited = waitMilliseconds - 1;
        } else {
            ::usleep(1000);
        }
    }
}

void PosixChildProcess::checkEnd()
{
    if (!m_running)
        return;
    if (collect(0)) {
        finish();
        return;
    }
    if (m_pidFd >= 0)
        return;
    // Without a process descriptor, the pipe's close comes a moment before the end can be
    // collected; a child that closed its error output early is looked at a little less often.
    if (!m_recheck) {
        m_recheck = std::make_unique<QTimer>();
        m_recheck->setSingleShot(true);
        m_recheck->setInterval(1);
        connect(m_recheck.get(), &QTimer::timeout, this, &PosixChildProcess::checkEnd);
    } else {
        m_recheck->setInterval(std::min(m_recheck->interval() * 2, 100));
    }
    m_recheck->start();
}

void PosixChildProcess::finish()
{
    // What it wrote last is still in the pipe.
    readErrors();
    closeAll();
    if (!m_errorFile.isEmpty()) {
        QFile file(m_errorFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(m_errorTail.right(errorTailBytes));
    }
    if (m_endTold)
        return;
    m_endTold = true;
    // The last thing done here: whoever hears of it may let this object go.
    emit ended();
}

void PosixChildProcess::closeAll()
{
    m_endNotifier.reset();
    m_errorNotifier.reset();
    m_recheck.reset();
    if (m_pidFd >= 0)
        ::close(m_pidFd);
    m_pidFd = -1;
    if (m_errorPipe >= 0)
        ::close(m_errorPipe);
    m_errorPipe = -1;
}

int PosixChildProcess::exitCode() const
{
    if (m_running || m_status < 0 || !WIFEXITED(m_status))
        return -1;
    return WEXITSTATUS(m_status);
}

int PosixChildProcess::endSignal() const
{
    if (m_running || m_status < 0 || !WIFSIGNALED(m_status))
        return 0;
    return WTERMSIG(m_status);
}

void PosixChildProcess::kill()
{
    if (!m_running)
        return;
    ::kill(m_pid, SIGKILL);
    // Ended at once, unless it waits on a device; then its end comes later, from the loop.
    if (collect(2000))
        finish();
}
