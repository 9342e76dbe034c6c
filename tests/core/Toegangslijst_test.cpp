#include "core/Bestand.h"
#include "core/Fout.h"
#include "core/Pad.h"
#include "core/Rechtenovername.h"
#include "core/Toegangslijst.h"

#include "Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <memory>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using R = Toegangsregel;
constexpr std::uint32_t Geen = 0xFFFFFFFFu;
constexpr unsigned Rw = Lezen | Schrijven;

Toegangslijst Lijst(std::uint16_t eigenaar, std::uint16_t groep, std::uint16_t overig,
                    std::vector<Toegangsregel> benoemd = {}, int masker = -1)
{
    Toegangslijst l = {{R::Eigenaar, eigenaar, Geen}, {R::Eigengroep, groep, Geen}, {R::Overig, overig, Geen}};
    l.insert(l.end(), benoemd.begin(), benoemd.end());
    if (masker >= 0)
        l.push_back({R::Masker, static_cast<std::uint16_t>(masker), Geen});
    std::sort(l.begin(), l.end(),
              [](const R& a, const R& b) { return a.soort != b.soort ? a.soort < b.soort : a.id < b.id; });
    return l;
}

// Whether files in `map` keep an access list: "" where they do, else why
// not, for a test that needs them to skip with.
std::string WaaromGeenLijsten(const fs::path& map)
{
    const fs::path proef = map / ".lijstproef";
    std::ofstream(proef) << "";
    const std::string b = Toegangsbytes(Lijst(6, 4, 0, {{R::Gebruiker, 4, ::geteuid()}}, 4));
    const int r = ::setxattr(proef.c_str(), ToegangslijstAttribuut, b.data(), b.size(), 0);
    const int fout = errno;
    fs::remove(proef);
    return r == 0 ? std::string() : "the test folder keeps no access lists: " + std::string(std::strerror(fout));
}

}  // namespace

// The attribute's bytes read back as the list they were made from, in the
// kernel's order; bytes that are no valid list are refused.
TEST(Toegangslijst, BytesReadBackAndInvalidOnesAreRefused)
{
    const Toegangslijst l = Lijst(6, 6, 0, {{R::Gebruiker, 6, 1004}, {R::Groep, 4, 1500}}, 6);
    const std::string bytes = Toegangsbytes(l);
    EXPECT_EQ(bytes.size(), 4u + 8 * l.size());
    EXPECT_EQ(ToegangslijstUit(bytes), l);
    EXPECT_EQ(Modusbits(l), 0660u);
    EXPECT_FALSE(AlleenModus(l));
    EXPECT_TRUE(AlleenModus(ToegangslijstVan(0640)));
    EXPECT_EQ(Modusbits(ToegangslijstVan(0754)), 0754u);
    for (const std::string& fout : {std::string(), bytes.substr(0, bytes.size() - 1), "\x01" + bytes.substr(1),
                                    Toegangsbytes(Lijst(6, 6, 0, {{R::Gebruiker, 6, 1}})),  // no mask
                                    Toegangsbytes({{R::Eigenaar, 6, Geen}, {R::Overig, 0, Geen}}),
                                    Toegangsbytes(Lijst(9, 6, 0))})
        EXPECT_FALSE(ToegangslijstUit(fout)) << fout.size();
}

