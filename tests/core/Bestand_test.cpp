#include "core/Bestand.h"
#include "core/Cijferbestand.h"
#include "core/Fout.h"
#include "core/Instellingen.h"
#include "core/Tekst.h"

#include "Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <tuple>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

class BestandTest : public ::testing::Test {
protected:
    Tijdelijkemap tijdelijk;
    const fs::path map = tijdelijk.pad();
};

TEST_F(BestandTest, LinesSplitOnCrLfAndLfAndKeepALastOpenLine)
{
    const auto pad = (map / "a.txt").string();
    SchrijfBestandVeilig(pad, "een\r\ntwee\ndrie");
    EXPECT_EQ(LeesRegels(pad), (std::vector<std::string>{"een", "twee", "drie"}));
}

TEST_F(BestandTest, BinaryAndOverlongFilesAreRefused)
{
    const auto pad = (map / "b.bin").string();
    SchrijfBestandVeilig(pad, std::string("ab\0cd\r\n", 7));
    try {
        LeesRegels(pad);
        FAIL();
    } catch (const Bestandsfout& f) {
        EXPECT_EQ(f.code(), FoutVerkeerdBestand);
    }
    SchrijfBestandVeilig(pad, std::string(5000, 'x'));
    EXPECT_THROW(LeesRegels(pad), Bestandsfout);
    EXPECT_THROW(LeesRegels((map / "ontbreekt").string()), Bestandsfout);
    EXPECT_THROW(LeesRegels(map.string()), Bestandsfout);
}

// The grade file's reader takes the lines as places in the file's text: the
// same lines as LeesRegels gives, and the same refusals.
TEST_F(BestandTest, LinePlacesAreTheLinesOfTheText)
{
    const auto pad = (map / "c.txt").string();
    for (const std::string& tekst : {std::string(""), std::string("een"), std::string("een\r\n"),
                                    std::string("een\r\ntwee\n\r\n\ndrie\r"), std::string("\r\n\r\n"),
                                    std::string(4096, 'x') + "\r\nkort"}) {
        SCOPED_TRACE(tekst.substr(0, 20));
        SchrijfBestandVeilig(pad, tekst);
        const std::string inhoud = LeesInhoud(pad);
        EXPECT_EQ(inhoud, tekst);
        std::vector<Regelplaats> plaatsen;
        RegelsVan(inhoud, plaatsen, pad);
        std::vector<std::string> regels;
        for (const Regelplaats& r : plaatsen)
            regels.push_back(inhoud.substr(r.begin, r.lengte));
        EXPECT_EQ(regels, LeesRegels(pad));
    }
    for (const std::string& fout : {std::string("een\r\ntw\0ee\r\n", 12), std::string("een\r\n\0", 6),
                                   std::string(4097, 'x'), "een\r\n" + std::string(4097, 'x') + "\r\n"}) {
        std::vector<Regelplaats> plaatsen;
        try {
            RegelsVan(fout, plaatsen, pad);
            FAIL() << fout.substr(0, 20);
        } catch (const Bestandsfout& f) {
            EXPECT_EQ(f.code(), FoutVerkeerdBestand);
        }
    }
}

// Control bytes inside the lines of a whole text become blanks where they
// stand, wherever a line end falls (in a block the text is read in, across
// its edge, at the very end): the lines split as before, each as a line of
// its own is blanked.
TEST(Stuurtekens, InsideTheLinesOfATextTheyBecomeBlanks)
{
    const std::string pad = "tekst";
    const char bytes[] = {'\r', '\n', '\t', '\x7F'};
    for (const std::size_t lengte : {std::size_t{64}, std::size_t{65}, std::size_t{130}}) {
        for (const std::size_t i : {0, 1, 62, 63, 64, 65, 126, 127, 128, 129})
            for (const std::size_t j : {0, 1, 62, 63, 64, 65, 126, 127, 128, 129})
                for (const char a : bytes)
                    for (const char b : bytes) {
                        if (i >= lengte || j >= lengte || i == j)
                            continue;
                        std::string tekst(lengte, 'x');
                        tekst[i] = a;
                        tekst[j] = b;
                        std::vector<Regelplaats> voor, na;
                        RegelsVan(tekst, voor, pad);
                        std::string blank = tekst;
                        StuurtekensInRegelsBlanco(blank);
                        RegelsVan(blank, na, pad);
                        ASSERT_EQ(na.size(), voor.size());
                        for (std::size_t k = 0; k < voor.size(); ++k) {
                            std::string regel = tekst.substr(voor[k].begin, voor[k].lengte);
                            StuurtekensBlanco(regel);
                            ASSERT_EQ(blank.substr(na[k].begin, na[k].lengte), regel)
                                << lengte << " " << i << " " << j << " " << int(a) << " " << int(b);
                        }
                        ASSERT_EQ(std::count(blank.begin(), blank.end(), '\n'),
                                  std::count(tekst.begin(), tekst.end(), '\n'));
                    }
    }
    std::string nul("a\0\x01\r", 4);
    StuurtekensInRegelsBlanco(nul);
    EXPECT_EQ(nul, std::string("a\0 \r", 4));  // NUL stays for RegelsVan to refuse
}

