#pragma once
// Qt names the keys of menu items in English ("Ctrl+L"); the global shortcuts are shown in this
// desktop's words ("Strg+Super+L"). Installed as a translator, this gives the menus' own keys the
// same words.

#include <QTranslator>

namespace app {

class Tastennamen : public QTranslator {
public:
    QString translate(const char* kontext, const char* quelltext, const char* unterscheidung = nullptr,
                      int anzahl = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace app
