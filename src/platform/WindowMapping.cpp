#include "platform/WindowMapping.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace platform {

namespace {

xcb_connection_t *connection() {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

} // namespace

void unmapWindow(QWidget *window) {
  xcb_connection_t *c = connection();
  if (!c || !window || !window->internalWinId())
    return;
  const auto id = xcb_window_t(window->internalWinId());
  xcb_unmap_window(c, id);
  // The window manager learns that the window is withdrawn, as the X conventions ask of a client.
  // (An event sent is always 32 bytes long.)
  union {
    xcb_unmap_notify_event_t notice;
    char bytes[32];
  } event{};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  event.notice.response_type = XCB_UNMAP_NOTIFY;
  event.notice.event = root;
  event.notice.window = id;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event.bytes);
  xcb_flush(c);
}

void mapWindow(QWidget *window) {
  xcb_connection_t *c = connection();
  if (!c || !window || !window->internalWinId())
    return;
  xcb_map_window(c, xcb_window_t(window->internalWinId()));
  xcb_flush(c);
}

} // namespace platform
