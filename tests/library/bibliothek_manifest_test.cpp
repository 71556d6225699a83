/*
 * Checks the manifest that describes a library file: reading and writing it as JSON, comparing a
 * file with its size and digest, and ordering version numbers. Decoding tests start from one
 * complete sample and alter it; file checks use manifests with only size and digest set. Failures
 * are reported in different ways: decoding and loading throw ManifestFehler, the file check
 * returns a reason or nothing, and digesting a missing file throws std::system_error.
 */
#include "library/bibliothek_manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "basis/sha256.h"
#include "testhilfe/temporaerer_ordner.h"

using testhilfe::TemporaererOrdner;

using library::BibliothekManifest;
using library::ManifestFehler;

namespace {

// The version is a text on purpose: as a JSON number, 1.10 would be the same as 1.1.
const char* const vollstaendig = R"({
  "version": "1.10",
  "gebaut": "2025-03-03T10:00:00Z",
  "normen": 3210,
  "quellen": {"bund": 3000, "lby": 210},
  "datei": "normen.sqlite3.lzfse",
  "groesse": 4,
  "sha256": "88d4266fd4e6338d13b845fcf289579d209c897823b9217da3e161936f031589",
  "format": 1,
  "mindestApp": "2.0"
})";

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// a test reads it. Binary mode keeps the bytes as given, which the size and digest checks need.
void schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// The remaining fields keep their defaults, as the file checks here turn on size and digest alone.
BibliothekManifest mitPruefdaten(std::int64_t groesse, std::string sha256) {
    BibliothekManifest m;
    m.groesse = groesse;
    m.sha256 = std::move(sha256);
    return m;
}

}  // namespace

// The additional key shows that a manifest may gain fields without becoming unreadable here.
TEST(BibliothekManifest, DecodesAllNineFieldsAndIgnoresFurtherKeys) {
    nlohmann::json j = nlohmann::json::parse(vollstaendig);
    j["kommentar"] = "wird übergangen";
    const auto m = BibliothekManifest::dekodieren(j.dump());
    EXPECT_EQ(m.version, "1.10");
    EXPECT_EQ(m.gebaut, "2025-03-03T10:00:00Z");
    EXPECT_EQ(m.normen, 3210);
    EXPECT_EQ(m.quellen, (std::map<std::string, std::int64_t>{{"bund", 3000}, {"lby", 210}}));
    EXPECT_EQ(m.datei, "normen.sqlite3.lzfse");
    EXPECT_EQ(m.groesse, 4);
    EXPECT_EQ(m.format, BibliothekManifest::aktuellesFormat);
    EXPECT_EQ(m.mindestApp, "2.0");
}

