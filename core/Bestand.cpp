#include "core/Bestand.h"

#include "core/Fout.h"
#include "core/Pad.h"
#include "core/Rechtenovername.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int SysteemCode(int fout)
{
    if (fout == ENOENT)
        return FoutBestandNietGevonden;
    if (fout == ENOTDIR)
        return FoutPadNietGevonden;
    return FoutToegang;
}

[[noreturn]] void SysteemFout(int fout, const std::string& pad)
{
    throw Bestandsfout(SysteemCode(fout), Systeemfouttekst(fout) + ": " + pad);
}

[[noreturn]] void VerkeerdBestand(const std::string& pad)
{
    throw Foutbij(FoutVerkeerdBestand, pad);
}

// Whether the kernel's protected-links rule lets this process follow the
// link `st` in the folder `map`, whatever the machine's setting: in a folder
// that is sticky and that everyone may write, only a link of the follower or
// of the folder's owner is followed, so that a link another user planted
// there never leads a save to the follower's own files.
bool MagVolgen(Bestandssysteem& systeem, const std::string& map, const struct stat& st, const std::string& pad)
{
    if (st.st_uid == ::geteuid())
        return true;
    struct stat mapstat {};
    if (systeem.stat(map.c_str(), &mapstat) != 0)
        SysteemFout(errno, pad);
    return (mapstat.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH) || mapstat.st_uid == st.st_uid;
}

// The file a save of `pad` must replace: a symbolic link in the last step is
// followed (a link to a link too), so that the link itself stays; a link the
// kernel's protected-links rule would not follow is refused (FoutKoppeling)
// before anything is made. `bestaat` tells whether it exists, `st` what it
// is.
std::string Doel(Bestandssysteem& systeem, const std::string& pad, struct stat& st, bool& bestaat)
{
    std::string doel = pad;
    for (int stap = 0;; ++stap) {
        bestaat = systeem.lstat(doel.c_str(), &st) == 0;
        if (!bestaat || !S_ISLNK(st.st_mode))
            return doel;
        if (stap == 40)
            SysteemFout(ELOOP, pad);
        if (!MagVolgen(systeem, MapVan(doel), st, pad))
            throw Foutbij(FoutKoppeling, pad);
        char buf[PATH_MAX];
        const ssize_t n = systeem.readlink(doel.c_str(), buf, sizeof buf);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf)
            SysteemFout(n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG, pad);
        const std::string naar(buf, static_cast<std::size_t>(n));
        doel = naar.front() == '/' ? naar : PadSamenvoegen(MapVan(doel), naar);
    }
}

// Closes a descriptor when it goes out of scope, unless it was closed already.
class Descriptor {
public:
    Descriptor(Bestandssysteem& systeem, int fd) : systeem_(systeem), fd_(fd) {}
    ~Descriptor() { sluit(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    // Takes over an open descriptor, to close it in its turn.
    void neem(int fd) { fd_ = fd; }
    // The close's own result (0 where none was open): a write that could not
    // be completed may show only here.
    int sluit()
    {
        const int r = fd_ >= 0 ? systeem_.close(fd_) : 0;
        fd_ = -1;
        return r;
    }

private:
    Bestandssysteem& systeem_;
    int fd_;
};

std::uint64_t Fnv1a(std::string_view tekst)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : tekst)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

std::uint64_t Meng(std::uint64_t r)  // splitmix64's finish
{
    r = (r ^ (r >> 30)) * 0xbf58476d1ce4e5b9ull;
    r = (r ^ (r >> 27)) * 0x94d049bb133111ebull;
    return r ^ (r >> 31);
}

std::string Hex(std::uint64_t getal)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(getal));
    return hex;
}

constexpr std::string_view Begin = ".morvaldiek-", Eind = ".tmp";

// What every temporary name of a save of the file called `naam` begins with.
std::string Stam(const std::string& naam) { return std::string(Begin) + Hex(Fnv1a(naam)); }

