#pragma once

// A file or folder made read-only for a while, for root as well. As root,
// inside the mount namespace each test program gets at start, it is bound
// read-only over itself (write bits do not stop root); as anyone else its
// write bits go. Put back as it was when the object goes.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (geteuid() == 0) {
            // Never in the machine's own namespace: nothing here may reach it.
            if (!inOwnMountNamespace()
                || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) != 0)
                return;
            m_mounted = true;
            mount(nullptr, m_path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        } else {
            struct stat st;
            if (stat(m_path.constData(), &st) != 0)
                return;
            m_mode = st.st_mode & 07777;
            m_chmodded = chmod(m_path.constData(), m_mode & ~mode_t(0222)) == 0;
        }
    }
    ~ReadOnlyPath()
    {
        if (m_mounted)
            umount2(m_path.constData(), MNT_DETACH);
        if (m_chmodded)
            chmod(m_path.constData(), m_mode);
    }
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    // True when writing there is refused now; errno then tells why.
    bool refusesWrites() const { return access(m_path.constData(), W_OK) != 0; }

private:
    static bool inOwnMountNamespace()
    {
        // The program left the namespace of the process that started it.
        char self[64] = {}, parent[64] = {};
        const QByteArray parentLink = "/proc/" + QByteArray::number(qint64(getppid())) + "/ns/mnt";
        const ssize_t a = readlink("/proc/self/ns/mnt", self, sizeof self - 1);
        const ssize_t b = readlink(parentLink.constData(), parent, sizeof parent - 1);
        return a > 0 && b > 0 && QByteArray(self, int(a)) != QByteArray(parent, int(b));
    }

    QByteArray m_path;
    bool m_mounted = false;
    bool m_chmodded = false;
    mode_t m_mode = 0;
};
