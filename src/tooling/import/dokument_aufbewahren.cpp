/*
 * Copies a document and the files it names into a new folder of its own, so the copy can be parsed
 * later exactly like the original.
 */
#include "tooling/import/dokument_aufbewahren.h"

#include "basis/uuid.h"
#include "tooling/portal/dokumentordner.h"

#include <set>
#include <string>
#include <system_error>

namespace tooling {

std::filesystem::path dokumentAufbewahren(library::GesetzImporter& importer, const std::filesystem::path& datei,
                                          const DateiListe& dateien) {
    namespace fs = std::filesystem;
    const fs::path neu = importer.aufbewahrung() / basis::neueUuid();
    fs::create_directories(neu);
    const fs::path kopie = neu / datei.filename();
    fs::copy_file(datei, kopie);

    const Dokumentordner ordner(datei.parent_path());
    // The trailing slash keeps a sibling folder whose name merely begins with the new folder's
    // name from passing the prefix test below.
    const std::string innen = neu.string() + "/";
    std::set<std::string> namen;
    for (const auto& [paragraph, liste] : dateien) namen.insert(liste.begin(), liste.end());
    for (const auto& name : namen) {
        std::error_code fehler;
        const auto quelle = ordner.darin(name, fehler);
        if (fehler || !quelle || !fs::is_regular_file(*quelle, fehler)) continue;
        // The copy keeps the name the document uses, and must stay inside the new folder itself.
        const fs::path ziel = (neu / name).lexically_normal();
        if (!ziel.string().starts_with(innen)) continue;
        fs::create_directories(ziel.parent_path());
        // Two names can normalise to one target, as "a.gif" and "./a.gif" do, so an existing copy
        // is overwritten instead of raising an error.
        fs::copy_file(*quelle, ziel, fs::copy_options::overwrite_existing);
    }
    return kopie;
}

}  // namespace tooling
