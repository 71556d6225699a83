#include "library/seed_database.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <system_error>

#include "basis/dateiabbild.h"
#include "basis/dateien.h"
#include "basis/dateisperre.h"
#include "basis/lzfse.h"
#include "basis/sqlite.h"
#include "library/paketbefund.h"
#include "library/seed_dateien.h"

namespace library::SeedDatabase {
namespace {

constexpr char einlesenName[] = "normen.einlesen.sqlite3";

std::filesystem::path nebenDatei(const std::filesystem::path& bibliothek, std::string_view endung) {
    std::filesystem::path p = bibliothek;
    p += endung;
    return p;
}

std::filesystem::path sperrPfad(const std::filesystem::path& bibliothek) {
    return nebenDatei(bibliothek, ".lock");
}

void entfernenWennDa(const std::filesystem::path& pfad) {
    std::error_code ignoriert;
    std::filesystem::remove(pfad, ignoriert);
}

// The files an installation works in beside the library: the unpacked bytes while they are
// written (".teil"), then checked (SQLite's side files) and renamed into place.
void arbeitsdateienEntfernen(const std::filesystem::path& einlesen) {
    for (const char* endung : {"", ".teil", "-wal", "-shm", "-journal"}) entfernenWennDa(nebenDatei(einlesen, endung));
}

// SQLite's finding ("On tree page 47 cell 0: …", "Page 5: never used", …) in the program's
// words: the first page it names is what a German line can say of it.
std::string beschaedigtBefund(const std::string& befund) {
    std::string klein = befund;
    std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto stelle = klein.find("page ");
    if (stelle == std::string::npos) return "beschädigt";
    std::string seite;
    for (auto i = stelle + 5; i < klein.size() && std::isdigit(static_cast<unsigned char>(klein[i])); ++i)
        seite += klein[i];
    return seite.empty() ? "beschädigt" : "beschädigt auf Seite " + seite;
}

// LZFSE carries no checksum: a damaged package that no manifest vouched for can unpack into
// bytes that are no sound database, and those must not replace the library. SQLite's finding
// names the cause; its first line is enough to tell a damaged page from a file of another kind.
void datenbankPruefen(const std::filesystem::path& einlesen, const std::filesystem::path& paket) {
    std::string befund;
    try {
        const auto db = basis::oeffne(einlesen, basis::Zugriff::aendern);
        db->exec("PRAGMA query_only = ON");
        SQLite::Statement pruefung(*db, "PRAGMA quick_check(1)");
        if (pruefung.executeStep()) befund = pruefung.getColumn(0).getString();
    } catch (const SQLite::Exception& e) {
        throw SeedFehler::paketBeschaedigt(basis::unlesbarWeil(e), paket);
    }
    if (befund == "ok") return;
    throw SeedFehler::paketBeschaedigt(beschaedigtBefund(befund), paket);
}

[[noreturn]] void nichtLesbar(const std::filesystem::path& paket, std::error_code fehler) {
    throw std::filesystem::filesystem_error("Mitgelieferte Bibliothek nicht lesbar", paket, fehler);
}

// The package opened for reading, and its content written piece by piece: a compressed package
// is decoded from a map of the file straight into the target, so that neither it nor the library
// is ever held whole.
class Paketinhalt {
public:
    explicit Paketinhalt(const std::filesystem::path& paket) : paket_(paket) {
        if (paket.extension() == ".lzfse") {
            try {
                abbild_.emplace(paket);
            } catch (const std::filesystem::filesystem_error& e) {
                nichtLesbar(paket, e.code());
            }
        } else {
            ein_.open(paket, std::ios::binary);
            if (!ein_) nichtLesbar(paket, std::make_error_code(std::errc::io_error));
        }
    }

