#include "basis/lzfse_schreiber.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "basis/dateien.h"
#include "basis/lzfse.h"
#include "basis/uuid.h"

namespace {

const std::filesystem::path beispiele = std::filesystem::path(TESSALUMA_TESTDATEN) / "lzfse";
constexpr std::size_t reichlich = std::size_t{1} << 30;

TEST(LzfseSchreiber, GibtDieGespeichertenStroemeDesReferenzkodierersByteFuerByteWieder) {
    for (const char* name : {"empty.bin", "one_byte.bin", "seven_bytes.bin"}) {
        const auto original = basis::dateiLesen(beispiele / name);
        const auto strom = basis::dateiLesen(beispiele / (std::string(name) + ".lzfse"));
        ASSERT_TRUE(original && strom) << name;
        EXPECT_EQ(basis::lzfse::verpacken(*original), *strom) << name;
    }
}

TEST(LzfseSchreiber, TeiltInBloeckeUndDerDecoderLiestSieWieder) {
    std::string daten;
    for (int i = 0; i < 1000; ++i) daten += "§ " + std::to_string(i) + " Wer vorsätzlich … ";
    for (std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, daten.size(), daten.size() + 1}) {
        std::ostringstream strom;
        basis::lzfse::Schreiber schreiber(strom, block);
        // Pieces of changing size, so that buffered and direct blocks mix.
        for (std::size_t i = 0, n = 1; i < daten.size(); i += n, n = n * 3 % 101 + 1) {
            schreiber.schreiben(std::string_view(daten).substr(i, n));
        }
        schreiber.abschliessen();
        const std::string gepackt = std::move(strom).str();
        const std::size_t bloecke = (daten.size() + block - 1) / block;
        EXPECT_EQ(gepackt.size(), daten.size() + 8 * bloecke + 4) << block;
        EXPECT_EQ(gepackt.substr(0, 4), "bvx-");
        EXPECT_EQ(gepackt.substr(gepackt.size() - 4), "bvx$");
        EXPECT_EQ(basis::lzfse::dekodieren(gepackt, reichlich), daten) << block;
    }
}

TEST(LzfseSchreiber, NachDemAbschlussNichtsMehr) {
    std::ostringstream strom;
    basis::lzfse::Schreiber schreiber(strom);
    schreiber.abschliessen();
    schreiber.abschliessen();
    EXPECT_EQ(strom.str(), std::string("bvx-\0\0\0\0bvx$", 12));
    EXPECT_THROW(schreiber.schreiben("x"), std::logic_error);
    EXPECT_THROW(basis::lzfse::Schreiber(strom, 0), std::invalid_argument);
}

TEST(LzfseSchreiber, VerpacktEineDatei) {
    const auto ordner = std::filesystem::temp_directory_path() / ("tessaluma-lzfse-" + basis::neueUuid());
    std::filesystem::create_directories(ordner);
    const std::string daten(3 * basis::lzfse::Schreiber::standardBlock + 17, 'x');
    basis::dateiAtomarSchreiben(ordner / "a.bin", daten);
    basis::lzfse::dateiVerpacken(ordner / "a.bin", ordner / "a.bin.lzfse");
    EXPECT_EQ(basis::lzfse::dekodieren(*basis::dateiLesen(ordner / "a.bin.lzfse"), reichlich), daten);
    EXPECT_THROW(basis::lzfse::dateiVerpacken(ordner / "fehlt.bin", ordner / "b.lzfse"),
                 std::filesystem::filesystem_error);
    EXPECT_THROW(basis::lzfse::dateiVerpacken(ordner / "a.bin", ordner / "kein" / "b.lzfse"),
                 std::filesystem::filesystem_error);
    std::filesystem::remove_all(ordner);
}

}  // namespace
