/*
 * Shows the outline as a list whose rows are painted rather than built as widgets.
 * Verzeichniszeilen presents the model's visible rows to Qt, Verzeichniszeichner measures and
 * draws them, and Verzeichnisbaum turns clicks into calls on GesetzesModel and scrolls the visible
 * norm to the middle. The rows stay in GesetzesModel; the adapter keeps only the visible
 * paragraph, so it has to be told of changes through neu or auswahlNeu. A click alters nothing in
 * the view itself, which follows the model's signals instead.
 */
#include "browser/fenster/verzeichnisbaum.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "basis/leerraum.h"
#include "browser/fenster/aussehen.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace {

// `rechts` is the space kept free at the right edge of a row, `zwischen` the gap between
// neighbouring texts.
constexpr int rechts = 6;
constexpr int zwischen = 6;
constexpr double radius = 7;
constexpr double gewaehltDeckkraft = 0.18;

// Functions rather than constants, because fonts need the application object, which does not exist
// yet while namespace constants are initialised.
QFont bezSchrift() { return schrift(11, QFont::DemiBold); }
QFont titelSchrift() { return schrift(12.5, QFont::DemiBold); }
QFont spannenSchrift() { return serif(10.5, QFont::Medium); }
QFont normSchrift() { return schrift(12); }
QFont wegSchrift() { return schrift(9.5, QFont::DemiBold); }

}  // namespace

Verzeichniszeilen::Verzeichniszeilen(GesetzesModel& model, QObject* eltern)
    : QAbstractListModel(eltern), model_(model), sichtbar_(model.sichtbarerParagraph()) {}

// The list is flat for Qt: a valid parent would be a row, and rows have no children here. Depth
// shows only in the indent.
int Verzeichniszeilen::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(model_.sichtbareZeilen().size());
}

// Gathers what the delegate needs to draw a row. A number out of range gives a value with a null
// `knoten`, which sizeHint, paint and klicken test for.
Verzeichniszeile Verzeichniszeilen::zeile(int nummer) const {
    if (nummer < 0 || nummer >= rowCount()) return {};
    const auto& knoten = model_.sichtbareZeilen()[static_cast<std::size_t>(nummer)];
    const auto& e = knoten->eintrag;
    // Filtered, a listed group always shows the rows below it.
    const bool gefiltert = !basis::blanksTrimmen(model_.filter()).empty();
    return {.knoten = knoten,
            .offen = gefiltert || model_.aufgeklappt().contains(e.reihenfolge),
            .gewaehlt = !e.istGruppe() && sichtbar_ == e.paragraph,
            .weggefallen = model_.weggefallene().contains(e.paragraph)};
}

// The delegate draws from zeile() and not from these roles; DisplayRole gives Qt a plain text for
// the row.
QVariant Verzeichniszeilen::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& e = model_.sichtbareZeilen()[static_cast<std::size_t>(index.row())]->eintrag;
    switch (rolle) {
        case Qt::DisplayRole: return q(e.istGruppe() ? e.bez + " " + e.titel : e.bezeichnung + " " + e.titel);
        case zeilenRolle: return index.row();
        default: return {};
    }
}

// A reset instead of single insertions and removals: the view drops its indexes and asks for
// everything again. The visible paragraph is reread inside it, so the next painting has the
// current mark.
void Verzeichniszeilen::neu() {
    beginResetModel();
    sichtbar_ = model_.sichtbarerParagraph();
    endResetModel();
}

// Reports only the rows that lose or gain the mark, which repaints them without a reset. The
// caller supplies the former paragraph so that its row is redrawn unmarked.
void Verzeichniszeilen::auswahlNeu(const std::optional<std::string>& vorher) {
    sichtbar_ = model_.sichtbarerParagraph();
    const auto& liste = model_.sichtbareZeilen();
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        const auto& p = liste[static_cast<std::size_t>(i)]->eintrag.paragraph;
        if (p == vorher || p == sichtbar_) emit dataChanged(index(i), index(i));
    }
}

// Gives the indent and the padding above and below. A group moves in by 9 per level: level 1 gives
// 0, level 3 gives 18, and level 0 is held at 0 instead of -9. Norms stand at 18 whatever their
// depth.
Verzeichniszeichner::Masse Verzeichniszeichner::masse(const GesetzesModel::Eintrag& e) {
    if (e.istGruppe()) return {static_cast<int>(std::max<long long>(0, (e.stufe - 1) * 9)), 4};
    return {18, 3};
}

