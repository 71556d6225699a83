/*
 * Opens SQLite connections from file URIs with one common set of flags and a lock wait chosen by
 * the kind of access. The other openers for library files go through `oeffne` and differ in how
 * they treat failure: the reading one turns it into a null pointer, the writing one lets the
 * exception pass. The remaining helpers make texts literal for LIKE and GLOB, put error codes into
 * words and read columns without losing NULL.
 */
#include "basis/sqlite.h"

#include <sqlite3.h>

namespace basis {

std::string dateiUri(const std::filesystem::path& pfad, std::string_view parameter) {
    std::string out = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : pfad.string()) {
        // The percent sign must be escaped too, or SQLite would decode a file really named
        // "a%41.db" as "aA.db". "a?b#.db" becomes "file:a%3Fb%23.db".
        if (c == '?' || c == '#' || c == '%' || c < 0x20) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    // The parameters are appended as they are, so the caller must have encoded them.
    if (!parameter.empty()) {
        out += '?';
        out += parameter;
    }
    return out;
}

std::unique_ptr<SQLite::Database> oeffne(const std::filesystem::path& pfad, Zugriff zugriff) {
    // Without the URI flag SQLite would take "file:..." for a plain file name. The full mutex lets
    // threads share one connection, though not a transaction of their own.
    constexpr int immer = SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
    std::unique_ptr<SQLite::Database> db;
    switch (zugriff) {
        case Zugriff::lesen:
        case Zugriff::nachsehen:
            db = std::make_unique<SQLite::Database>(dateiUri(pfad, "mode=ro"), SQLITE_OPEN_READONLY | immer);
            break;
        case Zugriff::aendern:
            db = std::make_unique<SQLite::Database>(dateiUri(pfad), SQLITE_OPEN_READWRITE | immer);
            break;
        case Zugriff::anlegen:
            db = std::make_unique<SQLite::Database>(dateiUri(pfad), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | immer);
            break;
    }
    // In milliseconds; 0 makes SQLite report a lock without waiting.
    db->setBusyTimeout(zugriff == Zugriff::nachsehen ? 0 : 5000);
    return db;
}

std::unique_ptr<SQLite::Database> oeffneLesend(const std::filesystem::path& pfad) {
    std::error_code fehler;
    // With the error code this does not throw: an unreachable path counts as missing, as does a
    // folder.
    if (!std::filesystem::is_regular_file(pfad, fehler)) return nullptr;
    try {
        // SQLite reads the file's content only with the first statement, so a file that is no
        // database can still open here and fail later.
        return oeffne(pfad, Zugriff::lesen);
    } catch (const SQLite::Exception&) {
        return nullptr;
    }
}

std::unique_ptr<SQLite::Database> oeffneSchreibend(const std::filesystem::path& pfad) {
    return oeffne(pfad, Zugriff::anlegen);
}

std::unique_ptr<SQLite::Database> oeffneZwischenablage() {
    // SQLite's empty file name.
    return std::make_unique<SQLite::Database>(
        "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX);
}

std::string likeMaskieren(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The backslash is escaped as well, since it is the escape character itself: "50%_a"
        // becomes "50\%\_a".
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string globMaskieren(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A lone ] is literal in GLOB once every [ is enclosed, so it stays: "a*[b]" becomes
        // "a[*][[]b]".
        if (c == '*' || c == '?' || c == '[') {
            out += '[';
            out += c;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::string unlesbarWeil(const SQLite::Exception& fehler) {
    // Extended codes carry the primary one in their low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (fehler.getErrorCode() & 0xff) {
        case SQLITE_NOTADB:
            return "keine SQLite-Datenbank";
        case SQLITE_CORRUPT:
            return "beschädigt";
        case SQLITE_CANTOPEN:
            return "nicht zu öffnen";
        case SQLITE_IOERR:
            return "Ein-/Ausgabefehler";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "Keine Berechtigung";
        case SQLITE_READONLY:
            return "schreibgeschützt";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "gesperrt";
        case SQLITE_FULL:
            return "Kein Platz mehr auf dem Datenträger";
        case SQLITE_NOMEM:
            return "Kein Speicher mehr";
        default:
            // The full code is printed here, extended part included.
            return "SQLite-Fehler " + std::to_string(fehler.getErrorCode());
    }
}

std::optional<std::string> textOderNichts(const SQLite::Column& spalte) {
    if (spalte.isNull()) return std::nullopt;
    return spalte.getString();
}

std::optional<long long> zahlOderNichts(const SQLite::Column& spalte) {
    // Tests the stored type, so a real number or a text such as "5" gives nothing, just as NULL
    // does.
    if (!spalte.isInteger()) return std::nullopt;
    return spalte.getInt64();
}

}  // namespace basis
