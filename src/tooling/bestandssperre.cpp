/*
 * Keeps two runs from working in one folder and tells a finished run from one that broke off.
 * `Bestandssperre` checks that the folder is writable, takes the lock and then clears away
 * temporary files, which it picks out by name through `istLaufrest`. `Laufmarke` puts a marker
 * file beside the databases, and the marker goes only through an explicit `abschliessen`. A write
 * refusal met here is reported by one helper in one wording.
 */
#include "tooling/bestandssperre.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <stdexcept>
#include <system_error>

#include "basis/dateien.h"
#include "basis/dateisperre.h"
#include "basis/datum.h"
#include "basis/fehlertext.h"

namespace tooling {
namespace {

[[noreturn]] void nichtBeschreibbar(const std::filesystem::path& pfad, int fehler) {
    throw std::runtime_error("Bestand nicht beschreibbar: " + pfad.string() + " (" + basis::fehlerursache(fehler) + ")");
}

}  // namespace

// A file that does not exist passes, since the run may still create it. `errno` is that of the
// second `access` call, the one that failed.
void beschreibbarPruefen(const std::filesystem::path& datei) {
    if (::access(datei.c_str(), F_OK) == 0 && ::access(datei.c_str(), W_OK) != 0) nichtBeschreibbar(datei, errno);
}

namespace {
constexpr std::string_view markenEndung = ".lauf-unvollstaendig";
}

Laufmarke::Laufmarke(const std::filesystem::path& bestand, const std::string& quelle)
    : pfad_(bestand / (quelle + std::string(markenEndung))) {
    basis::dateiAtomarSchreiben(pfad_, basis::heuteIso() + "\n");
}

// There is no destructor that does this: a run left by an exception keeps its mark just as a
// killed one does.
void Laufmarke::abschliessen() const {
    std::filesystem::remove(pfad_);
}

void Laufmarke::pruefen(const std::filesystem::path& bestand) {
    for (const auto& eintrag : std::filesystem::directory_iterator(bestand)) {
        const std::string name = eintrag.path().filename().string();
        if (name.ends_with(markenEndung)) {
            // The source is the file name without the ending: "bund.lauf-unvollstaendig" is
            // reported as "bund".
            throw std::runtime_error("Der letzte Lauf wurde nicht abgeschlossen: " +
                                     name.substr(0, name.size() - markenEndung.size()) + " in " + bestand.string() +
                                     " (bauen erneut ausführen)");
        }
    }
}

namespace {

// 8-4-4-4-12 upper-case hexadecimal digits, as basis::neueUuid writes them.
bool istUuid(std::string_view s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The hyphens of 8-4-4-4-12 sit at 8, 13, 18 and 23, since each group starts one place
        // after the hyphen before it.
        const bool strich = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = s[i];
        if (strich ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

}  // namespace

bool istLaufrest(const std::string& dateiname) {
    const std::string_view name = dateiname;
    for (const std::string_view art : {".buendeln-", ".paket-", ".tmp-"}) {
        // The search starts at 1 because a left-over has a name before the marker. It goes on
        // after a miss, as the marker text may also occur earlier in the name.
        for (auto pos = name.find(art, 1); pos != std::string_view::npos; pos = name.find(art, pos + 1)) {
            const std::string_view rest = name.substr(pos + art.size());
            if (rest.size() < 36 || !istUuid(rest.substr(0, 36))) continue;
            const std::string_view nachsatz = rest.substr(36);
            // After the UUID only nothing or a SQLite side-file ending may follow, so
            // "x.tmp-<UUID>.txt" is kept.
            if (nachsatz.empty() || nachsatz == "-journal" || nachsatz == "-wal" || nachsatz == "-shm") return true;
        }
    }
    return false;
}

Bestandssperre::Bestandssperre(const std::filesystem::path& bestand) {
    const auto pfad = bestand / dateiname;
    // SQLite needs to create its journal beside the files, so the folder itself must be writable.
    if (::access(bestand.c_str(), W_OK) != 0) nichtBeschreibbar(bestand, errno);
    try {
        sperre_ = std::make_unique<basis::Dateisperre>(pfad, basis::Dateisperre::Warten::nein,
                                                       basis::Dateisperre::Datei::angelegteEntfernen);
    } catch (const basis::Gesperrt&) {
        throw std::runtime_error("Ein anderer Lauf arbeitet am Bestand " + bestand.string() + " (Sperre " +
                                 pfad.string() + ")");
    } catch (const std::system_error& e) {
        // These three codes mean that writing is refused, so they get the same message as the
        // check above; other errors go on unchanged.
        const int fehler = e.code().value();
        if (fehler == EACCES || fehler == EPERM || fehler == EROFS) nichtBeschreibbar(bestand, fehler);
        throw;
    }
    // No run holds the lock, so every file of the pattern belongs to one that ended early.
    for (const auto& eintrag : std::filesystem::directory_iterator(bestand)) {
        // Neither "lauf.sperre" nor a run's mark fits the pattern, so both survive the clearing.
        if (!istLaufrest(eintrag.path().filename().string())) continue;
        // A left-over that cannot be removed does not stop the run.
        std::error_code ignoriert;
        std::filesystem::remove(eintrag.path(), ignoriert);
    }
}

// Defined here because the header only forward-declares `basis::Dateisperre`, and `unique_ptr`
// needs the complete type to delete it.
Bestandssperre::~Bestandssperre() = default;

void Bestandssperre::arbeitBeginnt() {
    sperre_->behalten();
}

}  // namespace tooling
