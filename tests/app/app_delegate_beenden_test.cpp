// Every way the program ends saves the law browser's pending history; the shipped library is
// installed at launch, and a damaged one leaves the installed library alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <functional>
#include <sstream>

#include "app/app_delegate.h"
#include "app_delegate_hilfe.h"
#include "basis/dateien.h"
#include "library/bibliothek_stand.h"
#include "plattform/posix/beendigungssignale.h"
#include "scanner/bildschirmfreigabe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/hintergrund.h"
#include "tooling/treiber.h"

namespace app {
namespace {

// The relaunch's end of the old process is a plain quit of its event loop.
class BeendenderNeustart : public plattform::FakeNeustart {
public:
    // Ends the running `exec()` with code 0, as the test expects of each way out.
    void beenden() override {
        FakeNeustart::beenden();
        QCoreApplication::quit();
    }
};

// Builds a new history from the settings, so it sees what was stored and not what the model still
// holds in memory.
std::optional<library::Verlauf::Eintrag> gespeichertesBgb(basis::Benutzervorgaben& vorgaben) {
    library::Verlauf verlauf(vorgaben, "TessalumaVerlauf", 10, 6);
    for (const auto& e : verlauf.eintraege)
        if (e.gesetz == "BGB") return e;
    return std::nullopt;
}

TEST(AppDelegateBeenden, QuitSigtermAndTheRelaunchSaveThePendingHistory) {
    // Static, so the handler is installed once per process. It asks for the application instance
    // only when the signal arrives.
    static const bool signaleAbgefangen = plattform::posix::beendigungssignaleAbfangen([] { QCoreApplication::quit(); });
    ASSERT_TRUE(signaleAbgefangen);
    enum class Weg { quit, sigterm, neustart };
    for (const Weg weg : {Weg::quit, Weg::sigterm, Weg::neustart}) {
        SCOPED_TRACE(static_cast<int>(weg));
        // Each way gets its own desktop and settings; otherwise the entry saved in one pass would
        // satisfy the next.
        FakeDesktop d;
        d.bibliothek = testhilfe::echteBibliothek();
        d.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
        AppDelegate delegat(d.umgebung());
        delegat.starten();
        auto* model = delegat.fenster().gesetzesModel();
        ASSERT_NE(model, nullptr);
        // Opening stores the law at once; reading on to § 826 is stored after a pause.
        model->oeffneGesetz("BGB", "", std::string("823"));
        // The model takes the visible place as a position in the law, so the paragraph has to be
        // translated first.
        const auto eintrag = model->eintragZuParagraph("826");
        ASSERT_TRUE(eintrag);
        model->setSichtbar(eintrag->reihenfolge);
        model->sichtbarGeaendert();
        // The save must still be pending and the stored entry must not be § 826 yet. Only then
        // does finding § 826 at the end prove that quitting wrote it.
        ASSERT_TRUE(model->verlaufAufgabe().isActive());
        ASSERT_TRUE(gespeichertesBgb(d.vorgaben));
        ASSERT_NE(gespeichertesBgb(d.vorgaben)->paragraph, "826");

        BeendenderNeustart neustart;
        plattform::FakeHinweise hinweise;
        // The trigger is queued with a zero timer and fires once `exec()` runs; a quit before that
        // would have no effect and the loop would go on.
        switch (weg) {
            case Weg::quit: QTimer::singleShot(0, &delegat, [&] { delegat.quit(); }); break;
            case Weg::sigterm: QTimer::singleShot(0, [] { std::raise(SIGTERM); }); break;
            case Weg::neustart:
                QTimer::singleShot(0, [&] { scanner::Bildschirmfreigabe::neuStarten(neustart, hinweise); });
                break;
        }
        // A way out that never ends the loop would hang the test. After ten seconds this exits
        // with 1, which fails the comparison with 0.
        QTimer notbremse;
        notbremse.callOnTimeout([] { QCoreApplication::exit(1); });
        notbremse.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        // Read while `delegat` is still alive, so its destructor cannot be what saved the entry.
        const auto bgb = gespeichertesBgb(d.vorgaben);
        ASSERT_TRUE(bgb);
        EXPECT_EQ(bgb->paragraph, "826");
        // Exactly one release, whichever way the loop was ended.
        EXPECT_EQ(d.einzelinstanz.freigegeben, 1);
        EXPECT_FALSE(delegat.scanner()->isScanning);
        EXPECT_TRUE(d.griffe.gegriffen.empty());
        if (weg == Weg::neustart) {
            // One start with this single argument; a second start would make the outer list
            // longer.
            EXPECT_EQ(neustart.starts, (std::vector<std::vector<std::string>>{{"--nach-freigabe-neustart"}}));
        }
    }
}

// Calls `quit` directly, without an event loop. The key has to be absent altogether, not merely
// hold an empty history.
TEST(AppDelegateBeenden, QuittingBeforeTheBrowserOpenedWritesNoHistory) {
    FakeDesktop d;
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    delegat.quit();
    EXPECT_FALSE(d.vorgaben.wert("TessalumaVerlauf"));
    EXPECT_EQ(d.einzelinstanz.freigegeben, 1);
    // The end of the event loop runs the steps once only.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    // No loop ran here, so the signal was raised by hand; the direct connection means its
    // receivers have finished by now. The count still being 1 shows that the second call did
    // nothing.
    EXPECT_EQ(d.einzelinstanz.freigegeben, 1);
}

// Builds the library and two packages once for the whole suite, since `ordner` is static. Tests
// copy from it into the folder of their own desktop and must leave the shared folder unchanged.
class Bibliothekspaket : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ordner = new testhilfe::TemporaererOrdner;
        std::ostringstream aus, fehler;
        const auto bestand = ordner->pfad() / "bestand";
        // Runs the real build driver in this process. Both streams collect the output of all
        // calls, so a failure also prints what the earlier steps reported.
        ASSERT_EQ(tooling::treiber({"bauen", "--quellen", "bund", "--xml", std::string(TESSALUMA_FIXTURES) + "/gii",
                                    "--bestand", bestand.string()},
                                   aus, fehler),
                  0)
            << aus.str() << fehler.str();
        // Both packages come from the same library and are built with different version labels.
        for (const char* version : {"1.0", "2.0"}) {
            ASSERT_EQ(tooling::treiber({"paket", "--bestand", bestand.string(), "--ziel",
                                        (ordner->pfad() / version).string(), "--version", version, "--teilbestand"},
                                       aus, fehler),
                      0)
                << aus.str() << fehler.str();
        }
    }
    static void TearDownTestSuite() { delete ordner; }

