// The real engine on images of law text rendered here.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <atomic>
#include <filesystem>
#include <iterator>
#include <memory>

#include "plattform/fake/fake_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "erkenner_der_suite.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "testhilfe/geduld.h"
#include "testhilfe/umbrochener_absatz.h"

namespace {

const char* const kZeilen[] = {
    "Wer vorsätzlich oder fahrlässig das Leben, den Körper, die Gesundheit, die Freiheit,",
    "das Eigentum oder ein sonstiges Recht eines anderen widerrechtlich verletzt, ist nach",
    "§ 823 Abs. 1 BGB dem anderen zum Ersatz des daraus entstehenden Schadens verpflichtet.",
    "Die gleiche Verpflichtung trifft denjenigen, welcher gegen ein Gesetz verstößt.",
};

// 1200 × 136 points of four lines in DejaVu Serif 15 px.
QImage seite(QColor grund, QColor schrift, double faktor) {
    QImage bild(static_cast<int>(1200 * faktor), static_cast<int>(136 * faktor), QImage::Format_RGB32);
    bild.fill(grund);
    QPainter maler(&bild);
    maler.scale(faktor, faktor);
    QFont schriftart("DejaVu Serif");
    schriftart.setPixelSize(15);
    maler.setFont(schriftart);
    maler.setPen(schrift);
    for (int i = 0; i < 4; ++i) maler.drawText(QPointF(12, 26 + i * 30), QString::fromUtf8(kZeilen[i]));
    return bild;
}

}  // namespace

class TexterkennungTest : public ErkennerDerSuite {};

TEST_F(TexterkennungTest, LawTextOnLightAndDarkGroundComesBackWithTheCitationInFocus) {
    ASSERT_TRUE(erkenner().verfuegbar());
    struct Fall {
        const char* name;
        QColor grund, schrift;
    };
    for (const auto& fall :
         {Fall{"dark on light", Qt::white, QColor(20, 20, 20)}, Fall{"white on dark", QColor(30, 30, 36), Qt::white}}) {
        plattform::FakeBildschirmaufnahme aufnahme;
        aufnahme.liste = {plattform::Bildschirm{QRectF(0, 0, 1920, 1080), 1.0, 0u}};
        aufnahme.bild = seite(fall.grund, fall.schrift, scanner::ScreenTextReader::kVergroesserungBeiEinfacherDichte);
        const auto ergebnis = scanner::ScreenTextReader::lesen(QRectF(100, 500, 1200, 136), aufnahme, erkenner());
        ASSERT_TRUE(std::holds_alternative<scanner::Reading>(ergebnis)) << fall.name;
        const auto& reading = std::get<scanner::Reading>(ergebnis);
        const auto stelle = reading.text.find("§ 823 Abs. 1 BGB");
        ASSERT_NE(stelle, std::string::npos) << fall.name << ":\n" << reading.text;
        EXPECT_LE(reading.focus.von, stelle) << fall.name;
        EXPECT_GE(reading.focus.bis, stelle + std::string_view("§ 823 Abs. 1 BGB").size()) << fall.name;
        EXPECT_EQ(std::count(reading.text.begin(), reading.text.end(), '\n'), 3) << reading.text;
    }
}

TEST_F(TexterkennungTest, ADarkStrokeAlongTheEdgeAddsNoLine) {
    ASSERT_TRUE(erkenner().verfuegbar());
    const auto texte = [](const QImage& bild) {
        std::vector<std::string> ergebnis;
        if (const auto zeilen = erkenner().erkennen(bild)) {
            for (const auto& zeile : *zeilen) ergebnis.push_back(zeile.text);
        }
        return ergebnis;
    };
    const auto sauber = texte(testhilfe::umbrochenerAbsatz());
    ASSERT_EQ(sauber.size(), 3u);
    struct Fall {
        const char* name;
        int strich, y;
    };
    for (const auto& fall : {Fall{"2 px at the top", 2, 0}, Fall{"4 px at the top", 4, 0},
                             Fall{"2 px at the bottom", 2, 270}, Fall{"10 px at the bottom", 10, 262}}) {
        EXPECT_EQ(texte(testhilfe::umbrochenerAbsatz(fall.strich, fall.y)), sauber) << fall.name;
    }
}

