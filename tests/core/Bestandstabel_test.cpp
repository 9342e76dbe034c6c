/*
 * Tests the listing that fills a table of grade or name files. BestandstabelVullen reads a folder
 * into its subfolders and rows, BestandstabelSorteren reorders the rows by one column, and
 * Naambreedte with BestandsrijTekst lay a row out as a fixed-width line. The fixture writes files
 * with CR LF lines and a chosen modification time into a temporary folder. Kop builds a header
 * whose third to fifth lines hold class, subject and sub-subject. Further checks cover names that
 * are not UTF-8, stable sorting, how the first five lines are read, folder captions and the size
 * text.
 */
#include "core/Bestandstabel.h"
#include "core/Fout.h"

#include "Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Reduces rows to their names, in order, so a whole listing or sort result is compared in one
// assertion.
std::vector<std::string> Namen(const std::vector<Bestandsrij>& rijen)
{
    std::vector<std::string> r;
    for (const auto& x : rijen)
        r.push_back(x.naam);
    return r;
}

}  // namespace

class BestandstabelTest : public ::testing::Test {
protected:
    // A file with the given lines (CR LF) and modification time.
    void Bestand(const std::string& naam, const std::vector<std::string>& regels, std::time_t tijd)
    {
        SchrijfMetTijd(map / naam, Crlfregels(regels), tijd);
    }
    // Six lines: two filler lines of 30 and 9 characters, then class, subject and sub-subject as
    // lines three to five, where the tests expect the listing to find them, and one more line
    // after them.
    std::vector<std::string> Kop(const std::string& klas, const std::string& vak, const std::string& dvak)
    {
        return {std::string(30, 'S'), std::string(9, 'C'), klas, vak, dvak, "niv1  "};
    }

    Tijdelijkemap tijdelijk;
    // Declared after tijdelijk so it is initialized from a folder that already exists; member
    // order decides this.
    const fs::path map = tijdelijk.pad();
    // Held for the fixture's lifetime; the expected date columns are the same clock times passed
    // to Utc, e.g. Utc(2024, 3, 5, 8, 7) shown as 05-03-24 08:07.
    UtcTijdzone utc;
};

TEST_F(BestandstabelTest, ListsFoldersAndGradeFilesOfAnyCaseWithTheirFields)
{
    fs::create_directories(map / "Klas 3");
    fs::create_directories(map / "archief");
    fs::create_directories(map / ".verborgen");
    // Trailing blanks in the header fields are kept in the row fields, as the checks on lang show.
    Bestand("wiskunde_klas_3a_2024.vlk", Kop("3A    ", "wi    ", "alg   "), Utc(2024, 3, 5, 8, 7));
    Bestand("B.VLK", Kop("2B    ", "ne    ", "l"), Utc(1999, 12, 31, 23, 59));
    Bestand("kort.Vlk", {"een", "twee"}, Utc(2005, 1, 2, 3, 4));  // fewer than five lines
    Bestand("niet.txt", Kop("1A    ", "en    ", "      "), Utc(2005, 1, 2, 3, 4));
    Bestand("namen.nam", {"x"}, Utc(2010, 6, 7, 8, 9));
    fs::create_directories(map / "map.vlk");  // a folder, not a file

    // For grade files only names ending in .vlk, in any case, become rows; niet.txt and namen.nam
    // are left out.
    const auto t = BestandstabelVullen(map.string(), Bestandsoort::Cijferbestand);
    // Folders sort without regard to case (archief, Klas 3, map.vlk), the hidden .verborgen is not
    // listed, and map.vlk counts as a folder despite its extension.
    EXPECT_EQ(t.mappen, (std::vector<std::string>{"archief", "Klas 3", "map.vlk"}));
    // Rows also sort by name without regard to case; kort.Vlk is listed even though its header
    // cannot be read.
    ASSERT_EQ(Namen(t.rijen), (std::vector<std::string>{"B.VLK", "kort.Vlk", "wiskunde_klas_3a_2024.vlk"}));

    const auto& lang = t.rijen[2];
    EXPECT_EQ(lang.pad, (map / "wiskunde_klas_3a_2024.vlk").string());
    EXPECT_TRUE(lang.gelezen);
    EXPECT_EQ(lang.klas, "3A    ");
    EXPECT_EQ(lang.vak, "wi    ");
    EXPECT_EQ(lang.deelvak, "alg   ");
    // The modification time is shown as day, month, two-digit year and hours:minutes: 2024-03-05
    // 08:07 becomes 05-03-24 08:07.
    EXPECT_EQ(lang.datum, "05-03-24 08:07");
    // With only two lines the header cannot be read, so gelezen is false and the class stays
    // empty.
    EXPECT_FALSE(t.rijen[1].gelezen);
    EXPECT_EQ(t.rijen[1].klas, "");

    // The name column is as wide as the longest name and a blank, so columns
    // still line up and a long name never runs into its class.
    const auto b = Naambreedte(t.rijen);
    // The name is measured without its extension: wiskunde_klas_3a_2024 has 21 characters, plus
    // one blank gives 22.
    EXPECT_EQ(b, 22u);
    // After the name, class takes 9 columns, subject 5 and sub-subject 5, then the date.
    EXPECT_EQ(BestandsrijTekst(t.rijen[0], Bestandsoort::Cijferbestand, b),
              "B" + std::string(21, ' ') + "2B       ne   l    31-12-99 23:59");
    // The sub-subject shows only its first two characters, alg becoming al, padded to five.
    EXPECT_EQ(BestandsrijTekst(lang, Bestandsoort::Cijferbestand, b),
              "wiskunde_klas_3a_2024 " "3A       wi   al   05-03-24 08:07");
    // Without a width the name column is 12 wide, kort plus 8 blanks, and the unread row's 19
    // field columns stay blank.
    EXPECT_EQ(BestandsrijTekst(t.rijen[1], Bestandsoort::Cijferbestand), "kort" + std::string(8 + 19, ' ') + "02-01-05 03:04");

    // For name files only the .nam file is listed; the .vlk files are not.
    const auto n = BestandstabelVullen(map.string(), Bestandsoort::Namenbestand);
    ASSERT_EQ(Namen(n.rijen), std::vector<std::string>{"namen.nam"});
    EXPECT_FALSE(n.rijen[0].gelezen);
    // A name file's row has no class columns: the date follows the 12-wide name column directly.
    EXPECT_EQ(BestandsrijTekst(n.rijen[0], Bestandsoort::Namenbestand), "namen       07-06-10 08:09");
}

