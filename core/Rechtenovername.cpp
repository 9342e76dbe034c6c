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

// An attribute's value, or a list of names each ended by a NUL byte, as
// `lees(buffer, size)` reads it; nullopt where there is none or it cannot be
// read, whatever the reason: a file system that keeps no attributes answers
// anything from ENODATA to EIO.
template <class Lees>
std::optional<std::string> Waarde(Lees lees)
{
    std::string waarde(256, '\0');
    for (int poging = 0; poging < 4; ++poging) {
        const ssize_t n = lees(waarde.data(), waarde.size());
        if (n >= 0) {
            waarde.resize(static_cast<std::size_t>(n));
            return waarde;
        }
        if (errno != ERANGE)
            break;
        // Larger than the buffer: ask its size.
        const ssize_t nodig = lees(nullptr, 0);
        if (nodig < 0)
            break;
        waarde.resize(static_cast<std::size_t>(nodig) + 1);
    }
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
            alles_ = true;  // no namespaces to tell of
            return;
        }
        std::istringstream regels(tekst);
        for (std::uint64_t binnen = 0, buiten = 0, aantal = 0; regels >> binnen >> buiten >> aantal;)
            reeksen_.push_back({binnen, binnen + aantal});
        if (systeem.leesbestand(overloop, tekst) == 0)
            std::from_chars(tekst.data(), tekst.data() + tekst.size(), overloop_);
    }

    bool Onbekend(std::uint32_t id) const
    {
        return !alles_ && id == overloop_ &&
               std::none_of(reeksen_.begin(), reeksen_.end(),
                            [&](const auto& r) { return id >= r.first && id < r.second; });
    }

private:
    bool alles_ = false;
    std::uint32_t overloop_ = 65534;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reeksen_;
};

// This process as the kernel judges it: the ids its user namespace maps,
// its user, its group and every group it runs with (not those the user
// database gives it). None of it changes unless the process changes it
// itself, which the program never does: asked at the first save that needs
// it, and again by a child made by fork.
struct Eigenproces {
    Idkaart gebruikers, groepen;
    uid_t gebruiker;
    gid_t groep;
    std::vector<gid_t> leden;

    explicit Eigenproces(Bestandssysteem& systeem)
        : gebruikers(systeem, "/proc/self/uid_map", "/proc/sys/kernel/overflowuid"),
          groepen(systeem, "/proc/self/gid_map", "/proc/sys/kernel/overflowgid"), gebruiker(::geteuid()),
          groep(::getegid())
    {
        leden.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)) + 1);
        const int n = ::getgroups(static_cast<int>(leden.size()) - 1, leden.data());
        leden.resize(static_cast<std::size_t>(std::max(n, 0)));
        leden.push_back(groep);
    }

    bool Lid(gid_t g) const { return std::find(leden.begin(), leden.end(), g) != leden.end(); }
};

const Eigenproces& Ik(Bestandssysteem& systeem)
{
    static std::mutex slot;
    static pid_t pid = 0;
    static std::optional<Eigenproces> ik;
    const std::lock_guard<std::mutex> vast(slot);
    if (!ik || pid != ::getpid()) {
        ik.emplace(systeem);
        pid = ::getpid();
    }
    return *ik;
}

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
    const bool masker = std::any_of(lijst.begin(), lijst.end(),
                                    [](const Toegangsregel& r) { return r.soort == Toegangsregel::Masker; });
    for (Toegangsregel& r : lijst)
        if (r.soort == Toegangsregel::Eigenaar)
            r.rechten = static_cast<std::uint16_t>((st.st_mode >> 6) & 7);
        else if (r.soort == (masker ? Toegangsregel::Masker : Toegangsregel::Eigengroep))
            r.rechten = static_cast<std::uint16_t>((st.st_mode >> 3) & 7);
        else if (r.soort == Toegangsregel::Overig)
            r.rechten = static_cast<std::uint16_t>(st.st_mode & 7);
    return {st.st_uid, st.st_gid, std::move(lijst)};
}

