#pragma once
// How a save gives the new file who may read and write the file it replaces.

#include "core/Bestandssysteem.h"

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
// errno of an fstat that fails. The old file's list is asked by its own
// name: only "no list" and "not supported" say it has none; where it, or the
// new file's read back, cannot be read, -1 too, unless the file system
// gives the same failure for the new file (it answers so for every file and
// shows no list of any; never where the failure tells of a list too large,
// or of memory). Its other attributes that cannot be listed or read are not
// copied, and decide nothing. An id this process's user namespace does not
// map names no one who could be given rights here and is left out.
int RechtenOvernemen(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud, int fd,
                     const struct stat& nieuw);

// The permission bits to make the temporary file that replaces `doel` (as
// `oud` describes it) with, in the folder `map` (open as `mapfd`, -1 where
// it could not be opened; as `mapstat` describes it), so that the new bytes
// are never open to anyone the old file keeps out, at any moment before they
// have its rights: to the new file's group and to everyone else no more
// than the old file, its access list included, gives each who may fall
// under them. The group gets nothing where the new file's group may be
// another than the old one's (the folder's where its set-group-id bit gives
// it; else the saver's, or the folder's on a mount that gives that: only
// where both are the old one's is it sure), or where the folder's default
// list names users or groups: its entries on the new file get what the
// group's bits give. That list is read from the folder itself, also where
// `map` names it through a link. Where it or the old file's list cannot be
// read, only the owner's bits. A file system that lets no mode be given
// afterwards (a mount that forces another owner) so shows what the old one
// did where it can.
mode_t Aanmaakmodus(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud, const std::string& map,
                    int mapfd, const struct stat& mapstat);
