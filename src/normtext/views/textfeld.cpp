/*
 * Sets styled text in one QTextDocument and answers measuring, painting, link lookup and selection
 * from it. Changes of font, palette or line spacing only mark the document stale through
 * veralten(); the next call of dokument() refills it, even from a const method. The document has a
 * single text width, which measuring at proposed widths keeps changing, so code that paints or
 * turns points into text first sets it back to the widget's width. In a chain the Feldkette takes
 * part in selecting across fields, while a field paints its own share.
 */
#include "normtext/views/textfeld.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "normtext/views/feldkette.h"
#include "normtext/views/stiltext_dokument.h"
#include "palette/erscheinung.h"

namespace normtext::views {

namespace {
// Both the map key and the text width given to Qt, where −1 means no limit; real widths are raised
// to at least 0, so they never share this key.
constexpr double offen = -1;
}

TextFeld::TextFeld(StilText text, QWidget* eltern, Qt::Alignment ausrichtung)
    : QWidget(eltern), text_(std::move(text)), ausrichtung_(ausrichtung) {
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    // Without tracking, moves would arrive only while a button is held and the pointer shape could
    // not follow links.
    setMouseTracking(true);
    dokument_.setDocumentMargin(0);
    QTextOption option = dokument_.defaultTextOption();
    option.setAlignment(ausrichtung_);
    // A word longer than its column breaks rather than running into the next one.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dokument_.setDefaultTextOption(option);
}

// A field is built, then given its font, palette and line spacing, then moved into its column
// and perhaps into a scroll area, each of which changes font or palette again: the document is
// filled once, when it is first needed after the last change.
void TextFeld::veralten() {
    gefuellt_ = false;
    // The old positions may no longer exist in the refilled text.
    auswahl_ = QTextCursor();
    messungen_.clear();
    mindestbreite_.reset();
}

QTextDocument& TextFeld::dokument() const {
    if (gefuellt_) return dokument_;
    gefuellt_ = true;
    dokument_.setDefaultFont(font());
    dokumentFuellen(dokument_, text_, palette::erscheinungVon(palette()), palette().color(QPalette::Link));
    // Line spacing is a property of the blocks, so it is applied once the text is in; merging
    // leaves their other formatting alone.
    if (zeilenabstand_ > 0) {
        QTextCursor alles(&dokument_);
        alles.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setLineHeight(zeilenabstand_, QTextBlockFormat::LineDistanceHeight);
        alles.mergeBlockFormat(format);
    }
    return dokument_;
}

void TextFeld::setMarkierbar(bool markierbar) {
    if (markierbar_ == markierbar) return;
    markierbar_ = markierbar;
    // Taking focus on a click is what lets the copy shortcut reach the field.
    setFocusPolicy(markierbar ? Qt::ClickFocus : Qt::NoFocus);
    auswahl_ = QTextCursor();
    unsetCursor();
    update();
}

void TextFeld::setZeilenabstand(double abstand) {
    abstand = std::max(abstand, 0.0);
    if (zeilenabstand_ == abstand) return;
    zeilenabstand_ = abstand;
    veralten();
    updateGeometry();
    update();
}

QString TextFeld::markierterText() const {
    return kette_ ? kette_->markierterText() : eigeneAuswahl();
}

void TextFeld::verketten(std::shared_ptr<Feldkette> kette) {
    // The chain must not be null, as it is used at once; the field shares its ownership.
    kette_ = std::move(kette);
    kette_->anhaengen(this);
}

void TextFeld::auswahlSetzen(int anker, int position) {
    // Taking the cursor from dokument() has the text filled before the positions are applied. Both
    // must lie between 0 and textende(); the anchor may come after the position, which gives a
    // backward selection.
    auswahl_ = QTextCursor(&dokument());
    auswahl_.setPosition(anker);
    auswahl_.setPosition(position, QTextCursor::KeepAnchor);
    update();
}

void TextFeld::auswahlLeeren() {
    if (auswahl_.isNull() || !auswahl_.hasSelection()) return;
    auswahl_.clearSelection();
    update();
}

int TextFeld::textende() const {
    // The count includes the closing paragraph separator, which no cursor can pass: „abc“ counts 4
    // and ends at 3, an empty text ends at 0.
    return dokument().characterCount() - 1;
}

QString TextFeld::eigeneAuswahl() const {
    if (auswahl_.isNull() || !auswahl_.hasSelection()) return {};
    QString text = auswahl_.selectedText();
    // Qt returns U+2029 between paragraphs and U+2028 for breaks within one; plain text gets a
    // line feed for both.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void TextFeld::breiteSetzen(double breite) const {
    if (dokument().textWidth() != breite) dokument().setTextWidth(breite);
}

// The reference points into the map and holds until veralten() clears it. A width of −5 is
// measured as 0, a missing width as unlimited.
const TextFeld::Messung& TextFeld::gemessen(std::optional<double> breite) const {
    const double schluessel = breite ? std::max(*breite, 0.0) : offen;
    auto it = messungen_.find(schluessel);
    if (it != messungen_.end()) return it->second;

    breiteSetzen(schluessel);
    Messung m;
    // The layout adds the line distance after every line, the last one too; below the last line
    // it would only widen the gap to whatever follows.
    const double hoehe = std::max(dokument().size().height() - zeilenabstand_, 0.0);
    // Text that needs 180 of an offered 300 reports 180, and no result exceeds the 300.
    const double ideal = breite ? std::min(dokument().idealWidth(), schluessel) : dokument().idealWidth();
    m.groesse = {ideal, hoehe};
    const QTextBlock erster = dokument().begin();
    if (const QTextLayout* satz = erster.layout(); satz && satz->lineCount() > 0) {
        const QTextLine zeile = satz->lineAt(0);
        // The line's y counts from its block and the ascent from the line's top, so the three add
        // up to the baseline in document coordinates. Without a laid-out line it stays 0.
        m.grundlinie = dokument().documentLayout()->blockBoundingRect(erster).top() + zeile.y() + zeile.ascent();
    }
    return messungen_.emplace(schluessel, m).first->second;
}

Groesse TextFeld::setzgroesse(std::optional<double> breite) const {
    return gemessen(breite).groesse;
}

double TextFeld::ersteGrundlinie(std::optional<double> breite) const {
    return gemessen(breite).grundlinie;
}

double TextFeld::mindestbreite() const {
    if (mindestbreite_) return *mindestbreite_;
    // Set at no width in a copy that breaks between words only, every line holds one word.
    const std::unique_ptr<QTextDocument> probe(dokument().clone());
    QTextOption option = probe->defaultTextOption();
    // The field's own wrap mode may break inside words, so at width 0 it would measure characters
    // instead of words; changing the mode in the clone leaves the field's layout alone.
    option.setWrapMode(QTextOption::WordWrap);
    probe->setDefaultTextOption(option);
    probe->setTextWidth(0);
    return *(mindestbreite_ = probe->idealWidth());
}

QString TextFeld::reinerText() const {
    return dokument().toPlainText();
}

int TextFeld::heightForWidth(int breite) const {
    return pixelhoehe(breite);
}

QSize TextFeld::sizeHint() const {
    return pixelgroesse();
}

void TextFeld::paintEvent(QPaintEvent*) {
    // A measurement may have left the document at another width since the last painting.
    breiteSetzen(width());
    QPainter maler(this);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette = palette();
    // The document draws text without a colour of its own in QPalette::Text, so the widget's
    // foreground role has to be carried over to take effect.
    kontext.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    if (!auswahl_.isNull() && auswahl_.hasSelection()) {
        QAbstractTextDocumentLayout::Selection markiert;
        markiert.cursor = auswahl_;
        markiert.format.setBackground(palette().brush(QPalette::Highlight));
        markiert.format.setForeground(palette().brush(QPalette::HighlightedText));
        kontext.selections.append(markiert);
    }
    dokument().documentLayout()->draw(&maler, kontext);
}

QString TextFeld::hinweisBei(const QPoint& punkt) const {
    return markierbar_ && !linkBei(punkt).isEmpty() ? QString::fromUtf8(linkHinweis) : QString();
}

bool TextFeld::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QString hinweis = hinweisBei(hilfe->pos());
        if (hinweis.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(hilfe->globalPos(), hinweis, this);
        return true;
    }
    return QWidget::event(ereignis);
}

