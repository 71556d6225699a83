#pragma once
// The user defaults of the program, kept by QSettings in a JSON file under the organisation
// "Tessaluma" ($XDG_CONFIG_HOME/Tessaluma/Tessaluma.json). Every value is written with its
// type, so that a number comes back as a number and a one-element list as a list. The file is
// written only when a value changes; a damaged one is read as far as it is whole and kept beside
// the new one (see plattform/qt/einstellungsdatei.h).

#include <mutex>
#include <optional>
#include <string>

#include <QSettings>
#include <QString>

#include "basis/vorgaben.h"

namespace plattform {

class EinstellungsVorgaben : public basis::Benutzervorgaben {
public:
    // The user's own defaults.
    EinstellungsVorgaben();
    // Defaults kept in the given file (tests, or a second store beside the program's).
    explicit EinstellungsVorgaben(const QString& datei);

    std::optional<basis::Vorgabewert> wert(const std::string& schluessel) const override;
    void setzen(const std::string& schluessel, basis::Vorgabewert wert) override;
    void entfernen(const std::string& schluessel) override;

    // The file the values live in.
    QString datei() const;

private:
    // With the lock held.
    void speichern();

    mutable std::mutex schloss_;
    bool gemeldet_ = false;
    mutable QSettings einstellungen_;
};

}  // namespace plattform
