// The portal reader on input that is broken or hostile: it reports, keeps what it read, and
// never reaches outside the document.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "basis/dateien.h"
#include "testhilfe/testdaten.h"
#include "tooling/portal/gii_xml_parser.h"

namespace tooling {
namespace {

// A file that cannot be read comes back as an empty string, so the caller has to check for that.
std::string lesen(const std::filesystem::path& pfad) {
    return basis::dateiLesen(pfad).value_or("");
}

// Expects a well-formed document and returns the text of its first norm. The marker "(keine Norm)"
// keeps a document without norms apart from a norm whose text is empty.
std::string inhaltVon(const std::string& xml) {
    GIIXMLParser leser(xml);
    auto ergebnis = leser.auswerten();
    EXPECT_TRUE(leser.xmlGueltig()) << (leser.fehler() ? leser.fehler()->text : "");
    return ergebnis.normen.empty() ? "(keine Norm)" : ergebnis.normen.front().inhalt;
}

TEST(GIIXMLParserFehler, AbgeschnittenesDokumentBehaeltDasGeleseneUndNenntDieStelle) {
    const std::string uwg =
        lesen(testhilfe::testdaten("gii/uwg_2004_BJNR141400004_2023-03-14.xml"));
    ASSERT_FALSE(uwg.empty());
    // Half the text ends somewhere inside the document, so its closing tags are missing and the
    // reader must report an error while keeping the norms it had finished.
    GIIXMLParser leser(uwg.substr(0, uwg.size() / 2));
    auto ergebnis = leser.auswerten();
    EXPECT_FALSE(leser.xmlGueltig());
    EXPECT_FALSE(ergebnis.normen.empty());
    // The whole document has 30 norms, so fewer than 30 shows that the cut took effect.
    EXPECT_LT(ergebnis.normen.size(), 30u);
    EXPECT_EQ(leser.gesetzKurz(), "UWG");
    ASSERT_TRUE(leser.fehler().has_value());
    EXPECT_FALSE(leser.fehler()->text.empty());
    EXPECT_GE(leser.fehler()->zeile, 1);
    EXPECT_GE(leser.fehler()->spalte, 1);
}

TEST(GIIXMLParserFehler, FehlerstelleZaehltZeilenUndSpaltenAbEins) {
    GIIXMLParser leser("<dokumente>\n<norm>\n  <x></y></norm></dokumente>");
    leser.auswerten();
    EXPECT_FALSE(leser.xmlGueltig());
    // The third line is "  <x></y>...": two blanks, <x> in columns 3 to 5, "</" in 6 and 7. Column
    // 8 is the y, the name that does not match.
    EXPECT_EQ(leser.fehler(), (XmlFehler{"mismatched tag", 3, 8}));
}

// CDATA, comments and processing instructions leave no trace in the text, and the words around
// them close up to "abc". A lowercase p is an unknown element and starts no paragraph, so x, y and
// z stay on one line.
TEST(GIIXMLParserFehler, CdataKommentareUndKleinesPZaehlenNicht) {
    EXPECT_EQ(inhaltVon("<dokumente><norm><metadaten><enbez>§ 1</enbez></metadaten><textdaten><Content>"
                        "<P>a<![CDATA[geheim <P>]]>b<!-- nicht -->c<?pi nie?></P>"
                        "<P>x<p>y</p>z</P></Content></textdaten></norm></dokumente>"),
              "abc\nxyz");
}

TEST(GIIXMLParserFehler, UnausgeglicheneEndenLassenKeineTiefeUnterNull) {
    // An inner "fussnoten" ends the footnote block early, so the ends of SUP, entry and Content
    // that follow had no start that counted.
    const std::string xml =
        "<dokumente><norm><metadaten><enbez>§ 1</enbez><fussnoten><x><fussnoten/></x></fussnoten>"
        "<titel>T</titel></metadaten><textdaten>"
        "<fussnoten><Content><fussnoten/></Content></fussnoten>"
        "<Content><fussnoten><SUP><entry><noindex><SUB><fussnoten/></SUB></noindex></entry></SUP></fussnoten>"
        "<P>a<SUP>2</SUP>b<SUB>3</SUB></P><row><entry>c<BR/>d</entry><entry>e</entry></row>"
        "<P>f<IMG SRC=\"bild.png\"/></P></Content></textdaten></norm></dokumente>";
    GIIXMLParser leser(xml);
    GIIXMLParser::Auswertung ergebnis;
    // The result is declared outside the macro so that the checks after it can use it.
    EXPECT_NO_THROW(ergebnis = leser.auswerten());
    EXPECT_TRUE(leser.xmlGueltig());
    ASSERT_EQ(ergebnis.normen.size(), 1u);
    // The raised 2, the lowered 3 and the blank for BR inside a cell show that SUP, SUB and entry
    // still take effect after the stray ends. A count below zero would leave them without effect,
    // as one start would not lift it above zero.
    EXPECT_EQ(ergebnis.normen[0], (ParsedNorm{"", "1", "T", "a²b₃\nc d\te\nf"}));
    EXPECT_TRUE(ergebnis.dateien.empty());
}

TEST(GIIXMLParserFehler, ZweiterAufrufLiestNichtDoppelt) {
    GIIXMLParser leser(
        "<dokumente><norm><metadaten><jurabk>A</jurabk><enbez>§ 1</enbez></metadaten>"
        "<textdaten><Content><P>a</P></Content></textdaten></norm></dokumente>");
    auto erstes = leser.auswerten();
    // A second call must give the same result and must not add to the lists inside the reader,
    // which is why the jurabk is counted too.
    auto zweites = leser.auswerten();
    EXPECT_EQ(erstes.normen, zweites.normen);
    EXPECT_EQ(zweites.normen.size(), 1u);
    EXPECT_EQ(leser.alleJurabk().size(), 1u);
}

// A listening socket on the loopback interface: a connection attempt would wait in its queue.
struct Horcher {
    int fd = -1;
    int port = 0;
    // The port in the address is 0, so the system picks a free one and parallel runs do not
    // collide; getsockname then tells which. The port field stays 0 unless all four calls succeed,
    // and the test relies on that to notice a failure.
    Horcher() {
        // Non-blocking matters for wurdeAngerufen: with an empty queue accept then returns -1 at
        // once instead of waiting for a caller.
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof adresse;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), laenge) == 0 && ::listen(fd, 4) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0) {
            port = ntohs(adresse.sin_port);
        }
    }
    ~Horcher() {
        if (fd >= 0) ::close(fd);
    }
    // Takes a waiting connection out of the queue, so a second call does not report the same one
    // again.
    bool wurdeAngerufen() const {
        const int verbindung = ::accept(fd, nullptr, nullptr);
        if (verbindung >= 0) ::close(verbindung);
        return verbindung >= 0;
    }
};

