#pragma once
// The settings row in which the user sets one global shortcut: a click on its button starts
// recording, the next key press with Strg, Alt, Super or Umschalt becomes the shortcut, Esc or a
// second click cancels. While recording, the row sees every key of the program before the menus
// do, and the program's global hot keys are released, so that pressing the current combination
// reaches the row instead of firing.

#include <QWidget>
#include <functional>
#include <optional>

#include "scanner/kurzbefehl.h"

class QLabel;
class QPushButton;

namespace app::einstellungen {

class BefehlAufnehmer : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* hinweisRuhend = "Klicken zum Ändern";
    static constexpr const char* hinweisAufnahme = "Taste drücken … Esc bricht ab";
    static constexpr const char* warnungOhneModifikator = "Bitte mit Strg, Alt, Super oder Umschalt kombinieren";
    static constexpr const char* warnungBelegt = "Von einem anderen Programm belegt – bitte ein anderes Kürzel wählen";
    // "Schon für „Lupe ein- und ausblenden“ vergeben – bitte ein anderes Kürzel wählen".
    static QString warnungVergeben(const QString& befehl);

    // The program's global hot keys around a recording.
    struct Griffe {
        std::function<void()> loslassen{};
        // Runs however the recording ends.
        std::function<void()> binden{};
        // After `fertig`: whether another client holds the new shortcut.
        std::function<bool()> belegt{};
    };

    // The program's other command with a shortcut: a combination it holds is refused like a key
    // without modifier, since the second grab of it would fail and leave this command without one.
    struct Nachbar {
        QString name;
        std::function<scanner::Kurzbefehl()> lesen{};
    };

    BefehlAufnehmer(const QString& name, std::function<scanner::Kurzbefehl()> lesen,
                    std::function<void(const scanner::Kurzbefehl&)> schreiben, std::function<void()> fertig,
                    Griffe griffe, Nachbar nachbar, QWidget* eltern = nullptr);
    ~BefehlAufnehmer() override;

    bool nimmtAuf() const { return nimmtAuf_; }
    const std::optional<QString>& hinweis() const { return hinweis_; }
    QPushButton* knopf() const { return knopf_; }
    QLabel* hinweisZeile() const { return hinweisZeile_; }
    // Shows the bound shortcut again, after it changed elsewhere.
    void anzeigen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void klick();
    void aufnahmeStarten();
    void aufnahmeBeenden();
    void tasteVerarbeiten(const QKeyEvent& ereignis);

    std::function<scanner::Kurzbefehl()> lesen_;
    std::function<void(const scanner::Kurzbefehl&)> schreiben_;
    std::function<void()> fertig_;
    Griffe griffe_;
    Nachbar nachbar_;
    bool nimmtAuf_ = false;
    std::optional<QString> hinweis_;
    QLabel* hinweisZeile_ = nullptr;
    QPushButton* knopf_ = nullptr;
};

}  // namespace app::einstellungen
