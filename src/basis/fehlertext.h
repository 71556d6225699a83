#pragma once
// German texts for what the system reports: the cause behind an error code, and a file-system
// error as one line that names the path, instead of the standard library's English wording.

#include <exception>
#include <string>
#include <system_error>

namespace basis {

// "Keine Berechtigung", "Kein Ordner", "Nicht vorhanden", …; an error the table does not know
// is "Systemfehler N".
std::string fehlerursache(std::error_code fehler);
std::string fehlerursache(int errnoWert);

// A file-system error as "<Vorgang>: <Pfad>[ → <Pfad 2>] (<Ursache>)", a system error as
// "<Text> (<Ursache>)", anything else as its own text.
std::string fehlertext(const std::exception& e);

}  // namespace basis