TEST_F(BestandTest, AFailedWriteLeavesTheOldFile)
{
    const auto pad = (map / "c.txt").string();
    SchrijfBestandVeilig(pad, "oud\r\n");
    if (::geteuid() != 0) {  // root writes anywhere, so only a plain user sees the refusal
        fs::permissions(map, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(SchrijfBestandVeilig(pad, "nieuw\r\n"), Bestandsfout);
        fs::permissions(map, fs::perms::owner_all);
    }
    EXPECT_THROW(SchrijfBestandVeilig((map / "geen/map/d.txt").string(), "x"), Bestandsfout);
    EXPECT_EQ(LeesRegels(pad), std::vector<std::string>{"oud"});
    // No temporary file is left behind.
    int n = 0;
    for (auto& e : fs::directory_iterator(map))
        (void)e, ++n;
    EXPECT_EQ(n, 1);
}

namespace {

std::string Lees(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name in the folder but the ones given: what a save left behind.
std::vector<std::string> Overige(const fs::path& map, std::initializer_list<std::string> bekend)
{
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(map)) {
        const auto naam = e.path().filename().string();
        if (std::find(bekend.begin(), bekend.end(), naam) == bekend.end())
            r.push_back(naam);
    }
    return r;
}

}  // namespace

// A link to a file elsewhere (a shared drive, say) is saved through: the
// link stays a link and the file it names gets the new bytes.
TEST_F(BestandTest, ASymbolicLinkIsSavedThrough)
{
    fs::create_directories(map / "gedeeld");
    const auto doel = map / "gedeeld" / "klas.vlk";
    struct Geval {
        const char* wat;
        std::vector<std::pair<std::string, fs::path>> links;  // name in map -> what it points to
    };
    const Geval gevallen[] = {
        {"absolute", {{"link.vlk", doel}}},
        {"relative", {{"link.vlk", fs::path("gedeeld") / "klas.vlk"}}},
        {"chain", {{"link.vlk", "tussen.vlk"}, {"tussen.vlk", doel}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        std::ofstream(doel, std::ios::binary) << "oud\r\n";
        for (const auto& [naam, naar] : g.links)
            fs::create_symlink(naar, map / naam);

        SchrijfBestandVeilig((map / "link.vlk").string(), "nieuw\r\n");
        EXPECT_EQ(Lees(doel), "nieuw\r\n");
        for (const auto& [naam, naar] : g.links) {
            EXPECT_TRUE(fs::is_symlink(map / naam));
            EXPECT_EQ(fs::read_symlink(map / naam), naar);
        }
        EXPECT_TRUE(Overige(map / "gedeeld", {"klas.vlk"}).empty());
        for (const auto& [naam, naar] : g.links)
            fs::remove(map / naam);
        EXPECT_TRUE(Overige(map, {"gedeeld"}).empty());
    }
}

// The temporary name does not grow with the target's, so every name the
// system allows can be saved.
TEST_F(BestandTest, ALongNameIsSavedAndTheTemporaryNameIsShort)
{
    const std::string naam = std::string(246, 'n') + ".vlk";
    ASSERT_EQ(naam.size(), 250u);
    SchrijfBestandVeilig((map / naam).string(), "lang\r\n");
    EXPECT_EQ(LeesRegels((map / naam).string()), std::vector<std::string>{"lang"});
    EXPECT_TRUE(Overige(map, {naam}).empty());

    EXPECT_LE(TijdelijkeNaam(naam, 7).size(), 49u);
    EXPECT_EQ(TijdelijkeNaam(naam, 7).front(), '.');
    EXPECT_NE(TijdelijkeNaam("a.vlk", 7), TijdelijkeNaam("b.vlk", 7));
    EXPECT_NE(TijdelijkeNaam("a.vlk", 7), TijdelijkeNaam("a.vlk", 8));
}

// A save killed part-way leaves at most its one temporary file, and the next
// save removes it.
TEST_F(BestandTest, AKilledSaveLeavesAtMostOneTemporaryFile)
{
    const auto pad = map / "klas.vlk";
    const std::string a(200000, 'a'), b(200000, 'b');
    SchrijfBestandVeilig(pad.string(), a);

    // Left by a save without a mark that never finished, an hour ago; one of
    // a moment ago may be another machine's living save.
    const auto halfOud = map / TijdelijkeNaam("klas.vlk", 1);
    std::ofstream(halfOud, std::ios::binary) << "half";
    const timespec uurGeleden[2] = {{std::time(nullptr) - 3700, 0}, {std::time(nullptr) - 3700, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, halfOud.c_str(), uurGeleden, 0), 0);
    SchrijfBestandVeilig(pad.string(), b);
    EXPECT_EQ(Lees(pad), b);
    EXPECT_TRUE(Overige(map, {"klas.vlk"}).empty());
    std::ofstream(halfOud, std::ios::binary) << "half";
    SchrijfBestandVeilig(pad.string(), b);
    EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>{halfOud.filename().string()});
    fs::remove(halfOud);

    // Saves really killed at random moments.
    std::srand(1);
    std::size_t meest = 0;
    for (int i = 0; i < 100; ++i) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (int n = 0; n < 10000; ++n)
                SchrijfBestandVeilig(pad.string(), n % 2 ? a : b);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(std::rand() % 4000));
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        meest = std::max(meest, Overige(map, {"klas.vlk"}).size());
        const auto inhoud = Lees(pad);
        ASSERT_TRUE(inhoud == a || inhoud == b) << "torn file after kill " << i;
    }
    EXPECT_LE(meest, 1u);
    SchrijfBestandVeilig(pad.string(), a);
    EXPECT_TRUE(Overige(map, {"klas.vlk"}).empty());
}

namespace {

// The real calls, with one of them failing; records each call of a save in
// order and what was opened and closed. Besides, it can refuse to open the
// folder, say that the first temporary names tried are another save's, or
// fail only the folder's sync.
class Storing : public Bestandssysteem {
public:
    // SchrijftNiets: a write that returns 0, as some network and user-space
    // file systems answer.
    enum Oproep { Geen, Write, SchrijftNiets, Fchmod, Fsync, Close, Rename };
    Storing(Oproep faalt, int fout) : faalt_(faalt), fout_(fout) {}

    int open(const char* pad, int vlaggen, mode_t modus) override
    {
        const bool isMap = (vlaggen & O_DIRECTORY) != 0;
        oproepen_.push_back(isMap ? "open map" : "open tijdelijk");
        if (!isMap)
            tijdelijk_.push_back(fs::path(pad).filename().string());
        if (isMap && mapFout_)
            return Faal(mapFout_);
        if (!isMap && anderman_ > 0) {
            --anderman_;
            return Faal(EEXIST);
        }
        const int fd = Bestandssysteem::open(pad, vlaggen, modus);
        if (fd >= 0)
            open_.push_back(fd);
        if (isMap)
            map_ = fd;
        return fd;
    }
    ssize_t write(int fd, const void* data, std::size_t n) override
    {
        if (oproepen_.back() != "write")
            oproepen_.push_back("write");
        if (faalt_ == SchrijftNiets) {
            if (nietsGeschreven_++ == 0)
                return 0;
            ADD_FAILURE() << "written again after a write that wrote nothing";  // it would loop for ever
            return Faal(ENOSPC);
        }
        return faalt_ == Write ? Faal(fout_) : Bestandssysteem::write(fd, data, n);
    }
    int fchmod(int fd, mode_t modus) override
    {
        oproepen_.push_back("fchmod");
        return faalt_ == Fchmod ? Faal(fout_) : Bestandssysteem::fchmod(fd, modus);
    }
    int fsync(int fd) override
    {
        oproepen_.push_back(fd == map_ ? "fsync map" : "fsync bestand");
        if (fd == map_ && mapSyncFout_)
            return Faal(mapSyncFout_);
        return faalt_ == Fsync ? Faal(fout_) : Bestandssysteem::fsync(fd);
    }
    int close(int fd) override
    {
        oproepen_.push_back(fd == map_ ? "close map" : "close bestand");
        const int r = Bestandssysteem::close(fd);
        if (r == 0)
            std::erase(open_, fd);
        return faalt_ == Close ? Faal(fout_) : r;  // as NFS reports a lost write only at the close
    }
    int rename(const char* van, const char* naar) override
    {
        oproepen_.push_back("rename");
        return faalt_ == Rename ? Faal(fout_) : Bestandssysteem::rename(van, naar);
    }
    int unlink(const char* pad) override
    {
        const std::string naam = fs::path(pad).filename().string();
        const bool eigen = std::find(tijdelijk_.begin(), tijdelijk_.end(), naam) != tijdelijk_.end();
        oproepen_.push_back(eigen ? "unlink tijdelijk" : "unlink");
        verwijderd_.push_back(naam);
        return Bestandssysteem::unlink(pad);
    }

    std::vector<int> open_;
    std::vector<std::string> oproepen_{""};
    std::vector<std::string> tijdelijk_;   // the temporary names tried
    std::vector<std::string> verwijderd_;  // the names removed
    int mapFout_ = 0;      // the folder's open fails so
    int mapSyncFout_ = 0;  // the folder's sync fails so
    int anderman_ = 0;     // temporary names tried that exist already

