/*
 * Chooses the XML documents to read from a folder tree and derives the address each one came from.
 * For every file found, expat reads just far enough to see the root element's attributes. A first
 * pass over the sorted files notes the newest version per `doknr`, and a second pass divides them
 * into files to read and files skipped with a reason. Two passes are needed because a newer
 * version may come later in path order than an older one.
 */
#include "tooling/portal/bund_dokumente.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

#include "basis/prozentkodierung.h"

namespace tooling {
namespace {

// Handed to expat as user data. The callback fills `kopf`, whose presence tells the reading loop
// to end, and needs `parser` to stop the parse.
struct Kopfleser {
    XML_Parser parser;
    std::optional<Dokumentkopf> kopf;
};

void wurzel(void* daten, const XML_Char*, const XML_Char** attribute) {
    auto* leser = static_cast<Kopfleser*>(daten);
    Dokumentkopf kopf;
    // expat passes names and values alternately and ends the array with a null pointer. A missing
    // attribute leaves its field empty, but the header still counts as read.
    for (std::size_t i = 0; attribute[i]; i += 2) {
        const std::string_view name = attribute[i];
        if (name == "doknr") kopf.doknr = attribute[i + 1];
        if (name == "builddate") kopf.builddate = attribute[i + 1];
    }
    leser->kopf = std::move(kopf);
    // Stops for good at the root's start tag. XML_Parse then reports an error although the header
    // is set, so the caller judges by `kopf` and not by the status.
    XML_StopParser(leser->parser, XML_FALSE);
}

std::optional<std::string> herkunftVon(const std::filesystem::path& relativ, const std::optional<std::string>& basis) {
    const auto ordner = relativ.parent_path();
    if (!basis || ordner.empty()) return std::nullopt;
    std::string adresse = *basis;
    // Segments are encoded one by one so that the slashes between them survive. No slash is put
    // after the base, so it must bring its own: with "a/b/x.xml" the base is followed by
    // "a/b/xml.zip".
    for (const auto& segment : ordner) adresse += basis::prozentKodiert(segment.string()) + "/";
    return adresse + "xml.zip";
}

}  // namespace

std::optional<Dokumentkopf> dokumentkopfLesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!parser) return std::nullopt;
    Kopfleser leser{parser.get(), std::nullopt};
    XML_SetUserData(parser.get(), &leser);
    XML_SetStartElementHandler(parser.get(), wurzel);
    std::array<char, 4096> puffer;
    while (!leser.kopf) {
        ein.read(puffer.data(), puffer.size());
        const auto gelesen = static_cast<int>(ein.gcount());
        // An empty read marks the end of the input and is passed on as the final piece, so a file
        // without a root element ends the loop too.
        const bool ende = gelesen == 0;
        if (XML_Parse(parser.get(), puffer.data(), gelesen, ende) == XML_STATUS_ERROR) break;
        if (ende) break;
    }
    return leser.kopf;
}

Dokumentauswahl bundDokumenteWaehlen(const std::filesystem::path& ordner,
                                     const std::optional<std::string>& herkunftBasis) {
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner)) {
        if (eintrag.is_regular_file() && eintrag.path().extension() == ".xml") dateien.push_back(eintrag.path());
    }
    // Compares the whole path as one string. The path's own operator goes by components and would
    // put "a/x.xml" before "a-b/x.xml"; here "-" sorts before "/".
    std::sort(dateien.begin(), dateien.end(), [](const auto& a, const auto& b) { return a.native() < b.native(); });

    // doknr → the index of the version read so far, with its builddate.
    std::map<std::string, std::pair<std::size_t, std::string>> neueste;
    std::vector<std::optional<Dokumentkopf>> koepfe;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        // One entry per file, even when empty, so that `koepfe[i]` belongs to `dateien[i]` in the
        // second pass.
        koepfe.push_back(dokumentkopfLesen(dateien[i]));
        const auto& kopf = koepfe.back();
        if (!kopf || kopf->doknr.empty()) continue;
        const auto [it, neu] = neueste.try_emplace(kopf->doknr, i, kopf->builddate);
        // The dates are compared as text, so they need one common layout with the year first. The
        // strict comparison keeps the earlier path on a tie.
        if (!neu && kopf->builddate > it->second.second) it->second = {i, kopf->builddate};
    }

    Dokumentauswahl auswahl;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const auto& kopf = koepfe[i];
        if (kopf && !kopf->doknr.empty()) {
            const auto& [gewaehlt, builddate] = neueste.at(kopf->doknr);
            if (gewaehlt != i) {
                auswahl.uebersprungen.emplace_back(dateien[i], "ältere Fassung von " + kopf->doknr + " (" +
                                                                   kopf->builddate + "); gelesen wird " +
                                                                   dateien[gewaehlt].string() + " (" + builddate + ")");
                continue;
            }
        }
        // Files without a readable header or without a `doknr` arrive here as well; they cannot be
        // matched with other versions and are all read.
        auswahl.lesen.push_back({dateien[i], herkunftVon(dateien[i].lexically_relative(ordner), herkunftBasis)});
    }
    return auswahl;
}

}  // namespace tooling
