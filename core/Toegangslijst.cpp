/*
 * Reads and writes a POSIX access list in the byte form of its extended attribute, and builds the
 * list a replacing file needs. The byte form is a 4-byte little-endian version followed by one
 * 8-byte entry per rule. ToegangslijstUit checks those bytes before it returns a list, and
 * Toegangsbytes writes the entries back in the kernel's order. Overgedragen moves what each user
 * and group had onto a file with another owner or group, using the same entry kinds, and Modusbits
 * and AlleenModus read the mode a list implies.
 */
#include "core/Toegangslijst.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::uint32_t Versie = 2;
constexpr std::uint32_t GeenId = 0xFFFFFFFFu;

// Little-endian: bytes 02 00 00 00 give 2. The top byte is widened to 32 bits before its shift,
// because an int shifted left by 24 overflows for bytes of 128 and above.
std::uint32_t Lees32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Low byte first, the attribute's byte order.
void Schrijf16(std::string& uit, std::uint16_t getal)
{
    uit += static_cast<char>(getal & 0xFF);
    uit += static_cast<char>(getal >> 8);
}

// Low half first, so 2 is written as 02 00 00 00, which Lees32 reads back as 2.
void Schrijf32(std::string& uit, std::uint32_t getal)
{
    Schrijf16(uit, static_cast<std::uint16_t>(getal & 0xFFFF));
    Schrijf16(uit, static_cast<std::uint16_t>(getal >> 16));
}

// The first entry of that kind, or nullptr. Only the unnamed kinds are looked up here, and a list
// that ToegangslijstUit accepted has at most one of each.
const Toegangsregel* Vind(const Toegangslijst& lijst, std::uint16_t soort)
{
    const auto i = std::find_if(lijst.begin(), lijst.end(), [&](const Toegangsregel& r) { return r.soort == soort; });
    return i == lijst.end() ? nullptr : &*i;
}

// The kernel's order of entries: by kind, then by id.
bool Eerder(const Toegangsregel& a, const Toegangsregel& b)
{
    return a.soort != b.soort ? a.soort < b.soort : a.id < b.id;
}

}  // namespace

std::optional<Toegangslijst> ToegangslijstUit(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // Size must be 4 + 8n. For example, 28 bytes is a header and three entries, while 30 bytes or
    // a header other than Versie is rejected.
    if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 || Lees32(p) != Versie)
        return std::nullopt;
    Toegangslijst lijst;
    int eigenaar = 0, eigengroep = 0, masker = 0, overig = 0, benoemd = 0;
    for (std::size_t i = 4; i < bytes.size(); i += 8) {
        // Each entry holds its kind in bytes 0-1, its rights in bytes 2-3 and its id in bytes 4-7,
        // all little-endian.
        const Toegangsregel r{static_cast<std::uint16_t>(p[i] | (p[i + 1] << 8)),
                              static_cast<std::uint16_t>(p[i + 2] | (p[i + 3] << 8)), Lees32(p + i + 4)};
        if (r.rechten > 7)
            return std::nullopt;
        switch (r.soort) {
        case Toegangsregel::Eigenaar: ++eigenaar; break;
        case Toegangsregel::Eigengroep: ++eigengroep; break;
        case Toegangsregel::Masker: ++masker; break;
        case Toegangsregel::Overig: ++overig; break;
        case Toegangsregel::Gebruiker:
        case Toegangsregel::Groep: ++benoemd; break;
        default: return std::nullopt;
        }
        lijst.push_back(r);
    }
    // Exactly one owner, own-group and other entry, and at most one mask. Any named entry requires
    // a mask, so one named user without a mask gives nullopt. Entry order and duplicate ids are
    // not checked.
    if (eigenaar != 1 || eigengroep != 1 || overig != 1 || masker > 1 || (benoemd > 0 && masker == 0))
        return std::nullopt;
    return lijst;
}

// The list is taken by value, so the sort leaves the caller's copy unchanged. Unnamed entries are
// always written with GeenId, whatever their id field holds.
std::string Toegangsbytes(Toegangslijst lijst)
{
    std::sort(lijst.begin(), lijst.end(), Eerder);
    std::string uit;
    uit.reserve(4 + 8 * lijst.size());
    Schrijf32(uit, Versie);
    for (const Toegangsregel& r : lijst) {
        Schrijf16(uit, r.soort);
        Schrijf16(uit, r.rechten);
        Schrijf32(uit, Benoemd(r) ? r.id : GeenId);
    }
    return uit;
}

