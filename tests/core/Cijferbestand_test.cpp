/*
 * Tests for the grade-file reader and writer: CijferbestandTekst renders a data set in its fixed
 * line layout, CijferbestandOpslaan and CijferbestandLaden move it to and from disk, and
 * CijferbestandVersie, CijferbestandOpenen and CijferbestandEldersGewijzigd recognise files and
 * tell whether the file on disk still holds the bytes last loaded or saved. Most tests follow the
 * same steps on a reference file. They split it into CR LF lines, alter chosen lines at their
 * computed positions, write it back into a per-test temporary folder and load it into a fresh data
 * set. Fields the file holds are compared one by one, while fields it does not hold, such as
 * DocentCode, must come through a load unchanged. A refused load must leave a new data set with
 * the changed flag cleared.
 */
#include "core/Bestand.h"
#include "core/Cijferbestand.h"
#include "core/Fout.h"
#include "core/Pad.h"

#include "Tekstvelden.h"
#include "Tijdelijkemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Line positions (from 0) in a version 2 file.
constexpr int Schermregel = 11 + 36 * 126;
int PupilRegel(int p, int k) { return 11 + (p - 1) * 126 + (k - 1); }  // k: line in the block, from 1
// Each level's block of 1010 lines follows the display line, so level 1 starts at 4548 and level 2
// at 5558. The first 480 lines of a block are its 48 columns of 10 lines each.
int NiveauStart(int l) { return Schermregel + 1 + (l - 1) * 1010; }
// A column's ten lines follow the order of the column fields in ExpectGelijk, so j 4 is
// GewichtWaarde, j 6 KlGem and j 7 KlAantal. For example, KolomRegel(9, 1, 7) is 4548 + 8 * 10 + 7
// = 4635.
int KolomRegel(int c, int l, int j) { return NiveauStart(l) + (c - 1) * 10 + j; }  // j: 0 KolomSoort .. 9 KlSpr
constexpr int Opties = Schermregel + 1 + 2 * 1010;

// Cuts the text at each CR LF and drops the CR LF. It is only given text whose every line ends in
// CR LF, as the writer and Samen produce, so the final CR LF leaves no empty last element and a
// lone CR or LF stays inside its line.
std::vector<std::string> Splits(const std::string& tekst)
{
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const auto j = tekst.find("\r\n", i);
        r.push_back(tekst.substr(i, j - i));
        i = j + 2;
    }
    return r;
}

// Every line, the last one included, gets a CR LF, so Samen(Splits(t)) gives back such a text t
// unchanged.
std::string Samen(const std::vector<std::string>& regels)
{
    std::string r;
    for (const auto& s : regels)
        r += s + "\r\n";
    return r;
}

void Schrijf(const fs::path& pad, const std::string& inhoud)
{
    // Binary mode writes CR LF and control bytes exactly as given. The unnamed stream is flushed
    // and closed at the end of the statement, so the file is complete before the next load reads
    // it.
    std::ofstream(pad, std::ios::binary) << inhoud;
}

