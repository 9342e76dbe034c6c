#include "core/Rechtenovername.h"

#include "core/Pad.h"
#include "core/Toegangslijst.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned Rw = Lezen | Schrijven;

// A folder's default access list, which each new file in it inherits.
constexpr const char* Standaardlijst = "system.posix_acl_default";

// What the running user may do with the file, as the kernel says (a
// privileged process may more than the bits give): Lezen, Schrijven, Zoeken.
unsigned EigenRechten(Bestandssysteem& systeem, const std::string& pad)
{
    unsigned r = 0;
    for (const auto& [recht, toets] : {std::pair{Lezen, R_OK}, {Schrijven, W_OK}, {Zoeken, X_OK}})
        if (systeem.faccessat(AT_FDCWD, pad.c_str(), toets, AT_EACCESS) == 0)
            r |= recht;
    return r;
}

// Whether user `gebruiker` belongs to group `groep`, as the user database
// says; false where it does not know the user.
bool Groepslid(uid_t gebruiker, gid_t groep)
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

// Whether a failed read tells of a value that is there (too large) or of
// the machine (memory), never of a file system that keeps none.
bool ToontWaarde(int fout) { return fout == ERANGE || fout == E2BIG || fout == ENOMEM; }

// An attribute's value, or a list of names each ended by a NUL byte, as
// `lees(buffer, size)` reads it; nullopt where there is none or it cannot be
// read, whatever the reason: a file system that keeps no attributes answers
// anything from ENODATA to EIO. errno is then the last failure, unless one
// before it told of a value that is there: that one.
template <class Lees>
std::optional<std::string> Waarde(Lees lees)
{
    std::string waarde(256, '\0');
    int getoond = 0;
    const auto mislukt = [&] {
        if (!getoond && ToontWaarde(errno))
            getoond = errno;
    };
    for (int poging = 0; poging < 4; ++poging) {
        const ssize_t n = lees(waarde.data(), waarde.size());
        if (n >= 0) {
            waarde.resize(static_cast<std::size_t>(n));
            return waarde;
        }
        mislukt();
        if (errno != ERANGE)
            break;
        // Larger than the buffer: ask its size.
        const ssize_t nodig = lees(nullptr, 0);
        if (nodig < 0) {
            mislukt();
            break;
        }
        waarde.resize(static_cast<std::size_t>(nodig) + 1);
    }
    if (getoond)
        errno = getoond;
    return std::nullopt;
}

// The access list that `lees(buffer, size)` reads (a file's own, or a
// folder's default list), in `bytes`: nullopt where there is none, also
// where the file system keeps none; false where it cannot be told.
template <class Lees>
bool LijstLezen(Lees lees, std::optional<std::string>& bytes)
{
    errno = 0;
    bytes = Waarde(lees);
    if (bytes)
        return ToegangslijstUit(*bytes).has_value();
    return errno == ENODATA || errno == EOPNOTSUPP;
}

// The file's own access list, asked by its name (the path ends in no link:
// the save followed the last one to the file itself, and a link before its
// last step is followed anyway), as LijstLezen tells it.
bool EigenLijst(Bestandssysteem& systeem, const std::string& pad, std::optional<std::string>& bytes)
{
    return LijstLezen(
        [&](void* b, std::size_t n) { return systeem.lgetxattr(pad.c_str(), ToegangslijstAttribuut, b, n); }, bytes);
}

// The ids this process's user namespace maps, from /proc/self/uid_map or
// gid_map. One it does not map the kernel shows as the overflow id; it names
// no one who can be given rights here, and a list that names it is refused.
class Idkaart {
public:
    Idkaart(Bestandssysteem& systeem, const char* kaart, const char* overloop)
    {
        std::string tekst;
        if (systeem.leesbestand(kaart, tekst) != 0) {
            alles_ = true;  // nothing to tell of, for this save
            return;
        }
        std::istringstream regels(tekst);
        for (std::uint64_t binnen = 0, buiten = 0, aantal = 0; regels >> binnen >> buiten >> aantal;)
            reeksen_.push_back({binnen, binnen + aantal});
        gelezen_ = systeem.leesbestand(overloop, tekst) == 0;
        if (gelezen_)
            std::from_chars(tekst.data(), tekst.data() + tekst.size(), overloop_);
    }

