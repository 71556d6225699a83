#pragma once
// One piece of styled text as a widget: wraps at the width it is given, reports its ideal
// width, its height for a width and its first baseline, and follows the view's font and
// palette. Links in it are reported when clicked. A selectable field selects by dragging and
// copies the selection as plain text with the copy shortcut; there a plain click only places the
// selection and a link follows on Ctrl-click. Fields in a chain (see feldkette.h) select and copy
// as one text.

#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "normtext/stiltext.h"
#include "normtext/views/setzflaeche.h"

namespace normtext::views {

class Feldkette;

class TextFeld : public QWidget, public Setzbar {
    Q_OBJECT
public:
    explicit TextFeld(StilText text, QWidget* eltern = nullptr, Qt::Alignment ausrichtung = Qt::AlignLeft);

    const StilText& text() const { return text_; }
    Groesse setzgroesse(std::optional<double> breite) const override;
    double ersteGrundlinie(std::optional<double> breite) const override;
    // The widest word (what stands between two places where a line may break).
    double mindestbreite() const override;
    // The plain text as the widget holds it (for tests and accessibility).
    QString reinerText() const;

    // In a selectable field a link's tooltip says how to follow it.
    static constexpr const char* linkHinweis = "Mit Strg-Klick öffnen";
    // The tooltip at a point of the field: the link hint over a link of a selectable field.
    QString hinweisBei(const QPoint& punkt) const;

    void setMarkierbar(bool markierbar);
    bool markierbar() const { return markierbar_; }
    // The selected text as it goes to the clipboard: line breaks as "\n", empty without selection;
    // in a chain, the selection of all its fields.
    QString markierterText() const;
    // Makes the field a part of the chain, after those already in it.
    void verketten(std::shared_ptr<Feldkette> kette);
    // The top of the line that holds the first character of the first run with a matching
    // style, in the field's coordinates at its current width; nothing when no run matches.
    std::optional<double> oberkanteVon(const std::function<bool(const Stil&)>& passt) const;
    // Extra space between the lines of the text, in pixels; none after the last line.
    void setZeilenabstand(double abstand);
    double zeilenabstand() const { return zeilenabstand_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;

signals:
    void linkAngeklickt(const QUrl& ziel);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    friend class Feldkette;
    struct Messung {
        Groesse groesse;
        double grundlinie = 0;
    };
    const Messung& gemessen(std::optional<double> breite) const;
    // Marks the document for filling anew; `dokument()` fills it when it is next used.
    void veralten();
    QTextDocument& dokument() const;
    void breiteSetzen(double breite) const;
    QString linkBei(const QPoint& punkt) const;
    int positionBei(const QPoint& punkt) const;
    void zeigerSetzen(const QPoint& punkt, Qt::KeyboardModifiers tasten);
    QString eigeneAuswahl() const;
    void auswahlSetzen(int anker, int position);
    void auswahlLeeren();
    int textende() const;

    StilText text_;
    Qt::Alignment ausrichtung_;
    mutable QTextDocument dokument_;
    mutable bool gefuellt_ = false;
    // Measurements per proposed width (−1 for an open one), dropped when text or font change.
    mutable std::map<double, Messung> messungen_;
    mutable std::optional<double> mindestbreite_;
    bool markierbar_ = false;
    double zeilenabstand_ = 0;
    QTextCursor auswahl_;
    std::shared_ptr<Feldkette> kette_;
    bool ziehen_ = false;
    // The link under the press, so that a Ctrl-click follows only when released on the same link.
    QString linkBeimDruck_;
};

}  // namespace normtext::views
