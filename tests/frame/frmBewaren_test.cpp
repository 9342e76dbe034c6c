// The save prompt and the save-as dialog.
#include "frame/frmBewaren.h"
#include "frame/frmCommonDialoog.h"

#include "core/Bestandstabel.h"
#include "core/Bestandstype.h"
#include "core/Fout.h"
#include "platform/Omgeving.h"

#include "VensterTest.h"
#include "Werkmap.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>
#include <QLabel>
#include <QListView>
#include <QTranslator>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <memory>
#include <sys/stat.h>

using namespace VensterTest;

namespace {

class Bewaarproef : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.Start(adm);
        VulProef(adm);
        adm.Bestandsnaam = map / "klas3a.vlk";
    }

    // Shows the prompt modally; the script answers it.
    void Vraag(TestOmgeving::Script antwoord)
    {
        omgeving.Beantwoord(std::move(antwoord));
        frmBewaren vraag(adm, omgeving);
        omgeving.Modaal(vraag);
    }

    Werkmap map;
    AdmMain adm;
    TestOmgeving omgeving;
};

TEST_F(Bewaarproef, ShowsTheFileNameOnlyAndBeeps)
{
    adm.Bestandsnaam = map / "NAAMLOOS.VLK";
    Vraag([&](QDialog& d) {
        auto& v = static_cast<frmBewaren&>(d);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Huidig bestand  bewaren?"));
        EXPECT_EQ(v.Label2->text(), QStringLiteral("Het huidige bestand is mogelijk gewijzigd."));
        EXPECT_EQ(v.Label1->text(), QStringLiteral("Wilt u de veranderingen opslaan in:"));
        EXPECT_EQ(v.lblBestandsNaam->text(), QStringLiteral("NAAMLOOS.VLK"));
        EXPECT_EQ(v.cmdOpslaan->text(), QStringLiteral("&Ja"));
        EXPECT_EQ(v.cmdNietOpslaan->text(), QStringLiteral("&Nee"));
        EXPECT_EQ(v.cmdAnnuleren->text(), QStringLiteral("&Annuleren"));
        EXPECT_EQ(adm.DialoogAntwoord, AntwoordAnnuleren);
        d.reject();
    });
    EXPECT_EQ(omgeving.piepen, 1);
}

