#pragma once

#include <QString>
#include <QStringList>

// Presets and the presets file "User Presets" of the program folder.
//
// A preset line is a duration as hh:mm:ss (exactly 8 characters, at most 12:00:00), a Tab and a
// description; the default presets have no Tab and no description. The presets file holds one
// preset line per line, in the order of Globals.Preset. Readers accept CR, LF and CRLF; writers
// write UTF-8 with LF.
//
// The Edit > Preset Time submenu reads: item 0 the current length, item 1 a separator, items 2 to
// n + 1 the n presets of Globals.Preset in order (duration, two spaces, description), then a
// separator when there is a preset, and "Edit…". A handler finds the preset of an item by its
// index (presetOfMenuItem), never by its caption.
namespace PresetLines {

// The five default presets: 3, 5, 10, 15 and 30 minutes, without description.
QStringList defaults();
// The presets file: "User Presets" in the program folder.
QString file();

// A preset line: the duration, a Tab and the description (its Tabs, CRs and LFs become blanks).
QString line(const QString &duration, const QString &description);
// The duration and the description of a preset line: its first and second Tab fields.
QString duration(const QString &line);
QString description(const QString &line);
// The length of a preset in seconds, 0 to 43200, or -1 when its duration is not two-digit hours,
// minutes and seconds joined by ":" within 12 hours.
int seconds(const QString &line);
// The text of a preset's menu item: duration, two spaces, description (the two spaces end the text
// of a preset without description).
QString menuText(const QString &line);
// The index in Globals.Preset of the Preset Time submenu item at `itemIndex`, or -1 for the first
// item, the separators and "Edit…".
int presetOfMenuItem(int itemIndex);

// The lines of the presets file for the presets: CRs and LFs become blanks, and so does every Tab
// after a line's first (a Tab inside the description).
QStringList compose(const QStringList &presets);

} // namespace PresetLines
