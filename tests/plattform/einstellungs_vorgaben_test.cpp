#include "plattform/qt/einstellungs_vorgaben.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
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
    static std::string lesen(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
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

// The log lines written while it lives.
class Meldungen {
public:
    Meldungen() {
        ziel_ = &zeilen;
        vorher_ = qInstallMessageHandler(merken);
    }
    ~Meldungen() {
        qInstallMessageHandler(vorher_);
        ziel_ = nullptr;
    }
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;

    std::vector<std::string> zeilen;

private:
    static void merken(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (ziel_) ziel_->push_back(text.toStdString());
    }
    static inline std::vector<std::string>* ziel_ = nullptr;
    QtMessageHandler vorher_;
};

TEST_F(EinstellungsVorgabenTest, AnUnwritableFileKeepsTheValuesInMemoryAndSaysSoOnce) {
    // A file where the folder should be: not writable, even for the superuser.
    dateiSchreiben("");
    EinstellungsVorgaben vorgaben(pfad() + QStringLiteral("/unter/vorgaben.json"));
    Meldungen meldungen;
    vorgaben.setzen("TSHaltedauer", 0.75);
    vorgaben.setzen("OptionHoldEnabled", false);
    vorgaben.setzen("TSHeimatland", std::string("lby"));
    vorgaben.entfernen("TSHeimatland");
    EXPECT_EQ(vorgaben.zahl("TSHaltedauer"), 0.75);
    EXPECT_EQ(vorgaben.wahrheitswert("OptionHoldEnabled"), false);
    ASSERT_EQ(meldungen.zeilen.size(), 1u);
    EXPECT_TRUE(meldungen.zeilen[0].starts_with("Einstellungen: nicht speicherbar")) << meldungen.zeilen[0];
}

// The values a settings file holds after some use, in the order the file lists them. One law key
// holds the characters that end members and strings, which a reading of a cut file must not
// take for the end of one.
const std::vector<std::pair<std::string, Vorgabewert>>& genutzteWerte() {
    static const std::vector<std::pair<std::string, Vorgabewert>> werte{
        {"GesetzesfensterLetztesGesetz", std::string("BGB|bund")},
        {"GesetzesfensterStartHinweisGesehen", true},
        {"OptionHoldEnabled", true},
        {"TSEinfuehrungGesehen", true},
        {"TSHaltedauer", 0.3},
        {"TSKurzbefehlScanner",
         basis::Woerterbuch{{"keyCode", 20LL}, {"modifiers", 2048LL}, {"anzeige", std::string("⌥3")}}},
        {"TSRechtskreisWahl", basis::Textkarte{{"BAUO", "lby"}, {"a\\\"}}, \"b\": [", "nw"}, {"vwvfg", "lnw"}}},
        {"TessalumaGemeinsamGeoeffnet", basis::Bytes{'{', '"', 'B', 'G', 'B', '"', ':', '1', '}'}},
        {"TessalumaVerlauf", basis::Bytes(200, 'v')},
    };
    return werte;
}

class BeschaedigteEinstellungenTest : public EinstellungsVorgabenTest {
protected:
    QString kopie() const { return pfad() + QStringLiteral(".beschaedigt"); }
    // The file as the program wrote it.
    QByteArray ganz() {
        {
            EinstellungsVorgaben vorgaben(pfad());
            for (const auto& [schluessel, wert] : genutzteWerte()) vorgaben.setzen(schluessel, wert);
        }
        return QByteArray::fromStdString(lesen(pfad()));
    }
    // The file up to `marke`'s first byte, and `weiter` bytes beyond it.
    static QByteArray bis(const QByteArray& ganz, const char* marke, qsizetype weiter = 0) {
        const qsizetype stelle = ganz.indexOf(marke);
        return stelle < 0 ? QByteArray() : ganz.left(stelle + weiter);
    }
};

TEST_F(BeschaedigteEinstellungenTest, ReadWhatStandsWholeKeepACopyAndWriteOnlyOnAChange) {
    struct Fall {
        const char* name;
        QByteArray (*verderben)(const QByteArray& ganz);
        std::vector<std::string> erhalten;
    };
    const std::vector<std::string> vorDerWahl{"GesetzesfensterLetztesGesetz",
                                              "GesetzesfensterStartHinweisGesehen",
                                              "OptionHoldEnabled",
                                              "TSEinfuehrungGesehen",
                                              "TSHaltedauer",
                                              "TSKurzbefehlScanner"};
    std::vector<std::string> vorDemVerlauf = vorDerWahl;
    vorDemVerlauf.insert(vorDemVerlauf.end(), {"TSRechtskreisWahl", "TessalumaGemeinsamGeoeffnet"});
    std::vector<std::string> alle = vorDemVerlauf;
    alle.push_back("TessalumaVerlauf");
    const Fall faelle[] = {
        {"cut inside the history", [](const QByteArray& g) { return bis(g, "\"TessalumaVerlauf\"", 60); },
         vorDemVerlauf},
        {"cut inside the history's key", [](const QByteArray& g) { return bis(g, "\"TessalumaVerlauf\"", 8); },
         vorDemVerlauf},
        {"cut before the history's key", [](const QByteArray& g) { return bis(g, "\"TessalumaVerlauf\""); },
         vorDemVerlauf},
        {"cut inside a law key of quotes, commas and brackets",
         [](const QByteArray& g) { return bis(g, "\\\"b\\\": [", 5); }, vorDerWahl},
        {"cut after the law key of quotes, commas and brackets",
         [](const QByteArray& g) { return bis(g, "\"vwvfg\""); }, vorDerWahl},
        {"cut after the opening brace", [](const QByteArray& g) { return g.left(g.indexOf('{') + 1); }, {}},
        {"garbage", [](const QByteArray&) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17); }, {}},
        {"a list, not an object", [](const QByteArray&) { return QByteArray("[{\"OptionHoldEnabled\": true}]"); }, {}},
        {"garbage after the whole object", [](const QByteArray& g) { return g + "\n} und mehr"; }, alle},
    };
    const QByteArray original = ganz();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QByteArray verdorben = fall.verderben(original);
        const std::string beschaedigt = verdorben.toStdString();
        ASSERT_FALSE(beschaedigt.empty());
        QFile::remove(kopie());
        dateiSchreiben(verdorben);
        Meldungen meldungen;
        EinstellungsVorgaben vorgaben(pfad());

        for (const auto& [schluessel, wert] : genutzteWerte()) {
            if (std::ranges::find(fall.erhalten, schluessel) != fall.erhalten.end())
                EXPECT_EQ(vorgaben.wert(schluessel), wert) << schluessel;
            else
                EXPECT_FALSE(vorgaben.wert(schluessel)) << schluessel;
        }
        EXPECT_EQ(lesen(kopie()), beschaedigt);
        ASSERT_EQ(meldungen.zeilen.size(), 1u);
        const std::string& zeile = meldungen.zeilen[0];
        EXPECT_NE(zeile.find(pfad().toStdString() + " "), std::string::npos) << zeile;
        EXPECT_NE(zeile.find(kopie().toStdString()), std::string::npos) << zeile;
        EXPECT_NE(zeile.find(std::to_string(fall.erhalten.size()) + " Wert"), std::string::npos) << zeile;

        // Values set as they are and keys removed that are not there change nothing.
        for (const auto& [schluessel, wert] : genutzteWerte()) {
            if (std::ranges::find(fall.erhalten, schluessel) != fall.erhalten.end()) vorgaben.setzen(schluessel, wert);
        }
        vorgaben.entfernen("TSHeimatland");
        EXPECT_EQ(lesen(pfad()), beschaedigt);

        vorgaben.setzen("TSHeimatland", std::string("lby"));
        EXPECT_EQ(meldungen.zeilen.size(), 1u) << meldungen.zeilen.back();
        EXPECT_EQ(lesen(kopie()), beschaedigt);
        EinstellungsVorgaben wieder(pfad());
        EXPECT_EQ(wieder.text("TSHeimatland"), "lby");
        for (const auto& schluessel : fall.erhalten) EXPECT_TRUE(wieder.wert(schluessel)) << schluessel;
        EXPECT_EQ(meldungen.zeilen.size(), 1u) << meldungen.zeilen.back();
    }
}

