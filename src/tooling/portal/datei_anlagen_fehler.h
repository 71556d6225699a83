#pragma once
// Why the files that a federal document names are not taken as its attachments.

#include <stdexcept>
#include <string>

namespace tooling {

class DateiAnlagenFehler : public std::runtime_error {
public:
    enum class Fall {
        // The document does not come from the portal; `angabe` is its origin address.
        fremdeHerkunft,
        // A named file lies outside the document's folder or is no PDF or image; `angabe` is the
        // name as the document gives it.
        ungueltigeDatei,
    };

    // `domain` is the portal's domain name, which the text of `fremdeHerkunft` names.
    DateiAnlagenFehler(Fall fall, std::string gesetz, std::string angabe, const std::string& domain = {});

    Fall fall() const { return fall_; }
    const std::string& gesetz() const { return gesetz_; }
    const std::string& angabe() const { return angabe_; }

    bool operator==(const DateiAnlagenFehler& andere) const {
        return fall_ == andere.fall_ && gesetz_ == andere.gesetz_ && angabe_ == andere.angabe_;
    }

private:
    Fall fall_;
    std::string gesetz_;
    std::string angabe_;
};

}  // namespace tooling