void TextFeld::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::PaletteChange || ereignis->type() == QEvent::FontChange) {
        // Colours are handed to the document as it is filled, so a new palette needs a refill and
        // not just a repaint.
        veralten();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(ereignis);
}

QString TextFeld::linkBei(const QPoint& punkt) const {
    breiteSetzen(width());
    return dokument().documentLayout()->anchorAt(punkt);
}

std::optional<double> TextFeld::oberkanteVon(const std::function<bool(const Stil&)>& passt) const {
    // Adds up the run lengths in UTF-16 units to get a document position: after a run of „ab“ and
    // a CR LF the next one starts at 3. Empty runs are passed over, since they have no first
    // character to locate.
    int position = 0;
    for (const auto& lauf : text_.laeufe()) {
        // Counted as the document was filled, where a CR LF became one line feed.
        QString s = QString::fromStdString(lauf.text);
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!s.isEmpty() && passt(lauf.stil)) {
            breiteSetzen(width());
            const QTextBlock block = dokument().findBlock(position);
            if (!block.isValid()) return std::nullopt;
            const double oben = dokument().documentLayout()->blockBoundingRect(block).top();
            const QTextLine zeile = block.layout()->lineForTextPosition(position - block.position());
            return oben + (zeile.isValid() ? zeile.y() : 0.0);
        }
        position += static_cast<int>(s.size());
    }
    return std::nullopt;
}

