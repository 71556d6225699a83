/*
 * Keeps two lists of laws in memory, the history and today's reading, and stores each as JSON
 * under its own key. New entries go through one insertion step that keeps a law unique, puts it in
 * front and cuts the list to its limit. Changes stay in memory until the matching save is called.
 * Loading turns stored bytes back into entries, and today's list is also filtered by day whenever
 * it is loaded or added to.
 */
#include "library/verlauf.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "library/rechtskreis.h"

namespace library {

namespace {

bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC, the reference date of the stored times.
constexpr double bezugsdatum = 978307200.0;

// Example: 2001-01-02 00:00:00 UTC is 978393600 in Unix time and becomes 86400.
double sekundenSeit2001(basis::Zeitpunkt t) {
    using namespace std::chrono;
    return duration<double>(t.time_since_epoch()).count() - bezugsdatum;
}

basis::Zeitpunkt ausSekundenSeit2001(double s) {
    using namespace std::chrono;
    // A double holds these times to about a microsecond; finer digits would only be noise.
    return basis::Zeitpunkt(round<microseconds>(duration<double>(s + bezugsdatum)));
}

bool selberTag(basis::Zeitpunkt a, basis::Zeitpunkt b) {
    return basis::isoTag(a) == basis::isoTag(b);
}

void gleicheEntfernen(std::vector<Verlauf::Eintrag>& liste, const std::string& id) {
    std::erase_if(liste, [&](const Verlauf::Eintrag& e) { return e.id() == id; });
}

// Removing the same law first keeps each id unique and moves a law read again to the front: with
// limit 3, adding B to A, B, C gives B, A, C, and adding D then gives D, B, A. `grenze` must not
// be negative, as the cast would turn it into a huge size; the constructor keeps both limits at 1
// or more.
void vorneEinfuegen(std::vector<Verlauf::Eintrag>& liste, Verlauf::Eintrag neu, int grenze) {
    gleicheEntfernen(liste, neu.id());
    liste.insert(liste.begin(), std::move(neu));
    if (liste.size() > static_cast<std::size_t>(grenze)) liste.resize(static_cast<std::size_t>(grenze));
}

// Absent data and data that does not decode both give an empty list; the caller cannot tell them
// apart.
std::vector<Verlauf::Eintrag> laden(const basis::Benutzervorgaben& speicher, const std::string& schluessel) {
    auto daten = speicher.bytes(schluessel);
    if (!daten) return {};
    return verlaufDekodieren(*daten).value_or(std::vector<Verlauf::Eintrag>{});
}

std::vector<Verlauf::Eintrag> nurVonHeute(std::vector<Verlauf::Eintrag> liste, basis::Zeitpunkt jetzt) {
    std::erase_if(liste, [&](const Verlauf::Eintrag& e) { return !selberTag(e.zuletzt, jetzt); });
    return liste;
}

}  // namespace

// Cuts the law off the end of the label. With `gesetz` "BGB", "§ 823 BGB" ends in " BGB" and
// leaves "§ 823". With "PolG", the label "§ 5 PolG NRW" does not end in " PolG", so the suffixes
// of the entry's source are tried; if "NRW" is among them, "§ 5" remains. A label without the law
// comes back unchanged.
std::string Verlauf::Eintrag::stelle() const {
    std::string zusatz = " " + gesetz;
    const auto rechtskreis = Rechtskreis::ausCode(quelle);
    if (!endetMit(bezeichnung, zusatz) && rechtskreis) {
        for (const auto& z : rechtskreis->kuerzelZusaetze()) {
            if (endetMit(bezeichnung, " " + gesetz + " " + z)) {
                zusatz = " " + gesetz + " " + z;
                break;
            }
        }
    }
    if (endetMit(bezeichnung, zusatz)) return bezeichnung.substr(0, bezeichnung.size() - zusatz.size());
    // A label that is just "BGB" has no blank before the law, so the suffix test above does not
    // catch it.
    if (bezeichnung == gesetz || bezeichnung == zusatz.substr(1)) return {};
    return bezeichnung;
}

basis::Bytes verlaufKodieren(const std::vector<Verlauf::Eintrag>& liste) {
    auto json = nlohmann::json::array();
    for (const auto& e : liste)
        json.push_back({{"gesetz", e.gesetz},
                        {"quelle", e.quelle},
                        {"paragraph", e.paragraph},
                        {"bezeichnung", e.bezeichnung},
                        {"gesetzLang", e.gesetzLang},
                        {"titel", e.titel},
                        {"zuletzt", sekundenSeit2001(e.zuletzt)}});
    // Invalid UTF-8 in a field must not throw out of a save: it is replaced instead.
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return basis::Bytes(text.begin(), text.end());
}

// A single bad element discards the whole list, while an empty array is valid and gives an empty
// list. Members with other names are ignored.
std::optional<std::vector<Verlauf::Eintrag>> verlaufDekodieren(const basis::Bytes& daten) {
    const auto json = nlohmann::json::parse(daten.begin(), daten.end(), nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    std::vector<Verlauf::Eintrag> liste;
    for (const auto& o : json) {
        if (!o.is_object()) return std::nullopt;
        // The pointer leads into `json` and is valid only while that lives; null stands for a
        // missing member or one that is not a string.
        auto text = [&](const char* name) -> const std::string* {
            auto it = o.find(name);
            return it != o.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
        };
        const auto zuletzt = o.find("zuletzt");
        // The order must follow the declaration of Eintrag, which is filled by position below. All
        // six are strings, so a swap would still compile.
        const std::string* felder[] = {text("gesetz"),      text("quelle"),     text("paragraph"),
                                       text("bezeichnung"), text("gesetzLang"), text("titel")};
        if (std::ranges::any_of(felder, [](auto* f) { return f == nullptr; })) return std::nullopt;
        if (zuletzt == o.end() || !zuletzt->is_number() || !std::isfinite(zuletzt->get<double>())) return std::nullopt;
        liste.push_back({*felder[0], *felder[1], *felder[2], *felder[3], *felder[4], *felder[5],
                         ausSekundenSeit2001(zuletzt->get<double>())});
    }
    return liste;
}

Verlauf::Verlauf(basis::Benutzervorgaben& speicher, std::string schluessel, int grenze, int tagesGrenze,
                 basis::Zeitpunkt jetzt)
    : speicher_(&speicher),
      schluessel_(std::move(schluessel)),
      grenze_(std::max(1, grenze)),
      tagesGrenze_(std::max(1, tagesGrenze)) {
    heuteLaden(jetzt);
    eintraege = laden(*speicher_, schluessel_);
    // The list may have been stored under a larger limit; the cut drops the entries at the end,
    // those inserted longest ago.
    if (eintraege.size() > static_cast<std::size_t>(grenze_)) eintraege.resize(static_cast<std::size_t>(grenze_));
}

// A law added without a paragraph takes over the place last read from its existing entry: if BGB
// stands there with "§ 823", it keeps that. This has to happen before the insertion, which deletes
// the old entry.
void Verlauf::hinzufuegen(Eintrag neu) {
    if (neu.paragraph.empty()) {
        auto alt = std::ranges::find_if(eintraege, [&](const Eintrag& e) { return e.id() == neu.id(); });
        if (alt != eintraege.end()) {
            neu.paragraph = alt->paragraph;
            neu.bezeichnung = alt->bezeichnung;
            neu.titel = alt->titel;
        }
    }
    vorneEinfuegen(eintraege, std::move(neu), grenze_);
}

// Writes the whole list, not just the changes, so entries another owner stored under this key in
// the meantime would be lost.
void Verlauf::speichern() {
    speicher_->setzen(schluessel_, verlaufKodieren(eintraege));
}

void Verlauf::stelleMerken(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                           const std::string& bezeichnung, const std::string& titel, basis::Zeitpunkt jetzt) {
    // Has to be built exactly as Eintrag::id() does, or no entry is found.
    const std::string id = quelle + "|" + gesetz;
    auto e = std::ranges::find_if(eintraege, [&](const Eintrag& x) { return x.id() == id; });
    // A law not in the history is not added here, and the same paragraph again leaves even the
    // time as it was. A changed entry keeps its position in the list, although `zuletzt` moves on.
    if (e == eintraege.end() || e->paragraph == paragraph) return;
    e->paragraph = paragraph;
    e->bezeichnung = bezeichnung;
    e->titel = titel;
    e->zuletzt = jetzt;
}

void Verlauf::heuteVermerken(Eintrag neu, basis::Zeitpunkt jetzt) {
    neu.zuletzt = jetzt;
    // Filtering before the insertion clears out yesterday's entries when the program runs past
    // midnight, so they take no places from today's.
    heuteGelesen = nurVonHeute(std::move(heuteGelesen), jetzt);
    vorneEinfuegen(heuteGelesen, std::move(neu), tagesGrenze_);
}

void Verlauf::heuteSpeichern() {
    speicher_->setzen(heuteSchluessel(), verlaufKodieren(heuteGelesen));
}

// Replaces the list in memory, so entries not yet stored with heuteSpeichern are lost.
void Verlauf::heuteLaden(basis::Zeitpunkt jetzt) {
    heuteGelesen = nurVonHeute(laden(*speicher_, heuteSchluessel()), jetzt);
}

}  // namespace library
