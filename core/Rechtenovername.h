#pragma once
// How a save gives the new file who may read and write the file it replaces.

#include "core/Bestand.h"

#include <string>
#include <sys/stat.h>

// Gives the new file (`fd`, as `nieuw` describes it) who may read and write
// the file it replaces (`doel`, as `oud` describes it): 0 where it grants
// that, -1 where it cannot (the save is refused with FoutRechten), or the
// errno of an I/O error that keeps it from telling.
int RechtenOvernemen(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud, int fd,
                     const struct stat& nieuw);

// The permission bits to make the temporary file that replaces the file
// `oud` with, in the folder `map`: the old file's, where the new file gets
// the old group at once (the folder's set-group-id bit or the saver's own
// group gives it), else without the group's and with no more for the others
// than the old group had. So the new bytes are never open to anyone the old
// file was not, and a file system that lets no mode be given afterwards (a
// mount that forces another owner) shows what the old one did where it can.
mode_t Aanmaakmodus(const struct stat& oud, const struct stat& map);
