/*
 * Boils a package file and its manifest down to one line of text and keeps that line in a record
 * file. A later call builds the line afresh from the file's metadata and compares it with the
 * record, so the package's content is not read here. A package that cannot be examined yields no
 * line and is never confirmed.
 */
#include "library/paketbefund.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "basis/dateien.h"

namespace library::Paketbefund {
namespace {

std::optional<std::string> kennung(const std::filesystem::path& paket, const BibliothekManifest& manifest) {
    struct stat s {};
    if (::stat(paket.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
    std::error_code fehler;
    const auto pfad = std::filesystem::absolute(paket, fehler);
    if (fehler) return std::nullopt;
    const auto zahl = [](auto n) { return std::to_string(n) + ' '; };
    return manifest.sha256 + ' ' + zahl(manifest.groesse) + zahl(s.st_dev) + zahl(s.st_ino) + zahl(s.st_size) +
           zahl(s.st_mtim.tv_sec) + zahl(s.st_mtim.tv_nsec) + zahl(s.st_ctim.tv_sec) + zahl(s.st_ctim.tv_nsec) +
           pfad.string();
}

}  // namespace

bool bestaetigt(const std::filesystem::path& befund, const std::filesystem::path& paket,
                const BibliothekManifest& manifest) {
    const auto soll = kennung(paket, manifest);
    // `soll` is tested first, so an absent line cannot be taken for a match with an absent record.
    return soll && basis::dateiLesen(befund) == *soll;
}

void merken(const std::filesystem::path& befund, const std::filesystem::path& paket,
            const BibliothekManifest& manifest) {
    const auto ist = kennung(paket, manifest);
    if (!ist) return vergessen(befund);
    // Written beside the record and renamed over it, so that a reader does not meet a half-written
    // line.
    auto teil = befund;
    teil += ".teil";
    std::error_code fehler;
    if (!(std::ofstream(teil, std::ios::binary | std::ios::trunc) << *ist)) {
        std::filesystem::remove(teil, fehler);
        return vergessen(befund);
    }
    std::filesystem::rename(teil, befund, fehler);
    if (fehler) std::filesystem::remove(teil, fehler);
}

void vergessen(const std::filesystem::path& befund) {
    std::error_code ignoriert;
    std::filesystem::remove(befund, ignoriert);
}

}  // namespace library::Paketbefund
