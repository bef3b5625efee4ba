#include "ParametriOmbra.h"

#include "core/Impostazioni.h"
#include "core/ValoreNumerico.h"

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

SogliaOmbra SogliaOmbra::leggi(const QString &testo, int mesi)
{
    SogliaOmbra s;
    s.testo = testo;
    const QString t = testo.trimmed();
    s.leggibile = !t.isEmpty() && t.front().isDigit();
    s.valore = valoreNumerico(testo);
    s.partenza = valoreNumerico(testo.left(3));
    // The result texts of the counts 0..999 rise with the count: the first
    // that is not below the typed text is the least count reaching it.
    const QString coda = codaSoglia(mesi);
    for (s.minimo = 0; s.minimo < 1000; ++s.minimo)
        if (QString::compare(campoNumero(s.minimo, 3) + coda, testo, Qt::CaseSensitive) >= 0)
            break;
    // Lowered, the text is the new count in 3 and its characters 4-6 as they
    // were: a count equal to the new one reaches it when its "/M" is not below them.
    s.pariAbbassata = QString::compare(coda, testo.leftJustified(6, QLatin1Char(' '), true).mid(3), Qt::CaseSensitive) >= 0;
    return s;
}

int SogliaOmbra::conteggioMostrato(int conteggio)
{
    while (conteggio >= 1000)
        conteggio /= 10;
    return conteggio;
}

QString SogliaOmbra::testoAbbassata(int t) const
{
    QString s = testo.leftJustified(6, QLatin1Char(' '), true);
    s.replace(0, 3, campoNumero(t, 3));
    return s;
}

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
    p.soglia = SogliaOmbra::leggi(sogliaPredefinita(p.mesi), p.mesi);
    p.estrazioni = estrazioniArchivio;
    return p;
}

QString rigaCasoOmbra(const CasoOmbra &caso)
{
    return campoNumero(caso.numero, 4) + campoNumero(caso.storico, 5) + QLatin1Char(' ') + caso.data;
}

QString testoCoppiaOmbra(const CoppiaOmbra &coppia)
{
    return campoNumero(coppia.minore, 3) + QStringLiteral("  - ") + campoNumero(coppia.maggiore, 3);
}

QString rigaCoppiaOmbra(const CoppiaOmbra &coppia, int mesi)
{
    // The score right-aligned in 3, with a blank before a longer score.
    const QString punteggio = QString::number(coppia.punteggio);
    return testoCoppiaOmbra(coppia) +
           (punteggio.size() < 3 ? punteggio.rightJustified(3, QLatin1Char(' ')) : QLatin1Char(' ') + punteggio) +
           QStringLiteral(" volte su ") + QString::number(mesi - 1);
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