// Where the owner or the group of the new file differ from the old one's,
// the list gives the old owner and group what they had through named
// entries, the saver (the new owner) what it had, the new group what
// everyone else had; every entry keeps only what the old mask let it have.
TEST(Toegangslijst, TheNewFileGivesEveryoneWhatTheOldOneGave)
{
    const struct {
        const char* wat;
        Toegangslijst oud;
        uid_t eigenaar;
        gid_t groep;
        unsigned opslaander;
        Toegangslijst nieuw;
    } gevallen[] = {
        {"same owner and group", Lijst(6, 6, 0, {{R::Gebruiker, 6, 1004}}, 6), 1001, 1500, 6,
         Lijst(6, 6, 0, {{R::Gebruiker, 6, 1004}}, 6)},
        {"a member of the group saves", Lijst(6, 6, 0, {{R::Gebruiker, 6, 1004}}, 6), 1002, 1500, 6,
         Lijst(6, 6, 0, {{R::Gebruiker, 6, 1001}, {R::Gebruiker, 6, 1004}}, 6)},
        {"its entry saves, not in the group", Lijst(6, 6, 0, {{R::Gebruiker, 6, 1004}}, 6), 1004, 100, 6,
         Lijst(6, 0, 0, {{R::Gebruiker, 6, 1001}, {R::Groep, 6, 1500}}, 6)},
        {"a mode only, another owner", ToegangslijstVan(0640), 1002, 1500, 4,
         Lijst(4, 4, 0, {{R::Gebruiker, 6, 1001}}, 6)},
        {"the others may read, another group", ToegangslijstVan(0664), 1001, 100, 6,
         Lijst(6, 4, 4, {{R::Groep, 6, 1500}}, 6)},
        {"the new group had an entry", Lijst(6, 6, 0, {{R::Groep, 4, 100}}, 6), 1001, 100, 6,
         Lijst(6, 4, 0, {{R::Groep, 6, 1500}}, 6)},
        {"masked entries keep what they gave", Lijst(7, 7, 0, {{R::Gebruiker, 7, 1004}, {R::Groep, 7, 1600}}, 4),
         1002, 1500, 4, Lijst(4, 4, 0, {{R::Gebruiker, 7, 1001}, {R::Gebruiker, 4, 1004}, {R::Groep, 4, 1600}}, 7)},
        {"the saver's own entry is hidden behind the owner's", Lijst(6, 6, 0, {{R::Gebruiker, 6, 1004}}, 6), 1004,
         1500, 6, Lijst(6, 6, 0, {{R::Gebruiker, 6, 1001}}, 6)},
        {"the old owner's hidden entry gives way", Lijst(6, 0, 0, {{R::Gebruiker, 4, 1001}}, 4), 1002, 1500, 6,
         Lijst(6, 0, 0, {{R::Gebruiker, 6, 1001}}, 6)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_EQ(Overgedragen(g.oud, 1001, 1500, g.eigenaar, g.groep, g.opslaander), g.nieuw);
    }
}

namespace {

// The real calls; only the folder's default list answers the error `fout`
// (0: its real answer), however it is asked.
class Mapantwoord : public Bestandssysteem {
public:
    explicit Mapantwoord(int fout) : fout_(fout) {}
    ssize_t fgetxattr(int fd, const char* naam, void* waarde, std::size_t n) override
    {
        return Faalt(naam) ? Faal() : Bestandssysteem::fgetxattr(fd, naam, waarde, n);
    }
    ssize_t lgetxattr(const char* pad, const char* naam, void* waarde, std::size_t n) override
    {
        return Faalt(naam) ? Faal() : Bestandssysteem::lgetxattr(pad, naam, waarde, n);
    }

private:
    bool Faalt(const char* naam) const { return fout_ && std::strcmp(naam, "system.posix_acl_default") == 0; }
    ssize_t Faal() const
    {
        errno = fout_;
        return -1;
    }
    int fout_;
};

}  // namespace

// The temporary file's bits ask the folder's default list of the folder
// itself, open or not, also where the save names it through a link: a list
// that names a user takes the group's bits away. Only "no list" and "not
// supported" mean no list; any other failure to read it gives the group and
// the others nothing.
TEST(Aanmaakmodus, TheFolderItselfIsAskedAndWhatCannotBeToldOpensNothing)
{
    Tijdelijkemap tijdelijk;
    if (const std::string waarom = WaaromGeenLijsten(tijdelijk.pad()); !waarom.empty())
        GTEST_SKIP() << waarom;
    const fs::path map = tijdelijk.pad() / "klassen", koppeling = tijdelijk.pad() / "klas";
    fs::create_directory(map);
    // The saver's own group, whatever the mount gives a new folder or file.
    ASSERT_EQ(::chown(map.c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
    ASSERT_EQ(::chmod(map.c_str(), 0755), 0);
    fs::create_symlink("klassen", koppeling);
    const fs::path pad = map / "klas.vlk";
    std::ofstream(pad, std::ios::binary) << "oud";
    ASSERT_EQ(::chown(pad.c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
    ASSERT_EQ(::chmod(pad.c_str(), 0640), 0);
    struct stat oud {}, mapstat {};
    ASSERT_EQ(::stat(pad.c_str(), &oud), 0);
    ASSERT_EQ(::stat(map.c_str(), &mapstat), 0);
    const int mapfd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(mapfd, 0);
    const std::string lijst = Toegangsbytes(Lijst(7, 5, 5, {{R::Gebruiker, Rw, 1004}}, 7));

    const struct {
        const char* wat;
        bool standaardlijst;
        int fout;
        mode_t modus;
    } gevallen[] = {
        {"no default list", false, 0, 0640},
        {"a default list that names a user", true, 0, 0600},
        {"no list, as the folder answers", false, ENODATA, 0640},
        {"not supported, as the folder answers", false, EOPNOTSUPP, 0640},
        {"an I/O error", false, EIO, 0600},
        {"no right to read it", false, EACCES, 0600},
        {"out of memory", false, ENOMEM, 0600},
    };
    for (const auto& g : gevallen) {
        if (g.standaardlijst)
            ASSERT_EQ(::setxattr(map.c_str(), "system.posix_acl_default", lijst.data(), lijst.size(), 0), 0);
        else
            ::removexattr(map.c_str(), "system.posix_acl_default");
        Mapantwoord systeem(g.fout);
        for (const fs::path& naam : {map, koppeling})
            for (const int fd : {-1, mapfd}) {
                SCOPED_TRACE(std::string(g.wat) + ", the folder named " + naam.string() +
                             (fd < 0 ? ", not open" : ", open"));
                EXPECT_EQ(Rechtenovername(systeem, pad.string(), oud).Aanmaakmodus(naam.string(), fd, mapstat),
                          g.modus);
            }
    }
    ::close(mapfd);
}

// The group gets bits only where the new file's group is sure to be the old
// one's: where the folder's set-group-id bit gives it the folder's, that
// one; else both the saver's and the folder's (a mount may give either);
// never where the file made showed another (a file server chose it). Where
// it may be another, the group gets nothing, and the others no more than
// the old group had.
TEST(Aanmaakmodus, TheGroupGetsItsBitsOnlyWhereTheNewFilesGroupIsSureToBeTheOldOnes)
{
    Tijdelijkemap tijdelijk;
    const fs::path pad = tijdelijk.pad() / "klas.vlk";
    std::ofstream(pad, std::ios::binary) << "oud";
    ::removexattr(pad.c_str(), ToegangslijstAttribuut);
    struct stat echt {}, mapecht {};
    ASSERT_EQ(::stat(pad.c_str(), &echt), 0);
    ASSERT_EQ(::stat(tijdelijk.pad().c_str(), &mapecht), 0);
    const gid_t eigen = ::getegid(), ander = eigen + 1;
    const struct {
        const char* wat;
        gid_t bestand, map;
        bool setgid, andereGroep;
        mode_t modus, aanmaak;
    } gevallen[] = {
        {"the saver's, the folder's and the old group are one", eigen, eigen, false, false, 0640, 0640},
        {"the folder's group is another", eigen, ander, false, false, 0640, 0600},
        {"so, and the others may read what the group may", eigen, ander, false, false, 0644, 0604},
        {"the saver's group is another", ander, ander, false, false, 0640, 0600},
        {"the folder gives its group, the old one", ander, ander, true, false, 0640, 0640},
        {"the folder gives its group, another", eigen, ander, true, false, 0644, 0604},
        {"the folder gives its group, another, which the old one gave less than the others", eigen, ander, true,
         false, 0606, 0600},
        {"all are one, but the file made showed another", eigen, eigen, false, true, 0640, 0600},
        {"the folder gives the old group, but the file made showed another", ander, ander, true, true, 0606, 0600},
    };
    Bestandssysteem systeem;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        struct stat oud = echt, mapstat = mapecht;
        oud.st_gid = g.bestand;
        oud.st_mode = S_IFREG | g.modus;
        mapstat.st_gid = g.map;
        mapstat.st_mode = S_IFDIR | 0775 | (g.setgid ? S_ISGID : 0);
        EXPECT_EQ(Rechtenovername(systeem, pad.string(), oud)
                      .Aanmaakmodus(tijdelijk.pad().string(), -1, mapstat, g.andereGroep),
                  g.aanmaak);
    }
}

namespace {

// Users and groups that no system has: only their numbers count.
constexpr gid_t Docenten = 1500, Gebruikers = 100, Anderen = 1600;
struct Gebruiker {
    const char* wie;
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groepen;
};
const Gebruiker Eigenaar{"the owner", 1001, Docenten, {Docenten}};
const Gebruiker Collega{"a colleague in the group", 1002, Gebruikers, {Gebruikers, Docenten}};
const Gebruiker Leerling{"a pupil", 1003, Gebruikers, {Gebruikers}};
const Gebruiker Lijstgebruiker{"the user of the access list", 1004, Gebruikers, {Gebruikers}};
const Gebruiker Docent{"another teacher", 1005, Docenten, {Docenten}};
const Gebruiker Buitenstaander{"someone else", 1006, Anderen, {Anderen}};
const Gebruiker Root{"root", 0, 0, {0}};
const Gebruiker* const Iedereen[] = {&Eigenaar, &Collega, &Leerling, &Lijstgebruiker, &Docent, &Buitenstaander};

// Runs `wat` in a child as user `g`: its exit code.
template <class Wat>
int Als(const Gebruiker& g, Wat wat)
{
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgroups(g.groepen.size(), g.groepen.data()) != 0 || ::setresgid(g.gid, g.gid, g.gid) != 0 ||
            ::setresuid(g.uid, g.uid, g.uid) != 0)
            ::_exit(99);
        ::_exit(wat());
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// Who may read and who may write the file: for every user, Lezen|Schrijven.
std::map<std::string, unsigned> Wie(const fs::path& pad)
{
    std::map<std::string, unsigned> r;
    for (const Gebruiker* g : Iedereen)
        r[g->wie] = static_cast<unsigned>(Als(*g, [&] {
            return (::faccessat(AT_FDCWD, pad.c_str(), R_OK, AT_EACCESS) == 0 ? Lezen : 0) |
                   (::faccessat(AT_FDCWD, pad.c_str(), W_OK, AT_EACCESS) == 0 ? Schrijven : 0);
        }));
    return r;
}

// The file system keeps no access list.
class ZonderLijsten : public Bestandssysteem {
public:
    int fsetxattr(int fd, const char* naam, const void* waarde, std::size_t n, int vlaggen) override
    {
        if (std::strcmp(naam, ToegangslijstAttribuut) == 0) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return Bestandssysteem::fsetxattr(fd, naam, waarde, n, vlaggen);
    }
};

class Rechten : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can save as other users";
        fs::permissions(tijdelijk.pad(), fs::perms(0755));
    }

    // "" where a new file in a folder without the set-group-id bit takes
    // its maker's group, as most mounts give it; else why not, for a test
    // that counts on it to skip with.
    std::string WaaromNietDeGroepVanDeMaker()
    {
        const fs::path map = tijdelijk.pad() / ".groepproef";
        fs::create_directory(map);
        const bool gegeven = ::chown(map.c_str(), 0, Docenten) == 0 && ::chmod(map.c_str(), 0755) == 0;
        std::ofstream(map / "proef") << "";
        struct stat st {};
        const bool gezien = ::stat((map / "proef").c_str(), &st) == 0;
        fs::remove_all(map);
        if (!gegeven || !gezien)
            return "the test folder's new files cannot be looked at";
        return st.st_gid == ::getegid() ? std::string()
                                        : "the test folder gives a new file its folder's group, not its maker's";
    }

    // A folder of the teachers' group and in it the class file of the
    // owner, given to the group; with an access list, both give its user
    // what they give the group.
    fs::path Klas(mode_t mapmodus, bool lijst, const char* sub)
    {
        const fs::path map = tijdelijk.pad() / sub;
        fs::create_directory(map);
        EXPECT_EQ(::chown(map.c_str(), 0, Docenten), 0);
        EXPECT_EQ(::chmod(map.c_str(), mapmodus), 0);
        if (lijst) {
            const auto groep = static_cast<std::uint16_t>((mapmodus >> 3) & 7);
            const std::string b = Toegangsbytes(Lijst(static_cast<std::uint16_t>((mapmodus >> 6) & 7), groep,
                                                      static_cast<std::uint16_t>(mapmodus & 7),
                                                      {{R::Gebruiker, groep, Lijstgebruiker.uid}}, groep));
            EXPECT_EQ(::setxattr(map.c_str(), ToegangslijstAttribuut, b.data(), b.size(), 0), 0);
        }
        const fs::path pad = map / "klas.vlk";
        std::ofstream(pad, std::ios::binary) << "oud";
        EXPECT_EQ(::chown(pad.c_str(), Eigenaar.uid, Docenten), 0);
        EXPECT_EQ(::chmod(pad.c_str(), 0660), 0);
        if (lijst) {
            const std::string b = Toegangsbytes(Lijst(Rw, Rw, 0, {{R::Gebruiker, Rw, Lijstgebruiker.uid}}, Rw));
            EXPECT_EQ(::setxattr(pad.c_str(), ToegangslijstAttribuut, b.data(), b.size(), 0), 0);
        }
        EXPECT_EQ(::setxattr(pad.c_str(), "user.herkomst", "oud", 3, 0), 0);
        return pad;
    }

    Tijdelijkemap tijdelijk;
};

std::string Inhoud(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves as `g` with the umask `masker`: 0; 1 refused for the rights; 2
// another failure, with the error on stderr.
int OpslaanAls(const Gebruiker& g, const fs::path& pad, const std::string& inhoud, mode_t masker)
{
    return Als(g, [&] {
        ::umask(masker);
        try {
            SchrijfBestandVeilig(pad.string(), inhoud);
            return 0;
        } catch (const Bestandsfout& f) {
            std::fprintf(stderr, "%s\n", f.what());
            return f.code() == FoutRechten ? 1 : 2;
        }
    });
}

}  // namespace

// After a save by anyone who may write the class file, the same people may
// read and write it as before, and nobody else: in a folder of the teachers'
// group with and without the set-group-id bit, a folder one may write but
// not list, with an access list and without; saved by its owner, a
// colleague of the group, the user of the access list and root. The
// file's other attributes come along; nothing else stays in the folder.
TEST_F(Rechten, ASaveKeepsWhoMayReadAndWriteTheFile)
{
    for (const std::string& waarom : {WaaromGeenLijsten(tijdelijk.pad()), WaaromNietDeGroepVanDeMaker()})
        if (!waarom.empty())
            GTEST_SKIP() << waarom;
    const struct {
        const char* wat;
        mode_t modus;
        bool lijst;
    } mappen[] = {
        {"group folder", 0771, true},
        {"group folder, set-group-id", 02771, true},
        {"group folder, no access list", 0771, false},
        {"write-only folder", 0733, true},
    };
    int n = 0;
    for (const auto& m : mappen)
        for (const Gebruiker* saver : {&Eigenaar, &Collega, &Lijstgebruiker, &Root}) {
            if (!m.lijst && saver == &Lijstgebruiker)
                continue;  // may not write it
            SCOPED_TRACE(std::string(m.wat) + ", saved by " + saver->wie);
            const fs::path pad = Klas(m.modus, m.lijst, ("map" + std::to_string(n++)).c_str());
            const auto voor = Wie(pad);
            ASSERT_EQ(voor.at(Eigenaar.wie), Rw);
            ASSERT_EQ(voor.at(saver == &Root ? Eigenaar.wie : saver->wie), Rw);
            ASSERT_EQ(voor.at(Leerling.wie), 0u);
            ASSERT_EQ(Als(*saver, [&] {
                          try {
                              SchrijfBestandVeilig(pad.string(), "nieuw");
                              return 0;
                          } catch (const Bestandsfout& f) {
                              std::fprintf(stderr, "%s\n", f.what());
                              return 1;
                          }
                      }),
                      0);
            EXPECT_EQ(Inhoud(pad), "nieuw");
            EXPECT_EQ(Wie(pad), voor);
            struct stat st {};
            ASSERT_EQ(::stat(pad.c_str(), &st), 0);
            // Only a member may give the group, which a folder's set-group-id
            // bit gives anyway; else the access list gives the group its due.
            EXPECT_EQ(st.st_gid, saver != &Lijstgebruiker || (m.modus & S_ISGID) ? Docenten : Gebruikers);
            EXPECT_EQ(st.st_uid, saver == &Root ? Eigenaar.uid : saver->uid);
            char herkomst[8] = {};
            EXPECT_EQ(::getxattr(pad.c_str(), "user.herkomst", herkomst, sizeof herkomst), 3);
            EXPECT_STREQ(herkomst, "oud");
            EXPECT_EQ(std::distance(fs::directory_iterator(pad.parent_path()), fs::directory_iterator()), 1);
        }
}

// Where the file system keeps no access list and the mode alone cannot say
// who had what, a colleague's save is refused and the old file stays; where
// the mode says it (the old owner is a member of the file's group, which
// gives what the owner had), it saves.
TEST_F(Rechten, WithoutAccessListsASaveThatWouldChangeTheRightsIsRefused)
{
    const fs::path pad = Klas(0771, false, "map");
    const auto voor = Wie(pad);
    // 0 saved, 1 refused for the rights, 2 another failure
    const auto opslaan = [&] {
        ZonderLijsten systeem;
        try {
            SchrijfBestandVeilig(pad.string(), "nieuw", systeem);
            return 0;
        } catch (const Bestandsfout& f) {
            return f.code() == FoutRechten ? 1 : 2;
        }
    };
    EXPECT_EQ(Als(Collega, opslaan), 1);
    EXPECT_EQ(Inhoud(pad), "oud");
    EXPECT_EQ(Wie(pad), voor);
    EXPECT_EQ(std::distance(fs::directory_iterator(pad.parent_path()), fs::directory_iterator()), 1);

    // Root's file, given to its own group, which a colleague belongs to.
    ASSERT_EQ(::chown(pad.c_str(), 0, 0), 0);
    const Gebruiker lid{"a member of root's group", 1002, Gebruikers, {Gebruikers, Docenten, 0}};
    EXPECT_EQ(Als(lid, opslaan), 0);
    EXPECT_EQ(Inhoud(pad), "nieuw");
    struct stat st {};
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

namespace {

// One of the calls that give the new file its rights answers an error,
// whatever it was asked; or the file system is a mount that imposes one
// owner, group and mode on every file and keeps no attributes, so that every
// one of those calls fails: a desktop's share shows every file as the
// user's own and private (Prive), a stick's as one user's and open to all
// (Open), a remote drive's as the user's own and readable by all, and
// answers every question about attributes with an I/O error (Schijf, as
// rclone's).
class Weigerend : public Bestandssysteem {
public:
    enum Oproep { Fchown, Fchmod, Fsetxattr, Fremovexattr, Prive, Open, Schijf };
    Weigerend(Oproep oproep, int fout, uid_t eigenaar = 0, gid_t groep = 0, mode_t modus = 0)
        : oproep_(oproep), fout_(fout), eigenaar_(eigenaar), groep_(groep), modus_(modus)
    {
    }

    int fchown(int fd, uid_t eigenaar, gid_t groep) override
    {
        return Faalt(Fchown) ? Faal(fout_) : Bestandssysteem::fchown(fd, eigenaar, groep);
    }
    int fchmod(int fd, mode_t modus) override
    {
        return Faalt(Fchmod) ? Faal(fout_) : Bestandssysteem::fchmod(fd, modus);
    }
    int fsetxattr(int fd, const char* naam, const void* waarde, std::size_t n, int vlaggen) override
    {
        return Faalt(Fsetxattr) ? Faal(fout_) : Bestandssysteem::fsetxattr(fd, naam, waarde, n, vlaggen);
    }
    int fremovexattr(int fd, const char* naam) override
    {
        return Faalt(Fremovexattr) ? Faal(fout_) : Bestandssysteem::fremovexattr(fd, naam);
    }
    int fstat(int fd, struct stat* st) override
    {
        const int r = Bestandssysteem::fstat(fd, st);
        if (r == 0 && Opgelegd() && S_ISREG(st->st_mode)) {
            st->st_uid = eigenaar_;
            st->st_gid = groep_;
            st->st_mode = S_IFREG | modus_;
        }
        return r;
    }
    ssize_t fgetxattr(int fd, const char* naam, void* waarde, std::size_t n) override
    {
        return Opgelegd() ? Faal(Attribuutfout()) : Bestandssysteem::fgetxattr(fd, naam, waarde, n);
    }
    ssize_t lgetxattr(const char* pad, const char* naam, void* waarde, std::size_t n) override
    {
        return Opgelegd() ? Faal(Attribuutfout()) : Bestandssysteem::lgetxattr(pad, naam, waarde, n);
    }
    ssize_t llistxattr(const char* pad, char* namen, std::size_t n) override
    {
        return Opgelegd() ? Faal(Attribuutfout()) : Bestandssysteem::llistxattr(pad, namen, n);
    }
    int unlink(const char* pad) override { return verwijdert ? Bestandssysteem::unlink(pad) : Faal(EIO); }

    bool verwijdert = true;  // else no file can be removed, as a share's client that fails at it

private:
    bool Opgelegd() const { return oproep_ == Prive || oproep_ == Open || oproep_ == Schijf; }
    int Attribuutfout() const { return oproep_ == Schijf ? EIO : EOPNOTSUPP; }
    bool Faalt(Oproep oproep) const { return oproep_ == oproep || Opgelegd(); }
    static int Faal(int fout)
    {
        errno = fout;
        return -1;
    }

    Oproep oproep_;
    int fout_;
    uid_t eigenaar_;
    gid_t groep_;
    mode_t modus_;
};

// Where the access list is: nowhere, on the class file, or only in the
// folder's default list, which gives a new file in it an entry for the
// user of the access list.
enum class Lijstplaats { Geen, Bestand, Map };

}  // namespace

// Whichever of the calls that give the new file its rights fails, and with
// whichever error, the save goes on exactly where the new file, as the file
// system shows it afterwards, grants the same people the same reading and
// writing as the old one: by its owner, group and mode, by its access list
// where it keeps one, and where a mount imposes one owner and mode on every
// file, also one that answers an I/O error for every file's list, the new
// one's too. Elsewhere it is refused (71) and the old file stays, and
// nothing else stays in the folder; where its temporary file cannot be
// removed either, that file holds no byte of the new marks. Saved by the
// owner and by a colleague of the group, with an access list and without.
TEST_F(Rechten, TheRightsAreJudgedByWhatTheNewFileGrants)
{
    for (const std::string& waarom : {WaaromGeenLijsten(tijdelijk.pad()), WaaromNietDeGroepVanDeMaker()})
        if (!waarom.empty())
            GTEST_SKIP() << waarom;
    using W = Weigerend;
    using L = Lijstplaats;
    const int fouten[] = {EPERM, EACCES, EINVAL, ENOSYS, EOPNOTSUPP, EIO};
    const struct {
        const char* wat;
        W::Oproep oproep;
        const Gebruiker* opslaander;
        std::map<L, bool> bewaard;  // for each place of the list, whether the save goes on
    } gevallen[] = {
        // The owner's own new file has its owner and group already.
        {"fchown", W::Fchown, &Eigenaar, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        // Setting a list sets the mode too; removing one does not. The new
        // file is made with the old one's bits, which the umask cuts; where
        // the folder's default list names a user, without the group's, which
        // would open it to that user until it has the old file's rights.
        {"fchmod", W::Fchmod, &Eigenaar, {{L::Geen, false}, {L::Bestand, true}, {L::Map, false}}},
        {"fsetxattr", W::Fsetxattr, &Eigenaar, {{L::Geen, true}, {L::Bestand, false}, {L::Map, true}}},
        // The folder's default list gave the new file an entry it must lose.
        {"fremovexattr", W::Fremovexattr, &Eigenaar, {{L::Geen, true}, {L::Bestand, true}, {L::Map, false}}},
        {"a share's owner and mode", W::Prive, &Eigenaar, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        {"a remote drive's owner and mode", W::Schijf, &Eigenaar,
         {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        {"a stick's owner and mode", W::Open, &Eigenaar, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        // The access list gives the old owner and group what they had.
        {"fchown", W::Fchown, &Collega, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        {"fchmod", W::Fchmod, &Collega, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        // Without a list the owner, no member of the group, would lose it.
        {"fsetxattr", W::Fsetxattr, &Collega, {{L::Geen, false}, {L::Bestand, false}, {L::Map, false}}},
        {"fremovexattr", W::Fremovexattr, &Collega, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        {"a share's owner and mode", W::Prive, &Collega, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        {"a remote drive's owner and mode", W::Schijf, &Collega,
         {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
        {"a stick's owner and mode", W::Open, &Collega, {{L::Geen, true}, {L::Bestand, true}, {L::Map, true}}},
    };
    int n = 0;
    const auto proef = [&](const auto& g, Lijstplaats lijst, bool bewaard, int fout, bool verwijdert) {
        const char* const plaatsen[] = {"no list", "a list on the file", "the folder's default list"};
        SCOPED_TRACE(std::string(g.wat) + " " + std::strerror(fout) + ", saved by " + g.opslaander->wie +
                     ", " + plaatsen[static_cast<int>(lijst)] +
                     (verwijdert ? "" : ", the temporary file cannot be removed"));
        const fs::path map = tijdelijk.pad() / ("map" + std::to_string(n++));
        fs::create_directory(map);
        ASSERT_EQ(::chown(map.c_str(), 0, Docenten), 0);
        ASSERT_EQ(::chmod(map.c_str(), 0771), 0);
        if (lijst == L::Map) {
            const std::string b = Toegangsbytes(Lijst(7, 7, 1, {{R::Gebruiker, Rw, Lijstgebruiker.uid}}, 7));
            ASSERT_EQ(::setxattr(map.c_str(), "system.posix_acl_default", b.data(), b.size(), 0), 0);
        }
        const fs::path pad = map / "klas.vlk";
        std::ofstream(pad, std::ios::binary) << "oud";
        ASSERT_EQ(::chown(pad.c_str(), Eigenaar.uid, Docenten), 0);
        ASSERT_EQ(::chmod(pad.c_str(), 0660), 0);
        if (lijst == L::Bestand) {
            const std::string b = Toegangsbytes(Lijst(Rw, Rw, 0, {{R::Gebruiker, Rw, Lijstgebruiker.uid}}, Rw));
            ASSERT_EQ(::setxattr(pad.c_str(), ToegangslijstAttribuut, b.data(), b.size(), 0), 0);
        } else {
            ::removexattr(pad.c_str(), ToegangslijstAttribuut);  // none from the folder's default list
        }
        // The old file shows what the mount imposes, as every file there.
        const bool schijf = g.oproep == W::Schijf, prive = g.oproep == W::Prive || schijf;
        const bool opgelegd = prive || g.oproep == W::Open;
        const uid_t opEigenaar = prive ? g.opslaander->uid : Eigenaar.uid;
        const gid_t opGroep = prive ? g.opslaander->gid : Docenten;
        const mode_t opModus = schijf ? 0644 : prive ? 0700 : 0777;
        if (opgelegd) {
            ASSERT_EQ(::chown(pad.c_str(), opEigenaar, opGroep), 0);
            ASSERT_EQ(::chmod(pad.c_str(), opModus), 0);
        }
        const auto voor = Wie(pad);
        const int uitkomst = Als(*g.opslaander, [&] {
            ::umask(022);
            Weigerend systeem(g.oproep, fout, opEigenaar, opGroep, opModus);
            systeem.verwijdert = verwijdert;
            try {
                SchrijfBestandVeilig(pad.string(), "nieuw", systeem);
                return 0;
            } catch (const Bestandsfout& f) {
                if (f.code() == FoutRechten)
                    return 1;
                std::fprintf(stderr, "%s\n", f.what());
                return 2;
            }
        });
        EXPECT_EQ(uitkomst, bewaard ? 0 : 1);
        EXPECT_EQ(Inhoud(pad), bewaard ? "nieuw" : "oud");
        if (!opgelegd) {
            EXPECT_EQ(Wie(pad), voor);
        }
        if (!verwijdert) {
            std::vector<fs::path> over;
            for (const auto& e : fs::directory_iterator(map))
                if (e.path() != pad)
                    over.push_back(e.path());
            ASSERT_EQ(over.size(), 1u);
            EXPECT_EQ(fs::file_size(over[0]), 0u);
            fs::remove(over[0]);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator()), 1);
    };
    for (const auto& g : gevallen)
        for (const auto& [lijst, bewaard] : g.bewaard)
            for (const int fout : fouten) {
                proef(g, lijst, bewaard, fout, true);
                if (!bewaard)
                    proef(g, lijst, bewaard, fout, false);
            }
}

// In a user namespace that maps only the saver's own user and group, as a
// sandbox runs the program, the class file's owner and group show as the
// overflow id: they name no one who can be given rights there, so that a
// colleague's save goes on and gives the people it can name what they had.
TEST_F(Rechten, InAUserNamespaceAnOwnerItDoesNotMapNamesNoOne)
{
    const fs::path pad = Klas(0771, false, "map");
    const auto schrijf = [](const char* pad, const std::string& tekst) {
        const int fd = ::open(pad, O_WRONLY | O_CLOEXEC);
        const bool gelukt = fd >= 0 && ::write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
        if (fd >= 0)
            ::close(fd);
        return gelukt;
    };
    const int uitkomst = Als(Collega, [&] {
        const std::string uid = std::to_string(Collega.uid), gid = std::to_string(Collega.gid);
        ::prctl(PR_SET_DUMPABLE, 1);  // its /proc files are its own again after the change of user
        if (::unshare(CLONE_NEWUSER) != 0 || !schrijf("/proc/self/uid_map", uid + " " + uid + " 1") ||
            !schrijf("/proc/self/setgroups", "deny") || !schrijf("/proc/self/gid_map", gid + " " + gid + " 1"))
            return 3;
        struct stat st {};
        if (::stat(pad.c_str(), &st) != 0 || st.st_uid != 65534 || st.st_gid != 65534)
            return 4;
        try {
            SchrijfBestandVeilig(pad.string(), "nieuw");
            return 0;
        } catch (const Bestandsfout& f) {
            std::fprintf(stderr, "%s\n", f.what());
            return 1;
        }
    });
    if (uitkomst == 3)
        GTEST_SKIP() << "no user namespace here";
    ASSERT_EQ(uitkomst, 0);
    EXPECT_EQ(Inhoud(pad), "nieuw");
    EXPECT_EQ(std::distance(fs::directory_iterator(pad.parent_path()), fs::directory_iterator()), 1);
}

namespace {

// The ids this process's user namespace maps, as the save's calls tell
// them: the class file's owner is the overflow id, no one here; the first
// `fouten` reads of the user map fail, as /proc fails a process that has
// too many files open.
class Eigenkaarten : public ZonderLijsten {
public:
    int leesbestand(const char* pad, std::string& inhoud) override
    {
        const std::string naam = pad;
        if (naam == "/proc/self/uid_map" && fouten > 0) {
            --fouten;
            errno = EMFILE;
            return -1;
        }
        if (naam == "/proc/self/uid_map" || naam == "/proc/sys/kernel/overflowuid") {
            inhoud = naam == "/proc/self/uid_map" ? "0 0 1000\n1002 1002 4294966293\n" : std::to_string(Eigenaar.uid);
            return 0;
        }
        return Bestandssysteem::leesbestand(pad, inhoud);
    }
    int fouten = 0;
};

}  // namespace

// A save through calls of its own asks them what this process's user
// namespace maps, whatever a save before it in the same process was told;
// where that read fails, the next save through them asks again. A
// colleague saves the owner's file where no access list can be kept: where
// the owner is no one here, the save goes on; where the map could not be
// read, the owner counts, and the save is refused.
TEST_F(Rechten, WhatTheUserNamespaceMapsIsAskedOfTheSavesOwnCalls)
{
    const fs::path pad = Klas(0771, false, "map"), eigen = pad.parent_path() / "eigen.vlk";
    const int uitkomst = Als(Collega, [&] {
        try {
            SchrijfBestandVeilig(eigen.string(), "een");
            SchrijfBestandVeilig(eigen.string(), "twee");  // asks the system's own maps
        } catch (const Bestandsfout&) {
            return 3;
        }
        Eigenkaarten systeem;
        systeem.fouten = 1;
        int r = 0;
        for (const int keer : {1, 2})
            try {
                SchrijfBestandVeilig(pad.string(), "nieuw " + std::to_string(keer), systeem);
            } catch (const Bestandsfout& f) {
                r |= f.code() == FoutRechten ? keer : 4;
            }
        return r;
    });
    EXPECT_EQ(uitkomst, 1);  // the first refused, the second saved
    EXPECT_EQ(Inhoud(pad), "nieuw 2");
}

// A write may clear the file's set-user-id bit; the saved file has the old
// one's mode all the same.
TEST_F(Rechten, TheSavedFileKeepsItsSetIdBits)
{
    const fs::path pad = Klas(0771, false, "map");
    ASSERT_EQ(::chmod(pad.c_str(), 04660), 0);
    EXPECT_EQ(OpslaanAls(Eigenaar, pad, "nieuw", 022), 0);
    EXPECT_EQ(Inhoud(pad), "nieuw");
    struct stat st {};
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 04660u);
}

namespace {

// A folder mounted through FUSE by a program of this test (bindfs, rclone)
// for as long as it lives: unmounted, and its program ended, also when the
// test fails.
class Aankoppeling {
public:
    Aankoppeling(const fs::path& op, std::vector<std::string> opdracht) : op_(op)
    {
        fs::create_directories(op);
        std::vector<char*> argv;
        for (std::string& a : opdracht)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int leeg = ::open("/dev/null", O_RDWR);
            ::dup2(leeg, 0);
            ::dup2(leeg, 1);
            ::dup2(leeg, 2);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        // Until the mount is there, or its program gave up: a program that
        // never mounts is given up after a while, as no mount here.
        for (int poging = 0; poging < 200 && pid_ > 0 && !gekoppeld_; ++poging) {
            struct statfs st {};
            constexpr long Fuse = 0x65735546;
            gekoppeld_ = ::statfs(op.c_str(), &st) == 0 && static_cast<long>(st.f_type) == Fuse;
            if (!gekoppeld_ && ::waitpid(pid_, nullptr, WNOHANG) == pid_)
                pid_ = -1;
            else if (!gekoppeld_)
                ::usleep(50'000);
        }
    }
    ~Aankoppeling()
    {
        if (gekoppeld_)
            ::umount2(op_.c_str(), MNT_DETACH);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Aankoppeling(const Aankoppeling&) = delete;
    Aankoppeling& operator=(const Aankoppeling&) = delete;

    bool gekoppeld() const { return gekoppeld_; }

private:
    fs::path op_;
    pid_t pid_ = -1;
    bool gekoppeld_ = false;
};

bool Heeft(const char* programma)
{
    const std::string opdracht = std::string("command -v ") + programma + " >/dev/null 2>&1";
    return std::system(opdracht.c_str()) == 0;
}

}  // namespace

// Through the FUSE mounts of file systems that keep no rights, or impose
// their own, a save over an existing class file goes on and the file holds
// the new bytes: a remote drive through rclone, with its write cache and
// without; a file system without attributes (bindfs --xattr-none) where the
// others may write a file of a user outside the saver's groups; one that
// forces one owner on every file (bindfs --force-user), which lets no one
// else give a group or a mode, saved by a colleague in a folder that gives
// the group (set-group-id) with a umask that keeps the group's bits, the
// temporary file made with the old file's bits; one that shows every file
// readable by its group and others (bindfs --perms=go+r), the owner's file
// keeping the owner, group and mode it shows. Through a mount that makes
// every new file readable by others (bindfs --create-with-perms=o+r), the
// owner's save of a file they may not read is refused, the file as it was.
// No temporary file stays. With its write cache rclone writes the file to
// the drive seconds after its close, and not at all when unmounted before
// (it stays in the cache): there the mount is asked, not the folder behind
// it.
TEST_F(Rechten, ASaveThroughAMountGoesOnWhereItOpensTheFileToNoOneNew)
{
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "no FUSE here";
    const struct {
        const char* wat;
        const char* programma;
        std::vector<std::string> opties;
        const Gebruiker* opslaander;
        uid_t eigenaar;
        gid_t groep;
        mode_t modus;
        mode_t mapmodus;
        mode_t masker;
        bool meteen;  // the folder behind the mount holds the bytes at once
        bool getoond;  // the saved file shows the owner, group and mode the old one showed
        bool bewaard = true;  // else refused for the rights, the file as it was
    } gevallen[] = {
        {"rclone", "rclone", {"--config", "/dev/null"}, &Root, 0, 0, 0644, 0777, 022, true, true},
        {"rclone with a write cache", "rclone", {"--config", "/dev/null", "--vfs-cache-mode", "writes"}, &Root, 0, 0,
         0644, 0777, 022, false, true},
        // Only the others' bits say who had what: the colleague's file.
        {"bindfs --xattr-none", "bindfs", {"--xattr-none"}, &Collega, Buitenstaander.uid, Anderen, 0666, 0777, 022,
         true, false},
        {"bindfs --force-user", "bindfs", {"--force-user=" + std::to_string(Eigenaar.uid)}, &Collega, Eigenaar.uid,
         Docenten, 0660, 02777, 002, true, true},
        {"bindfs --perms=go+r", "bindfs", {"--perms=go+r"}, &Eigenaar, Eigenaar.uid, Docenten, 0640, 0777, 022, true,
         true},
        {"bindfs --create-with-perms=o+r", "bindfs", {"--create-with-perms=o+r"}, &Eigenaar, Eigenaar.uid, Docenten,
         0640, 0777, 022, true, true, false},
    };
    int n = 0;
    std::string nietGeprobeerd;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (!Heeft(g.programma)) {
            nietGeprobeerd += std::string(" ") + g.wat + " (not installed);";
            continue;
        }
        const fs::path basis = tijdelijk.pad() / ("fuse" + std::to_string(n++));
        const fs::path map = basis / "map", op = basis / "op";
        fs::create_directories(map);
        ASSERT_EQ(::chown(map.c_str(), 0, Docenten), 0);
        ASSERT_EQ(::chmod(map.c_str(), g.mapmodus), 0);
        std::ofstream(map / "klas.vlk", std::ios::binary) << "oud";
        ASSERT_EQ(::chown((map / "klas.vlk").c_str(), g.eigenaar, g.groep), 0);
        ASSERT_EQ(::chmod((map / "klas.vlk").c_str(), g.modus), 0);

        std::vector<std::string> opdracht = {g.programma};
        if (std::string(g.programma) == "rclone")
            opdracht.insert(opdracht.end(), {"mount", "--cache-dir", (basis / "cache").string(), "--allow-other"});
        else
            opdracht.push_back("-f");
        opdracht.insert(opdracht.end(), g.opties.begin(), g.opties.end());
        opdracht.insert(opdracht.end(), {map.string(), op.string()});
        {
            const Aankoppeling koppeling(op, opdracht);
            if (!koppeling.gekoppeld()) {
                nietGeprobeerd += std::string(" ") + g.wat + " (no mount);";
                continue;
            }
            struct stat voor {}, na {};
            ASSERT_EQ(::stat((op / "klas.vlk").c_str(), &voor), 0);
            EXPECT_EQ(OpslaanAls(*g.opslaander, op / "klas.vlk", "nieuw", g.masker), g.bewaard ? 0 : 1);
            EXPECT_EQ(Inhoud(op / "klas.vlk"), g.bewaard ? "nieuw" : "oud");
            ASSERT_EQ(::stat((op / "klas.vlk").c_str(), &na), 0);
            if (!g.bewaard) {
                EXPECT_EQ(na.st_ino, voor.st_ino);
            }
            if (g.getoond) {
                EXPECT_EQ(na.st_uid, voor.st_uid);
                EXPECT_EQ(na.st_gid, voor.st_gid);
                EXPECT_EQ(na.st_mode, voor.st_mode);
            }
        }
        if (g.meteen) {
            EXPECT_EQ(Inhoud(map / "klas.vlk"), g.bewaard ? "nieuw" : "oud");
        }
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(map))
            namen.push_back(e.path().filename().string());
        EXPECT_EQ(namen, std::vector<std::string>{"klas.vlk"});
    }
    if (!nietGeprobeerd.empty())
        GTEST_SKIP() << "not tried here:" << nietGeprobeerd;
}

namespace {

// The real calls, counting the temporary files made and the bytes written;
// where asked, the make of the temporary file or its rename is refused as a
// server that decides for itself refuses it.
class Mapweigering : public Bestandssysteem {
public:
    explicit Mapweigering(int openFout = 0, int renameFout = 0) : openFout_(openFout), renameFout_(renameFout) {}
    int open(const char* pad, int vlaggen, mode_t modus) override
    {
        if (!(vlaggen & O_CREAT))
            return Bestandssysteem::open(pad, vlaggen, modus);
        ++gemaakt;
        return openFout_ ? Faal(openFout_) : Bestandssysteem::open(pad, vlaggen, modus);
    }
    ssize_t write(int fd, const void* data, std::size_t n) override
    {
        ++geschreven;
        return Bestandssysteem::write(fd, data, n);
    }
    int rename(const char* van, const char* naar) override
    {
        return renameFout_ ? Faal(renameFout_) : Bestandssysteem::rename(van, naar);
    }
    int gemaakt = 0, geschreven = 0;

private:
    static int Faal(int fout)
    {
        errno = fout;
        return -1;
    }
    int openFout_, renameFout_;
};

}  // namespace

// A file the teacher may write, in a folder that does not let her replace
// it: one she may not make files in (a colleague's, 0755), or a sticky one
// (1777) where the file is another's. Her save says why, before it makes or
// writes anything where the folder's rights already show it; where the
// folder refuses only at the make or the rename, at that moment. Either way
// the file and the folder stay as they were. Where the folder lets her (her
// own file in a sticky folder, a sticky folder of her own, root), she saves.
TEST_F(Rechten, AFolderThatDoesNotLetTheFileBeReplacedSaysSo)
{
    const struct {
        const char* wat;
        mode_t mapmodus;
        uid_t mapEigenaar, bestandEigenaar;
        const Gebruiker* opslaander;
        int openFout, renameFout;
        bool bewaard;
        bool vooraf;  // refused before any file is made
    } gevallen[] = {
        {"a colleague's folder", 0755, Docent.uid, Eigenaar.uid, &Eigenaar, 0, 0, false, true},
        {"a sticky folder, another's file", 01777, 0, Docent.uid, &Eigenaar, 0, 0, false, true},
        {"a sticky folder, her own file", 01777, 0, Eigenaar.uid, &Eigenaar, 0, 0, true, false},
        {"her own sticky folder", 01777, Eigenaar.uid, Docent.uid, &Eigenaar, 0, 0, true, false},
        {"root in a colleague's folder", 0755, Docent.uid, Eigenaar.uid, &Root, 0, 0, true, false},
        {"root in a sticky folder", 01777, Docent.uid, Eigenaar.uid, &Root, 0, 0, true, false},
        {"a server refuses the file", 0777, 0, Eigenaar.uid, &Eigenaar, EACCES, 0, false, false},
        {"a server refuses the rename", 0777, 0, Eigenaar.uid, &Eigenaar, 0, EPERM, false, false},
    };
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const fs::path map = tijdelijk.pad() / ("weigert" + std::to_string(n++));
        fs::create_directory(map);
        const fs::path pad = map / "klas.vlk";
        std::ofstream(pad, std::ios::binary) << "oud";
        ASSERT_EQ(::chown(pad.c_str(), g.bestandEigenaar, Docenten), 0);
        ASSERT_EQ(::chmod(pad.c_str(), 0666), 0);
        ASSERT_EQ(::chown(map.c_str(), g.mapEigenaar, Docenten), 0);
        ASSERT_EQ(::chmod(map.c_str(), g.mapmodus), 0);
        // 0 saved, 1 refused for the folder, 2 before anything was made, 3 another failure
        const int uitkomst = Als(*g.opslaander, [&] {
            Mapweigering systeem(g.openFout, g.renameFout);
            try {
                SchrijfBestandVeilig(pad.string(), "nieuw", systeem);
                return 0;
            } catch (const Bestandsfout& f) {
                if (f.code() != FoutMapVervangen || std::string(f.what()) != Fouttekst(FoutMapVervangen) + (": " + pad.string()))
                    return 3;
                return systeem.gemaakt == 0 && systeem.geschreven == 0 ? 2 : 1;
            }
        });
        EXPECT_EQ(uitkomst, g.bewaard ? 0 : g.vooraf ? 2 : 1);
        EXPECT_EQ(Inhoud(pad), g.bewaard ? "nieuw" : "oud");
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(map))
            namen.push_back(e.path().filename().string());
        EXPECT_EQ(namen, std::vector<std::string>{"klas.vlk"});
    }
}

// A link in the last step of the path is followed only where the kernel's
// protected-links rule would follow it, whatever the machine's setting (it
// is off on many a test machine): in a sticky folder everyone may write,
// another user's link that names the teacher's own file in her private
// folder is refused before anything is made, the link and her file as they
// were. Her own link there, the folder owner's, and another's link in a
// folder that is not both sticky and everyone's are followed: the file it
// names gets the save and the link stays. Save As takes the link's name for
// one that exists, also where the kernel would not follow it.
TEST_F(Rechten, ALinkIsFollowedOnlyWhereTheKernelsRuleWouldFollowIt)
{
    const struct {
        const char* wat;
        mode_t mapmodus;
        uid_t mapEigenaar, koppelingEigenaar;
        bool gevolgd;
    } gevallen[] = {
        {"another's link in a shared folder", 01777, 0, Docent.uid, false},
        {"her own link there", 01777, 0, Eigenaar.uid, true},
        {"the folder owner's link there", 01777, Docent.uid, Docent.uid, true},
        {"another's link in a folder everyone may write", 0777, 0, Docent.uid, true},
        {"another's link in a sticky folder of the group", 01775, 0, Docent.uid, true},
    };
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const fs::path basis = tijdelijk.pad() / ("koppeling" + std::to_string(n++));
        const fs::path thuis = basis / "thuis", gedeeld = basis / "gedeeld";
        fs::create_directories(thuis);
        fs::create_directories(gedeeld);
        const fs::path eigen = thuis / "eigen.txt", koppeling = gedeeld / "klas3b.vlk";
        std::ofstream(eigen, std::ios::binary) << "eigen";
        ASSERT_EQ(::chown(eigen.c_str(), Eigenaar.uid, Eigenaar.gid), 0);
        ASSERT_EQ(::chmod(eigen.c_str(), 0600), 0);
        ASSERT_EQ(::chown(thuis.c_str(), Eigenaar.uid, Eigenaar.gid), 0);
        ASSERT_EQ(::chmod(thuis.c_str(), 0700), 0);
        fs::create_symlink(eigen, koppeling);
        ASSERT_EQ(::lchown(koppeling.c_str(), g.koppelingEigenaar, Docenten), 0);
        ASSERT_EQ(::chown(gedeeld.c_str(), g.mapEigenaar, Docenten), 0);
        ASSERT_EQ(::chmod(gedeeld.c_str(), g.mapmodus), 0);

        // 0 saved, 1 refused for the link, 2 another failure
        const int uitkomst = Als(Eigenaar, [&] {
            try {
                SchrijfBestandVeilig(koppeling.string(), "nieuw");
                return 0;
            } catch (const Bestandsfout& f) {
                std::fprintf(stderr, "%s\n", f.what());
                return f.code() == FoutKoppeling && f.what() == Fouttekst(FoutKoppeling) + (": " + koppeling.string())
                           ? 1
                           : 2;
            }
        });
        EXPECT_EQ(uitkomst, g.gevolgd ? 0 : 1);
        EXPECT_EQ(Inhoud(eigen), g.gevolgd ? "nieuw" : "eigen");
        ASSERT_TRUE(fs::is_symlink(koppeling));
        EXPECT_EQ(fs::read_symlink(koppeling), eigen);
        struct stat st {};
        ASSERT_EQ(::lstat(koppeling.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, g.koppelingEigenaar);
        ASSERT_EQ(::stat(eigen.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, Eigenaar.uid);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(std::distance(fs::directory_iterator(gedeeld), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(thuis), fs::directory_iterator()), 1);
        EXPECT_EQ(Als(Eigenaar, [&] { return NaamVrij(koppeling.string()) ? 1 : 0; }), 0);
    }

    // A name the system cannot tell of, in a folder she may not search, is
    // no new one either; a name that is not there is.
    const fs::path thuis = tijdelijk.pad() / "koppeling0" / "thuis";
    EXPECT_EQ(Als(Docent, [&] { return NaamVrij((thuis / "nieuw.vlk").string()) ? 1 : 0; }), 0);
    EXPECT_EQ(Als(Eigenaar, [&] { return NaamVrij((thuis / "nieuw.vlk").string()) ? 1 : 0; }), 1);
}

namespace {

// Another user, in a process of its own that runs as that user, who tries to
// open whatever file it is told of: for reading and for writing. What it
// opened for reading it keeps open, to read from at the end.
class Gluurder {
public:
    explicit Gluurder(const Gebruiker& g) : wie(g.wie)
    {
        if (::pipe(vraag_) != 0 || ::pipe(antwoord_) != 0)
            throw std::runtime_error("no pipe");
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Nothing but its own pipes: another Gluurder's, kept open here,
            // would never let that one end.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != vraag_[0] && fd != antwoord_[1])
                    ::close(fd);
            if (::setgroups(g.groepen.size(), g.groepen.data()) != 0 || ::setresgid(g.gid, g.gid, g.gid) != 0 ||
                ::setresuid(g.uid, g.uid, g.uid) != 0)
                ::_exit(99);
            std::string pad;
            std::vector<int> gehouden;
            for (char c; ::read(vraag_[0], &c, 1) == 1;) {
                if (c != '\0') {
                    pad += c;
                    continue;
                }
                char gekregen = 0;
                if (pad.empty()) {  // how many bytes it reads through what it keeps (at most 127)
                    for (const int fd : gehouden)
                        for (char b[64]; gekregen < 127;) {
                            const ssize_t n = ::read(fd, b, sizeof b);
                            if (n <= 0)
                                break;
                            gekregen = static_cast<char>(std::min<ssize_t>(127, gekregen + n));
                        }
                } else {
                    for (const auto& [vlag, recht] : {std::pair{O_RDONLY, Lezen}, {O_WRONLY, Schrijven}}) {
                        const int fd = ::open(pad.c_str(), vlag | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                        if (fd >= 0) {
                            gekregen = static_cast<char>(gekregen | recht);
                            if (vlag == O_RDONLY)
                                gehouden.push_back(fd);
                            else
                                ::close(fd);
                        }
                    }
                }
                if (::write(antwoord_[1], &gekregen, 1) != 1)
                    ::_exit(98);
                pad.clear();
            }
            ::_exit(0);
        }
        ::close(vraag_[0]);
        ::close(antwoord_[1]);
    }
    ~Gluurder()
    {
        ::close(vraag_[1]);
        ::close(antwoord_[0]);
        ::waitpid(pid_, nullptr, 0);
    }
    Gluurder(const Gluurder&) = delete;
    Gluurder& operator=(const Gluurder&) = delete;

    // What it could open the file for: Lezen, Schrijven.
    unsigned Opent(const std::string& pad)
    {
        if (pad.empty())
            return 8;
        char gekregen = 0;
        if (::write(vraag_[1], pad.c_str(), pad.size() + 1) != static_cast<ssize_t>(pad.size() + 1) ||
            ::read(antwoord_[0], &gekregen, 1) != 1)
            return 8;  // no answer: counted as opened
        return static_cast<unsigned char>(gekregen);
    }
    // How many bytes it reads now from each file it opened for reading,
    // whatever was done with the file since.
    unsigned Gelezen()
    {
        char gelezen = 0;
        if (::write(vraag_[1], "", 1) != 1 || ::read(antwoord_[0], &gelezen, 1) != 1)
            return 128;  // no answer: counted as read
        return static_cast<unsigned char>(gelezen);
    }

    const std::string wie;

private:
    int vraag_[2] = {-1, -1}, antwoord_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// How the file system of a save behaves beyond its real calls: a mount that
// gives each new file a group of its own (`nieuweGroep`: its folder's, or
// one a file server chooses; -1: the maker's, as the real one gives it);
// the class file's attribute names (`namenFout`) that cannot be read; its
// access list read by name and the new file's read through its descriptor,
// each read failing in turn as `oudeLijst` and `nieuweLijst` say (0:
// answered), the last answer repeated; every read of the new file's list
// failing with `leeg` while nothing is written in it; a mount that keeps no
// attributes and answers every question of them (read, list, set, remove;
// by name and through a descriptor) with `attribuutFout`; one that answers
// a change of group but makes none (`groepVast`); one that removes no file
// (`unlinkFout`); one that adds permission bits of its own to each file it
// makes (`aanmaakBits`), or to every mode it is given (`modusBits`).
struct Storing {
    gid_t nieuweGroep = static_cast<gid_t>(-1);
    int namenFout = 0;
    std::vector<int> oudeLijst = {}, nieuweLijst = {};
    int leeg = 0;
    int attribuutFout = 0;
    bool groepVast = false;
    int unlinkFout = 0;
    mode_t aanmaakBits = 0, modusBits = 0;
};

// The real calls, as `storing` changes them; at each moment of the
// temporary file's life before its rename, each Gluurder tries to open it:
// once made, after each call that gives it rights, once written, just before
// the rename. What it could open beyond what the old file gave it (`mag`) is
// noted, but at the first file made where its group is not the old one's
// (`oudeGroep`): that group is the file server's choice, known only once
// the file is there; and, on a mount that adds bits of its own, before a byte
// is written: what such bits let in is judged by what it reads.
class Gluurmomenten : public Bestandssysteem {
public:
    struct Toeziener {
        Gluurder* gluurder;
        unsigned mag;  // Lezen | Schrijven
    };
    Gluurmomenten(std::vector<Toeziener> toezieners, Storing storing, gid_t oudeGroep)
        : toezieners_(std::move(toezieners)), storing_(std::move(storing)), oudeGroep_(oudeGroep)
    {
    }

    int open(const char* pad, int vlaggen, mode_t modus) override
    {
        const int fd = Bestandssysteem::open(pad, vlaggen, modus);
        if (fd >= 0 && (vlaggen & O_CREAT)) {
            // A group that cannot be given fails the save: the mount is not
            // what the test says.
            if (storing_.nieuweGroep != static_cast<gid_t>(-1) &&
                Bestandssysteem::fchown(fd, static_cast<uid_t>(-1), storing_.nieuweGroep) != 0) {
                const int fout = errno;
                Bestandssysteem::close(fd);
                Bestandssysteem::unlink(pad);
                errno = fout;
                return -1;
            }
            if (storing_.aanmaakBits) {
                struct stat gemaakt {};
                Bestandssysteem::fstat(fd, &gemaakt);
                Bestandssysteem::fchmod(fd, (gemaakt.st_mode & 07777) | storing_.aanmaakBits);
            }
            const bool eerste = momenten.empty();
            struct stat st {};
            const bool andereGroep = Bestandssysteem::fstat(fd, &st) == 0 && st.st_gid != oudeGroep_;
            tijdelijk_ = pad;
            Kijk(eerste ? "made" : "made again", eerste && andereGroep);
        }
        return fd;
    }
    ssize_t write(int fd, const void* data, std::size_t n) override
    {
        const ssize_t r = Bestandssysteem::write(fd, data, n);
        geschreven_ = true;
        Kijk("written");
        return r;
    }
    int fchown(int fd, uid_t eigenaar, gid_t groep) override
    {
        const int r = Bestandssysteem::fchown(fd, eigenaar, storing_.groepVast ? static_cast<gid_t>(-1) : groep);
        Kijk("fchown");
        return r;
    }
    int fchmod(int fd, mode_t modus) override
    {
        const int r = Bestandssysteem::fchmod(fd, modus | storing_.modusBits);
        Kijk("fchmod");
        return r;
    }
    int fsetxattr(int fd, const char* naam, const void* waarde, std::size_t n, int vlaggen) override
    {
        const int r = storing_.attribuutFout ? Faal(storing_.attribuutFout)
                                             : Bestandssysteem::fsetxattr(fd, naam, waarde, n, vlaggen);
        Kijk(std::string("fsetxattr ") + naam);
        return r;
    }
    int fremovexattr(int fd, const char* naam) override
    {
        const int r = storing_.attribuutFout ? Faal(storing_.attribuutFout) : Bestandssysteem::fremovexattr(fd, naam);
        Kijk(std::string("fremovexattr ") + naam);
        return r;
    }
    ssize_t lgetxattr(const char* pad, const char* naam, void* waarde, std::size_t n) override
    {
        if (storing_.attribuutFout)
            return Faal(storing_.attribuutFout);
        if (std::strcmp(naam, ToegangslijstAttribuut) == 0)
            if (const int fout = Beurt(storing_.oudeLijst, oudeLezingen_))
                return Faal(fout);
        return Bestandssysteem::lgetxattr(pad, naam, waarde, n);
    }
    ssize_t llistxattr(const char* pad, char* namen, std::size_t n) override
    {
        if (const int fout = storing_.attribuutFout ? storing_.attribuutFout : storing_.namenFout)
            return Faal(fout);
        return Bestandssysteem::llistxattr(pad, namen, n);
    }
    ssize_t fgetxattr(int fd, const char* naam, void* waarde, std::size_t n) override
    {
        if (storing_.attribuutFout)
            return Faal(storing_.attribuutFout);
        if (std::strcmp(naam, ToegangslijstAttribuut) == 0) {
            if (storing_.leeg && !geschreven_)
                return Faal(storing_.leeg);
            if (const int fout = Beurt(storing_.nieuweLijst, nieuweLezingen_))
                return Faal(fout);
        }
        return Bestandssysteem::fgetxattr(fd, naam, waarde, n);
    }
    int rename(const char* van, const char* naar) override
    {
        Kijk("before the rename");
        tijdelijk_.clear();
        return Bestandssysteem::rename(van, naar);
    }
    int unlink(const char* pad) override
    {
        return storing_.unlinkFout ? Faal(storing_.unlinkFout) : Bestandssysteem::unlink(pad);
    }

    std::vector<std::string> momenten;  // each moment looked at
    std::string geopend;                // each moment the file was opened at beyond the old rights, by whom

private:
    // Keeps errno: the save may ask it of the call just looked at.
    void Kijk(const std::string& moment, bool vrij = false)
    {
        if (tijdelijk_.empty())
            return;
        const int fout = errno;
        momenten.push_back(moment);
        vrij = vrij || ((storing_.aanmaakBits || storing_.modusBits) && !geschreven_);
        for (const Toeziener& t : toezieners_)
            if (const unsigned r = t.gluurder->Opent(tijdelijk_) & ~t.mag; r && !vrij)
                geopend += moment + ": " + t.gluurder->wie + " (" + std::to_string(r) + "); ";
        errno = fout;
    }
    // The failure of this read of a list: the next of `antwoorden`, the last
    // one repeated; 0 where it answers.
    static int Beurt(const std::vector<int>& antwoorden, std::size_t& lezingen)
    {
        return antwoorden.empty() ? 0 : antwoorden[std::min(lezingen++, antwoorden.size() - 1)];
    }
    static int Faal(int fout)
    {
        errno = fout;
        return -1;
    }

    std::vector<Toeziener> toezieners_;
    Storing storing_;
    gid_t oudeGroep_;
    std::string tijdelijk_;
    std::size_t oudeLezingen_ = 0, nieuweLezingen_ = 0;
    bool geschreven_ = false;
};

// A class file of Eigenaar's in a folder of the saver's choosing, and the
// one it keeps out (none: the case keeps no one out).
struct Gluurgeval {
    std::string wat;
    const Gebruiker* opslaander;
    const Gebruiker* buitengesloten;
    uid_t mapEigenaar;
    gid_t mapgroep;
    mode_t mapmodus, modus;
    gid_t groep;          // the class file's
    bool standaardlijst;  // the folder's default list gives the user of the access list read and write
    Toegangslijst lijst;  // the file's own, or none
    Storing storing;
    bool bewaard;              // else refused for the rights, the old file as it was
    bool ongeschreven = false;  // refused before a byte of the marks is written
};

// How the saver names the folder.
enum class Naam { Eigen, RelatieveKoppeling, AbsoluteKoppeling };

// The file, its folder in `basis` (`nummer` tells it apart), saved through
// `naam` with everyone but the saver looking at every moment: no one opens
// it for more than the old file gave them (but the first file made with a
// group of the file server's choosing, which goes unwritten, and on a mount
// that adds bits of its own any file before a byte is in it), no one reads a
// byte of it the old file did not let them read, and the same people may
// read and write the file as before; saved by its owner, it keeps its owner
// and mode, and its group where she may give it. No byte is written before
// the calls that give the file its rights; where no access list can be
// read, the mode follows the write. A refused save leaves the file as it
// was, its bytes and rights, and no temporary file; one it cannot remove
// shows no one the old file keeps out a byte.
void Gluren(const Gluurgeval& g, const fs::path& basis, Naam naam, const std::string& nummer)
{
    const fs::path map = basis / ("gluur" + nummer);
    fs::create_directory(map);
    ASSERT_EQ(::chown(map.c_str(), g.mapEigenaar, g.mapgroep), 0);
    ASSERT_EQ(::chmod(map.c_str(), g.mapmodus), 0);
    fs::path via = map;
    if (naam != Naam::Eigen) {
        via = basis / ("klas" + nummer);
        fs::create_symlink(naam == Naam::AbsoluteKoppeling ? map : map.filename(), via);
        ASSERT_EQ(::lchown(via.c_str(), g.opslaander->uid, g.opslaander->gid), 0);
    }
    if (g.standaardlijst) {
        const std::string b = Toegangsbytes(Lijst(7, 7, 1, {{R::Gebruiker, Rw, Lijstgebruiker.uid}}, 7));
        ASSERT_EQ(::setxattr(map.c_str(), "system.posix_acl_default", b.data(), b.size(), 0), 0);
    }
    const fs::path pad = map / "klas.vlk";
    std::ofstream(pad, std::ios::binary) << "oud";
    ASSERT_EQ(::chown(pad.c_str(), Eigenaar.uid, g.groep), 0);
    ::removexattr(pad.c_str(), ToegangslijstAttribuut);  // none from the folder's default list
    ASSERT_EQ(::chmod(pad.c_str(), g.modus), 0);
    if (!g.lijst.empty()) {
        const std::string b = Toegangsbytes(g.lijst);
        ASSERT_EQ(::setxattr(pad.c_str(), ToegangslijstAttribuut, b.data(), b.size(), 0), 0);
    }
    const auto voor = Wie(pad);
    if (g.buitengesloten) {
        ASSERT_EQ(voor.at(g.buitengesloten->wie), 0u);
    }
    struct stat was {};
    ASSERT_EQ(::stat(pad.c_str(), &was), 0);
    char lijst[256];
    const ssize_t lengte = ::getxattr(pad.c_str(), ToegangslijstAttribuut, lijst, sizeof lijst);
    const std::string lijstWas = lengte > 0 ? std::string(lijst, static_cast<std::size_t>(lengte)) : "";

    std::vector<std::unique_ptr<Gluurder>> gluurders;
    std::vector<Gluurmomenten::Toeziener> toezieners;
    for (const Gebruiker* w : Iedereen)
        if (w->uid != g.opslaander->uid) {
            gluurders.push_back(std::make_unique<Gluurder>(*w));
            toezieners.push_back({gluurders.back().get(), voor.at(w->wie)});
        }
    // 0 saved and never opened, 1 opened at some moment, 2 the save failed,
    // 3 a moment not looked at, 4 refused for the rights and never opened,
    // 5 that, but once written
    const int uitkomst = Als(*g.opslaander, [&] {
        ::umask(022);
        Gluurmomenten systeem(toezieners, g.storing, was.st_gid);
        int fout = 0;
        try {
            SchrijfBestandVeilig((via / "klas.vlk").string(), "nieuw", systeem);
        } catch (const Bestandsfout& f) {
            std::fprintf(stderr, "%s\n", f.what());
            fout = f.code() == FoutRechten && f.what() == Fouttekst(FoutRechten) + (": " + (via / "klas.vlk").string())
                       ? 4
                       : 2;
        }
        std::string momenten;
        for (const auto& m : systeem.momenten)
            momenten += m + "; ";
        std::fprintf(stderr, "looked at: %s\n", momenten.c_str());
        if (!systeem.geopend.empty()) {
            std::fprintf(stderr, "opened at: %s\n", systeem.geopend.c_str());
            return 1;
        }
        const auto& m = systeem.momenten;
        const auto geschreven = std::find(m.begin(), m.end(), "written");
        if (fout == 4 && g.ongeschreven && geschreven != m.end())
            return 5;
        if (fout)
            return fout;
        // Made, its rights given, written, renamed: nothing gives it rights
        // once a byte is in it, but its mode where no list can be read.
        const bool modusNa = !g.storing.oudeLijst.empty() || g.storing.attribuutFout;
        const auto na = [&](const std::string& w) { return w == "written" || (modusNa && w == "fchmod"); };
        return m.size() >= 4 && m.front() == "made" && geschreven != m.end() && geschreven - m.begin() >= 2 &&
                       std::all_of(geschreven, m.end() - 1, na) && m.back() == "before the rename"
                   ? 0
                   : 3;
    });
    EXPECT_EQ(uitkomst, g.bewaard ? 0 : 4);
    // What a save could not remove, each opens that may: none of it may
    // read a byte.
    std::vector<fs::path> over;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path() != pad)
            over.push_back(e.path());
    if (g.storing.unlinkFout && !g.bewaard) {
        EXPECT_FALSE(over.empty());
    }
    for (const fs::path& bestand : over)
        for (const auto& t : toezieners)
            if (!(t.mag & Lezen))
                t.gluurder->Opent(bestand.string());
    for (const auto& t : toezieners)
        if (!(t.mag & Lezen)) {
            EXPECT_EQ(t.gluurder->Gelezen(), 0u) << t.gluurder->wie;
        }
    if (g.storing.unlinkFout)
        for (const fs::path& bestand : over)
            fs::remove(bestand);
    EXPECT_EQ(Inhoud(pad), g.bewaard ? "nieuw" : "oud");
    EXPECT_EQ(Wie(pad), voor);
    EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator()), 1);
    if (g.bewaard && g.opslaander->uid == was.st_uid) {
        struct stat st {};
        ASSERT_EQ(::stat(pad.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, was.st_uid);
        EXPECT_EQ(st.st_mode, was.st_mode);
        const auto& groepen = g.opslaander->groepen;
        if (!g.storing.groepVast && std::find(groepen.begin(), groepen.end(), was.st_gid) != groepen.end()) {
            EXPECT_EQ(st.st_gid, was.st_gid);
        }
    }
    if (!g.bewaard) {
        struct stat st {};
        ASSERT_EQ(::stat(pad.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, was.st_ino);
        EXPECT_EQ(st.st_uid, was.st_uid);
        EXPECT_EQ(st.st_gid, was.st_gid);
        EXPECT_EQ(st.st_mode, was.st_mode);
        const ssize_t n = ::getxattr(pad.c_str(), ToegangslijstAttribuut, lijst, sizeof lijst);
        EXPECT_EQ(n > 0 ? std::string(lijst, static_cast<std::size_t>(n)) : "", lijstWas);
    }
}

// An ext4 file system of its own, in an image file beside `op`, mounted
// there with `opties` for as long as it lives; where none can be made or
// mounted (no loop devices, no right to mount), `waarom` says so.
class Lusschijf {
public:
    Lusschijf(const fs::path& op, const std::string& opties) : op_(op)
    {
        fs::create_directories(op);
        const std::string beeld = op.string() + ".img";
        std::ofstream(beeld).close();
        fs::resize_file(beeld, 16 << 20);
        const std::string opdracht = "PATH=\"$PATH:/usr/sbin:/sbin\"; mkfs.ext4 -q -F '" + beeld +
                                     "' >/dev/null 2>&1 || exit 1; mount -o loop," + opties + " '" + beeld + "' '" +
                                     op.string() + "' >/dev/null 2>&1 || exit 2";
        const int r = std::system(opdracht.c_str());
        gekoppeld_ = r == 0;
        if (!gekoppeld_)
            waarom = WIFEXITED(r) && WEXITSTATUS(r) == 1 ? "mkfs.ext4 cannot make a file system here"
                                                          : "an ext4 image cannot be mounted here with " + opties;
    }
    ~Lusschijf()
    {
        if (gekoppeld_)
            ::umount2(op_.c_str(), MNT_DETACH);
    }
    Lusschijf(const Lusschijf&) = delete;
    Lusschijf& operator=(const Lusschijf&) = delete;

    bool gekoppeld() const { return gekoppeld_; }
    std::string waarom;

private:
    fs::path op_;
    bool gekoppeld_ = false;
};

const char* const Namen[] = {"its own path", "a relative link", "an absolute link"};

// The teacher saves a class file of her own group (Gebruikers), which keeps
// out a teacher of the section (Docenten), in a folder of the section
// without the set-group-id bit, on a mount that gives each new file its
// folder's group.
Gluurgeval Sectiemap(Storing storing)
{
    return {"a mount that gives the folder's group", &Collega, &Docent, Eigenaar.uid, Docenten, 0775, 0660, Gebruikers,
            false, {}, storing, true};
}

// The owner, whose own group is another than her file's, and who is also in
// the file server's group.
const Gebruiker Juf{"the owner", Eigenaar.uid, Gebruikers, {Gebruikers, Docenten, Anderen}};

}  // namespace

// While a save writes, its temporary file is never open to anyone the old
// file keeps out, at any moment before the rename: a user the folder's
// default list gives read and write on every new file, whom the old file
// (0640, no list of its own) keeps out, saved by its owner, also in a
// folder of another she may write but not list, and by a colleague of the
// group; a member of the file's group whom the old file's own list keeps
// out; a teacher of the section whom the class file's group keeps out, where
// the mount gives each new file the folder's group, the section's. Where a
// file server gives the new file a group of its own, one who is only in
// that group may open the first file made, which goes unwritten, but reads
// nothing of the new marks. Where the class file's attribute names cannot
// be listed, the save goes on with its list; where that list cannot be
// read, it is refused and nothing changes, also where the new file's list
// fails once as the old one's did and then answers, answers once the marks
// are written, fails otherwise, or tells of a list too large or of memory
// at any step of either read; so is a save whose new list cannot be read
// back after the bytes were written. Where no list can be read, ever, the
// save goes on with the old mode, given only after the write. The saver
// names the folder by its own path, and through a link of her own to it,
// relative and absolute. Each save that goes on leaves the same people
// reading and writing the file as before.
TEST_F(Rechten, TheTemporaryFileIsOpenToNoOneTheOldFileKeepsOut)
{
    if (const std::string waarom = WaaromGeenLijsten(tijdelijk.pad()); !waarom.empty())
        GTEST_SKIP() << waarom;
    // The owner saves a file whose own list keeps a member of its group out.
    const auto eigenLijst = [](std::string wat, Storing storing, bool bewaard) {
        return Gluurgeval{std::move(wat), &Eigenaar, &Collega, Eigenaar.uid, Docenten, 0771, 0660, Docenten, false,
                          Lijst(Rw, Rw, 0, {{R::Gebruiker, 0, Collega.uid}}, Rw), storing, bewaard};
    };
    // The owner saves a file of her group without a list of its own, which
    // keeps out one outside the group.
    const auto zonderLijst = [](std::string wat, Storing storing, bool bewaard) {
        return Gluurgeval{std::move(wat), &Eigenaar, &Buitenstaander, Eigenaar.uid, Docenten, 0771, 0660, Docenten,
                          false, {}, storing, bewaard};
    };
    std::vector<Gluurgeval> gevallen = {
        {"the folder's default list, saved by the owner", &Eigenaar, &Lijstgebruiker, Eigenaar.uid, Docenten, 0771,
         0640, Docenten, true, {}, {}, true},
        {"the folder's default list, saved by the owner, who may not list it", &Eigenaar, &Lijstgebruiker, 0, Docenten,
         0731, 0640, Docenten, true, {}, {}, true},
        {"the folder's default list, saved by a colleague", &Collega, &Lijstgebruiker, Eigenaar.uid, Docenten, 0771,
         0660, Docenten, true, {}, {}, true},
        eigenLijst("the file's own list keeps a member of its group out", {}, true),
        Sectiemap({.nieuweGroep = Docenten}),
        {"a file server gives the new file its own group", &Juf, &Buitenstaander, Eigenaar.uid, Docenten, 02775, 0640,
         Docenten, false, {}, {.nieuweGroep = Anderen}, true},
        // Where every read fails as the old file's did, the file system
        // keeps no list as far as a save can tell; until the marks are
        // written and a read of the new file's list still fails so, the
        // file grants no one but the saver anything. A read that answers
        // before, or once they are written, refuses the save.
        eigenLijst("its list cannot be read, the new file's fails so once, then answers",
                   {.oudeLijst = {EIO}, .nieuweLijst = {EIO, 0}}, false),
        eigenLijst("nothing of it can be read, the new file's list fails so until it is written",
                   {.namenFout = EIO, .oudeLijst = {EIO}, .leeg = EIO}, false),
        // A colleague's save gives the new file a list of its own, which
        // names the owner, before the bytes.
        {"nothing of it can be read, the new file's list fails so until it is written, saved by a colleague",
         &Collega, &Docent, Eigenaar.uid, Docenten, 0771, 0660, Docenten, false,
         Lijst(Rw, Rw, 0, {{R::Gebruiker, 0, Docent.uid}}, Rw), {.namenFout = EIO, .oudeLijst = {EIO}, .leeg = EIO},
         false},
        zonderLijst("nothing of it can be read, nor the new file's list",
                    {.namenFout = EIO, .oudeLijst = {EIO}, .nieuweLijst = {EIO}}, true),
        eigenLijst("its list cannot be read, the new file's fails otherwise",
                   {.oudeLijst = {EIO}, .nieuweLijst = {EACCES}}, false),
        eigenLijst("the new file's list cannot be read back once written", {.nieuweLijst = {0, EIO}}, false),
        // A list too large for the first read is there, whatever the
        // question of its size answers then.
        eigenLijst("its list is too large, and its size cannot be asked",
                   {.oudeLijst = {ERANGE, EIO}, .nieuweLijst = {EIO}}, false),
        eigenLijst("its list is too large, and the read after its size fails",
                   {.oudeLijst = {ERANGE, 0, EIO}, .nieuweLijst = {EIO}}, false),
    };
    for (const int fout : {EIO, ENOMEM, E2BIG}) {
        const std::string wat = std::string(", ") + std::strerror(fout);
        gevallen.push_back(eigenLijst("the names of its attributes cannot be listed" + wat, {.namenFout = fout}, true));
        gevallen.push_back(eigenLijst("its list cannot be read" + wat, {.oudeLijst = {fout}}, false));
        gevallen.push_back(eigenLijst("neither" + wat, {.namenFout = fout, .oudeLijst = {fout}}, false));
    }
    for (const int fout : {ENOMEM, E2BIG, ERANGE}) {
        gevallen.push_back(eigenLijst(std::string("neither list can be read, ") + std::strerror(fout),
                                      {.oudeLijst = {fout}, .nieuweLijst = {fout}}, false));
        // Its list cannot be read, nor the new file's, but one read of the
        // new file's meets this failure first: made, with its rights, written
        // and with its mode. (Once it has its mode, a list the old file hid
        // would have let its outsider in already.)
        for (std::size_t lezing = 0; lezing < 4; ++lezing) {
            std::vector<int> nieuw(lezing, EIO);
            nieuw.insert(nieuw.end(), {fout, EIO});
            gevallen.push_back(zonderLijst("its list cannot be read, the new file's read " +
                                               std::to_string(lezing + 1) + " meets " + std::strerror(fout),
                                           {.oudeLijst = {EIO}, .nieuweLijst = nieuw}, false));
        }
    }
    int n = 0;
    for (const auto& g : gevallen)
        for (const Naam naam : {Naam::Eigen, Naam::RelatieveKoppeling, Naam::AbsoluteKoppeling}) {
            SCOPED_TRACE(g.wat + ", the folder named by " + Namen[static_cast<int>(naam)]);
            Gluren(g, tijdelijk.pad(), naam, std::to_string(n++));
        }
}

// Whichever group a file server gives the temporary file (the old file's,
// the saver's, a third), no one may open it for more than the old file gave
// them at any moment but the first file made, which goes unwritten where its
// group is not the old one's: for every reading and writing the old file
// gives its group and everyone else, and a list that gives its group less
// than everyone else. The saved file ends with the old rights. The same
// where no access list can be read or set and the file keeps the group the
// server gave it: it is saved where that is the old group or the old file
// gives its group what it gives everyone else, else refused before a byte
// is written.
TEST_F(Rechten, WhicheverGroupTheServerGivesTheTemporaryFileGrantsNoOneMore)
{
    if (const std::string waarom = WaaromGeenLijsten(tijdelijk.pad()); !waarom.empty())
        GTEST_SKIP() << waarom;
    std::vector<Gluurgeval> gevallen;
    const auto geval = [&](const std::string& wat, mode_t modus, Toegangslijst lijst, bool blind) {
        for (const auto& [groep, welke] : {std::pair{Docenten, "the old one"}, {Gebruikers, "the saver's"},
                                           {Anderen, "a third"}}) {
            const bool bewaard = !blind || groep == Docenten || ((modus >> 3) & 7) == (modus & 7);
            gevallen.push_back({wat + ", the server gives the group " + welke, &Juf, nullptr, Eigenaar.uid, Docenten,
                                02775, modus, Docenten, false, lijst,
                                {.nieuweGroep = groep, .attribuutFout = blind ? EIO : 0, .groepVast = blind}, bewaard,
                                !bewaard});
        }
    };
    for (const bool blind : {false, true})
        for (const mode_t groep : {0, 2, 4, 6})
            for (const mode_t overig : {0, 2, 4, 6})
                geval("mode 06" + std::to_string(groep) + std::to_string(overig) +
                          (blind ? ", no list, the group kept" : ""),
                      0600 | groep << 3 | overig, {}, blind);
    geval("a list whose group gets less than everyone else", 0664,
          Lijst(Rw, 0, Lezen, {{R::Gebruiker, Rw, Lijstgebruiker.uid}}, Rw), false);
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Gluren(g, tijdelijk.pad(), Naam::Eigen, std::to_string(n++));
    }
}

// The owner, outside her file's group.
const Gebruiker JufBuiten{"the owner", Eigenaar.uid, Gebruikers, {Gebruikers}};

// Where no access list can be read or set, the mode the temporary file gets
// after the write is judged before it, as the file shows its owner and
// group. The owner saves a file of Docenten in a folder of Gebruikers, her
// own group; the temporary file keeps hers where she is outside Docenten,
// or where the mount answers a change of group but makes none: only where
// the old file gives its group what it gives everyone else can a mode grant
// each what it did, and any other save is refused before a byte is written,
// no one the old file keeps out opening what holds a mark at any moment,
// also where the temporary file cannot be removed. Where the file gets the
// old group, as its maker's or given by her, it is saved with the old
// owner, group and mode.
TEST_F(Rechten, WhereNoListCanBeReadTheModeIsJudgedBeforeTheMarks)
{
    std::vector<Gluurgeval> gevallen;
    for (const mode_t groep : {0, 2, 4, 6})
        for (const mode_t overig : {0, 2, 4, 6}) {
            const mode_t modus = 0600 | groep << 3 | overig;
            const bool gelijk = groep == overig;
            const auto geval = [&](const std::string& hoe, const Gebruiker& opslaander, gid_t mapgroep,
                                   Storing storing, bool bewaard) {
                gevallen.push_back({"mode 06" + std::to_string(groep) + std::to_string(overig) + ", " + hoe,
                                    &opslaander, nullptr, Eigenaar.uid, mapgroep, 0755, modus, Docenten, false, {},
                                    std::move(storing), bewaard, !bewaard});
            };
            geval("the saver outside its group", JufBuiten, Gebruikers, {.attribuutFout = EIO}, gelijk);
            geval("a mount that keeps the saver's group", Juf, Gebruikers, {.attribuutFout = EIO, .groepVast = true},
                  gelijk);
            if (!gelijk) {
                geval("the saver outside its group, no file removed", JufBuiten, Gebruikers,
                      {.attribuutFout = EIO, .unlinkFout = EIO}, false);
                geval("a mount that keeps the saver's group, no file removed", Juf, Gebruikers,
                      {.attribuutFout = EIO, .groepVast = true, .unlinkFout = EIO}, false);
            }
            geval("the saver's own group", Eigenaar, Docenten, {.attribuutFout = EIO}, true);
            geval("the group given by the saver", Juf, Gebruikers, {.attribuutFout = EIO}, true);
        }
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Gluren(g, tijdelijk.pad(), Naam::Eigen, std::to_string(n++));
    }
}

// A mount that adds permission bits of its own: to each file it makes (a
// file server that forces them on new files), with access lists readable
// and with none; or to every mode it is given, also both ways. The owner
// saves a file of her own group. Where the added bits let in someone the old
// file keeps out, the save is refused before a byte is written, also where
// the temporary file cannot be removed, and no one the old file keeps out
// reads a byte of whatever they opened at any moment; where the old file
// grants those bits already, it is saved with its owner, group and mode,
// its set-id bits too.
TEST_F(Rechten, BitsAMountAddsOpenTheMarksToNoOneTheOldFileKeepsOut)
{
    if (const std::string waarom = WaaromGeenLijsten(tijdelijk.pad()); !waarom.empty())
        GTEST_SKIP() << waarom;
    std::vector<Gluurgeval> gevallen;
    for (const mode_t groep : {0, 2, 4, 6})
        for (const mode_t overig : {0, 2, 4, 6})
            for (const mode_t bits : {0004, 0040, 0044}) {
                const mode_t modus = 0600 | groep << 3 | overig;
                const bool bewaard = (bits & ~modus) == 0;
                const auto geval = [&](const std::string& hoe, Storing storing) {
                    char wat[64];
                    std::snprintf(wat, sizeof wat, "mode %04o, bits %03o added ", static_cast<unsigned>(modus),
                                  static_cast<unsigned>(bits));
                    gevallen.push_back({wat + hoe, &Eigenaar, nullptr, Eigenaar.uid, Docenten, 0755, modus, Docenten,
                                        false, {}, storing, bewaard, !bewaard});
                    if (!bewaard) {
                        Gluurgeval vast = gevallen.back();
                        vast.wat += ", no file removed";
                        vast.storing.unlinkFout = EIO;
                        gevallen.push_back(std::move(vast));
                    }
                };
                geval("at the make", {.aanmaakBits = bits});
                geval("at the make, no list readable", {.attribuutFout = EIO, .aanmaakBits = bits});
                geval("to every mode", {.modusBits = bits});
                geval("to every mode, no list readable", {.attribuutFout = EIO, .modusBits = bits});
            }
    // Bits the old file grants already, where its owner's alone show them:
    // its set-user-id bit stays.
    gevallen.push_back({"mode 04644, bits 044 added to every mode, no list readable", &Eigenaar, nullptr, Eigenaar.uid,
                        Docenten, 0755, 04644, Docenten, false, {}, {.attribuutFout = EIO, .modusBits = 0044}, true});
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Gluren(g, tijdelijk.pad(), Naam::Eigen, std::to_string(n++));
    }
}

// Where no list can be read, the mode judged is given once after the write,
// also where the file then shows another (the mount adds the group's search
// bit to every mode, as bindfs --chmod-filter=g+x): a member of the group of
// root's file (0660) saves it, and the same people may read and write it.
TEST_F(Rechten, WhereTheModeFollowsTheWriteItIsGivenOnce)
{
    const fs::path pad = Klas(0771, false, "map");
    ASSERT_EQ(::chown(pad.c_str(), 0, 0), 0);
    const auto voor = Wie(pad);
    const Gebruiker lid{"a member of root's group", 1007, Gebruikers, {Gebruikers, Docenten, 0}};
    EXPECT_EQ(Als(lid,
                  [&] {
                      Gluurmomenten systeem({}, {.attribuutFout = EIO, .modusBits = 010}, 0);
                      try {
                          SchrijfBestandVeilig(pad.string(), "nieuw", systeem);
                      } catch (const Bestandsfout& f) {
                          std::fprintf(stderr, "%s\n", f.what());
                          return 99;
                      }
                      const auto& m = systeem.momenten;
                      return static_cast<int>(std::count(std::find(m.begin(), m.end(), "written"), m.end(), "fchmod"));
                  }),
              1);
    EXPECT_EQ(Inhoud(pad), "nieuw");
    EXPECT_EQ(Wie(pad), voor);
}

// The same on a real mount that gives each new file its folder's group
// (ext4 mounted with grpid), where one can be made.
TEST_F(Rechten, WhereTheMountGivesTheFoldersGroupTheTemporaryFileIsOpenToNoOneTheOldFileKeepsOut)
{
    const Lusschijf schijf(tijdelijk.pad() / "grpid", "grpid");
    if (!schijf.gekoppeld())
        GTEST_SKIP() << schijf.waarom;
    // The mount gives the folder's group, not the maker's.
    const fs::path proef = tijdelijk.pad() / "grpid" / "proef";
    fs::create_directory(proef);
    ASSERT_EQ(::chown(proef.c_str(), 0, Docenten), 0);
    ASSERT_EQ(::chmod(proef.c_str(), 0755), 0);
    std::ofstream(proef / "nieuw") << "";
    struct stat st {};
    ASSERT_EQ(::stat((proef / "nieuw").c_str(), &st), 0);
    ASSERT_EQ(st.st_gid, Docenten);

    int n = 0;
    for (const Naam naam : {Naam::Eigen, Naam::RelatieveKoppeling, Naam::AbsoluteKoppeling}) {
        SCOPED_TRACE(std::string("the folder named by ") + Namen[static_cast<int>(naam)]);
        Gluren(Sectiemap({}), tijdelijk.pad() / "grpid", naam, std::to_string(n++));
    }
}
