/*
 * Pulls one paragraph of plain text out of an XML export by searching the raw string for fixed
 * tags instead of parsing the XML. The file is read whole, the norm is located by its heading, and
 * the paragraphs in its content are stripped of markup one after another until one has the wanted
 * beginning.
 */
#include "gii_absatz.h"

#include <fstream>
#include <sstream>

namespace testhilfe {
namespace {

// A file that cannot be opened gives an empty string, so the search for the norm then finds
// nothing.
std::string lesen(std::string_view datei) {
    std::ifstream ein{std::string(datei), std::ios::binary};
    std::ostringstream puffer;
    puffer << ein.rdbuf();
    return puffer.str();
}

std::string ohneMarkup(std::string_view xml) {
    std::string text;
    for (std::size_t i = 0; i < xml.size();) {
        if (xml[i] == '<') {
            std::size_t ende = xml.find('>', i);
            // Four characters suffice to recognize a line break, whatever stands before the
            // closing bracket.
            if (xml.substr(i, 4) == "<BR/") text += '\n';
            i = ende == std::string_view::npos ? xml.size() : ende + 1;
        } else if (xml[i] == '&') {
            std::size_t ende = xml.find(';', i);
            std::string_view name = xml.substr(i + 1, ende - i - 1);
            if (name == "amp") text += '&';
            else if (name == "lt") text += '<';
            else if (name == "gt") text += '>';
            else if (name == "quot") text += '"';
            else if (name == "apos") text += '\'';
            else text += xml.substr(i, ende - i + 1);
            i = ende + 1;
        } else {
            text += xml[i++];
        }
    }
    return text;
}

}  // namespace

std::string giiAbsatz(std::string_view datei, std::string_view enbez, std::string_view anfang) {
    std::string xml = lesen(datei);
    // Including both tags forces a full match, so "§ 7" does not stop at "§ 79a".
    std::size_t norm = xml.find("<enbez>" + std::string(enbez) + "</enbez>");
    if (norm == std::string::npos) return {};
    std::size_t inhalt = xml.find("<text format=\"XML\"><Content>", norm);
    std::size_t inhaltEnde = xml.find("</Content>", inhalt);
    if (inhalt == std::string::npos || inhaltEnde == std::string::npos) return {};
    // npos is the largest value, so the condition also ends the loop when no further <P> exists.
    for (std::size_t p = xml.find("<P>", inhalt); p < inhaltEnde; p = xml.find("<P>", p + 3)) {
        std::size_t ende = xml.find("</P>", p);
        std::string text = ohneMarkup(std::string_view(xml).substr(p + 3, ende - p - 3));
        if (text.starts_with(anfang)) return text;
    }
    return {};
}

}  // namespace testhilfe
