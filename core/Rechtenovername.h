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
