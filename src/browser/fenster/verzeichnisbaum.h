#pragma once
// The open law's table of contents in the sidebar: its groups and norms in outline order, indented
// by level. A list view over the model's listed rows with a painting delegate, so that thousands
// of rows cost no widgets. A group's chevron only opens or closes it; a click on a row's label
// jumps there (keeping the place left for Back). The norm visible in the reading pane is
// highlighted and kept centred whenever it changes.

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <optional>
#include <string>

#include "browser/gesetzes_model.h"

namespace browser::fenster {

// What a row needs to be drawn, read from the model per row.
struct Verzeichniszeile {
    ZweigZeiger knoten;
    bool offen = false;
    bool gewaehlt = false;
    bool weggefallen = false;
};

class Verzeichniszeilen : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int zeilenRolle = Qt::UserRole + 1;
    explicit Verzeichniszeilen(GesetzesModel& model, QObject* eltern = nullptr);
    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    Verzeichniszeile zeile(int nummer) const;
    void neu();
    void auswahlNeu(const std::optional<std::string>& vorher);

private:
    GesetzesModel& model_;
    std::optional<std::string> sichtbar_;
};

class Verzeichniszeichner : public QStyledItemDelegate {
public:
    static constexpr int chevronBreite = 12;
    static constexpr int abstand = 4;
    static constexpr int bezeichnungBreite = 66;
    static constexpr double schrumpfGrenze = 0.7;

    struct Masse {
        int einzug;
        int vertikal;
    };
    static Masse masse(const GesetzesModel::Eintrag& eintrag);
    // The label's font within its frame: 12 points, down to 0.7 of that when it is too wide, and
    // the text as it is drawn (cut only when even the smallest size does not fit).
    static std::pair<QFont, QString> bezeichnungSatz(const QString& text, bool gewaehlt,
                                                     int breite = bezeichnungBreite);
    // The frame of a norm's label when `verfuegbar` is what the row has for label and title.
    static int bezeichnungsBreite(const GesetzesModel::Eintrag& eintrag, int verfuegbar);
    // The chevron's hit area in the row.
    static QRect chevronBereich(const QRect& zeile, const GesetzesModel::Eintrag& eintrag);

    explicit Verzeichniszeichner(QObject* eltern = nullptr);
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A row's height depends only on its kind; a law's thousands of rows are measured at once.
    int gruppenInhalt_;
    int normInhalt_;
};

class Verzeichnisbaum : public QListView {
    Q_OBJECT
public:
    explicit Verzeichnisbaum(GesetzesModel& model, QWidget* eltern = nullptr);

    Verzeichniszeilen* zeilen() const { return zeilen_; }
    // The row of an entry among the listed ones; invalid when it is not listed.
    QModelIndex indexVon(long long reihenfolge) const;
    // What a click at this point of the viewport does, done at once.
    void klicken(const QPoint& punkt);

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void sichtbarGeaendert();
    void zentrieren();

    GesetzesModel& model_;
    Verzeichniszeilen* zeilen_;
    std::optional<std::string> sichtbar_;
    bool gezeigt_ = false;
    bool obenBeginnen_ = false;
};

}  // namespace browser::fenster
