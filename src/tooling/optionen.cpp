/*
 * Splits a subcommand's arguments into a map of options and checks single values and paths. What
 * is rejected leaves as Aufruffehler, with a message that quotes the argument, value or path.
 * optionenLesen checks only the form of the call; whether a value makes sense is for the other
 * functions, which do not touch the map.
 */
#include "tooling/optionen.h"

#include "basis/ganzzahl.h"
#include "library/anlagen_pruefung.h"
#include "tooling/befehl.h"

namespace tooling {

std::map<std::string, std::string> optionenLesen(const std::vector<std::string>& argumente,
                                                 const std::set<std::string, std::less<>>& mitWert,
                                                 const std::set<std::string, std::less<>>& schalter) {
    std::map<std::string, std::string> gelesen;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (!argument.starts_with("--")) throw Aufruffehler("Unerwartetes Argument: " + argument);
        const auto gleich = argument.find('=');
        // Without "=" gleich is npos and substr returns the whole argument, so both ways of
        // writing an option give the same name.
        const std::string name = argument.substr(0, gleich);
        if (schalter.contains(name)) {
            if (gleich != std::string::npos) throw Aufruffehler("Die Option " + name + " nimmt keinen Wert");
            // The entry itself shows that the switch was given; its text stays empty.
            gelesen[name].clear();
        } else if (mitWert.contains(name)) {
            if (gleich != std::string::npos) {
                // Only the first "=" separates: "--x=a=b" gives "a=b", and "--x=" gives an empty
                // value without an error.
                gelesen[name] = argument.substr(gleich + 1);
            } else if (i + 1 < argumente.size() && !argumente[i + 1].starts_with("--")) {
                // The increment also skips the value, which would otherwise be read as an option
                // next. A value that itself starts with "--" can only be given with "=".
                gelesen[name] = argumente[++i];
            } else {
                throw Aufruffehler("Der Option " + name + " fehlt ihr Wert");
            }
        } else {
            throw Aufruffehler("Unbekannte Option: " + name);
        }
    }
    return gelesen;
}

std::int64_t positiveZahl(std::string_view option, std::string_view wert) {
    const auto zahl = basis::ganzzahlLesen(wert);
    if (!zahl || *zahl < 1 || wert.starts_with('+'))
        throw Aufruffehler(std::string(option) + " braucht eine ganze Zahl ab 1, nicht \"" + std::string(wert) + "\"");
    return *zahl;
}

void basisAdressePruefen(std::string_view option, std::string_view wert) {
    if (!library::istHttpsAdresse(wert) || !wert.ends_with('/'))
        throw Aufruffehler(std::string(option) + " braucht eine https-Adresse mit \"/\" am Ende, nicht \"" +
                           std::string(wert) + "\"");
}

void ordnerVerlangen(std::string_view option, const std::filesystem::path& pfad) {
    // Climbs from the path to its nearest existing part. For a/b/c with only the folder a present,
    // c and b are not found and a ends the search; if a is a file, the call throws.
    for (std::filesystem::path teil = pfad; !teil.empty(); teil = teil.parent_path()) {
        std::error_code fehler;
        const auto status = std::filesystem::status(teil, fehler);
        // Tested before fehler, because a missing path may set the error code as well.
        if (status.type() == std::filesystem::file_type::not_found) {
            // A root is its own parent, so the loop would not end without this check.
            if (teil == teil.parent_path()) return;
            continue;
        }
        // A part that cannot be looked at is left to the step that uses the folder.
        if (fehler || std::filesystem::is_directory(status)) return;
        throw Aufruffehler(std::string(option) + " " + pfad.string() + ": " +
                           (teil == pfad ? std::string("eine Datei") : teil.string() + " ist eine Datei") +
                           ", kein Ordner");
    }
}

void dateiVerlangen(const std::filesystem::path& pfad, std::string_view meldung) {
    std::error_code kein;
    // With the error code, a path that cannot be looked at counts as no file and gives the same
    // Aufruffehler rather than a filesystem exception.
    if (!std::filesystem::is_regular_file(pfad, kein)) throw Aufruffehler(std::string(meldung) + ": " + pfad.string());
}

}  // namespace tooling
