#pragma once
// The program's icon in the desktop's notification area (the system tray) with its menu.

#include <functional>
#include <string>

class QIcon;
class QMenu;

namespace plattform {

class Infobereich {
public:
    virtual ~Infobereich() = default;
    // Whether the desktop shows tray icons right now.
    virtual bool verfuegbar() const = 0;
    // Shows the icon; a click with either button opens the menu, which stays the caller's.
    virtual void einrichten(QMenu* menue) = 0;
    virtual void symbolSetzen(const QIcon& symbol, const std::string& hinweis) = 0;
};

}  // namespace plattform
