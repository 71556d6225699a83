#pragma once
// One hit of the word search in the open law: its label and title, below them the excerpt.

#include <QLabel>
#include <functional>
#include <string>

#include "browser/fenster/zeilenknopf.h"
#include "library/gesetzesverzeichnis.h"

namespace browser::fenster {

// The hit's designation; else its paragraph as it stands when it starts with "Anlage", "Anhang"
// or "Art. ", else with "§ " in front.
std::string trefferBeschriftung(const library::Gesetzesverzeichnis::Treffer& treffer);

class Trefferzeile : public Zeilenknopf {
    Q_OBJECT
public:
    // `begriff`: the search text the hit was found for, marked in the excerpt.
    Trefferzeile(const library::Gesetzesverzeichnis::Treffer& treffer, bool gewaehlt, std::function<void()> waehlen,
                 const QString& begriff = {}, QWidget* eltern = nullptr);
    const std::string& paragraph() const { return paragraph_; }
    // The mark follows the reading pane without building the row anew.
    void setGewaehlt(bool gewaehlt) override;

private:
    std::string paragraph_;
    QLabel* beschriftung_;
};

}  // namespace browser::fenster
