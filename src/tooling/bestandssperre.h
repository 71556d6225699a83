#pragma once
// A run's hold on its bestand: one run at a time builds, maintains or packs a bestand. Holding
// it, the run first removes the temporary files that killed runs left there.

#include <filesystem>
#include <memory>
#include <string>

namespace basis {
class Dateisperre;
}

namespace tooling {

class Bestandssperre {
public:
    static constexpr const char* dateiname = "lauf.sperre";

    // Locks "lauf.sperre" in the folder (which must exist) without waiting, then removes the
    // left-overs. Throws std::runtime_error naming the lock when another run holds it, and
    // naming the folder and the cause when the folder cannot be written.
    explicit Bestandssperre(const std::filesystem::path& bestand);
    ~Bestandssperre();
    Bestandssperre(const Bestandssperre&) = delete;
    Bestandssperre& operator=(const Bestandssperre&) = delete;

    // From here the run changes the bestand. A run that ends before leaves the folder as it found
    // it: the lock file it made is removed with the lock.
    void arbeitBeginnt();

private:
    std::unique_ptr<basis::Dateisperre> sperre_;
};

// The mark of a `bauen` run in its bestand, "<quelle>.lauf-unvollstaendig": set when the run
// starts writing, removed when all it writes is written. A run that was killed leaves it, and
// paket refuses the bestand until a later run completes.
class Laufmarke {
public:
    Laufmarke(const std::filesystem::path& bestand, const std::string& quelle);
    void abschliessen() const;
    // Throws std::runtime_error "Der letzte Lauf wurde nicht abgeschlossen: …" when a mark is set.
    static void pruefen(const std::filesystem::path& bestand);

private:
    std::filesystem::path pfad_;
};

// Throws std::runtime_error "Bestand nicht beschreibbar: <Pfad> (<Ursache>)" when the file
// exists and cannot be written, before a run fails on it document by document.
void beschreibbarPruefen(const std::filesystem::path& datei);

// Whether the name is one our runs give their temporary files: "<name>.buendeln-<UUID>" with
// SQLite's side files, "<name>.paket-<UUID>" and "<name>.tmp-<UUID>".
bool istLaufrest(const std::string& dateiname);

}  // namespace tooling
