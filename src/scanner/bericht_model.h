#pragma once
// The state of one report window: the report, what the user typed, where the report was last saved
// and the message of the button row, with the window's three actions.

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plattform/desktop_oeffner.h"
#include "plattform/prozessstarter.h"
#include "scanner/bericht_angaben.h"
#include "scanner/fehlerbericht.h"

namespace scanner {

// What the report window does outside the program. Empty functions count as failing: no program
// runs, no link and no folder opens.
struct BerichtWirkungen {
    // Runs a helper program with an argument list; the callback gets its exit code (-1: did not run).
    std::function<void(const std::string& programm, const std::vector<std::string>& argumente,
                       std::function<void(int)> fertig)>
        ausfuehren;
    std::function<bool(const std::string& url)> linkOeffnen;
    // False when refused; `misslungen` runs later when the desktop's opener found no file manager.
    std::function<bool(const std::filesystem::path& ordner, std::function<void()> misslungen)> ordnerOeffnen;

    // The desktop's own: the objects must outlive every window that uses them.
    static BerichtWirkungen von(plattform::Prozessstarter& prozesse, plattform::DesktopOeffner& desktop);
};

class BerichtModel : public QObject {
    Q_OBJECT
public:
    explicit BerichtModel(Fehlerbericht bericht, BerichtWirkungen wirkungen = {},
                          std::string supportAdresse = scanner::supportAdresse(), QObject* eltern = nullptr);

    const Fehlerbericht& bericht() const { return bericht_; }
    const std::string& beschreibung() const { return beschreibung_; }
    const std::optional<std::filesystem::path>& gespeichertIn() const { return gespeichertIn_; }
    const std::optional<std::string>& fehler() const { return fehler_; }

    void setzeBeschreibung(std::string beschreibung);
    // The report text with the description as it stands now.
    std::string berichtstext() const { return bericht_.berichtstext(beschreibung_); }

    // Saves the report; a failure's description goes to `fehler`, a success clears it.
    void speichern();
    // Saves, then hands the report to the mail program: xdg-email with its files, else a mail link
    // with the text only. Nothing is handed over unless this very save succeeded.
    void senden();
    // Opens the report folder in the file manager once the report was saved; with no file manager
    // to open it, `fehler` says where the report lies.
    void imDateimanagerZeigen();

    // Called once the mail program took the whole report (the window then closes).
    std::function<void()> mailGeoeffnet = [] {};
    BerichtWirkungen wirkungen;
    const std::string supportAdresse;

signals:
    void beschreibungGeaendert();
    void gespeichertInGeaendert();
    void fehlerGeaendert();

private:
    bool speichernGelungen();
    void setzeFehler(std::optional<std::string> fehler);
    void mailLinkVersuchen(const std::string& text);
    void ordnerNichtGezeigt(const std::filesystem::path& ordner);

    Fehlerbericht bericht_;
    std::string beschreibung_;
    std::optional<std::filesystem::path> gespeichertIn_;
    std::optional<std::string> fehler_;
};

}  // namespace scanner
