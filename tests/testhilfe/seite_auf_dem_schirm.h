#pragma once
// A rendered page as the desktop shows it: in a frameless window at the top left corner of the X
// server the program runs on, drawn by the window's own painting, and read from the screen by the
// program's own capture. The magnifier's tests and measurements read what a user's screen holds.

#include <memory>
#include <string>

#include "scanner/texterkenner.h"
#include "testhilfe/zeilen_unter_der_lupe.h"

class QWidget;

namespace testhilfe {

class Schirmseite {
public:
    // Shows the page and waits until the screen shows it; its density must be the screen's.
    explicit Schirmseite(const GesetzteZeilen& seite);
    ~Schirmseite();
    Schirmseite(const Schirmseite&) = delete;
    Schirmseite& operator=(const Schirmseite&) = delete;

    // Whether the screen shows the page.
    bool gezeigt() const { return gezeigt_; }
    // The page with the screen's picture of it (its ink rows and citations measured again); an
    // empty picture when the screen does not show it.
    GesetzteZeilen abbild() const;
    // The text the reader gives for the lens (device pixels of the page), through the real capture.
    std::string lesen(const QRect& lupe, scanner::Texterkenner& erkenner) const;

private:
    GesetzteZeilen seite_;
    std::unique_ptr<QWidget> fenster_;
    bool gezeigt_ = false;
};

// The page with its picture replaced by the screen's, read once.
GesetzteZeilen aufDemSchirm(const GesetzteZeilen& seite);

}  // namespace testhilfe
