#pragma once

#include <QString>

// The program's interface texts in the current language.
namespace Localizations {

QString Txt_StartStopwatch();
QString Txt_StartCountdown();
QString Txt_Stop();
QString Txt_Pause();
QString Txt_TickTockOnOff();
QString Txt_SequencesList();
QString Txt_TocsinetTitle();

} // namespace Localizations