std::string Lees(const fs::path& pad)
{
    // Binary mode means byte comparisons with the writer's text see every CR.
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every field a grade file holds.
void ExpectGelijk(const AdmMain& a, const AdmMain& b)
{
// Each field is compared with == and, on a difference, reported under its own name through the
// stringised macro argument, so one call checks all these fields without stopping at the first
// mismatch.
#define VELD(f) EXPECT_TRUE(a.f == b.f) << #f
    VELD(School); VELD(Cursus); VELD(Klas); VELD(Vak); VELD(Deelvak); VELD(NiveauNaam);
    VELD(Docent); VELD(DocentPersNr); VELD(KlasMentor); VELD(MentorPersNr);
    VELD(Achternaam); VELD(Roepnaam); VELD(Adres); VELD(Postcode); VELD(Woonplaats); VELD(Telefoon);
    VELD(LeerlingPersNr); VELD(Geslacht); VELD(Basisgroep); VELD(Kenmerk); VELD(Mentor);
    VELD(Cijfer); VELD(KolomSoort); VELD(KolomDatum); VELD(KolomOpmerking); VELD(KolomGewicht);
    VELD(GewichtWaarde); VELD(KlGemTxt); VELD(KlGem); VELD(KlAantal); VELD(KlSprTxt); VELD(KlSpr);
    VELD(Omrekenformule); VELD(TrimGewichtTekst); VELD(TrimesterWeging);
    VELD(TrGemTxt); VELD(TrGem); VELD(SomGewicht); VELD(JrGemTxt); VELD(JrGem); VELD(SomGewichtJaar);
    VELD(EindGemTxt); VELD(EindGem); VELD(KlTrGemTxt); VELD(KlTrSprTxt); VELD(KlTrGem); VELD(KlTrSpr);
    VELD(KlTrAantal); VELD(KlJrGemTxt); VELD(KlJrSprTxt); VELD(KlJrGem); VELD(KlJrSpr); VELD(KlJrAantal);
    VELD(RapportTxt); VELD(Rapport); VELD(RapportOptie); VELD(RapportOptieNieuw);
    VELD(Scherm); VELD(EersteRij); VELD(LaatsteRij); VELD(EersteKolom); VELD(LaatsteKolom);
    VELD(HuidigeRij); VELD(HuidigeKolom); VELD(Niveau);
#undef VELD
}

// True when the file-held data are those of a new data set.
bool IsNieuw(const AdmMain& a)
{
    // The copy is reset and then only the written text is compared, so fields outside the file,
    // such as DocentCode, cannot decide the answer. RapportOptieNieuw is checked alongside the
    // text.
    AdmMain n = a;
    NieuwCijferbestand(n);
    return CijferbestandTekst(n) == CijferbestandTekst(a) && n.RapportOptieNieuw == a.RapportOptieNieuw;
}

// A data set with something in every field, accented and Windows-only
// characters (Š, €, ’) in the names, and numbers of every written form.
AdmMain RijkeGegevens()
{
    AdmMain a;
    // The eleven values cover a negative, zero, a fraction below one, plain decimals and exponent
    // forms, so every way the writer formats a number appears somewhere in the file.
    const double getallen[] = {-1, 0, 0.25, 7.5, 6.456, 10, 123.46, 1E+15, 2.5E-05, 5.4, 8.25};
    int n = 0;
    // One counter n feeds both lambdas, so every text gets its own suffix and the number cycle
    // shifts each time a text is drawn. Pupil 1 makes six tekst calls and eight getal calls, so
    // pupil 2's surname ends in 14, which the control-byte test below relies on.
    auto getal = [&] { return getallen[n++ % std::size(getallen)]; };
    auto tekst = [&](const char* basis) { return std::string(basis) + std::to_string(n++); };

    a.School = "Sint-Ignatius Coll\xE9ge";
    a.Cursus = "2024-2025";
    // Klas and Vak are padded to their six-character width, the form a load returns, so loaded
    // data equal these values exactly.
    a.Klas = "3A    ";
    a.Vak = "wisk  ";
    a.Deelvak = "alg";
    a.NiveauNaam(1) = "havo";
    a.NiveauNaam(2) = "vwo";
    a.Docent = "J. de Vri\xEBs";
    a.DocentPersNr = "001234";
    a.KlasMentor = "M. \x8A" "imunovi\xE6";
    a.MentorPersNr = "004321";
    for (int p = 1; p <= 36; ++p) {
        // Pupil 1's surname carries the special characters whose bytes a load of a current file
        // must keep unmapped; every other surname is a numbered text.
        a.Achternaam(p) = p == 1 ? std::string("\x8A" "ari\xE9 \x80 O\x92" "Brien") : tekst("Jans\xEBn ");
        a.Roepnaam(p) = tekst("Zo\xEB ");
        a.Adres(p) = tekst("Kerkstraat ");
        a.Postcode(p) = "1234 AB";
        a.Woonplaats(p) = tekst("Utr");
        a.Telefoon(p) = tekst("030-");
        a.LeerlingPersNr(p) = std::to_string(100000 + p);
        a.Geslacht(p) = p % 2 ? "M" : "V";
        a.Basisgroep(p) = tekst("B");
        a.Kenmerk(p) = tekst("k");
        a.Mentor(p) = "ABC";
        // Each grade is a distinct-looking text; for example, Cijfer(1, 1, 1) is (1 + 1 + 1) % 10
        // = 3 followed by ".5", giving "3.5".
        for (int c = 1; c <= 48; ++c)
            for (int l = 1; l <= 2; ++l)
                a.Cijfer(p, c, l) = std::to_string((p + c + l) % 10) + ".5";
        for (int r = 1; r <= 4; ++r)
            for (int l = 1; l <= 2; ++l) {
                a.RapportTxt(p, r, l) = "7.5";
                a.Rapport(p, r, l) = getal();
            }
    }
    for (int l = 1; l <= 2; ++l) {
        for (int c = 1; c <= 48; ++c) {
            a.KolomSoort(c, l) = tekst("toets \x80 ");
            a.KolomDatum(c, l) = tekst("12-03-");
            a.KolomOpmerking(c, l) = tekst("hfst ");
            a.KolomGewicht(c, l) = "2";
            a.GewichtWaarde(c, l) = getal();
            a.KlGemTxt(c, l) = "6.46";
            a.KlGem(c, l) = getal();
            // c % 37 keeps every count within 0..36, the range a load keeps.
            // OptionsCountsAndHugeNumbersAreKeptInRange shows 36 kept and 37 turned into 0.
            a.KlAantal(c, l) = c % 37;
            a.KlSprTxt(c, l) = "1.2";
            a.KlSpr(c, l) = getal();
        }
        for (int t = 1; t <= 3; ++t) {
            a.TrimGewichtTekst(t, l) = "1";
            a.TrimesterWeging(t, l) = getal();
            a.KlTrGemTxt(t, l) = "6.1";
            a.KlTrGem(t, l) = getal();
            a.KlTrAantal(t, l) = 30 + t;
            a.KlTrSprTxt(t, l) = ".9";
            a.KlTrSpr(t, l) = getal();
        }
        for (int p = 1; p <= 36; ++p) {
            for (int t = 1; t <= 3; ++t) {
                a.TrGemTxt(p, t, l) = "6.45";
                a.TrGem(p, t, l) = getal();
                a.SomGewicht(p, t, l) = getal();
            }
            a.JrGemTxt(p, l) = "7";
            a.JrGem(p, l) = getal();
            a.SomGewichtJaar(p, l) = getal();
            a.EindGemTxt(p, l) = "7.1";
            a.EindGem(p, l) = getal();
        }
        a.KlJrGemTxt(l) = "6.8";
        a.KlJrGem(l) = getal();
        a.KlJrAantal(l) = 35;
        a.KlJrSprTxt(l) = "1.1";
        a.KlJrSpr(l) = getal();
    }
    // RapportOptieNieuw is set equal to RapportOptie because a load sets it to the loaded options,
    // which the compare in ExpectGelijk would otherwise catch.
    a.RapportOptie = {0, 2, 3, 1, 2, 4};
    a.RapportOptieNieuw = a.RapportOptie;
    // The second formula has trailing blanks, so the round trip must keep them.
    a.Omrekenformule = {"2*c", "1+0.8*c   ", "c/2+(c-1)*0.5"};
    // This display state is a consistent one that a load keeps as it stands: rows 9..16 with pupil
    // 12 inside, columns 25..32 with column 27 inside, screen 2 and level 2.
    a.Scherm = 2;
    a.EersteRij = 9;
    a.LaatsteRij = 16;
    a.HuidigeRij = 12;
    a.EersteKolom = 25;
    a.LaatsteKolom = 32;
    a.HuidigeKolom = 27;
    a.Niveau = 2;
    return a;
}

}  // namespace

class CijferbestandTest : public ::testing::Test {
protected:
    // Gives a path inside this test's own temporary folder, as a string.
    std::string Pad(const char* naam) const { return tijdelijk / naam; }

    // tijdelijk must stay declared before map, because map is initialised from it and members are
    // initialised in declaration order.
    Tijdelijkemap tijdelijk;
    const fs::path map = tijdelijk.pad();
};

