/*
 * Builds the rich text of a heading, lays it out and draws it through a text document of its own,
 * and places buttons around it. Ueberschrift uses that one document for both measuring and
 * painting, so each use first sets the width it needs. Kopfzeile compares the heading's cached
 * one-line width with the room beside the buttons to choose one shared row or stacked rows. Its
 * height queries and its resizing both go through plaetze, so the height it reports matches where
 * the children are put.
 */
#include "panel/views/ueberschrift.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <set>

#include "palette/aussehen.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

// With `ganz` every space becomes a no-break space. Otherwise only the space between a sign and a
// following digit does: in "nach § 5 Abs. 2" the one after "§" changes and the other two may still
// wrap.
QString zusammenhalten(QString text, bool ganz) {
    if (ganz) return text.replace(QLatin1Char(' '), QChar(0x00a0));
    static const QRegularExpression zeichen(QStringLiteral("(§§?|Art\\.) (?=\\d)"));
    return text.replace(zeichen, QStringLiteral("\\1\u00a0"));
}

}  // namespace

QString ueberschriftText(const std::string& label, const std::string& titel) {
    auto html = QStringLiteral("<span style=\"font-size:14px; font-weight:700\">%1</span>")
                    .arg(zusammenhalten(QString::fromStdString(label), true).toHtmlEscaped());
    // The spaces are replaced before escaping, and both arguments go in at once, so a "%1" inside
    // a title is not taken for a placeholder. A line can break after the dash but not before it.
    if (!titel.empty())
        html += QStringLiteral("<span style=\"font-size:13px; font-weight:500; color:%1\">\u00a0\u2013 %2</span>")
                    .arg(palette::farbe(Marke::tinteLeise).name(QColor::HexArgb),
                         zusammenhalten(QString::fromStdString(titel), false).toHtmlEscaped());
    return html;
}

Ueberschrift::Ueberschrift(const QString& html, QWidget* eltern) : QLabel(html, eltern) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    dokument_.setDocumentMargin(0);
    QTextOption option = dokument_.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dokument_.setDefaultTextOption(option);
    fuellen();
}

void Ueberschrift::fuellen() {
    dokument_.setDefaultFont(font());
    dokument_.setHtml(text());
    // Laid out as narrow as words allow, the widest line is the widest word.
    QTextDocument woerter;
    // A second document is needed because dokument_ may break inside words: at width 1 its widest
    // line would be a single character, not a word.
    woerter.setDocumentMargin(0);
    woerter.setDefaultFont(font());
    woerter.setHtml(text());
    woerter.setTextWidth(1);
    wortbreite_ = static_cast<int>(std::ceil(woerter.idealWidth()));
    woerter.setTextWidth(-1);
    idealbreite_ = static_cast<int>(std::ceil(woerter.idealWidth()));
    updateGeometry();
}

// Skips a new layout when the width is unchanged. dokument_ is mutable, so the const size queries
// can set it too.
void Ueberschrift::breiteSetzen(double breite) const {
    if (dokument_.textWidth() != breite) dokument_.setTextWidth(breite);
}

int Ueberschrift::heightForWidth(int breite) const {
    // At least 1, because a negative width means "do not wrap" to QTextDocument.
    breiteSetzen(std::max(breite, 1));
    return static_cast<int>(std::ceil(dokument_.size().height()));
}

// Collects the distinct lines the characters fall on. Line numbers restart in each block, hence
// the pair. Positions beyond the text are skipped, and an empty range gives 0.
int Ueberschrift::zeilenVon(int von, int bis, int breite) const {
    breiteSetzen(std::max(breite, 1));
    dokument_.size();  // lays the text out at that width
    std::set<std::pair<int, int>> zeilen;
    for (int i = von; i < bis; ++i) {
        const QTextBlock block = dokument_.findBlock(i);
        if (!block.isValid()) continue;
        const QTextLine zeile = block.layout()->lineForTextPosition(i - block.position());
        if (zeile.isValid()) zeilen.insert({block.blockNumber(), zeile.lineNumber()});
    }
    return static_cast<int>(zeilen.size());
}

// Leaves the document unwrapped, which is why painting and height queries set their own width
// again.
QSize Ueberschrift::sizeHint() const {
    breiteSetzen(-1);
    const QSizeF ideal = dokument_.size();
    return {static_cast<int>(std::ceil(dokument_.idealWidth())), static_cast<int>(std::ceil(ideal.height()))};
}

QSize Ueberschrift::minimumSizeHint() const {
    // Any width will do: what does not fit wraps, down to single characters.
    return {1, heightForWidth(1)};
}

void Ueberschrift::paintEvent(QPaintEvent*) {
    breiteSetzen(width());
    QPainter maler(this);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette = palette();
    // Text without a colour of its own, such as the label, takes the widget's foreground; the
    // title keeps the colour from its span.
    kontext.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    dokument_.documentLayout()->draw(&maler, kontext);
}

void Ueberschrift::changeEvent(QEvent* ereignis) {
    QLabel::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::PaletteChange) fuellen();
}

