/*
 * Turns a title, a plain text and a list of button labels into a dialog of fixed size and keeps
 * the index of the button that was clicked. The constructor builds the whole layout once, passing
 * the text through hinweistext so that the label receives escaped rich text. Every button ends the
 * dialog through accept(), so the dialog's result code does not tell them apart; gewaehlt() does.
 */
#include "palette/hinweisdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "palette/aussehen.h"

namespace palette {

QString hinweistext(const QString& text, const QFontMetrics& schrift, int breite) {
    static const QRegularExpression adresse(QStringLiteral(R"((?:\b[a-z][a-z0-9+.-]*://|\bmailto:)\S+?(?=[.,;:!?)]*(?:\s|$)))"));
    QString html;
    qsizetype bis = 0;
    for (auto treffer = adresse.globalMatch(text); treffer.hasNext();) {
        const auto t = treffer.next();
        html += text.mid(bis, t.capturedStart() - bis).toHtmlEscaped();
        // Word joiners between its characters, for a line may break after a slash, a hyphen or
        // the ellipsis even inside <nobr>.
        const QString kurz = schrift.elidedText(t.captured(), Qt::ElideMiddle, breite);
        QString verbunden;
        for (const QChar c : kurz) {
            // The loop runs over UTF-16 units, so a joiner in front of a low surrogate would tear
            // a character in two.
            if (!verbunden.isEmpty() && !c.isLowSurrogate()) verbunden += QChar(0x2060);
            verbunden += c;
        }
        // Escaping comes after the joiners; the other way round they would land inside entities
        // such as &amp; and break them.
        html += QStringLiteral("<nobr>") + verbunden.toHtmlEscaped() + QStringLiteral("</nobr>");
        bis = t.capturedEnd();
    }
    html += text.mid(bis).toHtmlEscaped();
    // Line breaks are replaced last, since toHtmlEscaped would have turned the tags into visible
    // text.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

Hinweisdialog::Hinweisdialog(const QString& titel, const QString& text, const QStringList& knoepfe, QWidget* eltern)
    : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Tessaluma"));
    QPalette p = palette();
    p.setColor(QPalette::Window, farbe(Marke::papier));
    setPalette(p);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 22, 24, 18);
    spalte->setSpacing(8);
    auto* kopf = beschriftung(titel, systemSchrift(14, QFont::DemiBold), Marke::tinteStark);
    kopf->setFixedWidth(textbreite);
    spalte->addWidget(kopf);

    const QFont schrift = systemSchrift(12.5);
    text_ = beschriftung({}, schrift, Marke::tinte, true);
    text_->setTextFormat(Qt::RichText);
    text_->setText(hinweistext(text, QFontMetrics(schrift), textbreite));
    // The full address stays readable where it was shortened.
    text_->setToolTip(text.size() > 80 ? text : QString());
    text_->setFixedWidth(textbreite);
    // A hidden label takes no room in the layout, so a dialog with a title alone has no empty
    // line.
    text_->setVisible(!text.isEmpty());
    spalte->addWidget(text_);
    spalte->addSpacing(10);

    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(8);
    reihe->addStretch(1);
    // The default button stands at the right end, as the desktop's alerts have it.
    for (int i = int(knoepfe.size()) - 1; i >= 0; --i) {
        auto* k = new QPushButton(knoepfe[i]);
        k->setFont(systemSchrift(12.5, i == 0 ? QFont::Medium : QFont::Normal));
        kapselKnopf(k, i == 0);
        k->setMinimumWidth(84);
        connect(k, &QPushButton::clicked, this, [this, i] {
            gewaehlt_ = i;
            accept();
        });
        reihe->addWidget(k);
        // The loop runs from the last label to the first, so prepending restores the caller's
        // order: labels 0, 1, 2 are laid out as 2, 1, 0, yet knoepfe_[0] is still label 0.
        knoepfe_.prepend(k);
    }
    spalte->addLayout(reihe);
    if (!knoepfe_.isEmpty()) {
        knoepfe_.front()->setDefault(true);
        knoepfe_.front()->setFocus();
    }
    // This has to follow the last addition to the layout, because the size is frozen here.
    setFixedSize(sizeHint());
}

QPushButton* Hinweisdialog::knopf(int index) const {
    return index >= 0 && index < knoepfe_.size() ? knoepfe_[index] : nullptr;
}

void Hinweisdialog::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), farbe(Marke::papier));
}

}  // namespace palette
