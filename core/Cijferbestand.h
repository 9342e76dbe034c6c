#pragma once
// The grade file (.vlk): version 2 is read and written, version 1 only read.
// A load is all or nothing: on any error the data set is a new, empty one.
// Errors are raised as Bestandsfout.

#include "core/AdmMain.h"
#include "core/Bestandssysteem.h"
#include "core/Laadherstel.h"

#include <string>

// Writes the whole data set through a temporary file renamed over the target
// (SchrijfBestandVeilig); Gewijzigd := 0 only once that succeeded.
// BekendeInhoud := the bytes written once they are in place, also where a
// step after the rename failed (OnzekerOpgeslagen): they are what the file
// holds.
void CijferbestandOpslaan(AdmMain& adm, const std::string& pad);
void CijferbestandOpslaan(AdmMain& adm, const std::string& pad, Bestandssysteem& systeem);

// True when a save to `pad` would replace what someone else saved there
// since this program last loaded or saved the file: the file holds other
// bytes than BekendeInhoud, or it cannot be read to tell. False where
// nothing is known (a new data set) and where the file is gone.
bool CijferbestandEldersGewijzigd(const AdmMain& adm, const std::string& pad);

// Whose file a save to `pad` would replace that is not this program's own:
// none (Niets); a file of that name this program neither loaded nor saved
// (Onbekend: nothing is known of the file, and NaamVrij says a name is there
// or cannot tell); or what someone else saved there since
// (Gewijzigd, CijferbestandEldersGewijzigd).
enum class Vervanging { Niets, Onbekend, Gewijzigd };
Vervanging CijferbestandVervangt(const AdmMain& adm, const std::string& pad);

// Replaces the data set by a version 2 file.
void CijferbestandLaden(AdmMain& adm, const std::string& pad, Laadherstel herstel = nullptr);

// Replaces the data set by a version 1 file.
void OudCijferbestandLaden(AdmMain& adm, const std::string& pad, Laadherstel herstel = nullptr);

// Loads a current or an old file, by its version; any other file raises
// error 54, a path no file can have FoutNulteken. All or nothing, as the two
// loaders.
void CijferbestandOpenen(AdmMain& adm, const std::string& pad, Laadherstel herstel = nullptr);

// 2 for a current file, 1 for a version 1 file, 0 otherwise (also when
// unreadable, or for a path no file can have).
int CijferbestandVersie(const std::string& pad);

// The whole data set as the bytes of a version 2 file.
std::string CijferbestandTekst(const AdmMain& adm);