// The test files were written from the layout, not by the writer: the
// writer gives them byte for byte.
TEST_F(CijferbestandTest, TheWriterGivesTheLayoutsBytes)
{
    // A default-constructed AdmMain must render exactly as the new-file reference, so its defaults
    // are the new-set values.
    EXPECT_EQ(CijferbestandTekst(AdmMain{}), Testinhoud("nieuw.vlk"));
    EXPECT_EQ(CijferbestandTekst(RijkeGegevens()), Testinhoud("rijk.vlk"));
}

TEST_F(CijferbestandTest, NewDataSetGivesTheFullLayoutAndLoadsBack)
{
    AdmMain a;
    // Two non-default numbers show the writer's number form. 0.25 is written as " .25" and 7.5 as
    // " 7.5", with a leading blank for the sign and no leading zero, while untouched numbers show
    // their default of -1.
    a.GewichtWaarde(1, 1) = 0.25;
    a.Rapport(1, 1, 1) = 7.5;
    const auto tekst = CijferbestandTekst(a);
    const auto regels = Splits(tekst);
    // 11 header lines, 36 pupil blocks of 126, the display line, two level blocks of 1010, five
    // options and three formulas give 11 + 4536 + 1 + 2020 + 5 + 3 = 6576 lines.
    ASSERT_EQ(regels.size(), 6576u);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 6576);  // every line ends in CR LF
    // Counting CR separately from LF, both at 6576, shows there is no bare CR or LF anywhere.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\r'), 6576);
    EXPECT_EQ(regels[0], std::string(30, ' '));
    EXPECT_EQ(regels[2], "      ");
    EXPECT_EQ(regels[8], "000000");
    EXPECT_EQ(regels[PupilRegel(1, 12)], "   ");
    EXPECT_EQ(regels[PupilRegel(1, 113)], " 7.5");
    EXPECT_EQ(regels[PupilRegel(1, 114)], "-1");
    // In file order this is Scherm 6, HuidigeRij 1, HuidigeKolom 1, EersteKolom 1, LaatsteKolom 8,
    // EersteRij 1, LaatsteRij 8 and Niveau 1, each number written with a leading and a trailing
    // blank.
    EXPECT_EQ(regels[Schermregel], " 6  1  1  1  8  1  8  1 ");
    EXPECT_EQ(regels[KolomRegel(1, 1, 0)], std::string(39, ' '));
    EXPECT_EQ(regels[KolomRegel(1, 1, 4)], " .25");
    EXPECT_EQ(regels[KolomRegel(2, 1, 4)], "-1");
    EXPECT_EQ(regels[KolomRegel(1, 1, 5)], "    ");
    EXPECT_EQ(regels[KolomRegel(1, 1, 7)], " 0");
    EXPECT_EQ(regels[Opties + 3], " 3");
    EXPECT_EQ(regels[6575], "0.9*c" + std::string(20, ' '));

    const auto pad = Pad("nieuw.vlk");
    // Setting the flag first shows that a successful save clears it.
    a.Gewijzigd = 1;
    CijferbestandOpslaan(a, pad);
    EXPECT_EQ(a.Gewijzigd, 0);
    EXPECT_EQ(Lees(pad), tekst);
    AdmMain b;
    // A non-default Scherm shows that the load overwrites display state instead of keeping the
    // caller's.
    b.Scherm = 3;
    CijferbestandLaden(b, pad);
    ExpectGelijk(a, b);
    EXPECT_EQ(CijferbestandVersie(pad), 2);
}

TEST_F(CijferbestandTest, RichDataSetRoundTripsToIdenticalBytesAndData)
{
    const AdmMain a = RijkeGegevens();
    const auto pad = Pad("rijk.vlk");
    // CijferbestandOpslaan changes its argument, clearing Gewijzigd and recording BekendeInhoud,
    // so a copy is saved and a stays the untouched reference.
    AdmMain opslaan = a;
    CijferbestandOpslaan(opslaan, pad);
    const auto bytes = Lees(pad);
    EXPECT_EQ(bytes, CijferbestandTekst(a));
    const auto regels = Splits(bytes);
    // In the file, HuidigeRij 12 and HuidigeKolom 27 come before the column window 25..32 and the
    // row window 9..16.
    EXPECT_EQ(regels[Schermregel], " 2  12  27  25  32  9  16  2 ");
    EXPECT_EQ(regels[Opties + 4], " 4");

    // What the file does not hold stays the caller's.
    EXPECT_EQ(bytes, Testinhoud("rijk.vlk"));
    AdmMain b;
    // These fields are not in the file. Setting them before the load checks that
    // CijferbestandLaden leaves them as they were, while it clears Gewijzigd and replaces
    // Bestandsnaam.
    b.DocentCode = "QRS";
    b.StartMap = "/home/juf";
    b.ImportBestand = "/home/juf/ander.vlk";
    b.InsertModus = 0;
    b.LogoGetoond = 1;
    b.Gewijzigd = 1;
    CijferbestandLaden(b, Testbestand("rijk.vlk"));
    ExpectGelijk(a, b);
    EXPECT_EQ(b.Achternaam(1), Pas("\x8A" "ari\xE9 \x80 O\x92" "Brien", 30));  // no DOS mapping on a current file
    EXPECT_EQ(b.DocentCode, "QRS");
    EXPECT_EQ(b.StartMap, "/home/juf");
    EXPECT_EQ(b.ImportBestand, "/home/juf/ander.vlk");
    EXPECT_EQ(b.InsertModus, 0);
    EXPECT_EQ(b.LogoGetoond, 1);
    EXPECT_EQ(b.Gewijzigd, 0);
    EXPECT_EQ(Bestandsdeel(b.Bestandsnaam), "NAAMLOOS.VLK");  // the caller names it

    // Saving what was loaded must give the same bytes again, so nothing is lost between load and
    // save.
    CijferbestandOpslaan(b, Pad("weer.vlk"));
    EXPECT_EQ(Lees(Pad("weer.vlk")), bytes);
}