TEST_F(BestandstabelTest, EachColumnSorts)
{
    Bestand("c.vlk", Kop("2B    ", "wi    ", "b     "), Utc(2024, 1, 1, 9, 0));
    Bestand("A.vlk", Kop("1A    ", "ne    ", "a     "), Utc(1999, 5, 1, 9, 0));
    Bestand("b.vlk", Kop("2B    ", "en    ", "      "), Utc(2005, 5, 1, 9, 0));
    Bestand("d.vlk", {"kapot"}, Utc(2024, 1, 1, 8, 59));
    auto rijen = BestandstabelVullen(map.string(), Bestandsoort::Cijferbestand).rijen;
    // Listing order is by name without regard to case, A.vlk before b.vlk; d.vlk has one line and
    // is unread.
    ASSERT_EQ(Namen(rijen), (std::vector<std::string>{"A.vlk", "b.vlk", "c.vlk", "d.vlk"}));

    struct Geval {
        Bestandskolom kolom;
        std::vector<std::string> namen;
    };
    const Geval gevallen[] = {
        // Equal classes keep their order; an unread file goes last.
        {Bestandskolom::Klas, {"A.vlk", "b.vlk", "c.vlk", "d.vlk"}},
        {Bestandskolom::Vak, {"b.vlk", "A.vlk", "c.vlk", "d.vlk"}},
        // A blank sub-subject goes last with the unread file.
        {Bestandskolom::Deelvak, {"A.vlk", "c.vlk", "b.vlk", "d.vlk"}},
        // By real time: 1999 before 2005; one minute apart is enough.
        {Bestandskolom::Gewijzigd, {"A.vlk", "b.vlk", "d.vlk", "c.vlk"}},
        {Bestandskolom::Naam, {"A.vlk", "b.vlk", "c.vlk", "d.vlk"}},
    };
    // Each sort starts from the order the previous case left, so ties depend on the cases before;
    // the Klas case starts from name order.
    for (const auto& g : gevallen) {
        BestandstabelSorteren(rijen, g.kolom);
        // On failure the column's number is printed to tell the cases apart.
        EXPECT_EQ(Namen(rijen), g.namen) << static_cast<int>(g.kolom);
    }

    std::vector<Bestandsrij> leeg;
    // An empty list sorts without error and stays empty.
    BestandstabelSorteren(leeg, Bestandskolom::Naam);
    EXPECT_TRUE(leeg.empty());
}

