/*
 * Runs the import over all chosen documents and reports what became of each. Workers read and
 * parse files ahead through `vorlesen`, and the results are handed to one step that imports,
 * counts and prints progress. A failed document is noted and the run goes on, but the
 * reconciliation of vanished laws then does not take place. The whole loop and the reconciliation
 * share one outer savepoint, with a further one for each document.
 */
#include "tooling/import/bund_lauf.h"

#include <exception>

#include "basis/dateien.h"
#include "tooling/import/vorauslesen.h"

namespace tooling {

// Either `lesefehler` is set and `leser` stays null, or the parser is there with its evaluation;
// the caller must look at `lesefehler` first.
Vorgelesen vorlesen(const std::filesystem::path& datei) {
    Vorgelesen vorgelesen;
    auto daten = basis::dateiLesen(datei);
    if (!daten) {
        vorgelesen.lesefehler = "nicht lesbar";
        return vorgelesen;
    }
    vorgelesen.leser = std::make_unique<GIIXMLParser>(std::move(*daten));
    vorgelesen.auswertung = vorgelesen.leser->auswerten();
    return vorgelesen;
}

BundLaufBericht bundLaufen(library::GesetzImporter& importer, const Dokumentauswahl& auswahl,
                           const BundLaufEinstellungen& einstellungen, const DokumentImport& importieren,
                           const Abgleich& abgleichen, std::ostream& fehler) {
    BundLaufBericht bericht;
    // Counter and list grow together here, so the count always matches the documents listed.
    const auto uebersprungen = [&](const std::filesystem::path& pfad, const std::string& art, const std::string& grund) {
        ++bericht.uebersprungen;
        bericht.uebersprungeneDokumente.push_back({pfad, art, grund});
        if (einstellungen.uebersprungeneNennen) fehler << "Übersprungen: " << pfad.string() << " — " << grund << "\n";
    };
    // Older versions were sorted out beforehand: they count as skipped but not as read.
    for (const auto& [pfad, grund] : auswahl.uebersprungen) uebersprungen(pfad, "ältere Fassung eines Dokuments", grund);

    const auto& dokumente = auswahl.lesen;
    auto letzteMeldung = std::chrono::steady_clock::now();
    const auto fortschritt = [&](std::size_t erledigt) {
        const auto jetzt = std::chrono::steady_clock::now();
        // The clock starts with the run, so one shorter than the interval prints no progress.
        if (jetzt - letzteMeldung < einstellungen.fortschritt) return;
        letzteMeldung = jetzt;
        fehler << "Bundesrecht: " << erledigt << " von " << dokumente.size() << " Dokumenten, " << bericht.normen
               << " Normen\n"
               << std::flush;
    };
    const auto fehlschlag = [&](const BundDokument& dokument, const std::string& grund) {
        ++bericht.fehlgeschlagen;
        fehler << "Fehlgeschlagen: " << dokument.pfad.string() << " — " << grund << "\n";
    };

    try {
        importer.mitSicherungspunkt([&] {
            // The second function uses `bericht` and the importer without a lock and takes `i + 1`
            // as the number done, so it relies on getting the results one at a time and in order.
            vorauslesen<Vorgelesen>(
                dokumente.size(), einstellungen.threads, [&](std::size_t i) { return vorlesen(dokumente[i].pfad); },
                [&](std::size_t i, Vorgelesen&& vorgelesen) {
                    const BundDokument& dokument = dokumente[i];
                    // Counts failed and skipped documents as well: ten files with one unreadable
                    // give 10 read and 1 failed.
                    ++bericht.gelesen;
                    if (vorgelesen.lesefehler) {
                        fehlschlag(dokument, *vorgelesen.lesefehler);
                    } else if (const auto& xml = vorgelesen.leser->fehler(); !vorgelesen.leser->xmlGueltig() && xml) {
                        fehlschlag(dokument, "kein wohlgeformtes XML, Zeile " + std::to_string(xml->zeile) +
                                                 ", Spalte " + std::to_string(xml->spalte) + ": " + xml->text);
                    } else {
                        try {
                            // The `try` lies outside the savepoint, so an exception leaves the
                            // savepoint before it is caught and the run continues with the next
                            // document.
                            const auto ergebnis = importer.mitSicherungspunkt(
                                [&] { return importieren(importer, dokument, std::move(vorgelesen)); });
                            // Reached only when the savepoint has closed normally, so a failed
                            // document adds no norms.
                            bericht.normen += ergebnis.normen;
                            if (!ergebnis.uebersprungen.empty())
                                uebersprungen(dokument.pfad, ergebnis.uebersprungen, ergebnis.uebersprungen);
                        } catch (const std::exception& e) {
                            fehlschlag(dokument, e.what());
                        }
                    }
                    fortschritt(i + 1);
                });
            // Comes after the loop because the set of laws written in this run must be complete by
            // then.
            if (bericht.fehlgeschlagen == 0) {
                abgleichen(importer, importer.bundKuerzelDesLaufs);
                bericht.abgeglichen = true;
            } else {
                // A run that lost documents would mark every law they hold as vanished.
                fehler << "Kein Abgleich verschwundener Gesetze: " << bericht.fehlgeschlagen
                       << " Dokument(e) fehlgeschlagen\n";
            }
        });
    } catch (...) {
        // The run is ended on both ways out, here and below, each time after the outer savepoint
        // has been left.
        importer.laufBeenden();
        throw;
    }
    importer.laufBeenden();
    return bericht;
}

}  // namespace tooling
