#pragma once
// Reader of one law document of the federal portal's XML format: the law's abbreviations and
// long name, its norms, its outline, the attachment files named per norm, its status lines and
// its footnote remarks. A reader serves one document: create it with the bytes, call
// `auswerten` once, then read the results.
//
// The documents name an external DTD; it is never loaded, and no external entity is resolved.
// CDATA sections, comments and processing instructions contribute no text.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tooling/portal/parsed_norm.h"
#include "tooling/portal/tabellenspalten.h"

namespace tooling {

// Where and why the XML parser gave up on a document that is not well-formed.
struct XmlFehler {
    std::string text;
    std::int64_t zeile = 0;
    std::int64_t spalte = 0;
    bool operator==(const XmlFehler&) const = default;
};

class GIIXMLParser {
public:
    // Attachment file names per norm key, in document order.
    using Dateien = std::map<std::string, std::vector<std::string>>;

    struct Auswertung {
        std::vector<ParsedNorm> normen;
        std::vector<ParsedGliederung> gliederung;
        Dateien dateien;
    };

    explicit GIIXMLParser(std::string data);
    GIIXMLParser(const GIIXMLParser&) = delete;
    GIIXMLParser& operator=(const GIIXMLParser&) = delete;

    // Parses the document. A document that is not well-formed leaves `xmlGueltig` false and
    // gives what was read up to the error. Never throws.
    Auswertung auswerten();

    const std::string& gesetzKurz() const { return gesetzKurz_; }
    const std::string& gesetzAmtlich() const { return gesetzAmtlich_; }
    const std::vector<std::string>& alleJurabk() const { return alleJurabk_; }
    const std::vector<std::string>& alleAmtabk() const { return alleAmtabk_; }
    const std::string& gesetzLang() const { return gesetzLang_; }
    bool hatTextdaten() const { return hatTextdaten_; }
    bool xmlGueltig() const { return xmlGueltig_; }
    const std::vector<Standangabe>& standangaben() const { return standangaben_; }
    const std::vector<std::string>& fussnoten() const { return fussnoten_; }
    // Set when `xmlGueltig` is false after `auswerten`.
    const std::optional<XmlFehler>& fehler() const { return fehler_; }

private:
    static void elementAnfang(void* selbst, const char* name, const char** attribute);
    static void elementEnde(void* selbst, const char* name);
    static void zeichendaten(void* selbst, const char* text, int laenge);
    static void cdataAnfang(void* selbst);
    static void cdataEnde(void* selbst);

    void anfang(std::string_view name, const char** attribute);
    void ende(std::string_view name);
    void zeichen(std::string_view text);
    void metadatenEnde(std::string_view name);
    // The column model of the tables, and the separators that keep each cell in its column.
    void tabellenelementAnfang(std::string_view name, const char** attribute);
    void tabellenelementEnde(std::string_view name);
    void zellentrenner(std::size_t anzahl);
    void normAbschliessen();
    Auswertung bereinigt() const;

    std::string data_;
    std::string gesetzKurz_;
    std::string gesetzAmtlich_;
    std::vector<std::string> alleJurabk_;
    std::vector<std::string> alleAmtabk_;
    std::vector<ParsedNorm> normen_;
    std::vector<ParsedGliederung> gliederung_;
    Dateien dateien_;
    std::set<std::int64_t> platzhalterNormen_;
    std::set<std::int64_t> platzhalterGliederung_;
    std::string gesetzLang_;
    bool hatTextdaten_ = false;
    bool xmlGueltig_ = false;
    std::vector<Standangabe> standangaben_;
    std::string periodikum_;
    std::string zitstelle_;
    bool hatFundstelle_ = false;
    bool hatAusfertigung_ = false;
    std::vector<std::string> fussnoten_;
    std::optional<XmlFehler> fehler_;
    bool ausgewertet_ = false;

    // Where the reader stands in the element stream.
    bool inFussnoten_ = false;
    std::string fussnotenText_;
    std::string currentStandtyp_;
    std::string currentStandkommentar_;
    std::optional<std::string> currentEnbez_;
    std::optional<std::string> currentGliederung_;
    std::string currentKennzahl_;
    std::string currentGliederungstitel_;
    std::string currentTitel_;
    std::string currentInhalt_;
    std::vector<std::string> currentDateien_;
    bool currentEigenerText_ = false;
    std::int64_t noindexDepth_ = 0;
    std::vector<std::string> metaTexte_;
    bool inMetadaten_ = false;
    bool inTextdaten_ = false;
    bool inCdata_ = false;
    std::int64_t contentDepth_ = 0;
    std::int64_t skipDepth_ = 0;
    std::int64_t entryDepth_ = 0;
    Tabellenspalten spalten_;
    // A table has ended and no text has come since.
    bool tabelleEben_ = false;
    std::int64_t hochDepth_ = 0;
    std::int64_t tiefDepth_ = 0;
};

}  // namespace tooling
