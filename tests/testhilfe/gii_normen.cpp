/*
 * Reads norms from the portal's XML in two independent ways. The first feeds a file in blocks to
 * expat, whose callbacks keep the path of open elements and add text to the last norm begun; the
 * single-norm and single-paragraph lookups search its result. The second gives the whole file to
 * the portal parser and finds the wording through the outline. Nothing is cached, so each lookup
 * parses its file again.
 */
#include "testhilfe/gii_normen.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "basis/dateien.h"
#include "basis/text.h"
#include "testhilfe/testdaten.h"
#include "tooling/portal/bezeichnung.h"
#include "tooling/portal/gii_xml_parser.h"

namespace testhilfe {
namespace {

// The plain text with lines per paragraph, list term and table row; footnotes left out.
class Zeilentext {
public:
    // The line break goes in at the start of an element, before its characters arrive. A row with
    // cells a, b and c becomes "a", TAB, "b", TAB, "c": the counter starts at 0 with the row, so
    // the first cell gets no TAB.
    void anfang(std::string_view name, std::string& text) {
        if (name == "Footnotes") ++ausgelassen_;
        if (ausgelassen_) return;
        if (name == "P" || name == "DT") {
            neueZeile(text);
        } else if (name == "row") {
            neueZeile(text);
            zellen_ = 0;
        } else if (name == "entry" && zellen_++ > 0) {
            text += "\t";
        } else if (name == "BR") {
            text += "\n";
        }
    }
    void ende(std::string_view name, std::string& text) {
        // Must stay ahead of the next line: the blank depends on whether this element itself lies
        // in a footnote.
        if (name == "DT" && !ausgelassen_) text += " ";
        if (name == "Footnotes") --ausgelassen_;
    }
    void zeichen(std::string_view s, std::string& text) const {
        if (!ausgelassen_) text += s;
    }

private:
    // Adds a break only where none stands, so a paragraph that opens a list term or follows a
    // <BR/> makes no empty line.
    static void neueZeile(std::string& text) {
        if (!text.empty() && text.back() != '\n') text += "\n";
    }
    // The number of open footnote elements, not a flag, so nested ones end correctly.
    int ausgelassen_ = 0;
    int zellen_ = 0;
};

// Holds the state of one parse. The static functions are what expat's C interface can call; they
// turn the user data pointer back into the object.
class Leser {
public:
    explicit Leser(std::string datei) : datei_(std::move(datei)) {}

    static void XMLCALL anfang(void* selbst, const XML_Char* name, const XML_Char** attribute) {
        static_cast<Leser*>(selbst)->elementAnfang(name, attribute);
    }
    static void XMLCALL ende(void* selbst, const XML_Char* name) { static_cast<Leser*>(selbst)->elementEnde(name); }
    static void XMLCALL zeichen(void* selbst, const XML_Char* text, int laenge) {
        static_cast<Leser*>(selbst)->zeichenDaten(std::string_view(text, static_cast<std::size_t>(laenge)));
    }

    std::vector<GiiNorm> normen;

private:
    void elementAnfang(std::string_view name, const XML_Char** attribute) {
        // The element joins the path before the checks and leaves it after them in `elementEnde`,
        // so start and end of an element get the same answer from `imText`.
        pfad_.emplace_back(name);
        if (name == "norm") {
            normen.emplace_back().datei = datei_;
            for (auto a = attribute; a && *a; a += 2) {
                if (std::strcmp(a[0], "doknr") == 0) normen.back().doknr = a[1];
            }
            // A new norm starts with fresh counters and no open paragraphs.
            zeilentext_ = {};
            offeneAbsaetze_.clear();
            return;
        }
        if (!imText()) return;
        auto& norm = normen.back();
        if (name == "P") {
            // Positions instead of pointers, because a nested <P> makes `absaetze` grow and may
            // move its strings.
            offeneAbsaetze_.push_back(norm.absaetze.size());
            norm.absaetze.emplace_back();
        } else if (name == "BR") {
            // An outer paragraph also takes the breaks and characters of those nested in it.
            for (auto i : offeneAbsaetze_) norm.absaetze[i] += '\n';
        }
        zeilentext_.anfang(name, norm.text);
    }

    void elementEnde(std::string_view name) {
        if (imText()) {
            auto& norm = normen.back();
            if (name == "P") offeneAbsaetze_.pop_back();
            zeilentext_.ende(name, norm.text);
        }
        pfad_.pop_back();
        // Trimming waits for the norm's end, when no more text can be added.
        if (name == "norm") normen.back().text = basis::trimmen(normen.back().text);
    }