    // The calls in order.
    std::vector<std::string> Oproepen() const { return {oproepen_.begin() + 1, oproepen_.end()}; }
    int Aantal(const std::string& oproep) const
    {
        return static_cast<int>(std::count(oproepen_.begin(), oproepen_.end(), oproep));
    }

private:
    int Faal(int fout)
    {
        errno = fout;
        return -1;
    }
    Oproep faalt_;
    int fout_;
    int map_ = -1;
    int nietsGeschreven_ = 0;
};

}  // namespace

namespace {

// Where a save writes: a folder it may list, or one it may write but not
// read.
struct Schrijfwijze {
    const char* wat;
    int mapFout;
};
constexpr Schrijfwijze Schrijfwijzen[] = {{"listed", 0}, {"not listed", EACCES}};

}  // namespace

// Whichever call fails, in each way, the error is the system's, the old file
// stays, the temporary file is closed before it goes (a file system that
// writes a file back at its close would bring it back) and no file is left
// open. A write that writes nothing fails as an I/O error rather than being
// tried for ever. A mode that cannot be given leaves the new file as the
// umask made it, where the old one was open to more: a change of who may
// read or write it, refused with the program's own description.
TEST_F(BestandTest, AFailingCallClosesAndRemovesEverything)
{
    const auto pad = map / "klas.vlk";
    SchrijfBestandVeilig(pad.string(), "oud\r\n");
    ASSERT_EQ(::chmod(pad.c_str(), 0666), 0);
    const mode_t masker = ::umask(022);
    const std::tuple<Storing::Oproep, int, const char*> gevallen[] = {
        {Storing::Write, ENOSPC, "Geen ruimte meer op het apparaat"},
        {Storing::SchrijftNiets, 0, "Invoer-/uitvoerfout"},
        {Storing::Fchmod, EPERM, Fouttekst(FoutRechten)},
        {Storing::Fsync, EIO, "Invoer-/uitvoerfout"},
        {Storing::Close, EIO, "Invoer-/uitvoerfout"},
        {Storing::Rename, EXDEV, "Ongeldige koppeling tussen apparaten"}};
    for (const auto& wijze : Schrijfwijzen) {
        for (const auto& [oproep, fout, omschrijving] : gevallen) {
            SCOPED_TRACE(std::string(wijze.wat) + " " + std::to_string(oproep));
            Storing systeem(oproep, fout);
            systeem.mapFout_ = wijze.mapFout;
            try {
                SchrijfBestandVeilig(pad.string(), "nieuw\r\n", systeem);
                ADD_FAILURE() << "no error";
            } catch (const Bestandsfout& f) {
                EXPECT_EQ(std::string(f.what()), omschrijving + (": " + pad.string()));
                EXPECT_EQ(dynamic_cast<const OnzekerOpgeslagen*>(&f), nullptr);
            }
            const auto& o = systeem.oproepen_;
            const auto weg = std::find(o.begin(), o.end(), "unlink tijdelijk");
            ASSERT_NE(weg, o.end());
            EXPECT_EQ(std::count(o.begin(), weg, "close bestand"), 1);
            EXPECT_EQ(std::count(weg, o.end(), "close bestand"), 0);
            EXPECT_TRUE(systeem.open_.empty());
            for (int fd : systeem.open_)
                EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
            EXPECT_EQ(Lees(pad), "oud\r\n");
            EXPECT_TRUE(Overige(map, {"klas.vlk"}).empty());
        }
    }
    ::umask(masker);
}

// An existing file keeps its permissions, whatever the umask; a new one gets
// the usual ones.
TEST_F(BestandTest, AnExistingFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes)
{
    const mode_t masker = ::umask(022);
    const auto modus = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    };
    for (const auto& wijze : Schrijfwijzen) {
        SCOPED_TRACE(wijze.wat);
        Storing systeem(Storing::Geen, 0);
        systeem.mapFout_ = wijze.mapFout;
        ::umask(022);
        fs::remove(map / "nieuw.vlk");
        SchrijfBestandVeilig((map / "nieuw.vlk").string(), "x", systeem);
        EXPECT_EQ(modus(map / "nieuw.vlk"), 0644u);
        std::ofstream(map / "gedeeld.vlk") << "oud";
        ::chmod((map / "gedeeld.vlk").c_str(), 0664);
        ::umask(077);
        SchrijfBestandVeilig((map / "gedeeld.vlk").string(), "nieuw", systeem);
        EXPECT_EQ(modus(map / "gedeeld.vlk"), 0664u);
    }
    ::umask(masker);
}

// Once renamed, the save syncs the folder it opened, so that the new name
// survives a power cut. A folder that cannot be opened or synced is no
// error; an I/O error of its sync is, one that says the bytes are in place.
TEST_F(BestandTest, TheFolderIsSyncedAfterTheRename)
{
    const auto pad = map / "klas.vlk";
    const struct {
        int mapFout, syncFout;
        const char* fout;  // nullptr: saved
    } gevallen[] = {
        {0, 0, nullptr},          {EACCES, 0, nullptr}, {0, EINVAL, nullptr},
        {0, EROFS, nullptr},      {0, EBADF, nullptr},  {0, EIO, "Invoer-/uitvoerfout"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.mapFout) + " " + std::to_string(g.syncFout));
        Storing systeem(Storing::Geen, 0);
        systeem.mapFout_ = g.mapFout;
        systeem.mapSyncFout_ = g.syncFout;
        try {
            SchrijfBestandVeilig(pad.string(), "nieuw " + std::to_string(g.syncFout), systeem);
            EXPECT_EQ(g.fout, nullptr);
        } catch (const Bestandsfout& f) {
            EXPECT_EQ(std::string(f.what()), (g.fout ? g.fout : "") + (": " + pad.string()));
            EXPECT_NE(dynamic_cast<const OnzekerOpgeslagen*>(&f), nullptr);  // says the bytes are in place
        }
        auto o = systeem.Oproepen();
        const auto rename = std::find(o.begin(), o.end(), "rename");
        ASSERT_NE(rename, o.end());
        const std::vector<std::string> na(rename + 1, o.end());
        const std::vector<std::string> gesynct = {"fsync map", "close map"};
        EXPECT_EQ(na, g.mapFout ? std::vector<std::string>() : gesynct);
        EXPECT_EQ(systeem.Aantal("open map"), 1);
        // The new bytes are in place, also when the folder's sync failed.
        EXPECT_EQ(Lees(pad), "nieuw " + std::to_string(g.syncFout));
        EXPECT_TRUE(systeem.open_.empty());
        EXPECT_TRUE(Overige(map, {"klas.vlk"}).empty());
    }
}

