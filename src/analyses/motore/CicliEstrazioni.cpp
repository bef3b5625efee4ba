/*
 * Builds the cycle lists of the draws archive and formats them as text. calcolaCicli scans each
 * list's slots draw by draw, collecting distinct numbers in a mask until the threshold closes a
 * cycle. It then adds the open cycle and reverses the list, so it reads newest first. rigaCiclo
 * and captionCicli format the results.
 */
#include "CicliEstrazioni.h"

#include "MaschereEstrazioni.h"

#include <algorithm>

namespace karvel::cicli
{

int primaEstrazioneLista(int lista)
{
    return lista == RuotaNazionale ? BaseNazionale + 1 : 1;
}

bool finaleValido(int finale, int conteggio)
{
    return finale >= 1 && finale <= conteggio;
}

QStringList avvisoFinale()
{
    return {QString(), QStringLiteral("Numero estrazione oltre il limite massimo/minimo."),
            QStringLiteral("Ripetere l'inserimento.")};
}

CicliListe calcolaCicli(const Estrazioni &archivio, int q, int finale)
{
    CicliListe liste;
    // Cuts a final beyond the archive to its last draw, so the reads below stay inside the
    // archive.
    finale = std::min(finale, static_cast<int>(archivio.size()));
    for (int k = 1; k <= NumeroListe; ++k) {
        // The slots of the list: a wheel's five, or the fifty of the traditional wheels.
        const int da = k == ListaTutte ? 0 : 5 * (k - 1);
        const int a = k == ListaTutte ? 50 : 5 * k;
        CicliLista &lista = liste[static_cast<std::size_t>(k - 1)];
        chiamati::Maschera visti;
        int conteggio = 0;
        // For NAZIONALE the first cycle starts after the draws that predate it; their slots hold
        // 0, so they add nothing.
        int primo = primaEstrazioneLista(k);
        for (int d = 1; d <= finale; ++d) {
            const auto &numeri = archivio[static_cast<std::size_t>(d - 1)].numeri;
            for (int i = da; i < a; ++i) {
                const int n = numeri[static_cast<std::size_t>(i)];
                if (n == 0)
                    break;
                if (n < 1 || n > NumeroMassimo || visti.contiene(n))
                    continue;
                visti.aggiungi(n);
                ++conteggio;
            }
            // The whole draw is counted before this test, so a cycle can close above q: with q 3,
            // a first draw with five distinct numbers closes cycle 1 as draws 1..1, differenza 0,
            // conteggio 5.
            if (conteggio >= q) {
                lista.push_back({static_cast<int>(lista.size()) + 1, primo, d, d - primo, conteggio});
                visti = {};
                conteggio = 0;
                primo = d + 1;
            }
        }
        // The open cycle is always appended, even when empty: if draw finale closed a cycle, primo
        // is finale + 1 and differenza is max(0, -1) = 0.
        lista.push_back({static_cast<int>(lista.size()) + 1, primo, 0, std::max(0, finale - primo), conteggio});
        std::reverse(lista.begin(), lista.end());
    }
    return liste;
}

namespace
{

// `t` right-aligned in `larghezza`, after a sign blank while it fits.
QString campo(const QString &t, int larghezza)
{
    // Width 3: 7 gives "  7", 123 drops the blank to "123", and 1234 stays whole.
    const QString conBlanco = QLatin1Char(' ') + t;
    return (conBlanco.size() <= larghezza ? conBlanco : t).rightJustified(larghezza, QLatin1Char(' '));
}

QString campo(int v, int larghezza)
{
    return campo(QString::number(v), larghezza);
}

} // namespace

QString rigaCiclo(int lista, const Ciclo &c)
{
    const bool tutte = lista == ListaTutte;
    return campo(c.numero, tutte ? 4 : 3) + campo(c.primo, 5) + (c.aperto() ? QStringLiteral(" ????") : campo(c.ultimo, 5)) +
           campo(c.differenza, tutte ? 3 : 4) + campo(c.conteggio, 3);
}

QString captionCicli(int cicli)
{
    return QStringLiteral(" %1 cicli.").arg(cicli);
}

} // namespace karvel::cicli
