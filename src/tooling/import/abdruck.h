#pragma once
// The content fingerprint of a stored law: a running SHA-256 over its norms in the order they are
// fed, so two laws have equal fingerprints exactly when their paragraphs, titles and wordings
// are the same in the same order.

#include "basis/sha256.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tooling::Bestandspruefung {

class Abdruck {
public:
    // Each text goes in as its UTF-8 bytes and a unit separator (0x1F), so moving text from
    // the title into the wording changes the fingerprint.
    void nimm(std::string_view paragraph, std::string_view titel, std::string_view inhalt);

    // The digest of everything fed so far, as 64 lower-case hex digits. Finishes a copy of the
    // running state, so the fingerprint can be read and then fed further.
    std::string wert() const;
    std::int64_t normen() const { return normen_; }

private:
    basis::Sha256 streuung_;
    std::int64_t normen_ = 0;
};

}  // namespace tooling::Bestandspruefung
