#pragma once
// Automatic dating of the next draw from the draw weekdays chosen in the
// options (settings record 2): the first chosen weekday after the last
// archived draw.

#include "core/Record.h"

#include <QDate>
#include <optional>

namespace karvel
{

// Weekday as the settings count it: 1 Sunday .. 7 Saturday.
int giornoSettimanaImpostazioni(const QDate &data);

// The proposed date of the draw after `ultima`; nothing under manual dating
// (I0 of the record is 0) or when no weekday is chosen.
std::optional<QDate> datazioneAutomatica(const QDate &ultima, const RecordOpzioni &datazione);

} // namespace karvel
