/*
 * Turns a command line into one subcommand call and an exit code. The first argument is either a
 * help word or a name looked up in `befehle()`; the remaining ones go to the entry's `ausfuehren`,
 * whose return value is passed on. Exceptions from the lookup and from the subcommand end in the
 * same two handlers, which print one message to `fehler` and choose the code.
 */
#include "tooling/treiber.h"

#include <algorithm>
#include <exception>

#include "basis/fehlertext.h"

namespace tooling {
namespace {

constexpr const char* programm = "ZeduviRerivodoro";

bool istHilfe(const std::string& argument) {
    return argument == "--help" || argument == "-h" || argument == "hilfe";
}

void uebersicht(std::ostream& aus) {
    aus << "Aufruf: " << programm << " BEFEHL [OPTIONEN]\n"
        << "        " << programm << " BEFEHL --help\n\n"
        << "Baut die Gesetzesbibliothek aus den XML-Dokumenten des Bundesportals.\n\n"
        << "Befehle:\n";
    // Two passes, so that the short list of commands stays together ahead of the longer option
    // texts.
    for (const auto& befehl : befehle()) aus << "  " << befehl.name << "\n      " << befehl.zweck << "\n";
    for (const auto& befehl : befehle()) aus << "\nOptionen von " << befehl.name << ":\n" << befehl.optionen;
    aus << "\nRückgabewerte:\n"
        << "  0  fertig\n"
        << "  1  ein Dokument ist fehlgeschlagen, eine Quelle blieb ohne Ergebnis, oder eine Pflegearbeit ist\n"
        << "     fehlgeschlagen (ihre Datei bleibt dann unverändert)\n"
        << "  2  falscher Aufruf (unbekannte Option, fehlender Wert, ungültige Adresse, fehlender Ordner,\n"
        << "     ein Bestand ohne Quelldateien)\n";
}

}  // namespace

int treiber(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    try {
        if (argumente.empty()) {
            // A missing command is an error, so the overview goes to `fehler`; help that was asked
            // for goes to `aus`.
            uebersicht(fehler);
            return falscherAufruf;
        }
        if (istHilfe(argumente.front())) {
            uebersicht(aus);
            return fertig;
        }
        const auto& alle = befehle();
        const auto befehl =
            std::find_if(alle.begin(), alle.end(), [&](const Befehl& b) { return b.name == argumente[0]; });
        if (befehl == alle.end()) throw Aufruffehler("Unbekannter Befehl: " + argumente[0]);
        const std::vector<std::string> rest(argumente.begin() + 1, argumente.end());
        // One help flag anywhere after the command wins over the other arguments, and nothing is
        // run. The word "hilfe" counts only in first place; here it is passed on.
        if (std::any_of(rest.begin(), rest.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })) {
            aus << "Aufruf: " << programm << " " << befehl->name << " [OPTIONEN]\n\n"
                << befehl->zweck << "\n\nOptionen:\n"
                << befehl->optionen;
            return fertig;
        }
        return befehl->ausfuehren(rest, aus, fehler);
    } catch (const Aufruffehler& e) {
        // Also reached when the subcommand itself throws an `Aufruffehler`.
        fehler << programm << ": " << e.what() << "\nHilfe: " << programm << " --help\n";
        return falscherAufruf;
    } catch (const std::exception& e) {
        fehler << programm << ": Fehler: " << basis::fehlertext(e) << "\n";
        return fehlgeschlagen;
    }
}

}  // namespace tooling
