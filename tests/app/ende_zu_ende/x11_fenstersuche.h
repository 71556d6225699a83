#pragma once
// The program's windows as another X client sees them: found by their names and by the process
// that made them, with their place on the screen.

#include <xcb/xcb.h>

#include <QRect>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ende_zu_ende {

struct X11Fenster {
    xcb_window_t id = 0;
    std::string name;  // _NET_WM_NAME, else WM_NAME
    QRect rahmen;      // on the root window
    QRect aussen;      // with the window manager's frame around it (the same without one)
};

class X11Fenstersuche {
public:
    explicit X11Fenstersuche(xcb_connection_t* verbindung);

    // The mapped top-level windows of the process, newest on top last.
    std::vector<X11Fenster> fensterVon(std::int64_t pid) const;
    // The mapped top-level window of the process with that name.
    std::optional<X11Fenster> fensterNamens(std::int64_t pid, const std::string& name) const;
    // A window of the process inside a window of another client (the icon docked in the tray).
    std::optional<X11Fenster> eingebettetIn(xcb_window_t behaelter, std::int64_t pid) const;
    // The mapped top-level window of that WM_CLASS class ("trayer").
    std::optional<X11Fenster> fensterDerKlasse(const std::string& klasse) const;
    // Whether the keyboard's focus is in the window (or in one inside it): keys typed now reach it.
    bool hatFokus(xcb_window_t fenster) const;

private:
    std::vector<xcb_window_t> kinder(xcb_window_t fenster) const;
    // The windows the window manager manages, by the frame (the root's child) that holds each.
    std::map<xcb_window_t, xcb_window_t> verwalteteFenster() const;
    // Whether the window is one that no window manager manages (override-redirect).
    bool umgehtVerwaltung(xcb_window_t fenster) const;
    bool sichtbar(xcb_window_t fenster) const;
    std::optional<std::uint32_t> pidVon(xcb_window_t fenster) const;
    std::string nameVon(xcb_window_t fenster) const;
    std::string klasseVon(xcb_window_t fenster) const;
    QRect rahmenVon(xcb_window_t fenster) const;
    xcb_atom_t atom(const char* name) const;

    xcb_connection_t* verbindung_;
    xcb_window_t wurzel_;
};

}  // namespace ende_zu_ende
