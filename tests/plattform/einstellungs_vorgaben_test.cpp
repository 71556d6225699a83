#include "plattform/einstellungs_vorgaben.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>
#include <vector>

using basis::Vorgabewert;
using plattform::EinstellungsVorgaben;

namespace {

class EinstellungsVorgabenTest : public ::testing::Test {
protected:
    QString pfad() const { return ordner_.filePath("vorgaben.json"); }
    void dateiSchreiben(const QByteArray& inhalt) const {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QTemporaryDir ordner_;
};

TEST_F(EinstellungsVorgabenTest, EveryTypeComesBackAsItsOwnTypeAfterReopening) {
    const std::vector<std::pair<std::string, Vorgabewert>> faelle{
        {"Text", std::string("lby")},
        {"TextWieZahl", std::string("5")},
        {"TextMitAt", std::string("@ByteArray(x)")},
        {"LeererText", std::string()},
        {"Ganzzahl", 5LL},
        {"GrosseGanzzahl", 4611686018427387905LL},
        {"Negativ", -42LL},
        {"Zahl", 0.3},
        {"GanzeZahl", 2.0},
        {"Wahr", true},
        {"Falsch", false},
        {"Bytes", basis::Bytes{0, 1, 0xff, '\n', 0x80}},
        {"LeereBytes", basis::Bytes{}},
        {"EinElement", basis::Textliste{"BGB"}},
        {"LeereListe", basis::Textliste{}},
        {"Liste", basis::Textliste{"a,b", "Straße", ""}},
        {"Karte", basis::Textkarte{{"BGB", ""}, {"BAUO", "lby"}, {"Ä/Ö", "x"}}},
        {"LeereKarte", basis::Textkarte{}},
        {"Woerterbuch", basis::Woerterbuch{{"keyCode", 20LL},
                                           {"anzeige", std::string("⌥3")},
                                           {"ganz", 2.0},
                                           {"wahr", true},
                                           {"textWieZahl", std::string("37")}}},
        {"LeeresWoerterbuch", basis::Woerterbuch{}},
    };
    {
        EinstellungsVorgaben vorgaben(pfad());
        for (const auto& [schluessel, wert] : faelle) vorgaben.setzen(schluessel, wert);
        for (const auto& [schluessel, wert] : faelle) EXPECT_EQ(vorgaben.wert(schluessel), wert) << schluessel;
    }
    EinstellungsVorgaben wieder(pfad());
    for (const auto& [schluessel, wert] : faelle) {
        auto gelesen = wieder.wert(schluessel);
        ASSERT_TRUE(gelesen.has_value()) << schluessel;
        EXPECT_EQ(gelesen->index(), wert.index()) << schluessel;
        EXPECT_EQ(*gelesen, wert) << schluessel;
    }
}

TEST_F(EinstellungsVorgabenTest, AskingForAnotherTypeReadsAsAbsent) {
    EinstellungsVorgaben vorgaben(pfad());
    vorgaben.setzen("TSHeimatland", std::string("lby"));
    vorgaben.setzen("TSHaltedauer", 0.3);
    vorgaben.setzen("Zaehler", 7LL);
    EXPECT_EQ(vorgaben.text("TSHeimatland"), "lby");
    EXPECT_FALSE(vorgaben.ganzzahl("TSHeimatland"));
    EXPECT_FALSE(vorgaben.textliste("TSHeimatland"));
    EXPECT_FALSE(vorgaben.ganzzahl("TSHaltedauer"));
    EXPECT_EQ(vorgaben.zahl("Zaehler"), 7.0);
    EXPECT_FALSE(vorgaben.wahrheitswert("Zaehler"));
    EXPECT_FALSE(vorgaben.text("fehlt"));
}

TEST_F(EinstellungsVorgabenTest, RemovesOneKeyAndNeverAllOfThem) {
    {
        EinstellungsVorgaben vorgaben(pfad());
        vorgaben.setzen("a", true);
        vorgaben.setzen("b", true);
        vorgaben.entfernen("a");
        vorgaben.entfernen("");
        vorgaben.setzen("", true);
        EXPECT_FALSE(vorgaben.wert("a"));
    }
    EinstellungsVorgaben wieder(pfad());
    EXPECT_FALSE(wieder.wert("a"));
    EXPECT_EQ(wieder.wahrheitswert("b"), true);
    EXPECT_FALSE(wieder.wert(""));
}

TEST_F(EinstellungsVorgabenTest, StoredValuesOfTheWrongShapeReadAsAbsent) {
    dateiSchreiben(R"({
        "ohneHuelle": "lby",
        "zweiTypen": {"text": "a", "zahl": 1},
        "unbekannterTyp": {"datum": "2024-01-01"},
        "textAlsZahl": {"text": 5},
        "ganzzahlMitBruch": {"ganzzahl": 1.5},
        "kaputteBytes": {"bytes": "%%%"},
        "listeMitZahl": {"textliste": ["a", 1]},
        "karteMitZahl": {"textkarte": {"BGB": "", "StGB": 2}},
        "eintragOhneHuelle": {"woerterbuch": {"keyCode": 20}},
        "eintragAlsListe": {"woerterbuch": {"keyCode": {"textliste": ["20"]}}},
        "gut": {"textkarte": {"BGB": "lby"}}
    })");
    EinstellungsVorgaben vorgaben(pfad());
    for (const char* schluessel :
         {"ohneHuelle", "zweiTypen", "unbekannterTyp", "textAlsZahl", "ganzzahlMitBruch", "kaputteBytes",
          "listeMitZahl", "karteMitZahl", "eintragOhneHuelle", "eintragAlsListe"})
        EXPECT_FALSE(vorgaben.wert(schluessel)) << schluessel;
    EXPECT_EQ(vorgaben.textkarte("gut"), (basis::Textkarte{{"BGB", "lby"}}));
}

TEST_F(EinstellungsVorgabenTest, ADictionarysNumbersAreNumbersInTheFile) {
    EinstellungsVorgaben(pfad()).setzen("TSKurzbefehlScanner",
                                        basis::Woerterbuch{{"keyCode", 20LL}, {"anzeige", std::string("⌥3")}});
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject eintraege =
        QJsonDocument::fromJson(f.readAll()).object()["TSKurzbefehlScanner"].toObject()["woerterbuch"].toObject();
    const QJsonValue code = eintraege["keyCode"].toObject()["ganzzahl"];
    EXPECT_TRUE(code.isDouble());
    EXPECT_EQ(code.toVariant().typeId(), QMetaType::LongLong);
    EXPECT_EQ(code.toInteger(), 20);
    EXPECT_EQ(eintraege["anzeige"].toObject()["text"].toString(), QStringLiteral("⌥3"));
}

TEST_F(EinstellungsVorgabenTest, AnUnreadableFileGivesNoValues) {
    dateiSchreiben("{ kein json");
    EinstellungsVorgaben vorgaben(pfad());
    EXPECT_FALSE(vorgaben.wert("kein"));
}

std::vector<std::string>* einstellungsMeldungen = nullptr;
void einstellungsMeldungMerken(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (einstellungsMeldungen) einstellungsMeldungen->push_back(text.toStdString());
}

TEST_F(EinstellungsVorgabenTest, AnUnwritableFileKeepsTheValuesInMemoryAndSaysSoOnce) {
    // A file where the folder should be: not writable, even for the superuser.
    dateiSchreiben("");
    EinstellungsVorgaben vorgaben(pfad() + QStringLiteral("/unter/vorgaben.json"));
    std::vector<std::string> meldungen;
    einstellungsMeldungen = &meldungen;
    const auto vorher = qInstallMessageHandler(einstellungsMeldungMerken);
    vorgaben.setzen("TSHaltedauer", 0.75);
    vorgaben.setzen("OptionHoldEnabled", false);
    vorgaben.entfernen("TSHeimatland");
    qInstallMessageHandler(vorher);
    einstellungsMeldungen = nullptr;
    EXPECT_EQ(vorgaben.zahl("TSHaltedauer"), 0.75);
    EXPECT_EQ(vorgaben.wahrheitswert("OptionHoldEnabled"), false);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].starts_with("Einstellungen: nicht speicherbar")) << meldungen[0];
}

TEST(EinstellungsVorgaben, LiveUnderTheOrganisationsConfigFolder) {
    EXPECT_TRUE(EinstellungsVorgaben().datei().endsWith("/Tessaluma/Tessaluma.json"))
        << EinstellungsVorgaben().datei().toStdString();
}

}  // namespace
