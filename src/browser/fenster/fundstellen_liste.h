#pragma once
// The hits of the citation field below the toolbar: a header line, the first fourteen hits as rows
// that open their place when clicked, a line counting the rest, and the model's hint. The chosen
// hit carries the return symbol and a tinted background.

#include <QAbstractButton>
#include <QWidget>
#include <vector>

#include "browser/gesetzes_model.h"

class QLabel;
class QVBoxLayout;

namespace browser::fenster {

class Einzeiler;

class FundstellenZeile : public QAbstractButton {
public:
    FundstellenZeile(const Fundstelle& fundstelle, QWidget* eltern = nullptr);
    void setGewaehlt(bool gewaehlt);
    bool gewaehlt() const { return gewaehlt_; }
    QString bezeichnung() const;
    QString titel() const;
    // Empty for a hit in the open law.
    QString unterzeile() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QLabel* zeichen_;
    QLabel* bezeichnung_;
    Einzeiler* titel_;
    Einzeiler* unterzeile_ = nullptr;
    bool gewaehlt_ = false;
};

class FundstellenListe : public QWidget {
public:
    static constexpr std::size_t zeilenGrenze = 14;

    explicit FundstellenListe(GesetzesModel& model, QWidget* eltern = nullptr);

    QString kopfzeile() const;
    const std::vector<FundstellenZeile*>& zeilen() const { return zeilen_; }
    // Empty while every hit has its row.
    QString weitere() const;
    QString hinweis() const;

private:
    void aufbauen();
    void wahlZeigen();

    GesetzesModel& model_;
    QVBoxLayout* spalte_;
    QLabel* kopf_;
    QWidget* zeilenBereich_;
    QVBoxLayout* zeilenSpalte_;
    QLabel* weitere_;
    QLabel* hinweis_;
    std::vector<FundstellenZeile*> zeilen_;
};

// The card behind the hit list: card colour, paper and outline, with a shadow.
class FundstellenKarte : public QWidget {
public:
    explicit FundstellenKarte(GesetzesModel& model, QWidget* eltern = nullptr);
    FundstellenListe* liste() const { return liste_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    FundstellenListe* liste_;
};

}  // namespace browser::fenster
