#pragma once
// How a save gives the new file who may read and write the file it replaces.

#include "core/Bestand.h"

#include <string>
#include <sys/stat.h>

// Gives the new file (`fd`, as `nieuw` describes it) who may read and write
// the file it replaces (`doel`, as `oud` describes it): its owner and group
// where the saver may give them, its access list (where the owner or the
// group stay the saver's, one that gives the old ones what they had), its
// mode and its other attributes. Each of those calls is a try, whatever it
// answers; what counts is what the new file grants afterwards, as the file
// system shows it (its fstat, its access list read back): 0 where it grants
// the old owner, the old and the new group, every user and group an access
// list names, the saver and everyone else the reading and writing the old
// one did; -1 where it does not (the save is refused with FoutRechten); the
// errno of an fstat that fails. An id this process's user namespace does not
// map names no one who could be given rights here and is left out.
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