// Rows 13 px high under a lens whose top edge lies a quarter of a row into the first one: that
// row's tallest letters reach the capture's first pixel row, yet the row is whole and comes back
// as it stands, at both enlargements a screen gives.
TEST_F(TexterkennungTest, ARowWhoseLettersTouchTheTopEdgeIsReadWhole) {
    ASSERT_TRUE(erkenner().verfuegbar());
    const char* const zeilen[] = {
        "Der Anspruch folgt aus § 823 Abs. 1 BGB in Verbindung mit § 249 BGB.",
        "Nach §§ 280, 281 BGB kann der Gläubiger Schadensersatz statt der Leistung verlangen.",
        "Die Vorschriften der §§ 433 bis 480 BGB gelten entsprechend.",
        "Art. 6 Abs. 1 lit. f DSGVO erlaubt die Verarbeitung zur Wahrung berechtigter Interessen.",
    };
    // Drawn as the screen shows it and enlarged smoothly, as the capture is.
    QImage bildschirm(1200, 136, QImage::Format_RGB32);
    bildschirm.fill(Qt::white);
    QPainter maler(&bildschirm);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(13);
    maler.setFont(schrift);
    maler.setPen(QColor(20, 20, 20));
    const double zeilenhoehe = 13 * 1.6;
    for (int i = 0; i < 4; ++i) maler.drawText(QPointF(10, zeilenhoehe * (i + 0.5)), QString::fromUtf8(zeilen[i]));
    maler.end();
    // The page under the lens on a white screen, whose rows above and below the lens the capture shows too.
    QImage ganz(1920, 1080, QImage::Format_RGB32);
    ganz.fill(Qt::white);
    QPainter(&ganz).drawImage(QPoint(100, 1080 - 500 - 136), bildschirm);
    for (const double faktor : {2.0, 1.5}) {
        plattform::FakeBildschirmaufnahme aufnahme;
        aufnahme.liste = {plattform::Bildschirm{QRectF(0, 0, 1920, 1080), faktor == 2.0 ? 1.0 : faktor, 0u}};
        aufnahme.schirm = faktor == 2.0 ? ganz : ganz.scaled(ganz.size() * faktor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        aufnahme.schirmDichte = faktor == 2.0 ? 1.0 : faktor;
        const auto ergebnis = scanner::ScreenTextReader::lesen(QRectF(100, 500, 1200, 136), aufnahme, erkenner());
        ASSERT_TRUE(std::holds_alternative<scanner::Reading>(ergebnis)) << faktor;
        const std::string& text = std::get<scanner::Reading>(ergebnis).text;
        EXPECT_EQ(text.substr(0, text.find('\n')), zeilen[0]) << faktor << ":\n" << text;
    }
}

namespace {

std::ptrdiff_t fadenzahl() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

}  // namespace

// The engine's start costs a second and a half of the processor: made with the program, the object
// starts nothing; a warm-up starts it beside the program, at the priority the program chooses, and
// a read starts it at once, at the read's own.
TEST_F(TexterkennungTest, AnEngineStartsOnlyWhenWarmedUpOrReadAndOnlyAWarmUpRunsBeside) {
    const struct {
        const char* name;
        bool aufwaermen;
        int nebenbei;
    } faelle[] = {{"aufgewärmt", true, 1}, {"gleich gelesen", false, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::atomic<int> nebenbei = 0;
        const auto vorher = fadenzahl();
        // Without a model the start fails at once, which is all this needs.
        scanner::TesseractErkenner erkenner(1, "/nonexistent-tessdata", "Latin", [&nebenbei] { ++nebenbei; });
        EXPECT_LE(fadenzahl(), vorher) << "a thread started with the object";
        if (fall.aufwaermen) {
            erkenner.aufwaermen();
            erkenner.aufwaermen();
            EXPECT_TRUE(testhilfe::wartenBis([&] { return nebenbei > 0; }));
        }
        EXPECT_FALSE(erkenner.verfuegbar());
        EXPECT_EQ(nebenbei, fall.nebenbei);
    }
}

TEST_F(TexterkennungTest, AMissingModelMakesTheEngineUnavailable) {
    scanner::TesseractErkenner ohneModell(1, "/nonexistent-tessdata");
    EXPECT_FALSE(ohneModell.verfuegbar());
    EXPECT_FALSE(ohneModell.erkennen(QImage(10, 10, QImage::Format_RGB32)));
}