    // Puts the package of that version where the program looks for its shipped library.
    void ausliefern(const std::string& version) {
        // A test may ship twice. Copying onto files that exist would fail, so the old folder goes
        // first. Without the recursive option only the files directly in the package folder are
        // copied.
        std::filesystem::remove_all(d.ordner.pfad() / "share");
        std::filesystem::copy(ordner->pfad() / version, d.ordner.pfad() / "share");
    }

    static testhilfe::TemporaererOrdner* ordner;
    FakeDesktop d;
};

testhilfe::TemporaererOrdner* Bibliothekspaket::ordner = nullptr;

TEST_F(Bibliothekspaket, TheShippedPackageIsInstalledAtLaunch) {
    ausliefern("1.0");
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    const auto paket = d.ordner.pfad() / "share" / "normen.sqlite3.lzfse";
    // The expected text stops after the version, leaving the rest of the line open.
    EXPECT_TRUE(d.enthaelt("Gesetzesbibliothek: installiert aus " + paket.string() + " (Version 1.0, "));
    const auto stand = library::BibliothekStand::laden(d.bibliothek);
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->version, "1.0");
    EXPECT_GT(stand->normen, 0);
}

TEST_F(Bibliothekspaket, ADamagedPackageLeavesTheInstalledLibraryByteForByteAndTheLaunchCompletes) {
    ausliefern("1.0");
    // The temporary delegate only installs the library and is gone at the end of the statement;
    // `starten` is left to the second one.
    AppDelegate(d.umgebung()).bibliothekBereitstellen();
    const auto vorher = basis::dateiLesen(d.bibliothek);
    ASSERT_TRUE(vorher);

    ausliefern("2.0");
    const auto manifest = d.ordner.pfad() / "share" / "bibliothek.json";
    std::string s = *basis::dateiLesen(manifest);
    const auto stelle = s.find("\"sha256\"");
    ASSERT_NE(stelle, std::string::npos);
    // Steps from the key to the colon, then to the opening quote, and one further to the first
    // digit, so blanks after the colon do not matter.
    const auto wert = s.find('"', s.find(':', stelle)) + 1;
    // Replaces 64 characters, the length of a SHA-256 in hex, by as many others. The manifest
    // stays valid JSON and only the comparison of digests fails.
    s.replace(wert, 64, std::string(64, '0'));
    basis::dateiAtomarSchreiben(manifest, s);

    // The log already holds the line of the first installation; only entries from here on belong
    // to the damaged package.
    const auto davor = d.ablauf.size();
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    const auto paket = d.ordner.pfad() / "share" / "normen.sqlite3.lzfse";
    // One line about the library, and no other.
    std::vector<std::string> bibliothek;
    for (auto i = davor; i < d.ablauf.size(); ++i)
        if (d.ablauf[i].starts_with("Gesetzesbibliothek:")) bibliothek.push_back(d.ablauf[i]);
    EXPECT_EQ(bibliothek, (std::vector<std::string>{"Gesetzesbibliothek: Der mitgelieferte Bestand ist unbrauchbar: " +
                                                    paket.string() + " (Prüfsumme stimmt nicht)"}));
    EXPECT_EQ(basis::dateiLesen(d.bibliothek), vorher);
    // The launch must go on after the refusal: the scanner and the tray menu exist.
    EXPECT_NE(delegat.scanner(), nullptr);
    EXPECT_NE(d.infobereich.menue.data(), nullptr);
}

