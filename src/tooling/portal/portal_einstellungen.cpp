/*
 * Holds the portal's base address and domain name, either the built-in pair or a given one whose
 * address is checked on construction.
 */
#include "tooling/portal/portal_einstellungen.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace tooling {
namespace {

bool tauglicheBasis(std::string_view url) {
    constexpr std::string_view schema = "https://";
    if (!url.starts_with(schema) || !url.ends_with('/')) return false;
    std::string_view rest = url.substr(schema.size());
    std::string_view autoritaet = rest.substr(0, rest.find_first_of("/?#"));
    // Anything before an "@" is user information, not the host.
    if (auto at = autoritaet.rfind('@'); at != std::string_view::npos) autoritaet.remove_prefix(at + 1);
    // So is a port after the last ":".
    return !autoritaet.substr(0, autoritaet.rfind(':')).empty();
}

}  // namespace

PortalEinstellungen::PortalEinstellungen()
    : basisUrl_("https://www.gesetze-im-internet.de/"), domain_("www.gesetze-im-internet.de") {}

PortalEinstellungen::PortalEinstellungen(std::string basisUrl, std::string domain)
    : basisUrl_(std::move(basisUrl)), domain_(std::move(domain)) {
    // Tests the member because the parameter has been moved from by now; throwing here means no
    // object with an unusable address comes to exist.
    if (!tauglicheBasis(basisUrl_)) {
        throw std::invalid_argument("Portal-Basisadresse " + basisUrl_ +
                                    " ist keine https-Adresse mit Host und abschließendem /");
    }
}

}  // namespace tooling
