#include "library/gesetz_importer.h"

#include <algorithm>
#include <exception>

#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "library/schema.h"

namespace library {
namespace {

basis::Zugriff zugriff(GesetzImporter::Oeffnen art) {
    return art == GesetzImporter::Oeffnen::anlegen ? basis::Zugriff::anlegen : basis::Zugriff::aendern;
}

// Letters and digits only, so the name is a plain SQL identifier.
std::string neuerSicherungspunkt() {
    std::string uuid = basis::neueUuid();
    std::erase(uuid, '-');
    return "import" + uuid;
}

void ordnerLoeschen(const std::filesystem::path& ordner) {
    std::error_code ignoriert;
    std::filesystem::remove_all(ordner, ignoriert);
}

}  // namespace

GesetzImporter::GesetzImporter(const std::string& pfad, Oeffnen art) : db_(basis::oeffne(pfad, zugriff(art))) {
    schemaAnlegen(*db_);
}

GesetzImporter::~GesetzImporter() {
    // A run that was not ended leaves its copies behind otherwise.
    if (!bundErstesDokument.empty() && aufbewahrung_) ordnerLoeschen(*aufbewahrung_);
}

const std::filesystem::path& GesetzImporter::aufbewahrung() {
    if (!aufbewahrung_) {
        std::error_code fehler;
        auto ordner = std::filesystem::temp_directory_path(fehler) / ("gii-aufbewahrung-" + basis::neueUuid());
        // A folder that cannot be created makes the later copies into it fail with their own errors.
        std::filesystem::create_directories(ordner, fehler);
        aufbewahrung_ = std::move(ordner);
    }
    return *aufbewahrung_;
}

void GesetzImporter::laufBeenden() {
    bundKuerzelDesLaufs.clear();
    bundErstesDokument.clear();
    ordnerLoeschen(aufbewahrung());
}

void GesetzImporter::atomarAusfuehren(const std::function<void()>& block) {
    std::lock_guard<std::recursive_mutex> sperre(transaktionsSchloss_);
    if (inTransaktion_) {
        imSicherungspunkt(block);
        return;
    }
    inTransaktion_ = true;
    struct Zuruecksetzen {
        bool& flag;
        ~Zuruecksetzen() { flag = false; }
    } zuruecksetzen{inTransaktion_};
    db_->exec("BEGIN DEFERRED TRANSACTION");
    try {
        block();
        db_->exec("COMMIT TRANSACTION");
    } catch (...) {
        try {
            db_->exec("ROLLBACK TRANSACTION");
        } catch (const std::exception&) {
            // SQLite may already have ended the transaction itself; the first error is what matters.
        }
        throw;
    }
}

void GesetzImporter::imSicherungspunkt(const std::function<void()>& block) {
    const std::string name = neuerSicherungspunkt();
    const auto zuruecknehmen = [&] { db_->exec("ROLLBACK TO SAVEPOINT " + name); };
    // A savepoint that cannot be released is rolled back, so it never outlives the call silently.
    const auto freigeben = [&] {
        try {
            db_->exec("RELEASE SAVEPOINT " + name);
        } catch (const std::exception&) {
            try {
                zuruecknehmen();
            } catch (const std::exception&) {
            }
            throw;
        }
    };

    db_->exec("SAVEPOINT " + name);
    std::exception_ptr blockFehler;
    try {
        block();
    } catch (...) {
        blockFehler = std::current_exception();
    }
    if (blockFehler) {
        try {
            zuruecknehmen();
        } catch (const std::exception&) {
            try {
                zuruecknehmen();
            } catch (const std::exception&) {
            }
            throw;
        }
        freigeben();
        std::rethrow_exception(blockFehler);
    }
    freigeben();
}

}  // namespace library