TEST_F(CijferbestandTest, FilesEndingAfterTheDisplayLineOrTheOptionsAreValid)
{
    const AdmMain a = RijkeGegevens();
    const auto regels = Splits(Testinhoud("rijk.vlk"));
    const AdmMain nieuw;

    // The file is cut right after the display line. The pupils and display state load, and
    // everything from the level blocks on takes its new-set value instead of failing.
    Schrijf(Pad("kort.vlk"), Samen({regels.begin(), regels.begin() + Schermregel + 1}));
    AdmMain b;
    CijferbestandLaden(b, Pad("kort.vlk"));
    EXPECT_EQ(b.Achternaam, a.Achternaam);
    EXPECT_EQ(b.Cijfer, a.Cijfer);
    EXPECT_EQ(b.Rapport, a.Rapport);
    EXPECT_EQ(b.HuidigeKolom, 27);
    EXPECT_EQ(b.Niveau, 2);
    EXPECT_EQ(b.KolomSoort, nieuw.KolomSoort);
    EXPECT_EQ(b.GewichtWaarde, nieuw.GewichtWaarde);
    EXPECT_EQ(b.KlJrAantal, nieuw.KlJrAantal);
    EXPECT_EQ(b.TrGem, nieuw.TrGem);
    EXPECT_EQ(b.RapportOptie, nieuw.RapportOptie);
    EXPECT_EQ(b.Omrekenformule, nieuw.Omrekenformule);

    // The file is cut after the five option lines, so the levels and options load,
    // RapportOptieNieuw follows RapportOptie, and only the formulas keep their new-set values. b
    // is reused, so this load also replaces the level data the first load left at new-set values.
    Schrijf(Pad("opties.vlk"), Samen({regels.begin(), regels.begin() + Opties + 5}));
    CijferbestandLaden(b, Pad("opties.vlk"));
    EXPECT_EQ(b.KlSpr, a.KlSpr);
    EXPECT_EQ(b.RapportOptie, a.RapportOptie);
    EXPECT_EQ(b.RapportOptieNieuw, a.RapportOptie);
    EXPECT_EQ(b.Omrekenformule, nieuw.Omrekenformule);
}

TEST_F(CijferbestandTest, DamagedFilesAreRefusedAndLeaveANewDataSet)
{
    const auto regels = Splits(Testinhoud("rijk.vlk"));
    using Wijziging = std::function<void(std::vector<std::string>&)>;
    // afkappen keeps the first n lines and zet replaces one line; each case pairs one damage with
    // the error code a load must report for it.
    auto afkappen = [](std::size_t n) { return Wijziging([n](auto& r) { r.resize(n); }); };
    auto zet = [](int i, std::string w) { return Wijziging([i, w](auto& r) { r[i] = w; }); };
    // Header lines of the wrong length, such as 29 or 31 characters for the school or 5 for the
    // class, and files too short to show a header are the wrong file. A cut anywhere after the
    // header runs past the end, including a cut inside the five options or after one formula. A
    // count, display value or option beyond 16 bits, such as 40000 or -32769, overflows. An
    // overlong line or a NUL byte makes it the wrong file.
    const struct {
        const char* naam;
        Wijziging wijziging;
        int code;
    } gevallen[] = {
        {"school line 29", zet(0, std::string(29, 'x')), FoutVerkeerdBestand},
        {"school line 31", zet(0, std::string(31, 'x')), FoutVerkeerdBestand},
        {"school year 8", zet(1, "2024-202"), FoutVerkeerdBestand},
        {"class 5", zet(2, "3A   "), FoutVerkeerdBestand},
        {"subject 7", zet(3, "wiskund"), FoutVerkeerdBestand},
        {"empty file", afkappen(0), FoutVerkeerdBestand},
        {"three lines", afkappen(3), FoutVerkeerdBestand},
        {"in the header", afkappen(7), FoutVoorbijEinde},
        {"in pupil 20", afkappen(PupilRegel(20, 60)), FoutVoorbijEinde},
        {"before the display line", afkappen(Schermregel), FoutVoorbijEinde},
        {"one line into level 1", afkappen(Schermregel + 2), FoutVoorbijEinde},
        {"in level 2", afkappen(NiveauStart(2) + 700), FoutVoorbijEinde},
        {"in the options", afkappen(Opties + 3), FoutVoorbijEinde},
        {"one formula", afkappen(Opties + 6), FoutVoorbijEinde},
        {"count beyond 16 bits", zet(KolomRegel(9, 1, 7), " 40000"), FoutOverloop},
        {"display value beyond 16 bits", zet(Schermregel, " 6  1  1  1  8  1  8  99999 "), FoutOverloop},
        {"option beyond 16 bits", zet(Opties + 1, "-32769"), FoutOverloop},
        {"overlong line", zet(4, std::string(5000, 'a')), FoutVerkeerdBestand},
        {"binary byte", zet(PupilRegel(1, 1), std::string("Jan\0sen", 7) + std::string(23, ' ')), FoutVerkeerdBestand},
        {"binary byte in a grade", zet(PupilRegel(1, 15), std::string("6\0" "5", 3)), FoutVerkeerdBestand},
        {"binary byte in a number", zet(KolomRegel(1, 1, 4), std::string(" 2\0", 3)), FoutVerkeerdBestand},
    };
    // Each case corrupts a copy of the reference lines and loads it into a rich data set. It then
    // requires the given error code, a data set reset to new, Gewijzigd cleared and DocentCode
    // kept.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto r = regels;
        g.wijziging(r);
        Schrijf(Pad("kapot.vlk"), Samen(r));
        AdmMain b = RijkeGegevens();
        b.DocentCode = "QRS";
        b.Gewijzigd = 1;
        try {
            CijferbestandLaden(b, Pad("kapot.vlk"));
            // Reaching this line means the damaged file loaded, which every case must prevent.
            ADD_FAILURE() << "loaded";
        } catch (const Bestandsfout& f) {
            EXPECT_EQ(f.code(), g.code) << f.what();
        }
        EXPECT_TRUE(IsNieuw(b));
        EXPECT_EQ(b.Gewijzigd, 0);
        EXPECT_EQ(b.DocentCode, "QRS");
    }

    AdmMain b = RijkeGegevens();
    // A missing file and a folder are refused as well, and the first also leaves the data set new.
    EXPECT_THROW(CijferbestandLaden(b, Pad("ontbreekt.vlk")), Bestandsfout);
    EXPECT_TRUE(IsNieuw(b));
    EXPECT_THROW(CijferbestandLaden(b, map.string()), Bestandsfout);
}