    bool Onbekend(std::uint32_t id) const
    {
        return !alles_ && id == overloop_ &&
               std::none_of(reeksen_.begin(), reeksen_.end(),
                            [&](const auto& r) { return id >= r.first && id < r.second; });
    }
    // Whether both files were read: a failure (too many open files) is no
    // answer to keep.
    bool gelezen() const { return gelezen_; }

private:
    bool alles_ = false, gelezen_ = false;
    std::uint32_t overloop_ = 65534;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reeksen_;
};

}  // namespace

// This process as the kernel judges it: the ids its user namespace maps,
// its user, its group and every group it runs with (not those the user
// database gives it).
struct Bestandssysteem::Proceskennis {
    Idkaart gebruikerskaart, groepskaart;
    uid_t gebruiker;
    gid_t groep;
    std::vector<gid_t> groepen;
    pid_t pid;

    Proceskennis(Bestandssysteem& systeem, pid_t nummer)
        : gebruikerskaart(systeem, "/proc/self/uid_map", "/proc/sys/kernel/overflowuid"),
          groepskaart(systeem, "/proc/self/gid_map", "/proc/sys/kernel/overflowgid"), gebruiker(::geteuid()),
          groep(::getegid()), pid(nummer)
    {
        groepen.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)) + 1);
        const int n = ::getgroups(static_cast<int>(groepen.size()) - 1, groepen.data());
        groepen.resize(static_cast<std::size_t>(std::max(n, 0)));
        groepen.push_back(groep);
    }

    bool HeeftGroep(gid_t g) const { return std::find(groepen.begin(), groepen.end(), g) != groepen.end(); }
};

