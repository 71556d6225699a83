/*
 * Turns the XML files of the test data into plain norms. A file is fed to expat in blocks; its
 * callbacks forward to one reader object, which keeps the path of open elements and decides from
 * it whether characters belong to the wording, the designation, the title or nothing. The finished
 * list is moved out after the last block. The lookup of a single norm goes through the same
 * reading and parses the whole file each time.
 */
#include "gii_normen.h"

#include "basis/text.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace testhilfe {
namespace {

std::filesystem::path giiOrdner() { return std::filesystem::path(TESSALUMA_TESTDATEN) / "gii"; }

class Leser {
public:
    explicit Leser(std::string datei) : datei_(std::move(datei)) {}

    // expat is a C library and takes plain functions, so these static members cast the user
    // pointer back to the reader. It must be the same object that XML_SetUserData received.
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
        // The path grows before any query, so that imText and liegtIn already count the element
        // being opened.
        pfad_.emplace_back(name);
        if (name == "norm") {
            normen.push_back({datei_, "", "", "", ""});
            // expat passes names and values alternately and ends the list with a null pointer,
            // hence the step of two.
            for (auto a = attribute; a && *a; a += 2) {
                if (std::strcmp(a[0], "doknr") == 0) normen.back().doknr = a[1];
            }
            return;
        }
        if (!imText()) return;
        // A depth and not a flag: with one footnote block inside another, the wording resumes only
        // when the outer one closes.
        if (name == "Footnotes") ++ausgelassen_;
        if (ausgelassen_) return;
        if (name == "P" || name == "DT") {
            neueZeile();
        } else if (name == "row") {
            neueZeile();
            // Each row counts its cells anew. The first cell gets no TAB and each later one gets
            // it in front, so three cells are joined by two.
            zellen_ = 0;
        } else if (name == "entry" && zellen_++ > 0) {
            normen.back().text += "\t";
        } else if (name == "BR") {
            normen.back().text += "\n";
        }
    }

    void elementEnde(std::string_view name) {
        if (imText()) {
            if (name == "DT" && !ausgelassen_) normen.back().text += " ";
            if (name == "Footnotes") --ausgelassen_;
        }
        pfad_.pop_back();
        // Trimming waits for the end of the norm because the text is still growing until then.
        // Designation and title are left as read.
        if (name == "norm") normen.back().text = basis::trimmen(normen.back().text);
    }

    void zeichenDaten(std::string_view text) {
        // Characters before the first norm have no owner, and back() on an empty list would be
        // undefined.
        if (normen.empty()) return;
        if (imText()) {
            // Appended, not assigned: expat may deliver one stretch of text in several calls, for
            // example around an entity or a block border.
            if (!ausgelassen_) normen.back().text += text;
        } else if (liegtIn("enbez")) {
            normen.back().enbez += text;
        } else if (liegtIn("titel") && liegtIn("metadaten")) {
            normen.back().titel += text;
        }
    }

    // Inside <textdaten><text>, not inside the footnotes beside it.
    bool imText() const {
        for (std::size_t i = 1; i < pfad_.size(); ++i) {
            if (pfad_[i - 1] == "textdaten" && pfad_[i] == "text") return true;
        }
        return false;
    }
    bool liegtIn(std::string_view name) const { return std::find(pfad_.begin(), pfad_.end(), name) != pfad_.end(); }

    void neueZeile() {
        auto& text = normen.back().text;
        // Breaks only when there is text and it does not already end in a break, so a <P> that
        // opens the first cell of a row adds no blank line.
        if (!text.empty() && text.back() != '\n') text += "\n";
    }

    std::string datei_;
    std::vector<std::string> pfad_;
    int ausgelassen_ = 0;
    int zellen_ = 0;
};

}  // namespace

std::vector<std::filesystem::path> giiDateien() {
    std::vector<std::filesystem::path> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(giiOrdner())) {
        if (e.is_regular_file() && e.path().extension() == ".xml") dateien.push_back(e.path());
    }
    // The directory iterator promises no order; sorting gives the same sequence on each machine.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

std::vector<GiiNorm> giiNormenLesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw std::runtime_error("nicht lesbar: " + datei.string());
    Leser leser(std::filesystem::relative(datei, giiOrdner()).string());
    // The parser is freed on the throwing path as well.
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                                           &XML_ParserFree);
    XML_SetUserData(parser.get(), &leser);
    XML_SetElementHandler(parser.get(), &Leser::anfang, &Leser::ende);
    XML_SetCharacterDataHandler(parser.get(), &Leser::zeichen);

    std::vector<char> puffer(1 << 16);
    while (true) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        auto gelesen = static_cast<int>(ein.gcount());
        // expat needs a final call to report elements left open. A file of exactly 65536 bytes
        // fills the buffer without reaching the end, so the next round reads 0 bytes and makes
        // that call.
        bool letzter = gelesen == 0 || ein.eof();
        if (XML_Parse(parser.get(), puffer.data(), gelesen, letzter) == XML_STATUS_ERROR) {
            throw std::runtime_error(datei.string() + ": " + XML_ErrorString(XML_GetErrorCode(parser.get())));
        }
        if (letzter) break;
    }
    // A member is not moved implicitly on return; without std::move the list would be copied.
    return std::move(leser.normen);
}

// The designation must match exactly, inner blanks included. A missing one throws, so a test
// cannot go on with an empty norm.
GiiNorm giiNorm(const std::string& datei, const std::string& enbez) {
    for (auto& norm : giiNormenLesen(giiOrdner() / datei)) {
        if (norm.enbez == enbez) return norm;
    }
    throw std::runtime_error(datei + " hat keine Norm " + enbez);
}

}  // namespace testhilfe