int Verzeichniszeichner::bezeichnungsBreite(const GesetzesModel::Eintrag& eintrag, int verfuegbar) {
    // The frame lines titles up below each other; a norm without one ("Eingangsformel") has none to
    // line up and takes the row.
    return eintrag.titel.empty() ? std::max(bezeichnungBreite, verfuegbar) : bezeichnungBreite;
}

// Fits a designation into its frame in two steps, first by a smaller font, then by an ellipsis. A
// text 80 wide in a frame of 60 starts at the factor 60 / 80 = 0.75, or at schrumpfGrenze if that
// is larger, and goes down by 0.02 while it is still too wide. What does not fit at the limit is
// elided.
std::pair<QFont, QString> Verzeichniszeichner::bezeichnungSatz(const QString& text, bool gewaehlt, int rahmen) {
    QFont f = schrift(12, gewaehlt ? QFont::DemiBold : QFont::Medium);
    const double voll = f.pointSizeF();
    const double breite = QFontMetricsF(f).horizontalAdvance(text);
    if (breite > rahmen) {
        // Glyph widths do not scale exactly with the size: shrink on until it fits or the limit is reached.
        double faktor = std::max(schrumpfGrenze, rahmen / breite);
        f.setPointSizeF(voll * faktor);
        while (faktor > schrumpfGrenze && QFontMetricsF(f).horizontalAdvance(text) > rahmen) {
            faktor = std::max(schrumpfGrenze, faktor - 0.02);
            f.setPointSizeF(voll * faktor);
        }
    }
    return {f, QFontMetrics(f).elidedText(text, Qt::ElideRight, rahmen)};
}

// Covers the full height of the row, so the target is larger than the drawn chevron. klicken uses
// the same indent as paint through masse, which keeps target and drawing together.
QRect Verzeichniszeichner::chevronBereich(const QRect& zeile, const GesetzesModel::Eintrag& e) {
    return {zeile.left() + masse(e).einzug, zeile.top(), chevronBreite, zeile.height()};
}

// Measured once, since sizeHint is asked for many rows. A group has two lines with 1 between them,
// as paint places them; a font changed there has to be changed here too.
Verzeichniszeichner::Verzeichniszeichner(QObject* eltern)
    : QStyledItemDelegate(eltern),
      gruppenInhalt_(QFontMetrics(bezSchrift()).height() + 1 + QFontMetrics(titelSchrift()).height()),
      normInhalt_(QFontMetrics(normSchrift()).height()) {}

// The cast expects Verzeichniszeilen as the view's own model; a proxy in between would break it.
// The padding makes a group 2 * 4 + 1 = 9 taller than its text and a norm 2 * 3 + 1 = 7.
QSize Verzeichniszeichner::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* zeilen = static_cast<const Verzeichniszeilen*>(index.model());
    const auto z = zeilen->zeile(index.row());
    if (!z.knoten) return {};
    const auto& e = z.knoten->eintrag;
    const auto m = masse(e);
    const int inhalt = e.istGruppe() ? gruppenInhalt_ : normInhalt_;
    // One point between rows.
    return {option.rect.width(), inhalt + 2 * m.vertikal + 1};
}

