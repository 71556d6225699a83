#pragma once
// Whether this process may read the screen. Asking never prompts the user.

namespace plattform {

class Aufnahmeerlaubnis {
public:
    virtual ~Aufnahmeerlaubnis() = default;
    virtual bool erlaubt() const = 0;
    // Whether the desktop has a settings page where the user grants it (X11 has none).
    virtual bool hatEinstellungsseite() const { return false; }
    // Asks for the permission, then opens that page.
    virtual void einstellungsseiteOeffnen() const {}
};

}  // namespace plattform