// Every save writes a temporary file of its own, whether it may list the
// folder or not: a name with this process's mark, never one that exists
// (another save's), which it leaves alone; under 100 bytes also for the
// longest target name. It removes nothing.
TEST_F(BestandTest, EverySaveWritesATemporaryFileOfItsOwn)
{
    const std::string naam = std::string(246, 'n') + ".vlk";
    const auto pad = map / naam;
    Bestandssysteem echt;
    Procesmerk eigen;
    ASSERT_TRUE(EigenProcesmerk(echt, eigen));
    const auto ander = map / TijdelijkeNaam(naam, eigen, 99);  // another save of this very process
    const std::string gemerkt = TijdelijkeNaam(naam, eigen, 0);
    const std::string stam = gemerkt.substr(0, gemerkt.size() - 20);  // all but the save's own part
    for (const auto& wijze : Schrijfwijzen) {
        SCOPED_TRACE(wijze.wat);
        SchrijfBestandVeilig(pad.string(), "oud");
        std::ofstream(ander, std::ios::binary) << "van een andere save";
        Storing systeem(Storing::Geen, 0);
        systeem.mapFout_ = wijze.mapFout;
        systeem.anderman_ = 2;
        ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "nieuw", systeem));
        EXPECT_EQ(Lees(pad), "nieuw");
        EXPECT_EQ(Lees(ander), "van een andere save");
        EXPECT_TRUE(systeem.verwijderd_.empty());
        ASSERT_EQ(systeem.tijdelijk_.size(), 3u);
        for (const std::string& t : systeem.tijdelijk_) {
            EXPECT_TRUE(t.starts_with(stam)) << t;
            EXPECT_LT(t.size(), 100u);
        }
        EXPECT_NE(systeem.tijdelijk_[0], systeem.tijdelijk_[1]);
        EXPECT_NE(systeem.tijdelijk_[1], systeem.tijdelijk_[2]);
        EXPECT_TRUE(systeem.open_.empty());
        EXPECT_EQ(Overige(map, {naam}), std::vector<std::string>{ander.filename().string()});
        fs::remove(ander);
    }
}

namespace {

// The number of a process that has ended and been waited for, or -1.
pid_t GeendigdProces()
{
    const pid_t p = ::fork();
    if (p == 0)
        ::_exit(0);
    return p > 0 && ::waitpid(p, nullptr, 0) == p ? p : -1;
}

// The real calls, but the processes in `verborgen` are hidden as /proc hides
// another user's: their stat cannot be read, and kill answers for them as
// given (0: it lives, EPERM: another user's, ESRCH: gone). The folder may be
// one that cannot be listed.
class Verborgen : public Bestandssysteem {
public:
    int kill(pid_t pid, int signaal) override
    {
        const auto i = verborgen.find(pid);
        if (i == verborgen.end())
            return Bestandssysteem::kill(pid, signaal);
        errno = i->second;
        return i->second ? -1 : 0;
    }
    int leesbestand(const char* pad, std::string& inhoud) override
    {
        for (const auto& [pid, fout] : verborgen)
            if (pad == "/proc/" + std::to_string(pid) + "/stat") {
                errno = ENOENT;
                return -1;
            }
        return Bestandssysteem::leesbestand(pad, inhoud);
    }
    int leesmap(int pad, std::string_view begin, std::vector<std::string>& namen) override
    {
        if (onleesbaar) {
            errno = EACCES;
            return -1;
        }
        return Bestandssysteem::leesmap(pad, begin, namen);
    }
    std::map<pid_t, int> verborgen;
    bool onleesbaar = false;
};

}  // namespace

// Every save first lists its folder where it may and removes what killed
// saves left where their saver is provably gone: a file whose mark says its
// process was of this running system and is gone, or one that stood
// unchanged for an hour, whatever file it was a save of. A file of a process
// that may live (this one, another, one /proc hides), of another boot,
// machine or namespace, or without a mark stays while it is young; a file of
// the user always. In a folder it may not list, everything stays.
TEST_F(BestandTest, ASaveRemovesWhatSavesOfGoneProcessesLeft)
{
    Bestandssysteem echt;
    Procesmerk eigen;
    ASSERT_TRUE(EigenProcesmerk(echt, eigen));
    const pid_t dood = GeendigdProces();
    ASSERT_GT(dood, 0);
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t slaper = ::fork();  // a process that lives, saving too
    ASSERT_GE(slaper, 0);
    if (slaper == 0) {
        Bestandssysteem systeem;
        Procesmerk merk;
        const std::string naam = EigenProcesmerk(systeem, merk) ? TijdelijkeNaam("klas.vlk", merk, 1) : "";
        if (::write(p[1], naam.c_str(), naam.size() + 1) == static_cast<ssize_t>(naam.size() + 1))
            ::pause();
        ::_exit(1);
    }
    ::close(p[1]);
    const struct Einde {
        pid_t pid;
        ~Einde()
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } einde{slaper};
    char buf[256] = {};
    ASSERT_GT(::read(p[0], buf, sizeof buf), 1);
    ::close(p[0]);
    const std::string vanSlaper = buf;

    constexpr pid_t andere = 4194304;  // beyond every process id: only the fake answers for them
    const auto merk = [&](pid_t pid, unsigned long long start, const std::string& ruimte = "") {
        return Procesmerk{ruimte.empty() ? eigen.ruimte : ruimte, pid, start};
    };
    const std::string stam = TijdelijkeNaam("klas.vlk", 0).substr(0, 28);  // the prefix and the target's digits
    const std::string andereBoot = "0123456789abcdef";
    const struct {
        const char* wat;
        std::string naam;
        bool blijft;
        bool oud = false;  // unchanged for an hour
    } gevallen[] = {
        {"gone", TijdelijkeNaam("klas.vlk", merk(dood, eigen.start), 1), false},
        {"gone, another target", TijdelijkeNaam("ander.vlk", merk(dood, 5), 2), false},
        {"its id used again", TijdelijkeNaam("klas.vlk", merk(::getpid(), eigen.start + 1), 3), false},
        {"hidden and gone", TijdelijkeNaam("klas.vlk", merk(andere + 1, 5), 4), false},
        {"this process", TijdelijkeNaam("klas.vlk", eigen, 5), true},
        {"another living process", vanSlaper, true},
        {"hidden, another user's", TijdelijkeNaam("klas.vlk", merk(andere + 2, 5), 6), true},
        {"hidden, living", TijdelijkeNaam("klas.vlk", merk(andere + 3, 5), 7), true},
        {"another boot", TijdelijkeNaam("klas.vlk", merk(dood, 5, andereBoot), 8), true},
        {"without a mark", TijdelijkeNaam("klas.vlk", 9), true},
        {"process 0", TijdelijkeNaam("klas.vlk", merk(0, 5), 10), true},
        {"a process id no number", stam + "-" + eigen.ruimte + "-x-5-0123456789abcdef.tmp", true},
        {"a file of the user", "klas.vlk.bak", true},
        {"another boot, an hour old", TijdelijkeNaam("klas.vlk", merk(dood, 5, andereBoot), 11), false, true},
        {"hidden, living, an hour old", TijdelijkeNaam("klas.vlk", merk(andere + 3, 5), 12), false, true},
        {"without a mark, an hour old", TijdelijkeNaam("ander.vlk", 13), false, true},
        {"a file of the user, an hour old", "klas.vlk.oud", true, true},
    };
    const auto pad = map / "klas.vlk";
    for (const bool onleesbaar : {false, true}) {
        SCOPED_TRACE(onleesbaar ? "not listed" : "listed");
        const timespec uurGeleden[2] = {{std::time(nullptr) - 3700, 0}, {std::time(nullptr) - 3700, 0}};
        for (const auto& g : gevallen) {
            std::ofstream(map / g.naam, std::ios::binary) << g.wat;
            if (g.oud) {
                ASSERT_EQ(::utimensat(AT_FDCWD, (map / g.naam).c_str(), uurGeleden, 0), 0);
            }
        }
        Verborgen systeem;
        systeem.verborgen = {{andere + 1, ESRCH}, {andere + 2, EPERM}, {andere + 3, 0}};
        systeem.onleesbaar = onleesbaar;
        ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "nieuw", systeem));
        EXPECT_EQ(Lees(pad), "nieuw");
        for (const auto& g : gevallen)
            EXPECT_EQ(fs::exists(map / g.naam), g.blijft || onleesbaar) << g.wat << ": " << g.naam;
        for (const auto& g : gevallen)
            fs::remove(map / g.naam);
        EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>());
    }
}

