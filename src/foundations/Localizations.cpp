#include "foundations/Localizations.h"

namespace Localizations {

QString Txt_StartStopwatch() { return QStringLiteral("Start stopwatch"); }
QString Txt_StartCountdown() { return QStringLiteral("Start countdown"); }
QString Txt_Stop() { return QStringLiteral("Stop"); }
QString Txt_Pause() { return QStringLiteral("Pause"); }
QString Txt_TickTockOnOff() { return QStringLiteral("Tick-tock on/off"); }
QString Txt_SequencesList() { return QStringLiteral("Sequences"); }
QString Txt_TocsinetTitle() { return QStringLiteral("Tocsinet"); }

} // namespace Localizations
