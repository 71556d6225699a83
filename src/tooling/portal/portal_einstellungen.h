#pragma once
// Where federal documents come from: the portal's base address, which every accepted origin and
// every portal attachment address begins with, and its domain name for messages.

#include <string>

namespace tooling {

class PortalEinstellungen {
public:
    // The federal portal itself.
    PortalEinstellungen();
    // Throws std::invalid_argument unless the base address is https, names a host and ends with
    // "/": without that "/" the prefix test would also accept "https://host.example.org".
    PortalEinstellungen(std::string basisUrl, std::string domain);

    const std::string& basisUrl() const { return basisUrl_; }
    const std::string& domain() const { return domain_; }

private:
    std::string basisUrl_;
    std::string domain_;
};

}  // namespace tooling
