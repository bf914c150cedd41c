#pragma once

#include "support/Xvfb.h"

#include <QDBusMessage>
#include <QMap>
#include <QVariantList>
#include <QString>

namespace testing_support {

// What end-to-end tests do around a run of the real program: set up a user who has run it before,
// find and answer its alert dialogs, read its preferences file and the clipboard.

// A user who has run the program before: the bundle's alarm sounds are in the sounds folder and a
// preferences file of this version holds `lines` ("name = value"; every other setting takes its
// default). The first-start installation and its message do not come.
void prepareReturningUser(ProgramUnderTest &program, const QStringList &lines = {});

// Runs the language of the interface, whatever the rig's own locale says.
void setLanguage(ProgramUnderTest &program, const QString &locale);

// The X window of an alert dialog of the program (a visible window other than the 215-pixel main
// window), or 0 after the timeout.
qulonglong waitForDialog(ProgramUnderTest &program, int timeoutMs = 15000);
// The program's main window (exactly 215 pixels wide), or 0 after the timeout.
qulonglong waitForMainWindow(ProgramUnderTest &program, int timeoutMs = 15000);
// The window's title.
QString windowName(qulonglong window);
// Waits until a visible window of exactly that title is open (or, with open false, until none is);
// answers whether it came to that within the timeout. Titles are compared here: xdotool's own
// pattern does not match accented letters.
bool waitForTitle(const QString &title, bool open = true, int timeoutMs = 6000);
// Presses a key (xdotool's name: "ctrl+comma", "Tab") as the keyboard gives it, to whatever has the
// focus, and leaves the program a moment to answer it.
void pressKey(const QString &name, int answerMs = 250);
// Types the keys as a keyboard does, to whatever has the focus, once the window manager has focused
// `window` (waiting up to 3 s for it). The test fails, and no key is typed, when another window has
// the focus: a user's keys would have gone there.
bool typeKeys(qulonglong window, const QStringList &keys);
// Whether the process has ended (gone, or a zombie waiting to be reaped), waiting up to the timeout.
bool waitForEnd(qint64 pid, int timeoutMs);
// The preferences file of the run, as name and value.
QMap<QString, QString> readPrefs(const ProgramUnderTest &program);
// The text on the X clipboard, read with xclip.
QString clipboardText();
// A call of the program's scripting interface on the session bus, answered within 5 s.
QDBusMessage callScripting(const QString &method, const QVariantList &args = {});
// The counter in seconds, as the scripting interface answers it; -1 when it does not answer.
int counterSeconds();

} // namespace testing_support