// The start of process `proces` ("self" or its id), field 22 of its stat in
// /proc, and whether it has ended (a zombie, field 3); false when that cannot
// be read.
bool Starttijd(Bestandssysteem& systeem, const std::string& proces, unsigned long long& start,
               bool* geeindigd = nullptr)
{
    std::string stat;
    if (systeem.leesbestand(("/proc/" + proces + "/stat").c_str(), stat) != 0)
        return false;
    // The second field, the program's name in brackets, may hold blanks and
    // brackets itself: the fields from the third on follow its last bracket.
    const auto haak = stat.rfind(')');
    if (haak == std::string::npos)
        return false;
    std::string_view rest = std::string_view(stat).substr(haak + 1);
    for (int veld = 3;; ++veld) {
        const auto begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos)
            return false;
        rest.remove_prefix(begin);
        const auto eind = std::min(rest.find_first_of(" \n"), rest.size());
        if (veld == 3 && geeindigd)
            *geeindigd = rest[0] == 'Z' || rest[0] == 'X';
        if (veld == 22) {
            const auto r = std::from_chars(rest.data(), rest.data() + eind, start);
            return r.ec == std::errc() && r.ptr == rest.data() + eind;
        }
        rest.remove_prefix(eind);
    }
}

bool IsHex16(std::string_view deel)
{
    return deel.size() == 16 && deel.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

template <class Getal>
bool IsGetal(std::string_view deel, Getal& getal)
{
    if (deel.empty() || deel.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto r = std::from_chars(deel.data(), deel.data() + deel.size(), getal);
    return r.ec == std::errc() && r.ptr == deel.data() + deel.size();
}

// Whether a name is one a save gives its temporary file (TijdelijkeNaam):
// the prefix, 16 hex digits of its target, a hyphen and a part of its own.
bool IsTijdelijk(std::string_view naam)
{
    if (!naam.starts_with(Begin) || !naam.ends_with(Eind) || naam.size() < Begin.size() + 18 + Eind.size())
        return false;
    naam = naam.substr(Begin.size(), naam.size() - Begin.size() - Eind.size());
    return IsHex16(naam.substr(0, 16)) && naam[16] == '-';
}

// The mark in the name of a save's temporary file (see TijdelijkeNaam);
// false for any other name, and for one without a mark.
bool MerkVan(std::string_view naam, Procesmerk& merk)
{
    if (!naam.starts_with(Begin) || !naam.ends_with(Eind))
        return false;
    naam = naam.substr(Begin.size(), naam.size() - Begin.size() - Eind.size());
    std::string_view delen[5];
    for (int i = 0; i < 5; ++i) {
        const auto streep = naam.find('-');
        if ((streep == std::string_view::npos) != (i == 4))
            return false;
        delen[i] = naam.substr(0, streep);
        naam = streep == std::string_view::npos ? std::string_view() : naam.substr(streep + 1);
    }
    int pid = 0;
    if (!IsHex16(delen[0]) || !IsHex16(delen[1]) || !IsGetal(delen[2], pid) || pid <= 0 ||
        !IsGetal(delen[3], merk.start) || !IsHex16(delen[4]))
        return false;
    merk.ruimte = delen[1];
    merk.pid = pid;
    return true;
}

// Whether the process of a mark of this running system may still live. Gone
// when no process has its id, the one that has it started at another moment,
// or it has ended and waits only to be reaped; a process whose start cannot
// be read (another user's, where /proc hides them) lives while it has the id.
bool Leeft(Bestandssysteem& systeem, const Procesmerk& merk)
{
    unsigned long long start = 0;
    bool geeindigd = false;
    if (Starttijd(systeem, std::to_string(merk.pid), start, &geeindigd))
        return start == merk.start && !geeindigd;
    return systeem.kill(merk.pid, 0) == 0 || errno != ESRCH;
}

// How long a temporary file may stand unchanged before it is taken for a
// killed save's whatever its name says: a save takes milliseconds.
constexpr time_t Levensduur = 3600;

// This process's mark (nullptr where /proc cannot tell it, see
// EigenProcesmerk) and eight bytes no other save draws too: from the process
// and a count of its saves, mixed with random bytes drawn once (or else the
// clock), so that a name without a mark is its own too. Worked out once a
// process: a child made by fork works out its own.
const Procesmerk* EigenMerkEnUniek(Bestandssysteem& systeem, Procesmerk& merk, std::uint64_t& uniek)
{
    static std::mutex slot;
    static pid_t pid = 0;
    static bool gemerkt = false;
    static Procesmerk eigen;
    static std::uint64_t zaad = 0, teller = 0;
    const std::lock_guard<std::mutex> vast(slot);
    if (pid != ::getpid()) {
        pid = ::getpid();
        gemerkt = EigenProcesmerk(systeem, eigen);
        if (::getrandom(&zaad, sizeof zaad, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof zaad)) {
            timespec t {};
            ::clock_gettime(CLOCK_REALTIME, &t);
            zaad = static_cast<std::uint64_t>(t.tv_sec) * 1000000007u ^ static_cast<std::uint64_t>(t.tv_nsec);
        }
        zaad ^= static_cast<std::uint64_t>(pid) << 40;
        teller = 0;
    }
    uniek = Meng(zaad + ++teller * 0x9e3779b97f4a7c15ull);
    merk = eigen;
    return gemerkt ? &merk : nullptr;
}

// Removes what killed saves left in the folder (open as `mapfd`): each
// temporary file whose saver is provably gone, known by its name's mark as
// this running system's (`eigen`, nullptr where this process has none) and
// its process as gone, or unchanged for an hour before the folder's last
// change, by the file system's clock (which no machine's own clock can put
// ahead of its time). A file of a save that may live is never touched. Two
// saves that remove one file do no harm: the second finds it gone.
void Opruimen(Bestandssysteem& systeem, const std::string& map, int mapfd, const Procesmerk* eigen)
{
    std::vector<std::string> namen;
    if (systeem.leesmap(mapfd, Begin, namen) != 0)
        return;
    std::optional<time_t> nu;  // the folder's last change, read only where a file's age counts
    for (const std::string& naam : namen) {
        if (!IsTijdelijk(naam))
            continue;
        Procesmerk merk;
        bool weg = eigen && MerkVan(naam, merk) && merk.ruimte == eigen->ruimte && !Leeft(systeem, merk);
        if (!weg) {
            struct stat st {};
            if (!nu)
                nu = systeem.fstat(mapfd, &st) == 0 ? st.st_mtim.tv_sec : 0;
            weg = *nu != 0 && systeem.fstatat(mapfd, naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                  *nu - st.st_mtim.tv_sec >= Levensduur;
        }
        if (weg)
            systeem.unlink(PadSamenvoegen(map, naam).c_str());
    }
}

// Writes the bytes into the temporary file: 0, or the errno of the call that
// failed.
int Vul(Bestandssysteem& systeem, int fd, const std::string& inhoud)
{
    const char* p = inhoud.data();
    std::size_t rest = inhoud.size();
    while (rest > 0) {
        const ssize_t n = systeem.write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Nothing written with bytes left: some network and user-space file
        // systems answer so, and asking again would never end.
        if (n == 0)
            return EIO;
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Whether a failed make or rename of the temporary file is the folder's
// refusal: no right to make files there, or a sticky folder that keeps
// another's file.
bool Weigert(int fout) { return fout == EACCES || fout == EPERM; }

// A failed make of the temporary file, as the teacher needs to hear it.
[[noreturn]] void MapFout(int fout, const std::string& pad)
{
    if (Weigert(fout))
        throw Foutbij(FoutMapVervangen, pad);
    SysteemFout(fout, pad);
}

// Whether this process may override a sticky folder's keep (CAP_FOWNER,
// bit 3 of its effective capabilities); false where /proc cannot tell.
bool MagEigenaarNegeren(Bestandssysteem& systeem)
{
    std::string status;
    if (systeem.leesbestand("/proc/self/status", status) != 0)
        return false;
    const auto plek = status.find("\nCapEff:");
    if (plek == std::string::npos)
        return false;
    unsigned long long bits = 0;
    const char* begin = status.c_str() + plek + 8;
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    const auto r = std::from_chars(begin, status.c_str() + status.size(), bits, 16);
    return r.ec == std::errc() && (bits & (1ull << 3)) != 0;
}

// Whether the folder's rights, as the file system shows them, already say
// that this save cannot make its file there, or (`oud` the file it
// replaces) cannot put it in that file's place. Only what the system would
// refuse for certain counts: a save it would allow is never stopped here.
bool LaatNietVervangen(Bestandssysteem& systeem, const std::string& map, const struct stat& mapstat,
                       const struct stat* oud)
{
    if (systeem.faccessat(AT_FDCWD, map.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES)
        return true;
    const uid_t ik = ::geteuid();
    return oud && (mapstat.st_mode & S_ISVTX) && ik != 0 && ik != oud->st_uid && ik != mapstat.st_uid &&
           !MagEigenaarNegeren(systeem);
}

// The temporary file of one save, its own from its first byte to its rename:
// a name no other save uses (TijdelijkeNaam), made only where none is. On a
// failure, or where the save leaves before its rename, it is closed first
// and then removed: a file system that writes a file back at its close
// (rclone's) would otherwise bring a removed one back.
class Tijdelijk {
public:
    Tijdelijk(Bestandssysteem& systeem, const std::string& map, const std::string& naam, const Procesmerk* merk,
              std::uint64_t uniek, mode_t modus, const std::string& pad)
        : systeem_(systeem), map_(map), naam_(naam), pad_(pad), merk_(merk), bestand_(systeem, -1)
    {
        Maak(uniek, modus);
    }
    ~Tijdelijk() { Weg(); }
    Tijdelijk(const Tijdelijk&) = delete;
    Tijdelijk& operator=(const Tijdelijk&) = delete;

    int fd() const { return bestand_.fd(); }
    std::string pad() const { return PadSamenvoegen(map_, eigen_); }

    // Fails the save with the system's error `fout`, or the program's own
    // error `code`: the file is closed and goes.
    [[noreturn]] void Mislukt(int fout, int code = 0)
    {
        Weg();
        if (code)
            throw Foutbij(code, pad_);
        SysteemFout(fout, pad_);
    }
    // The file is closed: 0, or the close's own result.
    int Sluit() { return bestand_.sluit(); }
    // The file was renamed: its name is no longer this save's.
    void Hernoemd() { eigen_.clear(); }
    // The file, still unwritten, goes; another is made under a name of its
    // own, with the permission bits `modus`.
    void Opnieuw(mode_t modus)
    {
        Weg();
        Maak(NieuwUniek(), modus);
    }

private:
    // A part of a name that no other save of this process draws.
    std::uint64_t NieuwUniek()
    {
        Procesmerk zelfde;
        std::uint64_t uniek = 0;
        EigenMerkEnUniek(systeem_, zelfde, uniek);
        return uniek;
    }

    void Maak(std::uint64_t uniek, mode_t modus)
    {
        for (int poging = 0;; ++poging) {
            const std::string eigen = merk_ ? TijdelijkeNaam(naam_, *merk_, uniek) : TijdelijkeNaam(naam_, uniek);
            bestand_.neem(systeem_.open(PadSamenvoegen(map_, eigen).c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus));
            if (bestand_.fd() >= 0) {
                eigen_ = eigen;
                return;
            }
            // The folder refuses the file; or the name is another save's,
            // and another part is drawn.
            if (errno != EEXIST || poging == 99)
                MapFout(errno, pad_);
            uniek = NieuwUniek();
        }
    }

    // Closes the file, then removes it while its name is this save's.
    void Weg()
    {
        bestand_.sluit();
        if (!eigen_.empty())
            systeem_.unlink(pad().c_str());
        eigen_.clear();
    }

    Bestandssysteem& systeem_;
    const std::string& map_;
    const std::string& naam_;  // the target's
    const std::string& pad_;
    const Procesmerk* merk_;
    Descriptor bestand_;
    std::string eigen_;  // the file's own name while it is this save's
};

}  // namespace

std::string TijdelijkeNaam(const std::string& naam, std::uint64_t uniek)
{
    return Stam(naam) + "-" + Hex(uniek) + std::string(Eind);
}

std::string TijdelijkeNaam(const std::string& naam, const Procesmerk& merk, std::uint64_t uniek)
{
    return Stam(naam) + "-" + merk.ruimte + "-" + std::to_string(merk.pid) + "-" + std::to_string(merk.start) + "-" +
           Hex(uniek) + std::string(Eind);
}

bool EigenProcesmerk(Bestandssysteem& systeem, Procesmerk& merk)
{
    // Only a /proc of this process's own pid namespace tells of it and of
    // the processes it names: under another (a sandbox's new namespace
    // without a /proc of its own) its numbers name other processes.
    char buf[64];
    const ssize_t zelf = systeem.readlink("/proc/self", buf, sizeof buf);
    if (zelf <= 0 || std::string_view(buf, static_cast<std::size_t>(zelf)) != std::to_string(::getpid()))
        return false;
    // Process ids and starts mean the same only to processes of one boot,
    // one process namespace and one time namespace (which shifts the
    // starts); a kernel without time namespaces has one.
    std::string ruimte;
    if (systeem.leesbestand("/proc/sys/kernel/random/boot_id", ruimte) != 0 || ruimte.empty())
        return false;
    const ssize_t pid = systeem.readlink("/proc/self/ns/pid", buf, sizeof buf);
    if (pid < 0)
        return false;
    ruimte.append("\n").append(buf, static_cast<std::size_t>(pid));
    const ssize_t tijd = systeem.readlink("/proc/self/ns/time", buf, sizeof buf);
    if (tijd < 0 && errno != ENOENT)
        return false;
    if (tijd > 0)
        ruimte.append("\n").append(buf, static_cast<std::size_t>(tijd));
    if (!Starttijd(systeem, "self", merk.start))
        return false;
    merk.ruimte = Hex(Fnv1a(ruimte));
    merk.pid = ::getpid();
    return true;
}

void SchrijfBestandVeilig(const std::string& pad, const std::string& inhoud)
{
    Bestandssysteem systeem;
    SchrijfBestandVeilig(pad, inhoud, systeem);
}

void SchrijfBestandVeilig(const std::string& pad, const std::string& inhoud, Bestandssysteem& systeem)
{
    PadToetsen(pad);
    struct stat oud {};
    bool bestaat = false;
    const std::string doel = Doel(systeem, pad, oud, bestaat);

    // A file the user may not write is refused as a truncating write would
    // refuse it; the rename alone would replace it anyway.
    const bool vervangt = bestaat && !S_ISDIR(oud.st_mode);
    if (vervangt && systeem.faccessat(AT_FDCWD, doel.c_str(), W_OK, AT_EACCESS) != 0)
        SysteemFout(errno, pad);

    // The folder, listed for what killed saves left and synced after the
    // rename; one the user may write but not read is neither.
    const std::string map = MapVan(doel), naam = Bestandsdeel(doel);
    const Descriptor mapfd(systeem, systeem.open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (mapfd.fd() < 0 && errno != EACCES)
        SysteemFout(errno, pad);
    Procesmerk merk;
    std::uint64_t uniek = 0;
    const Procesmerk* eigen = EigenMerkEnUniek(systeem, merk, uniek);
    struct stat mapstat {};
    const bool mapGezien =
        (mapfd.fd() >= 0 ? systeem.fstat(mapfd.fd(), &mapstat) : systeem.stat(map.c_str(), &mapstat)) == 0;
    if (mapGezien && LaatNietVervangen(systeem, map, mapstat, vervangt ? &oud : nullptr))
        throw Foutbij(FoutMapVervangen, pad);
    if (mapfd.fd() >= 0)
        Opruimen(systeem, map, mapfd.fd(), eigen);

    // A new file gets the usual permissions; one that replaces a file is
    // open to no one the old one was not until it has that file's.
    std::optional<Rechtenovername> rechten;
    if (vervangt)
        rechten.emplace(systeem, doel, oud);
    const auto aanmaakmodus = [&](bool andereGroep) -> mode_t {
        return mapGezien ? rechten->Aanmaakmodus(map, mapfd.fd(), mapstat, andereGroep) : 0600;
    };
    mode_t gevraagd = vervangt ? aanmaakmodus(false) : 0644;
    Tijdelijk tijdelijk(systeem, map, naam, eigen, uniek, gevraagd, pad);
    struct stat nieuw {};
    if (systeem.fstat(tijdelijk.fd(), &nieuw) != 0)
        tijdelijk.Mislukt(errno);

    if (vervangt) {
        // Only the file made can show its group: a file server may choose
        // one of its own, whatever the folder says. Its group and its others
        // (where the old group now falls) get no more than a file made for a
        // group of the server's choosing; else it is made again, unwritten,
        // so; whoever opened the first holds an empty file.
        if (nieuw.st_gid != oud.st_gid) {
            const mode_t andere = aanmaakmodus(true);
            if (nieuw.st_mode & 077 & ~andere) {
                gevraagd = andere;
                tijdelijk.Opnieuw(andere);
                if (systeem.fstat(tijdelijk.fd(), &nieuw) != 0)
                    tijdelijk.Mislukt(errno);
            }
        }
        // No byte is written before the file grants no more than the old
        // one, also as it was made: a save refused on its rights leaves no
        // marks behind, also where its file cannot be removed.
        if (const int fout = rechten->Overnemen(tijdelijk.fd(), nieuw, gevraagd))
            tijdelijk.Mislukt(fout, fout < 0 ? FoutRechten : 0);
    }
    if (const int fout = Vul(systeem, tijdelijk.fd(), inhoud))
        tijdelijk.Mislukt(fout);
    if (vervangt) {
        if (const int fout = rechten->Nagaan(tijdelijk.fd()))
            tijdelijk.Mislukt(fout, fout < 0 ? FoutRechten : 0);
    }
    if (systeem.fsync(tijdelijk.fd()) != 0)
        tijdelijk.Mislukt(errno);
    if (tijdelijk.Sluit() != 0)
        tijdelijk.Mislukt(errno);
    // Where the folder refuses the rename (another's file in a sticky
    // folder), the old file stays.
    if (systeem.rename(tijdelijk.pad().c_str(), doel.c_str()) != 0)
        tijdelijk.Mislukt(errno, Weigert(errno) ? FoutMapVervangen : 0);
    tijdelijk.Hernoemd();

    // The rename is in the folder: only a synced folder keeps it through a
    // power cut. A file system that syncs no folder (EINVAL) or cannot be
    // written to there (EROFS, EBADF) has nothing to keep; the bytes are in
    // place either way, but an I/O error says the save may not last.
    if (mapfd.fd() >= 0 && systeem.fsync(mapfd.fd()) != 0 && errno != EINVAL && errno != EROFS && errno != EBADF)
        throw OnzekerOpgeslagen(SysteemCode(errno), Systeemfouttekst(errno) + ": " + pad);
}

std::string LeesInhoud(const std::string& pad)
{
    PadToetsen(pad);
    Bestandssysteem systeem;
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        SysteemFout(errno, pad);
    Descriptor bestand(systeem, fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        SysteemFout(errno, pad);
    if (S_ISDIR(st.st_mode))
        SysteemFout(EISDIR, pad);
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > MaxBestandsgrootte)
        VerkeerdBestand(pad);

    try {
        // Never more than the bound, also when the file grows while it is read.
        const auto verwacht = std::min(static_cast<std::size_t>(S_ISREG(st.st_mode) ? st.st_size : 0),
                                       MaxBestandsgrootte);
        std::string inhoud(verwacht + 1, '\0');
        std::size_t gelezen = 0;
        while (true) {
            if (gelezen == inhoud.size()) {
                if (inhoud.size() > MaxBestandsgrootte)
                    break;
                inhoud.resize(std::min(2 * inhoud.size() + 4096, MaxBestandsgrootte + 1));
            }
            const ssize_t n = ::read(fd, inhoud.data() + gelezen, inhoud.size() - gelezen);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                SysteemFout(errno, pad);
            }
            if (n == 0)
                break;
            gelezen += static_cast<std::size_t>(n);
        }
        if (gelezen > MaxBestandsgrootte)
            VerkeerdBestand(pad);
        inhoud.resize(gelezen);
        return inhoud;
    } catch (const std::bad_alloc&) {
        throw Foutbij(FoutGeenGeheugen, pad);
    }
}

namespace {

// Hands each line of the text to `regel`, as RegelsVan describes them;
// raises error 54 at the first line over maxRegel or (unless the caller
// looked for them already) with a NUL byte.
template <bool nulZoeken, class Regel>
void Splits(std::string_view inhoud, const std::string& pad, std::size_t maxRegel, Regel regel)
{
    const char* const begin = inhoud.data();
    const char* const eind = begin + inhoud.size();
    for (const char* p = begin; p < eind;) {
        const auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(eind - p)));
        const char* regeleind = nl ? nl : eind;  // a last line without its line end still counts
        std::size_t lengte = static_cast<std::size_t>(regeleind - p);
        if (lengte > 0 && regeleind[-1] == '\r')
            --lengte;
        const std::string_view r(p, lengte);
        if (lengte > maxRegel || (nulZoeken && r.find('\0') != std::string_view::npos))
            VerkeerdBestand(pad);
        regel(r);
        p = nl ? nl + 1 : eind;
    }
}

// 1 for a control byte inside a line: neither the LF of a line end nor the CR
// just before it, nor a NUL. Branch-free, so that a loop over it runs many
// bytes at a time.
inline unsigned char BinnenRegel(unsigned char b, unsigned char volgende)
{
    const bool stuur = (b < 0x20) | (b == 0x7F);
    const bool eind = (b == '\n') | (b == '\0') | ((b == '\r') & (volgende == '\n'));
    return static_cast<unsigned char>(stuur & !eind);
}

}  // namespace

void StuurtekensInRegelsBlanco(std::string& inhoud)
{
    auto* const t = reinterpret_cast<unsigned char*>(inhoud.data());
    const std::size_t n = inhoud.size();
    // Looked for in blocks of a fixed length, which the compiler reads many
    // bytes at a time: a file that holds none (nearly every one) costs a
    // fraction of its reading. The byte after a block is there to look at.
    constexpr std::size_t Blok = 64;
    std::size_t i = 0;
    for (; i + Blok < n; i += Blok) {
        unsigned char gevonden = 0;
        for (std::size_t k = 0; k < Blok; ++k)
            gevonden |= BinnenRegel(t[i + k], t[i + k + 1]);
        if (gevonden)
            for (std::size_t k = 0; k < Blok; ++k)
                if (BinnenRegel(t[i + k], t[i + k + 1]))
                    t[i + k] = ' ';
    }
    for (; i < n; ++i)  // a CR at the very end ends the last line
        if (BinnenRegel(t[i], i + 1 < n ? t[i + 1] : '\n'))
            t[i] = ' ';
}

void RegelsVan(std::string_view inhoud, std::vector<Regelplaats>& regels, const std::string& pad,
               std::size_t maxRegel)
{
    // A NUL byte makes no line of it: looked for once, before the lines.
    if (inhoud.size() > MaxBestandsgrootte || std::memchr(inhoud.data(), '\0', inhoud.size()))
        VerkeerdBestand(pad);
    try {
        regels.reserve(regels.size() + inhoud.size() / 20 + 1);
        Splits<false>(inhoud, pad, maxRegel, [&](std::string_view r) {
            regels.push_back({static_cast<std::uint32_t>(r.data() - inhoud.data()), static_cast<std::uint32_t>(r.size())});
        });
    } catch (const std::bad_alloc&) {
        throw Foutbij(FoutGeenGeheugen, pad);
    }
}

void LeesRegels(const std::string& pad, std::vector<std::string>& regels, std::size_t maxRegel)
{
    const std::string inhoud = LeesInhoud(pad);
    try {
        // A NUL byte is found at its line, so the lines before it are there.
        Splits<true>(inhoud, pad, maxRegel, [&](std::string_view r) { regels.emplace_back(r); });
    } catch (const std::bad_alloc&) {
        throw Foutbij(FoutGeenGeheugen, pad);
    }
}

std::vector<std::string> LeesRegels(const std::string& pad, std::size_t maxRegel)
{
    std::vector<std::string> regels;
    LeesRegels(pad, regels, maxRegel);
    return regels;
}
