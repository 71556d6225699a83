// The built program as a user meets it: started as a process of its own in a session of its own
// (home, XDG folders, session bus, a real tray), driven only by XTest keys and clicks and the
// clipboard, its windows found by their X11 names and read back from the screen.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <map>
#include <signal.h>

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/ende_zu_ende/bildschirmtext.h"
#include "app/ende_zu_ende/programmsitzung.h"
#include "app/ende_zu_ende/testpaket.h"
#include "app/ende_zu_ende/x11_fenstersuche.h"
#include "app/programmfenster.h"
#include "basis/dateien.h"
#include "plattform/arbeitsplatz/arbeitsplatz.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "plattform/xtest/zugestellt.h"
#include "testhilfe/geduld.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/x11_bildschirm.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ende_zu_ende::Programmsitzung;
using ende_zu_ende::X11Fenster;
using testhilfe::warten;

constexpr const char* kGesehen = "TSEinfuehrungGesehen";

class EndeZuEnde : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
    }
    void TearDown() override {
        if (xclip) {
            xclip->kill();
            xclip->waitForFinished(testhilfe::geduldMs);
        }
        if (HasFailure() && sitzung) {
            testhilfe::bildschirmSpeichern("ende_zu_ende_fehler.png");
            std::cerr << sitzung->ausgaben();
        }
    }

    Programmsitzung& neueSitzung(const fs::path& paket = ende_zu_ende::testpaket("1.0")) {
        sitzung = std::make_unique<Programmsitzung>(paket);
        return *sitzung;
    }
    std::optional<X11Fenster> fenster(const std::string& name) {
        std::optional<X11Fenster> f;
        warten([&] { return (f = suche.fensterNamens(sitzung->pid(), name)).has_value(); });
        return f;
    }
    // The result panel: the window of the program that is neither titled nor covers the screen.
    std::optional<X11Fenster> panel() {
        for (auto& f : suche.fensterVon(sitzung->pid()))
            if (f.name != "Gesetze" && f.rahmen.width() < testhilfe::x11Bildschirm.width() && f.rahmen.height() > 60)
                return f;
        return std::nullopt;
    }
    void klicken(QPoint p) {
        eingabe.zeigerBewegen(p.x(), p.y());
        eingabe.knopf(1, true);
        eingabe.knopf(1, false);
    }
    // The window once it has stopped moving: the program and the window manager place a new window
    // in turns, and a place read before the last move is a click beside the target. It stands still
    // once its frame is the same before and after the window manager has handled all it was sent,
    // twice in a row.
    std::optional<X11Fenster> ruhig(const std::string& name) {
        auto f = fenster(name);
        int gleich = 0;
        const bool steht = warten([&] {
            testhilfe::zugestellt(eingabe);
            auto jetzt = suche.fensterNamens(sitzung->pid(), name);
            gleich = jetzt && f && jetzt->rahmen == f->rahmen ? gleich + 1 : 0;
            f = jetzt;
            return gleich >= 2;
        });
        return steht ? f : std::nullopt;
    }
    // A click into a window that is to take keys next: the window manager hands it the focus on
    // the click and replays the click into it only then, so keys typed before it has done both
    // would overtake the click and reach the widget that had the focus.
    bool klickenFuerTasten(QPoint p, const X11Fenster& fenster) {
        klicken(p);
        return warten([&] { return suche.hatFokus(fenster.id); }) && testhilfe::zugestellt(eingabe);
    }
    // Gives the window the keys: a new window has them once the window manager has taken it in,
    // unless the user worked elsewhere just before, when a click on its title gives them.
    bool tastenGeben(const X11Fenster& fenster) {
        testhilfe::zugestellt(eingabe);
        if (suche.hatFokus(fenster.id)) return true;
        return klickenFuerTasten(QPoint(fenster.aussen.center().x(), (fenster.aussen.top() + fenster.rahmen.top()) / 2),
                                 fenster);
    }
    // The clipboard's shortcut. The program holds its shortcuts before it shows its first window
    // or its tray icon; typed before, the keys would reach the window with the focus instead.
    void ablageNachschlagen() { eingabe.tippen({XK_Control_L, XK_Super_L, XK_l}); }
    // Reads the area again and again until it shows the text (the window may still be drawing).
    bool zeigt(const std::function<QRect()>& bereich, const std::string& text) {
        std::string gelesen;
        const bool ja = warten([&] { return (gelesen = leser.lesen(bereich())).find(text) != std::string::npos; });
        if (!ja) ADD_FAILURE() << "nicht gelesen: \"" << text << "\", sondern:\n" << gelesen;
        return ja;
    }
    // The footer of the law browser: the window's last lines.
    std::function<QRect()> fusszeile() {
        return [this] {
            const auto g = suche.fensterNamens(sitzung->pid(), "Gesetze");
            if (!g) return QRect();
            return QRect(g->rahmen.left(), g->rahmen.bottom() - 40, g->rahmen.width(), 40);
        };
    }
    void schreiben(const std::string& text) {
        for (char c : text) {
            if (c == ' ')
                eingabe.tippen({XK_space});
            else if (std::isupper(static_cast<unsigned char>(c)))
                eingabe.tippen({XK_Shift_L, static_cast<std::uint32_t>(std::tolower(c))});
            else
                eingabe.tippen({static_cast<std::uint32_t>(c)});
        }
    }
    // Whether the text stands in what was read as words of their own, not inside others.
    static bool alleinIn(const std::string& gelesen, const std::string& text) {
        const auto wortzeichen = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        for (auto stelle = gelesen.find(text); stelle != std::string::npos; stelle = gelesen.find(text, stelle + 1)) {
            const auto ende = stelle + text.size();
            if ((stelle == 0 || !wortzeichen(gelesen[stelle - 1])) &&
                (ende == gelesen.size() || !wortzeichen(gelesen[ende])))
                return true;
        }
        return false;
    }
    // Types the text into the field at `feld` (a point on its placeholder) and waits until the
    // field shows it and the hits Return opens stand below it. Right after the start the law register may still
    // be loading, so the hits (under "Return öffnet") come only once it is there.
    bool eintippen(QPoint feld, const X11Fenster& fenster, const std::string& text) {
        if (!klickenFuerTasten(feld, fenster)) return false;
        const QRect bereich(feld.x() - 80, feld.y() - 16, 320, 32);
        schreiben(text);
        if (!warten([&] { return alleinIn(leser.lesen(bereich), text); })) {
            ADD_FAILURE() << "das Feld zeigt nicht \"" << text << "\", sondern:\n" << leser.lesen(bereich);
            return false;
        }
        if (warten([&] { return leser.stelle(fenster.rahmen, "Return").has_value(); })) return true;
        ADD_FAILURE() << "keine Fundstelle unter dem Feld:\n" << leser.lesen(fenster.rahmen);
        return false;
    }
    // xclip stays in the foreground with -quiet and serves the clipboard until it ends.
    void zwischenablage(const std::string& text) {
        xclip = std::make_unique<QProcess>();
        xclip->start("xclip", {"-quiet", "-selection", "clipboard"});
        ASSERT_TRUE(xclip->waitForStarted(testhilfe::geduldMs));
        xclip->write(QByteArray::fromStdString(text));
        xclip->closeWriteChannel();
        ASSERT_TRUE(warten([&] {
            QProcess lesen;
            lesen.start("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
            return lesen.waitForFinished(testhilfe::geduldMs) && lesen.exitCode() == 0 &&
                   lesen.readAllStandardOutput().toStdString() == text;
        }));
    }

    testhilfe::XTestEingabe eingabe;
    ende_zu_ende::X11Fenstersuche suche{eingabe.verbindung()};
    ende_zu_ende::Bildschirmtext leser;
    std::unique_ptr<Programmsitzung> sitzung;
    std::unique_ptr<QProcess> xclip;
};