// A name copied from an older machine is Windows-1252, no UTF-8: its row
// shows each of its bytes in the name column and it sorts by them, while
// its path stays the bytes on disk.
TEST_F(BestandstabelTest, ANameThatIsNoUtf8KeepsEachOfItsBytes)
{
    const std::string cafe = "caf\xE9 3a.vlk";
    Bestand(cafe, Kop("3A    ", "fr    ", "      "), Utc(2006, 1, 2, 3, 4));
    Bestand("cafe.vlk", Kop("3B    ", "fr    ", "      "), Utc(2006, 1, 2, 3, 4));
    Bestand("caf\xC3\xA9.vlk", Kop("3C    ", "fr    ", "      "), Utc(2006, 1, 2, 3, 4));
    fs::create_directories(map / "caf\xE9");
    fs::create_directories(map / "cafe");

    auto t = BestandstabelVullen(map.string(), Bestandsoort::Cijferbestand);
    // Folders follow the same name order: the plain cafe before the one ending in the byte that is
    // not UTF-8.
    EXPECT_EQ(t.mappen, (std::vector<std::string>{"cafe", "caf\xE9"}));
    // Expected order: cafe.vlk, then the name with the single byte, then the UTF-8 name.
    const std::vector<std::string> opNaam = {"cafe.vlk", cafe, "caf\xC3\xA9.vlk"};
    ASSERT_EQ(Namen(t.rijen), opNaam);
    // The path keeps the bytes on disk, so the row still leads to the file.
    EXPECT_EQ(t.rijen[1].pad, (map / cafe).string());
    // A name that is not UTF-8 does not keep the header from being read.
    EXPECT_TRUE(t.rijen[1].gelezen);

    const auto b = Naambreedte(t.rijen);
    // The longest shown name is seven columns and a blank makes eight, yet the result is 12, the
    // width a row gets when none is passed.
    EXPECT_EQ(b, 12u);
    const std::string kolommen = "fr        02-01-06 03:04";
    EXPECT_EQ(BestandsrijTekst(t.rijen[0], Bestandsoort::Cijferbestand, b), "cafe        3B       " + kolommen);
    EXPECT_EQ(BestandsrijTekst(t.rijen[1], Bestandsoort::Cijferbestand, b), "caf\xE9 3a     3A       " + kolommen);
    EXPECT_EQ(BestandsrijTekst(t.rijen[2], Bestandsoort::Cijferbestand, b), "caf\xE9        3C       " + kolommen);

    // By class the order is 3A, 3B, 3C, which differs from name order.
    BestandstabelSorteren(t.rijen, Bestandskolom::Klas);
    EXPECT_EQ(Namen(t.rijen), (std::vector<std::string>{cafe, "cafe.vlk", "caf\xC3\xA9.vlk"}));
    // Sorting by name again gives back the listing order.
    BestandstabelSorteren(t.rijen, Bestandskolom::Naam);
    EXPECT_EQ(Namen(t.rijen), opNaam);
}

TEST_F(BestandstabelTest, TiesKeepTheirOrderBeyondTenRows)
{
    // Twelve rows with identical header and time, more than the ten in the test's name, so ties
    // must keep their order over a longer list too.
    for (int i = 1; i <= 12; ++i) {
        char n[16];
        // Zero-padded numbers make name order the same as number order, f01 to f12.
        std::snprintf(n, sizeof n, "f%02d.vlk", i);
        Bestand(n, Kop("1A    ", "wi    ", "a     "), Utc(2020, 1, 1, 0, 0));
    }
    auto rijen = BestandstabelVullen(map.string(), Bestandsoort::Cijferbestand).rijen;
    const auto voor = Namen(rijen);
    BestandstabelSorteren(rijen, Bestandskolom::Klas);
    // With every key equal, each sort must leave the listing order as it was.
    EXPECT_EQ(Namen(rijen), voor);
    BestandstabelSorteren(rijen, Bestandskolom::Gewijzigd);
    EXPECT_EQ(Namen(rijen), voor);
}

