#pragma once
// One law of the law list: its abbreviation and long name (or, for an identifier-like
// abbreviation, the long name alone) and its number of norms; the long name as tooltip.

#include <functional>

#include "browser/fenster/zeilenknopf.h"
#include "library/gesetzesverzeichnis.h"

namespace browser::fenster {

// The number of norms as a plain integer: no grouping, whatever the locale.
QString normanzahlText(long long anzahl);

class Gesetzeszeile : public Zeilenknopf {
    Q_OBJECT
public:
    Gesetzeszeile(const library::Gesetzesverzeichnis::Gesetz& gesetz, std::function<void()> waehlen,
                  QWidget* eltern = nullptr);
};

}  // namespace browser::fenster
