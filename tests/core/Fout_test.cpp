/*
 * Checks the error-text routines against fixed tables. Each program error code and each errno
 * value listed must give exactly the Dutch description, under several process languages, and an
 * errno value the table lacks falls back to strerror. File errors join the description and a path.
 * Taal switches the language environment variables and the C locale for one scope and restores
 * them in its destructor, so the tables are checked once per language. Ascii checks that a text
 * holds only printable ASCII bytes.
 */
#include "core/Fout.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Expected description for each program error code; the last two rows check that codes without a
// text of their own (0 and 999) get the generic application-defined message.
const std::pair<int, const char*> Programmafouten[] = {
    {5, "Ongeldige procedureaanroep of ongeldig argument"},
    {6, "Overloop"},
    {7, "Onvoldoende geheugen"},
    {9, "Subscript valt buiten het bereik"},
    {11, "Deling door nul"},
    {13, "Type komt niet overeen"},
    {53, "Bestand niet gevonden"},
    {54, "Onjuiste bestandsmodus"},
    {62, "Invoer voorbij het einde van het bestand"},
    {71, "Opslaan zou veranderen wie dit bestand mag lezen of schrijven; sla het onder een andere naam op"},
    {72, "Deze map laat niet toe dat het bestand vervangen wordt; met Bestand Opslaan Als kunt u het in een andere "
         "map opslaan"},
    {73, "Geen bestand kan deze naam hebben, want er staat een NUL-teken in"},
    {74, "Deze naam is een koppeling die een andere gebruiker in een gedeelde map heeft gezet; het programma volgt "
         "die niet. Sla het bestand onder een andere naam op"},
    {75, "Fout bij toegang tot pad/bestand"},
    {76, "Pad niet gevonden"},
    // Not a code the program raises.
    {0, "Door de toepassing of een object gedefinieerde fout"},
    {999, "Door de toepassing of een object gedefinieerde fout"},
};

// Expected Dutch description for each errno value; EAGAIN and EWOULDBLOCK share one value on
// Linux, so that row simply checks the same mapping twice.
const std::pair<int, const char*> Systeemfouten[] = {
    {ENOENT, "Bestand of map bestaat niet"},
    {EACCES, "Toegang geweigerd"},
    {EPERM, "Bewerking niet toegestaan"},
    {EROFS, "Bestandssysteem is alleen-lezen"},
    {ENOSPC, "Geen ruimte meer op het apparaat"},
    {EDQUOT, "Schijfquotum overschreden"},
    {EIO, "Invoer-/uitvoerfout"},
    {EISDIR, "Is een map"},
    {ENOTDIR, "Is geen map"},
    {ENAMETOOLONG, "Bestandsnaam is te lang"},
    {ELOOP, "Te veel niveaus van symbolische koppelingen"},
    {EEXIST, "Bestand bestaat al"},
    {EBUSY, "Apparaat of bron is bezet"},
    {ETXTBSY, "Programmabestand is in gebruik"},
    {EMFILE, "Te veel open bestanden"},
    {ENFILE, "Te veel open bestanden in het systeem"},
    {ENOMEM, "Onvoldoende geheugen"},
    {EFBIG, "Bestand is te groot"},
    {EXDEV, "Ongeldige koppeling tussen apparaten"},
    {EINVAL, "Ongeldig argument"},
    {EAGAIN, "Bron is tijdelijk niet beschikbaar"},
    {EWOULDBLOCK, "Bron is tijdelijk niet beschikbaar"},
    {ETIMEDOUT, "Wachttijd voor de verbinding is verstreken"},
    {EINTR, "Onderbroken systeemaanroep"},
    {ENOTEMPTY, "Map is niet leeg"},
    {ESTALE, "Verouderde bestandsverwijzing"},
    {ENXIO, "Apparaat of adres bestaat niet"},
    {ENODEV, "Apparaat bestaat niet"},
    {EBADF, "Ongeldige bestandsdescriptor"},
    {EOVERFLOW, "Waarde is te groot voor het gegevenstype"},
    {ENOTSUP, "Bewerking wordt niet ondersteund"},
    {ENOTCONN, "Eindpunt is niet verbonden"},
    {ENOMEDIUM, "Geen medium gevonden"},
};