TEST_F(Bewaarproef, TheAnswers)
{
    struct Geval {
        const char* naam;
        TestOmgeving::Script antwoord;
        int verwacht;
        bool bewaard;
    };
    const Geval gevallen[] = {
        {"Ja", [](QDialog& d) { KlikKnop(d, QStringLiteral("&Ja")); }, AntwoordGereed, true},
        {"Nee", [](QDialog& d) { KlikKnop(d, QStringLiteral("&Nee")); }, AntwoordGereed, false},
        {"Annuleren", [](QDialog& d) { KlikKnop(d, QStringLiteral("&Annuleren")); }, AntwoordAnnuleren, false},
        {"Esc", [](QDialog& d) { Toets(d, Qt::Key_Escape); }, AntwoordAnnuleren, false},
        {"close box", [](QDialog& d) { d.close(); }, AntwoordAnnuleren, false},
        // A letter alone answers, as in a message box, whichever button has the focus.
        {"j", [](QDialog& d) { Toets(d, Qt::Key_J); }, AntwoordGereed, true},
        {"N", [](QDialog& d) { Toets(d, Qt::Key_N, Qt::ShiftModifier); }, AntwoordGereed, false},
        {"a", [](QDialog& d) { Toets(d, Qt::Key_A); }, AntwoordAnnuleren, false},
        {"Tab, j",
         [](QDialog& d) {
             Toets(d, Qt::Key_Tab);
             Toets(d, Qt::Key_J);
         },
         AntwoordGereed, true},
        {"Ctrl+J, x, Esc",
         [](QDialog& d) {
             Toets(d, Qt::Key_J, Qt::ControlModifier);
             Toets(d, Qt::Key_X);
             EXPECT_TRUE(d.isVisible());
             Toets(d, Qt::Key_Escape);
         },
         AntwoordAnnuleren, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::filesystem::remove(adm.Bestandsnaam);
        adm.Gewijzigd = 1;
        adm.DialoogAntwoord = 0;
        Vraag(g.antwoord);
        EXPECT_EQ(adm.DialoogAntwoord, g.verwacht);
        EXPECT_EQ(Bestaat(adm.Bestandsnaam), g.bewaard);
        EXPECT_EQ(adm.Gewijzigd, g.bewaard ? 0 : 1);
        EXPECT_TRUE(omgeving.meldingen.empty());
    }
}

TEST_F(Bewaarproef, EnterSavesThroughTheFocusedYes)
{
    Vraag([](QDialog& d) { Toets(d, Qt::Key_Return); });
    EXPECT_EQ(adm.DialoogAntwoord, AntwoordGereed);
    EXPECT_EQ(GeladenInhoud(adm.Bestandsnaam), Inhoud(adm));
}

TEST_F(Bewaarproef, AFailedSaveSaysWhyAndCancels)
{
    // Root may write anywhere: a folder that does not exist can't be written.
    adm.Bestandsnaam = map / "weg/klas3a.vlk";
    Vraag([](QDialog& d) { KlikKnop(d, QStringLiteral("&Ja")); });
    EXPECT_EQ(adm.DialoogAntwoord, AntwoordAnnuleren);
    EXPECT_EQ(adm.Gewijzigd, 1);
    EXPECT_EQ(adm.Bestandsnaam, map / "weg/klas3a.vlk");
    ASSERT_EQ(omgeving.meldingen.size(), 1u);
    EXPECT_TRUE(omgeving.meldingen[0].tekst.startsWith(QStringLiteral("Foutmelding:\n\n")));
    EXPECT_TRUE(omgeving.meldingen[0].tekst.endsWith(QStringLiteral("   ")));
    EXPECT_GT(omgeving.meldingen[0].tekst.size(), 17);
    EXPECT_EQ(omgeving.meldingen[0].stijl, vbExclamation);
    EXPECT_EQ(omgeving.meldingen[0].titel, QStringLiteral("Morvaldiek"));
}

class OpslaanAlsProef : public Bewaarproef {
protected:
    // Runs the save-as host as the views do.
    bool OpslaanAls()
    {
        adm.DialoogModus = DialoogOpslaanAls;
        frmCommonDialoog host(adm, omgeving);
        return host.Form_Load();
    }
};

TEST_F(OpslaanAlsProef, SavesUnderTheChosenNameThatLoadsBackEqual)
{
    std::filesystem::create_directory(map / "elders");
    omgeving.Beantwoord([&](QDialog& d) {
        auto& f = dynamic_cast<QFileDialog&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Cijferbestand opslaan als..."));
        EXPECT_EQ(f.nameFilters(), QStringList{QStringLiteral("Cijferbestand (*.vlk)")});
        EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptSave);
        // It starts at the current file.
        EXPECT_EQ(f.directory().absolutePath().toStdString(), map.pad());
        KiesBestand(map / "elders/klas3b.vlk")(d);
    });
    const std::string voor = Inhoud(adm);
    std::filesystem::current_path(map / "elders");
    EXPECT_TRUE(OpslaanAls());
    EXPECT_EQ(adm.Bestandsnaam, map / "elders/klas3b.vlk");
    EXPECT_EQ(adm.Gewijzigd, 0);
    EXPECT_EQ(GeladenInhoud(adm.Bestandsnaam), voor);
    // Whatever folder was chosen, the start folder is current afterwards.
    EXPECT_EQ(std::filesystem::current_path().string(), map.pad());
}

// A name typed without an extension is saved with ".vlk", so that the open
// dialog lists it; the replace question names that file.
TEST_F(OpslaanAlsProef, ANameWithoutExtensionGetsVlk)
{
    omgeving.Beantwoord(KiesBestand(map / "klas3b"));
    EXPECT_TRUE(OpslaanAls());
    EXPECT_EQ(adm.Bestandsnaam, map / "klas3b.vlk");
    EXPECT_TRUE(Bestaat(map / "klas3b.vlk"));
    EXPECT_FALSE(Bestaat(map / "klas3b"));

    omgeving.Beantwoord(KiesBestand(map / "klas3b"));
    omgeving.berichtAntwoorden.push_back(vbYes);
    EXPECT_TRUE(OpslaanAls());
    ASSERT_EQ(omgeving.meldingen.size(), 1u);
    EXPECT_EQ(omgeving.meldingen[0].tekst, VervangVraag(QStringLiteral("klas3b.vlk")));
    EXPECT_FALSE(Bestaat(map / "klas3b"));

    // A name with an extension of its own keeps it.
    omgeving.Beantwoord(KiesBestand(map / "klas3b.bak"));
    EXPECT_TRUE(OpslaanAls());
    EXPECT_EQ(adm.Bestandsnaam, map / "klas3b.bak");
}

