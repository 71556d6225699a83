// The URL form of reference links: building one, and reading one back strictly, so that only
// exactly our own scheme and hosts are taken as references.

#include "normtext/verweise.h"

#include "basis/prozentkodierung.h"
#include "basis/text.h"

#include <utility>

namespace normtext::Verweise {
namespace {

// The unreserved set of RFC 3986, spelled out as ASCII ranges so that the locale has no say.
bool istUnreserviert(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One bad escape rejects the whole string. UTF-8 is checked only after the loop because a
// character may span several escapes, as "%C3%9F" does for ß. A "+" stays a plus sign.
std::optional<std::string> dekodieren(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must exist: "%41" passes, "%4" at the end of the string does not.
        int hoch = i + 2 < s.size() ? hexwert(s[i + 1]) : -1;
        int tief = i + 2 < s.size() ? hexwert(s[i + 2]) : -1;
        if (hoch < 0 || tief < 0) return std::nullopt;
        out += static_cast<char>(hoch * 16 + tief);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    if (basis::gueltigesUtf8(out) != out) return std::nullopt;
    return out;
}

// Characters a URL may hold as they stand (RFC 3986); anything else makes it no URL.
bool istUrlZeichen(unsigned char c) {
    static constexpr std::string_view erlaubt = ":/?#[]@!$&'()*+,;=%";
    // Bytes from 0x80 up are refused, so an umlaut must arrive percent-encoded. The "%" itself
    // passes here, and its digits are checked in dekodieren.
    return istUnreserviert(c) || erlaubt.find(static_cast<char>(c)) != std::string_view::npos;
}

struct Anfrageteil {
    std::string name;
    std::optional<std::string> wert;  // absent when the item has no "="
};

// The parts of a URL that zielLesen needs; user info, port, path and fragment are dropped while
// parsing.
struct Bestandteile {
    std::string schema;
    std::optional<std::string> host;  // as written, not decoded
    std::vector<Anfrageteil> anfrage;
};

// Cuts the URL from the outside in: scheme, fragment, query, then authority. A character outside
// the allowed set, a missing or empty scheme, a port with non-digits or a bad escape in the query
// gives nothing.
std::optional<Bestandteile> zerlegen(std::string_view url) {
    for (unsigned char c : url) {
        if (!istUrlZeichen(c)) return std::nullopt;
    }
    std::size_t doppelpunkt = url.find(':');
    if (doppelpunkt == std::string_view::npos || doppelpunkt == 0) return std::nullopt;
    Bestandteile b;
    b.schema = std::string(url.substr(0, doppelpunkt));
    std::string_view rest = url.substr(doppelpunkt + 1);

    // The fragment has to go first, since a "?" behind the "#" does not begin a query.
    if (std::size_t raute = rest.find('#'); raute != std::string_view::npos) rest = rest.substr(0, raute);
    std::string_view anfrage;
    if (std::size_t frage = rest.find('?'); frage != std::string_view::npos) {
        anfrage = rest.substr(frage + 1);
        rest = rest.substr(0, frage);
    }
    if (rest.starts_with("//")) {
        std::string_view autoritaet = rest.substr(2);
        autoritaet = autoritaet.substr(0, autoritaet.find('/'));
        // User info is cut before the port is looked for, because it may hold a ":" of its own.
        if (std::size_t at = autoritaet.rfind('@'); at != std::string_view::npos) autoritaet = autoritaet.substr(at + 1);
        if (std::size_t port = autoritaet.rfind(':'); port != std::string_view::npos) {
            for (char c : autoritaet.substr(port + 1)) {
                if (c < '0' || c > '9') return std::nullopt;
            }
            autoritaet = autoritaet.substr(0, port);
        }
        if (!autoritaet.empty()) b.host = std::string(autoritaet);
    }
    // An empty query gives no items. With start equal to the size the loop still runs, so "a=1&"
    // gives a second item with an empty name and no value.
    for (std::size_t start = 0; start <= anfrage.size() && !anfrage.empty();) {
        std::size_t ende = std::min(anfrage.find('&', start), anfrage.size());
        std::string_view teil = anfrage.substr(start, ende - start);
        // Only the first "=" separates, so "a=b=c" has the value "b=c".
        std::size_t gleich = teil.find('=');
        auto name = dekodieren(teil.substr(0, gleich));
        if (!name) return std::nullopt;
        Anfrageteil a{*name, std::nullopt};
        if (gleich != std::string_view::npos) {
            a.wert = dekodieren(teil.substr(gleich + 1));
            if (!a.wert) return std::nullopt;
        }
        b.anfrage.push_back(std::move(a));
        start = ende + 1;
    }
    return b;
}

// Null means no such item; a pointer to an empty optional means the item came without "=". The
// first of several equal names wins. The pointer leads into `b` and must not outlive it.
const std::optional<std::string>* ersterWert(const Bestandteile& b, std::string_view name) {
    for (const auto& a : b.anfrage) {
        if (a.name == name) return &a.wert;
    }
    return nullptr;
}

}  // namespace

// The hosts and item names written here must match those zielLesen looks for. Encoding the values
// keeps a "&" or "=" inside them from splitting the query.
std::string url(const Ziel& ziel) {
    std::string out = std::string(schema) + "://";
    if (const auto* norm = std::get_if<NormZiel>(&ziel)) {
        out += "norm?gesetz=" + basis::prozentKodiert(norm->gesetz) +
               "&quelle=" + basis::prozentKodiert(norm->quelle) +
               "&paragraph=" + basis::prozentKodiert(norm->paragraph);
    } else {
        out += "zitat?text=" + basis::prozentKodiert(std::get<ZitatZiel>(ziel).text);
    }
    return out;
}

std::optional<Ziel> zielLesen(std::string_view text) {
    auto b = zerlegen(text);
    // Scheme and host are compared exactly, so other capitalisation is not accepted.
    if (!b || b->schema != schema || !b->host) return std::nullopt;
    // Treats a missing item and one without "=" alike; "gesetz=" still passes, with an empty
    // value.
    auto pflicht = [&](std::string_view name) -> std::optional<std::string> {
        const auto* wert = ersterWert(*b, name);
        return wert ? *wert : std::nullopt;
    };
    if (*b->host == "norm") {
        auto gesetz = pflicht("gesetz");
        auto paragraph = pflicht("paragraph");
        if (!gesetz || !paragraph) return std::nullopt;
        // The source may be missing and then reads as empty, the value for federal law.
        return NormZiel{*gesetz, pflicht("quelle").value_or(""), *paragraph};
    }
    if (*b->host == "zitat") {
        auto text = pflicht("text");
        if (!text) return std::nullopt;
        return ZitatZiel{*text};
    }
    return std::nullopt;
}

}  // namespace normtext::Verweise