int TextFeld::positionBei(const QPoint& punkt) const {
    breiteSetzen(width());
    return std::max(dokument().documentLayout()->hitTest(punkt, Qt::FuzzyHit), 0);
}

void TextFeld::zeigerSetzen(const QPoint& punkt, Qt::KeyboardModifiers tasten) {
    const bool ueberLink = !linkBei(punkt).isEmpty();
    // The hand appears just where a click would follow the link.
    if (ueberLink && (!markierbar_ || tasten.testFlag(Qt::ControlModifier)))
        setCursor(Qt::PointingHandCursor);
    else if (markierbar_)
        setCursor(Qt::IBeamCursor);
    else
        unsetCursor();
}

void TextFeld::mousePressEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    linkBeimDruck_ = ereignis->button() == Qt::LeftButton ? linkBei(punkt) : QString();
    if (markierbar_ && ereignis->button() == Qt::LeftButton) {
        if (kette_) kette_->leeren();
        auswahl_ = QTextCursor(&dokument());
        // Anchor and position both land here, so a click without a drag selects nothing.
        auswahl_.setPosition(positionBei(punkt));
        ziehen_ = true;
        update();
        // Taken here, so that no surrounding handle starts to move the window.
        ereignis->accept();
        return;
    }
    QWidget::mousePressEvent(ereignis);
}

void TextFeld::mouseMoveEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    if (ziehen_ && ereignis->buttons().testFlag(Qt::LeftButton)) {
        if (kette_) {
            // During a drag this field keeps receiving the moves even when the pointer is over
            // another one, so the chain gets a global point, which does not depend on this field.
            kette_->ziehen(*this, mapToGlobal(punkt));
        } else {
            auswahl_.setPosition(positionBei(punkt), QTextCursor::KeepAnchor);
            update();
        }
    }
    zeigerSetzen(punkt, ereignis->modifiers());
    QWidget::mouseMoveEvent(ereignis);
}

void TextFeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QString link = linkBei(ereignis->position().toPoint());
    // Has to be read before ziehen_ is reset, or a drag would look like a click.
    const bool gezogen = ziehen_ && !markierterText().isEmpty();
    ziehen_ = false;
    if (ereignis->button() == Qt::LeftButton && !link.isEmpty() && link == linkBeimDruck_) {
        // Dragging over a link's text with Ctrl held selects it and does not open it; a field that
        // is not selectable follows on a plain click.
        const bool folgen = !markierbar_ || (ereignis->modifiers().testFlag(Qt::ControlModifier) && !gezogen);
        if (folgen) emit linkAngeklickt(QUrl(link));
    }
    QWidget::mouseReleaseEvent(ereignis);
}

void TextFeld::keyPressEvent(QKeyEvent* ereignis) {
    if (markierbar_ && ereignis->matches(QKeySequence::Copy)) {
        // With nothing selected the clipboard keeps its content, yet the shortcut is still
        // consumed.
        if (const QString text = markierterText(); !text.isEmpty()) QGuiApplication::clipboard()->setText(text);
        ereignis->accept();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void TextFeld::focusOutEvent(QFocusEvent* ereignis) {
    // One selection at a time: clicking into another text clears this one; switching windows or
    // opening a menu keeps it.
    const auto grund = ereignis->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
        if (kette_)
            kette_->leeren();
        else
            auswahlLeeren();
    }
    QWidget::focusOutEvent(ereignis);
}

}  // namespace normtext::views
