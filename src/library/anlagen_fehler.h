#pragma once
// Errors of the attachment store. The cases carry no text of their own; what() is a generic
// description, and whoever reports one adds its own words.

#include <stdexcept>
#include <string>

namespace library {

class AnlagenFehler : public std::runtime_error {
public:
    enum Fall {
        nurLesend,         // a write asked of a store opened read-only
        ungueltigeAnlage,  // an attachment to be stored fails validation
        pruefsumme,        // bytes do not match the recorded SHA-256 digest
        nichtGefunden,     // no bytes are stored for a requested attachment
    };

    explicit AnlagenFehler(Fall fall)
        : std::runtime_error("Der Vorgang konnte nicht abgeschlossen werden. (AnlagenFehler " +
                             std::to_string(static_cast<int>(fall)) + ")"),
          fall_(fall) {}

    Fall fall() const { return fall_; }

private:
    Fall fall_;
};

}  // namespace library