namespace {

// The real calls; `bijRename` runs as the save is about to rename its file.
// The folder may be one the saver may write but neither read nor list (mode
// 0733).
class Voorrename : public Bestandssysteem {
public:
    int open(const char* pad, int vlaggen, mode_t modus) override
    {
        if (dicht && (vlaggen & O_DIRECTORY)) {
            errno = EACCES;
            return -1;
        }
        return Bestandssysteem::open(pad, vlaggen, modus);
    }
    int leesmap(int map, std::string_view begin, std::vector<std::string>& namen) override
    {
        if (dicht) {
            errno = EACCES;
            return -1;
        }
        return Bestandssysteem::leesmap(map, begin, namen);
    }
    int rename(const char* van, const char* naar) override
    {
        if (bijRename)
            bijRename();
        return Bestandssysteem::rename(van, naar);
    }
    std::function<void()> bijRename;
    bool dicht = false;
};

// A child saving `inhoud` that stops just before its rename: it ends there
// (`sterft`) or waits there until it is killed, having said so through its
// pipe. Returns its id once it stands there.
pid_t SaverVoorRename(const fs::path& pad, const std::string& inhoud, bool sterft, bool dicht = false)
{
    int p[2];
    if (::pipe(p) != 0)
        std::abort();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(p[0]);
        Voorrename systeem;
        systeem.dicht = dicht;
        systeem.bijRename = [&] {
            if (::write(p[1], "r", 1) != 1 || sterft)
                ::_exit(0);
            ::pause();
        };
        try {
            SchrijfBestandVeilig(pad.string(), inhoud, systeem);
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(p[1]);
    char c = 0;
    const bool daar = ::read(p[0], &c, 1) == 1;
    ::close(p[0]);
    if (!daar)
        ADD_FAILURE() << "the saver never came to its rename";
    return kind;
}

// The temporary files in the folder.
std::vector<std::string> Tijdelijke(const fs::path& map)
{
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().filename().string().starts_with(".morvaldiek-"))
            r.push_back(e.path().filename().string());
    return r;
}

}  // namespace

// A save killed just before its rename leaves its file; the next save
// removes it. A save that stands there alive keeps it, and the next save
// works beside it. In a folder the next save may not list, a killed save's
// file stays, and goes at the first save that may.
TEST_F(BestandTest, AFileLeftJustBeforeTheRenameIsRemovedByTheNextSave)
{
    const auto pad = map / "klas.vlk";
    SchrijfBestandVeilig(pad.string(), "oud");

    const pid_t dood = SaverVoorRename(pad, "van een dode", true);
    ASSERT_EQ(::waitpid(dood, nullptr, 0), dood);
    ASSERT_EQ(Overige(map, {"klas.vlk"}).size(), 1u);
    ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "nieuw"));
    EXPECT_EQ(Lees(pad), "nieuw");
    EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>());

    struct Kind {
        pid_t pid;
        void Beeindig()
        {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                ::waitpid(pid, nullptr, 0);
            pid = 0;
        }
        ~Kind() { Beeindig(); }
    } levend{SaverVoorRename(pad, "van een levende", false)};
    const auto zijn = Overige(map, {"klas.vlk"});
    ASSERT_EQ(zijn.size(), 1u);
    ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "ernaast"));
    EXPECT_EQ(Lees(pad), "ernaast");
    EXPECT_EQ(Overige(map, {"klas.vlk"}), zijn);
    EXPECT_EQ(Lees(map / zijn[0]), "van een levende");
    levend.Beeindig();
    ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "daarna"));
    EXPECT_EQ(Lees(pad), "daarna");
    EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>());

    const pid_t dicht = SaverVoorRename(pad, "van een dode", true, true);
    ASSERT_EQ(::waitpid(dicht, nullptr, 0), dicht);
    Voorrename onleesbaar;
    onleesbaar.dicht = true;
    ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "niet gelijst", onleesbaar));
    EXPECT_EQ(Lees(pad), "niet gelijst");
    EXPECT_EQ(Overige(map, {"klas.vlk"}).size(), 1u);
    ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), "gelijst"));
    EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>());
}

// Several saves killed just before their renames: the next save removes
// what every one of them left, not only what lay in its own way.
TEST_F(BestandTest, WhatEverySaveKilledTogetherLeftIsRemovedByTheNextSave)
{
    const auto pad = map / "klas.vlk";
    SchrijfBestandVeilig(pad.string(), "oud");
    for (int aantal : {2, 3}) {
        SCOPED_TRACE(aantal);
        std::vector<pid_t> savers;
        for (int i = 0; i < aantal; ++i)
            savers.push_back(SaverVoorRename(pad, "van saver " + std::to_string(i), false));
        EXPECT_EQ(Overige(map, {"klas.vlk"}).size(), static_cast<std::size_t>(aantal));
        for (const pid_t saver : savers) {
            ::kill(saver, SIGKILL);
            ::waitpid(saver, nullptr, 0);
        }
        const std::string inhoud = "daarna " + std::to_string(aantal);
        ASSERT_NO_THROW(SchrijfBestandVeilig(pad.string(), inhoud));
        EXPECT_EQ(Lees(pad), inhoud);
        EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>());
    }
}

// In a folder of many files (a school's shared one), what a save of one
// file killed before its rename left goes at the next save of any file
// there, as in a small one.
TEST_F(BestandTest, AKilledSavesFileInAFolderOfManyFilesIsRemovedByTheNextSaveOfAnyFile)
{
    for (int i = 0; i < 300; ++i)
        std::ofstream(map / ("leerling " + std::to_string(i) + ".vlk")) << i;
    SchrijfBestandVeilig((map / "a.vlk").string(), "oud");
    const pid_t dood = SaverVoorRename(map / "a.vlk", "van een dode", true);
    ASSERT_EQ(::waitpid(dood, nullptr, 0), dood);
    ASSERT_EQ(Tijdelijke(map).size(), 1u);
    ASSERT_NO_THROW(SchrijfBestandVeilig((map / "b.vlk").string(), "b"));
    EXPECT_EQ(Lees(map / "b.vlk"), "b");
    EXPECT_EQ(Lees(map / "a.vlk"), "oud");
    EXPECT_EQ(Tijdelijke(map), std::vector<std::string>());
    EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator()), 302);
}

