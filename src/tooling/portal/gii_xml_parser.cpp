/*
 * Streams one law document through expat and gathers its norms, outline, attachments and law data
 * in member fields. auswerten feeds in the bytes, and the static callbacks pass each event on to
 * anfang, zeichen and ende, which track the position in flags and depth counters. The fields of
 * the current norm fill up between its tags, and normAbschliessen turns them into results at the
 * end tag, while metadatenEnde stores each metadata value as its element closes. At the end
 * bereinigt leaves out placeholder norms that a norm with text makes needless. The getters are
 * filled only by auswerten.
 */
#include "tooling/portal/gii_xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "basis/text.h"
#include "normtext/hochstellung.h"
#include "normtext/tabellenzeilen.h"
#include "tooling/portal/bezeichnung.h"
#include "tooling/portal/portaltext.h"

namespace tooling {
namespace {

// DD is missing here on purpose of the layout: DT ends with a space instead of a line break, so a
// term "1." and its definition "Text" share the line "1. Text".
bool istZeilenanfang(std::string_view name) {
    return name == "P" || name == "DT" || name == "table" || name == "row" || name == "BR" || name == "pre" ||
           name == "Revision";
}

// BR is an empty element whose start already breaks the line; expat reports an end for it too, so
// listing it here would double the break.
bool istZeilenende(std::string_view name) {
    return name == "P" || name == "DD" || name == "DL" || name == "LA" || name == "table" || name == "row" ||
           name == "pre" || name == "Revision";
}

// Whether the text holds a character that is not white space; plain ASCII is decided here,
// everything else character by character.
bool hatSichtbaresZeichen(std::string_view text) {
    bool nurAscii = true;
    for (unsigned char c : text) {
        if (c >= 0x80) {
            nurAscii = false;
        } else if (c != ' ' && (c < '\t' || c > '\r')) {
            return true;
        }
    }
    return !nurAscii && !leerraumVerdichten(text).empty();
}

void ansEnde(std::vector<std::string>& liste, const std::vector<std::string>& neu) {
    liste.insert(liste.end(), neu.begin(), neu.end());
}

// Keeps the order of first appearance, which a set would lose, and drops empty values.
void einmalAnhaengen(std::vector<std::string>& liste, const std::string& wert) {
    if (!wert.empty() && std::find(liste.begin(), liste.end(), wert) == liste.end()) liste.push_back(wert);
}

// Expat passes names and values alternately in one array that ends with a null pointer, hence the
// step of two. The returned text belongs to expat and is valid only during the start callback;
// null means the attribute is absent.
const char* attribut(const char** attribute, std::string_view name) {
    for (const char** a = attribute; a && a[0]; a += 2) {
        if (name == a[0]) return a[1];
    }
    return nullptr;
}

struct ParserFreigabe {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

GIIXMLParser::GIIXMLParser(std::string data) : data_(std::move(data)) {}

GIIXMLParser::Auswertung GIIXMLParser::auswerten() {
    // A second call hands out the same results instead of reading the document twice over.
    if (ausgewertet_) return bereinigt();
    ausgewertet_ = true;
    // With no encoding given, expat goes by the document's own declaration or byte order mark.
    std::unique_ptr<XML_ParserStruct, ParserFreigabe> parser(XML_ParserCreate(nullptr));
    if (!parser) {
        // xmlGueltig_ is still false here, so an error must be set; line and column 0 stand for no
        // position in the document.
        fehler_ = XmlFehler{"Parser konnte nicht angelegt werden", 0, 0};
        return bereinigt();
    }
    XML_Parser p = parser.get();
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &GIIXMLParser::elementAnfang, &GIIXMLParser::elementEnde);
    XML_SetCharacterDataHandler(p, &GIIXMLParser::zeichendaten);
    XML_SetCdataSectionHandler(p, &GIIXMLParser::cdataAnfang, &GIIXMLParser::cdataEnde);
    // The DTD that every document names stays unread: no parameter entities and no handler for
    // external entities, so a reference to one is skipped instead of opening a file or a URL.
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);

