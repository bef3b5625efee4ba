/*
 * Builds what the spy-results window shows. This covers the 90 number and frequency entries,
 * sorted and cut at a threshold, and the list of counted sortite with their ordinals. It also
 * covers the spy flags read back from the selected lines and the 19-row test grid around a chosen
 * sortita. flagSpia feeds grigliaTest. righeSortite expects the newest-first order that cercaSpia
 * produces.
 */
#include "RisultatiSpia.h"

#include "Campi.h"
#include "core/RigheEstrazione.h"

#include <algorithm>

namespace karvel::spia
{

std::vector<VoceSpia> vociSpia(const std::array<int, 91> &frequenza)
{
    std::vector<VoceSpia> voci;
    for (int n = 1; n <= NumeroMassimo; ++n)
        voci.push_back({n, frequenza[static_cast<std::size_t>(n)]});
    return voci;
}

void ordinaVoci(std::vector<VoceSpia> &voci, Ordine ordine)
{
    // stable_sort keeps number order among equal frequencies, because vociSpia builds the entries
    // in number order.
    if (ordine == Ordine::Frequenza)
        std::stable_sort(voci.begin(), voci.end(),
                         [](const VoceSpia &a, const VoceSpia &b) { return a.frequenza > b.frequenza; });
    else
        std::stable_sort(voci.begin(), voci.end(), [](const VoceSpia &a, const VoceSpia &b) { return a.numero < b.numero; });
}

namespace
{

QString dueCifreAlmeno(int v)
{
    // Zero-pads to at least two digits, so 7 becomes "07" while 123 stays as it is.
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString rigaSpia(const VoceSpia &v)
{
    return chiamati::aDestra(dueCifreAlmeno(v.numero), 6) + chiamati::aDestra(dueCifreAlmeno(v.frequenza), 7);
}

QStringList righeSpia(const std::vector<VoceSpia> &voci, int soglia)
{
    QStringList righe;
    for (const VoceSpia &v : voci)
        if (v.frequenza >= soglia)
            righe << rigaSpia(v);
    righe << FineElenco;
    return righe;
}

QString rigaSortita(int ordinale, const SortitaCapogioco &s)
{
    return chiamati::aDestra(ordinale, 5) + QStringLiteral("   ") + s.estrazione.leftJustified(14, QLatin1Char(' '), true) +
           QStringLiteral("  ") + campoStorico(s.storico);
}

QString primaRigaSortite(int finale)
{
    return QStringLiteral("  ???   ??? ?\?/?\?/????  ") + chiamati::aDestra(finale, 5);
}

QStringList righeSortite(const std::vector<SortitaCapogioco> &sortite, int finale)
{
    QStringList righe{primaRigaSortite(finale)};
    const int n = static_cast<int>(sortite.size());
    // The vector is newest first, so record k gets ordinal n-k+1. With 3 sortite, the newest shows
    // 3 and the oldest shows 1.
    for (int k = 1; k <= n; ++k)
        righe << rigaSortita(n - k + 1, sortite[static_cast<std::size_t>(k - 1)]);
    return righe;
}

std::array<bool, 91> flagSpia(const QStringList &righe)
{
    std::array<bool, 91> spia{};
    for (const QString &r : righe) {
        // A line whose first six characters give no value in 1..90, such as the closing line, sets
        // nothing.
        const int n = valoreNumerico(r.left(6));
        if (n >= 1 && n <= NumeroMassimo)
            spia[static_cast<std::size_t>(n)] = true;
    }
    return spia;
}

GrigliaTest grigliaTest(const Estrazioni &archivio, const ParametriSpia &p, int a, const std::array<bool, 91> &spia)
{
    GrigliaTest g;
    const int conteggio = static_cast<int>(archivio.size());
    auto estrazione = [&archivio](int s) -> const RecordEstrazione & { return archivio[static_cast<std::size_t>(s - 1)]; };
    RigaGriglia &prima = g[0];
    // Any a outside 1..conteggio, including 0, takes the placeholder branch.
    if (a > 0 && a <= conteggio) {
        prima.estrazione = testoEstrazione(estrazione(a));
        for (int i = 0; i < 5; ++i) {
            const int n = estrazione(a).numero(p.ruota, i + 1);
            prima.numeri[static_cast<std::size_t>(i)] = QString::number(n);
            prima.celle[static_cast<std::size_t>(i)] = n == p.capogioco ? Cella::SortitaCapogioco : Cella::Sortita;
        }
    } else {
        prima.estrazione = QStringLiteral("???   ?\?/?\?/????");
        prima.numeri.fill(QStringLiteral("??"));
        prima.celle.fill(Cella::Sortita);
        // a becomes the draw after the period, so row 2 shows finale itself.
        a = p.finale + 1;
    }
    for (int r = 2; r <= RigheGriglia; ++r) {
        RigaGriglia &riga = g[static_cast<std::size_t>(r - 1)];
        // Rows 2..d+1 form the look-back; with indietro 8 these are rows 2..9.
        riga.indietro = r <= p.indietro + 1;
        const int s = a - (r - 1);
        // A row whose storico falls outside the archive stays blank, with no caption or numbers.
        if (s < 1 || s > conteggio) {
            riga.celle.fill(Cella::Vuota);
            continue;
        }
        riga.estrazione = testoEstrazione(estrazione(s));
        for (int i = 0; i < 5; ++i) {
            const int n = estrazione(s).numero(p.ruota, i + 1);
            riga.numeri[static_cast<std::size_t>(i)] = QString::number(n);
            Cella c = Cella::Oltre;
            if (riga.indietro) {
                // The capogioco takes priority over a spy flag on the same number.
                if (n == p.capogioco)
                    c = Cella::CapogiocoIndietro;
                else if (n >= 1 && n <= NumeroMassimo && spia[static_cast<std::size_t>(n)])
                    c = Cella::Spia;
                else
                    c = Cella::Indietro;
            }
            riga.celle[static_cast<std::size_t>(i)] = c;
        }
    }
    return g;
}

} // namespace karvel::spia
