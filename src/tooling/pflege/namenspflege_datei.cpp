// The name file: a JSON array with one object per source document.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "basis/dateien.h"
#include "tooling/pflege/namenspflege.h"

namespace tooling::Namenspflege {
namespace {

// Returns the exception instead of throwing it, so each call site keeps a visible throw.
std::runtime_error keineNamensdatei(const std::filesystem::path& pfad, const std::string& grund) {
    return std::runtime_error("Keine Namensdatei: " + pfad.string() + " (" + grund + ")");
}

// A list member: missing or null is empty; anything but an array of texts is refused.
std::vector<std::string> textListe(const nlohmann::json& zeile, const char* name, const std::filesystem::path& pfad) {
    // The row must be an object by now; ladeErhebung checks that before it asks for a list.
    const auto wert = zeile.find(name);
    if (wert == zeile.end() || wert->is_null()) return {};
    if (!wert->is_array()) throw keineNamensdatei(pfad, std::string("\"") + name + "\" ist keine Liste");
    std::vector<std::string> liste;
    for (const auto& eintrag : *wert) {
        if (!eintrag.is_string()) throw keineNamensdatei(pfad, std::string("\"") + name + "\" enthält Nicht-Text");
        liste.push_back(eintrag.get<std::string>());
    }
    return liste;
}

}  // namespace

void schreibeErhebung(const std::vector<QuellDokument>& dokumente, const std::filesystem::path& nach) {
    // nlohmann's objects keep their members sorted by name: "amtabk", "namen", "slug".
    nlohmann::json zeilen = nlohmann::json::array();
    for (const auto& dokument : dokumente) {
        // Each inner pair starts with a text, which makes nlohmann build an object from the
        // braces; the vectors become arrays, empty ones included.
        zeilen.push_back({{"slug", dokument.kennung}, {"namen", dokument.namen}, {"amtabk", dokument.amtlicheNamen}});
    }
    // The text is complete before the disk is touched. A name that is not valid UTF-8 makes dump
    // throw here, so no folder is created and an existing file keeps its content.
    const std::string text = zeilen.dump(2) + "\n";
    // A bare file name has no parent path, and then there is no folder to create.
    if (nach.has_parent_path()) std::filesystem::create_directories(nach.parent_path());
    basis::dateiAtomarSchreiben(nach, text);
}

// One bad row refuses the whole file, so the caller gets either all documents or an exception, not
// a partial list.
std::vector<QuellDokument> ladeErhebung(const std::filesystem::path& von) {
    const auto text = basis::dateiLesen(von);
    if (!text) throw std::runtime_error("Namensdatei nicht lesbar: " + von.string());
    // The last argument switches nlohmann's exceptions off; broken JSON comes back as a discarded
    // value, which the next line turns into the error with the file's path.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) throw keineNamensdatei(von, "kein JSON");
    if (!json.is_array()) throw keineNamensdatei(von, "keine Liste");
    std::vector<QuellDokument> dokumente;
    for (const auto& zeile : json) {
        if (!zeile.is_object()) throw keineNamensdatei(von, "Zeile ist kein Objekt");
        const auto slug = zeile.find("slug");
        if (slug == zeile.end() || !slug->is_string()) throw keineNamensdatei(von, "\"slug\" fehlt oder ist kein Text");
        dokumente.push_back(
            {slug->get<std::string>(), textListe(zeile, "namen", von), textListe(zeile, "amtabk", von)});
    }
    return dokumente;
}

}  // namespace tooling::Namenspflege
