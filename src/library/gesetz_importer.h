#pragma once
// The database object over one library file: it opens the file for reading and writing, makes
// sure the schema exists, runs write blocks all-or-nothing and carries the lookups by citation.

#include "library/gefundene_norm.h"
#include "zitat/norm_reference.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace library {

class GesetzImporter {
public:
    enum class Oeffnen {
        // Creates a missing file: the build tooling writes new libraries this way.
        anlegen,
        // Fails on a missing file instead of leaving an empty library behind, for those who
        // only look things up in an installed library.
        nurVorhanden,
    };

    // Opens the file (its folder must exist), sets a busy timeout of 5 s and creates or migrates
    // the schema. Throws SQLite::Exception with the failing step's code and message.
    explicit GesetzImporter(const std::string& pfad, Oeffnen art = Oeffnen::anlegen);
    ~GesetzImporter();
    GesetzImporter(const GesetzImporter&) = delete;
    GesetzImporter& operator=(const GesetzImporter&) = delete;

    SQLite::Database& db() { return *db_; }

    // Runs the block all-or-nothing. The outermost block runs in a deferred transaction; a block
    // started inside another on the same thread runs in a savepoint of that transaction, so that
    // its failure undoes only its own rows and the outer block can go on. A block on another
    // thread waits until the outermost block has ended. The block's error is passed on after the
    // rollback; its result is returned.
    template <typename Block>
    auto mitSicherungspunkt(Block&& block) -> std::invoke_result_t<Block&>;

    // Rows removed from `normen`, `gliederung`, `gesetz_stand` and `norm_fussnote`.
    struct Entfernt {
        std::int64_t normen = 0;
        std::int64_t gliederung = 0;
        std::int64_t stand = 0;
        std::int64_t fussnoten = 0;
    };

    // The name itself and the other names under which the same law is stored in the source:
    // same law key, same folded form. A federal law stored under exactly this name takes no other
    // along, and a spelling that this import run wrote as a key of its own belongs to another
    // document. The name comes first. Throws the database error, also for a name that is not text.
    std::vector<std::string> gespeicherteNamen(const std::string& gesetz, const std::string& quelle);

    // Removes one law of one source from every table, all-or-nothing; throws the database error.
    Entfernt gesetzLoeschen(const std::string& gesetz, const std::string& quelle);
    // The removal itself, for callers that already run inside a write block.
    Entfernt gesetzEntfernen(const std::string& gesetz, const std::string& quelle);

    // --- State of an import run of the build tooling; empty for objects that only look up. ---

    // The first federal document of a law key seen in this run.
    struct ErstesDokument {
        std::string jurabk;
        bool amtlich = false;
        std::string titel;
        std::set<std::string> paragraphen;
        std::optional<std::filesystem::path> kopie;
        std::optional<std::string> herkunft;
    };
    std::map<std::string, ErstesDokument> bundErstesDokument;
    // The law keys written in this run.
    std::set<std::string> bundKuerzelDesLaufs;

    // The folder that keeps copies of this run's documents, created in the temporary folder on
    // first use; later uses give the same folder.
    const std::filesystem::path& aufbewahrung();
    // Ends the run: forgets its state and deletes its folder (a failure to delete is ignored).
    void laufBeenden();

    // --- Lookups by citation (gesetz_importer_nachschlagen.cpp). They only read; a failed read
    // gives the empty result, except where an operation says that it throws. ---

    // One stored version of a norm in one source.
    struct Fassung {
        std::string quelle;
        std::string gesetzLang;
        std::string titel;
        std::string inhalt;
        bool operator==(const Fassung&) const = default;
    };
    // A Land law cited with the Land's suffix: the citation with the abbreviation as that Land's
    // source stores it, and that source.
    struct Landesrecht {
        zitat::NormReference zitat;
        std::string quelle;
    };
    struct GesetzMitAnzahl {
        std::string gesetz;
        std::string gesetzLang;
        std::int64_t anzahl = 0;
        bool operator==(const GesetzMitAnzahl&) const = default;
    };

    // The cited norm: under its law key, else a text-recognition variant of the abbreviation, an
    // alias, or the abbreviation without its Land suffix. Of several sources the EU and the Council
    // of Europe come first, then federal law, then the Länder by code.
    std::optional<GefundeneNorm> normNachschlagen(const zitat::NormReference& ref);
    std::optional<std::string> normTextNachschlagen(const zitat::NormReference& ref);
    // The same chain, giving one version per source.
    std::vector<Fassung> normKandidaten(const zitat::NormReference& ref);
    // The citation with its abbreviation replaced by a stored text-recognition variant, by the
    // law an alias stands for, or by the abbreviation without a trailing Roman numeral when only
    // that one is stored.
    zitat::NormReference gesetzBerichtigen(const zitat::NormReference& ref);
    std::optional<Landesrecht> landesrechtAufloesen(const zitat::NormReference& ref);
    // False only when every outline entry of the norm uses the other kind of designation.
    bool bezeichnungsartPasst(const zitat::NormReference& ref);
    std::vector<GesetzMitAnzahl> gesetzeMitAnzahl();
    // Compares the key as given, without normalising it.
    bool schluesselVorhanden(const std::string& schluessel);
    // Throws the database error.
    std::set<std::string> gesetzeDerQuelle(const std::string& quelle);

    // The target of an alias of that source, else the folded name. Throws the database error.
    static std::string aliasInQuelle(std::string_view name, std::string_view quelle, SQLite::Database& db);
    // The distinct names stored in that source under the law key of `gesetz`, in the database's
    // order. Throws the database error, also for a name that is not text.
    static std::vector<std::string> namenMitGleichemSchluessel(const std::string& gesetz, const std::string& quelle,
                                                               SQLite::Database& db);
    // The abbreviation as stored in that source for the name's law key, else the stored one that
    // folds like the name.
    static std::optional<std::string> gespeicherteSchreibweise(std::string_view name, std::string_view quelle,
                                                               SQLite::Database& db);

private:
    void atomarAusfuehren(const std::function<void()>& block);
    void imSicherungspunkt(const std::function<void()>& block);

    std::unique_ptr<SQLite::Database> db_;
    std::optional<std::filesystem::path> aufbewahrung_;
    bool inTransaktion_ = false;
    std::recursive_mutex transaktionsSchloss_;
};

template <typename Block>
auto GesetzImporter::mitSicherungspunkt(Block&& block) -> std::invoke_result_t<Block&> {
    using Ergebnis = std::invoke_result_t<Block&>;
    if constexpr (std::is_void_v<Ergebnis>) {
        atomarAusfuehren([&] { block(); });
    } else {
        std::optional<Ergebnis> ergebnis;
        atomarAusfuehren([&] { ergebnis.emplace(block()); });
        return std::move(*ergebnis);
    }
}

}  // namespace library