// What the file grants a user (`gebruiker`; nullopt: no one in particular),
// a member of the groups `lid` says, as the kernel judges an access list.
template <class Lid>
unsigned Recht(const Rechtenbeeld& b, std::optional<uid_t> gebruiker, Lid lid)
{
    unsigned masker = 7, eigenaar = 0, overig = 0, groepen = 0;
    bool inGroep = false;
    std::optional<unsigned> benoemd;
    for (const Toegangsregel& r : b.lijst)
        switch (r.soort) {
        case Toegangsregel::Eigenaar: eigenaar = r.rechten; break;
        case Toegangsregel::Masker: masker = r.rechten; break;
        case Toegangsregel::Overig: overig = r.rechten; break;
        case Toegangsregel::Gebruiker:
            if (gebruiker && r.id == *gebruiker)
                benoemd = r.rechten;
            break;
        case Toegangsregel::Eigengroep:
        case Toegangsregel::Groep:
            if (lid(r.soort == Toegangsregel::Groep ? static_cast<gid_t>(r.id) : b.groep))
                inGroep = true, groepen |= r.rechten;
            break;
        default: break;
        }
    if (gebruiker && *gebruiker == b.eigenaar)
        return eigenaar;
    if (benoemd)
        return *benoemd & masker;
    return inGroep ? groepen & masker : overig;
}

// Whether the new file grants everyone the same reading and writing as the
// old one: the old owner and every named user by their groups, the old
// group, the new group and every named group, everyone else, and the saver
// as this process (`eigen`: what the kernel lets it do with the old file).
// Ids this namespace does not map are no one here.
bool Gelijk(const Rechtenbeeld& oud, const Rechtenbeeld& nieuw, unsigned eigen, const Eigenproces& ik)
{
    const auto zelfde = [&](std::optional<uid_t> wie, auto lid) {
        return (Recht(oud, wie, lid) & Rw) == (Recht(nieuw, wie, lid) & Rw);
    };
    if (!zelfde(std::nullopt, [](gid_t) { return false; }))
        return false;

    std::set<uid_t> mensen = {oud.eigenaar, nieuw.eigenaar};
    std::set<gid_t> groepsleden = {oud.groep, nieuw.groep};
    for (const Rechtenbeeld* b : {&oud, &nieuw})
        for (const Toegangsregel& r : b->lijst)
            if (r.soort == Toegangsregel::Gebruiker)
                mensen.insert(r.id);
            else if (r.soort == Toegangsregel::Groep)
                groepsleden.insert(r.id);
    for (const uid_t wie : mensen)
        if (wie != ik.gebruiker && !ik.gebruikers.Onbekend(wie) &&
            !zelfde(wie, [wie](gid_t g) { return Lid(wie, g); }))
            return false;
    for (const gid_t groep : groepsleden)
        if (!ik.groepen.Onbekend(groep) && !zelfde(std::nullopt, [groep](gid_t g) { return g == groep; }))
            return false;

    // The saver by the groups it runs with; what its privileges give it
    // beyond the bits it keeps on any file.
    const auto mijn = [&](gid_t g) { return ik.Lid(g); };
    const unsigned voorrecht = eigen & ~Recht(oud, ik.gebruiker, mijn);
    return ((Recht(oud, ik.gebruiker, mijn) | voorrecht) & Rw) ==
           ((Recht(nieuw, ik.gebruiker, mijn) | voorrecht) & Rw);
}

// The list without named entries of ids this namespace does not map; where
// none are left, without its mask too, the group keeping what it gave.
Toegangslijst ZonderOnbekenden(Toegangslijst lijst, const Idkaart& gebruikers, const Idkaart& groepen)
{
    std::erase_if(lijst, [&](const Toegangsregel& r) {
        return (r.soort == Toegangsregel::Gebruiker && gebruikers.Onbekend(r.id)) ||
               (r.soort == Toegangsregel::Groep && groepen.Onbekend(r.id));
    });
    const auto masker = std::find_if(lijst.begin(), lijst.end(),
                                     [](const Toegangsregel& r) { return r.soort == Toegangsregel::Masker; });
    const bool benoemd = std::any_of(lijst.begin(), lijst.end(), [](const Toegangsregel& r) {
        return r.soort == Toegangsregel::Gebruiker || r.soort == Toegangsregel::Groep;
    });
    if (masker != lijst.end() && !benoemd) {
        const std::uint16_t m = masker->rechten;
        lijst.erase(masker);
        for (Toegangsregel& r : lijst)
            if (r.soort == Toegangsregel::Eigengroep)
                r.rechten &= m;
    }
    return lijst;
}

}  // namespace

