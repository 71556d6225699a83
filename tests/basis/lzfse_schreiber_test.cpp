/*
 * Packs inputs and checks the stream in three ways: against stored streams of the reference
 * encoder, by the kind of its first block and its size, and by decoding it again. The input goes
 * in whole, in pieces through a Schreiber, or from file to file. A Schreiber takes pieces until
 * abschliessen, which writes the end mark; after that it refuses more.
 */
#include "basis/lzfse_schreiber.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "basis/dateien.h"
#include "basis/lzfse.h"
#include "basis/uuid.h"
#include "lzfse_beispiele.h"
#include "testhilfe/testdaten.h"

namespace {

TEST(LzfseSchreiber, GibtDieGespeichertenStroemeDesReferenzkodierersByteFuerByteWieder) {
    for (const char* name : {"empty.bin", "one_byte.bin", "seven_bytes.bin"}) {
        const auto original = basis::dateiLesen(beispiele() / name);
        const auto strom = basis::dateiLesen(beispiele() / (std::string(name) + ".lzfse"));
        // Stops the test before the two optionals are dereferenced.
        ASSERT_TRUE(original && strom) << name;
        EXPECT_EQ(basis::lzfse::verpacken(*original), *strom) << name;
    }
}

std::string zufall(std::size_t n) {
    // The fixed seed gives the same bytes on each run. Each call starts over, so a shorter result
    // is the beginning of a longer one.
    std::mt19937 zufall(31);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(zufall());
    return s;
}

std::string wiederholt(std::string_view text, int mal) {
    std::string s;
    for (int i = 0; i < mal; ++i) s += text;
    return s;
}

std::string testdatei(const std::filesystem::path& pfad) {
    auto inhalt = basis::dateiLesen(pfad);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. A missing file marks
    // the test as failed and goes on as an empty input.
    EXPECT_TRUE(inhalt) << pfad;
    return inhalt.value_or("");
}

// Each input, packed, decodes to itself; its first block is of the kind that pays for it.
TEST(LzfseSchreiber, JedeEingabeKommtUnveraendertZurueck) {
    const std::filesystem::path gii = testhilfe::testdaten("gii");
    struct Fall {
        const char* name;
        std::string daten;
        const char* ersterBlock;
        double hoechstensAnteil;  // of the input's size, the stream's at most
    };
    const std::vector<Fall> faelle = {
        {"leer", "", "bvx-", 2.0},
        {"1 Byte", "x", "bvx-", 14.0},
        {"7 Bytes", "BGB 823", "bvx-", 3.0},
        {"4 KiB eines Bytes", std::string(4096, 'a'), "bvx2", 0.2},
        {"Text unter 4 KiB", testdatei(beispiele() / "small_text_lt4096.txt"), "bvxn", 0.6},
        {"Zufall", zufall(300000), "bvx-", 1.001},
        {"Zufall unter 4 KiB", zufall(3000), "bvx-", 1.01},
        // Its block opens with literals alone, before the block has any distance.
        {"Zufall, dann Text", zufall(1000) + wiederholt("Der Schaden ist zu ersetzen. ", 400), "bvx2", 0.15},
        {"Nullen", std::string(5'000'000, '\0'), "bvx2", 0.001},
        {"XML", testdatei(gii / "bgb_BJNR001950896_2023-12-31.xml"), "bvx2", 0.2},
        {"Text und Zufall", testdatei(beispiele() / "german_legal_repeated_100KiB.txt") + zufall(70000) +
                                testdatei(gii / "gg_BJNR000010949_2022-12-27.xml"),
         "bvx2", 0.8},
    };
    for (const Fall& fall : faelle) {
        const std::string gepackt = basis::lzfse::verpacken(fall.daten);
        EXPECT_EQ(gepackt.substr(0, 4), fall.ersterBlock) << fall.name;
        EXPECT_EQ(gepackt.substr(gepackt.size() - 4), "bvx$") << fall.name;
        // The 12 bytes are the frame of a stored block: magic, size and end mark of four bytes
        // each. The empty input may therefore take exactly 12, whatever its factor, and the
        // 5000000 zeros at most 5012.
        EXPECT_LE(double(gepackt.size()), fall.hoechstensAnteil * double(fall.daten.size()) + 12) << fall.name;
        EXPECT_TRUE(basis::lzfse::dekodieren(gepackt, reichlich) == fall.daten) << fall.name;
    }
}

TEST(LzfseSchreiber, SchrittgroesseUndStueckelungAendernNurDieBloecke) {
    std::string daten;
    for (int i = 0; i < 3000; ++i) daten += "§ " + std::to_string(i) + " Wer vorsätzlich … ";
    // The right side is built first, so the copy is of the text's beginning. It lands behind the
    // noise, some 90 KB after its source, and gives matches that reach far back across blocks.
    daten += zufall(5000) + daten.substr(0, 20000);
    // The last two sizes are the borders: a step that ends exactly with the data, and one that is
    // never filled before abschliessen.
    for (std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, daten.size(), daten.size() + 1}) {
        std::ostringstream strom;
        basis::lzfse::Schreiber schreiber(strom, block);
        // Pieces of changing size, so that steps end inside and between them.
        for (std::size_t i = 0, n = 1; i < daten.size(); i += n, n = n * 3 % 1001 + 1) {
            // The pieces are 1, 4, 13, 40, 121, 364, 92 bytes and so on. The "+ 1" keeps the size
            // from becoming 0, which would never end the loop, and substr shortens the last piece.
            schreiber.schreiben(std::string_view(daten).substr(i, n));
        }
        schreiber.abschliessen();
        const std::string gepackt = std::move(strom).str();
        EXPECT_EQ(gepackt.substr(gepackt.size() - 4), "bvx$");
        // Steps of 1 or 7 bytes leave little to compress, so there only the way back is checked.
        if (block >= 4096) {
            EXPECT_LT(gepackt.size(), daten.size() / 4) << block;
        }
        EXPECT_TRUE(basis::lzfse::dekodieren(gepackt, reichlich) == daten) << block;
    }
}

