#pragma once

#include <functional>
#include <QString>

namespace platform {

// The scripting interface on the session bus: the name org.tocsinet.Tocsinet, the object
// /org/tocsinet/Tocsinet and the interface org.tocsinet.Tocsinet.Control1, one method per command.
// Each method hands its command (a four-letter event code) and its text argument to one handler,
// which knows nothing of D-Bus; a refusal of the handler goes back to the caller as the named error
// org.tocsinet.Tocsinet.Error.<error>.
namespace ScriptingBus {

inline constexpr char kService[] = "org.tocsinet.Tocsinet";
inline constexpr char kPath[] = "/org/tocsinet/Tocsinet";
inline constexpr char kInterface[] = "org.tocsinet.Tocsinet.Control1";
inline constexpr char kErrorPrefix[] = "org.tocsinet.Tocsinet.Error.";

// What the handler answers for one call.
struct Reply {
  QString error;   // the refusal's short name ("Busy", "InvalidName"...), empty when the call was done
  QString message; // a readable sentence for the refusal
  QString text;    // the answer of the two reading methods
};

using Handler = std::function<Reply(const QString &event, const QString &parameter)>;

// Publishes the interface on the session bus with `handler` behind it. Without a session bus, or
// when another program holds the name (one run for other folders), it says so once in the debug
// log, publishes nothing and answers false; the program runs on without the interface.
bool start(Handler handler);
// Withdraws the interface (end of the program, and between tests).
void stop();
// Whether the interface is published.
bool running();

} // namespace ScriptingBus

} // namespace platform
