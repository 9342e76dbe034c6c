/*
 * Runs the file commands that view windows share: new, open, save, save as, import, quit, close
 * and the view switch. Any step that could drop unsaved data first goes through Bewaarvraag, which
 * shows frmBewaren only while adm.Gewijzigd is 1. Before frmBestandLaden or frmCommonDialoog is
 * shown, adm.DialoogModus is set to select its mode. View changes go through venster.weergaven,
 * using the view code the data set holds in adm.Scherm.
 */
#include "frame/Bestandsopdrachten.h"

#include "core/Cijferbestand.h"
#include "core/Fout.h"
#include "core/Opdrachten.h"
#include "core/Schermvenster.h"
#include "frame/frmBestandLaden.h"
#include "frame/frmBewaren.h"
#include "frame/frmCommonDialoog.h"
#include "platform/Paden.h"
#include "frame/Weergavevenster.h"
#include "frame/Weergaven.h"

#include <QCoreApplication>

#include <exception>

bool Bewaarvraag(Weergavevenster& venster)
{
    AdmMain& adm = venster.adm;
    // Only the value 1 counts as unsaved.
    if (adm.Gewijzigd != 1)
        return true;
    frmBewaren vraag(adm, venster.omgeving, &venster);
    venster.Modaal(vraag);
    // Every answer but AntwoordAnnuleren goes on.
    return adm.DialoogAntwoord != AntwoordAnnuleren;
}

bool NieuwBestand(Weergavevenster& venster)
{
    if (!Bewaarvraag(venster))
        return false;
    NieuwCijferbestand(venster.adm);
    return true;
}

Openuitslag BestandLaden(Weergavevenster& venster)
{
    AdmMain& adm = venster.adm;
    if (adm.Gewijzigd == 1) {
        const bool verder = Bewaarvraag(venster);
        // Pending events are handled before the open dialog is shown, also when the prompt was
        // cancelled.
        QCoreApplication::processEvents();
        if (!verder)
            return Openuitslag::Afgebroken;
        // Gewijzigd stays: data not saved ("&Nee") are still unsaved when the
        // chooser is cancelled; a load clears it anyway.
    }
    adm.DialoogModus = DialoogOpenen;
    frmBestandLaden dialoog(adm, venster.omgeving, &venster);
    dialoog.leerlingvensters = venster.leerlingvensters;
    dialoog.laadherstel = venster.laadherstel;
    venster.Modaal(dialoog);

    Weergaven* weergaven = venster.weergaven;
    // The window stays when there is no view manager, when the manager says it already shows
    // adm.Scherm, or when Scherm is outside the view codes 1 to 6.
    if (!weergaven || weergaven->Toont(venster, adm.Scherm) || adm.Scherm < 1 || adm.Scherm > 6)
        return Openuitslag::Blijft;
    venster.hide();
    if (weergaven->Wissel(venster, adm.Scherm))
        return Openuitslag::Gewisseld;
    // The switch failed, so the hidden window is shown again.
    venster.show();
    return Openuitslag::Blijft;
}

QString Overschrijfvraag(const std::string& pad)
{
    return QStringLiteral("Het bestand ") + PadTonen(pad) +
           QStringLiteral(" is sinds het openen of opslaan door iemand anders gewijzigd.\n"
                          "Wilt u het toch vervangen? Wat de ander heeft opgeslagen, gaat dan verloren.");
}

bool CijferbestandBewaren(AdmMain& adm, Omgeving& omgeving)
{
    const std::string& pad = adm.Bestandsnaam;
    const Vervanging vervangt = CijferbestandVervangt(adm, pad);
    // Vervanging::Onbekend asks VervangVraag, and any other replacement asks Overschrijfvraag. Any
    // answer but Yes returns false before anything is written.
    if (vervangt != Vervanging::Niets &&
        omgeving.Bericht(vervangt == Vervanging::Onbekend ? VervangVraag(PadTonen(pad)) : Overschrijfvraag(pad),
                         vbYesNo + vbExclamation + vbDefaultButton2) != vbYes)
        return false;
    try {
        CijferbestandOpslaan(adm, pad, omgeving.Bestanden());
        return true;
    } catch (const std::exception& fout) {
        // Any std::exception from the save is shown instead of propagating, and the save counts as
        // failed.
        Foutmelding(omgeving, PadTonen(Uitzonderingstekst(fout)));
        return false;
    }
}

bool BestandOpslaan(Weergavevenster& venster) { return CijferbestandBewaren(venster.adm, venster.omgeving); }

bool BestandOpslaanAls(Weergavevenster& venster)
{
    venster.adm.DialoogModus = DialoogOpslaanAls;
    frmCommonDialoog dialoog(venster.adm, venster.omgeving, &venster);
    const bool bewaard = dialoog.Form_Load();
    // Also a save that failed after its file was in place has the new name.
    venster.BestandsnaamTonen();
    return bewaard;
}

void Importeren(Weergavevenster& venster, int modus)
{
    venster.adm.DialoogModus = modus;
    frmBestandLaden dialoog(venster.adm, venster.omgeving, &venster);
    dialoog.leerlingvensters = venster.leerlingvensters;
    venster.Modaal(dialoog);
    // Gewijzigd is set after the dialog closes, whatever it did.
    venster.adm.Gewijzigd = 1;
}

bool Stopprocedure(Weergavevenster& venster)
{
    AdmMain& adm = venster.adm;
    if (adm.Gewijzigd == 1) {
        if (!Bewaarvraag(venster))
            return false;
        // Scherm is set only after a prompt. Without one it keeps the view's code.
        adm.Scherm = SchermStoppen;
    }
    InstellingenBewarenEnTerug(adm);
    // Cleared before Unload, so Sluitprocedure, which checks for Gewijzigd equal to 1, does not
    // prompt a second time.
    adm.Gewijzigd = 0;
    venster.Unload();
    return true;
}

void Sluitprocedure(Weergavevenster& venster, int& Cancel)
{
    if (venster.adm.Gewijzigd == 1 && !Bewaarvraag(venster)) {
        // Cancel is set to 1 to keep the window, and the settings are not saved.
        Cancel = 1;
        return;
    }
    InstellingenBewarenEnTerug(venster.adm);
}

void Schermwissel(Weergavevenster& venster, int scherm)
{
    Weergaven* weergaven = venster.weergaven;
    // Codes outside 1 to 6 do nothing, as in BestandLaden. SchermKiezen then runs before the
    // switch.
    if (!weergaven || scherm < 1 || scherm > 6)
        return;
    SchermKiezen(venster.adm, scherm);
    weergaven->Wissel(venster, scherm);
}