Toegangslijst ToegangslijstVan(mode_t modus)
{
    // Mode 0640 gives owner 6, group 4 and other 0, with no mask.
    return {{Toegangsregel::Eigenaar, static_cast<std::uint16_t>((modus >> 6) & 7), GeenId},
            {Toegangsregel::Eigengroep, static_cast<std::uint16_t>((modus >> 3) & 7), GeenId},
            {Toegangsregel::Overig, static_cast<std::uint16_t>(modus & 7), GeenId}};
}

mode_t Modusbits(const Toegangslijst& lijst)
{
    const auto rechten = [&](std::uint16_t soort) -> mode_t {
        const Toegangsregel* r = Vind(lijst, soort);
        return r ? r->rechten : 0;
    };
    // Where there is a mask, it stands in the group bits. For example, owner 6, own group 4, mask
    // 6 and other 0 give 0660.
    const mode_t groep = Vind(lijst, Toegangsregel::Masker) ? rechten(Toegangsregel::Masker)
                                                            : rechten(Toegangsregel::Eigengroep);
    return rechten(Toegangsregel::Eigenaar) << 6 | groep << 3 | rechten(Toegangsregel::Overig);
}

bool AlleenModus(const Toegangslijst& lijst)
{
    // True only for a list of owner, own group and other alone.
    return std::none_of(lijst.begin(), lijst.end(),
                        [](const Toegangsregel& r) { return Benoemd(r) || r.soort == Toegangsregel::Masker; });
}

Toegangslijst Overgedragen(const Toegangslijst& oud, uid_t oudEigenaar, gid_t oudGroep, uid_t eigenaar, gid_t groep,
                           unsigned opslaander)
{
    // What each entry of the group class really gave: no more than the mask.
    const Toegangsregel* masker = Vind(oud, Toegangsregel::Masker);
    const auto gaf = [&](const Toegangsregel& r) -> std::uint16_t {
        // A named entry of 6 under a mask of 4 gave only 4. Without a mask the entry's rights
        // count whole.
        return static_cast<std::uint16_t>(masker ? r.rechten & masker->rechten : r.rechten);
    };
    std::uint16_t bezitter = 0, eigengroep = 0, overig = 0;
    std::map<std::uint32_t, std::uint16_t> gebruikers, groepen;
    for (const Toegangsregel& r : oud)
        switch (r.soort) {
        case Toegangsregel::Eigenaar: bezitter = r.rechten; break;
        case Toegangsregel::Eigengroep: eigengroep = gaf(r); break;
        case Toegangsregel::Overig: overig = r.rechten; break;
        // Two entries with the same id are merged by OR through the map.
        case Toegangsregel::Gebruiker: gebruikers[r.id] |= gaf(r); break;
        case Toegangsregel::Groep: groepen[r.id] |= gaf(r); break;
        default: break;
        }

    if (eigenaar != oudEigenaar) {
        gebruikers[oudEigenaar] = bezitter;  // an entry of its own was hidden behind the owner's
        gebruikers.erase(eigenaar);          // now hidden behind the saver's
        // Only the low three bits of opslaander are used.
        bezitter = static_cast<std::uint16_t>(opslaander & 7);
    }
    if (groep != oudGroep) {
        // The old group keeps what the old file's group had, merged with any named entry it
        // already had.
        groepen[oudGroep] |= eigengroep;
        // The new group's members had what their own entry gave, or else
        // what everyone else had.
        const auto eigen = groepen.find(groep);
        // The new group's own entry is removed from the named ones, since the group entry now
        // carries its rights.
        eigengroep = eigen != groepen.end() ? eigen->second : overig;
        if (eigen != groepen.end())
            groepen.erase(eigen);
    }

    Toegangslijst nieuw = {{Toegangsregel::Eigenaar, bezitter, GeenId},
                           {Toegangsregel::Eigengroep, eigengroep, GeenId},
                           {Toegangsregel::Overig, overig, GeenId}};
    // The mask is the union of the group's rights and every named entry's, so it takes nothing
    // away from any of them.
    std::uint16_t klasse = eigengroep;
    for (const auto& [id, rechten] : gebruikers) {
        nieuw.push_back({Toegangsregel::Gebruiker, rechten, id});
        klasse |= rechten;
    }
    for (const auto& [id, rechten] : groepen) {
        nieuw.push_back({Toegangsregel::Groep, rechten, id});
        klasse |= rechten;
    }
    // Without named entries no mask is added, which leaves the three entries of a mode.
    if (!gebruikers.empty() || !groepen.empty())
        nieuw.push_back({Toegangsregel::Masker, klasse, GeenId});
    // Kinds are appended out of order, so the list is sorted into the kernel's order: by kind, and
    // by id within a kind, as the maps already give.
    std::sort(nieuw.begin(), nieuw.end(), Eerder);
    return nieuw;
}
