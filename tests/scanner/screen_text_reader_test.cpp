/*
 * Follows a lens rectangle to the text read from it: choice of screen, capture rectangle,
 * recognition with a padded second pass, and the part of a line that lies under the lens. A
 * scripted recogniser and a fake capture supply the answers and keep what they were asked, so the
 * tests can check both ends. The lens is given in y-up points, the captured cutout counts y down
 * from the screen's top, and recognised boxes are y-up fractions of the image.
 */
#include "scanner/screen_text_reader.h"

#include <gtest/gtest.h>

#include <QColor>

#include "plattform/fake/fake_bildschirmaufnahme.h"

namespace str = scanner::ScreenTextReader;
using plattform::Bildschirm;
using scanner::ErkannteZeile;
using scanner::Nachleserand;
using zitat::Textbereich;

namespace {

// Answers from a list per call and remembers the images it was shown.
class ListenErkenner : public scanner::Texterkenner {
public:
    bool verfuegbar() override { return bereit; }
    // The image is stored before the answer is chosen, so bilder counts the passes even when the
    // list has run out. An exhausted list answers "no lines", which is a success and not a
    // failure.
    std::optional<std::vector<ErkannteZeile>> erkennen(const QImage& bild) override {
        bilder.push_back(bild);
        if (antworten.empty()) return std::vector<ErkannteZeile>{};
        auto antwort = antworten.front();
        antworten.erase(antworten.begin());
        return antwort;
    }
    bool bereit = true;
    // nullopt stands for a recognition that failed, an empty vector for one that found nothing.
    // texterkennung treats the two differently: the second leads to another pass, the first does
    // not.
    std::vector<std::optional<std::vector<ErkannteZeile>>> antworten;
    std::vector<QImage> bilder;
};

// Characters of `text`, one byte each, spread evenly across [links, rechts]; blanks have no box.
ErkannteZeile zeile(const std::string& text, QRectF box, double links = 0.0, double rechts = 1.0) {
    ErkannteZeile z{text, box, {}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::optional<double> mitte;
        // The centre of the character's equal share of the width: "abcd" from 0 to 1 gives 0.125,
        // 0.375, 0.625 and 0.875. A blank still gets an entry, but without a centre.
        if (text[i] != ' ') mitte = links + (rechts - links) * (i + 0.5) / text.size();
        // Ranges are byte offsets with the end excluded, so a character of several bytes would be
        // torn apart here; the texts passed in have to be ASCII.
        z.zeichen.push_back({i, i + 1, mitte});
    }
    return z;
}

// A new QImage has undefined content, so it must be filled. Format_RGB32 carries no transparency.
QImage bild(int w, int h, QColor farbe = Qt::white) {
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

// f returns nothing, so a result has to leave it through a captured variable.
std::string stderrVon(const std::function<void()>& f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(NachleserandTest, MarginSizeAndMappings) {
    // These sizes fit a quarter of the height with a floor of 4: height 100 gives 25, height 15
    // gives 4. The width has no say, as the 10 here shows.
    EXPECT_EQ(Nachleserand(10, 15).rand, 4);
    EXPECT_EQ(Nachleserand(10, 16).rand, 4);
    EXPECT_EQ(Nachleserand(10, 100).rand, 25);
    const Nachleserand rand(20, 10);
    EXPECT_EQ(rand.gepolsterteBreite(), 28);
    EXPECT_EQ(rand.gepolsterteHoehe(), 18);
    // Padded to 28 × 18 with a margin of 4, x goes 0.25 · 28 = 7, less 4 is 3, over 20 is 0.15; y
    // goes 4.5 - 4 = 0.5, over 10 is 0.05. Sizes are rescaled without the margin: 14 / 20 and 9 /
    // 10.
    const QRectF zurueck = rand.boxZurueck(QRectF(0.25, 0.25, 0.5, 0.5));
    EXPECT_DOUBLE_EQ(zurueck.x(), 0.15);
    EXPECT_DOUBLE_EQ(zurueck.y(), 0.05);
    EXPECT_DOUBLE_EQ(zurueck.width(), 0.7);
    EXPECT_DOUBLE_EQ(zurueck.height(), 0.9);
    // The other direction: the image's own 0 to 1 becomes pixels 4 to 24 of the 28 padded ones.
    const auto [von, bis] = rand.bereichHinein(0, 1);
    EXPECT_DOUBLE_EQ(von, 4.0 / 28);
    EXPECT_DOUBLE_EQ(bis, 24.0 / 28);
}

TEST(ScreenTextReaderTest, SecondPassOnAnOpaquePaddedImageMapsBoxesBack) {
    ListenErkenner erkenner;
    // The empty first answer is what brings about the second pass; its box is relative to the
    // padded image.
    erkenner.antworten = {std::vector<ErkannteZeile>{}, std::vector{zeile("Text", QRectF(0.25, 0.25, 0.5, 0.5))}};
    const QImage dunkel = bild(20, 10, QColor(30, 30, 40));
    const auto zeilen = str::texterkennung(dunkel, 0, 1, erkenner);
    ASSERT_TRUE(zeilen);
    ASSERT_EQ(zeilen->size(), 1u);
    EXPECT_DOUBLE_EQ((*zeilen)[0].box.x(), 0.15);
    EXPECT_DOUBLE_EQ((*zeilen)[0].box.height(), 0.9);
    ASSERT_EQ(erkenner.bilder.size(), 2u);
    // This reference holds until the next recognition appends to bilder, which may move the
    // images, so it must not be used after the calls further down.
    const QImage& gepolstert = erkenner.bilder[1];
    EXPECT_EQ(gepolstert.size(), QSize(28, 18));
    // The margin is the image's own ground, fully opaque: Tesseract reads transparency as black.
    EXPECT_EQ(gepolstert.pixel(0, 0), QColor(30, 30, 40).rgb());
    EXPECT_EQ(qAlpha(gepolstert.pixel(27, 17)), 255);

    // A failed first pass gets no second; an empty second pass gives the empty first result.
    erkenner.antworten = {std::nullopt};
    EXPECT_FALSE(str::texterkennung(dunkel, 0, 1, erkenner));
    erkenner.antworten = {std::vector<ErkannteZeile>{}, std::vector<ErkannteZeile>{}};
    const auto leer = str::texterkennung(dunkel, 0, 1, erkenner);
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->empty());
}

TEST(ScreenTextReaderTest, LensPartOfALine) {
    struct Fall {
        const char* name;
        std::string text;
        double links, rechts;  // where the characters lie
        // A character counts by its centre. For "abcdefgh" the centres are 0.0625 + i · 0.125, so
        // 0.3 to 0.7 takes i = 2 (0.3125) to i = 5 (0.6875), which is the range 2 to 6.
        double von, bis;       // the lens
        // Counted from the start of the trimmed text, not of the line.
        std::optional<Textbereich> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"two leading blanks, all under the lens", "  abcd", 0.0, 1.0, 0.0, 1.0, Textbereich{0, 4}},
        {"only leading blanks would be under it: empty part", "  abcd", 0.0, 1.0, 0.0, 0.3, std::nullopt},
        {"middle characters", "abcdefgh", 0.0, 1.0, 0.3, 0.7, Textbereich{2, 6}},
        {"nothing under the lens", "abcd", 0.0, 0.4, 0.5, 1.0, std::nullopt},
        {"bounds included", "ab", 0.0, 1.0, 0.25, 0.25, Textbereich{0, 1}},
    };
    for (const auto& fall : faelle) {
        const auto z = zeile(fall.text, QRectF(), fall.links, fall.rechts);
        // Needs a character that is not a blank: with none, find_first_not_of gives npos and
        // substr throws. The empty text is therefore tested apart from the table.
        const std::string_view getrimmt = std::string_view(fall.text).substr(fall.text.find_first_not_of(' '));
        EXPECT_EQ(str::teilUnterDerLupe(z, getrimmt, fall.von, fall.bis), fall.erwartet) << fall.name;
    }
    // Blanks carry no box, so a lens over the leading blanks only catches nothing; give them a box
    // and the span clamps to the trimmed text as an empty part.
    auto mitBox = zeile("  ab", QRectF());
    mitBox.zeichen[0].mitteX = 0.1;
    mitBox.zeichen[1].mitteX = 0.2;
    // The two blanks span 0 to 2 of the line; less the two trimmed bytes, both ends clamp to 0.
    // The result is present but empty, unlike the nullopt for a lens that meets no centre.
    EXPECT_EQ(str::teilUnterDerLupe(mitBox, "ab", 0.0, 0.3), (Textbereich{0, 0}));
    EXPECT_EQ(str::teilUnterDerLupe(zeile("", QRectF()), "", 0, 1), std::nullopt);
}

TEST(ScreenTextReaderTest, ScreenChoiceAndCaptureRectangle) {
    plattform::FakeBildschirmaufnahme aufnahme;
    aufnahme.liste = {Bildschirm{QRectF(0, 0, 1000, 800), 1.0, 7u}, Bildschirm{QRectF(1000, 0, 1000, 800), 2.0, 8u}};
    struct Fall {
        const char* name;
        QRectF rechteck;
        std::optional<std::size_t> erwartet;
    };
    // The lens from 950 to 1150 has 50 points on the first screen and 150 on the second; from 900
    // to 1100 it is 100 on both.
    for (const auto& fall : {Fall{"larger part on the second", QRectF(950, 100, 200, 30), 1},
                             Fall{"tie keeps the first", QRectF(900, 100, 200, 30), 0},
                             Fall{"no overlap: the first", QRectF(5000, 5000, 10, 10), 0}}) {
        EXPECT_EQ(str::bildschirmFuer(aufnahme.liste, fall.rechteck), fall.erwartet) << fall.name;
    }
    EXPECT_EQ(str::bildschirmFuer({}, QRectF(0, 0, 10, 10)), std::nullopt);

    // A lens straddling the edge is captured on the second screen only, with a few points beyond
    // its right side, its top and its bottom; its ranges then reach below 0.
    aufnahme.bild = bild(10, 10);
    ListenErkenner erkenner;
    erkenner.antworten = {
        std::vector{zeile("Text", QRectF(0.1, 0.4, 0.8, 0.2)), zeile("y", QRectF(0.1, 0.1, 0.1, 0.1))}};
    // In y-up points the lens's top edge is at 730.25, so it lies 800 - 730.25 = 69.75 below the
    // screen's top. Of its 200 points, 150 are on the second screen; the cutout starts at that
    // screen's x 0 and so gets no margin on the left.
    const auto ergebnis = str::lesen(QRectF(950, 700.25, 200, 30), aufnahme, erkenner);
    ASSERT_EQ(aufnahme.gefragt.size(), 1u);
    EXPECT_EQ(aufnahme.gefragt[0].nummer, 8u);
    EXPECT_EQ(aufnahme.gefragt[0].ausschnitt,
              QRectF(0, 69.75 - str::kRandUeberDerLupe, 150 + str::kRandNebenDerLupe, 30 + 2 * str::kRandUeberDerLupe));
    // Points times the second screen's scale of 2.
    EXPECT_EQ(aufnahme.gefragt[0].pixel,
              QSize(2 * (150 + str::kRandNebenDerLupe), 2 * (30 + 2 * str::kRandUeberDerLupe)));
    ASSERT_TRUE(std::holds_alternative<scanner::Reading>(ergebnis));
    EXPECT_EQ(std::get<scanner::Reading>(ergebnis).text, "Text\ny");
}

TEST(ScreenTextReaderTest, FailuresBecomeResults) {
    plattform::FakeBildschirmaufnahme aufnahme;
    aufnahme.liste = {Bildschirm{QRectF(0, 0, 1000, 800), 1.0, 0u}};
    ListenErkenner erkenner;

    scanner::ReadResult ergebnis;
    // Half a point of height is refused before a capture is made, so gefragt stays empty and the
    // result carries no image.
    EXPECT_EQ(stderrVon([&] { ergebnis = str::lesen(QRectF(10, 10, 100, 0.5), aufnahme, erkenner); }),
              "Ausschnitt zu klein\n");
    ASSERT_TRUE(std::holds_alternative<scanner::NoText>(ergebnis));
    EXPECT_FALSE(std::get<scanner::NoText>(ergebnis).aufnahme);
    EXPECT_TRUE(aufnahme.gefragt.empty());

    aufnahme.fehler = "Zugriff verweigert";
    EXPECT_EQ(stderrVon([&] { ergebnis = str::lesen(QRectF(10, 10, 100, 30), aufnahme, erkenner); }),
              "Bildschirmaufnahme fehlgeschlagen: Zugriff verweigert\n");
    ASSERT_TRUE(std::holds_alternative<scanner::AufnahmeFehlgeschlagen>(ergebnis));
    EXPECT_EQ(std::get<scanner::AufnahmeFehlgeschlagen>(ergebnis).beschreibung, "Zugriff verweigert");

    // The screen still overlaps the lens, but without a number it cannot be captured. Number 0 is
    // a valid one and not the same as none: the step before got as far as the capture with it.
    aufnahme.liste[0].nummer.reset();
    EXPECT_EQ(stderrVon([&] { ergebnis = str::lesen(QRectF(10, 10, 100, 30), aufnahme, erkenner); }),
              "Kein Bildschirm für den Ausschnitt gefunden\n");
    EXPECT_TRUE(std::holds_alternative<scanner::NoText>(ergebnis));

    aufnahme.liste[0].nummer = 0u;
    aufnahme.bild = bild(10, 10);
    erkenner.bereit = false;
    ergebnis = str::lesen(QRectF(10, 10, 100, 30), aufnahme, erkenner);
    ASSERT_TRUE(std::holds_alternative<scanner::AufnahmeFehlgeschlagen>(ergebnis));
    EXPECT_EQ(std::get<scanner::AufnahmeFehlgeschlagen>(ergebnis).beschreibung,
              "Texterkennung nicht verfügbar (Sprachdaten fehlen)");

    // Nothing read: noText with the image of the lens's rows.
    erkenner.bereit = true;
    // The script is empty, so both passes find nothing.
    ergebnis = str::lesen(QRectF(10, 10, 100, 30), aufnahme, erkenner);
    ASSERT_TRUE(std::holds_alternative<scanner::NoText>(ergebnis));
    ASSERT_TRUE(std::get<scanner::NoText>(ergebnis).aufnahme);
    // Two pixels per point although the screen's scale is 1: 30 points become 60. The side margins
    // stay in the image, those above and below the lens are cut off.
    EXPECT_EQ(std::get<scanner::NoText>(ergebnis).aufnahme->size(), QSize(2 * (100 + 2 * str::kRandNebenDerLupe), 60));
}
