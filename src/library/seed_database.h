#pragma once
// Installing the library shipped with the program: at launch, before anything opens the
// installed library, the shipped file is put in place when no library is installed, the installed
// one holds no norms, or the manifest describes a newer one; before it is, it is checked against
// its manifest.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"

namespace library {

class SeedFehler : public std::runtime_error {
public:
    enum class Fall { paketBeschaedigt };

    // The shipped file does not match its manifest (`grund` is the manifest check's reason), or
    // it unpacks to no sound database (`grund` is SQLite's finding in German: "keine
    // SQLite-Datenbank", "beschädigt auf Seite 47", …).
    static SeedFehler paketBeschaedigt(std::string grund, const std::filesystem::path& paket) {
        return SeedFehler(Fall::paketBeschaedigt, std::move(grund), paket);
    }

    Fall fall() const { return fall_; }
    const std::string& grund() const { return grund_; }

private:
    SeedFehler(Fall fall, std::string grund, const std::filesystem::path& paket)
        : std::runtime_error("Der mitgelieferte Bestand ist unbrauchbar: " + paket.string() + " (" + grund + ")"),
          fall_(fall),
          grund_(std::move(grund)) {}

    Fall fall_;
    std::string grund_;
};

namespace SeedDatabase {

// The largest library a shipped LZFSE file may unpack to; the unpacking stops before passing it.
inline constexpr std::size_t hoechstGroesse = std::size_t{4} << 30;

// True when it installed the shipped file, false when it left the library as it was. Throws
// SeedFehler when the shipped file fails its manifest (a file that passed before and is unchanged
// since, by a record beside the library, is not read again unless it is to be installed), and the error
// of a failed installation step; in both cases the installed library is untouched and no work
// file is left. A shipped file that no manifest vouched for (with size and digest) must unpack to
// a database that passes SQLite's quick check; otherwise it fails with SeedFehler too. Two program
// instances never install at the same time: the decision and the installation run under a lock
// file beside the library, and holding it, the call first removes the work files of an earlier
// installation that did not end.
bool bereitstellen(const std::filesystem::path& bibliothek, const std::optional<std::filesystem::path>& paket,
                   const std::optional<std::filesystem::path>& manifest);
bool bereitstellen(const std::filesystem::path& bibliothek, const std::optional<std::filesystem::path>& paket);

// A library file exists there and its table `normen` has a row.
bool hatNormen(const std::filesystem::path& pfad);

// Puts the shipped file (unpacked when its extension is exactly "lzfse", else byte for byte) in
// place of the library. The new file replaces the old one in one rename, so a crash at any
// point leaves either the old or the new library. The new file must pass SQLite's quick check
// first (else SeedFehler). Throws the failing step's error.
void installieren(const std::filesystem::path& paket, const std::filesystem::path& bibliothek);

// The manifest describes a newer library than the stored state: a newer version, or the same
// version built later.
bool istNeuer(const BibliothekManifest& manifest, const BibliothekStand& stand);

std::optional<std::string> installierteVersion(const std::filesystem::path& pfad);

}  // namespace SeedDatabase
}  // namespace library