namespace {

// The real calls, but /proc is not of this process's pid namespace (a new
// one made without a /proc of its own): /proc/self names another id. Records
// the temporary names a save tries.
class VreemdeProc : public Bestandssysteem {
public:
    ssize_t readlink(const char* pad, char* buf, std::size_t n) override
    {
        if (std::string_view(pad) == "/proc/self") {
            const std::string ander = std::to_string(::getpid() + 1000);
            const std::size_t lengte = std::min(n, ander.size());
            std::memcpy(buf, ander.data(), lengte);
            return static_cast<ssize_t>(lengte);
        }
        return Bestandssysteem::readlink(pad, buf, n);
    }
    int open(const char* pad, int vlaggen, mode_t modus) override
    {
        if (!(vlaggen & O_DIRECTORY))
            tijdelijk.push_back(fs::path(pad).filename().string());
        return Bestandssysteem::open(pad, vlaggen, modus);
    }
    std::vector<std::string> tijdelijk;
};

// Saves `inhoud` to `pad` in a new process, which works out its mark anew
// through `systeem`: 0 where it saved under a name without a mark, 1 under
// one with a mark, 2 where the save failed.
int SlaOpInNieuwProces(const fs::path& pad, const std::string& inhoud, VreemdeProc& systeem)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        try {
            SchrijfBestandVeilig(pad.string(), inhoud, systeem);
        } catch (...) {
            ::_exit(2);
        }
        const auto& t = systeem.tijdelijk;
        ::_exit(t.size() == 1 && t[0].size() == TijdelijkeNaam(pad.filename().string(), 0).size() ? 0 : 1);
    }
    int status = -1;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Where /proc is not of this process's own pid namespace, its numbers name
// other processes: a save there gives its file no mark and judges no file by
// one, so that a living save's file, whose id names another process there,
// stays (it goes only by its age).
TEST_F(BestandTest, WhereProcIsNotThisProcesssOwnASaveGivesNoMarkAndRemovesNoLivingSavesFile)
{
    Bestandssysteem echt;
    Procesmerk eigen, merk;
    ASSERT_TRUE(EigenProcesmerk(echt, eigen));
    VreemdeProc vreemd;
    EXPECT_FALSE(EigenProcesmerk(vreemd, merk));

    // A living save of the same sandbox: its id, as that sandbox numbers it,
    // names this process here, of another start.
    const auto pad = map / "klas.vlk";
    SchrijfBestandVeilig(pad.string(), "oud");
    const std::string levend = TijdelijkeNaam("klas.vlk", Procesmerk{eigen.ruimte, ::getpid(), 0}, 1);
    std::ofstream(map / levend) << "van een levende";
    EXPECT_EQ(SlaOpInNieuwProces(pad, "nieuw", vreemd), 0);
    EXPECT_EQ(Lees(pad), "nieuw");
    EXPECT_EQ(Overige(map, {"klas.vlk"}), std::vector<std::string>{levend});

    // For real, where a new pid namespace can be made (as root): its first
    // process, 1 there, sees this /proc.
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(p[0]);
        char uitkomst = 'n';  // no new namespace here
        if (::unshare(CLONE_NEWPID) == 0) {
            const pid_t eerste = ::fork();
            if (eerste == 0) {
                Bestandssysteem systeem;
                Procesmerk m;
                const char c = ::getpid() == 1 && !EigenProcesmerk(systeem, m) ? 'g' : 'm';
                ::_exit(::write(p[1], &c, 1) == 1 ? 0 : 1);
            }
            uitkomst = eerste > 0 && ::waitpid(eerste, nullptr, 0) == eerste ? 'k' : 'f';
        }
        if (uitkomst == 'n' && ::write(p[1], &uitkomst, 1) != 1)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(p[1]);
    char c = 0;
    const bool gelezen = ::read(p[0], &c, 1) == 1;
    ::close(p[0]);
    ::waitpid(kind, nullptr, 0);
    ASSERT_TRUE(gelezen);
    if (c == 'n')
        GTEST_SKIP() << "no new pid namespace can be made here";
    EXPECT_EQ(c, 'g') << "a process of a new pid namespace without its own /proc took a mark";
}

namespace {

// What saver `wie` (0 or 1) writes at its save `n`: many blocks long, and its
// first and last line say whose and which it is, so that a partial or mixed
// file shows.
std::string Versie(int wie, int n)
{
    const std::string kop = std::to_string(wie) + " " + std::to_string(n) + "\r\n";
    return kop + std::string(200000, static_cast<char>('a' + wie)) + kop;
}

// Whether the bytes are one whole Versie.
bool Heel(const std::string& inhoud)
{
    int wie = -1, n = -1;
    return std::sscanf(inhoud.c_str(), "%d %d", &wie, &n) == 2 && (wie == 0 || wie == 1) && n >= 0 &&
           inhoud == Versie(wie, n);
}

// How a saver finds the folder: one it may list, or one it may write but
// not read.
enum class Mapwijze { Gewoon, Onleesbaar };

// The real calls, writing slowly in small pieces so that a save takes long
// enough to meet the other one. Just before its rename it checks that the
// file it renames is the one it opened, with its own bytes; right after, it
// reads the target. Finds the folder as `wijze` says.
class Traag : public Bestandssysteem {
public:
    int open(const char* pad, int vlaggen, mode_t modus) override
    {
        if (wijze == Mapwijze::Onleesbaar && (vlaggen & O_DIRECTORY)) {
            errno = EACCES;
            return -1;
        }
        const int fd = Bestandssysteem::open(pad, vlaggen, modus);
        struct stat st {};
        if (fd >= 0 && !(vlaggen & O_DIRECTORY) && ::fstat(fd, &st) == 0)
            geopend = st.st_ino;
        return fd;
    }
    ssize_t write(int fd, const void* data, std::size_t n) override
    {
        ::usleep(50);  // a slow disk
        return Bestandssysteem::write(fd, data, std::min<std::size_t>(n, 8192));
    }
    int rename(const char* van, const char* naar) override
    {
        struct stat st {};
        if (::lstat(van, &st) != 0 || st.st_ino != geopend || Lees(van) != *verwacht) {
            ++vreemd;
            if (meld >= 0 && ::write(meld, "v", 1) != 1)
                std::abort();
        }
        const int r = Bestandssysteem::rename(van, naar);
        if (r == 0 && Lees(naar) != *verwacht)
            ++anderen;
        return r;
    }
    int leesmap(int map, std::string_view begin, std::vector<std::string>& namen) override
    {
        if (wijze == Mapwijze::Onleesbaar) {
            errno = EACCES;
            return -1;
        }
        return Bestandssysteem::leesmap(map, begin, namen);
    }
    const std::string* verwacht = nullptr;
    ino_t geopend = 0;
    int anderen = 0;
    int vreemd = 0;  // renames of a file not the save's own, or not with its bytes
    int meld = -1;   // where each such rename is told at once
    Mapwijze wijze = Mapwijze::Gewoon;
};

// How many rounds a race test runs: MORVALDIEK_WEDLOOP times the usual few.
int Rondes(int gewoon)
{
    const char* keer = std::getenv("MORVALDIEK_WEDLOOP");
    return gewoon * std::max(1, keer ? std::atoi(keer) : 1);
}

struct Saver {
    pid_t pid;
    int uit;     // the read end of its pipe
    int fouten;  // the read end of the pipe of its failed saves
};

// A child that saves Versie(wie, 0), (wie, 1), ... to `pad`, `aantal` times
// (or until it is killed), finding the folder as `wijze` says. At once it
// writes a byte into its pipe of failures for every save that failed ('m')
// and every rename of a file not its own ('v'), so that a killed one's count
// too; at its end how many saves found another's bytes in place.
Saver StartSaver(int wie, const fs::path& pad, int aantal, Mapwijze wijze)
{
    int p[2], f[2];
    if (::pipe(p) != 0 || ::pipe(f) != 0)
        std::abort();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(p[0]);
        ::close(f[0]);
        Traag systeem;
        systeem.wijze = wijze;
        systeem.meld = f[1];
        bool goed = true;
        for (int n = 0; n < aantal; ++n) {
            const std::string inhoud = Versie(wie, n);
            systeem.verwacht = &inhoud;
            try {
                SchrijfBestandVeilig(pad.string(), inhoud, systeem);
            } catch (const Bestandsfout&) {
                goed = ::write(f[1], "m", 1) == 1 && goed;
            }
        }
        goed = ::write(p[1], &systeem.anderen, sizeof systeem.anderen) == sizeof systeem.anderen && goed;
        ::_exit(goed ? 0 : 1);
    }
    ::close(p[1]);
    ::close(f[1]);
    return {kind, p[0], f[0]};
}