int RechtenOvernemen(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud, int fd,
                     const struct stat& nieuw)
{
    // The old file's access list, asked by its own name: only "no list" and
    // "not supported" say it has none. One that cannot be read cannot be
    // kept, and no save may end without it; unless the file system gives
    // the same failure for the new file the save just made: then it answers
    // so for every file and shows no list of any (a remote drive through
    // rclone answers EIO to every attribute question). Never so where the
    // failure tells of a list that is there (too large) or of the machine.
    int blind = 0;  // the failure the file system gives for every file's list
    const auto nieuweLijst = [&](std::optional<std::string>& lijst) {
        return LijstLezen([&](void* b, std::size_t n) { return systeem.fgetxattr(fd, ToegangslijstAttribuut, b, n); },
                          lijst) ||
               (blind != 0 && errno == blind);
    };
    std::optional<std::string> oudeLijst;
    if (!EigenLijst(systeem, doel, oudeLijst)) {
        const int fout = errno;
        std::optional<std::string> proef;
        if (fout == 0 || fout == ENOMEM || fout == E2BIG || fout == ERANGE || nieuweLijst(proef) || errno != fout)
            return -1;
        blind = fout;
    }
    const Eigenproces& ik = Ik(systeem);

    // Every call that gives the new file something of the old one's is a
    // try, whatever it answers: file systems that keep no rights, or
    // impose their own, answer anything. What counts is what the new file
    // grants afterwards, as the file system shows it.
    if ((nieuw.st_uid == oud.st_uid || systeem.fchown(fd, oud.st_uid, oud.st_gid) != 0) && nieuw.st_gid != oud.st_gid)
        systeem.fchown(fd, static_cast<uid_t>(-1), oud.st_gid);
    struct stat st {};
    if (systeem.fstat(fd, &st) != 0)
        return errno;

    // The old file's other attributes, copied where they may be (a user's
    // own ones; not the system's). What cannot be listed or read stays
    // behind; the access list alone decides the save.
    const auto namen =
        Waarde([&](void* b, std::size_t n) { return systeem.llistxattr(doel.c_str(), static_cast<char*>(b), n); });
    for (std::size_t i = 0; namen && i < namen->size(); i += std::strlen(namen->c_str() + i) + 1) {
        const char* naam = namen->c_str() + i;
        if (std::strcmp(naam, ToegangslijstAttribuut) == 0 || std::strcmp(naam, Standaardlijst) == 0)
            continue;
        if (const auto waarde =
                Waarde([&](void* b, std::size_t n) { return systeem.lgetxattr(doel.c_str(), naam, b, n); }))
            systeem.fsetxattr(fd, naam, waarde->data(), waarde->size(), 0);
    }
    const Rechtenbeeld was = Beeld(oud, oudeLijst);

    // The old list; where the owner or the group stayed the saver's, one
    // that gives the old ones what they had.
    const unsigned eigen = EigenRechten(systeem, doel);
    const Toegangslijst gewenst = ZonderOnbekenden(
        st.st_uid == oud.st_uid && st.st_gid == oud.st_gid
            ? was.lijst
            : Overgedragen(was.lijst, oud.st_uid, oud.st_gid, st.st_uid, st.st_gid, eigen),
        ik.gebruikers, ik.groepen);
    if (AlleenModus(gewenst)) {
        systeem.fremovexattr(fd, ToegangslijstAttribuut);  // also one the folder's default list gave
    } else {
        const std::string bytes = Toegangsbytes(gewenst);
        systeem.fsetxattr(fd, ToegangslijstAttribuut, bytes.data(), bytes.size(), 0);
    }

    // The list's mode; where the file system keeps no list, the old mode
    // may say the same on its own. A list on the new file that cannot be
    // read back may grant anyone anything.
    const mode_t modi[] = {Modusbits(gewenst) | (oud.st_mode & 07000), oud.st_mode & 07777};
    for (const mode_t modus : modi) {
        systeem.fchmod(fd, modus);
        if (systeem.fstat(fd, &st) != 0)
            return errno;
        std::optional<std::string> lijst;
        if (!nieuweLijst(lijst))
            return -1;
        if (Gelijk(was, Beeld(st, lijst), eigen, ik))
            return 0;
        if (modi[1] == modi[0])
            break;
    }
    return -1;
}

