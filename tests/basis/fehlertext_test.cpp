// What the system reports, as the German line a user reads: the operation, the path and the cause.
#include "basis/fehlertext.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "testhilfe/temporaerer_ordner.h"

namespace {

namespace fs = std::filesystem;

// Runs the step and translates whatever it throws. A step that throws nothing yields a text that
// no case expects, so it fails as a mismatch instead of passing unnoticed.
std::string textVon(const std::function<void()>& schritt) {
    try {
        schritt();
    } catch (const std::exception& e) {
        return basis::fehlertext(e);
    }
    return "(kein Fehler)";
}

// Each case throws a real or a hand-made error and compares the whole line. The cause is put in
// German from the error code, as EACCES becomes "Keine Berechtigung"; a number without a known
// text, such as 4095, is shown itself. An exception without a code keeps its own text.
TEST(Fehlertext, NenntVorgangPfadUndUrsacheAufDeutsch) {
    const testhilfe::TemporaererOrdner ordner;
    const fs::path datei = ordner.pfad() / "datei.txt";
    // The temporary stream is closed at the end of the statement. That the path is now a file is
    // what makes both create_directories steps fail.
    std::ofstream(datei) << "x";
    const fs::path fehlt = ordner.pfad() / "fehlt";
    // The steps capture the paths by reference and run in the loop below, while the paths still
    // exist.
    const struct {
        const char* fall;
        std::function<void()> schritt;
        std::string erwartet;
    } faelle[] = {
        {"Ordner an der Stelle einer Datei", [&] { fs::create_directories(datei); },
         "Ordner nicht anzulegen: " + datei.string() + " (Kein Ordner)"},
        {"Ordner unter einer Datei", [&] { fs::create_directories(datei / "unter"); },
         "Ordner nicht anzulegen: " + (datei / "unter").string() + " (Kein Ordner)"},
        {"fehlender Ordner", [&] { fs::directory_iterator{fehlt}; },
         "Ordner nicht zu lesen: " + fehlt.string() + " (Nicht vorhanden)"},
        {"Umbenennen", [&] { fs::rename(fehlt, datei); },
         "Nicht umzubenennen: " + fehlt.string() + " → " + datei.string() + " (Nicht vorhanden)"},
        {"eigener Vorgang",
         [&] {
             // A text that is not one of the standard library's own stays as the operation; only
             // path and cause are added.
             throw fs::filesystem_error("Datei nicht lesbar", datei, std::make_error_code(std::errc::io_error));
         },
         "Datei nicht lesbar: " + datei.string() + " (Ein-/Ausgabefehler)"},
        {"Systemfehler",
         [&] { throw std::system_error(EACCES, std::generic_category(), "Sperrdatei nicht zu öffnen: /x"); },
         "Sperrdatei nicht zu öffnen: /x (Keine Berechtigung)"},
        {"unbekannte Nummer", [&] { throw std::system_error(4095, std::generic_category(), "Schritt"); },
         "Schritt (Systemfehler 4095)"},
        {"anderer Fehler", [&] { throw std::runtime_error("LZFSE: Strom abgeschnitten"); },
         "LZFSE: Strom abgeschnitten"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(textVon(fall.schritt), fall.erwartet) << fall.fall;
}

}  // namespace
