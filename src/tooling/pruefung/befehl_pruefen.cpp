// The subcommand `pruefen`: the consistency check of one library file.
#include "tooling/befehl.h"
#include "tooling/optionen.h"
#include "tooling/pruefung/bestandspruefung.h"
#include "tooling/pruefung/pruefbericht.h"

namespace tooling {

namespace {

int pruefen(const std::vector<std::string>& argumente, std::ostream& aus) {
    // The file must come first, so a leading option means it was left out. This test also
    // guarantees that `begin() + 1` below is a valid position.
    if (argumente.empty() || argumente.front().starts_with("--")) throw Aufruffehler("DATEI fehlt");
    const std::filesystem::path datei = argumente.front();
    const auto optionen =
        optionenLesen({argumente.begin() + 1, argumente.end()}, {"--paket", "--manifest"}, {"--teilbestand"});
    std::optional<std::filesystem::path> paket, manifest;
    if (auto it = optionen.find("--paket"); it != optionen.end()) paket = it->second;
    if (auto it = optionen.find("--manifest"); it != optionen.end()) manifest = it->second;
    // `pruefe` looks at the package only while reading a manifest, so a package alone would go
    // unchecked without a word. A manifest alone is fine: its numbers are still compared.
    if (paket && !manifest) throw Aufruffehler("--paket braucht --manifest");
    // A file that is not there is a wrong call, as for every subcommand, not a finding.
    dateiVerlangen(datei, "Keine Bibliotheksdatei");
    if (paket) dateiVerlangen(*paket);
    if (manifest) dateiVerlangen(*manifest);
    const auto& proben = Bestandspruefung::stichproben();
    // With `--teilbestand` the samples are first narrowed to laws this file holds; otherwise a
    // sample whose law is missing counts against the library.
    const auto ergebnis = Bestandspruefung::pruefe(
        datei, paket, manifest,
        optionen.count("--teilbestand") ? Bestandspruefung::vorhandeneStichproben(datei, proben) : proben);
    befundeAusgeben(ergebnis, aus);
    // The findings are already printed, so a failed check differs from a passed one in its exit
    // code as well as its text.
    return ergebnis.istInOrdnung() ? fertig : fehlgeschlagen;
}

}  // namespace

// The error stream is not used: findings go to `aus`, and a wrong call leaves as an exception for
// the caller to report.
Befehl befehlPruefen() {
    return Befehl{
        .name = "pruefen",
        .zweck = "prüft eine Bibliothek (DATEI), mit --paket und --manifest auch das Paket gegen sein Manifest",
        .optionen =
            "  DATEI                  die Bibliothek, etwa bestand/normen.sqlite3 (Pflicht, zuerst)\n"
            "  --paket P              das gepackte Paket, gegen das Manifest geprüft\n"
            "  --manifest M           das Manifest bibliothek.json\n"
            "  --teilbestand          Stichproben von Gesetzen, die der Bestand nicht hat, entfallen\n",
        .ausfuehren = [](const std::vector<std::string>& argumente, std::ostream& aus,
                         std::ostream&) { return pruefen(argumente, aus); },
    };
}

}  // namespace tooling