    void schreiben(const std::function<void(std::string_view)>& schreiben) {
        if (abbild_) {
            try {
                basis::lzfse::dekodieren(abbild_->inhalt(), hoechstGroesse,
                                         [&](std::string_view teil, std::size_t gelesen) {
                                             schreiben(teil);
                                             abbild_->freigeben(gelesen);
                                         });
            } catch (const basis::lzfse::Fehler& e) {
                throw basis::lzfse::Fehler("Mitgelieferte Bibliothek nicht zu entpacken: " + paket_.string() + " (" +
                                           e.what() + ")");
            }
            return;
        }
        std::string puffer(std::size_t{4} << 20, '\0');
        while (ein_) {
            ein_.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
            schreiben(std::string_view(puffer.data(), static_cast<std::size_t>(ein_.gcount())));
        }
        if (ein_.bad()) nichtLesbar(paket_, std::make_error_code(std::errc::io_error));
    }

private:
    std::filesystem::path paket_;
    std::optional<basis::Dateiabbild> abbild_;
    std::ifstream ein_;
};

// Call with the lock held. `geprueft`: a manifest's size and digest vouched for the package. A
// failure leaves none of the files it worked in.
void einsetzen(const std::filesystem::path& paket, const std::filesystem::path& bibliothek, bool geprueft) {
    Paketinhalt inhalt(paket);
    const std::filesystem::path ordner = bibliothek.parent_path();
    if (!ordner.empty()) std::filesystem::create_directories(ordner);
    const std::filesystem::path einlesen = ordner / einlesenName;
    arbeitsdateienEntfernen(einlesen);
    try {
        dauerhaftSchreiben(einlesen, [&](const auto& schreiben) { inhalt.schreiben(schreiben); });
        if (!geprueft) datenbankPruefen(einlesen, paket);

        // Side files of the old library would be applied to the new one, so they go first. The
        // old library was opened and closed by the decision before (which settles an interrupted
        // write), so it stays whole without them until the rename below replaces it.
        for (const char* endung : {"-wal", "-shm", "-journal"}) entfernenWennDa(nebenDatei(bibliothek, endung));
        // Renaming over the old file replaces it in one step: removing it first would leave no
        // library at all if the program stopped in between.
        std::filesystem::rename(einlesen, bibliothek);
    } catch (...) {
        arbeitsdateienEntfernen(einlesen);
        throw;
    }
    ordnerSichern(ordner);
}

}  // namespace

bool bereitstellen(const std::filesystem::path& bibliothek, const std::optional<std::filesystem::path>& paket,
                   const std::optional<std::filesystem::path>& manifestPfad) {
    if (!paket) return false;

    std::optional<BibliothekManifest> manifest;
    if (manifestPfad) {
        try {
            manifest = BibliothekManifest::laden(*manifestPfad);
        } catch (const std::exception&) {
            // An unreadable manifest skips the check and, for a library with norms, the update.
        }
    }

    const auto ordner = bibliothek.parent_path();
    if (!ordner.empty()) std::filesystem::create_directories(ordner);
    const basis::Dateisperre sperre(sperrPfad(bibliothek));
    // Holding the lock, no other instance installs: work files here are an earlier installation's
    // that was killed or failed, each as large as the library.
    arbeitsdateienEntfernen(ordner / einlesenName);
    bool ersetzen = !hatNormen(bibliothek);
    if (!ersetzen && manifest) {
        const auto stand = BibliothekStand::laden(bibliothek);
        ersetzen = !stand || istNeuer(*manifest, *stand);
    }

    // The package is checked before the decision counts, so that a damaged one is reported even
    // when nothing would be installed; a launch that keeps the library takes the last check's
    // finding while the file is the one checked. What is installed is always checked now.
    const bool geprueft = manifest && manifest->groesse > 0 && !manifest->sha256.empty();
    if (geprueft) {
        const auto befund = nebenDatei(bibliothek, ".paketbefund");
        if (ersetzen || !Paketbefund::bestaetigt(befund, *paket, *manifest)) {
            if (auto grund = manifest->pruefen(*paket)) {
                Paketbefund::vergessen(befund);
                throw SeedFehler::paketBeschaedigt(*grund, *paket);
            }
            Paketbefund::merken(befund, *paket, *manifest);
        }
    }
    if (!ersetzen) return false;
    einsetzen(*paket, bibliothek, geprueft);
    return true;
}

bool bereitstellen(const std::filesystem::path& bibliothek, const std::optional<std::filesystem::path>& paket) {
    return bereitstellen(bibliothek, paket, std::nullopt);
}

bool hatNormen(const std::filesystem::path& pfad) {
    std::error_code fehler;
    if (!std::filesystem::exists(pfad, fehler)) return false;
    try {
        const auto db = basis::oeffne(pfad, basis::Zugriff::aendern);
        return db->execAndGet("SELECT COUNT(*) FROM normen").getInt64() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void installieren(const std::filesystem::path& paket, const std::filesystem::path& bibliothek) {
    if (!bibliothek.parent_path().empty()) std::filesystem::create_directories(bibliothek.parent_path());
    const basis::Dateisperre sperre(sperrPfad(bibliothek));
    einsetzen(paket, bibliothek, false);
}

bool istNeuer(const BibliothekManifest& manifest, const BibliothekStand& stand) {
    if (BibliothekManifest::istNeuer(manifest.version, stand.version)) return true;
    if (BibliothekManifest::istNeuer(stand.version, manifest.version)) return false;
    const auto gebaut = internetZeitLesen(manifest.gebaut);
    return gebaut && *gebaut > stand.gebaut;
}

std::optional<std::string> installierteVersion(const std::filesystem::path& pfad) {
    if (auto stand = BibliothekStand::laden(pfad)) return stand->version;
    return std::nullopt;
}

}  // namespace library::SeedDatabase
