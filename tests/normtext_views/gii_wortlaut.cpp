/*
 * Reads a whole XML file and feeds it through expat to a reader that gathers the wording of one
 * norm after another. Character data goes either to the designation or, through text(), to the
 * current line or table cell. Starting and ending elements decide when a line or row is complete
 * and joins the wording. At the end of a norm its designation is compared with the one sought, and
 * the first match with any wording is kept.
 */
#include "gii_wortlaut.h"

#include <expat.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace testhilfe {

namespace {

struct Leser {
    std::string gesucht;
    std::optional<std::string> gefunden;

    bool inNorm = false;
    bool inBezeichnung = false;
    int inText = 0;  // depth inside <text> of the norm's <textdaten>
    std::string bezeichnung;
    std::string wortlaut;
    std::string zeile;
    std::vector<std::string> zellen;
    bool inZelle = false;

    // Moves the gathered line into the wording. A blank line vanishes, so calling this twice in a
    // row, as at the end of a P inside a DD, adds no empty line.
    void zeileBeenden() {
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        size_t start = zeile.find_first_not_of(' ');
        if (start != std::string::npos) {
            if (!wortlaut.empty()) wortlaut += '\n';
            wortlaut += zeile.substr(start);
        }
        zeile.clear();
    }

    // expat may deliver one text in several pieces. Blanks are therefore checked against the end
    // of the target, not of the piece: "a " and then " b" still give "a b".
    void text(std::string_view s) {
        std::string& ziel = inZelle ? zellen.back() : zeile;
        for (char c : s) {
            const bool leer = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (leer) {
                if (!ziel.empty() && ziel.back() != ' ') ziel += ' ';
            } else {
                ziel += c;
            }
        }
    }

    void anfang(std::string_view name) {
        if (name == "norm") {
            inNorm = true;
            bezeichnung.clear();
            wortlaut.clear();
        } else if (inNorm && name == "enbez") {
            inBezeichnung = true;
        } else if (inNorm && name == "text") {
            inText = 1;
        } else if (inText) {
            // Text standing before such an element is closed off first, so that it does not run
            // into the new paragraph, item or row.
            if (name == "P" || name == "DL" || name == "DT" || name == "BR" || name == "row") zeileBeenden();
            if (name == "row") zellen.clear();
            if (name == "entry") {
                zellen.emplace_back();
                inZelle = true;
            }
        }
    }

    void ende(std::string_view name) {
        if (name == "enbez") {
            inBezeichnung = false;
        } else if (name == "text" && inText) {
            zeileBeenden();
            inText = 0;
        } else if (name == "norm") {
            // A norm with the right designation but no wording is passed over, so that a later one
            // can still match.
            if (!gefunden && bezeichnung == gesucht && !wortlaut.empty()) gefunden = wortlaut;
            inNorm = false;
        } else if (inText) {
            // Separates the mark of a list item from its text: "1." and "Satz" become "1. Satz".
            if (name == "DT") zeile += ' ';
            if (name == "P" || name == "DD" || name == "DL") zeileBeenden();
            if (name == "entry") {
                inZelle = false;
                auto& z = zellen.back();
                while (!z.empty() && z.back() == ' ') z.pop_back();
                if (!z.empty() && z.front() == ' ') z.erase(0, 1);
            }
            if (name == "row") {
                // The row stands on its own line, even when its cells are empty.
                if (!wortlaut.empty()) wortlaut += '\n';
                // Empty cells keep their place: "a", "" and "c" give "a", two TABs and "c".
                for (size_t i = 0; i < zellen.size(); ++i) wortlaut += (i ? "\t" : "") + zellen[i];
                zeile.clear();
            }
        }
    }
};

}  // namespace

std::optional<std::string> giiWortlaut(const std::string& datei, const std::string& bezeichnung) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    const std::string xml = inhalt.str();

    Leser leser;
    leser.gesucht = bezeichnung;
    // The encoding given here overrides the one the file declares.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &leser);
    XML_SetElementHandler(
        parser,
        [](void* d, const XML_Char* name, const XML_Char**) { static_cast<Leser*>(d)->anfang(name); },
        [](void* d, const XML_Char* name) { static_cast<Leser*>(d)->ende(name); });
    XML_SetCharacterDataHandler(parser, [](void* d, const XML_Char* s, int n) {
        auto* l = static_cast<Leser*>(d);
        // The designation is gathered piece by piece and without merging blanks, so it has to
        // equal the one sought exactly.
        if (l->inBezeichnung) l->bezeichnung.append(s, static_cast<size_t>(n));
        else if (l->inText) l->text(std::string_view(s, static_cast<size_t>(n)));
    });
    // The file names an external DTD; expat does not fetch it.
    const bool gut = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    // Malformed XML gives no result, even if the norm was found before the error.
    if (!gut) return std::nullopt;
    return leser.gefunden;
}

}  // namespace testhilfe
