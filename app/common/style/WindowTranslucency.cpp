#include "common/style/WindowTranslucency.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace {
int g_forced = -1;
int g_detected = -1;

// The X11 convention: a compositing manager owns the selection
// _NET_WM_CM_S<screen number>. Asked over a connection of our own, so no
// Qt private interface is needed; once per process.
bool x11CompositorRunning()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    bool running = false;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        running = owner && owner->owner != XCB_WINDOW_NONE;
        free(owner);
    }
    free(atom);
    xcb_disconnect(connection);
    return running;
}
} // namespace

bool translucentWindowsAvailable()
{
    if (g_forced >= 0)
        return g_forced == 1;
    if (g_detected < 0) {
        // Other window systems (Wayland, the offscreen and minimal
        // platforms) always blend.
        g_detected = QGuiApplication::platformName() == QLatin1String("xcb") ? int(x11CompositorRunning()) : 1;
    }
    return g_detected == 1;
}

void setTranslucentWindowsAvailable(int forced)
{
    g_forced = forced < 0 ? -1 : (forced ? 1 : 0);
    g_detected = -1;
}
