#include "ParametriOmbra.h"

#include "core/Impostazioni.h"

#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

namespace karvel
{

namespace
{

QString codaSoglia(int mesi)
{
    return (QLatin1Char('/') + QString::number(mesi)).leftJustified(3, QLatin1Char(' '), true);
}

} // namespace

ParametriOmbra parametriOmbra(int mesi, int estrazioneScelta, int ruotaA, int ruotaB, int colpi, int estrazioniArchivio)
{
    ParametriOmbra p;
    p.mesi = mesi;
    p.estrazioneScelta = estrazioneScelta;
    for (const int w : {ruotaA, ruotaB})
        if (w >= 1 && w <= NumeroRuote)
            p.ruote[static_cast<std::size_t>(w)] = true;
    p.colpi = colpi;
    p.testoColpi = QString::number(colpi);
    p.soglia = sogliaPredefinita(p.mesi);
    p.estrazioni = QString::number(estrazioniArchivio);
    return p;
}

QStringList vociSoglia(int mesi)
{
    QStringList voci;
    for (int j = 1; j <= std::min(mesi, 999); ++j)
        voci << campoNumero(j, 3) + codaSoglia(mesi);
    return voci;
}

QString sogliaPredefinita(int mesi)
{
    return campoNumero(mesi - 1, 3) + QLatin1Char('/') + QString::number(mesi);
}

QString captionEstrazioneScelta(int k)
{
    if (k == EstrazioneUltima)
        return QStringLiteral("Ultima");
    QString t = OrdinaliMese(k);
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

OpzioniOmbra OpzioniOmbra::leggi(const CartellaProgramma &cartella)
{
    const RecordOpzioni r = Impostazioni(cartella).leggi(Record);
    OpzioniOmbra o;
    o.controlliTest = r.i[0] == 1;
    o.ruotaSingola = r.i[1] != 0;
    return o;
}

} // namespace karvel
