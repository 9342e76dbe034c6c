#pragma once
// Paths as texts: native paths with "/" between the steps, the same rules
// for every file the program names.

#include <string>

// Folder and file name joined by "/": never a second "/" after a folder that
// ends in one (the root), and a name alone for an empty folder (relative to
// the current one).
std::string PadSamenvoegen(const std::string& map, const std::string& naam);

// The folder of a path: what stands before its last "/", the root "/" for a
// file in the root, "." (the current folder) for a path without "/".
std::string MapVan(const std::string& pad);

// The part of a path after its last "/" (the whole text when it holds none).
std::string Bestandsdeel(const std::string& pad);

// The current folder as a native path ("/" when it cannot be told).
std::string HuidigeMap();

// False for a path no file can have: one holding a NUL byte, which the
// system would take as the end of the path and so name another file.
bool KanBestaan(const std::string& pad);

// Whether no file has this name, as the system says it: its last step, or a
// folder on its way, is not there. False where a file or a link (also one
// to nothing) has it, and where the system cannot tell (a folder that may
// not be searched). True for a path no file can have.
bool NaamVrij(const std::string& pad);

// Whether the path names a folder that exists (never one it cannot be).
bool IsMap(const std::string& pad);

// Raises Bestandsfout FoutNulteken for such a path; every file routine that
// takes a path calls it before the path reaches the system.
void PadToetsen(const std::string& pad);