// A control byte inside a line (not its CR LF) reads as the blank its save
// writes, in a text, a number, a count, the display line, an option and a
// formula alike: the file loads as the one with a blank there, and its save
// loads and saves to the same bytes.
TEST_F(CijferbestandTest, AControlByteInsideALineReadsAsABlank)
{
    const auto regels = Splits(Testinhoud("rijk.vlk"));
    const struct {
        const char* naam;
        int regel;
        std::string sjabloon;  // '#' where the byte stands
    } gevallen[] = {
        {"school", 0, Pas("Sint-Ignatius#Coll\xE9ge", 30)},
        {"sub-subject", 4, "al#g"},
        {"surname", PupilRegel(2, 1), Pas("Jans\xEBn#14", 30)},
        {"grade", PupilRegel(1, 15), "6#5"},
        {"report number", PupilRegel(1, 113), " 7#.5"},
        {"display line", Schermregel, " 2#12  27  25  32  9  16  2 "},
        {"weight number", KolomRegel(1, 1, 4), " 2#.5"},
        {"count", KolomRegel(9, 1, 7), " 1#2"},
        {"option", Opties + 4, " #4"},
        {"formula", Opties + 5, "2*#c"},
    };
    // For each case, a file with a plain blank in the byte's place is loaded first as the
    // reference. Every control byte at that position must then give the same data.
    for (const auto& g : gevallen) {
        auto r = regels;
        r[g.regel] = g.sjabloon;
        std::replace(r[g.regel].begin(), r[g.regel].end(), '#', ' ');
        Schrijf(Pad("blank.vlk"), Samen(r));
        AdmMain blank;
        CijferbestandLaden(blank, Pad("blank.vlk"));
        // CR is among the bytes: inside a line and not followed by LF, it is part of that line for
        // Splits and Samen.
        for (const char byte : {'\r', '\t', '\x01', '\x1B', '\x1F', '\x7F'}) {
            SCOPED_TRACE(std::string(g.naam) + ", byte " + std::to_string(static_cast<int>(byte)));
            r[g.regel] = g.sjabloon;
            std::replace(r[g.regel].begin(), r[g.regel].end(), '#', byte);
            Schrijf(Pad("stuur.vlk"), Samen(r));
            AdmMain a;
            try {
                CijferbestandLaden(a, Pad("stuur.vlk"));
            } catch (const Bestandsfout& f) {
                ADD_FAILURE() << f.what();
                continue;
            }
            ExpectGelijk(blank, a);
            // No loaded field may still hold a control byte, so VeldMetStuurteken must give an
            // empty result.
            EXPECT_EQ(VeldMetStuurteken(a), "");
            // Save, load and save again must give identical bytes, so the blank read for the byte
            // survives later round trips.
            CijferbestandOpslaan(a, Pad("een.vlk"));
            AdmMain b;
            CijferbestandLaden(b, Pad("een.vlk"));
            CijferbestandOpslaan(b, Pad("twee.vlk"));
            EXPECT_EQ(Lees(Pad("twee.vlk")), Lees(Pad("een.vlk")));
        }
    }
    // Spot checks of what the blank gives.
    auto r = regels;
    r[PupilRegel(1, 15)] = "6\r5";
    // On the display line the blank read for the CR separates Scherm 2 from HuidigeRij 12, just as
    // the double blanks do.
    r[Schermregel] = " 2\r12  27  25  32  9  16  2 ";
    // " 1\x7F" "2" reads as " 1 2", and the expected count of 12 shows that a blank inside a
    // number is passed over.
    r[KolomRegel(9, 1, 7)] = " 1\x7F" "2";
    r[Opties + 4] = " \x01" "4";
    Schrijf(Pad("stuur.vlk"), Samen(r));
    AdmMain a;
    CijferbestandLaden(a, Pad("stuur.vlk"));
    EXPECT_EQ(a.Cijfer(1, 1, 1), "6 5");
    EXPECT_EQ(a.HuidigeRij, 12);
    EXPECT_EQ(a.KlAantal(9, 1), 12);
    EXPECT_EQ(a.RapportOptie[5], 4);
}

TEST_F(CijferbestandTest, ImperfectNumberLinesReadTheirLeadingNumber)
{
    auto regels = Splits(Testinhoud("rijk.vlk"));
    regels[PupilRegel(3, 113)] = "abc";
    regels[PupilRegel(3, 114)] = " 7.5x";
    regels[KolomRegel(5, 2, 4)] = "";
    regels[KolomRegel(5, 1, 6)] = "1,2,3";
    regels[KolomRegel(6, 1, 6)] = "7.168 x";
    regels[KolomRegel(7, 1, 6)] = "-1.#IND";
    regels[KolomRegel(8, 1, 7)] = "";
    regels[KolomRegel(9, 1, 7)] = " 12 leerlingen";
    regels[Opties + 4] = "3x";
    Schrijf(Pad("rommelig.vlk"), Samen(regels));
    AdmMain b;
    b.Gewijzigd = 1;
    CijferbestandLaden(b, Pad("rommelig.vlk"));
    EXPECT_EQ(b.Rapport(3, 1, 1), 0.0);
    EXPECT_EQ(b.Rapport(3, 1, 2), 7.5);
    EXPECT_EQ(b.GewichtWaarde(5, 2), 0.0);
    EXPECT_EQ(b.KlGem(5, 1), 1.2);
    EXPECT_EQ(b.KlGem(6, 1), 7.168);
    EXPECT_EQ(b.KlGem(7, 1), -1.0);
    EXPECT_EQ(b.KlAantal(8, 1), 0);
    EXPECT_EQ(b.KlAantal(9, 1), 12);
    EXPECT_EQ(b.RapportOptie[5], 3);
    // Only the altered lines read differently; the rest of the file, such as the school, loads as
    // written, and the load clears Gewijzigd.
    EXPECT_EQ(b.School, RijkeGegevens().School);
    EXPECT_EQ(b.Gewijzigd, 0);
}