// A page of another program holding a citation, for the magnifier to read.
class Textseite : public QLabel {
public:
    Textseite() {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setStyleSheet("background: white; color: black; padding-left: 20px;");
        QFont schrift("DejaVu Serif");
        schrift.setPixelSize(22);
        setFont(schrift);
        setText(QString::fromUtf8("Der Anspruch folgt aus § 823 Abs. 1 BGB."));
        setGeometry(40, 880, 700, 60);
        show();
        raise();
    }
    // On "Abs.", where the lens holds the whole citation: one whose law its side cuts gives no norm.
    QPoint zitat() const { return geometry().topLeft() + QPoint(390, 30); }
};

TEST_F(EndeZuEnde, TheUsersPathFromTheTrayIconThroughTheMagnifierToTheBrowserAndOut) {
    auto& s = neueSitzung();
    ASSERT_TRUE(s.trayStarten());
    s.einstellungSetzen(kGesehen, true);
    s.starten({"--anmeldeobjekt"});

    // 1. The icon docks in the tray, and the shipped library is installed.
    // The tray owns its selection before the window manager has framed and mapped its panel.
    std::optional<X11Fenster> tray;
    ASSERT_TRUE(warten([&] { return (tray = suche.fensterDerKlasse("trayer")).has_value(); }));
    std::optional<X11Fenster> symbol;
    ASSERT_TRUE(warten([&] { return (symbol = suche.eingebettetIn(tray->id, s.pid())).has_value(); }));
    ASSERT_TRUE(warten([&] { return fs::exists(s.installierteBibliothek()); }));

    // 2. A click on the icon opens the status menu; "Lupe einblenden" covers the screen.
    Textseite seite;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite, testhilfe::geduldMs));
    klicken(symbol->rahmen.center());
    std::optional<X11Fenster> menue;
    ASSERT_TRUE(warten(
        [&] {
            for (auto& f : suche.fensterVon(s.pid()))
                if (f.rahmen.height() > 100 && f.rahmen.width() < testhilfe::x11Bildschirm.width()) menue = f;
            return menue.has_value();
        }));
    // Beside the icon, which stays in sight.
    EXPECT_FALSE(menue->aussen.intersects(symbol->rahmen)) << menue->aussen.x() << "," << menue->aussen.y();
    testhilfe::bildschirmSpeichern("ende_zu_ende_statusmenue.png");
    std::optional<QPoint> lupe;
    ASSERT_TRUE(warten([&] { return (lupe = leser.stelle(menue->rahmen, "Lupe einblenden")).has_value(); }))
        << leser.lesen(menue->rahmen);
    klicken(*lupe);
    ASSERT_TRUE(warten(
        [&] {
            for (auto& f : suche.fensterVon(s.pid()))
                if (f.rahmen == QRect(QPoint(), testhilfe::x11Bildschirm)) return true;
            return false;
        }));

    // 3. A click on the citation brings up the result panel with the norm.
    eingabe.zeigerBewegen(seite.zitat().x() - 1, seite.zitat().y());
    testhilfe::zugestellt(eingabe);
    klicken(seite.zitat());
    std::optional<X11Fenster> ergebnis;
    // The program's recognition engine starts and reads under the sanitizers, the slowest step of
    // all on a busy core.
    ASSERT_TRUE(warten([&] { return (ergebnis = panel()).has_value(); }, 5min));
    ASSERT_TRUE(zeigt([&] { return panel().value_or(*ergebnis).rahmen; }, "Schadensersatzpflicht"));
    ergebnis = panel();
    ASSERT_TRUE(ergebnis);
    EXPECT_NE(leser.lesen(ergebnis->rahmen).find("§ 823"), std::string::npos) << leser.lesen(ergebnis->rahmen);
    testhilfe::bildschirmSpeichern("ende_zu_ende_panel.png");

    // 4. "Im Gesetz nachschlagen" opens the law beside the panel.
    std::optional<QPoint> nachschlagen;
    ASSERT_TRUE(
        warten([&] { return (nachschlagen = leser.stelle(ergebnis->rahmen, "nachschlagen")).has_value(); }))
        << leser.lesen(ergebnis->rahmen);
    klicken(*nachschlagen);
    const auto gesetze = fenster("Gesetze");
    ASSERT_TRUE(gesetze);
    if (const auto p = panel()) {
        EXPECT_FALSE(gesetze->rahmen.intersects(p->rahmen)) << "neben dem Panel";
    }
    EXPECT_TRUE(zeigt(fusszeile(), "BGB § 823"));
    testhilfe::bildschirmSpeichern("ende_zu_ende_gesetze.png");

    // 5. The citation field takes "433 BGB".
    const auto still = ruhig("Gesetze");
    ASSERT_TRUE(still);
    std::optional<QPoint> feld;
    ASSERT_TRUE(warten([&] { return (feld = leser.stelle(still->rahmen, "Fundstelle")).has_value(); }))
        << leser.lesen(still->rahmen);
    ASSERT_TRUE(eintippen(*feld, *still, "433 BGB"));
    eingabe.tippen({XK_Return});
    EXPECT_TRUE(zeigt(fusszeile(), "BGB § 433"));

    // 6. Strg+[ goes back.
    eingabe.tippen({XK_Control_L, XK_bracketleft});
    EXPECT_TRUE(zeigt(fusszeile(), "BGB § 823"));

    // 7. Strg+Q ends the program, which has kept the law it showed.
    eingabe.tippen({XK_Control_L, XK_q});
    ASSERT_TRUE(s.programm().waitForFinished(testhilfe::geduldMs));
    EXPECT_EQ(s.programm().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(s.programm().exitCode(), 0);
    EXPECT_NE(s.einstellung("TessalumaVerlauf").find("BGB"), std::string::npos) << s.einstellung("TessalumaVerlauf");
}

