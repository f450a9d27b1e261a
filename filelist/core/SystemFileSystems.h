#pragma once

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QString>

// Tells the folders of the system's virtual file systems: process and kernel tables (/proc,
// /sys and what is mounted inside them), device nodes (/dev) and control files. A folder scan
// finds no recordings there, only thousands of entries that change while they are read, and
// reading some of them blocks.
//
// The answer belongs to a whole mount, so it is worked out once per device and kept until
// forget(): one statfs for each device a scan meets, and the mount table read at most once, only
// for the one kind that statfs cannot tell apart (/dev is a devtmpfs, which statfs reports as an
// ordinary tmpfs).
class SystemFileSystems
{
public:
    // Mounts come and go between two scans.
    void forget() const;

    // Whether `folder`, which lies on the device `device` (its st_dev), is on a virtual file
    // system. False when the folder cannot be looked at: the scan finds that out itself.
    bool holds(const QString& folder, quint64 device) const;

    // Whether the device's mount, in a table written as /proc/self/mountinfo, is a tmpfs that
    // serves the system: the device folder itself (a devtmpfs, or a tmpfs mounted on /dev as
    // containers do) or one mounted inside another virtual file system (/dev/shm, a tmpfs under
    // /sys/fs/cgroup). Other tmpfs mounts (/tmp, /run) hold the users' files.
    static bool systemMount(const QByteArray& mountTable, quint64 device);

    // Whether a file system type named as the mount table names it is a virtual one.
    static bool systemTypeName(const QByteArray& type);

private:
    bool decide(const QString& folder) const;

    mutable QHash<quint64, bool> m_devices;
    mutable std::optional<QByteArray> m_mountTable;
};
