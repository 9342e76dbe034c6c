#pragma once
// The toolkit's own file dialog as the program's other windows speak: its
// file table in Dutch whatever the machine's language (the toolkit's
// translation leaves a folder's type English and takes sizes and dates from
// the machine's locale), and every column as wide as its texts, the name
// column giving way. The dialog's own labels are Dutch through the toolkit's
// translation, which the program loads at its start (QtVertalingLaden).

#include <QString>

class QFileDialog;

// Sets up the dialog's file table: headers "Naam", "Grootte", "Type",
// "Gewijzigd"; a size as GrootteTekst writes it, a date as the open dialog's
// table shows it (DatumTijdTekst); the type "Map" for a folder, `type` for a
// file whose name ends in `extensie` (any letter case), "<EXT>-bestand" for
// another file and "Bestand" for one without an extension. The places
// beside the table show their names whole as well.
void BestandstabelNederlands(QFileDialog& dialoog, const QString& extensie, const QString& type);