    // XML_Parse takes its length as an int, so longer input goes in pieces of 2^30 bytes, a size
    // that fits. 2.5 GiB become pieces of 1, 1 and 0.5 GiB, with only the last marked as final.
    // The loop runs once even for empty data, so that expat sees the final call and reports the
    // missing root element.
    constexpr std::size_t stueck = std::size_t{1} << 30;
    std::string_view rest = data_;
    XML_Status status = XML_STATUS_OK;
    do {
        const std::size_t laenge = std::min(rest.size(), stueck);
        const bool letztes = laenge == rest.size();
        status = XML_Parse(p, rest.data(), static_cast<int>(laenge), letztes ? XML_TRUE : XML_FALSE);
        rest.remove_prefix(laenge);
    } while (status == XML_STATUS_OK && !rest.empty());

    xmlGueltig_ = status == XML_STATUS_OK;
    if (!xmlGueltig_) {
        const char* text = XML_ErrorString(XML_GetErrorCode(p));
        // Expat counts lines from 1 but columns from 0, so only the column is raised by one. The
        // position has to be read while the parser still exists.
        fehler_ = XmlFehler{text ? text : "", static_cast<std::int64_t>(XML_GetCurrentLineNumber(p)),
                            static_cast<std::int64_t>(XML_GetCurrentColumnNumber(p)) + 1};
    }
    parser.reset();