TEST_F(CijferbestandTest, DisplayStateOutOfRangeTakesItsStartUpValue)
{
    const auto regels = Splits(Testinhoud("nieuw.vlk"));
    // Scherm, HuidigeRij, HuidigeKolom, EersteKolom, LaatsteKolom, EersteRij, LaatsteRij, Niveau in the
    // file; expected: Scherm, EersteRij, LaatsteRij, HuidigeRij, EersteKolom, LaatsteKolom, HuidigeKolom, Niveau.
    const struct {
        const char* regel;
        std::array<int, 8> verwacht;
    } gevallen[] = {
        {" 3  29  40  33  40  29  36  2 ", {3, 29, 36, 29, 33, 40, 40, 2}},
        {"5,1,9,9,16,1,8,1", {5, 1, 8, 1, 9, 16, 9, 1}},
        {" 0  1  1  1  8  1  8  1 ", {6, 1, 8, 1, 1, 8, 1, 1}},
        {" 7  1  1  1  8  1  8  1 ", {6, 1, 8, 1, 1, 8, 1, 1}},
        {" 6  1  1  1  8  1  8  3 ", {6, 1, 8, 1, 1, 8, 1, 1}},
        {" 6  1  1  1  8  1  8  0 ", {6, 1, 8, 1, 1, 8, 1, 1}},
        {" 6  30  1  1  8  30  37  1 ", {6, 1, 8, 30, 1, 8, 1, 1}},  // rows past slot 36
        {" 5  20  1  1  8  1  8  1 ", {5, 1, 8, 20, 1, 8, 1, 1}},    // current pupil outside the window stays
        {" 6  37  1  1  8  9  16  1 ", {6, 9, 16, 9, 1, 8, 1, 1}},   // no such pupil
        {" 6  5  1  1  8  2  8  1 ", {6, 1, 8, 5, 1, 8, 1, 1}},      // window not 8 rows
        {" 6  0  1  1  8  0  7  1 ", {6, 1, 8, 1, 1, 8, 1, 1}},
        {" 2  3  5  1  8  1  8  1 ", {2, 1, 8, 3, 17, 24, 17, 1}},   // columns of another term
        {" 6  3  45  42  49  1  8  1 ", {6, 1, 8, 3, 1, 8, 1, 1}},   // window past column 48
        {" 6  3  20  10  17  1  8  1 ", {6, 1, 8, 3, 1, 8, 1, 1}},   // window across two terms
        {" 1  3  9  1  8  1  8  2 ", {1, 1, 8, 3, 1, 8, 1, 2}},      // current column outside
        {" 6  3  48  41  48  1  8  1 ", {6, 1, 8, 3, 41, 48, 48, 1}},
        {" 4  3  -5  -5  2  1  8  1 ", {4, 1, 8, 3, 1, 8, 1, 1}},
        // The first eight items count; a missing or unreadable one reads as 0.
        {" 2  3  17  17  24  1  8  2  5 ", {2, 1, 8, 3, 17, 24, 17, 2}},
        {" 6  1  1  1  8  1  8 ", {6, 1, 8, 1, 1, 8, 1, 1}},
        {" 1  4  x  1  8  1  8  2 ", {1, 1, 8, 4, 1, 8, 1, 2}},
        {"", {6, 1, 8, 1, 1, 8, 1, 1}},
    };
    // Each display line goes into a copy of the new-file layout, and the expected array lists
    // values in field order, not file order. The first case, " 3  29  40  33  40  29  36  2 ", is
    // consistent and keeps every value, giving {3, 29, 36, 29, 33, 40, 40, 2}. Out-of-range Scherm
    // (0, 7), Niveau (0, 3) and a row window past pupil 36 fall back to 6, level 1 and rows 1..8.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        auto r = regels;
        r[Schermregel] = g.regel;
        Schrijf(Pad("scherm.vlk"), Samen(r));
        AdmMain b;
        CijferbestandLaden(b, Pad("scherm.vlk"));
        // Reorders the loaded fields to match verwacht.
        const std::array<int, 8> gelezen{b.Scherm,        b.EersteRij,    b.LaatsteRij,   b.HuidigeRij,
                                         b.EersteKolom, b.LaatsteKolom, b.HuidigeKolom, b.Niveau};
        EXPECT_EQ(gelezen, g.verwacht);
    }
}

TEST_F(CijferbestandTest, OptionsCountsAndHugeNumbersAreKeptInRange)
{
    auto regels = Splits(Testinhoud("nieuw.vlk"));
    // By the expectations, line Opties + k lands in RapportOptie[k + 1]. Of these values, 0, 4 and
    // 5 fall back to 1, 2 is kept and 2.5 becomes 2.
    regels[Opties + 0] = " 0";
    regels[Opties + 1] = " 2";
    regels[Opties + 2] = " 4";
    regels[Opties + 3] = " 2.5";  // halves to the even neighbour
    regels[Opties + 4] = " 5";
    // Counts stay within 0..36: 36 is kept, while 37, -1 and the overflowing 1E999 become 0.
    regels[KolomRegel(1, 1, 7)] = " 37";
    regels[KolomRegel(2, 1, 7)] = "-1";
    regels[KolomRegel(3, 1, 7)] = " 36";
    regels[KolomRegel(4, 1, 7)] = " 1E999";
    // An overflowing weight, positive or negative, becomes GeenWaarde, one that underflows becomes
    // 0, and " 7,5" reads with its comma as the decimal point.
    regels[KolomRegel(1, 1, 4)] = " 1E999";
    regels[KolomRegel(2, 1, 4)] = "-1D400";
    regels[KolomRegel(3, 1, 4)] = " 1E-999";
    regels[KolomRegel(4, 1, 4)] = " 7,5";
    Schrijf(Pad("bereik.vlk"), Samen(regels));
    AdmMain b;
    CijferbestandLaden(b, Pad("bereik.vlk"));
    // A calculation method outside 1..4 computes nothing: it is read as method 1.
    EXPECT_EQ(b.RapportOptie, (std::array<int, 6>{0, 1, 2, 1, 2, 1}));
    EXPECT_EQ(b.RapportOptieNieuw, b.RapportOptie);
    EXPECT_EQ(b.KlAantal(1, 1), 0);
    EXPECT_EQ(b.KlAantal(2, 1), 0);
    EXPECT_EQ(b.KlAantal(3, 1), 36);
    EXPECT_EQ(b.KlAantal(4, 1), 0);
    EXPECT_EQ(b.GewichtWaarde(1, 1), GeenWaarde);
    EXPECT_EQ(b.GewichtWaarde(2, 1), GeenWaarde);
    EXPECT_EQ(b.GewichtWaarde(3, 1), 0.0);
    EXPECT_EQ(b.GewichtWaarde(4, 1), 7.5);
}