mode_t Aanmaakmodus(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud, const std::string& map,
                    int mapfd, const struct stat& mapstat)
{
    const mode_t eigenaar = oud.st_mode & 0700;
    // The folder's list is asked of the folder itself: `map` may be a link
    // to it, whose own attributes ("not supported") are no answer. Its "."
    // is the folder whatever leads to it.
    const std::string zelf = PadSamenvoegen(map, ".");
    const auto mapLezen = [&](void* b, std::size_t n) {
        return mapfd >= 0 ? systeem.fgetxattr(mapfd, Standaardlijst, b, n)
                          : systeem.lgetxattr(zelf.c_str(), Standaardlijst, b, n);
    };
    std::optional<std::string> standaard, lijst;
    if (!LijstLezen(mapLezen, standaard) || !EigenLijst(systeem, doel, lijst))
        return eigenaar;
    const Rechtenbeeld was = Beeld(oud, lijst);
    const auto masker = std::find_if(was.lijst.begin(), was.lijst.end(),
                                     [](const Toegangsregel& r) { return r.soort == Toegangsregel::Masker; });
    const unsigned m = masker != was.lijst.end() ? masker->rechten : 7;

    // Until the new file has the old one's rights, each but the saver falls
    // under its group (a member of it) or its others: each of those gets no
    // more than the least the old file gives anyone who may fall under it.
    // The new file's group is sure to be the old one's only where each group
    // it may get is: the folder's where its set-group-id bit gives it; else
    // the saver's, or the folder's where the mount gives that (grpid, a file
    // server that decides so).
    const Eigenproces& proces = Ik(systeem);
    const uid_t ik = proces.gebruiker;
    const bool oudeGroep =
        mapstat.st_gid == oud.st_gid && ((mapstat.st_mode & S_ISGID) || proces.groep == oud.st_gid);
    unsigned leden = 7, overig = 7;
    for (const Toegangsregel& r : was.lijst)
        switch (r.soort) {
        case Toegangsregel::Eigenaar:
            if (oud.st_uid != ik)
                leden &= r.rechten, overig &= r.rechten;
            break;
        case Toegangsregel::Gebruiker:
            if (r.id != ik)
                leden &= r.rechten & m, overig &= r.rechten & m;
            break;
        case Toegangsregel::Eigengroep:
            leden &= r.rechten & m;
            if (!oudeGroep)
                overig &= r.rechten & m;
            break;
        case Toegangsregel::Groep: overig &= r.rechten & m; break;
        case Toegangsregel::Overig: overig &= r.rechten; break;
        default: break;
        }
    // A default list's named entries get what the group's bits give.
    const auto standaardlijst = standaard ? ToegangslijstUit(*standaard) : std::nullopt;
    const bool benoemd =
        standaardlijst && std::any_of(standaardlijst->begin(), standaardlijst->end(), [](const Toegangsregel& r) {
            return r.soort == Toegangsregel::Gebruiker || r.soort == Toegangsregel::Groep;
        });
    const unsigned groepsbits = oudeGroep && !benoemd ? leden : 0;
    return eigenaar | static_cast<mode_t>(groepsbits << 3) | static_cast<mode_t>(overig & 7);
}
