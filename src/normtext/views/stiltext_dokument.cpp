/*
 * Fills a Qt text document run by run: `dokumentFuellen` empties it and inserts each run with the
 * format that `zeichenformat` builds from its style. A format holds only the properties the style
 * sets. Later settings replace earlier ones, so the order of the steps in `zeichenformat` decides
 * which style wins.
 */
#include "normtext/views/stiltext_dokument.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>

#include "normtext/views/farben.h"
#include "palette/schriftgroesse.h"

namespace normtext::views {

QTextCharFormat zeichenformat(const Stil& stil, palette::Erscheinung erscheinung, const QColor& linkfarbe) {
    QTextCharFormat f;
    if (stil.groesse) palette::groesseSetzen(f, *stil.groesse);
    if (stil.gewicht) {
        switch (*stil.gewicht) {
            case Schriftgewicht::normal:
                f.setFontWeight(QFont::Normal);
                break;
            case Schriftgewicht::halbfett:
                f.setFontWeight(QFont::DemiBold);
                break;
            case Schriftgewicht::fett:
                f.setFontWeight(QFont::Bold);
                break;
        }
    }
    if (stil.serif) {
        f.setFontFamilies(QStringList{QStringLiteral("serif")});
        f.setFontStyleHint(QFont::Serif);
    }
    // Stands after the serif case, so a style with both flags gets the system font's families.
    if (stil.systemschrift) {
        f.setFontFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont).families());
        f.setFontStyleHint(QFont::SansSerif);
    }
    if (stil.betont) f.setFontItalic(true);
    // Raised characters are superscript code points already; moving them up again would
    // lift them twice, so the flag changes nothing here.
    if (stil.vordergrund) {
        QColor c = farbeAufloesen(*stil.vordergrund, erscheinung);
        // A colour that does not resolve leaves the property unset, so a link can still take the
        // link colour below.
        if (c.isValid()) f.setForeground(c);
    }
    if (stil.hintergrund) {
        QColor c = farbeAufloesen(*stil.hintergrund, erscheinung);
        if (c.isValid()) f.setBackground(c);
    }
    if (!stil.link.empty()) {
        f.setAnchor(true);
        f.setAnchorHref(QString::fromStdString(stil.link));
        // The run's own text colour goes before the link colour, which is why links are handled
        // after the foreground has been set.
        if (!f.hasProperty(QTextFormat::ForegroundBrush) && linkfarbe.isValid()) f.setForeground(linkfarbe);
    }
    return f;
}

void dokumentFuellen(QTextDocument& dokument, const StilText& text, palette::Erscheinung erscheinung,
                     const QColor& linkfarbe) {
    dokument.clear();
    QTextCursor cursor(&dokument);
    for (const auto& lauf : text.laeufe()) {
        QString s = QString::fromStdString(lauf.text);
        // A line feed becomes a new block; the carriage return before it would show as a glyph.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The cursor moves past what it inserts, so the runs line up in order, and the format
        // given each time keeps a run from taking over the style of the one before.
        cursor.insertText(s, zeichenformat(lauf.stil, erscheinung, linkfarbe));
    }
}

}  // namespace normtext::views
