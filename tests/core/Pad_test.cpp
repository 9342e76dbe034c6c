#include "core/Pad.h"

#include "core/Bestand.h"
#include "core/Bestandstabel.h"
#include "core/Cijferbestand.h"
#include "core/Fout.h"
#include "core/Instellingen.h"
#include "core/Openen.h"
#include "core/Tekst.h"

#include "Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

struct Samenvoeging {
    const char* map;
    const char* naam;
    const char* pad;
};

// The root, an empty folder, a folder ending in "/", one without any "/".
const Samenvoeging samenvoegingen[] = {
    {"/", "3A.VLK", "/3A.VLK"},
    {"", "3A.VLK", "3A.VLK"},
    {"/home/juf/", "3A.VLK", "/home/juf/3A.VLK"},
    {"/home/juf", "3A.VLK", "/home/juf/3A.VLK"},
    {"klassen", "3A.VLK", "klassen/3A.VLK"},
};

struct Splitsing {
    const char* pad;
    const char* map;
    const char* naam;
    const char* terug;  // folder and name joined again
};

const Splitsing splitsingen[] = {
    {"/3A.VLK", "/", "3A.VLK", "/3A.VLK"},
    {"3A.VLK", ".", "3A.VLK", "./3A.VLK"},
    {"/home/juf/3A.VLK", "/home/juf", "3A.VLK", "/home/juf/3A.VLK"},
    {"klassen/3A.VLK", "klassen", "3A.VLK", "klassen/3A.VLK"},
    {"/home/juf/", "/home/juf", "", "/home/juf/"},
    {"", ".", "", "./"},
};

}  // namespace

TEST(Pad, JoinsWithOneSlashAndAnEmptyFolderGivesTheNameAlone)
{
    for (const Samenvoeging& g : samenvoegingen)
        EXPECT_EQ(PadSamenvoegen(g.map, g.naam), g.pad) << "\"" << g.map << "\"";
}

TEST(Pad, SplitsIntoFolderAndNameThatJoinToTheSameFile)
{
    for (const Splitsing& g : splitsingen) {
        EXPECT_EQ(MapVan(g.pad), g.map) << "\"" << g.pad << "\"";
        EXPECT_EQ(Bestandsdeel(g.pad), g.naam) << "\"" << g.pad << "\"";
        EXPECT_EQ(PadSamenvoegen(MapVan(g.pad), Bestandsdeel(g.pad)), g.terug) << "\"" << g.pad << "\"";
    }
}

namespace {

// Every file and folder under `map`, each file with a digest of its bytes.
std::map<std::string, std::size_t> Stand(const std::filesystem::path& map)
{
    std::map<std::string, std::size_t> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(map)) {
        std::string inhoud = "<map>";
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            inhoud.assign(std::istreambuf_iterator<char>(in), {});
        }
        r[e.path().string()] = std::hash<std::string>()(inhoud);
    }
    return r;
}

}  // namespace

// A NUL byte ends a path where it reaches the system, which would then name
// the file or folder before it: each routine that takes a path refuses it
// with its own error, and nothing there is read or written.
TEST(Pad, NoFileRoutineTakesAPathWithANulByte)
{
    Tijdelijkemap map;
    auto adm = std::make_unique<AdmMain>();
    // "a" a grade file, "m" a folder holding one: what the cut paths name.
    const auto opzetten = [&] {
        for (const auto& e : std::filesystem::directory_iterator(map.pad()))
            std::filesystem::remove_all(e.path());
        *adm = AdmMain();
        adm->Achternaam(1) = "Jansen";
        CijferbestandOpslaan(*adm, map / "a");
        std::filesystem::create_directory(map / "m");
        CijferbestandOpslaan(*adm, map / "m/k.vlk");
        adm->Gewijzigd = 1;
    };
    opzetten();
    const std::string bestand = map / std::string("a\0b", 3), mapje = map / std::string("m\0x", 3);
    ASSERT_EQ(bestand.size(), (map / "a").size() + 2);
    const auto voor = Stand(map.pad());

    struct Geval {
        const char* naam;
        std::function<void()> doe;
    };
    const Geval gevallen[] = {
        {"SchrijfBestandVeilig", [&] { SchrijfBestandVeilig(bestand, "x"); }},
        {"LeesInhoud", [&] { LeesInhoud(bestand); }},
        {"LeesRegels", [&] { LeesRegels(bestand); }},
        {"CijferbestandOpslaan", [&] { CijferbestandOpslaan(*adm, bestand); }},
        {"CijferbestandOpenen", [&] { CijferbestandOpenen(*adm, bestand); }},
        {"BestandstabelVullen", [&] { BestandstabelVullen(mapje, Bestandsoort::Cijferbestand); }},
        {"InstellingenLezen", [&] { InstellingenLezen(*adm, mapje); }},
        {"InstellingenBewaren", [&] { InstellingenBewaren(*adm, bestand); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        opzetten();
        try {
            g.doe();
            ADD_FAILURE() << "taken";
        } catch (const Bestandsfout& f) {
            EXPECT_EQ(f.code(), FoutNulteken);
            // The path as far as it can be shown: the NUL named.
            const std::string tekst = f.what();
            EXPECT_EQ(tekst.rfind(std::string(Fouttekst(FoutNulteken)) + ": " + map.pad().string() + "/", 0), 0u)
                << tekst;
            EXPECT_TRUE(tekst.find("/a<NUL>b") != std::string::npos || tekst.find("/m<NUL>x") != std::string::npos)
                << tekst;
        }
        EXPECT_EQ(Trim(adm->Achternaam(1)), "Jansen");
        EXPECT_EQ(adm->Gewijzigd, 1);
        EXPECT_EQ(Stand(map.pad()), voor);
    }
    EXPECT_EQ(CijferbestandVersie(bestand), 0);

    // The open dialog's "&Openen" says why and keeps the folder to start in.
    adm->StartMap = adm->LaatsteMap = map.pad().string();
    adm->DialoogModus = DialoogOpenen;
    const std::string naam = adm->Bestandsnaam;
    const Openuitkomst uit = BestandOpenen(*adm, map.pad().string(), bestand, nullptr);
    EXPECT_EQ(uit.stap, Openstap::Fout);
    EXPECT_EQ(uit.omschrijving, std::string(Fouttekst(FoutNulteken)) + ": " + (map / "a<NUL>b"));
    EXPECT_EQ(BestandOpenen(*adm, mapje, "", nullptr).stap, Openstap::Fout);
    EXPECT_EQ(adm->LaatsteMap, map.pad().string());
    EXPECT_EQ(adm->Bestandsnaam, naam);
    EXPECT_EQ(Stand(map.pad()), voor);
}