// Whatever keeps the installed library from use is named in one German line; the law list and
// the register that load in the background at launch add none of their own.
TEST_F(Bibliothekspaket, AnUnusableLibraryIsNamedInOneGermanLine) {
    namespace fs = std::filesystem;
    // `einrichten` prepares the desktop before the delegate exists. `zeile` is a function because
    // the expected line holds paths that are known only once the row's desktop has been made.
    struct Fall {
        const char* name;
        std::function<void(FakeDesktop&)> einrichten;
        // The line about the library begins so.
        std::function<std::string(const FakeDesktop&)> zeile;
    };
    const auto nichtNutzbar = [](const std::string& grund) {
        // `grund` is captured by value, since the returned function outlives this call.
        return [grund](const FakeDesktop& f) {
            return "Gesetzesbibliothek: nicht nutzbar: " + f.bibliothek + " (" + grund + ")";
        };
    };
    const std::vector<Fall> faelle = {
        {"a folder where the library belongs, a package shipped",
         [](FakeDesktop& f) {
             fs::copy(ordner->pfad() / "1.0", f.ordner.pfad() / "share");
             // The folder occupies the library's own path, so the package can be read in but the
             // final rename fails. That is why the expected line names both paths.
             fs::create_directories(f.bibliothek);
         },
         [](const FakeDesktop& f) {
             return "Gesetzesbibliothek: Nicht umzubenennen: " + f.ordner.datei("normen.einlesen.sqlite3") + " → " +
                    f.bibliothek + " (Ist ein Ordner)";
         }},
        {"a folder, nothing shipped", [](FakeDesktop& f) { fs::create_directories(f.bibliothek); },
         nichtNutzbar("Ist ein Ordner")},
        {"no library, nothing shipped", [](FakeDesktop&) {}, nichtNutzbar("Keine Datenbank vorhanden")},
        {"no database, nothing shipped",
         [](FakeDesktop& f) { basis::dateiAtomarSchreiben(f.bibliothek, std::string(8192, 'x')); },
         nichtNutzbar("keine SQLite-Datenbank")},
        {"a damaged library shipped without a manifest",
         [](FakeDesktop& f) {
             std::string bytes = *basis::dateiLesen(ordner->pfad() / "bestand" / "normen.sqlite3");
             // Rounds down to a page start near the middle: 100 pages of 4096 bytes give 100 / 2 =
             // 50 and offset 204800. The file's header stays intact, so it still looks like a
             // database.
             const std::size_t seite = 4096 * (bytes.size() / 4096 / 2);
             std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(seite), 4096, '\xff');
             fs::create_directories(f.ordner.pfad() / "share");
             // Without a manifest there is no digest to compare, so the damage has to be found in
             // the database itself.
             basis::dateiAtomarSchreiben(f.ordner.pfad() / "share" / "normen.sqlite3", bytes);
         },
         [](const FakeDesktop& f) {
             // Ends before the page number, which depends on the built library.
             return "Gesetzesbibliothek: Der mitgelieferte Bestand ist unbrauchbar: " +
                    (f.ordner.pfad() / "share" / "normen.sqlite3").string() + " (beschädigt auf Seite ";
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FakeDesktop f;
        fall.einrichten(f);
        f.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
        // Capturing starts before the delegate is built and ends after its scope closes, so
        // messages from its destruction are included.
        testing::internal::CaptureStderr();
        {
            AppDelegate delegat(f.umgebung());
            delegat.starten();
            ASSERT_NE(delegat.fenster().gesetzesModel(), nullptr);
            // The loaders started at launch must finish first; otherwise their messages could
            // arrive too late to be noticed.
            testhilfe::hintergrundAbwarten();
        }
        const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
        std::vector<std::string> bibliothek;
        for (const auto& zeile : f.ablauf)
            if (zeile.starts_with("Gesetzesbibliothek:")) bibliothek.push_back(zeile);
        // Has to stop the test on failure, because the next line reads `front()`.
        ASSERT_EQ(bibliothek.size(), 1u) << ::testing::PrintToString(f.ablauf);
        EXPECT_TRUE(bibliothek.front().starts_with(fall.zeile(f))) << bibliothek.front();
        // The background loaders must not report the same trouble again under their own names, nor
        // may an English database message get through.
        EXPECT_EQ(fehlerausgabe.find("Gesetzliste vorladen"), std::string::npos) << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find("Gesetzesverzeichnis laden"), std::string::npos) << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find("database"), std::string::npos) << fehlerausgabe;
    }
}

}  // namespace
}  // namespace app
