/*
 * Computes the delay distribution of one number. limitiClasseRitardo and classeRitardo map between
 * delays and the 35 classes in opposite directions, and captionClasseRitardo formats a class's
 * bounds. CalcolaRitardi scans the period and records each delay both exactly and by class, while
 * a ContatoreRF fed the same hits supplies the frequency and the current delay.
 */
#include "RitardiNumero.h"

#include <algorithm>
#include <map>

namespace karvel
{

std::pair<int, int> limitiClasseRitardo(int classe)
{
    if (classe <= 1)
        return {0, 5};
    // Class 2 is 6..10 and class 28 is 136..140.
    if (classe <= 28)
        return {5 * classe - 4, 5 * classe};
    // Class 29 is 141..150 and class 34 is 191..200.
    if (classe <= 34)
        return {140 + 10 * (classe - 29) + 1, 150 + 10 * (classe - 29)};
    return {201, -1};
}

int classeRitardo(int ritardo)
{
    if (ritardo <= 5)
        return 1;
    // Delay 6 gives (6+4)/5 = 2, 10 gives 2, 11 gives 3 and 140 gives 28, matching
    // limitiClasseRitardo.
    if (ritardo <= 140)
        return (ritardo + 4) / 5;
    // Delay 141 gives 29, 150 gives 29, 151 gives 30 and 200 gives 34.
    if (ritardo <= 200)
        return 29 + (ritardo - 141) / 10;
    return NumeroClassiRitardo;
}

QString captionClasseRitardo(int classe)
{
    if (classe >= NumeroClassiRitardo)
        return QStringLiteral("Oltre 200");
    // Each bound right-aligned: one digit in five characters, two in four, three in three.
    auto campo = [](int v) {
        const QString t = QString::number(v);
        const int larghezza = v < 10 ? 5 : v < 100 ? 4 : 3;
        return QString(std::max(larghezza - static_cast<int>(t.size()), 0), QLatin1Char(' ')) + t;
    };
    const auto [da, a] = limitiClasseRitardo(classe);
    return QStringLiteral("Da ") + campo(da) + QStringLiteral(" a ") + campo(a);
}

ParametriAnalisi parametriRitardi(const ParametriAnalisi &letti, int estrazioni)
{
    return parametriDiUnNumero(letti, estrazioni, RuotaTutte);
}

RisultatoRitardi CalcolaRitardi(const Estrazioni &archivio, const ParametriAnalisi &parametri)
{
    RisultatoRitardi out;
    const int ruota = parametri.ruota;
    const int numero = parametri.numero;
    if (ruota < 1 || ruota > RuotaTutte || numero < 1 || numero > 90)
        return out;
    out.calcolato = true;

    int da = 0, a = 0; // slots read, 0-based, one past the last
    if (ruota == RuotaTutte) {
        // Without NAZIONALE, the last NumeriPerRuota slots of the draw are left out.
        a = parametri.nazionaleConsiderata() ? NumeriPerEstrazione : NumeriPerEstrazione - NumeriPerRuota;
    } else {
        // Wheel w reads the NumeriPerRuota slots that start at NumeriPerRuota*(w-1).
        da = NumeriPerRuota * (ruota - 1);
        a = da + NumeriPerRuota;
    }

    // inizioConteggio may start later than primo. visitate is counted from that start, so a period
    // ending before it visits 0 draws.
    const int inizio = inizioConteggio(ruota, parametri.primo);
    out.visitate = std::max(parametri.ultimo - inizio + 1, 0);
    ContatoreRF contatore(RegolaStorico::Assenze);
    std::map<int, int> esatti;
    int ultima = 0; // counter of the latest appearance
    // Clamping to the archive size keeps the index below in range.
    const int fine = std::min(parametri.ultimo, static_cast<int>(archivio.size()));
    for (int s = std::max(inizio, 1); s <= fine; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        // c is the 1-based counter within the period. For example, inizio 100 and s 103 give c 4.
        const int c = s - inizio + 1;
        for (int k = da; k < a; ++k) {
            if (e.numeri[static_cast<std::size_t>(k)] != numero)
                continue;
            // A first hit at c 4 with ultima 0 is a delay of 3. A second hit in the same draw
            // gives -1, which is clamped to 0.
            const int ritardo = std::max(c - ultima - 1, 0);
            ++esatti[ritardo];
            ++out.classi[static_cast<std::size_t>(classeRitardo(ritardo))];
            ultima = c;
            contatore.sortita(numero, c);
        }
    }
    // The current delay is measured against visitate, the full period length from inizio.
    const StatisticaNumero figure = contatore.tabella(out.visitate).riga(numero);
    out.frequenza = figure.frequenza;
    out.ritardoAttuale = figure.ritardo;
    // std::map iterates by key, so the exact delays come out in ascending order.
    out.esatti.assign(esatti.begin(), esatti.end());
    return out;
}

} // namespace karvel
