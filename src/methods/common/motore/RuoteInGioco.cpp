/*
 * Maps a traditional wheel 1..10 to its twin and diametral wheel, collects the play wheels of a
 * case as a bitmask, and names the set in one line.
 */
#include "RuoteInGioco.h"

#include "methods/common/motore/Trasformazioni.h"

namespace karvel
{

int RuotaGemella(int ruota)
{
    return ruota >= 1 && ruota <= 10 ? 11 - ruota : 0;
}

int RuotaDiametrale(int ruota)
{
    if (ruota < 1 || ruota > 10)
        return 0;
    return ruota <= 5 ? ruota + 5 : ruota - 5;
}

InsiemeRuote RuoteInGioco(int ruota1, int ruota2)
{
    InsiemeRuote insieme = 0;
    // A wheel outside 1..10 is skipped, so a case with one valid wheel still gets that wheel's
    // three.
    for (int r : {ruota1, ruota2}) {
        if (r < 1 || r > 10)
            continue;
        // Wheel 1 sets bits 1, 10 (twin) and 6 (diametral); a wheel reached twice only sets its
        // bit once.
        for (int w : {r, RuotaGemella(r), RuotaDiametrale(r)})
            insieme = static_cast<InsiemeRuote>(insieme | (1u << w));
    }
    return insieme;
}

QString rigaRuoteInGioco(InsiemeRuote insieme)
{
    QString riga;
    // Bit order gives ascending wheel order; the last name also keeps its trailing " / ".
    for (int w = 1; w <= 10; ++w)
        if (contieneRuota(insieme, w))
            riga += NomiRuote(w, FormaNomiRuote::Dieci).trimmed() + QStringLiteral(" / ");
    return riga;
}

} // namespace karvel