TEST_F(OpslaanAlsProef, CancelChangesNothing)
{
    omgeving.Beantwoord(QDialog::Rejected);
    EXPECT_FALSE(OpslaanAls());
    EXPECT_EQ(adm.Bestandsnaam, map / "klas3a.vlk");
    EXPECT_EQ(adm.Gewijzigd, 1);
    EXPECT_FALSE(Bestaat(adm.Bestandsnaam));
}

TEST_F(OpslaanAlsProef, OtherModesDoNothing)
{
    adm.DialoogModus = DialoogOpenen;
    frmCommonDialoog host(adm, omgeving);
    EXPECT_FALSE(host.Form_Load());
    EXPECT_TRUE(omgeving.dialogen.empty());
}

TEST_F(OpslaanAlsProef, AsksBeforeReplacingAFile)
{
    const std::string doel = map / "oud.vlk";
    {
        std::ofstream(doel) << "oud";
    }
    // "Nee" goes back to the dialog, which is then cancelled.
    omgeving.Beantwoord(KiesBestand(doel));
    omgeving.berichtAntwoorden.push_back(vbNo);
    omgeving.Beantwoord(QDialog::Rejected);
    EXPECT_FALSE(OpslaanAls());
    ASSERT_EQ(omgeving.meldingen.size(), 1u);
    EXPECT_EQ(omgeving.meldingen[0].tekst, VervangVraag(QStringLiteral("oud.vlk")));
    EXPECT_EQ(omgeving.meldingen[0].stijl, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_EQ(omgeving.dialogen.size(), 2u);
    EXPECT_EQ(LeesBestand(doel), "oud");
    EXPECT_EQ(adm.Bestandsnaam, map / "klas3a.vlk");

    // "Ja" replaces it.
    omgeving.Beantwoord(KiesBestand(doel));
    omgeving.berichtAntwoorden.push_back(vbYes);
    EXPECT_TRUE(OpslaanAls());
    EXPECT_EQ(adm.Bestandsnaam, doel);
    EXPECT_EQ(GeladenInhoud(doel), Inhoud(adm));

    // A link is a name that is there, also one to nothing.
    const std::string koppeling = map / "koppeling.vlk";
    std::filesystem::create_symlink(map / "weg.vlk", koppeling);
    omgeving.meldingen.clear();
    omgeving.Beantwoord(KiesBestand(koppeling));
    omgeving.berichtAntwoorden.push_back(vbNo);
    omgeving.Beantwoord(QDialog::Rejected);
    EXPECT_FALSE(OpslaanAls());
    ASSERT_EQ(omgeving.meldingen.size(), 1u);
    EXPECT_EQ(omgeving.meldingen[0].tekst, VervangVraag(QStringLiteral("koppeling.vlk")));
    EXPECT_FALSE(Bestaat(map / "weg.vlk"));
}

TEST_F(OpslaanAlsProef, AFailedSaveKeepsNameFlagAndOldFile)
{
    // A path under a regular file can't be written, not even by root.
    CijferbestandOpslaan(adm, adm.Bestandsnaam);
    const std::string oud = LeesBestand(adm.Bestandsnaam);
    adm.Achternaam(2) = "Bakker";
    adm.Gewijzigd = 1;
    omgeving.Beantwoord(KiesBestand(map / "klas3a.vlk/nieuw.vlk"));
    EXPECT_FALSE(OpslaanAls());
    ASSERT_EQ(omgeving.meldingen.size(), 1u);
    EXPECT_TRUE(omgeving.meldingen[0].tekst.startsWith(QStringLiteral("Foutmelding:\n\n")));
    EXPECT_EQ(adm.Bestandsnaam, map / "klas3a.vlk");
    EXPECT_EQ(adm.Gewijzigd, 1);
    EXPECT_EQ(LeesBestand(adm.Bestandsnaam), oud);
}

}  // namespace

