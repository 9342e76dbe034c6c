/*
 * Tests the settings file KWELTA.DAT. InstellingenBewaren writes nine CRLF-ended lines from an
 * AdmMain. InstellingenLezen fills every field except the start folder of line six, and
 * InstellingenMappenLezen stores only the three folders of lines seven to nine. Fixed-width text
 * fields are cut or padded on reading, control bytes in texts become blanks while folder lines
 * keep their bytes, and a read that fails keeps what it stored before the failure. Each test works
 * in a temporary folder of its own through the fixture.
 */
#include "core/Instellingen.h"

#include "core/Bestand.h"
#include "core/Fout.h"

#include "Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so CR bytes stay in the string and can be compared.
std::string Inhoud(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class InstellingenTest : public ::testing::Test {
protected:
    // Writes exact bytes as the settings file, including malformed ones, for the readers to meet.
    void Schrijf(const std::string& inhoud) { SchrijfBestandVeilig((map / "KWELTA.DAT").string(), inhoud); }

    Tijdelijkemap tijdelijk;
    // map is declared after tijdelijk, so the folder exists before its path is taken.
    const fs::path map = tijdelijk.pad();
};

TEST_F(InstellingenTest, WritesNineLinesEndedByCrLf)
{
    AdmMain a;
    a.School = "Het Lyceum";
    a.Cursus = "2024-2025";
    a.Docent = "J. de Vries";
    a.DocentPersNr = "012345";
    a.DocentCode = "VRI";
    a.StartMap = "/start";
    a.ReserveMap1 = "/r1";
    a.ReserveMap2 = "/r2";
    a.LaatsteMap = "/laatst";
    InstellingenBewaren(a, map.string());
    // School comes out as a 30-character field: "Het Lyceum" has 10 characters, so 20 blanks
    // follow; the other lines appear as they were set.
    EXPECT_EQ(Inhoud(map / "KWELTA.DAT"), "Het Lyceum                    \r\n"
                                          "2024-2025\r\n"
                                          "J. de Vries\r\n"
                                          "012345\r\n"
                                          "VRI\r\n"
                                          "/start\r\n"
                                          "/r1\r\n"
                                          "/r2\r\n"
                                          "/laatst\r\n");
}

// tests/data/KWELTA.DAT: a school name of 46 characters, "2024", a teacher's
// name with blanks around it, "42", the code "ABCD", then the start folder
// /ergens/anders and the folders /r1, /r2 and /laatst.
TEST_F(InstellingenTest, ReadsFitsTheFixedFieldsAndDropsLineSix)
{
    AdmMain a;
    a.StartMap = "/start";
    // Testmap() names the folder that holds tests/data/KWELTA.DAT.
    InstellingenLezen(a, Testmap());
    // The 46-character school name keeps only its first 30 characters.
    EXPECT_EQ(a.School, "Een schoolnaam die langer is d");
    // "2024" is padded with five blanks to the 9-character field.
    EXPECT_EQ(a.Cursus, "2024     ");
    EXPECT_EQ(a.Docent, "  Docent met blanks  ");  // the whole line, unfitted
    EXPECT_EQ(a.DocentPersNr, "42");
    // "ABCD" is cut to the 3-character code.
    EXPECT_EQ(a.DocentCode, "ABC");
    // Line six is read past but not stored, so the value set before the read stays.
    EXPECT_EQ(a.StartMap, "/start");
    EXPECT_EQ(a.ReserveMap1, "/r1");
    EXPECT_EQ(a.ReserveMap2, "/r2");
    EXPECT_EQ(a.LaatsteMap, "/laatst");
}

TEST_F(InstellingenTest, WrittenAndReadBackGivesTheSameFields)
{
    AdmMain a;
    // 0xE9 alone is no valid UTF-8, so the round trip shows that bytes are neither converted nor
    // rejected.
    a.School = "St.-Jozef\xe9";  // Windows-1252 bytes pass unchanged
    a.Docent = "Docent";
    a.DocentCode = "DOC";
    a.ReserveMap1 = "/een";
    a.ReserveMap2 = "/twee";
    a.LaatsteMap = "/drie";
    InstellingenBewaren(a, map.string());
    AdmMain b;
    InstellingenLezen(b, map.string());
    EXPECT_EQ(b.School, a.School);
    EXPECT_EQ(b.Docent, a.Docent);
    EXPECT_EQ(b.DocentPersNr, a.DocentPersNr);
    EXPECT_EQ(b.DocentCode, a.DocentCode);
    EXPECT_EQ(b.LaatsteMap, "/drie");
}

// A control byte inside a line of a text of the data set reads as a blank;
// a folder keeps its bytes, as the system names it.
TEST_F(InstellingenTest, AControlByteInATextReadsAsABlankAndAFolderStaysAsItIs)
{
    // Each byte is tried on its own: CR, tab, 0x01, 0x1F as the top of the control range, and DEL.
    for (const char byte : {'\r', '\t', '\x01', '\x1F', '\x7F'}) {
        SCOPED_TRACE(static_cast<int>(byte));
        const std::string b(1, byte);
        // The byte sits inside lines of each text field and of two folder lines; in the CR case, a
        // CR not followed by LF must not end the line.
        Schrijf("Het" + b + "Lyceum\r\n2024" + b + "2025\r\nJ." + b + "de Vries\r\n01" + b + "2345\r\nV" + b +
                "I\r\n/s\r\n/r" + b + "1\r\n/r2\r\n/laatst" + b + "\r\n");
        AdmMain a;
        InstellingenLezen(a, map.string());
        // The blank replaces the byte before the text is fitted to its 30-character field.
        EXPECT_EQ(a.School, Tekst<30>("Het Lyceum"));
        EXPECT_EQ(a.Cursus, Tekst<9>("2024 2025"));
        EXPECT_EQ(a.Docent, "J. de Vries");
        EXPECT_EQ(a.DocentPersNr, "01 2345");
        EXPECT_EQ(a.DocentCode, "V I");
        // Folder lines keep the byte, even a trailing one, as in LaatsteMap.
        EXPECT_EQ(a.ReserveMap1, "/r" + b + "1");
        EXPECT_EQ(a.LaatsteMap, "/laatst" + b);
    }
}

TEST_F(InstellingenTest, AMissingFileStoresNothing)
{
    AdmMain a;
    a.School = "Oud";
    a.LaatsteMap = "/oud";
    // With no file, both readers throw and leave every field as it was.
    EXPECT_THROW(InstellingenLezen(a, map.string()), Bestandsfout);
    EXPECT_THROW(InstellingenMappenLezen(a, map.string()), Bestandsfout);
    EXPECT_EQ(a.School, Tekst<30>("Oud"));
    // "XXX" is the code a new AdmMain starts with, so it shows the field was untouched.
    EXPECT_EQ(a.DocentCode, "XXX");
    EXPECT_EQ(a.LaatsteMap, "/oud");
}

// A file that fails part-way has stored the lines before the failure.
TEST_F(InstellingenTest, AShortOrBrokenFileKeepsTheLinesReadBeforeTheFailure)
{
    {
        AdmMain a;
        a.LaatsteMap = "/oud";
        // The ninth line is missing, so the read fails after ReserveMap2 is stored, and LaatsteMap
        // keeps "/oud".
        Schrijf("Nieuw\r\n2025\r\nDocent\r\n1\r\nNNN\r\n/s\r\n/r1\r\n/r2\r\n");  // eight lines
        EXPECT_THROW(InstellingenLezen(a, map.string()), Bestandsfout);
        EXPECT_EQ(a.School, Tekst<30>("Nieuw"));
        EXPECT_EQ(a.Cursus, Tekst<9>("2025"));
        EXPECT_EQ(a.Docent, "Docent");
        EXPECT_EQ(a.DocentPersNr, "1");
        EXPECT_EQ(a.DocentCode, "NNN");
        EXPECT_EQ(a.ReserveMap1, "/r1");
        EXPECT_EQ(a.ReserveMap2, "/r2");
        EXPECT_EQ(a.LaatsteMap, "/oud");
    }
    {
        AdmMain a;
        a.ReserveMap1 = "/oud";
        // The explicit length of 48 keeps the NUL in the third line, where a C string would end;
        // the read stores School and Cursus, then fails on that line before Docent.
        Schrijf(std::string("Nieuw\r\n2025\r\nDe\0cent\r\n1\r\nNNN\r\n/s\r\n/r1\r\n/r2\r\n/l\r\n", 48));
        EXPECT_THROW(InstellingenLezen(a, map.string()), Bestandsfout);
        EXPECT_EQ(a.School, Tekst<30>("Nieuw"));
        EXPECT_EQ(a.Cursus, Tekst<9>("2025"));
        EXPECT_EQ(a.Docent, AdmMain{}.Docent);
        EXPECT_EQ(a.DocentCode, "XXX");
        // The folder reader refuses this file too, even though the NUL lies in a text line, and
        // stores no folder.
        EXPECT_THROW(InstellingenMappenLezen(a, map.string()), Bestandsfout);
        EXPECT_EQ(a.ReserveMap1, "/oud");
    }
    {
        AdmMain a;
        // Line seven is stored, then the missing eighth line fails the read; School is never
        // touched.
        Schrijf("Nieuw\r\n2025\r\nDocent\r\n1\r\nNNN\r\n/s\r\n/r1\r\n");  // seven lines
        EXPECT_THROW(InstellingenMappenLezen(a, map.string()), Bestandsfout);
        EXPECT_EQ(a.ReserveMap1, "/r1");
        EXPECT_EQ(a.ReserveMap2, "");
        // A new AdmMain's school is 30 blanks.
        EXPECT_EQ(a.School, Tekst<30>(""));
    }
}

TEST_F(InstellingenTest, TheOpenDialogReadsOnlyTheFolders)
{
    Schrijf("School\r\n2025\r\nDocent\r\n1\r\nNNN\r\n/s\r\n/r1\r\n/r2\r\n/laatst\r\n");
    AdmMain a;
    a.School = "Uit het cijferbestand";
    // Only lines seven to nine land; the school taken from the grade file stays.
    InstellingenMappenLezen(a, map.string());
    EXPECT_EQ(a.School, Tekst<30>("Uit het cijferbestand"));
    EXPECT_EQ(a.DocentCode, "XXX");
    EXPECT_EQ(a.ReserveMap1, "/r1");
    EXPECT_EQ(a.ReserveMap2, "/r2");
    EXPECT_EQ(a.LaatsteMap, "/laatst");
}

TEST_F(InstellingenTest, AFolderThatCannotBeWrittenRaises)
{
    AdmMain a;
    // The subfolder does not exist, so the file cannot be created there.
    EXPECT_THROW(InstellingenBewaren(a, (map / "ontbreekt").string()), Bestandsfout);
}
