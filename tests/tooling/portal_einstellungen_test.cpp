/*
 * Checks that PortalEinstellungen points to the federal portal by default and validates the base
 * address in its constructor, so that a bad one throws.
 */
#include "tooling/portal/portal_einstellungen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using tooling::PortalEinstellungen;

TEST(PortalEinstellungen, TheFederalPortalByDefault) {
    PortalEinstellungen portal;
    EXPECT_EQ(portal.basisUrl(), "https://www.gesetze-im-internet.de/");
    EXPECT_EQ(portal.domain(), "www.gesetze-im-internet.de");
}

TEST(PortalEinstellungen, AcceptsOnlyHttpsWithHostAndFinalSlash) {
    for (std::string gut : {"https://spiegel.example/", "https://spiegel.example/gesetze/", "https://a:8443/"}) {
        // The address with host a passes beside the domain spiegel.example, so the two need not
        // match.
        EXPECT_EQ(PortalEinstellungen(gut, "spiegel.example").basisUrl(), gut);
    }
    // A port or user name alone is no host, and the scheme must be lower case.
    for (std::string schlecht :
         {"http://www.gesetze-im-internet.de/", "https://www.gesetze-im-internet.de", "https:///", "https://:443/",
          "https://nutzer@/", "www.gesetze-im-internet.de/", "HTTPS://www.gesetze-im-internet.de/", ""}) {
        EXPECT_THROW(PortalEinstellungen(schlecht, "www.gesetze-im-internet.de"), std::invalid_argument) << schlecht;
    }
}