TEST_F(BestandstabelTest, TheFirstFiveLinesAreReadWhateverTheirEndsAndLengths)
{
    // Five lines with CR LF between them and none after the fifth; later cases append to it or
    // vary it.
    const std::string kop = "a\r\nb\r\nK\r\nV\r\nD";
    // Each case: file name, raw bytes, and whether the header is expected to be read. Four lines
    // are too few; a NUL in the first five lines makes the header unreadable, one after them does
    // not; a first line of 4096 bytes plus CR LF or 4097 plus LF is read, but 4097 plus CR LF is
    // not, so a line may take 4098 bytes with its line end.
    const struct {
        const char* naam;
        std::string bytes;
        bool gelezen;
    } gevallen[] = {
        {"open_einde.vlk", kop, true},  // the fifth line without its line end
        {"alleen_lf.vlk", "a\nb\nK\nV\nD\nmeer\n", true},
        {"vier_regels.vlk", "a\r\nb\r\nK\r\nV\r\n", false},
        {"nul.vlk", std::string("a\r\n\0\r\nK\r\nV\r\nD\r\n", 15), false},
        {"nul_later.vlk", kop + std::string("\r\nx\0y\r\n", 8), true},
        {"lang_ruim.vlk", std::string(4096, 'a') + "\r\nb\r\nK\r\nV\r\nD\r\n", true},
        {"lang_net.vlk", std::string(4097, 'a') + "\nb\nK\nV\nD\n", true},
        {"te_lang.vlk", std::string(4097, 'a') + "\r\nb\r\nK\r\nV\r\nD\r\n", false},
        {"over_blok.vlk", std::string(1000, 'a') + "\r\n" + std::string(600, 'b') + "\r\nK\r\nV\r\nD\r\n", true},
    };
    // Written as raw bytes, not through Bestand, so each case keeps exactly its own line ends.
    for (const auto& g : gevallen)
        std::ofstream(map / g.naam, std::ios::binary) << g.bytes;
    // A link to a readable file is listed and read through the link.
    fs::create_symlink(map / "open_einde.vlk", map / "verwijzing.vlk");
    // Points at a file that does not exist.
    fs::create_symlink(map / "weg.vlk", map / "dood.vlk");
    fs::create_directories(map / "echt");
    // A link to a folder appears among the folders under its own name.
    fs::create_directory_symlink(map / "echt", map / "naar_map");

    const auto t = BestandstabelVullen(map.string(), Bestandsoort::Cijferbestand);
    EXPECT_EQ(t.mappen, (std::vector<std::string>{"echt", "naar_map"}));
    // Pointers into t.rijen stay valid because t is const and never changes after this.
    std::map<std::string, const Bestandsrij*> per;
    for (const auto& r : t.rijen)
        per[r.naam] = &r;
    EXPECT_EQ(per.count("dood.vlk"), 0u);  // a dangling link is not listed
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_EQ(per.count(g.naam), 1u);
        const Bestandsrij& r = *per[g.naam];
        EXPECT_EQ(r.gelezen, g.gelezen);
        if (g.gelezen) {
            EXPECT_EQ(r.klas, "K");
            EXPECT_EQ(r.vak, "V");
            EXPECT_EQ(r.deelvak, "D");
        } else {
            // Concatenating the three fields checks in one go that all stay empty.
            EXPECT_EQ(r.klas + r.vak + r.deelvak, "");
        }
    }
    ASSERT_EQ(per.count("verwijzing.vlk"), 1u);
    EXPECT_TRUE(per["verwijzing.vlk"]->gelezen);
    // The row's path is the link's own path, not its target's.
    EXPECT_EQ(per["verwijzing.vlk"]->pad, (map / "verwijzing.vlk").string());
}

TEST_F(BestandstabelTest, CaptionsAndAMissingFolder)
{
    // The caption names only the folder's last component.
    EXPECT_EQ(MappenKop("/home/juf/Klas 3", true), " Mappen in Klas 3");
    // A trailing slash is ignored; the root folder stays /.
    EXPECT_EQ(BestandenKop("/home/juf/Klas 3/", Bestandsoort::Cijferbestand), " Cijferbestanden in Klas 3");
    EXPECT_EQ(BestandenKop("/", Bestandsoort::Namenbestand), " Namenbestanden in /");
    const std::string lang(23, 'x');
    // A last component over 22 characters is cut to 19 and three points: 23 x's give 19 x's and
    // "...", while 22 stay whole.
    EXPECT_EQ(MappenKop("/a/" + lang, true), " Mappen in " + std::string(19, 'x') + "...");
    EXPECT_EQ(MappenKop("/a/" + lang.substr(1), true), " Mappen in " + lang.substr(1));
    // With false the name is never shortened.
    EXPECT_EQ(MappenKop("/a/" + lang, false), " Mappen in " + lang);

    // A folder that does not exist raises Bestandsfout with FoutPadNietGevonden; FAIL catches the
    // case where nothing is thrown.
    try {
        BestandstabelVullen((map / "weg").string(), Bestandsoort::Cijferbestand);
        FAIL();
    } catch (const Bestandsfout& f) {
        EXPECT_EQ(f.code(), FoutPadNietGevonden);
    }
}

TEST(Bestandsgrootte, InBytesThenInUnitsOf1024WithOneDecimalAfterAComma)
{
    // Below 1024 the count is in bytes, singular only for 1; from 1024 up the largest fitting unit
    // with one decimal after a comma, 42300 / 1024 = 41.3 giving 41,3 KB. 1024*1024-1 divides to
    // 1023.999, which rounds to 1024,0 KB rather than moving to MB, and TB is the largest unit:
    // 2^64-1 bytes is 16777216,0 TB.
    const std::pair<std::uint64_t, const char*> gevallen[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1024, "1,0 KB"},
        {42300, "41,3 KB"},
        {1024 * 1024 - 1, "1024,0 KB"},
        {1024 * 1024, "1,0 MB"},
        {5ull * 1024 * 1024 * 1024 + 512ull * 1024 * 1024, "5,5 GB"},
        {3ull << 40, "3,0 TB"},
        {~0ull, "16777216,0 TB"},
    };
    for (const auto& [bytes, tekst] : gevallen)
        EXPECT_EQ(GrootteTekst(bytes), tekst) << bytes;
}