namespace {

// None of what Proceskennis holds changes unless the process changes it
// itself, which the program never does: asked at the first save through
// `systeem` and kept there, where it was read whole; again by a child made
// by fork.
std::shared_ptr<const Bestandssysteem::Proceskennis> DitProces(Bestandssysteem& systeem)
{
    static std::mutex slot;
    const std::lock_guard<std::mutex> vast(slot);
    const pid_t pid = ::getpid();
    if (systeem.proceskennis && systeem.proceskennis->pid == pid)
        return systeem.proceskennis;
    auto kennis = std::make_shared<const Bestandssysteem::Proceskennis>(systeem, pid);
    if (kennis->gebruikerskaart.gelezen() && kennis->groepskaart.gelezen())
        systeem.proceskennis = kennis;
    return kennis;
}

bool IsMasker(const Toegangsregel& r) { return r.soort == Toegangsregel::Masker; }

// Who may do what with a file: its owner, its group and its access list,
// whose owner, group class and other entries are the mode's bits.
struct Rechtenbeeld {
    uid_t eigenaar;
    gid_t groep;
    Toegangslijst lijst;
};

Rechtenbeeld Beeld(const struct stat& st, const std::optional<std::string>& bytes)
{
    const auto gelezen = bytes ? ToegangslijstUit(*bytes) : std::nullopt;
    Toegangslijst lijst = gelezen ? *gelezen : ToegangslijstVan(st.st_mode);
    const bool heeftMasker = std::any_of(lijst.begin(), lijst.end(), IsMasker);
    for (Toegangsregel& r : lijst)
        if (r.soort == Toegangsregel::Eigenaar)
            r.rechten = static_cast<std::uint16_t>((st.st_mode >> 6) & 7);
        else if (r.soort == (heeftMasker ? Toegangsregel::Masker : Toegangsregel::Eigengroep))
            r.rechten = static_cast<std::uint16_t>((st.st_mode >> 3) & 7);
        else if (r.soort == Toegangsregel::Overig)
            r.rechten = static_cast<std::uint16_t>(st.st_mode & 7);
    return {st.st_uid, st.st_gid, std::move(lijst)};
}

// What the file grants a user (`gebruiker`; nullopt: no one in particular),
// a member of the groups `isLid` says, as the kernel judges an access list.
template <class Lidmaatschap>
unsigned Recht(const Rechtenbeeld& b, std::optional<uid_t> gebruiker, Lidmaatschap isLid)
{
    unsigned maskerrecht = 7, eigenaarsrecht = 0, overigrecht = 0, groepsrecht = 0;
    bool inGroep = false;
    std::optional<unsigned> gebruikersrecht;
    for (const Toegangsregel& r : b.lijst)
        switch (r.soort) {
        case Toegangsregel::Eigenaar: eigenaarsrecht = r.rechten; break;
        case Toegangsregel::Masker: maskerrecht = r.rechten; break;
        case Toegangsregel::Overig: overigrecht = r.rechten; break;
        case Toegangsregel::Gebruiker:
            if (gebruiker && r.id == *gebruiker)
                gebruikersrecht = r.rechten;
            break;
        case Toegangsregel::Eigengroep:
        case Toegangsregel::Groep:
            if (isLid(r.soort == Toegangsregel::Groep ? static_cast<gid_t>(r.id) : b.groep))
                inGroep = true, groepsrecht |= r.rechten;
            break;
        default: break;
        }
    if (gebruiker && *gebruiker == b.eigenaar)
        return eigenaarsrecht;
    if (gebruikersrecht)
        return *gebruikersrecht & maskerrecht;
    return inGroep ? groepsrecht & maskerrecht : overigrecht;
}

// Whether the new file grants everyone the same reading and writing as the
// old one (`gelijk`), or else no one but the saver more than the old one
// did: the old owner and every named user by their groups, the old group,
// the new group and every named group, everyone else, and where `gelijk`
// the saver as this process (`eigen`: what the kernel lets it do with the
// old file). Ids this namespace does not map are no one here.
bool Vergeleken(const Rechtenbeeld& oud, const Rechtenbeeld& nieuw, unsigned eigen,
                const Bestandssysteem::Proceskennis& proces, bool gelijk)
{
    const auto past = [&](std::optional<uid_t> wie, auto isLid) {
        const unsigned was = Recht(oud, wie, isLid) & Rw, wordt = Recht(nieuw, wie, isLid) & Rw;
        return gelijk ? was == wordt : (wordt & ~was) == 0;
    };
    if (!past(std::nullopt, [](gid_t) { return false; }))
        return false;

    std::set<uid_t> teToetsenGebruikers = {oud.eigenaar, nieuw.eigenaar};
    std::set<gid_t> teToetsenGroepen = {oud.groep, nieuw.groep};
    for (const Rechtenbeeld* b : {&oud, &nieuw})
        for (const Toegangsregel& r : b->lijst)
            if (r.soort == Toegangsregel::Gebruiker)
                teToetsenGebruikers.insert(r.id);
            else if (r.soort == Toegangsregel::Groep)
                teToetsenGroepen.insert(r.id);
    for (const uid_t wie : teToetsenGebruikers)
        if (wie != proces.gebruiker && !proces.gebruikerskaart.Onbekend(wie) &&
            !past(wie, [wie](gid_t g) { return Groepslid(wie, g); }))
            return false;
    for (const gid_t groep : teToetsenGroepen)
        if (!proces.groepskaart.Onbekend(groep) && !past(std::nullopt, [groep](gid_t g) { return g == groep; }))
            return false;
    if (!gelijk)
        return true;

    // The saver by the groups it runs with; what its privileges give it
    // beyond the bits it keeps on any file.
    const auto eigenGroep = [&](gid_t g) { return proces.HeeftGroep(g); };
    const unsigned voorrecht = eigen & ~Recht(oud, proces.gebruiker, eigenGroep);
    return ((Recht(oud, proces.gebruiker, eigenGroep) | voorrecht) & Rw) ==
           ((Recht(nieuw, proces.gebruiker, eigenGroep) | voorrecht) & Rw);
}

bool Gelijk(const Rechtenbeeld& oud, const Rechtenbeeld& nieuw, unsigned eigen,
            const Bestandssysteem::Proceskennis& proces)
{
    return Vergeleken(oud, nieuw, eigen, proces, true);
}

bool NiemandMeer(const Rechtenbeeld& oud, const Rechtenbeeld& nieuw, const Bestandssysteem::Proceskennis& proces)
{
    return Vergeleken(oud, nieuw, 0, proces, false);
}

// The list without named entries of ids this namespace does not map; where
// none are left, without its mask too, the group keeping what it gave.
Toegangslijst ZonderOnbekenden(Toegangslijst lijst, const Idkaart& gebruikerskaart, const Idkaart& groepskaart)
{
    std::erase_if(lijst, [&](const Toegangsregel& r) {
        return (r.soort == Toegangsregel::Gebruiker && gebruikerskaart.Onbekend(r.id)) ||
               (r.soort == Toegangsregel::Groep && groepskaart.Onbekend(r.id));
    });
    const auto maskerregel = std::find_if(lijst.begin(), lijst.end(), IsMasker);
    if (maskerregel != lijst.end() && std::none_of(lijst.begin(), lijst.end(), Benoemd)) {
        const std::uint16_t maskerrecht = maskerregel->rechten;
        lijst.erase(maskerregel);
        for (Toegangsregel& r : lijst)
            if (r.soort == Toegangsregel::Eigengroep)
                r.rechten &= maskerrecht;
    }
    return lijst;
}

}  // namespace