    // Expat may deliver one run of text in several pieces, so everything here appends and nothing
    // assigns. Text before the first norm has no place to go and is dropped.
    void zeichenDaten(std::string_view text) {
        if (normen.empty()) return;
        auto& norm = normen.back();
        if (imText()) {
            zeilentext_.zeichen(text, norm.text);
            for (auto i : offeneAbsaetze_) norm.absaetze[i] += text;
        } else if (liegtIn("enbez")) {
            norm.enbez += text;
        } else if (liegtIn("titel") && liegtIn("metadaten")) {
            norm.titel += text;
        }
    }

    // Inside <textdaten><text>, not inside the footnotes beside it.
    bool imText() const {
        // The two names must follow each other directly in the path; a <text> under another parent
        // does not count.
        for (std::size_t i = 1; i < pfad_.size(); ++i) {
            if (pfad_[i - 1] == "textdaten" && pfad_[i] == "text") return true;
        }
        return false;
    }
    bool liegtIn(std::string_view name) const { return std::find(pfad_.begin(), pfad_.end(), name) != pfad_.end(); }

    std::string datei_;
    std::vector<std::string> pfad_;
    Zeilentext zeilentext_;
    std::vector<std::size_t> offeneAbsaetze_;
};

}  // namespace

std::filesystem::path giiOrdner() {
    return testdaten("gii");
}

std::vector<std::filesystem::path> giiDateien() {
    std::vector<std::filesystem::path> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(giiOrdner())) {
        if (e.is_regular_file() && e.path().extension() == ".xml") dateien.push_back(e.path());
    }
    // A directory walk has no fixed order; sorting makes it the same on each machine.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

std::vector<GiiNorm> giiNormenLesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw std::runtime_error("nicht lesbar: " + datei.string());
    Leser leser(std::filesystem::relative(datei, giiOrdner()).string());
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                                         &XML_ParserFree);
    // The parser keeps this pointer; `leser` is declared first and so outlives it.
    XML_SetUserData(parser.get(), &leser);
    XML_SetElementHandler(parser.get(), &Leser::anfang, &Leser::ende);
    XML_SetCharacterDataHandler(parser.get(), &Leser::zeichen);

    // The files name an external DTD; expat does not fetch it.
    std::vector<char> puffer(1 << 16);
    while (true) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        auto gelesen = static_cast<int>(ein.gcount());
        // Expat must be told which block is the last, or it would not notice a document cut short.
        // A file of 70000 bytes gives 65536 and then 4464 with the end reached; one of exactly
        // 65536 needs a further, empty block.
        bool letzter = gelesen == 0 || ein.eof();
        if (XML_Parse(parser.get(), puffer.data(), gelesen, letzter) == XML_STATUS_ERROR) {
            throw std::runtime_error(datei.string() + ": " + XML_ErrorString(XML_GetErrorCode(parser.get())));
        }
        if (letzter) break;
    }
    return std::move(leser.normen);
}

GiiNorm giiNorm(const std::string& datei, const std::string& enbez) {
    for (auto& norm : giiNormenLesen(giiOrdner() / datei)) {
        if (norm.enbez == enbez) return norm;
    }
    throw std::runtime_error(datei + " hat keine Norm " + enbez);
}

std::string giiAbsatz(const std::filesystem::path& datei, std::string_view enbez, std::string_view anfang) {
    try {
        for (const auto& norm : giiNormenLesen(datei)) {
            if (norm.enbez != enbez) continue;
            for (const auto& absatz : norm.absaetze) {
                // An empty `anfang` fits any paragraph, so the first one is returned.
                if (absatz.starts_with(anfang)) return absatz;
            }
            // The search ends at the first norm with this designation, even if a later one has a
            // fitting paragraph.
            return {};
        }
    } catch (const std::runtime_error&) {
    }
    return {};
}

std::optional<std::string> giiWortlaut(const std::filesystem::path& datei, const std::string& enbez) {
    auto xml = basis::dateiLesen(datei);
    if (!xml) return std::nullopt;
    tooling::GIIXMLParser leser(std::move(*xml));
    auto ergebnis = leser.auswerten();
    if (!leser.xmlGueltig()) return std::nullopt;
    // Each norm has one outline entry, in the same order; the entry holds the designation.
    const std::string gesucht = tooling::bezeichnungErmitteln(enbez, std::nullopt);
    std::size_t norm = 0;
    for (const auto& eintrag : ergebnis.gliederung) {
        if (eintrag.art != "norm") continue;
        // `norm` counts only the outline's norm entries. For heading, norm, heading, norm, the
        // last entry has index 1 in `normen`, not 3.
        if (eintrag.bezeichnung == gesucht) return std::move(ergebnis.normen.at(norm).inhalt);
        ++norm;
    }
    return std::nullopt;
}

}  // namespace testhilfe