// Sets the language of the process (environment and C locale) for the test
// and puts the old one back.
class Taal {
public:
    // Records each variable's previous value before overwriting it, so the destructor can restore
    // exactly the earlier state.
    explicit Taal(const char* naam)
    {
        for (const char* v : Variabelen) {
            const char* oud = std::getenv(v);
            // nullopt marks a variable that was not set at all, so the destructor unsets it rather
            // than leaving an empty value behind.
            oud_.push_back(oud ? std::optional<std::string>(oud) : std::nullopt);
            ::setenv(v, naam, 1);
        }
        // A null argument only queries; the result is copied into locale_ at once, because the
        // next setlocale call may overwrite the buffer it points to.
        locale_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "");  // a locale that is not installed leaves the old one
    }
    ~Taal()
    {
        // oud_ was filled in the order of Variabelen, so index i pairs each name with its own
        // saved value.
        for (std::size_t i = 0; i < std::size(Variabelen); ++i) {
            if (oud_[i])
                ::setenv(Variabelen[i], oud_[i]->c_str(), 1);
            else
                ::unsetenv(Variabelen[i]);
        }
        // The variables are restored first, then the locale that was active before the constructor
        // ran.
        std::setlocale(LC_ALL, locale_.c_str());
    }

private:
    // All four are set, so no higher-priority variable keeps an old language in force.
    static constexpr const char* Variabelen[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    std::vector<std::optional<std::string>> oud_;
    std::string locale_;
};

// False for any byte below 0x20 or above 0x7E: tab, newline and every byte of a multi-byte UTF-8
// sequence fail, while an empty string passes.
bool Ascii(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

}  // namespace

// Every description is the program's own Dutch text, whatever the language
// the machine runs in, and plain ASCII so that it reads the same through
// either conversion the windows use.
TEST(Fout, DutchDescriptionsInEveryLanguage)
{
    // If the named locale is installed, strerror would answer in that language, so matching texts
    // show they come from the program's table and not from the system.
    for (const char* taal : {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "nl_NL.UTF-8"}) {
        SCOPED_TRACE(taal);
        Taal t(taal);
        for (const auto& [code, tekst] : Programmafouten) {
            // Wrapping in std::string compares characters, whatever type Fouttekst returns.
            EXPECT_EQ(std::string(Fouttekst(code)), tekst) << "code " << code;
            EXPECT_TRUE(Ascii(Fouttekst(code))) << code;
        }
        for (const auto& [fout, tekst] : Systeemfouten) {
            EXPECT_EQ(Systeemfouttekst(fout), tekst) << "errno " << fout;
            // Checks the expected text; together with the equality above, this makes
            // Systeemfouttekst's result ASCII too.
            EXPECT_TRUE(Ascii(tekst)) << fout;
        }
    }
}

// An error the table does not know gets the system's own description.
TEST(Fout, AnUnknownSystemErrorGetsTheSystemsText)
{
    // Under the C locale, strerror gives its untranslated text, so both sides are produced in the
    // same language.
    Taal t("C");
    for (int fout : {ECHILD, ESRCH, ECONNREFUSED})
        EXPECT_EQ(Systeemfouttekst(fout), std::strerror(fout)) << fout;
}

TEST(Fout, AFileErrorNamesItsPath)
{
    // Foutbij builds a Bestandsfout whose code() is the number behind the constant and whose
    // what() is the description, ": " and the path.
    const Bestandsfout f = Foutbij(FoutVoorbijEinde, "/tmp/klas.vlk");
    EXPECT_EQ(f.code(), 62);
    EXPECT_EQ(std::string(f.what()), "Invoer voorbij het einde van het bestand: /tmp/klas.vlk");

    // A range error uses code 9's description followed by the given detail.
    EXPECT_EQ(std::string(Bereikfout("niveau 3").what()), "Subscript valt buiten het bereik: niveau 3");
    // std::bad_alloc maps to code 7's text, and a Bestandsfout gives back its own what()
    // unchanged.
    EXPECT_EQ(Uitzonderingstekst(std::bad_alloc()), "Onvoldoende geheugen");
    EXPECT_EQ(Uitzonderingstekst(f), f.what());
}
