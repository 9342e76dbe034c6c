#pragma once
// The system calls a save makes, behind one object, so that a test can make
// any of them fail or look at the file between two of them.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// Each behaves as the call of its name.
class Bestandssysteem {
public:
    virtual ~Bestandssysteem() = default;
    virtual int open(const char* pad, int vlaggen, mode_t modus);
    virtual ssize_t write(int fd, const void* data, std::size_t n);
    virtual int fchmod(int fd, mode_t modus);
    virtual int fchown(int fd, uid_t eigenaar, gid_t groep);
    virtual int fsetxattr(int fd, const char* naam, const void* waarde, std::size_t n, int vlaggen);
    virtual int fremovexattr(int fd, const char* naam);
    virtual int fstat(int fd, struct stat* st);
    virtual int stat(const char* pad, struct stat* st);
    virtual int lstat(const char* pad, struct stat* st);
    virtual int fstatat(int map, const char* naam, struct stat* st, int vlaggen);
    virtual int faccessat(int map, const char* pad, int modus, int vlaggen);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* van, const char* naar);
    virtual int unlink(const char* pad);
    virtual int kill(pid_t pid, int signaal);
    virtual ssize_t readlink(const char* pad, char* buf, std::size_t n);
    // The names in the folder `map`, just opened, that begin with `begin`,
    // without . and ..; -1 and errno when it cannot be listed.
    virtual int leesmap(int map, std::string_view begin, std::vector<std::string>& namen);
    // A small file (one of /proc) whole; -1 and errno when it cannot be read.
    virtual int leesbestand(const char* pad, std::string& inhoud);
    virtual ssize_t fgetxattr(int fd, const char* naam, void* waarde, std::size_t n);
    virtual ssize_t lgetxattr(const char* pad, const char* naam, void* waarde, std::size_t n);
    virtual ssize_t llistxattr(const char* pad, char* namen, std::size_t n);

    // What a save learned of this process through these calls (the ids its
    // user namespace maps, core/Rechtenovername), kept for the next save
    // through them; a save through other calls asks them anew.
    struct Proceskennis;
    std::shared_ptr<const Proceskennis> proceskennis;
};
