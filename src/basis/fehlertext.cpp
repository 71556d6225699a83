/*
 * Turns exceptions into German one-line messages of the form \"operation: path (cause)\". The
 * exception's type decides how its text is taken apart: the operation is cut out of what() and the
 * cause is worded anew from the error code, so the system's own message does not appear twice.
 * Exceptions that carry no code keep their text as it is.
 */
#include "basis/fehlertext.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

namespace basis {
namespace {

// The operations the standard library names in its file-system errors; ours are German already.
constexpr std::pair<std::string_view, std::string_view> vorgaenge[] = {
    {"cannot create directories", "Ordner nicht anzulegen"},
    {"cannot create directory", "Ordner nicht anzulegen"},
    {"directory iterator cannot open directory", "Ordner nicht zu lesen"},
    {"recursive directory iterator cannot open directory", "Ordner nicht zu lesen"},
    {"directory iterator cannot advance", "Ordner nicht zu lesen"},
    {"recursive directory iterator cannot advance", "Ordner nicht zu lesen"},
    {"cannot rename", "Nicht umzubenennen"},
    {"cannot copy file", "Datei nicht zu kopieren"},
    {"cannot copy", "Nicht zu kopieren"},
    {"cannot remove", "Nicht zu entfernen"},
    {"cannot remove all", "Nicht zu entfernen"},
    {"cannot get file size", "Dateigröße nicht zu ermitteln"},
    {"cannot resize file", "Dateigröße nicht zu ändern"},
    {"cannot make absolute path", "Pfad nicht aufzulösen"},
    {"cannot make canonical path", "Pfad nicht aufzulösen"},
    {"cannot get file status", "Datei nicht zu prüfen"},
    {"cannot check if file is empty", "Datei nicht zu prüfen"},
    {"cannot determine if file is empty", "Datei nicht zu prüfen"},
    {"cannot set permissions", "Rechte nicht zu setzen"},
};

// The operation a file-system error was given: libstdc++'s what() is
// "filesystem error: <operation>: <message> [<path>] [<path>]".
std::string vorgang(const std::filesystem::filesystem_error& e) {
    // A view into the exception's own text, so nothing is copied until the result is built.
    std::string_view text = e.what();
    constexpr std::string_view vorsatz = "filesystem error: ";
    if (text.starts_with(vorsatz)) text.remove_prefix(vorsatz.size());
    const std::string meldung = ": " + e.code().message();
    // Cutting at the message also drops the paths behind it: \"filesystem error: cannot rename:
    // Permission denied [/a] [/b]\" becomes \"cannot rename\". If the message is not found, the
    // text stays whole.
    if (const auto ende = text.find(meldung); ende != std::string_view::npos) text = text.substr(0, ende);
    for (const auto& [englisch, deutsch] : vorgaenge) {
        // The match is exact, so \"cannot remove all\" is not caught by the entry for \"cannot
        // remove\".
        if (text == englisch) return std::string(deutsch);
    }
    // English operations missing from the table get a general word; what remains, such as the
    // German texts this program throws, passes unchanged.
    if (text.starts_with("cannot ") || text.find("iterator") != std::string_view::npos) return "Dateisystemfehler";
    return std::string(text);
}

}  // namespace

std::string fehlerursache(int errnoWert) {
    switch (errnoWert) {
        case EACCES:
        case EPERM:
            return "Keine Berechtigung";
        case EROFS:
            return "Dateisystem nur lesbar";
        case ENOENT:
            return "Nicht vorhanden";
        case ENOTDIR:
            return "Kein Ordner";
        case EISDIR:
            return "Ist ein Ordner";
        case EEXIST:
            return "Schon vorhanden";
        case ENOTEMPTY:
            return "Ordner nicht leer";
        case ENOSPC:
            return "Kein Platz mehr auf dem Datenträger";
        case EDQUOT:
            return "Speicherkontingent erschöpft";
        case EFBIG:
            return "Datei zu groß";
        case EXDEV:
            return "Anderes Dateisystem";
        case ENAMETOOLONG:
            return "Name zu lang";
        case ELOOP:
            return "Zu viele symbolische Verknüpfungen";
        case EMFILE:
        case ENFILE:
            return "Zu viele offene Dateien";
        case EIO:
            return "Ein-/Ausgabefehler";
        case EBUSY:
            return "Belegt";
        case EBADMSG:
            return "Fehlerhafter Inhalt";
        case EINVAL:
            return "Ungültiger Wert";
        default:
            // Codes without wording keep their number, so the cause can still be looked up.
            return "Systemfehler " + std::to_string(errnoWert);
    }
}

std::string fehlerursache(std::error_code fehler) {
    // In these two categories the value is an errno number. Another category numbers its errors
    // its own way, and the switch would misname them, so its own message is used.
    if (fehler.category() == std::generic_category() || fehler.category() == std::system_category())
        return fehlerursache(fehler.value());
    return fehler.message();
}

std::string fehlertext(const std::exception& e) {
    // filesystem_error derives from system_error, so it has to be tested first or its paths would
    // be lost. A failed rename from /a to /b for lack of permission reads \"Nicht umzubenennen: /a
    // → /b (Keine Berechtigung)\".
    if (const auto* datei = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        std::string text = vorgang(*datei);
        if (!datei->path1().empty()) text += ": " + datei->path1().string();
        if (!datei->path2().empty()) text += " → " + datei->path2().string();
        return text + " (" + fehlerursache(datei->code()) + ")";
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
        // what() is "<text>: <message>".
        std::string_view text = system->what();
        // The message is removed only from the end, so colons within the text survive: \"Sperre
        // nicht zu bekommen: /x: Input/output error\" becomes \"Sperre nicht zu bekommen: /x
        // (Ein-/Ausgabefehler)\".
        if (const auto meldung = ": " + system->code().message(); text.ends_with(meldung))
            text.remove_suffix(meldung.size());
        return std::string(text) + " (" + fehlerursache(system->code()) + ")";
    }
    return e.what();
}

}  // namespace basis