// How many saves of an ended saver failed, and how many renamed a file not
// their own; closes that pipe.
std::pair<int, int> Mislukt(const Saver& s)
{
    int mislukt = 0, vreemd = 0;
    char buf[256];
    for (ssize_t r; (r = ::read(s.fouten, buf, sizeof buf)) != 0;)
        if (r > 0) {
            mislukt += static_cast<int>(std::count(buf, buf + r, 'm'));
            vreemd += static_cast<int>(std::count(buf, buf + r, 'v'));
        } else if (errno != EINTR)
            break;
    ::close(s.fouten);
    return {mislukt, vreemd};
}

// How the two savers of a race find the folder: both may list it, neither
// may (a folder they may write but not read), one may and the other not (its
// owner and another user); or each saves through a mount of its own of one
// folder (two machines on one share).
enum class Wedloopwijze { Gewoon, Onleesbaar, Gemengd, TweeMounts };

const char* Naam(Wedloopwijze wijze)
{
    switch (wijze) {
    case Wedloopwijze::Gewoon: return "Gewoon";
    case Wedloopwijze::Onleesbaar: return "Onleesbaar";
    case Wedloopwijze::Gemengd: return "Gemengd";
    case Wedloopwijze::TweeMounts: return "TweeMounts";
    }
    return "";
}

void PrintTo(Wedloopwijze wijze, std::ostream* uit) { *uit << Naam(wijze); }

std::string Wedloopnaam(const ::testing::TestParamInfo<Wedloopwijze>& i) { return Naam(i.param); }

Mapwijze SaverWijze(Wedloopwijze wijze, int wie)
{
    const bool onleesbaar =
        wijze == Wedloopwijze::Onleesbaar || (wijze == Wedloopwijze::Gemengd && wie == 1);
    return onleesbaar ? Mapwijze::Onleesbaar : Mapwijze::Gewoon;
}

// Mounts `map` at `op` through FUSE (bindfs), as a machine mounts a share.
// False where that cannot be done here.
bool Aankoppelen(const fs::path& map, const fs::path& op)
{
    fs::create_directories(op);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int leeg = ::open("/dev/null", O_RDWR);
        ::dup2(leeg, 1);
        ::dup2(leeg, 2);
        ::execlp("bindfs", "bindfs", map.c_str(), op.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = -1;
    ::waitpid(kind, &status, 0);
    struct statfs st {};
    constexpr long Fuse = 0x65735546;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && ::statfs(op.c_str(), &st) == 0 &&
           static_cast<long>(st.f_type) == Fuse;
}

class BestandWedloop : public BestandTest, public ::testing::WithParamInterface<Wedloopwijze> {
protected:
    void SetUp() override
    {
        if (GetParam() != Wedloopwijze::TweeMounts)
            return;
        fs::create_directories(Gedeeld());
        for (int wie : {0, 1}) {
            if (::geteuid() != 0 || !Aankoppelen(Gedeeld(), Pad(wie).parent_path()))
                GTEST_SKIP() << "no FUSE mount through bindfs here";
            gekoppeld_.push_back(Pad(wie).parent_path());
        }
    }
    void TearDown() override
    {
        for (const auto& op : gekoppeld_)
            ::umount2(op.c_str(), MNT_DETACH);
    }

    // The folder the savers share, as its server keeps it.
    fs::path Gedeeld() const { return GetParam() == Wedloopwijze::TweeMounts ? map / "gedeeld" : map; }
    // The class file as saver `wie` reaches it; -1: as its server keeps it.
    fs::path Pad(int wie = -1) const
    {
        if (GetParam() != Wedloopwijze::TweeMounts || wie < 0)
            return Gedeeld() / "klas.vlk";
        return map / (wie == 0 ? "a" : "b") / "klas.vlk";
    }
    Saver Start(int wie, int aantal) { return StartSaver(wie, Pad(wie), aantal, SaverWijze(GetParam(), wie)); }

private:
    std::vector<fs::path> gekoppeld_;
};

}  // namespace

// Two instances saving one class at the same moments: whoever reads the file
// finds one whole save, never an empty or partial one; every save succeeds
// and renames its own file with its own bytes.
TEST_P(BestandWedloop, TwoSavesOfOneTargetNeverShowAnUnfinishedFile)
{
    const auto pad = Pad();
    SchrijfBestandVeilig(pad.string(), Versie(0, 0));
    const int aantal = Rondes(100);
    const Saver savers[] = {Start(0, aantal), Start(1, aantal)};

    int lezingen = 0, leeg = 0, half = 0, klaar = 0;
    while (klaar < 2) {
        const std::string inhoud = LeesInhoud(pad.string());
        ++lezingen;
        if (inhoud.empty())
            ++leeg;
        else if (!Heel(inhoud))
            ++half;
        klaar = 0;
        for (const Saver& s : savers)
            klaar += ::waitpid(s.pid, nullptr, WNOHANG) == s.pid || ::kill(s.pid, 0) != 0;
    }
    int mislukt = 0, vreemd = 0, anderen = 0;
    for (const Saver& s : savers) {
        int uitkomst = -1;
        EXPECT_EQ(::read(s.uit, &uitkomst, sizeof uitkomst), static_cast<ssize_t>(sizeof uitkomst));
        ::close(s.uit);
        const auto [m, v] = Mislukt(s);
        mislukt += m;
        vreemd += v;
        anderen += uitkomst;
    }
    std::printf("%d saves, %d reads: %d empty, %d partial; %d failed saves, %d renamed a file not their own, "
                "%d found another's bytes after their rename\n",
                2 * aantal, lezingen, leeg, half, mislukt, vreemd, anderen);
    EXPECT_EQ(leeg, 0);
    EXPECT_EQ(half, 0);
    EXPECT_EQ(mislukt, 0);
    EXPECT_EQ(vreemd, 0);
    EXPECT_TRUE(Heel(Lees(pad)));
    EXPECT_TRUE(Overige(Gedeeld(), {"klas.vlk"}).empty());
}