namespace {
constexpr int abstand = 6;
}

Kopfzeile::Kopfzeile(Ueberschrift* titel, std::vector<QWidget*> nebenTitel, std::vector<QWidget*> amRand,
                     QWidget* eltern)
    : QWidget(eltern), titel_(titel), nebenTitel_(std::move(nebenTitel)), amRand_(std::move(amRand)) {
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    // There is no QLayout here: the children belong to this widget and get their places in
    // resizeEvent.
    titel_->setParent(this);
    for (auto* w : nebenTitel_) w->setParent(this);
    for (auto* w : amRand_) w->setParent(this);
}

// Each button costs its width plus one gap. A heading 200 wide with two buttons of 24 needs 200 +
// 30 + 30 = 260; at 259 it moves to its own row.
bool Kopfzeile::nebeneinander(int breite) const {
    int knoepfe = 0;
    for (const auto* w : nebenTitel_) knoepfe += w->sizeHint().width() + abstand;
    for (const auto* w : amRand_) knoepfe += w->sizeHint().width() + abstand;
    return titel_->idealbreite() <= breite - knoepfe;
}

std::vector<QRect> Kopfzeile::plaetze(int breite) const {
    // In the order heading, buttons beside it, buttons at the edge.
    std::vector<QRect> out;
    const bool neben = nebeneinander(breite);
    int randBreite = 0;
    for (const auto* w : amRand_) randBreite += w->sizeHint().width() + abstand;
    int knoepfeNeben = 0;
    for (const auto* w : nebenTitel_) knoepfeNeben += w->sizeHint().width() + abstand;
    // Beside the buttons the heading takes all the room they leave. At 300 with one button of 24
    // on each side it gets 240, the first button starts at 246 and the edge button at 276, ending
    // exactly at 300.
    const int titelBreite = std::max(neben ? breite - randBreite - knoepfeNeben : breite, 1);
    const QRect titel(0, 0, titelBreite, titel_->heightForWidth(titelBreite));
    out.push_back(titel);
    // Beside each other, everything starts at the top; else the buttons form a row below.
    int oben = neben ? 0 : titel.height() + abstand;
    int links = neben ? titel.right() + 1 + abstand : 0;
    int zeilenhoehe = 0;
    for (const auto* w : nebenTitel_) {
        out.emplace_back(QPoint(links, oben), w->sizeHint());
        links += w->sizeHint().width() + abstand;
        zeilenhoehe = std::max(zeilenhoehe, w->sizeHint().height());
    }
    // The buttons at the edge keep their ideal size: those that do not fit beside what stands
    // left of them go on to rows of their own below, each row flush right.
    std::vector<std::vector<QSize>> reihen{{}};
    int frei = breite - links;
    for (const auto* w : amRand_) {
        const QSize g = w->sizeHint();
        const bool erste = reihen.size() == 1;
        // A button starts a new row only if something already stands in the current one. One wider
        // than the whole row is therefore placed in an empty row instead of opening further ones.
        if ((!reihen.back().empty() || (erste && links > 0)) && g.width() > frei) {
            reihen.emplace_back();
            frei = breite;
        }
        reihen.back().push_back(g);
        frei -= g.width() + abstand;
    }
    for (const auto& reihe : reihen) {
        int rechts = breite;
        for (const QSize& g : reihe) rechts -= g.width() + abstand;
        rechts += abstand;
        for (const QSize& g : reihe) {
            // A button wider than the row starts at 0 instead of left of the widget.
            out.emplace_back(QPoint(std::max(rechts, 0), oben), g);
            rechts += g.width() + abstand;
            zeilenhoehe = std::max(zeilenhoehe, g.height());
        }
        if (reihe.empty() && zeilenhoehe == 0) continue;
        // The first row also counts the height of the buttons beside the heading, so edge buttons
        // that all moved down still start below those.
        oben += zeilenhoehe + abstand;
        zeilenhoehe = 0;
    }
    return out;
}

int Kopfzeile::heightForWidth(int breite) const {
    int unten = 0;
    // QRect's bottom() is the last row inside it, hence the + 1.
    for (const auto& r : plaetze(breite)) unten = std::max(unten, r.bottom() + 1);
    return unten;
}

QSize Kopfzeile::sizeHint() const {
    int breite = titel_->sizeHint().width();
    for (const auto* w : nebenTitel_) breite += abstand + w->sizeHint().width();
    for (const auto* w : amRand_) breite += abstand + w->sizeHint().width();
    return {breite, heightForWidth(breite)};
}

QSize Kopfzeile::minimumSizeHint() const {
    return {1, heightForWidth(1)};
}

void Kopfzeile::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    const auto p = plaetze(width());
    std::size_t i = 0;
    // plaetze returns one rectangle per child in exactly this order; both must change together.
    titel_->setGeometry(p[i++]);
    for (auto* w : nebenTitel_) w->setGeometry(p[i++]);
    for (auto* w : amRand_) w->setGeometry(p[i++]);
}

}  // namespace panel::views