TEST_F(EndeZuEnde, AFirstStartShowsTheGuideAndStrgQEndsTheProgram) {
    auto& s = neueSitzung({});
    s.bibliothekVorinstallieren();
    ASSERT_TRUE(s.trayStarten());
    s.starten();
    const auto anleitung = fenster("Tessaluma");
    ASSERT_TRUE(anleitung);
    EXPECT_FALSE(suche.fensterNamens(s.pid(), "Gesetze"));
    // Its title where the window manager has put it for good: a title read before may lie where the
    // window stood before it was centred, and a click there gives it no keys.
    const auto still = ruhig("Tessaluma");
    ASSERT_TRUE(still);
    EXPECT_TRUE(zeigt([&] { return still->rahmen; }, "wo sie zitiert sind"));
    testhilfe::bildschirmSpeichern("ende_zu_ende_kurzanleitung.png");
    ASSERT_TRUE(tastenGeben(*still));
    eingabe.tippen({XK_Control_L, XK_q});
    ASSERT_TRUE(s.programm().waitForFinished(testhilfe::geduldMs));
    EXPECT_EQ(s.programm().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(s.programm().exitCode(), 0);
}

// Under the sanitizers a start takes seconds, so the waits below are generous; how fast a start
// docks, maps or hands over is measured by the launch benchmark.
TEST_F(EndeZuEnde, AfterTheGuideTheBrowserMapsASecondStartEndsTheClipboardLooksUpAndStrgCommaOpensSettings) {
    auto& s = neueSitzung();
    ASSERT_TRUE(s.trayStarten());
    s.einstellungSetzen(kGesehen, true);
    s.starten();
    const auto gesetze = fenster("Gesetze");
    ASSERT_TRUE(gesetze);

    auto zweite = s.nochmalStarten();
    ASSERT_TRUE(zweite->waitForFinished(testhilfe::geduldMs));
    EXPECT_EQ(zweite->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite->exitCode(), 0);
    EXPECT_EQ(s.programm().state(), QProcess::Running);

    zwischenablage("Der Anspruch folgt aus § 823 Abs. 1 BGB.");
    ablageNachschlagen();
    std::optional<X11Fenster> ergebnis;
    ASSERT_TRUE(warten([&] { return (ergebnis = panel()).has_value(); }));
    EXPECT_TRUE(zeigt([&] { return panel().value_or(*ergebnis).rahmen; }, "§ 823"));
    // By the time the program has answered the shortcut, long after the second start handed over,
    // it would have shown a window for the second start. The panel carries the program's name.
    const auto gezeigt = panel();
    int betitelt = 0;
    for (const auto& f : suche.fensterVon(s.pid())) betitelt += !f.name.empty() && (!gezeigt || f.id != gezeigt->id);
    EXPECT_EQ(betitelt, 1);

    eingabe.tippen({XK_Escape});
    EXPECT_TRUE(warten([&] { return !panel(); }));

    // Strg+, in the law browser (a click on its empty menu bar gives it the keys) opens the settings.
    ASSERT_TRUE(klickenFuerTasten(gesetze->rahmen.topRight() + QPoint(-20, 10), *gesetze));
    eingabe.tippen({XK_Control_L, XK_comma});
    EXPECT_TRUE(fenster("Einstellungen"));
    testhilfe::bildschirmSpeichern("ende_zu_ende_einstellungen.png");
}

TEST_F(EndeZuEnde, AnAutostartOpensNoWindowBesideATrayAndTheBrowserWithoutOne) {
    for (const bool mitTray : {true, false}) {
        SCOPED_TRACE(mitTray ? "mit Tray" : "ohne Tray");
        // Installing a shipped library would come before the wait for the tray.
        auto& s = neueSitzung({});
        s.bibliothekVorinstallieren();
        if (mitTray) {
            ASSERT_TRUE(s.trayStarten());
        }
        s.einstellungSetzen(kGesehen, true);
        s.starten({"--anmeldeobjekt"});
        ASSERT_TRUE(s.socketAbwarten());
        if (mitTray) {
            // The tray icon's own window may stand for a moment on the root, at the tray's place,
            // until the tray takes it in; every other window seen is one the start opened.
            std::map<xcb_window_t, X11Fenster> gesehen;
            std::optional<X11Fenster> symbol;
            const auto beobachten = [&] {
                for (auto& f : suche.fensterVon(s.pid())) gesehen.emplace(f.id, f);
                // The tray owns its selection before the window manager has mapped its panel.
                const auto tray = suche.fensterDerKlasse("trayer");
                symbol = tray ? suche.eingebettetIn(tray->id, s.pid()) : std::nullopt;
                return symbol.has_value();
            };
            // Until the icon has docked, and on for as long as a start without a tray waits for
            // one before it opens the browser.
            EXPECT_TRUE(warten(beobachten));
            warten([&] { return beobachten() && false; }, std::chrono::milliseconds(Programmfenster::infobereichWartezeitMs));
            if (symbol) gesehen.erase(symbol->id);
            for (const auto& [id, f] : gesehen)
                ADD_FAILURE() << "„" << f.name << "“ " << f.rahmen.width() << "×" << f.rahmen.height() << " at "
                              << f.rahmen.x() << "," << f.rahmen.y();
        } else {
            EXPECT_TRUE(fenster("Gesetze"));
        }
        sitzung.reset();
    }
}

TEST_F(EndeZuEnde, SigtermWithALawOpenEndsAtOnceAndKeepsTheHistory) {
    auto& s = neueSitzung();
    s.einstellungSetzen(kGesehen, true);
    s.starten();
    const auto g = ruhig("Gesetze");
    ASSERT_TRUE(g);
    std::optional<QPoint> feld;
    ASSERT_TRUE(warten([&] { return (feld = leser.stelle(g->rahmen, "Fundstelle")).has_value(); }))
        << leser.lesen(g->rahmen);
    ASSERT_TRUE(eintippen(*feld, *g, "823 BGB"));
    eingabe.tippen({XK_Return});
    ASSERT_TRUE(zeigt(fusszeile(), "BGB § 823"));

    ::kill(static_cast<pid_t>(s.pid()), SIGTERM);
    ASSERT_TRUE(s.programm().waitForFinished(testhilfe::geduldMs));
    EXPECT_EQ(s.programm().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(s.programm().exitCode(), 0);
    EXPECT_NE(s.einstellung("TessalumaVerlauf").find("BGB"), std::string::npos) << s.einstellung("TessalumaVerlauf");
}

TEST_F(EndeZuEnde, ADamagedShippedPackageLeavesTheOldLibraryAndTheProgramLooksUp) {
    auto& s = neueSitzung(ende_zu_ende::testpaket("1.0"));
    s.einstellungSetzen(kGesehen, true);
    s.starten();
    ASSERT_TRUE(fenster("Gesetze"));
    ASSERT_TRUE(fs::exists(s.installierteBibliothek()));
    ::kill(static_cast<pid_t>(s.pid()), SIGTERM);
    ASSERT_TRUE(s.programm().waitForFinished(testhilfe::geduldMs));
    const auto vorher = basis::dateiLesen(s.installierteBibliothek());
    ASSERT_TRUE(vorher);

    // A newer package with one byte flipped in the middle of its data.
    fs::remove_all(s.geliefert());
    fs::copy(ende_zu_ende::testpaket("2.0"), s.geliefert(), fs::copy_options::recursive);
    const auto daten = s.geliefert() / "normen.sqlite3.lzfse";
    std::fstream datei(daten, std::ios::in | std::ios::out | std::ios::binary);
    const auto mitte = static_cast<std::streamoff>(fs::file_size(daten) / 2);
    datei.seekg(mitte);
    const char alt = static_cast<char>(datei.get());
    datei.seekp(mitte);
    datei.put(static_cast<char>(alt ^ 0x01));
    datei.close();

    s.starten();
    ASSERT_TRUE(fenster("Gesetze"));
    EXPECT_EQ(basis::dateiLesen(s.installierteBibliothek()), vorher);
    // The package by the path the user finds it at, not by "bin/../share".
    EXPECT_NE(s.ausgaben().find("Gesetzesbibliothek: Der mitgelieferte Bestand ist unbrauchbar: " + daten.string() +
                                " (Prüfsumme stimmt nicht)"),
              std::string::npos)
        << s.ausgaben();

    zwischenablage("§ 823 Abs. 1 BGB");
    ablageNachschlagen();
    std::optional<X11Fenster> ergebnis;
    ASSERT_TRUE(warten([&] { return (ergebnis = panel()).has_value(); }));
    EXPECT_TRUE(zeigt([&] { return panel().value_or(*ergebnis).rahmen; }, "§ 823"));
}

// A page of another program in one colour, filling the screen below every window the window
// manager stacks.
class Flaeche : public QWidget {
public:
    explicit Flaeche(QColor farbe) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setStyleSheet(QString("background: %1").arg(farbe.name()));
        setGeometry(QRect(QPoint(), testhilfe::x11Bildschirm));
        show();
        lower();
    }
};

// Relative luminance and contrast ratio of two screen pixels (WCAG 2.0).
double kontrast(QRgb a, QRgb b) {
    const auto linear = [](int k) {
        const double c = k / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto l = [&](QRgb p) {
        return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
    };
    const double la = l(a), lb = l(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With the desktop's dark colour scheme, a compositor and twice the scale, the dark panel over a
// near-black page keeps an edge that reads all around.
TEST_F(EndeZuEnde, TheDarkPanelsEdgeStandsOutOnANearBlackPage) {
    testhilfe::Compositor compositor;
    auto& s = neueSitzung();
    s.dunkel();
    s.umgebungSetzen("QT_SCALE_FACTOR", "2");
    ASSERT_TRUE(s.trayStarten());
    s.einstellungSetzen(kGesehen, true);
    s.starten({"--anmeldeobjekt"});
    ASSERT_TRUE(warten([&] {
        const auto tray = suche.fensterDerKlasse("trayer");
        return tray && suche.eingebettetIn(tray->id, s.pid());
    }));
    Flaeche seite(QColor(30, 30, 30));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite, testhilfe::geduldMs));

    zwischenablage("§ 823 Abs. 1 BGB");
    eingabe.zeigerBewegen(300, 300);
    std::optional<X11Fenster> ergebnis;
    ablageNachschlagen();
    ASSERT_TRUE(warten([&] { return (ergebnis = panel()).has_value(); }));
    ASSERT_TRUE(zeigt([&] { return panel().value_or(*ergebnis).rahmen; }, "823"));
    ergebnis = panel();
    ASSERT_TRUE(ergebnis);
    testhilfe::bildschirmSpeichern("ende_zu_ende_panel_dunkel.png", ergebnis->rahmen.adjusted(-20, -20, 20, 20));

    // From the page in, across the edge: halfway down the sides and through the rounded corners.
    // With the compositor the window reaches beyond the paper by the shadow (16 points, 32 pixels
    // at this scale); the outline comes next, before any of the panel's texts and symbols.
    const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect r = ergebnis->rahmen;
    const QRgb seitenfarbe = schirm.pixel(r.left() - 3, r.center().y());
    EXPECT_LT(qGray(seitenfarbe), 40) << "the page is near black";
    struct Weg {
        const char* name;
        QPoint start;
        QPoint schritt;
    };
    for (const Weg& w :
         {Weg{"links", {r.left(), r.center().y()}, {1, 0}}, Weg{"oben", {r.center().x(), r.top()}, {0, 1}},
          Weg{"unten", {r.center().x(), r.bottom()}, {0, -1}}, Weg{"Ecke oben links", r.topLeft(), {1, 1}},
          Weg{"Ecke unten rechts", r.bottomRight(), {-1, -1}}}) {
        QRgb kante = seitenfarbe;
        // The rounded corner's outline lies 47 pixels along the diagonal.
        for (int i = 0; i < (w.schritt.x() && w.schritt.y() ? 54 : 34); ++i)
            if (const QRgb p = schirm.pixel(w.start + i * w.schritt);
                kontrast(p, seitenfarbe) > kontrast(kante, seitenfarbe))
                kante = p;
        EXPECT_GE(kontrast(kante, seitenfarbe), 1.5)
            << w.name << ": edge " << qRed(kante) << "," << qGreen(kante) << "," << qBlue(kante) << " on page "
            << qRed(seitenfarbe) << "," << qGreen(seitenfarbe) << "," << qBlue(seitenfarbe);
    }
}

}  // namespace
}  // namespace app
