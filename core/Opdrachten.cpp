/*
 * Adds ".vlk" to a save-as path without an extension and saves under the new name. On quit, it
 * writes the settings and returns to the start folder.
 */
#include "core/Opdrachten.h"

#include "core/Bestand.h"
#include "core/Cijferbestand.h"
#include "core/Instellingen.h"

#include <filesystem>

std::string MetExtensie(const std::string& pad)
{
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
    const std::string naam = pad.substr(pad.rfind('/') + 1);
    const auto punt = naam.rfind('.');
    if (punt != std::string::npos && punt + 1 < naam.size())
        return pad;
    return pad + (pad.ends_with('.') ? "vlk" : ".vlk");
}

void CijferbestandOpslaanAls(AdmMain& adm, const std::string& pad)
{
    Bestandssysteem systeem;
    CijferbestandOpslaanAls(adm, pad, systeem);
}

void CijferbestandOpslaanAls(AdmMain& adm, const std::string& pad, Bestandssysteem& systeem)
{
    try {
        CijferbestandOpslaan(adm, pad, systeem);
    } catch (const OnzekerOpgeslagen&) {
        // The file is already in place past the rename, so the name follows it before the error
        // goes on.
        adm.Bestandsnaam = pad;
        throw;
    }
    adm.Bestandsnaam = pad;
}

void InstellingenBewarenEnTerug(const AdmMain& adm)
{
    try {
        InstellingenBewaren(adm, adm.StartMap);
    } catch (...) {
    }
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing.
    std::filesystem::current_path(adm.StartMap, ec);
}
