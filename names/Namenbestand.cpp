/*
 * Reads names files into fixed-column records and lets the names-file dialog pick one for import.
 * NamenbestandLezen reads every line, refuses the file unless its first line passes IsNamenregel,
 * and cuts each line with Kolommen. NamenbestandControleren is that same full read with the result
 * dropped. NamenbestandKiezen checks both paths and records the folder; only for a file that reads
 * as a names file does it set ImportBestand and DialoogModus.
 */
#include "names/Namenbestand.h"

#include "core/Bestand.h"
#include "core/Fout.h"
#include "core/Pad.h"

#include <new>

namespace {

// Columns van..tot (from 1, inclusive) of the line; what lies past its end is empty.
std::string_view Kolommen(std::string_view regel, std::size_t van, std::size_t tot)
{
    if (regel.size() < van)
        return {};
    // Example: van 32, tot 44 on a 40-byte line gives substr(31, 13), which stops at the line's
    // end and returns columns 32-40.
    return regel.substr(van - 1, tot - van + 1);
}

[[noreturn]] void GeenNamenbestand(const std::string& pad)
{
    throw Foutbij(FoutVerkeerdBestand, pad);
}

}  // namespace

bool IsNamenregel(std::string_view r)
{
    // Offsets 30, 44 and 51 are columns 31, 45 and 52; a line shorter than 52 bytes fails before
    // any index is read.
    return r.size() >= 52 && r[30] == ',' && r[44] == ',' && r[51] == ',';
}

Namenregel NamenregelLezen(std::string_view regel)
{
    std::string r(regel);
    StuurtekensBlanco(r);
    Namenregel n;
    n.Achternaam = Kolommen(r, 1, 30);
    n.Roepnaam = Kolommen(r, 32, 44);
    n.LeerlingPersNr = Kolommen(r, 46, 51);
    n.Geslacht = Kolommen(r, 53, 53);
    n.Adres = Kolommen(r, 55, 90);
    n.Woonplaats = Kolommen(r, 92, 106);
    n.Postcode = Kolommen(r, 108, 114);
    n.Telefoon = Kolommen(r, 116, 128);
    n.Basisgroep = Kolommen(r, 130, 135);
    return n;
}

void NamenbestandControleren(const std::string& pad)
{
    NamenbestandLezen(pad);
}

std::vector<Namenregel> NamenbestandLezen(const std::string& pad)
{
    std::vector<std::string> regels;
    try {
        regels = LeesRegels(pad);
    } catch (const Bestandsfout& f) {
        if (f.code() == FoutVerkeerdBestand)  // binary, or lines no names file has
            GeenNamenbestand(pad);
        throw;
    }
    // An empty file or a first line without the separators is refused; later lines are not
    // checked.
    if (regels.empty() || !IsNamenregel(regels.front()))
        GeenNamenbestand(pad);
    try {
        std::vector<Namenregel> r;
        r.reserve(regels.size());
        for (const auto& regel : regels)
            r.push_back(NamenregelLezen(regel));
        return r;
    } catch (const std::bad_alloc&) {
        throw Foutbij(FoutGeenGeheugen, pad);
    }
}

bool NamenbestandKiezen(AdmMain& adm, const std::string& map, const std::string& pad)
{
    PadToetsen(map);
    PadToetsen(pad);
    adm.LaatsteMap = map;
    // LaatsteMap is kept even when no file was chosen.
    if (pad.empty())
        return false;
    NamenbestandControleren(pad);
    adm.ImportBestand = pad;
    adm.DialoogModus = DialoogImportNamenbestand;
    return true;
}

std::string NamenBestandLadenActiveren(AdmMain& adm)
{
    adm.DialoogAntwoord = AntwoordGeannuleerd;
    return IsMap(adm.LaatsteMap) ? adm.LaatsteMap : HuidigeMap();
}
