/*
 * Checks the insertion window's number boxes one at a time while typing and as a whole grid, and
 * compares a grid with the last archived draw.
 */
#include "ControlliGriglia.h"

#include "core/RigheEstrazione.h"

namespace karvel
{

bool valoreCasellaAmmesso(int valore, bool controlloZeri)
{
    if (valore > 90)
        return false;
    return !(controlloZeri && valore < 1);
}

QString testoCasellaAllineato(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.size() <= 2)
        return t.rightJustified(4, QLatin1Char(' '));
    return QString::number(valoreNumerico(t)).rightJustified(4, QLatin1Char(' '));
}

EsitoControlliGriglia controllaGriglia(const GrigliaNumeri &griglia, bool controlloDoppi, bool controlloZeri)
{
    EsitoControlliGriglia e;
    if (controlloDoppi)
        for (int w = 0; w < NumeroRuote; ++w)
            for (int p = 1; p < NumeriPerRuota; ++p) {
                const int k = w * NumeriPerRuota + p;
                const int x = griglia[static_cast<std::size_t>(k)];
                if (x == 0)
                    continue;
                for (int q = w * NumeriPerRuota; q < k; ++q)
                    if (griglia[static_cast<std::size_t>(q)] == x) {
                        e.doppi.push_back(k + 1);
                        break;
                    }
            }
    if (controlloZeri)
        for (int x : griglia)
            e.zeri = e.zeri || x == 0;
    return e;
}

int numeriUgualiAllUltima(const GrigliaNumeri &griglia, const RecordEstrazione &ultima)
{
    int uguali = 0;
    // Only slots 0..49, the first 50 boxes, are compared, so at least 46 matches mark the draw as
    // already present.
    for (std::size_t k = 0; k < 50; ++k)
        uguali += griglia[k] == ultima.numeri[k];
    return uguali;
}

bool estrazioneGiaPresente(const GrigliaNumeri &griglia, const RecordEstrazione &ultima)
{
    return numeriUgualiAllUltima(griglia, ultima) > 45;
}

} // namespace karvel