// A name pasted with a NUL byte names no file: the system would take the NUL
// for the end of the path and write "a". The message says so, nothing is
// written, and the dialog shows again, as after "Nee" on the replace question.
TEST_F(OpslaanAlsProef, ANameWithANulByteIsRefusedAndTheDialogShowsAgain)
{
    const QString metNul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    adm.Gewijzigd = 1;
    omgeving.Beantwoord([&](QDialog& d) {
        auto* naam = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(naam, nullptr);
        naam->setFocus();
        naam->selectAll();
        QGuiApplication::clipboard()->setText(metNul);
        naam->paste();
        ASSERT_EQ(naam->text(), metNul);
        Toets(d, Qt::Key_Return);
    });
    QString getoond;
    omgeving.Beantwoord([&](QDialog& d) {
        getoond = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        d.reject();
    });
    EXPECT_FALSE(OpslaanAls());
    ASSERT_EQ(omgeving.meldingen.size(), 1u);
    EXPECT_EQ(omgeving.meldingen[0].tekst,
              QStringLiteral("Foutmelding:\n\n") + QString::fromUtf8(Fouttekst(FoutNulteken)) + QStringLiteral(": ") +
                  QString::fromStdString(map / "a<NUL>b.vlk") + QStringLiteral("   "));
    EXPECT_EQ(omgeving.dialogen.size(), 2u);
    EXPECT_EQ(getoond, metNul + QStringLiteral(".vlk"));
    EXPECT_TRUE(std::filesystem::is_empty(map.pad())) << "something was written";
    EXPECT_EQ(adm.Bestandsnaam, map / "klas3a.vlk");
    EXPECT_EQ(adm.Gewijzigd, 1);
}