    // The official abbreviation replaces the last jurabk only after the whole document is read,
    // because each later jurabk element would overwrite gesetzKurz_ again. alleJurabk_ still holds
    // the replaced one.
    if (!gesetzAmtlich_.empty()) gesetzKurz_ = gesetzAmtlich_;
    return bereinigt();
}

void GIIXMLParser::elementAnfang(void* selbst, const char* name, const char** attribute) {
    static_cast<GIIXMLParser*>(selbst)->anfang(name, attribute);
}

void GIIXMLParser::elementEnde(void* selbst, const char* name) {
    static_cast<GIIXMLParser*>(selbst)->ende(name);
}

void GIIXMLParser::zeichendaten(void* selbst, const char* text, int laenge) {
    auto* leser = static_cast<GIIXMLParser*>(selbst);
    if (leser->inCdata_ || laenge <= 0) return;
    leser->zeichen(std::string_view(text, static_cast<std::size_t>(laenge)));
}

void GIIXMLParser::cdataAnfang(void* selbst) {
    static_cast<GIIXMLParser*>(selbst)->inCdata_ = true;
}
void GIIXMLParser::cdataEnde(void* selbst) {
    static_cast<GIIXMLParser*>(selbst)->inCdata_ = false;
}

void GIIXMLParser::anfang(std::string_view name, const char** attribute) {
    // Counts the elements nested in a skipped kommentar, so that its own end tag is the one that
    // brings the depth back to 0: kommentar gives 1, a P inside it 2, and the two end tags 1 and
    // 0.
    if (skipDepth_ >= 1) {
        ++skipDepth_;
        return;
    }
    // Markup inside fussnoten is ignored while its text is still collected. This state and the
    // skipping of a kommentar exclude each other, since each returns before the start of the other
    // is looked at.
    if (inFussnoten_) return;
    if (name == "fussnoten") {
        inFussnoten_ = true;
        fussnotenText_.clear();
        return;
    }
    if (name == "kommentar") {
        skipDepth_ = 1;
        return;
    }

    // Clears what normAbschliessen reads, so that a norm without a titel or enbez does not inherit
    // the one before it. Values that belong to the whole law are left alone.
    if (name == "norm") {
        currentEnbez_.reset();
        currentGliederung_.reset();
        currentKennzahl_.clear();
        currentGliederungstitel_.clear();
        currentTitel_.clear();
        currentInhalt_.clear();
        currentDateien_.clear();
        currentEigenerText_ = false;
        noindexDepth_ = 0;
        hochDepth_ = 0;
        tiefDepth_ = 0;
        spalten_ = {};
        tabelleEben_ = false;
    } else if (name == "metadaten") {
        inMetadaten_ = true;
    } else if (name == "textdaten") {
        hatTextdaten_ = true;
        inTextdaten_ = true;
    } else if (name == "Content" && inTextdaten_) {
        ++contentDepth_;
    } else if (contentDepth_ > 0) {
        // Marks the border between two tables that have no visible text between them. A table
        // nested in a cell does not count, as entryDepth_ is above 0 there.
        if (name == "table" && entryDepth_ == 0 && tabelleEben_) {
            currentInhalt_ += '\n';
            currentInhalt_ += tabellengrenze;
        }
        tabellenelementAnfang(name, attribute);
        if (name == "entry") {
            ++entryDepth_;
            // A cell that spans columns names its first one in namest, a plain cell names its only
            // one in colname. The column model answers with the number of separators to write
            // before the cell's text.
            const char* start = attribut(attribute, "namest");
            if (!start) start = attribut(attribute, "colname");
            zellentrenner(spalten_.zelleAnfang(start, attribut(attribute, "nameend"), attribut(attribute, "morerows")));
        } else if (name == "BR" && entryDepth_ > 0) {
            // Has to come before the general line-start case, which also covers BR: table rows are
            // lines of the content, so a break within a cell becomes a space.
            currentInhalt_ += ' ';
        } else if (name == "SUP") {
            ++hochDepth_;
        } else if (name == "SUB") {
            ++tiefDepth_;
        } else if (name == "noindex") {
            ++noindexDepth_;
        } else if (name == "FILE" || name == "IMG") {
            // XML names are case-sensitive, so both spellings are looked up.
            const char* quelle = attribut(attribute, "SRC");
            if (!quelle) quelle = attribut(attribute, "src");
            if (quelle) {
                std::string datei = basis::trimmen(quelle);
                if (!datei.empty()) currentDateien_.push_back(std::move(datei));
            }
        } else if (istZeilenanfang(name)) {
            currentInhalt_ += '\n';
        }
    }
    // Each element within metadaten, including metadaten itself, gets its own text buffer, which
    // metadatenEnde takes off again. The early returns above have their counterparts in ende; if
    // one side changed alone, texts would end up with the wrong element.
    if (inMetadaten_) metaTexte_.emplace_back();
}

// Expat may deliver one run of text in several pieces, so text is only ever appended here and
// nothing may depend on a piece being complete.
void GIIXMLParser::zeichen(std::string_view text) {
    if (skipDepth_ != 0) return;
    if (inFussnoten_) {
        fussnotenText_ += text;
        return;
    }
    if (contentDepth_ > 0) {
        spalten_.text(text);
        if (tabelleEben_ && hatSichtbaresZeichen(text)) tabelleEben_ = false;
        // Text inside noindex enters the content but is not the norm's own text. A norm with an
        // image and only a noindex caption therefore still gets its attachment recorded in
        // normAbschliessen.
        if (noindexDepth_ == 0 && !currentEigenerText_ && hatSichtbaresZeichen(text)) currentEigenerText_ = true;
        // Superscript wins where SUP and SUB are nested in each other.
        if (hochDepth_ > 0) {
            currentInhalt_ += normtext::Hochstellung::hochstellen(text);
        } else if (tiefDepth_ > 0) {
            currentInhalt_ += normtext::Hochstellung::tiefstellen(text);
        } else {
            currentInhalt_ += text;
        }
    }
    if (inMetadaten_ && !metaTexte_.empty()) metaTexte_.back() += text;
}

void GIIXMLParser::ende(std::string_view name) {
    // Must be tested before the return below, which swallows every other end tag while footnotes
    // are read.
    if (name == "fussnoten" && inFussnoten_) {
        inFussnoten_ = false;
        ansEnde(fussnoten_, hinweiseAusFussnoten(fussnotenText_));
        fussnotenText_.clear();
        return;
    }
    if (inFussnoten_) return;
    if (skipDepth_ >= 1) {
        --skipDepth_;
        return;
    }
    // Runs in addition to the branches below and while the flag is still set, because the end of
    // metadaten itself clears it and must take off its own buffer first.
    if (inMetadaten_) metadatenEnde(name);

    if (name == "textdaten") {
        inTextdaten_ = false;
    } else if (name == "Content" && contentDepth_ > 0) {
        --contentDepth_;
        // Keeps a further Content of the same norm from continuing on the last line of this one.
        currentInhalt_ += '\n';
    } else if (name == "norm") {
        normAbschliessen();
    } else if (contentDepth_ > 0) {
        if (name == "table" && entryDepth_ == 0) tabelleEben_ = true;
        tabellenelementEnde(name);
        if (name == "DT") {
            currentInhalt_ += ' ';
        } else if (name == "entry") {
            entryDepth_ = std::max<std::int64_t>(entryDepth_ - 1, 0);
            zellentrenner(spalten_.zelleEnde());
        } else if (name == "SUP") {
            // A depth below 0 would make the next SUP count as plain text, hence the floor.
            hochDepth_ = std::max<std::int64_t>(hochDepth_ - 1, 0);
        } else if (name == "SUB") {
            tiefDepth_ = std::max<std::int64_t>(tiefDepth_ - 1, 0);
        } else if (name == "noindex") {
            noindexDepth_ = std::max<std::int64_t>(noindexDepth_ - 1, 0);
        } else if (istZeilenende(name)) {
            currentInhalt_ += '\n';
        }
    }
}

// The column model opens with tgroup and not with table, because in this table format each tgroup
// declares its own columns.
void GIIXMLParser::tabellenelementAnfang(std::string_view name, const char** attribute) {
    if (name == "tgroup") {
        spalten_.tabelleAnfang();
    } else if (name == "colspec") {
        spalten_.spalte(attribut(attribute, "colname"), attribut(attribute, "colnum"));
    } else if (name == "thead" || name == "tbody" || name == "tfoot") {
        spalten_.abschnittAnfang();
    } else if (name == "row") {
        spalten_.zeileAnfang();
    }
}

void GIIXMLParser::tabellenelementEnde(std::string_view name) {
    if (name == "tgroup") {
        spalten_.tabelleEnde();
    } else if (name == "row") {
        spalten_.zeileEnde();
    }
}

void GIIXMLParser::zellentrenner(std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) currentInhalt_ += normtext::Tabellenzeilen::zellentrenner;
}