Rechtenovername::Rechtenovername(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud)
    : systeem_(systeem), doel_(doel), oud_(oud), proces_(DitProces(systeem))
{
    oudeLijstGelezen_ = EigenLijst(systeem, doel, oudeLijst_);
    oudeLijstFout_ = oudeLijstGelezen_ ? 0 : errno;
}

bool Rechtenovername::NieuweLijst(int fd, std::optional<std::string>& bytes) const
{
    const auto lees = [&](void* b, std::size_t n) { return systeem_.fgetxattr(fd, ToegangslijstAttribuut, b, n); };
    if (blind_ == 0)
        return LijstLezen(lees, bytes);
    // Only while it fails as every read of a list has: a list that answers
    // once may be there.
    errno = 0;
    bytes = Waarde(lees);
    return !bytes && errno == blind_;
}

int Rechtenovername::Overnemen(int fd, const struct stat& nieuw, mode_t gevraagd)
{
    // An old list that cannot be read cannot be kept, and no save may end
    // without it; unless the file system gives the same failure for the new
    // file the save just made, at every read: then it answers so for every
    // file and shows no list of any (a remote drive through rclone answers
    // EIO to every attribute question). Never so where the failure tells of
    // a list that is there (too large) or of the machine.
    if (!oudeLijstGelezen_) {
        const int fout = oudeLijstFout_;
        if (fout == 0 || ToontWaarde(fout))
            return -1;
        blind_ = fout;
        std::optional<std::string> proef;
        if (!NieuweLijst(fd, proef))
            return -1;
    }
    const Rechtenbeeld was = Beeld(oud_, oudeLijst_);

    // A file system may make the file with group or others bits the save did
    // not ask for (a mount that adds its own, a server that forces them):
    // whoever those let in may hold it open already, and reads through that
    // whatever it later holds, whatever mode it gets. Only where the file as
    // made grants no one but the saver more than the old one does the save
    // go on. A file as asked, as nearly every one, is read no further.
    if (nieuw.st_mode & 077 & ~gevraagd) {
        std::optional<std::string> gemaakt;
        if (!NieuweLijst(fd, gemaakt) || !NiemandMeer(was, Beeld(nieuw, gemaakt), *proces_))
            return -1;
    }

    // Every call that gives the new file something of the old one's is a
    // try, whatever it answers: file systems that keep no rights, or
    // impose their own, answer anything. What counts is what the new file
    // grants afterwards, as the file system shows it.
    if ((nieuw.st_uid == oud_.st_uid || systeem_.fchown(fd, oud_.st_uid, oud_.st_gid) != 0) &&
        nieuw.st_gid != oud_.st_gid)
        systeem_.fchown(fd, static_cast<uid_t>(-1), oud_.st_gid);
    struct stat st {};
    if (systeem_.fstat(fd, &st) != 0)
        return errno;

    // The old file's other attributes, copied where they may be (a user's
    // own ones; not the system's). What cannot be listed or read stays
    // behind; the access list alone decides the save.
    const auto namen =
        Waarde([&](void* b, std::size_t n) { return systeem_.llistxattr(doel_.c_str(), static_cast<char*>(b), n); });
    for (std::size_t i = 0; namen && i < namen->size(); i += std::strlen(namen->c_str() + i) + 1) {
        const char* naam = namen->c_str() + i;
        if (std::strcmp(naam, ToegangslijstAttribuut) == 0 || std::strcmp(naam, Standaardlijst) == 0)
            continue;
        if (const auto waarde =
                Waarde([&](void* b, std::size_t n) { return systeem_.lgetxattr(doel_.c_str(), naam, b, n); }))
            systeem_.fsetxattr(fd, naam, waarde->data(), waarde->size(), 0);
    }

    // The old list; where the owner or the group stayed the saver's, one
    // that gives the old ones what they had.
    eigen_ = EigenRechten(systeem_, doel_);
    const Toegangslijst gewenst = ZonderOnbekenden(
        st.st_uid == oud_.st_uid && st.st_gid == oud_.st_gid
            ? was.lijst
            : Overgedragen(was.lijst, oud_.st_uid, oud_.st_gid, st.st_uid, st.st_gid, eigen_),
        proces_->gebruikerskaart, proces_->groepskaart);
    if (AlleenModus(gewenst)) {
        systeem_.fremovexattr(fd, ToegangslijstAttribuut);  // also one the folder's default list gave
    } else {
        // Where no list can be read, its mask and others let no one in
        // until the file gets its mode (below).
        Toegangslijst gezet = gewenst;
        if (blind_)
            for (Toegangsregel& r : gezet)
                if (IsMasker(r) || r.soort == Toegangsregel::Overig)
                    r.rechten = 0;
        const std::string bytes = Toegangsbytes(gezet);
        systeem_.fsetxattr(fd, ToegangslijstAttribuut, bytes.data(), bytes.size(), 0);
    }

    // The list's mode; where the file system keeps no list, the old mode
    // may say the same on its own.
    const mode_t modi[] = {Modusbits(gewenst) | (oud_.st_mode & 07000), oud_.st_mode & 07777};

    // No list can be read: the old file's may keep out someone the mode lets
    // in, and one the file system answers after all may grant anyone
    // anything. The file gets its owner's bits alone and keeps them while
    // the bytes are written: a mount that changes a mode it is given shows
    // so now, before the marks exist. Where it then shows, as every file
    // there, what the old one grants, it keeps that; else the mode it gets
    // only after the write, where its list still cannot be read, is chosen
    // now: one that, with the bits the file system added, grants everyone
    // what the old one did as the file shows its owner and group, so that
    // those bits let in no one it keeps out. None does: the save is refused
    // before a byte is written.
    if (blind_) {
        systeem_.fchmod(fd, modi[0] & 0700);
        if (systeem_.fstat(fd, &st) != 0)
            return errno;
        std::optional<std::string> teruggelezen;
        if (!NieuweLijst(fd, teruggelezen))
            return -1;
        const mode_t erbij = st.st_mode & 077;
        if (erbij && (st.st_mode & 07000) == (oud_.st_mode & 07000) &&
            Gelijk(was, Beeld(st, teruggelezen), eigen_, *proces_)) {
            beoordeeld_ = st.st_mode & 07777;
            return 0;
        }
        for (const mode_t modus : modi) {
            struct stat met = st;
            met.st_mode = (st.st_mode & S_IFMT) | modus | erbij;
            if (Gelijk(was, Beeld(met, teruggelezen), eigen_, *proces_)) {
                beoordeeld_ = modus;
                uitgesteld_ = true;
                return 0;
            }
        }
        return -1;
    }

    // A list on the new file that cannot be read back may grant anyone
    // anything.
    for (const mode_t modus : modi) {
        systeem_.fchmod(fd, modus);
        if (systeem_.fstat(fd, &st) != 0)
            return errno;
        std::optional<std::string> teruggelezen;
        if (!NieuweLijst(fd, teruggelezen))
            return -1;
        if (Gelijk(was, Beeld(st, teruggelezen), eigen_, *proces_)) {
            beoordeeld_ = st.st_mode & 07777;
            return 0;
        }
        if (modi[1] == modi[0])
            break;
    }
    return -1;
}

