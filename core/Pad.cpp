/*
 * Path texts split and joined at the last "/", plus checks that keep a path holding a NUL byte
 * away from the system; PadToetsen raises the Bestandsfout for such a path.
 */
#include "core/Pad.h"

#include "core/Fout.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

std::string PadSamenvoegen(const std::string& map, const std::string& naam)
{
    if (map.empty())
        return naam;
    if (map.back() == '/')
        return map + naam;
    return map + "/" + naam;
}

std::string MapVan(const std::string& pad)
{
    const auto i = pad.find_last_of('/');
    if (i == std::string::npos)
        return ".";
    // Example: "/a" has its last "/" at 0 and gives "/", while "x/a" gives "x".
    return i == 0 ? std::string("/") : pad.substr(0, i);
}

std::string Bestandsdeel(const std::string& pad)
{
    const auto i = pad.find_last_of('/');
    return i == std::string::npos ? pad : pad.substr(i + 1);
}

std::string HuidigeMap()
{
    std::error_code fout;
    auto p = std::filesystem::current_path(fout);
    // Any failure to read the current folder falls back to the root.
    return fout ? std::string("/") : p.string();
}

bool KanBestaan(const std::string& pad) { return pad.find('\0') == std::string::npos; }

bool NaamVrij(const std::string& pad)
{
    if (!KanBestaan(pad))
        return true;
    struct stat st {};
    // lstat does not follow a last link, so a dangling link still counts as taken; EACCES and
    // other errors give false.
    return ::lstat(pad.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool IsMap(const std::string& pad)
{
    std::error_code fout;
    return !pad.empty() && KanBestaan(pad) && std::filesystem::is_directory(pad, fout);
}

void PadToetsen(const std::string& pad)
{
    if (KanBestaan(pad))
        return;
    // The path as far as a message can show it: each NUL byte named.
    std::string getoond;
    // Example: "a\0b" is shown as "a<NUL>b".
    for (char c : pad)
        getoond += c == '\0' ? std::string("<NUL>") : std::string(1, c);
    throw Foutbij(FoutNulteken, getoond);
}
