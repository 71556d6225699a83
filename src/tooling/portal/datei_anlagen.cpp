/*
 * Turns the file names found in a law's wording into attachments with title, MIME type, hash and
 * bytes. dateiAnlagenLesen first narrows the names to the written paragraphs and orders them, then
 * checks the document's origin, and only then resolves and reads the files one after another. The
 * result is handed back only when every file has passed; an exception discards what was gathered
 * before.
 */
#include "tooling/portal/datei_anlagen.h"

#include "basis/text.h"
#include "library/digest_hex.h"
#include "tooling/portal/dokumentordner.h"
#include "tooling/portal/ganz_lesen.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace tooling {
namespace {

using DateiEintrag = const DateiListe::value_type*;

// Plain text order: Unicode scalar values of the canonical form, which UTF-8 byte order gives.
std::vector<DateiEintrag> nachParagraphGeordnet(const DateiListe& dateien, const std::set<std::string>& paragraphen) {
    // The canonical key serves for sorting alone; the pointers lead to the caller's map, which
    // must outlive them. Without it, "ü" written as "u" plus a combining mark would sort apart
    // from the single character.
    std::vector<std::pair<std::string, DateiEintrag>> geordnet;
    for (const auto& eintrag : dateien) {
        if (paragraphen.contains(eintrag.first)) geordnet.emplace_back(basis::nfc(eintrag.first), &eintrag);
    }
    std::stable_sort(geordnet.begin(), geordnet.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DateiEintrag> out;
    for (const auto& [schluessel, eintrag] : geordnet) out.push_back(eintrag);
    return out;
}

// For key "5" with the designation "§ 5" and the title "Kaufvertrag" this gives "§ 5 Kaufvertrag".
// Without a matching outline entry of kind "norm" the key itself serves as the title.
std::string grundtitel(const std::vector<ParsedGliederung>& gliederung, const std::string& paragraph) {
    std::string bezeichnung = paragraph;
    std::string titel;
    auto norm = std::find_if(gliederung.begin(), gliederung.end(),
                             [&](const ParsedGliederung& g) { return g.art == "norm" && g.paragraph == paragraph; });
    if (norm != gliederung.end()) {
        bezeichnung = norm->bezeichnung;
        titel = norm->titel;
    }
    if (bezeichnung.empty()) return titel;
    if (titel.empty()) return bezeichnung;
    return bezeichnung + " " + titel;
}

// Keeps the first mention and the order. A file named twice in one paragraph would otherwise be
// stored twice and raise the "von" count in the titles.
std::vector<std::string> ohneWiederholungen(const std::vector<std::string>& namen) {
    std::vector<std::string> out;
    std::set<std::string> gesehen;
    for (const auto& name : namen) {
        if (gesehen.insert(name).second) out.push_back(name);
    }
    return out;
}

}  // namespace

const std::map<std::string, std::string>& mimeTypen() {
    // Also the list of permitted types: an extension not found here is refused. Keys are lower
    // case and without the dot, the form dateiAnlagenLesen looks up.
    static const std::map<std::string, std::string> typen{
        {"pdf", "application/pdf"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},
        {"png", "image/png"},       {"gif", "image/gif"},
    };
    return typen;
}

std::vector<library::AnlagenSpeicher::Eintrag> dateiAnlagenLesen(
    library::GesetzImporter&, const std::vector<ParsedGliederung>& gliederung, const DateiListe& dateien,
    const std::filesystem::path& ordner, const std::string& gesetz, const std::optional<std::string>& herkunft,
    const std::set<std::string>& paragraphen, const PortalEinstellungen& portal) {
    const auto eintraege = nachParagraphGeordnet(dateien, paragraphen);
    // Comes before the origin check, so a document from elsewhere raises no error as long as none
    // of the written paragraphs names a file.
    if (eintraege.empty() || !herkunft) return {};
    const std::string& adresse = *herkunft;
    if (!adresse.starts_with(portal.basisUrl())) {
        throw DateiAnlagenFehler(DateiAnlagenFehler::Fall::fremdeHerkunft, gesetz, adresse, portal.domain());
    }

    const Dokumentordner dokumentordner(ordner);
    std::vector<library::AnlagenSpeicher::Eintrag> anlagen;
    for (const auto* eintrag : eintraege) {
        const std::string& paragraph = eintrag->first;
        const auto namen = ohneWiederholungen(eintrag->second);
        const std::string titel = grundtitel(gliederung, paragraph);
        for (std::size_t i = 0; i < namen.size(); ++i) {
            const std::string& name = namen[i];
            // Built ahead because several checks below throw the same error for this name.
            const DateiAnlagenFehler ungueltig(DateiAnlagenFehler::Fall::ungueltigeDatei, gesetz, name);
            std::error_code fehler;
            auto echt = dokumentordner.darin(name, fehler);
            // An error while resolving the name is a file system failure and goes first; an empty
            // result without an error means the name is not acceptable.
            if (fehler) throw std::filesystem::filesystem_error("Datei-Anlage nicht lesbar", name, fehler);
            if (!echt) throw ungueltig;
            // The type is judged by the name as the document gives it: "bilder/../plan.PDF"
            // normalizes to "plan.PDF" and is looked up as "pdf". A name without extension finds
            // no entry and is refused.
            const auto benannt = (dokumentordner.ordner() / name).lexically_normal();
            std::string endung = benannt.extension().string();
            if (!endung.empty()) endung.erase(0, 1);
            auto mime = mimeTypen().find(basis::klein(endung));
            if (mime == mimeTypen().end()) throw ungueltig;

            // Anything but a regular file under an attachment's name is no PDF or image.
            std::error_code artFehler;
            // A missing file passes this test, so that ganzLesen is the one to report it; a folder
            // named "x.pdf" is refused here.
            if (std::filesystem::exists(*echt, artFehler) && !std::filesystem::is_regular_file(*echt, artFehler)) {
                throw ungueltig;
            }
            std::string bytes = ganzLesen(*echt, benannt);
            library::NormAnlage anlage;
            anlage.quelle = "";
            anlage.gesetz = gesetz;
            anlage.paragraph = paragraph;
            anlage.kennung = name;
            // A single file carries the plain title; the second of three gets " (Datei 2 von 3)"
            // added.
            anlage.titel = namen.size() == 1 ? titel
                                             : titel + " (Datei " + std::to_string(i + 1) + " von " +
                                                   std::to_string(namen.size()) + ")";
            anlage.mime = mime->second;
            // The document's address, the same for all its files, not one for the single file.
            anlage.quell_url = adresse;
            // The hash must be taken before the next statement moves the bytes away.
            anlage.sha256 = library::sha256Hex(bytes);
            anlagen.emplace_back(std::move(anlage), std::move(bytes));
        }
    }
    return anlagen;
}

}  // namespace tooling
