// The end-to-end suite's window finder: what counts as a window of the program on the screen.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "app/ende_zu_ende/x11_fenstersuche.h"
#include "plattform/xtest/xtest_eingabe.h"

namespace {

using testhilfe::warten;

// A window of another client that the window manager does not frame (a panel, a tray that has
// just mapped), holding one of our windows embedded in a socket of its own, as a tray holds an icon.
TEST(X11Fenstersuche, AWindowEmbeddedInAnotherClientsWindowIsNoWindowOfTheProgram) {
    testhilfe::XTestEingabe fremd;
    auto* c = fremd.verbindung();
    const auto atom = [c](const char* name) {
        auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                        nullptr);
        const xcb_atom_t wert = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(a);
        return wert;
    };
    const xcb_window_t leiste = xcb_generate_id(c);
    const std::uint32_t ueberGehen = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, leiste, fremd.wurzel(), 1800, 0, 100, 32, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &ueberGehen);
    const char klasse[] = "panel\0fremd";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, leiste, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof klasse, klasse);
    const std::uint32_t andererProzess = 1;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, leiste, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &andererProzess);
    const xcb_window_t sockel = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, sockel, leiste, 10, 2, 28, 28, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, sockel);
    xcb_map_window(c, leiste);
    fremd.abgleichen();

    QWidget symbol(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    symbol.resize(22, 22);
    const auto eigenes = static_cast<xcb_window_t>(symbol.winId());
    // Qt's connection may still hold the request that creates our window; a reparent from the other
    // client that reaches the server first finds no window and is lost.
    auto* unsere = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(unsere, xcb_get_input_focus(unsere), nullptr));
    xcb_reparent_window(c, eigenes, sockel, 0, 0);
    xcb_map_window(c, eigenes);
    fremd.abgleichen();

    ende_zu_ende::X11Fenstersuche suche(c);
    ASSERT_TRUE(warten([&] { return suche.eingebettetIn(leiste, QCoreApplication::applicationPid()).has_value(); }));
    EXPECT_TRUE(suche.fensterVon(QCoreApplication::applicationPid()).empty());
    // Ours goes back to the root before the other client's windows go.
    xcb_unmap_window(c, eigenes);
    xcb_reparent_window(c, eigenes, fremd.wurzel(), 0, 0);
    xcb_destroy_window(c, leiste);
    fremd.abgleichen();
}

}  // namespace