// Takes the closing element's text off the stack and hands it to the parent in the form
// metaTextFuerEltern gives it. A titel with the text "A", an inner element and then "c" thus ends
// up with all three parts in document order. The trimmed text is then stored by element name.
void GIIXMLParser::metadatenEnde(std::string_view name) {
    std::string wert;
    if (!metaTexte_.empty()) {
        std::string text = std::move(metaTexte_.back());
        metaTexte_.pop_back();
        if (!metaTexte_.empty()) metaTexte_.back() += metaTextFuerEltern(text, name);
        wert = basis::trimmen(text);
    }

    if (name == "jurabk") {
        gesetzKurz_ = wert;
        einmalAnhaengen(alleJurabk_, wert);
    } else if (name == "amtabk") {
        gesetzAmtlich_ = wert;
        einmalAnhaengen(alleAmtabk_, wert);
    } else if (name == "langue") {
        // The first name that is not empty counts, while for jurabk and amtabk the last one wins.
        // Norms copy this value when they end, so it has to be read before them to appear there.
        if (gesetzLang_.empty()) gesetzLang_ = leerraumVerdichten(wert);
    } else if (name == "enbez") {
        currentEnbez_ = wert;
    } else if (name == "gliederungsbez") {
        currentGliederung_ = wert;
    } else if (name == "gliederungskennzahl") {
        currentKennzahl_ = wert;
    } else if (name == "gliederungstitel") {
        currentGliederungstitel_ = leerraumVerdichten(wert);
    } else if (name == "titel") {
        currentTitel_ = leerraumVerdichten(wert);
    } else if (name == "periodikum") {
        periodikum_ = wert;
    } else if (name == "zitstelle") {
        zitstelle_ = wert;
    } else if (name == "fundstelle") {
        // The children periodikum and zitstelle have closed by now: "RGBl" and "1896, 195" give
        // "RGBl 1896, 195". Only the first citation with content is kept, and both parts are
        // cleared each time so that halves of two citations never mix.
        if (!hatFundstelle_ && (!periodikum_.empty() || !zitstelle_.empty())) {
            std::string fundstelle = periodikum_;
            if (!fundstelle.empty() && !zitstelle_.empty()) fundstelle += ' ';
            fundstelle += zitstelle_;
            standangaben_.push_back({"Fundstelle", std::move(fundstelle)});
            hatFundstelle_ = true;
        }
        periodikum_.clear();
        zitstelle_.clear();
    } else if (name == "ausfertigung-datum") {
        if (!hatAusfertigung_ && !wert.empty()) {
            standangaben_.push_back({"Ausfertigung", isoDatumDeutsch(wert)});
            hatAusfertigung_ = true;
        }
    } else if (name == "standtyp") {
        currentStandtyp_ = wert;
    } else if (name == "standkommentar") {
        currentStandkommentar_ = wert;
    } else if (name == "standangabe") {
        if (!currentStandtyp_.empty()) standangaben_.push_back({currentStandtyp_, currentStandkommentar_});
    } else if (name == "metadaten") {
        inMetadaten_ = false;
    }
}

