/*
 * Builds and reads preset lines, whose parts meet at a Tab. The line builder and the file composer
 * pass each part through asField, so the first Tab left is the separator. Menu positions are
 * checked against the current size of Globals.Preset at every call.
 */
#include "foundations/PresetLines.h"

#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "platform/Folders.h"

namespace PresetLines {

QStringList defaults() { return QStringLiteral("00:03:00,00:05:00,00:10:00,00:15:00,00:30:00").split(u','); }

QString file() { return platform::Folders::preferences() + QStringLiteral("User Presets"); }

QString line(const QString &duration, const QString &description) {
  return asField(duration) + u'\t' + asField(description);
}

QString duration(const QString &line) { return line.section(u'\t', 0, 0); }

QString description(const QString &line) { return line.section(u'\t', 1, 1); }

int seconds(const QString &line) {
  const QString text = duration(line);
  // The exact length is tested first, so the fixed positions read below exist.
  if (text.size() != 8 || text[2] != u':' || text[5] != u':')
    return -1;
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const QChar tens = text[i * 3];
    const QChar units = text[i * 3 + 1];
    if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9')
      return -1;
    parts[i] = (tens.unicode() - u'0') * 10 + (units.unicode() - u'0');
  }
  if (parts[1] > 59 || parts[2] > 59)
    return -1;
  const int total = parts[0] * 3600 + parts[1] * 60 + parts[2];
  // 00:02:30 gives 0 + 120 + 30 = 150; 12:00:01 gives 43201 and is refused.
  return total <= 43200 ? total : -1;
}

QString menuText(const QString &line) { return duration(line) + QStringLiteral("  ") + description(line); }

int presetOfMenuItem(int itemIndex) {
  // With five presets, item 2 gives 0; item 7, the separator after them, gives 5 and so -1.
  const int preset = itemIndex - 2;
  return preset >= 0 && preset < Globals.Preset.size() ? preset : -1;
}

QStringList compose(const QStringList &presets) {
  QStringList out;
  for (const QString &preset : presets) {
    const qsizetype tab = preset.indexOf(u'\t');
    // A preset without a Tab is written without one.
    out.append(tab < 0 ? asField(preset) : asField(preset.left(tab)) + u'\t' + asField(preset.mid(tab + 1)));
  }
  return out;
}

} // namespace PresetLines
