#include "DatazioneAutomatica.h"

namespace karvel
{

int giornoSettimanaImpostazioni(const QDate &data)
{
    return data.dayOfWeek() % 7 + 1;
}

std::optional<QDate> datazioneAutomatica(const QDate &ultima, const RecordOpzioni &datazione)
{
    if (datazione.i[0] == 0 || !ultima.isValid())
        return std::nullopt;
    auto scelto = [&](int d) { return datazione.i[static_cast<std::size_t>(d)] != 0; };
    // Saturday counts as 0, so that the search goes on into the following week.
    const int wd = giornoSettimanaImpostazioni(ultima) % 7;
    for (int d = wd + 1; d <= 7; ++d)
        if (scelto(d))
            return ultima.addDays(d - wd);
    for (int d0 = 1; d0 <= 7; ++d0)
        if (scelto(d0))
            return ultima.addDays(7 - wd + d0);
    return std::nullopt;
}

} // namespace karvel