// Two instances saving in a loop, killed at random moments: the file is one
// whole save after every kill, no save fails and none renames a file not its
// own. What a killed save left is known as a gone save's by its process; the
// next save that may list the folder removes it.
TEST_P(BestandWedloop, TwoSaversKilledAtRandomMomentsLeaveAWholeFile)
{
    const auto pad = Pad();
    SchrijfBestandVeilig(pad.string(), Versie(0, 0));
    std::srand(2);
    const int rondes = Rondes(40);
    int doden = 0, leeg = 0, half = 0, mislukt = 0, vreemd = 0, achtergelaten = 0;
    std::size_t meest = 0;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        const Saver savers[] = {Start(0, 1000000), Start(1, 1000000)};
        ::usleep(static_cast<useconds_t>(std::rand() % 20000));
        for (const Saver& s : savers)
            ::kill(s.pid, SIGKILL);
        for (const Saver& s : savers) {
            ::waitpid(s.pid, nullptr, 0);
            ::close(s.uit);
            const auto [m, v] = Mislukt(s);
            mislukt += m;
            vreemd += v;
            ++doden;
        }
        const std::string inhoud = LeesInhoud(pad.string());
        if (inhoud.empty())
            ++leeg;
        else if (!Heel(inhoud))
            ++half;
        const std::size_t over = Overige(Gedeeld(), {"klas.vlk"}).size();
        meest = std::max(meest, over);
        achtergelaten += static_cast<int>(over);
    }
    // The next save finds the folder as the first saver did: one that cannot
    // be listed too, where what the killed saves left stays.
    Traag volgende;
    volgende.wijze = SaverWijze(GetParam(), 0);
    const std::string laatste = Versie(1, 0);
    volgende.verwacht = &laatste;
    SchrijfBestandVeilig(Pad(0).string(), laatste, volgende);
    const auto over = Overige(Gedeeld(), {"klas.vlk"});
    std::printf("%d kills: %d empty, %d partial, %d failed saves, %d renamed a file not their own; %d temporary "
                "files found after the kills, at most %zu at once, %zu after the next save\n",
                doden, leeg, half, mislukt, vreemd, achtergelaten, meest, over.size());
    EXPECT_EQ(leeg, 0);
    EXPECT_EQ(half, 0);
    EXPECT_EQ(mislukt, 0);
    EXPECT_EQ(vreemd, 0);
    if (volgende.wijze == Mapwijze::Onleesbaar) {
        EXPECT_EQ(Tijdelijke(Gedeeld()), over);
        Traag lijster;
        lijster.verwacht = &laatste;
        SchrijfBestandVeilig(Pad(0).string(), laatste, lijster);
    }
    const auto blijft = Overige(Gedeeld(), {"klas.vlk"});
    EXPECT_TRUE(blijft.empty()) << blijft.size() << " left, such as " << blijft.front();
}

INSTANTIATE_TEST_SUITE_P(Mapwijzen, BestandWedloop,
                         ::testing::Values(Wedloopwijze::Gewoon, Wedloopwijze::Onleesbaar, Wedloopwijze::Gemengd,
                                           Wedloopwijze::TweeMounts),
                         Wedloopnaam);

// A file larger than any valid one is refused as of the wrong kind at once,
// whatever it holds; one of the largest size allowed is still read.
TEST_F(BestandTest, AnOversizedFileIsRefusedBeforeItIsRead)
{
    const auto pad = map / "rand.txt";
    std::string vol;
    while (vol.size() + 100 <= MaxBestandsgrootte)
        vol += std::string(98, 'x') + "\r\n";
    vol += std::string(MaxBestandsgrootte - vol.size(), 'x');
    std::ofstream(pad, std::ios::binary) << vol;
    EXPECT_EQ(LeesRegels(pad.string()).size(), MaxBestandsgrootte / 100 + 1);
    std::ofstream(pad, std::ios::app | std::ios::binary) << "\n";
    try {
        LeesRegels(pad.string());
        ADD_FAILURE() << "read";
    } catch (const Bestandsfout& f) {
        EXPECT_EQ(f.code(), FoutVerkeerdBestand);
    }

    // A valid grade or settings file followed by empty lines up to just over
    // the bound: refused, and nothing of it stored.
    AdmMain a;
    a.Achternaam(1) = "Jansen";
    const auto vlk = map / "klas.vlk";
    CijferbestandOpslaan(a, vlk.string());
    a.StartMap = map.string();
    a.School = "Het Lyceum";
    InstellingenBewaren(a, map.string());
    for (const auto& p : {vlk, map / Instellingenbestand}) {
        const auto n = MaxBestandsgrootte + 1 - fs::file_size(p);
        std::ofstream(p, std::ios::app | std::ios::binary) << std::string(n, '\n');
    }
    AdmMain b;
    b.School = "Eigen school";
    b.Achternaam(1) = "Pietersen";
    for (const auto& lees : std::initializer_list<std::function<void()>>{
             [&] { CijferbestandOpenen(b, vlk.string()); }, [&] { InstellingenLezen(b, map.string()); }}) {
        try {
            lees();
            ADD_FAILURE() << "read";
        } catch (const Bestandsfout& f) {
            EXPECT_EQ(f.code(), FoutVerkeerdBestand);
        }
    }
    EXPECT_TRUE(b.Achternaam(1).leeg());  // the failed load leaves a new data set
    EXPECT_TRUE(b.School.leeg());  // and the failed settings read stores nothing
}

namespace {

// Reads the file with room for little more than the process already uses;
// exits 0 when that gave the allocation's file error.
[[noreturn]] void LeesMetWeinigGeheugen(const std::string& pad)
{
    long paginas = 0;
    std::ifstream("/proc/self/statm") >> paginas;
    const rlim_t grens = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (8u << 20);
    const rlimit r{grens, grens};
    ::setrlimit(RLIMIT_AS, &r);
    try {
        LeesRegels(pad);
    } catch (const Bestandsfout& f) {
        std::fprintf(stderr, "code %d\n", f.code());
        std::_Exit(f.code() == FoutGeenGeheugen ? 0 : 1);
    }
    std::_Exit(2);
}

}  // namespace

// Under a memory limit an allocation that fails while reading is a file
// error like any other, which every caller reports; it never escapes.
TEST_F(BestandTest, AnAllocationFailureIsAFileError)
{
    const auto pad = map / "regels.txt";
    std::ofstream(pad, std::ios::binary) << std::string(MaxBestandsgrootte, '\n');
    EXPECT_EXIT(LeesMetWeinigGeheugen(pad.string()), ::testing::ExitedWithCode(0), "code 7");
}
