// The program's X server time is the time of the last X event it handled; Qt stamps the window
// activations and user times it sends to the window manager with it. A property changed on one of
// the program's own windows brings an event stamped with the server's present time: once Qt has
// handled it, what is shown and activated next carries that time.

#include "platform/UserRequest.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

namespace platform {

namespace {

// How long the event may take before the windows come forward anyway.
constexpr int kFallbackMs = 500;

class TimeFromServer : public QAbstractNativeEventFilter {
public:
  static TimeFromServer &instance() {
    static TimeFromServer *filter = [] {
      auto *f = new TimeFromServer;
      QCoreApplication::instance()->installNativeEventFilter(f);
      return f;
    }();
    return *filter;
  }

  void request(xcb_connection_t *c, xcb_window_t window, std::function<void()> bring) {
    if (!atom_) {
      static const char kName[] = "_TOCSINET_USER_REQUEST";
      xcb_intern_atom_reply_t *reply =
          xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
      atom_ = reply ? reply->atom : 0;
      free(reply);
    }
    if (!atom_) {
      bring();
      return;
    }
    pending_.append(std::move(bring));
    const uint32_t value = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom_, XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(c);
    QTimer::singleShot(kFallbackMs, qApp, [this] { runPending(); });
  }

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
    if (eventType != "xcb_generic_event_t" || pending_.isEmpty())
      return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t *>(event)->atom == atom_)
      // Qt takes the event's time when it handles it, after this filter: the windows come forward
      // on the next turn of the loop.
      QTimer::singleShot(0, qApp, [this] { runPending(); });
    return false;
  }

private:
  void runPending() {
    for (const std::function<void()> &bring : std::exchange(pending_, {}))
      bring();
  }

  xcb_atom_t atom_ = 0;
  QList<std::function<void()>> pending_;
};

} // namespace

void asRequestOfNow(std::function<void()> bring) {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  QWindow *own = nullptr;
  if (x11 && x11->connection())
    for (QWindow *w : QGuiApplication::topLevelWindows())
      if (w->handle()) {
        own = w;
        break;
      }
  if (!own) {
    bring();
    return;
  }
  TimeFromServer::instance().request(x11->connection(), xcb_window_t(own->winId()), std::move(bring));
}

} // namespace platform
