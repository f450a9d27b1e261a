/*
 * Decides whether a folder lies on a virtual file system, one answer per device, kept in m_devices
 * until forget(). decide asks statfs for the file system's number and compares it with
 * VirtualKinds. A tmpfs cannot be judged that way, so decide matches the folder's st_dev against
 * the mount table, read on first need and kept in m_mountTable. systemMount parses the table and
 * finds the mounts with that device. servesSystem then checks the mount's type name, a /dev mount
 * point, or the mounts above it through their parent ids.
 */
#include "SystemFileSystems.h"

#include <QFile>
#include <QList>

#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#endif

namespace {

// Pairs the number statfs reports with the name the mount table uses, so decide and systemTypeName
// read one list.
struct Kind
{
    quint32 magic;
    const char* name;
};

// The virtual file systems by the number statfs gives and the name the mount table gives. Not
// among them: autofs, whose folders are where the users' own file systems (home folders,
// network shares) get mounted on demand.
constexpr Kind VirtualKinds[] = {
    {0x9fa0, "proc"},           {0x62656572, "sysfs"},      {0x27e0eb, "cgroup"},
    {0x63677270, "cgroup2"},    {0x64626720, "debugfs"},    {0x74726163, "tracefs"},
    {0x73636673, "securityfs"}, {0x6165676c, "pstore"},     {0xcafe4a11, "bpf"},
    {0x62656570, "configfs"},   {0x1cd1, "devpts"},         {0x19800202, "mqueue"},
    {0x958458f6, "hugetlbfs"},  {0xde5e81e4, "efivarfs"},   {0x42494e4d, "binfmt_misc"},
    {0x65735543, "fusectl"},    {0xf97cff8c, "selinuxfs"},  {0x43415d53, "smackfs"},
    {0x6e736673, "nsfs"},       {0x67596969, "rpc_pipefs"},
};
// Left out of VirtualKinds: a tmpfs may hold users' files, so a folder on one goes on to the mount
// table.
constexpr quint32 TmpfsMagic = 0x01021994;

#ifdef Q_OS_LINUX
// Checks some of the table's numbers against the kernel's own header at compile time.
static_assert(PROC_SUPER_MAGIC == 0x9fa0 && SYSFS_MAGIC == 0x62656572 &&
              CGROUP2_SUPER_MAGIC == 0x63677270 && DEVPTS_SUPER_MAGIC == 0x1cd1 &&
              TMPFS_MAGIC == TmpfsMagic);
#endif

#ifdef Q_OS_LINUX
// One line of the mount table: "36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 - ext3
// /dev/root rw,errors=continue". Mount points keep the table's octal escapes, which the
// comparisons below never need to undo.
struct Mount
{
    QByteArray id;
    QByteArray parent;
    quint64 major = 0;
    quint64 minor = 0;
    QByteArray point;
    QByteArray type;
};

QList<Mount> parseMounts(const QByteArray& table)
{
    QList<Mount> mounts;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The optional fields end at a lone "-", after which the type comes.
        const qsizetype dash = fields.indexOf(QByteArrayLiteral("-"), 6);
        const QList<QByteArray> numbers = fields.value(2).split(':');
        // In the sample line the dash is field 7 and the type "ext3" field 8. A line that is too
        // short, has no dash or type after it, or has no single colon in field 2 is skipped; this
        // includes the empty piece after the table's last newline.
        if (fields.size() < 7 || dash < 0 || dash + 1 >= fields.size() || numbers.size() != 2)
            continue;
        Mount mount;
        mount.id = fields.at(0);
        mount.parent = fields.at(1);
        bool majorOk = false;
        bool minorOk = false;
        mount.major = numbers.at(0).toULongLong(&majorOk);
        mount.minor = numbers.at(1).toULongLong(&minorOk);
        mount.point = fields.at(4);
        mount.type = fields.at(dash + 1);
        // A mount whose device numbers do not parse is dropped, since it could never match a
        // device.
        if (majorOk && minorOk)
            mounts << mount;
    }
    return mounts;
}

bool servesSystem(const Mount& mount, const QList<Mount>& mounts, qsizetype depth)
{
    if (SystemFileSystems::systemTypeName(mount.type))
        return true;
    // The depth bound stops the walk up the parents after one step per mount, so parent ids that
    // form a loop cannot recurse forever.
    if (mount.type != "tmpfs" || depth > mounts.size())
        return false;
    if (mount.point == "/dev")
        return true;
    // A tmpfs counts when its parent mount is virtual or is itself a tmpfs that counts, as
    // /dev/shm under /dev. Only the first mount with the parent's id is followed.
    for (const Mount& other : mounts) {
        if (other.id == mount.parent && other.id != mount.id)
            return servesSystem(other, mounts, depth + 1);
    }
    return false;
}

QByteArray readMountTable()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    // An unreadable table yields no mounts, so no tmpfs counts as serving the system.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif

} // namespace

void SystemFileSystems::forget() const
{
    m_devices.clear();
    m_mountTable.reset();
}

bool SystemFileSystems::holds(const QString& folder, quint64 device) const
{
    const auto known = m_devices.constFind(device);
    if (known != m_devices.constEnd())
        return *known;
    const bool system = decide(folder);
    m_devices.insert(device, system);
    return system;
}

bool SystemFileSystems::decide(const QString& folder) const
{
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(folder);
    struct statfs fs;
    // A folder statfs cannot look at is taken as no virtual one.
    if (name.isEmpty() || ::statfs(name.constData(), &fs) != 0)
        return false;
    const auto type = quint32(fs.f_type);
    for (const Kind& kind : VirtualKinds) {
        if (type == kind.magic)
            return true;
    }
    if (type != TmpfsMagic)
        return false;
    // The folder's own st_dev is what the table's major:minor numbers are matched against.
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return false;
    if (!m_mountTable)
        m_mountTable = readMountTable();
    return systemMount(*m_mountTable, st.st_dev);
#else
    Q_UNUSED(folder);
    return false;
#endif
}

bool SystemFileSystems::systemMount(const QByteArray& mountTable, quint64 device)
{
#ifdef Q_OS_LINUX
    const QList<Mount> mounts = parseMounts(mountTable);
    for (const Mount& mount : mounts) {
        // Several mounts can share one device; any one of them that serves the system is enough.
        if (mount.major == major(device) && mount.minor == minor(device) &&
            servesSystem(mount, mounts, 0))
            return true;
    }
#else
    Q_UNUSED(mountTable);
    Q_UNUSED(device);
#endif
    return false;
}

bool SystemFileSystems::systemTypeName(const QByteArray& type)
{
    // No statfs number marks devtmpfs apart from tmpfs, so only its table name makes it virtual.
    if (type == "devtmpfs")
        return true;
    for (const Kind& kind : VirtualKinds) {
        if (type == kind.name)
            return true;
    }
    return false;
}