TEST_F(CijferbestandTest, AFailedSaveKeepsTheOldFileAndTheChangedFlag)
{
    AdmMain a = RijkeGegevens();
    const auto pad = Pad("oud.vlk");
    // This first save makes the good file that both failed saves below must leave intact.
    CijferbestandOpslaan(a, pad);
    const auto oud = Lees(pad);

    a.Cijfer(1, 1, 1) = "9";
    a.Gewijzigd = 1;
    // A target in a folder that does not exist fails with Bestandsfout and leaves Gewijzigd set,
    // so the work still counts as unsaved.
    EXPECT_THROW(CijferbestandOpslaan(a, Pad("geen/map/oud.vlk")), Bestandsfout);
    EXPECT_EQ(a.Gewijzigd, 1);
    fs::create_directory(map / "bezet.vlk");  // a target that cannot be replaced
    EXPECT_THROW(CijferbestandOpslaan(a, Pad("bezet.vlk")), Bestandsfout);
    EXPECT_EQ(a.Gewijzigd, 1);
    EXPECT_EQ(Lees(pad), oud);
    // The two entries expected are oud.vlk and the bezet.vlk folder.
    std::size_t bestanden = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(map))
        ++bestanden;
    EXPECT_EQ(bestanden, 2u);  // no temporary file left behind
}

// A grade file the teacher may not write is not replaced behind her back:
// the save fails as a truncating write would, with the system's message.
TEST_F(CijferbestandTest, AReadOnlyFileIsRefusedAndKept)
{
    constexpr uid_t niemand = 65534;  // as root every file is writable, so the test runs as a plain user
    AdmMain a = RijkeGegevens();
    const auto pad = Pad("alleen-lezen.vlk");
    CijferbestandOpslaan(a, pad);
    const auto oud = Lees(pad);
    // The folder is opened to everyone, so a refusal can only come from the file's own read-only
    // mode.
    fs::permissions(map, fs::perms::all);  // the folder may be written, the file not
    if (::geteuid() == 0) {
        // When running as root, the file is handed to the plain user that the child process
        // becomes.
        ASSERT_EQ(::chown(pad.c_str(), niemand, niemand), 0);
    }
    fs::permissions(pad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    a.Cijfer(1, 1, 1) = "9";
    a.Gewijzigd = 1;
    // EXPECT_EXIT runs the save in a child process, so dropping to the plain user there does not
    // affect the rest of the run. The exit code gives the outcome: 3 if the user could not be
    // dropped, 2 if the save succeeded, 1 if it failed but cleared Gewijzigd, and 0 only if it
    // failed with the flag still set. The printed error must match "Toegang geweigerd: " followed
    // by the path.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(niemand) != 0 || ::setuid(niemand) != 0))
                std::_Exit(3);
            try {
                CijferbestandOpslaan(a, pad);
            } catch (const Bestandsfout& f) {
                std::fprintf(stderr, "%s\n", f.what());
                std::_Exit(a.Gewijzigd == 1 ? 0 : 1);
            }
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(0), "Toegang geweigerd: " + pad);
    // The read-only file keeps its old bytes, and no other file appears beside it.
    EXPECT_EQ(Lees(pad), oud);
    std::size_t bestanden = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(map))
        ++bestanden;
    EXPECT_EQ(bestanden, 1u);
}

TEST_F(CijferbestandTest, SavedTextsNeverBreakTheLayout)
{
    AdmMain a;
    // Texts that do not fit their fixed widths must not add or break a line: Klas "3A" comes back
    // padded to six and Vak is cut to its first six characters.
    a.Klas = "3A";
    a.Vak = "geschiedenis";
    a.Docent = "de\r\nVries";
    a.Omrekenformule[0] = std::string(5000, 'c');
    const auto pad = Pad("teksten.vlk");
    CijferbestandOpslaan(a, pad);
    AdmMain b;
    CijferbestandLaden(b, pad);
    EXPECT_EQ(b.Klas, "3A    ");
    EXPECT_EQ(b.Vak, "geschi");
    // The CR LF inside Docent comes back as two blanks, and a 5000-character formula is cut to
    // 4096.
    EXPECT_EQ(b.Docent, "de  Vries");
    EXPECT_EQ(b.Omrekenformule[0], std::string(4096, 'c'));
}

TEST_F(CijferbestandTest, VersionComesFromTheHeaderLengths)
{
    auto regels = Splits(Testinhoud("nieuw.vlk"));
    // A 26-character school line is the version 1 header; the rest of the new-file layout stays as
    // it is.
    regels[0] = std::string(26, ' ');
    Schrijf(Pad("v1.vlk"), Samen(regels));
    Schrijf(Pad("namen.txt"), "Jansen;Piet\r\nPietersen;Jan\r\n");
    // Header lines of 30, 9 and 12 characters are no known header, so the version is 0.
    Schrijf(Pad("drie.txt"), std::string(30, ' ') + "\r\n" + std::string(9, ' ') + "\r\n" + std::string(12, ' '));
    // Lines of 30, 9, 6 and 6 characters make a version 2 header even though the file stops there
    // and its last line has no CR LF.
    Schrijf(Pad("open.txt"), std::string(30, ' ') + "\r\n" + std::string(9, ' ') + "\r\n      \r\n      ");
    Schrijf(Pad("binair.bin"), std::string("\0\1\2\n\n\n\n", 7));
    EXPECT_EQ(CijferbestandVersie(Testbestand("nieuw.vlk")), 2);
    EXPECT_EQ(CijferbestandVersie(Testbestand("rijk.vlk")), 2);
    EXPECT_EQ(CijferbestandVersie(Pad("v1.vlk")), 1);
    EXPECT_EQ(CijferbestandVersie(Testbestand("oud.vlk")), 1);
    EXPECT_EQ(CijferbestandVersie(Testbestand("klas.nam")), 0);
    EXPECT_EQ(CijferbestandVersie(Pad("namen.txt")), 0);
    EXPECT_EQ(CijferbestandVersie(Pad("drie.txt")), 0);
    EXPECT_EQ(CijferbestandVersie(Pad("open.txt")), 2);
    EXPECT_EQ(CijferbestandVersie(Pad("binair.bin")), 0);
    // A missing file or a folder gives version 0 rather than an exception.
    EXPECT_EQ(CijferbestandVersie(Pad("ontbreekt.vlk")), 0);
    EXPECT_EQ(CijferbestandVersie(map.string()), 0);
}