TEST(BibliothekManifest, MissingKeysAndWrongKindsAreDecodingFailures) {
    struct Fall {
        const char* name;
        std::function<void(nlohmann::json&)> aendern;
    };
    // Nothing is converted silently: 4.5 must not become 4, nor "3210" a number.
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not the signed
    // one used for the size.
    const std::vector<Fall> faelle = {
        {"no mindestApp", [](nlohmann::json& j) { j.erase("mindestApp"); }},
        {"null version", [](nlohmann::json& j) { j["version"] = nullptr; }},
        {"text for a number", [](nlohmann::json& j) { j["normen"] = "3210"; }},
        {"number for a text", [](nlohmann::json& j) { j["gebaut"] = 2025; }},
        {"fraction for an integer", [](nlohmann::json& j) { j["groesse"] = 4.5; }},
        {"integer beyond 64 bits", [](nlohmann::json& j) { j["groesse"] = 18446744073709551615u; }},
        {"count that is no integer", [](nlohmann::json& j) { j["quellen"]["lby"] = "viele"; }},
        {"counts that are no object",
         [](nlohmann::json& j) {
             j["quellen"] = nlohmann::json::array({1, 2});
         }},
        {"no object at all", [](nlohmann::json& j) { j = nlohmann::json::array(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        nlohmann::json j = nlohmann::json::parse(vollstaendig);
        f.aendern(j);
        EXPECT_THROW(BibliothekManifest::dekodieren(j.dump()), ManifestFehler);
    }
    // Text that breaks off is a syntax error of the JSON parser, and has to surface as
    // ManifestFehler too.
    EXPECT_THROW(BibliothekManifest::dekodieren("{\"version\": "), ManifestFehler);
}

TEST(BibliothekManifest, WritesSortedIndentedJsonThatReadsBackEqual) {
    const auto m = BibliothekManifest::dekodieren(vollstaendig);
    const std::string json = m.jsonDaten();
    std::vector<std::size_t> positionen;
    // The keys are listed in the order expected, with the two sources nested inside "quellen", so
    // rising positions prove the sorting. The closing quote matters in the search: without it
    // "normen" would also match the file name "normen.sqlite3.lzfse".
    for (const char* schluessel : {"\"datei\"", "\"format\"", "\"gebaut\"", "\"groesse\"", "\"mindestApp\"",
                                   "\"normen\"", "\"quellen\"", "\"bund\"", "\"lby\"", "\"sha256\"", "\"version\""}) {
        positionen.push_back(json.find(schluessel));
        EXPECT_NE(positionen.back(), std::string::npos) << schluessel;
    }
    EXPECT_TRUE(std::is_sorted(positionen.begin(), positionen.end())) << json;
    EXPECT_NE(json.find("\n  \"datei\""), std::string::npos) << json;
    EXPECT_EQ(BibliothekManifest::dekodieren(json), m);
}

TEST(BibliothekManifest, LoadsFromAFileAndFailsOnWhatIsNoReadableFile) {
    TemporaererOrdner ordner;
    schreiben(ordner.datei("bibliothek.json"), vollstaendig);
    EXPECT_EQ(BibliothekManifest::laden(ordner.datei("bibliothek.json")).version, "1.10");
    EXPECT_THROW(BibliothekManifest::laden(ordner.datei("fehlt.json")), ManifestFehler);
    // On Linux a folder can often be opened as a stream and fails only when read, so checking the
    // opening alone would not catch this.
    EXPECT_THROW(BibliothekManifest::laden(ordner.pfad()), ManifestFehler);
}

TEST(BibliothekManifest, FileCheckReasons) {
    TemporaererOrdner ordner;
    const std::string leer = basis::sha256Hex("");
    const std::string abc = basis::sha256Hex("abc");
    std::string abcGross = abc;
    std::transform(abcGross.begin(), abcGross.end(), abcGross.begin(), ::toupper);
    schreiben(ordner.datei("leer"), "");
    schreiben(ordner.datei("abc"), "abc");
    std::filesystem::create_directory(ordner.datei("ordner"));

    struct Fall {
        const char* name;
        std::string datei;
        BibliothekManifest manifest;
        std::optional<std::string> grund;
    };
    // Where the size is wrong the digest is right, so the size alone gives the reason, and the
    // text names the actual size before the expected one. An expected size of 0 is a real value,
    // met by an empty file. Digests in capitals do not match.
    const std::vector<Fall> faelle = {
        {"empty file with its check data", "leer", mitPruefdaten(0, leer), std::nullopt},
        {"empty file of another size", "leer", mitPruefdaten(4, leer), "Größe stimmt nicht (0 statt 4)"},
        {"three bytes where four belong", "abc", mitPruefdaten(4, abc), "Größe stimmt nicht (3 statt 4)"},
        {"right file", "abc", mitPruefdaten(3, abc), std::nullopt},
        {"digest in capitals", "abc", mitPruefdaten(3, abcGross), "Prüfsumme stimmt nicht"},
        {"other digest", "abc", mitPruefdaten(3, leer), "Prüfsumme stimmt nicht"},
        {"folder in place of the file", "ordner", mitPruefdaten(3, abc), "nicht lesbar"},
        {"nothing there", "fehlt", mitPruefdaten(3, abc), "Datei fehlt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.manifest.pruefen(ordner.datei(f.datei)), f.grund);
        EXPECT_EQ(f.manifest.passt(ordner.datei(f.datei)), f.grund);
    }
}

TEST(BibliothekManifest, FileWithoutReadPermissionIsUnreadable) {
    // Root is not bound by permission bits, so the file would be read and found correct.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TemporaererOrdner ordner;
    schreiben(ordner.datei("gesperrt"), "abc");
    std::filesystem::permissions(ordner.datei("gesperrt"), std::filesystem::perms::none);
    // Size and digest are the right ones, which leaves the missing permission as the only reason
    // to fail.
    EXPECT_EQ(mitPruefdaten(3, basis::sha256Hex("abc")).pruefen(ordner.datei("gesperrt")), "nicht lesbar");
}

TEST(BibliothekManifest, DigestOfAFileLargerThanOneChunk) {
    TemporaererOrdner ordner;
    // 4 << 20 is 4194304 bytes, and three more leave a short tail after the last full chunk. Its
    // final "y" differs from all other bytes, so hashing stale buffer content in place of the tail
    // would change the digest.
    std::string inhalt((std::size_t{4} << 20) + 3, 'x');
    inhalt[inhalt.size() - 1] = 'y';
    schreiben(ordner.datei("gross"), inhalt);
    const auto summe = BibliothekManifest::dateiPruefsumme(ordner.datei("gross"));
    EXPECT_EQ(summe.bytes, inhalt.size());
    EXPECT_EQ(summe.hex, basis::sha256Hex(inhalt));
    EXPECT_EQ(BibliothekManifest::dateiPruefsummeHex(ordner.datei("gross")), summe.hex);
    EXPECT_THROW(BibliothekManifest::dateiPruefsumme(ordner.datei("fehlt")), std::system_error);
}

TEST(BibliothekManifest, VersionNumbers) {
    // Empty parts are skipped, while a part that is no number counts as 0: "1..10.x" gives 1, 10,
    // 0. A sign is accepted, but a leading blank or a value beyond 64 bits makes the part 0.
    EXPECT_EQ(BibliothekManifest::versionsteile("1..10.x"), (std::vector<std::int64_t>{1, 10, 0}));
    EXPECT_EQ(BibliothekManifest::versionsteile(".2.+3.-4. 5"), (std::vector<std::int64_t>{2, 3, -4, 0}));
    EXPECT_EQ(BibliothekManifest::versionsteile("99999999999999999999"), (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(BibliothekManifest::versionsteile("").empty());

    struct Fall {
        const char* a;
        const char* b;
        bool neuer;
    };
    // Parts compare as numbers, so 10 beats 9, and missing parts count as 0, so neither of "1.0"
    // and "1" is newer. "1.2a" reads as 1.0 and is therefore below 1.1.
    const std::vector<Fall> faelle = {
        {"1.10", "1.9", true}, {"1.9", "1.10", false},  {"2", "1.9.9", true}, {"1.0", "1", false},
        {"1", "1.0", false},   {"1.2a", "1.1", false},  {"1.2a", "1", false}, {"", "0", false},
        {"0.0.1", "", true},   {"1.10", "1.10", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(BibliothekManifest::istNeuer(f.a, f.b), f.neuer) << f.a << " vs " << f.b;
    }
}
