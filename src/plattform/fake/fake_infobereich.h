#pragma once
// A tray that the test switches on and off; remembers the menu, icon and tool tip it was given.

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <string>

#include "plattform/infobereich.h"

namespace plattform {

class FakeInfobereich : public Infobereich {
public:
    bool verfuegbar() const override { return da; }
    void einrichten(QMenu* m) override { menue = m; }
    void symbolSetzen(const QIcon& s, const std::string& h) override {
        symbol = s;
        hinweis = h;
        ++symbolGesetzt;
    }

    bool da = true;
    QPointer<QMenu> menue;
    QIcon symbol;
    std::string hinweis;
    int symbolGesetzt = 0;
};

}  // namespace plattform
