#pragma once
// How a save gives the new file who may read and write the file it replaces.

#include "core/Bestandssysteem.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>

// Who may read and write the file one save replaces (`doel`, as `oud`
// describes it), and how the save's new file gets the same. The old file's
// own access list is read once, by its own name, when it is made: only "no
// list" and "not supported" say it has none.
class Rechtenovername {
public:
    Rechtenovername(Bestandssysteem& systeem, const std::string& doel, const struct stat& oud);

    // The permission bits to make the temporary file with, in the folder
    // `map` (open as `mapfd`, -1 where it could not be opened; as `mapstat`
    // describes it), so that the new file is never open to anyone the old
    // file keeps out before it has its rights: to the new file's group and
    // to everyone else no more than the old file, its access list included,
    // gives each who may fall under them. The group gets nothing where the
    // new file's group may be another than the old one's (the folder's
    // where its set-group-id bit gives it; else the saver's, or the
    // folder's on a mount that gives that: only where both are the old
    // one's is it sure), where the file made showed another (`andereGroep`:
    // a file server decides it), or where the folder's default list names
    // users or groups: its entries on the new file get what the group's
    // bits give. That list is read from the folder itself, also where `map`
    // names it through a link. Where it or the old file's list cannot be
    // read, only the owner's bits. A file system that lets no mode be given
    // afterwards (a mount that forces another owner) so shows what the old
    // one did where it can.
    mode_t Aanmaakmodus(const std::string& map, int mapfd, const struct stat& mapstat, bool andereGroep = false) const;

    // Gives the new file (`fd`, as `nieuw` describes it, before a byte is
    // written; made with the permission bits `gevraagd`) the old one's
    // owner and group where the saver may give them, its access list (where
    // the owner or the group stay the saver's, one that gives the old ones
    // what they had), its mode and its other attributes. Each of those
    // calls is a try, whatever it answers; what counts is what the new file
    // grants afterwards, as the file system shows it (its fstat, its access
    // list read back): 0 where it grants the old owner, the old and the new
    // group, every user and group an access list names, the saver and
    // everyone else the reading and writing the old one did; -1 where it
    // does not (the save is refused with FoutRechten); the errno of an
    // fstat that fails. Where the file system made the file with group or
    // others bits beyond `gevraagd`, -1 before any of those calls where the
    // file as made grants anyone but the saver more than the old one: they
    // may hold it open already.
    //
    // Where the old file's list could not be read, -1 too; unless every read
    // of the new file's list fails with that same error (the file system
    // answers so for every file and shows no list of any; never where a
    // read of either list met a list too large, or a lack of memory, at any
    // step): one that is answered or fails otherwise refuses the save, here
    // or in Nagaan. The new file is then given its owner's bits alone until
    // Nagaan gives it the mode chosen here; where it then shows more (a
    // mount adds bits to a mode it is given, or keeps one of its own) and
    // that grants everyone what the old one did, it keeps that. The mode
    // chosen is one that, with the bits the file system added, grants
    // everyone what the old file did as the new one shows its owner and
    // group; none does, -1 before a byte is written. Its other attributes
    // that cannot be listed or read are not copied, and decide nothing. An
    // id this process's user namespace does not map names no one who could
    // be given rights here and is left out.
    int Overnemen(int fd, const struct stat& nieuw, mode_t gevraagd);

    // After the bytes were written: the new file judged again as Overnemen
    // judged it (0, -1, or the errno of an fstat that fails). A write may
    // clear set-id bits: the mode judged is given back first. Where no list
    // could be read, the file gets the mode judged for it only now, after a
    // read of its list that still fails so. The mode is given once.
    int Nagaan(int fd);

private:
    // The new file's access list, read back, in `bytes`; false where the
    // save cannot go on with what it read.
    bool NieuweLijst(int fd, std::optional<std::string>& bytes) const;

    Bestandssysteem& systeem_;
    const std::string doel_;
    const struct stat oud_;
    std::optional<std::string> oudeLijst_;
    bool oudeLijstGelezen_ = false;
    int oudeLijstFout_ = 0;  // the errno of a read of it that failed
    int blind_ = 0;          // the failure the file system gives for every file's list
    unsigned eigen_ = 0;     // what the saver may do with the old file, as the kernel says
    std::shared_ptr<const Bestandssysteem::Proceskennis> proces_;
    mode_t beoordeeld_ = 0;  // the mode the new file was judged with
    bool uitgesteld_ = false;  // the mode judged follows the write
};
