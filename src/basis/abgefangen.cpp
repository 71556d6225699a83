/*
 * Writes failure lines to standard error and rethrows the exception in flight to read its text;
 * without one, that rethrow ends the program.
 */
#include "basis/abgefangen.h"

#include <cstdio>

namespace basis {

void fehlerZeile(std::string_view zeile) {
    std::string ausgabe(zeile);
    ausgabe += '\n';
    std::fwrite(ausgabe.data(), 1, ausgabe.size(), stderr);
    std::fflush(stderr);
}

std::string ausnahmeGrund() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unbekannter Fehler";
    }
}

}  // namespace basis