TEST_F(BeschaedigteEinstellungenTest, OnlyTheNewestDamagedFileIsKept) {
    const QByteArray original = ganz();
    {
        QFile alt(kopie());
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("eine alte Kopie");
    }
    for (const qsizetype laenge : {original.size() / 2, original.size() / 3}) {
        dateiSchreiben(original.left(laenge));
        EinstellungsVorgaben vorgaben(pfad());
        EXPECT_EQ(lesen(kopie()), original.left(laenge).toStdString());
    }
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("vorgaben.json"), QStringLiteral("vorgaben.json.beschaedigt")}));
}

TEST_F(BeschaedigteEinstellungenTest, WhereNoCopyCanBeMadeTheLineSaysSo) {
    const QByteArray original = ganz();
    ASSERT_TRUE(QDir().mkpath(kopie()));
    dateiSchreiben(original.left(original.size() / 2));
    Meldungen meldungen;
    EinstellungsVorgaben vorgaben(pfad());
    EXPECT_TRUE(vorgaben.wert("GesetzesfensterLetztesGesetz"));
    ASSERT_EQ(meldungen.zeilen.size(), 1u);
    EXPECT_NE(meldungen.zeilen[0].find("keine Kopie unter " + kopie().toStdString() + " möglich"), std::string::npos)
        << meldungen.zeilen[0];
}

TEST_F(EinstellungsVorgabenTest, AWholeFileIsWrittenOnlyWhenAValueChangesAndNeverCopied) {
    // Written by hand on one line: a rewrite would spread it over several.
    const std::string vonHand = R"({"OptionHoldEnabled": {"wahrheitswert": true}, "TSHaltedauer": {"zahl": 0.3}})";
    dateiSchreiben(QByteArray::fromStdString(vonHand));
    Meldungen meldungen;
    EinstellungsVorgaben vorgaben(pfad());
    vorgaben.setzen("OptionHoldEnabled", true);
    vorgaben.setzen("TSHaltedauer", 0.3);
    vorgaben.entfernen("TSHeimatland");
    EXPECT_EQ(lesen(pfad()), vonHand);
    vorgaben.setzen("TSHaltedauer", 0.5);
    EXPECT_NE(lesen(pfad()), vonHand);
    EXPECT_FALSE(QFile::exists(pfad() + QStringLiteral(".beschaedigt")));
    EXPECT_TRUE(meldungen.zeilen.empty()) << meldungen.zeilen.front();
}

TEST(EinstellungsVorgaben, LiveUnderTheOrganisationsConfigFolder) {
    EXPECT_TRUE(EinstellungsVorgaben().datei().endsWith("/Tessaluma/Tessaluma.json"))
        << EinstellungsVorgaben().datei().toStdString();
}

}  // namespace
