/*
 * Starts the command line driver with complete argument lists and checks its return value, its
 * normal output and its error text. Help has to come on the normal output with 0, for the driver
 * itself as well as for a subcommand. A wrong call has to end with 2, print nothing on the normal
 * output and name the cause in the error text. Expected texts are searched for as parts, so the
 * wording around them is free.
 */
#include "tooling/treiber.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/treiberlauf.h"

namespace {

using Lauf = testhilfe::Treiberlauf;
using testhilfe::treiberStarten;

// A folder that exists, so that a case fails because of the option it is about and not because of
// a missing `--xml` folder.
const std::string vorhanden = std::filesystem::temp_directory_path().string();

}  // namespace

TEST(Treiber, HelpListsSubcommandsOptionsDefaultsAndExitCodes) {
    const Lauf lauf = treiberStarten({"--help"});
    EXPECT_EQ(lauf.rueckgabe, 0);
    for (const char* teil : {"bauen", "--quellen", "--xml", "--bestand", "Vorgabe: ./bestand", "--herkunft-basis",
                             "--portal-url", "Vorgabe: https://www.gesetze-im-internet.de/", "--threads",
                             "Vorgabe: Anzahl der Kerne", "Rückgabewerte:", "  0  fertig", "  1  ", "  2  "})
        EXPECT_NE(lauf.aus.find(teil), std::string::npos) << teil;
    EXPECT_TRUE(lauf.fehler.empty());

    const Lauf bauen = treiberStarten({"bauen", "--help"});
    EXPECT_EQ(bauen.rueckgabe, 0);
    EXPECT_NE(bauen.aus.find("--herkunft-basis"), std::string::npos);
}

TEST(Treiber, WrongCallsExitWithTwoAndSayWhy) {
    const testhilfe::TemporaererOrdner ordner;
    // A regular file where a folder is expected. The cases use it directly as `--bestand` and
    // `--ziel`, and as the parent of a folder still to be made.
    const std::string datei = ordner.datei("datei.txt");
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the driver looks at it.
    std::ofstream(datei) << "x";
    // Each case has one error that must be reported. After `--threads`, the following `--bestand`
    // must not be taken as its value. The call with "überzählig" also lacks `--xml`, but the
    // unexpected argument is what has to be named.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{}, "Aufruf:"},
        {{"backen"}, "Unbekannter Befehl: backen"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--schnell"}, "Unbekannte Option: --schnell"},
        {{"bauen", "--quellen", "bund", "--xml"}, "Der Option --xml fehlt ihr Wert"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--threads", "--bestand", "b"}, "--threads fehlt ihr Wert"},
        {{"bauen", "--xml", vorhanden}, "--quellen fehlt"},
        {{"bauen", "--quellen", "bund"}, "--xml fehlt"},
        {{"bauen", "--quellen", "lbw", "--xml", vorhanden}, "Quelle \"lbw\""},
        {{"bauen", "--quellen", "bund,lby", "--xml", vorhanden}, "Quelle \"lby\""},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden + "/gibt-es-nicht-4711"}, "Ordner fehlt: "},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--threads", "0"}, "--threads braucht"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--threads", "zwei"}, "--threads braucht"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--portal-url", "http://www.gesetze-im-internet.de/"},
         "--portal-url braucht"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--herkunft-basis", "https://www.gesetze-im-internet.de"},
         "--herkunft-basis braucht"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--herkunft-basis=https:///"}, "--herkunft-basis braucht"},
        {{"bauen", "--quellen", "bund", "überzählig"}, "Unerwartetes Argument: überzählig"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--bestand", datei},
         "--bestand " + datei + ": eine Datei, kein Ordner"},
        {{"bauen", "--quellen", "bund", "--xml", vorhanden, "--bestand", datei + "/bestand"},
         "--bestand " + datei + "/bestand: " + datei + " ist eine Datei, kein Ordner"},
        {{"paket", "--bestand", vorhanden, "--ziel", datei}, "--ziel " + datei + ": eine Datei, kein Ordner"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = treiberStarten(fall.argumente);
        // Prints the expected message, which tells the cases apart when one fails.
        EXPECT_EQ(lauf.rueckgabe, 2) << fall.meldung;
        EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
        EXPECT_TRUE(lauf.aus.empty()) << lauf.aus;
    }
}