// Sorts a finished norm element into one of three results: a group of the outline, a norm with
// text, or a placeholder for a norm that consists of files alone. An element that fits none of
// them leaves no entry.
void GIIXMLParser::normAbschliessen() {
    const auto schluessel = paragraphErmitteln(currentEnbez_, currentGliederung_);
    // A key takes precedence over the kennzahl, so an element that has both becomes a norm. A
    // group needs a designation or a title, and the table of contents is left out.
    if (!currentKennzahl_.empty() && !schluessel) {
        std::string bez = leerraumVerdichten(currentGliederung_.value_or(""));
        if ((!currentGliederungstitel_.empty() || !bez.empty()) && !bez.starts_with("Inhaltsübersicht")) {
            gliederung_.push_back({"gruppe", stufeAusKennzahl(currentKennzahl_), currentKennzahl_, std::move(bez),
                                   currentGliederungstitel_, "", ""});
        }
        return;
    }
    if (!schluessel) return;

    const ParsedGliederung eintrag{
        "norm", 0, "", "", currentTitel_, bezeichnungErmitteln(currentEnbez_, currentGliederung_), *schluessel};
    std::string inhalt = inhaltBereinigen(currentInhalt_);
    if (!inhalt.empty()) {
        normen_.push_back({gesetzLang_, *schluessel, currentTitel_, std::move(inhalt)});
        // Files are recorded here only when all visible text came from noindex; with text of its
        // own, the norm is kept without them.
        if (!currentEigenerText_ && !currentDateien_.empty()) ansEnde(dateien_[*schluessel], currentDateien_);
        gliederung_.push_back(eintrag);
        return;
    }
    if (currentDateien_.empty()) return;

    // The size before push_back is the index the new entry will get: with three norms stored, 3 is
    // noted and the placeholder lands at index 3. bereinigt relies on these indices, so nothing
    // may be removed from or inserted into either list before it runs.
    platzhalterNormen_.insert(static_cast<std::int64_t>(normen_.size()));
    normen_.push_back({gesetzLang_, *schluessel, currentTitel_, anlagenPlatzhalter(currentDateien_)});
    platzhalterGliederung_.insert(static_cast<std::int64_t>(gliederung_.size()));
    gliederung_.push_back(eintrag);
    ansEnde(dateien_[*schluessel], currentDateien_);
}

// Needs two passes, because the norm with text may follow its placeholder: with a placeholder
// "Anlage 1" at index 3 and a real "Anlage 1" at index 7, index 3 is left out. Placeholders
// without a real counterpart all stay. The members are not changed, so repeated calls give the
// same result.
GIIXMLParser::Auswertung GIIXMLParser::bereinigt() const {
    std::set<std::string> echteSchluessel;
    for (std::size_t i = 0; i < normen_.size(); ++i) {
        if (!platzhalterNormen_.contains(static_cast<std::int64_t>(i))) echteSchluessel.insert(normen_[i].paragraph);
    }
    Auswertung out;
    for (std::size_t i = 0; i < normen_.size(); ++i) {
        if (!platzhalterNormen_.contains(static_cast<std::int64_t>(i)) ||
            !echteSchluessel.contains(normen_[i].paragraph)) {
            out.normen.push_back(normen_[i]);
        }
    }
    for (std::size_t i = 0; i < gliederung_.size(); ++i) {
        if (!platzhalterGliederung_.contains(static_cast<std::int64_t>(i)) ||
            !echteSchluessel.contains(gliederung_[i].paragraph)) {
            out.gliederung.push_back(gliederung_[i]);
        }
    }
    // Files of a dropped placeholder stay, because their key is also that of the norm with text
    // that replaces it.
    out.dateien = dateien_;
    return out;
}

}  // namespace tooling
