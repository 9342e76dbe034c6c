#include "core/Rechtenovername.h"

#include "core/Toegangslijst.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

ssize_t Bestandssysteem::fgetxattr(int fd, const char* naam, void* waarde, std::size_t n)
{
    return ::fgetxattr(fd, naam, waarde, n);
}
ssize_t Bestandssysteem::lgetxattr(const char* pad, const char* naam, void* waarde, std::size_t n)
{
    return ::lgetxattr(pad, naam, waarde, n);
}
ssize_t Bestandssysteem::llistxattr(const char* pad, char* namen, std::size_t n) { return ::llistxattr(pad, namen, n); }

namespace {

// What the running user may do with the file: Lezen, Schrijven, Zoeken.
unsigned EigenRechten(const std::string& pad)
{
    unsigned r = 0;
    for (const auto& [recht, toets] : {std::pair{Lezen, R_OK}, {Schrijven, W_OK}, {Zoeken, X_OK}})
        if (::faccessat(AT_FDCWD, pad.c_str(), toets, AT_EACCESS) == 0)
            r |= recht;
    return r;
}

// Whether user `gebruiker` belongs to group `groep`, as the user database
// says; false where it does not know the user.
bool Lid(uid_t gebruiker, gid_t groep)
{
    passwd pw {}, *gevonden = nullptr;
    char buf[4096];
    if (::getpwuid_r(gebruiker, &pw, buf, sizeof buf, &gevonden) != 0 || !gevonden)
        return false;
    if (pw.pw_gid == groep)
        return true;
    std::vector<gid_t> groepen(64);
    int n = static_cast<int>(groepen.size());
    if (::getgrouplist(pw.pw_name, pw.pw_gid, groepen.data(), &n) < 0) {
        groepen.resize(static_cast<std::size_t>(n));
        if (::getgrouplist(pw.pw_name, pw.pw_gid, groepen.data(), &n) < 0)
            return false;
    }
    return std::find(groepen.begin(), groepen.begin() + n, groep) != groepen.begin() + n;
}

constexpr int Rw = Lezen | Schrijven;

// The value of the file's attribute `naam` (`gelezen` says whether there was
// one to read), or with `naam` nullptr the names of its attributes, each
// ended by a NUL byte; empty where there are none or they cannot be read.
std::string Attribuut(const std::string& pad, const char* naam, bool* gelezen = nullptr)
{
    std::string waarde(naam ? 128 : 512, '\0');
    for (int poging = 0; poging < 4; ++poging) {
        const ssize_t n = naam ? ::lgetxattr(pad.c_str(), naam, waarde.data(), waarde.size())
                               : ::llistxattr(pad.c_str(), waarde.data(), waarde.size());
        if (n >= 0) {
            waarde.resize(static_cast<std::size_t>(n));
            if (gelezen)
                *gelezen = true;
            return waarde;
        }
        if (errno != ERANGE)
            break;
        // Larger than the buffer: ask its size.
        const ssize_t nodig = naam ? ::lgetxattr(pad.c_str(), naam, nullptr, 0) : ::llistxattr(pad.c_str(), nullptr, 0);
        if (nodig < 0)
            break;
        waarde.resize(static_cast<std::size_t>(nodig) + 1);
    }
    return {};
}

// Gives the new file (`fd`, as `nieuw` describes it) who may read and write
// the file it replaces (`doel`, as `oud` describes it): its owner and group
// where the saver may give them (a member of its group, root both), its access
// list and its mode, and its other attributes where they copy. Where the
// owner or the group cannot be given, the access list gives the old owner
// and group what they had, the saver what it had. Where the file system
// keeps no access list, the mode alone must say the same, or the save is
// refused: -1. Else 0, or the errno of the call that failed.
}  // namespace

int RechtenOvernemen(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud, int fd,
                     const struct stat& nieuw)
{
    uid_t eigenaar = nieuw.st_uid;
    gid_t groep = nieuw.st_gid;
    const auto magNiet = [] { return errno == EPERM || errno == EINVAL; };  // EINVAL: an id this system cannot map
    if (eigenaar != oud.st_uid) {
        if (systeem.fchown(fd, oud.st_uid, oud.st_gid) == 0)
            eigenaar = oud.st_uid, groep = oud.st_gid;
        else if (!magNiet())
            return errno;
    }
    if (groep != oud.st_gid) {
        if (systeem.fchown(fd, static_cast<uid_t>(-1), oud.st_gid) == 0)
            groep = oud.st_gid;
        else if (!magNiet())
            return errno;
    }

    // The old file's attributes: its access list kept apart, the others
    // copied where they may be (a user's own ones; not the system's).
    std::string lijst;
    bool heeftLijst = false;
    const std::string namen = Attribuut(doel, nullptr);
    for (std::size_t i = 0; i < namen.size(); i += std::strlen(namen.c_str() + i) + 1) {
        const char* naam = namen.c_str() + i;
        bool gelezen = false;
        std::string waarde = Attribuut(doel, naam, &gelezen);
        if (!gelezen)
            continue;
        if (std::strcmp(naam, ToegangslijstAttribuut) == 0)
            lijst = std::move(waarde), heeftLijst = true;
        else if (std::strcmp(naam, "system.posix_acl_default") != 0)
            systeem.fsetxattr(fd, naam, waarde.data(), waarde.size(), 0);
    }

    const auto geen = [&] {  // no list: also none the folder's default list gave the new file
        return systeem.fremovexattr(fd, ToegangslijstAttribuut) == 0 || errno == ENODATA || errno == EOPNOTSUPP;
    };
    mode_t modus = oud.st_mode & 07777;
    if (eigenaar == oud.st_uid && groep == oud.st_gid) {
        if (heeftLijst ? systeem.fsetxattr(fd, ToegangslijstAttribuut, lijst.data(), lijst.size(), 0) != 0 : !geen())
            return errno;
    } else {
        const auto gelezen = heeftLijst ? ToegangslijstUit(lijst) : std::nullopt;
        const Toegangslijst oudeLijst = gelezen ? *gelezen : ToegangslijstVan(oud.st_mode);
        const unsigned opslaander = EigenRechten(doel);
        const Toegangslijst nieuweLijst =
            Overgedragen(oudeLijst, oud.st_uid, oud.st_gid, eigenaar, groep, opslaander);
        modus = Modusbits(nieuweLijst) | (oud.st_mode & 07000);
        if (AlleenModus(nieuweLijst)) {
            if (!geen())
                return errno;
        } else {
            const std::string bytes = Toegangsbytes(nieuweLijst);
            if (systeem.fsetxattr(fd, ToegangslijstAttribuut, bytes.data(), bytes.size(), 0) != 0) {
                if (errno != EOPNOTSUPP)
                    return errno;
                // No access lists here: the mode of the old file must say
                // the same for the saver as its owner, for the old owner as
                // a member of the group, for the old group as for the others.
                const unsigned bezitter = (oud.st_mode >> 6) & Rw, groepsrecht = (oud.st_mode >> 3) & Rw,
                               overig = oud.st_mode & Rw;
                if (eigenaar != oud.st_uid &&
                    ((opslaander & Rw) != bezitter || groepsrecht != bezitter || !Lid(oud.st_uid, groep)))
                    return -1;
                if (groep != oud.st_gid && groepsrecht != overig)
                    return -1;
                modus = oud.st_mode & 07777;
            }
        }
    }
    return systeem.fchmod(fd, modus) == 0 ? 0 : errno;
}

