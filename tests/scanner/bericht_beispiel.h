#pragma once
// A report as a magnifier read leaves it and one of a clipboard lookup, and a private state folder
// for the reports the tests save.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "scanner/fehlerbericht.h"
#include "testhilfe/temporaerer_ordner.h"

namespace scanner::beispiel {

// 3 March 2026, 14:05:09 local time.
inline basis::Zeitpunkt zeitpunkt() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 3;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

inline QImage aufnahme() {
    QImage bild(400, 60, QImage::Format_RGB32);
    bild.fill(QColor(250, 248, 240));
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    maler.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Nach § 823 Abs. 1 BGB haftet, wer"));
    return bild;
}

inline Fehlerbericht bericht() {
    Fehlerbericht b;
    b.aufnahme = aufnahme();
    b.lupe = QRectF(100.9, 200.1, 260.6, 34.2);
    b.erkannterText = "Schadensersatzpflicht\nNach § 823 Abs. 1 BGB haftet, wer\nvorsätzlich oder fahrlässig";
    b.inDerLupe = "Nach § 823 Abs. 1 BGB haftet, wer";
    b.erkannteNormen = {"§ 823 Abs. 1 BGB"};
    b.angezeigt = Fehlerbericht::Normen{{"§ 823 BGB"}};
    b.zeitpunkt = zeitpunkt();
    return b;
}

// A report as a clipboard lookup leaves it: its text, no image and no lens.
inline Fehlerbericht berichtAusZwischenablage() {
    Fehlerbericht b;
    b.quelle = Fehlerbericht::Quelle::zwischenablage;
    b.erkannterText = "Strafbar ist der Diebstahl nach\n§ 242 StGB.";
    b.erkannteNormen = {"§ 242 StGB"};
    b.angezeigt = Fehlerbericht::Normen{{"§ 242 StGB"}};
    b.zeitpunkt = zeitpunkt();
    return b;
}

// Points XDG_STATE_HOME at a fresh temporary folder while it lives; reports go to its
// "Tessaluma/Berichte".
class Zustandsordner {
public:
    Zustandsordner() {
        if (const char* alt = std::getenv("XDG_STATE_HOME")) alt_ = alt;
        ::setenv("XDG_STATE_HOME", ordner_.pfad().c_str(), 1);
    }
    ~Zustandsordner() {
        if (alt_)
            ::setenv("XDG_STATE_HOME", alt_->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
    }
    std::filesystem::path berichte() const { return ordner_.pfad() / "Tessaluma" / "Berichte"; }
    const std::filesystem::path& pfad() const { return ordner_.pfad(); }

private:
    testhilfe::TemporaererOrdner ordner_;
    std::optional<std::string> alt_;
};

}  // namespace scanner::beispiel