void Verzeichniszeichner::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* zeilen = static_cast<const Verzeichniszeilen*>(index.model());
    const auto z = zeilen->zeile(index.row());
    if (!z.knoten) return;
    const auto& e = z.knoten->eintrag;
    const auto m = masse(e);
    // Leaves out the last pixel, the gap that sizeHint added, so the mark of a chosen row does not
    // touch the next one.
    const QRect zeile = option.rect.adjusted(0, 0, 0, -1);
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    if (z.gewaehlt) {
        QPainterPath form;
        form.addRoundedRect(QRectF(zeile), radius, radius);
        maler->fillPath(form, farbe(palette::Marke::akzent, gewaehltDeckkraft));
    }
    const QRect innen = zeile.adjusted(m.einzug, m.vertikal, -rechts, -m.vertikal);
    // Running left edge of the text. It starts behind the chevron's column in norm rows too,
    // although nothing is drawn there.
    int x = innen.left() + chevronBreite + abstand;
    if (e.istGruppe()) {
        // A group without rows below keeps its chevron's place, drawn fully transparent.
        if (!z.knoten->kinder.empty()) {
            const int groesse = 9;
            QPixmap bild = palette::symbol("chevron.right", farbe(palette::Marke::tinteLeise), groesse);
            const QRect ort(innen.left() + (chevronBreite - groesse) / 2,
                            innen.top() + (QFontMetrics(bezSchrift()).height() - groesse) / 2 + 2, groesse, groesse);
            // The painter rotates about its origin, which is therefore moved to the chevron's
            // centre first. A quarter turn makes the chevron point down for an open group.
            maler->save();
            maler->translate(ort.center());
            if (z.offen) maler->rotate(90);
            maler->drawPixmap(QRect(-groesse / 2, -groesse / 2, groesse, groesse), bild);
            maler->restore();
        }
        // The span is measured first because its width shortens both lines of the group, the title
        // as well as the designation.
        int textRechts = innen.right();
        if (!z.knoten->spanne.empty()) {
            maler->setFont(spannenSchrift());
            maler->setPen(farbe(palette::Marke::tinteLeise));
            const QString spanne = q(z.knoten->spanne);
            const int b = QFontMetrics(spannenSchrift()).horizontalAdvance(spanne);
            maler->drawText(QRect(innen.right() - b, innen.top(), b, QFontMetrics(bezSchrift()).height()),
                            Qt::AlignRight | Qt::AlignBottom, spanne);
            textRechts -= b + zwischen;
        }
        const int breite = std::max(0, textRechts - x);
        const int hb = QFontMetrics(bezSchrift()).height();
        maler->setFont(bezSchrift());
        maler->setPen(farbe(palette::Marke::akzent));
        maler->drawText(QRect(x, innen.top(), breite, hb), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(bezSchrift()).elidedText(q(e.bez), Qt::ElideRight, breite));
        maler->setFont(titelSchrift());
        maler->setPen(farbe(palette::Marke::tinte));
        maler->drawText(QRect(x, innen.top() + hb + 1, breite, QFontMetrics(titelSchrift()).height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(titelSchrift()).elidedText(q(e.titel), Qt::ElideRight, breite));
    } else {
        const int h = innen.height();
        // The word pushes the designation to the right by its own width and the gap, and the frame
        // below is computed from the shifted edge.
        if (z.weggefallen) {
            maler->setFont(wegSchrift());
            maler->setPen(farbe(palette::Marke::tinteLeise));
            const QString wort = "weggefallen";
            const int b = QFontMetrics(wegSchrift()).horizontalAdvance(wort);
            maler->drawText(QRect(x, innen.top(), b, h), Qt::AlignLeft | Qt::AlignVCenter, wort);
            x += b + zwischen;
        }
        const int rahmen = bezeichnungsBreite(e, innen.right() - x);
        const auto [f, gezeigt] = bezeichnungSatz(q(e.bezeichnung), z.gewaehlt, rahmen);
        maler->setFont(f);
        maler->setPen(farbe(z.gewaehlt ? palette::Marke::akzent : palette::Marke::tinte));
        maler->drawText(QRect(x, innen.top(), rahmen, h), Qt::AlignLeft | Qt::AlignVCenter, gezeigt);
        x += rahmen + zwischen;
        // For a norm without a title the frame can take up the whole row. The edge then lies 6
        // past the right end, and the -6 becomes a width of 0.
        const int breite = std::max(0, innen.right() - x);
        maler->setFont(normSchrift());
        maler->setPen(farbe(z.gewaehlt ? palette::Marke::tinte : palette::Marke::tinteLeise));
        maler->drawText(QRect(x, innen.top(), breite, h), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(normSchrift()).elidedText(q(e.titel), Qt::ElideRight, breite));
    }
    maler->restore();
}

