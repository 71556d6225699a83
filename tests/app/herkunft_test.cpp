/*
 * Checks the credits from the collection's state to the finished dialog. nachweise() builds blocks
 * from an optional state and the current time, nachweisText() joins them into plain text, and the
 * dialog shows the same blocks as rich text. The last test puts the application under a foreign
 * style and expects the dialog to look the same.
 */
#include "app/herkunft.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>

#include "app/ueber_dialog.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/eigener_stil.h"

namespace {

// The result is dereferenced without a check, so only well-formed times may be passed.
basis::Zeitpunkt herkunftZeit(const char* iso) {
    return *basis::iso8601Lesen(iso);
}

// The collection's year and the current year differ on purpose, 2026 against 2027, so the text
// reveals which of the two it used.
TEST(Herkunft, CreditsOfACollectionBuiltInMarch2026) {
    library::BibliothekStand stand;
    stand.version = "2026.03";
    stand.normen = 123456;
    stand.gebaut = herkunftZeit("2026-03-15T12:00:00Z");
    const auto abschnitte = app::Herkunft::nachweise(stand, herkunftZeit("2027-06-01T12:00:00Z"));
    const auto text = app::Herkunft::nachweisText(abschnitte);
    EXPECT_TRUE(
        text.starts_with("Sammlung: 123.456 Normen, erstellt im März 2026.\n"
                         "Der Monat bezeichnet die Sammlung, nicht den Rechtsstand jedes Gesetzes.\n\n"
                         "Ohne Gewähr. Rechtsverbindlich ist allein die amtliche Verkündung.\n\n"
                         "Gesetzestexte aus den amtlichen Portalen:\n"
                         "Bund – www.gesetze-im-internet.de\n"))
        << text;
    // The year of the collection, not of today.
    EXPECT_TRUE(
        text.ends_with("Thüringen – landesrecht.thueringen.de\n\n"
                       "Amtliche Werke im Sinne des § 5 UrhG – frei von Urheberrecht.\n"
                       "Unionsrecht: © Europäische Union, https://eur-lex.europa.eu, 1998–2026"))
        << text;
    // Collection, disclaimer, portals and rights, parted by blank lines in the text; the last two
    // are the quiet ones. The size has to be asserted first because the next check indexes up to
    // 3.
    ASSERT_EQ(abschnitte.size(), 4u);
    EXPECT_EQ((std::vector<bool>{abschnitte[0].leise, abschnitte[1].leise, abschnitte[2].leise, abschnitte[3].leise}),
              (std::vector<bool>{false, false, true, true}));
}

// With no state the collection block drops out, and the year can only come from the time passed
// in.
TEST(Herkunft, WithoutAStateTheCreditsBeginWithTheDisclaimerAndCarryTheCurrentYear) {
    const auto text =
        app::Herkunft::nachweisText(app::Herkunft::nachweise(std::nullopt, herkunftZeit("2027-06-01T12:00:00Z")));
    EXPECT_TRUE(text.starts_with("Ohne Gewähr.")) << text;
    EXPECT_TRUE(text.ends_with(", 1998–2027")) << text;
}

TEST(Herkunft, NineteenPortalLinesInTheOrderOfTheJurisdictions) {
    const auto zeilen = app::Herkunft::portalzeilen();
    ASSERT_EQ(zeilen.size(), 19u);
    EXPECT_EQ(zeilen[0], "Bund – www.gesetze-im-internet.de");
    EXPECT_EQ(zeilen[1], "Europäische Union – eur-lex.europa.eu");
    EXPECT_EQ(zeilen[4], "Bayern – www.gesetze-bayern.de");
    EXPECT_EQ(zeilen[18], "Thüringen – landesrecht.thueringen.de");
}

TEST(Herkunft, TheDialogShowsTheCreditsWithTheQuietBlocksSetApart) {
    library::BibliothekStand stand;
    stand.normen = 123456;
    stand.gebaut = herkunftZeit("2026-03-15T12:00:00Z");
    app::UeberDialog dialog;
    dialog.nachweiseSetzen(app::Herkunft::nachweise(stand, herkunftZeit("2026-12-01T12:00:00Z")));
    const QString html = dialog.nachweisFeld()->text();
    EXPECT_TRUE(html.startsWith(QStringLiteral("Sammlung: 123.456 Normen"))) << html.toStdString();
    // Quiet blocks are recognised by their coloured span, since the label holds everything in one
    // text.
    EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"color:"))) << html.toStdString();
    dialog.adjustSize();
    testhilfe::bildSpeichern(dialog, QStringLiteral("ueber_dialog.png"));
}

// A desktop style that puts symbols on dialog buttons, as the desktop's colour-scheme tool does.
class SymbolStil : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it wraps.
    SymbolStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        // Only this hint is changed; the others are answered by Fusion.
        if (hinweis == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hinweis, option, widget, antwort);
    }
};

TEST(Herkunft, TheDialogsButtonIsThePalettesCapsuleWhateverTheDesktopsStyle) {
    // Kept as a name because setStyle() deletes the style it replaces, so a pointer would dangle
    // by the time it is restored.
    const QString vorher = QApplication::style()->name();
    QApplication::setStyle(new SymbolStil);
    {
        // Created after the switch, so it is built under the foreign style, and the block destroys
        // it before the old style returns.
        app::UeberDialog dialog;
        dialog.adjustSize();
        EXPECT_EQ(testhilfe::fremderStil(dialog), std::vector<std::string>{});
    }
    QApplication::setStyle(QStyleFactory::create(vorher));
}

}  // namespace