// At 600 pixels wide the file table shows each text whole, the name column
// giving way, and in Dutch on a machine of any language, with the toolkit's
// translation the program loads: the size as the program writes it, a
// folder's type, the date as the open dialog shows it, the dialog's labels
// and buttons; the places beside the table show their names whole too.
TEST_F(OpslaanAlsProef, TheFileTableShowsEachTextWholeAndDutch)
{
    const QLocale vorige;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Terug {
        QLocale locale;
        QTranslator* vertaling;
        ~Terug()
        {
            QLocale::setDefault(locale);
            if (vertaling)
                QCoreApplication::removeTranslator(vertaling);
            delete vertaling;
        }
    } terug{vorige, QtVertalingLaden(*QCoreApplication::instance())};
    ASSERT_NE(terug.vertaling, nullptr) << "the toolkit's Dutch translation is missing (qt6-translations-l10n)";
    // The toolkit's dialog takes its columns and places as one last left
    // them, from the user's settings: this one starts from the toolkit's own.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));

    const std::string bestand = map / "klas 3a.vlk";
    std::ofstream(bestand, std::ios::binary) << std::string(42300, ' ');
    std::filesystem::create_directory(map / "Klassen");
    std::ofstream(map / "notities.txt") << "x";
    std::ofstream(map / "LEESMIJ") << "";
    struct stat st {};
    ASSERT_EQ(::stat(bestand.c_str(), &st), 0);
    struct stat mapst {};
    ASSERT_EQ(::stat((map / "Klassen").c_str(), &mapst), 0);

    omgeving.Beantwoord([&](QDialog& d) {
        auto& f = dynamic_cast<QFileDialog&>(d);
        f.setViewMode(QFileDialog::Detail);
        f.resize(600, f.height());
        auto* tabel = f.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tabel, nullptr);
        ASSERT_TRUE(tabel->isVisible());
        QAbstractItemModel* model = tabel->model();
        // The toolkit lists the folder in a thread of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tabel->rootIndex()) == 2; }, 60000))
            << "the folder was not listed";
        Verwerk();

        std::vector<std::string> koppen;
        for (int k = 0; k < model->columnCount(tabel->rootIndex()); ++k)
            koppen.push_back(model->headerData(k, Qt::Horizontal).toString().toStdString());
        EXPECT_EQ(koppen, (std::vector<std::string>{"Naam", "Grootte", "Type", "Gewijzigd"}));
        // The header's menu shows or hides the columns by those names.
        std::vector<std::string> menu;
        for (const QAction* a : tabel->header()->actions())
            menu.push_back(a->text().toStdString());
        EXPECT_EQ(menu, (std::vector<std::string>{"Tonen Grootte", "Tonen Type", "Tonen Gewijzigd"}));
        std::vector<std::string> opschriften;
        for (const char* naam : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (const auto* l = f.findChild<QLabel*>(QString::fromLatin1(naam)))
                opschriften.push_back(l->text().toStdString());
        for (const QPushButton* knop : f.findChildren<QPushButton*>())
            if (knop->isVisible())
                opschriften.push_back(knop->text().toStdString());
        std::sort(opschriften.begin(), opschriften.end());
        EXPECT_EQ(opschriften, (std::vector<std::string>{"Annuleren", "Bestanden van type:", "Bestands&naam:",
                                                         "Op&slaan", "Zoeken in:"}));
        // Also where the places were left narrow (a state the dialog
        // restores, a drag of the splitter).
        auto* splitser = f.findChild<QSplitter*>(QStringLiteral("splitter"));
        ASSERT_NE(splitser, nullptr);
        splitser->setSizes({20, 580});
        Verwerk();
        const auto* plaatsen = f.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(plaatsen, nullptr);
        for (int r = 0; r < plaatsen->model()->rowCount(); ++r) {
            const QModelIndex i = plaatsen->model()->index(r, 0);
            SCOPED_TRACE(i.data().toString().toStdString());
            EXPECT_GE(plaatsen->viewport()->width(), plaatsen->sizeHintForIndex(i).width());
        }

        std::vector<std::vector<std::string>> rijen;
        const QFontMetrics letters(tabel->font());
        QHeaderView* kop = tabel->header();
        for (int r = 0; r < model->rowCount(tabel->rootIndex()); ++r) {
            std::vector<std::string> rij;
            for (int k = 0; k < model->columnCount(tabel->rootIndex()); ++k) {
                const QModelIndex i = model->index(r, k, tabel->rootIndex());
                const QString tekst = i.data().toString();
                rij.push_back(tekst.toStdString());
                SCOPED_TRACE(tekst.toStdString());
                // Whole: the cell holds the text, and all its item needs
                // (icon and margins included).
                EXPECT_GE(tabel->visualRect(i).width(), letters.horizontalAdvance(tekst));
                EXPECT_GE(kop->sectionSize(k), tabel->sizeHintForIndex(i).width());
            }
            rijen.push_back(rij);
        }
        for (int k = 0; k < kop->count(); ++k)
            EXPECT_GE(kop->sectionSize(k), QFontMetrics(kop->font()).horizontalAdvance(
                                               QString::fromStdString(koppen.at(static_cast<std::size_t>(k))))) << k;
        EXPECT_LE(kop->length(), tabel->viewport()->width()) << "the table scrolls sideways";

        // The folder first, as the toolkit sorts.
        ASSERT_EQ(rijen.size(), 2u);
        using Rij = std::vector<std::string>;
        EXPECT_EQ(rijen[0], (Rij{"Klassen", "", "Map", DatumTijdTekst(mapst.st_mtime)}));
        EXPECT_EQ(rijen[1], (Rij{"klas 3a.vlk", "41,3 KB", Cijferbestandtype, DatumTijdTekst(st.st_mtime)}));

        // Other files, where a filter shows them: by their extension.
        f.setNameFilter(QStringLiteral("Alle bestanden (*)"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tabel->rootIndex()) == 4; }, 60000));
        std::map<std::string, std::pair<std::string, std::string>> andere;
        for (int r = 0; r < 4; ++r) {
            const auto tekst = [&](int k) { return model->index(r, k, tabel->rootIndex()).data().toString().toStdString(); };
            andere[tekst(0)] = {tekst(1), tekst(2)};
        }
        EXPECT_EQ(andere["notities.txt"], (std::pair<std::string, std::string>{"1 byte", "TXT-bestand"}));
        EXPECT_EQ(andere["LEESMIJ"], (std::pair<std::string, std::string>{"0 bytes", "Bestand"}));
        d.reject();
    });
    EXPECT_FALSE(OpslaanAls());
}