Verzeichnisbaum::Verzeichnisbaum(GesetzesModel& model, QWidget* eltern)
    : QListView(eltern), model_(model), zeilen_(new Verzeichniszeilen(model, this)) {
    setModel(zeilen_);
    setItemDelegate(new Verzeichniszeichner(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    palette::schlankeRollleiste(verticalScrollBar());
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setViewportMargins(0, 2, 0, 2);
    sichtbar_ = model_.sichtbarerParagraph();
    // Has to be connected before the scrolling handler below: Qt calls slots in the order of
    // connection, so the rows are reset before the list goes to the top.
    connect(&model_, &GesetzesModel::sichtbareZeilenChanged, zeilen_, &Verzeichniszeilen::neu);
    // A new filter lists other rows: they are read from their first, not from where the list was.
    connect(&model_, &GesetzesModel::filterChanged, this, [this] { obenBeginnen_ = true; });
    connect(&model_, &GesetzesModel::sichtbareZeilenChanged, this, [this] {
        // The flag is cleared as it is read, so rows relisted for another reason, such as an
        // opened group, do not send the reader back to the top.
        if (std::exchange(obenBeginnen_, false)) scrollToTop();
    });
    // Chevron and "weggefallen" do not affect the height of a row, so repainting is enough here.
    connect(&model_, &GesetzesModel::aufgeklapptChanged, viewport(), [this] { viewport()->update(); });
    connect(&model_, &GesetzesModel::weggefalleneChanged, viewport(), [this] { viewport()->update(); });
    connect(&model_, &GesetzesModel::sichtbarChanged, this, &Verzeichnisbaum::sichtbarGeaendert);
    connect(&model_, &GesetzesModel::eintraegeChanged, this, &Verzeichnisbaum::sichtbarGeaendert);
}

// Searches the listed rows one by one. An entry that is not listed, for instance below a closed
// group, gives an invalid index.
QModelIndex Verzeichnisbaum::indexVon(long long reihenfolge) const {
    const auto& liste = model_.sichtbareZeilen();
    for (int i = 0; i < static_cast<int>(liste.size()); ++i)
        if (liste[static_cast<std::size_t>(i)]->eintrag.reihenfolge == reihenfolge) return zeilen_->index(i);
    return {};
}

// Two signals lead here, and the comparison lets only a real change of the visible norm through.
// Scrolling the list by hand is thus not undone by a signal that brings the same paragraph.
void Verzeichnisbaum::sichtbarGeaendert() {
    auto neu = model_.sichtbarerParagraph();
    if (neu == sichtbar_) return;
    const auto vorher = std::exchange(sichtbar_, std::move(neu));
    zeilen_->auswahlNeu(vorher);
    // The model opens the groups down to the visible norm in answer to the same change; its row is
    // listed only afterwards.
    QTimer::singleShot(0, this, &Verzeichnisbaum::zentrieren);
}

// Runs from a timer, so the state may have moved on since it was started. Paragraph, entry and row
// are looked up afresh, and a miss at any step leaves the list where it is.
void Verzeichnisbaum::zentrieren() {
    if (!sichtbar_) return;
    const auto eintrag = model_.eintragZuParagraph(*sichtbar_);
    if (!eintrag) return;
    const QModelIndex index = indexVon(eintrag->reihenfolge);
    if (index.isValid()) scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Centres on the first showing only; when the page returns from behind another mode, the list
// keeps its position. The timer puts the scrolling off until the event loop runs again.
void Verzeichnisbaum::showEvent(QShowEvent* e) {
    QListView::showEvent(e);
    if (gezeigt_) return;
    gezeigt_ = true;
    QTimer::singleShot(0, this, &Verzeichnisbaum::zentrieren);
}

void Verzeichnisbaum::mousePressEvent(QMouseEvent* e) {
    // No selection or current row of the view's own: the model says which row is chosen.
    e->accept();
}

// The base class is not called here or on pressing, so the view's own click handling does not run.
// Other buttons are accepted without effect.
void Verzeichnisbaum::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) klicken(e->position().toPoint());
}

void Verzeichnisbaum::klicken(const QPoint& punkt) {
    const QModelIndex index = indexAt(punkt);
    if (!index.isValid()) return;
    const auto knoten = zeilen_->zeile(index.row()).knoten;
    if (!knoten) return;
    // A copy, because the calls below can make the model relist its rows while the entry is still
    // in use.
    const auto eintrag = knoten->eintrag;
    // The chevron's column keeps its clicks to itself: a group opens or closes, and in a norm row
    // nothing happens, so a click there does not jump.
    if (Verzeichniszeichner::chevronBereich(visualRect(index), eintrag).contains(punkt)) {
        if (knoten->istGruppe()) model_.gruppeUmklappen(eintrag.reihenfolge);
        return;
    }
    model_.merkeStelle();
    model_.springeZuEintrag(eintrag);
}

}  // namespace browser::fenster