// ---------------------------------------------------------------- what someone else saved meanwhile

// A save asks first only where the file no longer holds the bytes this
// program last loaded or saved: by its bytes, never by its time or inode.
TEST_F(CijferbestandTest, ASaveKnowsWhetherSomeoneElseSavedTheFileMeanwhile)
{
    const auto pad = Pad("klas.vlk");
    const struct {
        const char* naam;
        std::function<void(const std::string&)> daarna;
        bool gewijzigd;
    } gevallen[] = {
        {"nothing happened", [](const std::string&) {}, false},
        {"touched",
         [](const std::string& p) {
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::hours(3));
         },
         false},
        {"an identical copy put in its place",
         [&](const std::string& p) {
             Schrijf(Pad("kopie.vlk"), Lees(p));
             fs::rename(Pad("kopie.vlk"), p);
         },
         false},
        {"gone", [](const std::string& p) { fs::remove(p); }, false},
        {"one byte other near its end",
         [](const std::string& p) {
             auto t = Lees(p);
             t[t.size() - 5] ^= 1;  // past the first pieces read
             Schrijf(p, t);
         },
         true},
        {"one byte longer", [](const std::string& p) { Schrijf(p, Lees(p) + " "); }, true},
        {"one byte shorter", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 1); }, true},
        {"emptied", [](const std::string& p) { fs::resize_file(p, 0); }, true},
        {"a folder in its place",
         [](const std::string& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         true},
        {"a pipe in its place, which nobody writes",
         [](const std::string& p) {
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         },
         true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // remove_all clears whatever the previous case left at the path, a folder or pipe
        // included, so each save starts from nothing.
        fs::remove_all(pad);
        AdmMain a = RijkeGegevens();
        CijferbestandOpslaan(a, pad);
        // The save records the file's bytes, and CijferbestandEldersGewijzigd compares against
        // them.
        ASSERT_EQ(a.BekendeInhoud, Lees(pad));
        g.daarna(pad);
        // Only changed bytes, or a folder or pipe in the file's place, count as saved by another.
        // A new time, a new inode with equal bytes or a deleted file do not.
        EXPECT_EQ(CijferbestandEldersGewijzigd(a, pad), g.gewijzigd);
    }
}

// What a load remembers is the file's bytes as they stand on disk, not what
// the data set would write: a control byte read as a blank, a line end of
// LF alone, an old version's file, a mended load change nothing on disk.
TEST_F(CijferbestandTest, ALoadRemembersTheFilesOwnBytes)
{
    auto regels = Splits(Testinhoud("rijk.vlk"));
    regels[PupilRegel(1, 15)] = "6\x01" "5";
    std::string lf = Samen(regels);
    // Erasing only the CR of the first CR LF leaves that line ending in LF alone.
    lf.erase(lf.find("\r\n"), 1);
    const std::pair<const char*, std::string> gevallen[] = {
        {"control byte and LF", lf},
        {"version 1", Testinhoud("oud.vlk")},
    };
    for (const auto& [naam, inhoud] : gevallen) {
        SCOPED_TRACE(naam);
        Schrijf(Pad("klas.vlk"), inhoud);
        AdmMain a;
        // The callback changes the loaded data, yet the remembered bytes are still the file as
        // read, so the unchanged file is not taken as saved by another.
        CijferbestandOpenen(a, Pad("klas.vlk"), [](AdmMain& m) { m.Cijfer(2, 2, 1) = "9"; });
        EXPECT_EQ(a.BekendeInhoud, inhoud);
        EXPECT_FALSE(CijferbestandEldersGewijzigd(a, Pad("klas.vlk")));
    }

    // Nothing known, nothing to ask: a new data set, a load that failed.
    AdmMain a;
    // This load of the version 1 file remembers its bytes, which NieuwCijferbestand must then
    // forget.
    CijferbestandOpenen(a, Pad("klas.vlk"));
    NieuwCijferbestand(a);
    EXPECT_FALSE(a.BekendeInhoud);
    EXPECT_FALSE(CijferbestandEldersGewijzigd(a, Pad("klas.vlk")));
    // The reload remembers the bytes again, so the failed load of the 5000-byte cut file below
    // must be what clears them.
    CijferbestandOpenen(a, Pad("klas.vlk"));
    Schrijf(Pad("kapot.vlk"), Testinhoud("rijk.vlk").substr(0, 5000));
    EXPECT_THROW(CijferbestandOpenen(a, Pad("kapot.vlk")), Bestandsfout);
    EXPECT_FALSE(a.BekendeInhoud);
}

// A file the teacher may no longer read may hold anyone's work: ask.
TEST_F(CijferbestandTest, AFileThatCannotBeReadCountsAsSavedByAnother)
{
    constexpr uid_t niemand = 65534;  // root reads every file, so the test runs as a plain user
    AdmMain a = RijkeGegevens();
    const auto pad = Pad("klas.vlk");
    CijferbestandOpslaan(a, pad);
    // The folder stays open to everyone, so only the file's permissions change between the two
    // checks.
    fs::permissions(map, fs::perms::all);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(pad.c_str(), niemand, niemand), 0);
    }
    // In the child, the first check must find the unchanged file not saved by another. Once every
    // permission is removed the file cannot be read, and the second check must report it as saved
    // by another. Exit 0 only when both hold, 3 when the user cannot be dropped.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(niemand) != 0 || ::setuid(niemand) != 0))
                std::_Exit(3);
            const bool voor = CijferbestandEldersGewijzigd(a, pad);
            fs::permissions(pad, fs::perms::none);
            std::_Exit(!voor && CijferbestandEldersGewijzigd(a, pad) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
