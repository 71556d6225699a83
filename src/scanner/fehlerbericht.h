#pragma once
// A wrong-result report: the image text recognition received, what was read and recognised, what
// the result panel showed and the user's own description. It is saved as a folder of two files on
// the user's disk and only ever leaves the machine through the user's mail program. A report of a
// clipboard lookup has no image: it holds the clipboard's text and is saved as the text alone.

#include <QImage>
#include <QRectF>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "basis/datum.h"

namespace scanner {

struct Fehlerbericht {
    // The labels of the result entries shown, in order.
    struct Normen {
        std::vector<std::string> labels;
    };
    // The message shown instead of results.
    struct Meldung {
        std::string text;
    };
    using Angezeigt = std::variant<Normen, Meldung>;
    // Where the looked-up text came from.
    enum class Quelle { lupe, zwischenablage };

    class Fehler : public std::runtime_error {
    public:
        enum class Art { keinOrdner, bildNichtLesbar };
        explicit Fehler(Art art);
        Art art() const { return art_; }

    private:
        Art art_;
    };

    Quelle quelle = Quelle::lupe;
    QImage aufnahme;            // exactly what text recognition received; none from the clipboard
    QRectF lupe;                // the lens in screen points (y up); none from the clipboard
    std::string erkannterText;  // the whole recognised text, in reading order, or the clipboard's text
    std::string inDerLupe;
    std::vector<std::string> erkannteNormen;  // one display text per recognised citation
    Angezeigt angezeigt = Normen{};
    basis::Zeitpunkt zeitpunkt{};

    // Whether the report holds a captured image ("ausschnitt.png"): a magnifier read's does.
    bool mitAusschnitt() const { return quelle == Quelle::lupe; }

    // $XDG_STATE_HOME/Tessaluma/Berichte (else ~/.local/state/Tessaluma/Berichte); nothing when the
    // environment names neither. The folder need not exist.
    static std::optional<std::filesystem::path> berichtsordner();

    // The report as it is saved in "bericht.txt", with the given description.
    std::string berichtstext(const std::string& beschreibung) const;

    // Writes "ausschnitt.png" (only with `mitAusschnitt`) and "bericht.txt" into the folder named
    // after `zeitpunkt` and returns that folder; saving again rewrites the same folder. Folders
    // created here are 0700, the files 0600 from the moment they exist. Throws Fehler, or
    // std::filesystem::filesystem_error from the file system; what an earlier step wrote stays.
    std::filesystem::path speichern(const std::string& beschreibung) const;

    // The folder name of `zeitpunkt`, "yyyy-MM-dd HH-mm-ss" in local time.
    std::string ordnername() const;
};

}  // namespace scanner
