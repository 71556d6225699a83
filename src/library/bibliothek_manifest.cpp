/*
 * Turns the library's manifest from JSON into a struct and back, checks a file against it and
 * compares version numbers. Decoding goes through small helpers that fetch a key, test its kind
 * and throw ManifestFehler with the key's name. Checking a file reads it once through a descriptor
 * wrapper, counting and hashing in the same pass, and then compares the size before the digest.
 * Version texts are split into numbers first and compared piece by piece, not as text.
 */
#include "library/bibliothek_manifest.h"

#include "basis/dateien.h"
#include "basis/ganzzahl.h"
#include "basis/sha256.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <system_error>

namespace library {
namespace {

using nlohmann::json;

// The reference points into `objekt` and is valid only as long as that value lives. A missing key
// throws and is not read as null.
const json& feld(const json& objekt, const char* name) {
    const auto it = objekt.find(name);
    if (it == objekt.end()) throw ManifestFehler(std::string("Manifest ohne \"") + name + "\"");
    return *it;
}

std::string text(const json& objekt, const char* name) {
    const json& wert = feld(objekt, name);
    if (!wert.is_string()) throw ManifestFehler(std::string("Manifest: \"") + name + "\" ist kein Text");
    return wert.get<std::string>();
}

// A whole number; written with a fraction part of zero ("4.0") it still counts as one.
std::optional<std::int64_t> ganzzahl(const json& wert) {
    // Has to come before the signed case: is_number_integer is also true for unsigned values, and
    // one above the int64 maximum, such as 9223372036854775808, would turn negative there.
    if (wert.is_number_unsigned()) {
        const auto u = wert.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (wert.is_number_integer()) return wert.get<std::int64_t>();
    if (wert.is_number_float()) {
        const double d = wert.get<double>();
        // 4.0 gives 4, 4.5 gives nothing, and NaN fails as it is unequal to itself. The bounds are
        // -2^63 and 2^63; the upper one is excluded because int64 ends one below it, and the
        // conversion would be undefined outside the range.
        if (std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

std::int64_t zahl(const json& objekt, const char* name) {
    if (auto z = ganzzahl(feld(objekt, name))) return *z;
    throw ManifestFehler(std::string("Manifest: \"") + name + "\" ist keine ganze Zahl");
}

std::map<std::string, std::int64_t> zaehlungen(const json& objekt, const char* name) {
    const json& wert = feld(objekt, name);
    if (!wert.is_object()) throw ManifestFehler(std::string("Manifest: \"") + name + "\" ist kein Objekt");
    std::map<std::string, std::int64_t> karte;
    for (const auto& [schluessel, anzahl] : wert.items()) {
        auto z = ganzzahl(anzahl);
        if (!z) throw ManifestFehler(std::string("Manifest: \"") + name + "\" enthält keine ganze Zahl");
        karte.emplace(schluessel, *z);
    }
    return karte;
}

class Datei {
public:
    // O_CLOEXEC keeps the descriptor from being inherited by a program started while the file is
    // open.
    explicit Datei(const std::filesystem::path& pfad) : fd_(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "Datei nicht lesbar: " + pfad.string());
    }
    ~Datei() { ::close(fd_); }  // a failure to close changes nothing that was read
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;

    // Up to `n` bytes; 0 at the end of the file.
    std::size_t lesen(char* ziel, std::size_t n) {
        for (;;) {
            const ssize_t gelesen = ::read(fd_, ziel, n);
            if (gelesen >= 0) return static_cast<std::size_t>(gelesen);
            // EINTR means a signal came before any byte was read, so the loop simply tries again.
            if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Datei nicht lesbar");
        }
    }

private:
    int fd_;
};

}  // namespace

BibliothekManifest BibliothekManifest::laden(const std::filesystem::path& pfad) {
    const auto inhalt = basis::dateiLesen(pfad);
    if (!inhalt) throw ManifestFehler("Manifest nicht lesbar: " + pfad.string());
    return dekodieren(*inhalt);
}

BibliothekManifest BibliothekManifest::dekodieren(std::string_view daten) {
    // With exceptions switched off, the parser marks bad input as discarded, so callers get a
    // ManifestFehler and not an exception of the JSON library.
    const json j = json::parse(daten.begin(), daten.end(), nullptr, false);
    if (j.is_discarded()) throw ManifestFehler("Manifest ist kein JSON");
    if (!j.is_object()) throw ManifestFehler("Manifest ist kein JSON-Objekt");
    BibliothekManifest m;
    // The first key that is missing or of the wrong kind ends the decoding. Only kinds are tested
    // here, not values: a negative size is accepted and fails later in pruefen.
    m.version = text(j, "version");
    m.gebaut = text(j, "gebaut");
    m.normen = zahl(j, "normen");
    m.quellen = zaehlungen(j, "quellen");
    m.datei = text(j, "datei");
    m.groesse = zahl(j, "groesse");
    m.sha256 = text(j, "sha256");
    m.format = zahl(j, "format");
    m.mindestApp = text(j, "mindestApp");
    return m;
}

std::string BibliothekManifest::jsonDaten() const {
    // nlohmann's objects keep their keys sorted.
    const json j = {
        {"version", version}, {"gebaut", gebaut}, {"normen", normen}, {"quellen", quellen}, {"datei", datei},
        {"groesse", groesse}, {"sha256", sha256}, {"format", format}, {"mindestApp", mindestApp},
    };
    // The `replace` handler writes a replacement character for invalid UTF-8, where the default
    // would throw; valid umlauts are written as they are, not escaped.
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<std::string> BibliothekManifest::pruefen(const std::filesystem::path& pfad) const {
    std::error_code fehler;
    // Only a definite "not found" counts as missing; other errors of this query go on to the read
    // below, which reports an unreadable file.
    if (std::filesystem::status(pfad, fehler).type() == std::filesystem::file_type::not_found) return "Datei fehlt";
    Pruefsumme summe;
    try {
        summe = dateiPruefsumme(pfad);
    } catch (const std::exception&) {
        return "nicht lesbar";
    }
    // The sign is tested before the cast, because -1 would become 18446744073709551615 as an
    // unsigned number.
    if (groesse < 0 || summe.bytes != static_cast<std::uint64_t>(groesse))
        return "Größe stimmt nicht (" + std::to_string(summe.bytes) + " statt " + std::to_string(groesse) + ")";
    if (summe.hex != sha256) return "Prüfsumme stimmt nicht";
    return std::nullopt;
}

BibliothekManifest::Pruefsumme BibliothekManifest::dateiPruefsumme(const std::filesystem::path& pfad) {
    // 4 shifted left by 20 bits is 4194304 bytes; memory use stays the same however large the file
    // is.
    constexpr std::size_t stueck = std::size_t{4} << 20;
    Datei datei(pfad);
    std::string puffer(stueck, '\0');
    basis::Sha256 sha;
    Pruefsumme summe;
    // A read may return less than the buffer holds, so just the n bytes received are hashed and
    // counted; 0 ends the loop.
    while (const std::size_t n = datei.lesen(puffer.data(), puffer.size())) {
        sha.aktualisieren(puffer.data(), n);
        summe.bytes += n;
    }
    summe.hex = sha.hex();
    return summe;
}

std::vector<std::int64_t> BibliothekManifest::versionsteile(std::string_view version) {
    std::vector<std::int64_t> teile;
    while (!version.empty()) {
        const auto punkt = version.find('.');
        const std::string_view teil = version.substr(0, punkt);
        if (!teil.empty()) teile.push_back(basis::ganzzahlLesen(teil).value_or(0));
        if (punkt == std::string_view::npos) break;
        // Removes the piece with its dot. After "2.1." nothing is left, so the loop ends with {2,
        // 1} and adds no zero.
        version.remove_prefix(punkt + 1);
    }
    return teile;
}

// "1.10" is newer than "1.9" since 10 > 9, though it sorts lower as text. "1.0" and "1" come out
// equal, and equal versions give false.
bool BibliothekManifest::istNeuer(std::string_view a, std::string_view b) {
    const auto x = versionsteile(a);
    const auto y = versionsteile(b);
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::int64_t p = i < x.size() ? x[i] : 0;
        const std::int64_t q = i < y.size() ? y[i] : 0;
        if (p != q) return p > q;
    }
    return false;
}

}  // namespace library