TEST(GIIXMLParserFehler, ExterneEntitaetenOeffnenWederDateiNochVerbindung) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto ordner = std::filesystem::temp_directory_path() / ("gii-entitaet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const auto datei = ordner / "geheim.txt";
    basis::dateiAtomarSchreiben(datei, "GEHEIM");
    // Opening a FIFO for reading blocks until a writer comes: a reader that followed the
    // reference would hang instead of finishing.
    const auto fifo = ordner / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Horcher horcher;
    ASSERT_GT(horcher.port, 0);
    const std::string netz = "http://127.0.0.1:" + std::to_string(horcher.port);

    const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE dokumente SYSTEM \"" + netz +
                            "/gii-norm.dtd\" [\n<!ENTITY datei SYSTEM \"file://" + datei.string() +
                            "\">\n<!ENTITY fifo SYSTEM \"" + fifo.string() + "\">\n<!ENTITY netz SYSTEM \"" + netz +
                            "/x\">\n<!ENTITY % param SYSTEM \"" + netz +
                            "/p.dtd\">\n%param;\n]>"
                            "<dokumente><norm><metadaten><enbez>§ 1</enbez><titel>&datei;</titel></metadaten>"
                            "<textdaten><Content><P>vor &datei;&fifo;&netz; nach</P></Content></textdaten>"
                            "</norm></dokumente>";
    // Runs on a thread of its own so that the wait can be limited. The lambda holds xml by
    // reference, which is sound because the future's destructor waits for the task before xml goes
    // away.
    auto lauf = std::async(std::launch::async, [&xml] {
        GIIXMLParser leser(xml);
        auto ergebnis = leser.auswerten();
        return std::make_pair(leser.xmlGueltig(), ergebnis.normen);
    });
    const bool fertig = lauf.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!fertig) {
        // Release the hanging reader so that the test can end.
        const int schreiber = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // The open succeeds if a reader is waiting at the FIFO, and closing the writer gives that
        // reader an end of file. This has to come before the ASSERT below, since leaving the test
        // destroys the future, and that waits for the task.
        if (schreiber >= 0) ::close(schreiber);
    }
    ASSERT_TRUE(fertig);
    auto [gueltig, normen] = lauf.get();
    EXPECT_TRUE(gueltig);
    ASSERT_EQ(normen.size(), 1u);
    // The three references yield nothing, and the blanks left on both sides of them shrink to one.
    EXPECT_EQ(normen[0].inhalt, "vor nach");
    EXPECT_EQ(normen[0].titel, "");
    // Asked after the reading has finished, when any connection attempt would already be in the
    // queue.
    EXPECT_FALSE(horcher.wurdeAngerufen());
    std::filesystem::remove_all(ordner);
}

// The peak memory of the process, which Linux gives in KiB. It never falls, so a difference of two
// readings shows how far the peak was raised in between.
long spitzenspeicherKiB() {
    rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

TEST(GIIXMLParserFehler, EntitaetenvervielfachungBrichtMitBegrenztemSpeicherAb) {
    // Ten levels of ten references: fully expanded, 3 GB of "lol".
    std::string dtd = "<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        dtd += "<!ENTITY lol" + std::to_string(i) + " \"";
        // Each level names the one below ten times, so lol9 stands for 10^9 copies of three bytes,
        // while the document itself stays small.
        for (int k = 0; k < 10; ++k) dtd += "&lol" + std::to_string(i - 1) + ";";
        dtd += "\">";
    }
    const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE dokumente [" + dtd +
                            "]><dokumente><norm><metadaten><enbez>§ 1</enbez></metadaten><textdaten><Content>"
                            "<P>&lol9;</P></Content></textdaten></norm></dokumente>";
    const long vorher = spitzenspeicherKiB();
    GIIXMLParser leser(xml);
    auto ergebnis = leser.auswerten();
    EXPECT_FALSE(leser.xmlGueltig());
    ASSERT_TRUE(leser.fehler().has_value());
    // The word in the message tells this abort apart from an ordinary syntax error.
    EXPECT_NE(leser.fehler()->text.find("amplification"), std::string::npos) << leser.fehler()->text;
    EXPECT_TRUE(ergebnis.normen.empty());
    // The limit is 256 MiB, far below the 3 GB of the full text.
    EXPECT_LT(spitzenspeicherKiB() - vorher, 256L * 1024);
}

}  // namespace
}  // namespace tooling
