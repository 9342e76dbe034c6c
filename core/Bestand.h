#pragma once
// Whole-file reading and writing shared by every file format.

#include "core/Bestandssysteem.h"
#include "core/Fout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// No grade, names or settings file comes near this (a full grade file is
// under 300 KB); a larger one is refused before it is read.
inline constexpr std::size_t MaxBestandsgrootte = std::size_t{1} << 20;

// A save whose bytes are in place, but that failed after its rename: they
// may not survive a power cut.
class OnzekerOpgeslagen : public Bestandsfout {
public:
    using Bestandsfout::Bestandsfout;
};

// Writes the bytes into a temporary file in the target's folder and renames
// it over the target, so a failed write leaves the old file as it was. In
// order: a symbolic link is followed (its final target gets the new bytes
// and the link stays) where the kernel's protected-links rule would follow
// it, whatever the machine's setting, else refused (FoutKoppeling) before
// anything is made; a target the user may not write is refused, as a
// truncating write would refuse it; what killed saves left in the folder
// goes; the temporary file is made, gets the old file's rights, is written
// (its rights judged again), synced, closed and renamed; then the folder is
// synced, so that a save that returned survives a power cut. A folder that
// cannot be opened for that, or a file system that syncs no folder, is saved
// in all the same, while an I/O error of that sync fails the save with the
// new bytes in place.
//
// The new file gets who may read and write the old one (Rechtenovername,
// core/Rechtenovername.h): it is made with the old file's bits where they
// open it to no one new (made again, unwritten, where it shows a group of
// the file server's choosing and gives its group or its others more than a
// file made for such a group may: its group nothing, its others no more
// than anyone the old file names), then given the old owner, group, access
// list, mode and attributes where the file system lets it; what counts is
// what the new file then grants, never which call failed. Where the file
// system made it with group or others bits beyond those asked that grant
// anyone but the saver more than the old file, whoever they let in may hold
// it open: the save is refused before any of those calls. No byte is
// written into it before: where it grants others than the old one did and
// an access list cannot make it the same, the save is refused (FoutRechten),
// the old file stays and the temporary file, also one that cannot be
// removed, holds none. Where no access list can be read, it is given its
// owner's bits alone and its mode is judged before (what the file system
// then adds may let in no one the old file keeps out; no mode that grants
// what the old one did: refused so), the bytes are written with those bits,
// and it gets that mode only after a read of its list then still fails so.
// A new file is made with the usual permissions (0644 less the umask). A
// folder that lets no file be made in it, or that keeps another's file in
// its place (sticky), is refused with FoutMapVervangen: before anything is
// written where its rights already show it, else when it refuses the make or
// the rename.
//
// Any number of saves, of this machine or others sharing the folder, may
// write one file at the same moment: each writes a temporary file of a name
// of its own (TijdelijkeNaam), made only where no file is, so that no other
// save ever opens, replaces, removes or renames it while it may live. Each
// rename puts one whole save in place and the last one wins; nothing rests
// on a lock, and the save takes none.
//
// Every save lists its folder where it may read it, and removes each
// temporary file there whose saver is provably gone: its name's mark says it
// is of this running system (this boot, these namespaces) and its process
// is gone; or it stood unchanged for an hour before the folder's last
// change, by the file system's clock. In a folder the save may not read, a
// killed save's file stays.
//
// Raises Bestandsfout with the system's description (rights that cannot be
// kept, a folder that refuses, a link it may not follow, a path with a NUL
// byte, with the program's own); every file it opened is closed on every
// path, the temporary file before it is removed. A failure after the rename
// (the folder's sync) is OnzekerOpgeslagen: the file holds the new bytes.
void SchrijfBestandVeilig(const std::string& pad, const std::string& inhoud);
void SchrijfBestandVeilig(const std::string& pad, const std::string& inhoud, Bestandssysteem& systeem);

// The process of a save, so that a later save can tell whether it still
// lives: the running system it belongs to (`ruimte`, 16 hex digits drawn
// from the boot and from the process and time namespaces, in which its
// process id and start mean what they say), its process id and that
// process's start in clock ticks since the boot.
struct Procesmerk {
    std::string ruimte;
    pid_t pid = 0;
    unsigned long long start = 0;
};

// This process's mark, read from /proc; false when that cannot tell it, or
// is not of this process's own pid namespace (its /proc/self names another
// id than this process's).
bool EigenProcesmerk(Bestandssysteem& systeem, Procesmerk& merk);

// The name of the temporary file a save by the process of `merk` gives the
// file called `naam`: ".morvaldiek-", 16 hex digits drawn from `naam`, the
// mark, `uniek` (which tells apart the saves of one process), ".tmp". Under
// 100 bytes. Without a mark (where /proc cannot tell it) the name has only
// `uniek` after the digits.
std::string TijdelijkeNaam(const std::string& naam, const Procesmerk& merk, std::uint64_t uniek);
std::string TijdelijkeNaam(const std::string& naam, std::uint64_t uniek);

// The whole file in one read. A missing or unreadable file raises
// Bestandsfout, so does a file larger than MaxBestandsgrootte (error 54,
// before any of it is read); an allocation failure is raised as Bestandsfout
// too.
std::string LeesInhoud(const std::string& pad);

// Where a line stands in a text: its first byte and its length, without its
// CR LF (or LF). Eight bytes a line, so that the places of a whole grade file
// stay small.
struct Regelplaats {
    std::uint32_t begin;
    std::uint32_t lengte;
};

// Every control byte (0x01 to 0x1F and 0x7F) inside a line of the text
// becomes a blank, as a save writes it: what a load reads is what its save
// writes. The line ends stay as RegelsVan splits at them (an LF, and a CR
// just before it or at the end of the text), so do NUL bytes, which make no
// text file; the length never changes.
void StuurtekensInRegelsBlanco(std::string& inhoud);

// The lines of the text (at most MaxBestandsgrootte bytes); a last line
// without its line end counts. A NUL byte anywhere or a line longer than
// maxRegel raises error 54 for `pad`.
void RegelsVan(std::string_view inhoud, std::vector<Regelplaats>& regels, const std::string& pad,
               std::size_t maxRegel = 4096);

// The lines of a text file, each without its CR LF (or LF). A missing or
// unreadable file raises Bestandsfout; so does a line longer than maxRegel,
// a NUL byte or a file larger than MaxBestandsgrootte (error 54, before any
// of it is read), so that a binary or runaway file is never taken for text.
// An allocation failure is raised as Bestandsfout too.
std::vector<std::string> LeesRegels(const std::string& pad, std::size_t maxRegel = 4096);

// The same, line by line into `regels`: when it raises, the lines before the
// failure are there.
void LeesRegels(const std::string& pad, std::vector<std::string>& regels, std::size_t maxRegel = 4096);