int Rechtenovername::Nagaan(int fd)
{
    // Where no list could be read, the file gets the mode judged for it only
    // now, and only while a read of its list after the write still fails
    // so: one that answers refuses the save, the marks shown to no one.
    // Else a write by a process that may not keep them clears the
    // set-user-id bit, and the set-group-id bit where the group may
    // execute: the mode judged is given back. Either way it is given once.
    struct stat st {};
    if (uitgesteld_) {
        std::optional<std::string> teruggelezen;
        if (!NieuweLijst(fd, teruggelezen))
            return -1;
    } else if (systeem_.fstat(fd, &st) != 0) {
        return errno;
    }
    if (uitgesteld_ || (st.st_mode & 07777) != beoordeeld_) {
        systeem_.fchmod(fd, beoordeeld_);
        if (systeem_.fstat(fd, &st) != 0)
            return errno;
    }
    std::optional<std::string> teruggelezen;
    if (!NieuweLijst(fd, teruggelezen))
        return -1;
    return Gelijk(Beeld(oud_, oudeLijst_), Beeld(st, teruggelezen), eigen_, *proces_) ? 0 : -1;
}

mode_t Rechtenovername::Aanmaakmodus(const std::string& map, int mapfd, const struct stat& mapstat,
                                     bool andereGroep) const
{
    const mode_t eigenaarsbits = oud_.st_mode & 0700;
    // The folder's list is asked of the folder itself: `map` may be a link
    // to it, whose own attributes ("not supported") are no answer. Its "."
    // is the folder whatever leads to it.
    const std::string zelf = PadSamenvoegen(map, ".");
    const auto mapLezen = [&](void* b, std::size_t n) {
        return mapfd >= 0 ? systeem_.fgetxattr(mapfd, Standaardlijst, b, n)
                          : systeem_.lgetxattr(zelf.c_str(), Standaardlijst, b, n);
    };
    std::optional<std::string> standaard;
    if (!oudeLijstGelezen_ || !LijstLezen(mapLezen, standaard))
        return eigenaarsbits;
    const Rechtenbeeld was = Beeld(oud_, oudeLijst_);
    const auto maskerregel = std::find_if(was.lijst.begin(), was.lijst.end(), IsMasker);
    const unsigned maskerrecht = maskerregel != was.lijst.end() ? maskerregel->rechten : 7;

    // Until the new file has the old one's rights, each but the saver falls
    // under its group (a member of it) or its others: each of those gets no
    // more than the least the old file gives anyone who may fall under it.
    // The new file's group is sure to be the old one's only where each group
    // it may get is: the folder's where its set-group-id bit gives it; else
    // the saver's, or the folder's where the mount gives that (grpid, a file
    // server that decides so).
    const uid_t opslaander = proces_->gebruiker;
    const bool oudeGroep = !andereGroep && mapstat.st_gid == oud_.st_gid &&
                           ((mapstat.st_mode & S_ISGID) || proces_->groep == oud_.st_gid);
    unsigned groepsrecht = 7, overigrecht = 7;
    for (const Toegangsregel& r : was.lijst)
        switch (r.soort) {
        case Toegangsregel::Eigenaar:
            if (oud_.st_uid != opslaander)
                groepsrecht &= r.rechten, overigrecht &= r.rechten;
            break;
        case Toegangsregel::Gebruiker:
            if (r.id != opslaander)
                groepsrecht &= r.rechten & maskerrecht, overigrecht &= r.rechten & maskerrecht;
            break;
        case Toegangsregel::Eigengroep:
            groepsrecht &= r.rechten & maskerrecht;
            if (!oudeGroep)
                overigrecht &= r.rechten & maskerrecht;
            break;
        case Toegangsregel::Groep: overigrecht &= r.rechten & maskerrecht; break;
        case Toegangsregel::Overig: overigrecht &= r.rechten; break;
        default: break;
        }
    // A default list's named entries get what the group's bits give.
    const auto standaardlijst = standaard ? ToegangslijstUit(*standaard) : std::nullopt;
    const bool benoemd = standaardlijst && std::any_of(standaardlijst->begin(), standaardlijst->end(), Benoemd);
    const unsigned groepsbits = oudeGroep && !benoemd ? groepsrecht : 0;
    return eigenaarsbits | static_cast<mode_t>(groepsbits << 3) | static_cast<mode_t>(overigrecht & 7);
}