TEST(LzfseSchreiber, NachDemAbschlussNichtsMehr) {
    std::ostringstream strom;
    basis::lzfse::Schreiber schreiber(strom);
    schreiber.abschliessen();
    // A second call must add nothing: the stream below has one end mark.
    schreiber.abschliessen();
    // The length of 12 is given because the size field is four zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(strom.str(), std::string("bvx-\0\0\0\0bvx$", 12));
    EXPECT_THROW(schreiber.schreiben("x"), std::logic_error);
    EXPECT_THROW(basis::lzfse::Schreiber(strom, 0), std::invalid_argument);
}

TEST(LzfseSchreiber, VerpacktEineDatei) {
    const auto ordner = std::filesystem::temp_directory_path() / ("tessaluma-lzfse-" + basis::neueUuid());
    std::filesystem::create_directories(ordner);
    // Three full blocks and a rest of 17 bytes, so the file's end falls inside a step.
    const std::string daten(3 * basis::lzfse::Schreiber::standardBlock + 17, 'x');
    basis::dateiAtomarSchreiben(ordner / "a.bin", daten);
    basis::lzfse::dateiVerpacken(ordner / "a.bin", ordner / "a.bin.lzfse");
    EXPECT_EQ(basis::lzfse::dekodieren(*basis::dateiLesen(ordner / "a.bin.lzfse"), reichlich), daten);
    EXPECT_THROW(basis::lzfse::dateiVerpacken(ordner / "fehlt.bin", ordner / "b.lzfse"),
                 std::filesystem::filesystem_error);
    // Here the source is fine and the target's folder is missing.
    EXPECT_THROW(basis::lzfse::dateiVerpacken(ordner / "a.bin", ordner / "kein" / "b.lzfse"),
                 std::filesystem::filesystem_error);
    std::filesystem::remove_all(ordner);
}

}  // namespace
