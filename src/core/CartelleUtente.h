#pragma once
// The user's own folders (data, cache), as QStandardPaths gives them, with
// one rule of the XDG base directories that Qt 6.4 does not keep: a relative
// XDG_DATA_HOME or XDG_CACHE_HOME is invalid and ignored, and the default
// (~/.local/share, ~/.cache) is used. Taken as it is, a relative value would
// put the user's archive inside whatever folder the program was started from.

#include <QStandardPaths>
#include <QString>

namespace karvel
{

// The writable folder of `tipo` for this program (its organisation and
// application names appended, as QStandardPaths does); empty when there is none.
QString cartellaUtente(QStandardPaths::StandardLocation tipo);

} // namespace karvel
