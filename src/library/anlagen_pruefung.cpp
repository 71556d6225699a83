/*
 * Decides whether an attachment may be stored. anlagePruefen tests the entry's fields and its
 * address first and compares the SHA-256 digest last, returning the kind of failure or nothing.
 * The address test first makes sure that the whole text consists of URI characters, then cuts the
 * authority out and narrows it step by step to the host and port. All functions here work on views
 * and keep no state, so they can be called in any order.
 */
#include "library/anlagen_pruefung.h"

#include "library/digest_hex.h"

#include <algorithm>
#include <array>

namespace library {
namespace {

constexpr std::array<std::string_view, 4> gespeicherteArten = {"application/pdf", "image/gif", "image/png",
                                                               "image/jpeg"};

bool istHexZiffer(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool istUnreserviert(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool istTeilTrenner(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

// Every character allowed somewhere in a URI, percent signs followed by two hex digits.
bool nurUriZeichen(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '%') {
            // Tests the length first, so that both digits can be read: "%4" at the end has i + 2
            // equal to the size and fails, "%41" passes and i skips its digits.
            if (i + 2 >= s.size() || !istHexZiffer(s[i + 1]) || !istHexZiffer(s[i + 2])) return false;
            i += 2;
        } else if (!istUnreserviert(c) && !istTeilTrenner(c) && std::string_view(":/?#[]@").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool istRegName(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return istUnreserviert(c) || istTeilTrenner(c) || c == '%';
    });
}

}  // namespace

bool istHttpsAdresse(std::string_view url) {
    constexpr std::string_view anfang = "https://";
    if (!nurUriZeichen(url) || !url.starts_with(anfang)) return false;
    std::string_view autoritaet = url.substr(anfang.size());
    // Without a path, query or fragment the search gives npos, and substr then keeps the whole
    // rest.
    autoritaet = autoritaet.substr(0, autoritaet.find_first_of("/?#"));
    // User information goes before the colon search below, or the colon in "user:pw@host" would be
    // taken for the start of a port.
    if (const auto at = autoritaet.rfind('@'); at != std::string_view::npos) autoritaet.remove_prefix(at + 1);
    if (autoritaet.starts_with('[')) {
        const auto zu = autoritaet.find(']');
        // A bracketed host has colons of its own, so it is handled apart; zu == 1 is the empty
        // "[]".
        if (zu == std::string_view::npos || zu == 1) return false;
        autoritaet.remove_prefix(zu + 1);
        // After the bracket only nothing or a colon with digits may follow: "[::1]:8443" passes,
        // "[::1]x" does not. A colon with no digits counts as an empty port and passes.
        return autoritaet.empty() || (autoritaet[0] == ':' && autoritaet.find_first_not_of("0123456789", 1) == std::string_view::npos);
    }
    const auto doppelpunkt = autoritaet.find(':');
    const std::string_view host = autoritaet.substr(0, doppelpunkt);
    if (doppelpunkt != std::string_view::npos &&
        autoritaet.find_first_not_of("0123456789", doppelpunkt + 1) != std::string_view::npos)
        return false;
    return istRegName(host);
}

std::optional<AnlagenFehler::Fall> anlagePruefen(const NormAnlage& anlage, std::string_view bytes,
                                                 bool schluesselDoppelt) {
    // Neither quelle nor paragraph is tested, so both may be empty; the empty source code stands
    // for federal law.
    const bool gueltig =
        !anlage.gesetz.empty() && !anlage.kennung.empty() && !anlage.titel.empty() &&
        std::find(gespeicherteArten.begin(), gespeicherteArten.end(), anlage.mime) != gespeicherteArten.end() &&
        istHttpsAdresse(anlage.quell_url) && !bytes.empty() && !schluesselDoppelt;
    if (!gueltig) return AnlagenFehler::ungueltigeAnlage;
    // Comes last because it has to read all the bytes; an entry already refused above is never
    // hashed.
    if (sha256Hex(bytes) != anlage.sha256) return AnlagenFehler::pruefsumme;
    return std::nullopt;
}

}  // namespace library
