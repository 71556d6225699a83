#pragma once
// The small button beside a norm that stands for its amendment notes: its tooltip shows all of
// them, a click opens a list of them below it. Shown only for norms with at least one note.

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

namespace normtext::views {

class AenderungsnachweiseAnsicht : public QAbstractButton {
    Q_OBJECT
public:
    explicit AenderungsnachweiseAnsicht(std::vector<std::string> texte, QWidget* eltern = nullptr);
    ~AenderungsnachweiseAnsicht() override;

    const std::vector<std::string>& texte() const { return texte_; }
    bool popoverOffen() const { return popoverOffen_; }
    bool darueber() const { return darueber_; }
    // The open list, while it is open (for tests).
    QFrame* liste() const { return liste_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void umschalten();
    void listeOeffnen();
    void listeGeschlossen();
    bool hervorgehoben() const { return darueber_ || popoverOffen_; }

    std::vector<std::string> texte_;
    bool popoverOffen_ = false;
    bool darueber_ = false;
    QPointer<QFrame> liste_;
};

}  // namespace normtext::views
