#pragma once
// One user's desktop session around the built program: a home and XDG folders of its own, a
// session bus of its own, a tray (trayer) when the scenario wants one, and the program installed
// beside a shipped library as `cmake --install` lays it out (bin/tessaluma, share/tessaluma).

#include <QProcess>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ende_zu_ende {

class Programmsitzung {
public:
    // `paket`: a folder with what `paket --ziel` writes, copied to share/tessaluma; empty: none.
    explicit Programmsitzung(const std::filesystem::path& paket);
    ~Programmsitzung();
    Programmsitzung(const Programmsitzung&) = delete;
    Programmsitzung& operator=(const Programmsitzung&) = delete;

    // Puts the tests' real library where the program keeps its installed one, so that a start
    // without a shipped package has one without installing it.
    void bibliothekVorinstallieren();
    // Starts trayer on the display; returns once it owns the tray selection.
    bool trayStarten();
    // Writes defaults into the program's settings file before it starts ("TSEinfuehrungGesehen").
    void einstellungSetzen(const std::string& schluessel, bool wert);
    // The text or bytes the settings file holds now under the key ("" when missing or else).
    std::string einstellung(const std::string& schluessel) const;

    // Starts the program with the desktop's dark colour scheme.
    void dunkel() { dunkel_ = true; }
    // One more variable in the program's environment ("QT_SCALE_FACTOR").
    void umgebungSetzen(const QString& name, const QString& wert) { zusatz_.insert(name, wert); }

    // Starts the program; the process lives as long as the session unless it ends before.
    QProcess& starten(const QStringList& argumente = {});
    // One more start beside the first (the second start of a user), waited for by the caller.
    std::unique_ptr<QProcess> nochmalStarten(const QStringList& argumente = {});
    QProcess& programm() { return *programm_; }
    // Waits until a started program holds its single-instance socket; false after 30 s.
    bool socketAbwarten();
    std::int64_t pid() const { return programm_ ? programm_->processId() : 0; }
    // What the program wrote on both streams so far.
    std::string ausgaben();

    const std::filesystem::path& ordner() const { return ordner_; }
    std::filesystem::path installierteBibliothek() const;
    std::filesystem::path geliefert() const { return ordner_ / "share" / "tessaluma"; }

private:
    QProcessEnvironment umgebung() const;
    std::filesystem::path einstellungsdatei() const;

    std::filesystem::path ordner_;
    std::filesystem::path laufzeit_;
    QString busAdresse_;
    QProcess bus_;
    QProcess tray_;
    std::unique_ptr<QProcess> programm_;
    std::string ausgaben_;
    bool dunkel_ = false;
    QProcessEnvironment zusatz_;
};

}  // namespace ende_zu_ende
