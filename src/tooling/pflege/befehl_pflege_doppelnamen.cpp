// `pflege doppelnamen DATEI [--anwenden]`: law names of one source with identical wording.
#include "library/bibliothek_stand.h"
#include "tooling/befehl.h"
#include "tooling/pflege/befehl_pflege.h"
#include "tooling/pflege/bereinigung.h"

namespace tooling {

Pflegearbeit pflegeDoppelnamen() {
    return Pflegearbeit{
        .name = "doppelnamen",
        .zweck = "nennt Gesetzesnamen einer Quelle mit gleichem Wortlaut: welcher bleibt und welche Alias werden",
        .optionen = "      --anwenden              setzt die entschiedenen Fälle um (Vorgabe: nur nennen)\n",
        .schalter = {"--anwenden"},
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
                // The plan is complete before anything is printed or changed, so the listing is
                // the same with and without --anwenden.
                const auto plan = Bereinigung::plane(aufruf.datei);
                for (const auto& fall : plan.faelle) {
                    aus << library::BibliothekStand::quellenName(fall.quelle) << ": " << fall.auffangname << " → "
                        << fall.behalten << " (" << fall.grund << ", " << fall.normen << " Normen)\n";
                }
                for (const auto& unklar : plan.unklar) {
                    aus << library::BibliothekStand::quellenName(unklar.quelle) << ": unklar: ";
                    // The separator goes before every name but the first: three names give "A = B
                    // = C".
                    for (std::size_t i = 0; i < unklar.kuerzel.size(); ++i)
                        aus << (i ? " = " : "") << unklar.kuerzel[i];
                    aus << " (" << unklar.normen << " Normen)\n";
                }
                // Without the switch the run ends here as a success, even when cases were found.
                // The summary goes to `fehler`, which leaves `aus` with nothing but the list.
                if (!aufruf.optionen.contains("--anwenden")) {
                    fehler << plan.faelle.size() << " Fälle, " << plan.unklar.size()
                           << " unklare Gruppen; umgesetzt wird nur mit --anwenden\n";
                    return fertig;
                }
                // Only the decided cases just listed are passed on; unclear groups stay as they
                // are. If a case throws, the totals below are not printed, although the cases
                // applied before it are kept.
                const auto ergebnis = Bereinigung::wendeAn(plan.faelle, aufruf.datei);
                aus << "Aliase gesetzt: " << ergebnis.aliase << ", Normen entfernt: " << ergebnis.entfernt << "\n";
                return fertig;
            },
    };
}

}  // namespace tooling
