#pragma once
// Every norm of the installed library in the desktop search. One pass at a time runs in a task of
// its own at the lowest priority: it registers all norms, or removes them all when the user
// switched the search off, or does nothing because the index already matches the library.
// The pass reads the library; the index is our own file (`Indexdatei`), which the desktop's
// search providers read.

#include <SQLiteCpp/SQLiteCpp.h>

#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "basis/vorgaben.h"
#include "library/bibliothek_stand.h"
#include "suchindex/eintrag.h"

namespace suchindex {

class Indexdatei;

class Spotlightbestand {
public:
    using Eintrag = suchindex::Eintrag;

    // One page of the norm table: the rows that passed the filter, and the `id` of the last row
    // read, whether it became an entry or not.
    struct Seite {
        std::vector<Eintrag> eintraege;
        std::int64_t letzte = 0;
    };

    struct Kennungsteile {
        std::string quelle;
        std::string gesetz;
        std::string paragraph;
        bool operator==(const Kennungsteile&) const = default;
    };

    // Whether norms are to be registered (absent reads as false).
    static constexpr const char* schalterSchluessel = "spotlightNormen";
    // The stand key of the last complete registration.
    static constexpr const char* bestandSchluessel = "spotlightBestand";
    // Only the program itself registers its norms, not a test or a tool that links this.
    static constexpr const char* anwendungsname = "Tessaluma";
    static constexpr int seitengroesse = 2000;

    struct Umgebung {
        basis::Benutzervorgaben& vorgaben;
        std::filesystem::path indexPfad;
        // Called in the pass's task at the top of every page, before anything else there, with
        // the number of the pass (counted from 1 by `aktualisieren`) and the `id` it reads after.
        std::function<void(std::uint64_t lauf, std::int64_t nach)> vorSeite{};
    };

    explicit Spotlightbestand(Umgebung umgebung);
    // Cancels the running pass and waits for its end.
    ~Spotlightbestand();
    Spotlightbestand(const Spotlightbestand&) = delete;
    Spotlightbestand& operator=(const Spotlightbestand&) = delete;

    // Main thread; returns at once. Cancels the running pass and starts a new one, which first
    // waits in its own task for the cancelled one to end.
    void aktualisieren(const std::filesystem::path& pfad, std::optional<library::BibliothekStand> stand);
    // Until every pass started so far has ended.
    void warten();

    // The pass, on the calling thread. `abgebrochen` is looked at before every page.
    void abgleichen(const std::filesystem::path& pfad, const std::optional<library::BibliothekStand>& stand,
                    std::uint64_t lauf, const std::atomic<bool>& abgebrochen) const;
    // Removes every registered norm and the stand key.
    void abmelden(Indexdatei& index) const;

    // "2026.03|1772323200"; "ohne Stand" without a stored state.
    static std::string standSchluessel(const std::optional<library::BibliothekStand>& stand);
    static std::string kennung(std::string_view quelle, std::string_view gesetz, std::string_view paragraph);
    // Nothing unless the text is "norm|quelle|gesetz|paragraph" with a law and a paragraph; the
    // paragraph keeps any further "|".
    static std::optional<Kennungsteile> zerlegeKennung(std::string_view kennung);
    // Numbered designations and annexes; not the preamble, the formulas or the empty text.
    static bool istNorm(std::string_view paragraph);
    // "§ 823 BGB – Schadensersatzpflicht", "§ 5 BayDSG – … · Bayern", "§ 12 BGB".
    static std::string titel(std::string_view label, std::string_view gesetz, std::string_view titelSpalte,
                             std::string_view quelle);
    // The federal laws whose outline numbers by articles. Throws SQLite::Exception.
    static std::set<std::string> artikelGesetze(SQLite::Database& db);
    // The page after `nach`; nothing when no row follows. Throws SQLite::Exception when the query
    // cannot be prepared or a row cannot be read.
    static std::optional<Seite> seite(SQLite::Database& db, std::int64_t nach, int limit,
                                      const std::set<std::string>& artikelGesetze);

    // The user's switch: whether norms are offered to the desktop search.
    bool eingeschaltet() const;

private:
    struct Lauf;

    Umgebung umgebung_;
    QThreadPool pool_;
    std::uint64_t laeufe_ = 0;
    // The pass started last; only the main thread reads and replaces it.
    std::shared_ptr<Lauf> laufend_;
};

}  // namespace suchindex
