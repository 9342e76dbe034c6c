/*
 * Each virtual call is passed straight to the system call of its name, with `rename` going through
 * std::rename. A plain Bestandssysteem therefore acts on the real file system, and a subclass can
 * override any single call. Two members do more than forward. leesmap lists an already opened
 * folder with getdents64 and keeps the names that start with a prefix. leesbestand reads a small
 * file whole, up to a size limit.
 */
#include "core/Bestandssysteem.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

int Bestandssysteem::open(const char* pad, int vlaggen, mode_t modus) { return ::open(pad, vlaggen, modus); }
ssize_t Bestandssysteem::write(int fd, const void* data, std::size_t n) { return ::write(fd, data, n); }
int Bestandssysteem::fchmod(int fd, mode_t modus) { return ::fchmod(fd, modus); }
int Bestandssysteem::fchown(int fd, uid_t eigenaar, gid_t groep) { return ::fchown(fd, eigenaar, groep); }
int Bestandssysteem::fsetxattr(int fd, const char* naam, const void* waarde, std::size_t n, int vlaggen)
{
    return ::fsetxattr(fd, naam, waarde, n, vlaggen);
}
int Bestandssysteem::fremovexattr(int fd, const char* naam) { return ::fremovexattr(fd, naam); }
int Bestandssysteem::fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int Bestandssysteem::stat(const char* pad, struct stat* st) { return ::stat(pad, st); }
int Bestandssysteem::lstat(const char* pad, struct stat* st) { return ::lstat(pad, st); }
int Bestandssysteem::fstatat(int map, const char* naam, struct stat* st, int vlaggen)
{
    return ::fstatat(map, naam, st, vlaggen);
}
int Bestandssysteem::faccessat(int map, const char* pad, int modus, int vlaggen)
{
    return ::faccessat(map, pad, modus, vlaggen);
}
int Bestandssysteem::fsync(int fd) { return ::fsync(fd); }
int Bestandssysteem::close(int fd) { return ::close(fd); }
int Bestandssysteem::rename(const char* van, const char* naar) { return std::rename(van, naar); }
int Bestandssysteem::unlink(const char* pad) { return ::unlink(pad); }
int Bestandssysteem::kill(pid_t pid, int signaal) { return ::kill(pid, signaal); }
ssize_t Bestandssysteem::readlink(const char* pad, char* buf, std::size_t n) { return ::readlink(pad, buf, n); }
ssize_t Bestandssysteem::fgetxattr(int fd, const char* naam, void* waarde, std::size_t n)
{
    return ::fgetxattr(fd, naam, waarde, n);
}
ssize_t Bestandssysteem::lgetxattr(const char* pad, const char* naam, void* waarde, std::size_t n)
{
    return ::lgetxattr(pad, naam, waarde, n);
}
ssize_t Bestandssysteem::llistxattr(const char* pad, char* namen, std::size_t n) { return ::llistxattr(pad, namen, n); }

int Bestandssysteem::leesmap(int map, std::string_view begin, std::vector<std::string>& namen)
{
    // Straight from the folder the save just opened, without a stream of its
    // own.
    alignas(dirent64) char buf[16384];
    for (;;) {
        // Each call fills the buffer with as many records as fit, and the loop keeps calling until
        // 0 marks the folder's end. On -1, errno stays as the call left it, and any names added
        // before the error stay in `namen`.
        const ssize_t n = ::getdents64(map, buf, sizeof buf);
        if (n <= 0)
            return n < 0 ? -1 : 0;
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buf + i);
            // Records vary in length because each name is padded. d_reclen steps to the next
            // record, so `i` ends exactly at `n`.
            i += e->d_reclen;
            const std::string_view naam(e->d_name);
            // The . and .. test only matters when `begin` is empty or is a prefix of them, such as
            // ".".
            if (naam.starts_with(begin) && naam != "." && naam != "..")
                namen.emplace_back(naam);
        }
    }
}

int Bestandssysteem::leesbestand(const char* pad, std::string& inhoud)
{
    const int fd = ::open(pad, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // `inhoud` is cleared only once the open has succeeded; a failed open leaves it as it was.
    inhoud.clear();
    char buf[4096];
    int r = 0;
    // The limit is checked before each read, so the result can reach 65536 plus at most 4095
    // bytes. For example, sixteen full reads of 4096 bytes make exactly 65536 and stop the loop. A
    // longer file is cut there and still returns 0.
    while (inhoud.size() < 65536) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            r = n < 0 ? -1 : 0;
            break;
        }
        inhoud.append(buf, static_cast<std::size_t>(n));
    }
    // errno is saved across close so that the caller sees the read's error, not one from close.
    const int fout = errno;
    ::close(fd);
    errno = fout;
    return r;
}
