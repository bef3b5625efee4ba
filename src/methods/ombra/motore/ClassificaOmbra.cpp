#include "ClassificaOmbra.h"

#include "DettaglioOmbra.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>

namespace karvel
{

namespace
{

// Cells of a case's play window on each play wheel, by number.
struct FinestraCaso {
    bool vuota = true; // the case draw reads 0: no verification at all
    std::array<std::array<int, 91>, 2> celle{};
};

FinestraCaso finestraCaso(const Estrazioni &archivio, const ContestoOmbra &contesto, int storico)
{
    FinestraCaso f;
    if (storico == 0)
        return f;
    f.vuota = false;
    for (int r = 1; r <= contesto.colpi; ++r) {
        const RecordEstrazione &e = estrazioneVista(archivio, contesto, storico + r);
        for (std::size_t g = 0; g < 2; ++g) {
            const int ruota = contesto.ruoteGioco[g];
            if (ruota == 0)
                continue;
            for (int p = 1; p <= 5; ++p) {
                const int x = e.numero(ruota, p);
                if (x >= 1 && x <= 90)
                    ++f.celle[g][static_cast<std::size_t>(x)];
            }
        }
    }
    return f;
}

struct Candidato {
    int minore = 0;
    int maggiore = 0;
    int punteggio = 0;
};

// The score field of a List9 row: right-aligned in 3, with a blank before a longer score.
QString campoPunteggio(int punteggio)
{
    const QString t = QString::number(punteggio);
    return t.size() < 3 ? t.rightJustified(3, QLatin1Char(' ')) : QLatin1Char(' ') + t;
}

} // namespace

QString rigaEsito(int colpo, int ruota)
{
    return QStringLiteral("Estratta dopo ") + QString::number(colpo) + QStringLiteral(" estrazioni ruota di ") +
           NomiRuote(ruota, FormaNomiRuote::Dieci);
}

ClassificaOmbra OrdinaRighe5(const Estrazioni &archivio, const ContestoOmbra &contesto, const QStringList &righeFrequenze,
                             const QStringList &casi)
{
    ClassificaOmbra out;
    if (righeFrequenze.isEmpty())
        return out;
    for (auto it = casi.crbegin(); it != casi.crend(); ++it)
        out.casiRecenti << *it;

    // The window of every case as the scoring sees it: the newest case of a
    // full period is moved after the archive, so it never scores.
    std::vector<FinestraCaso> finestre;
    finestre.reserve(static_cast<std::size_t>(out.casiRecenti.size()));
    for (const QString &caso : out.casiRecenti) {
        const int storico = contesto.mesi == valoreCampo(caso, 1, 4) ? contesto.totale + 1 : valoreCampo(caso, 5, 5);
        finestre.push_back(finestraCaso(archivio, contesto, storico));
    }

    std::vector<Candidato> candidati;
    candidati.reserve(static_cast<std::size_t>(righeFrequenze.size()));
    for (const QString &riga : righeFrequenze) {
        const QString coppia = testoCampo(riga, 26, 3) + testoCampo(riga, 29, 3);
        const int n = valoreCampo(coppia, 1, 3);
        const int v = valoreCampo(coppia, 4, 3);
        int punteggio = 0;
        std::array<int, 2> uscite{};
        for (const FinestraCaso &f : finestre) {
            if (f.vuota || n < 1 || n > 90 || v < 1 || v > 90)
                continue;
            bool uscita = false;
            for (std::size_t g = 0; g < 2; ++g) {
                int celle = 0;
                celle += f.celle[g][static_cast<std::size_t>(n)];
                if (v != n)
                    celle += f.celle[g][static_cast<std::size_t>(v)];
                uscite[g] += celle;
                uscita = uscita || celle > 0;
            }
            if (uscita)
                ++punteggio;
        }
        out.punteggi << coppia + QLatin1Char(' ') + QString::number(punteggio) + QLatin1Char(' ') + QString::number(uscite[0]) +
                            QLatin1Char(' ') + QString::number(uscite[1]);
        candidati.push_back({std::min(n, v), std::max(n, v), punteggio});
    }
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const Candidato &a, const Candidato &b) { return a.punteggio > b.punteggio; });

    std::array<bool, 91> presente{};
    for (const Candidato &c : candidati) {
        if (c.minore < 0 || c.minore > 90 || presente[static_cast<std::size_t>(c.minore)])
            continue;
        presente[static_cast<std::size_t>(c.minore)] = true;
        out.coppie << campoNumero(c.minore, 3) + QStringLiteral("  - ") + campoNumero(c.maggiore, 3) +
                          campoPunteggio(c.punteggio) + QStringLiteral(" volte su ") + QString::number(contesto.mesi - 1);
    }

    // The five pairs to play, each checked against the draws after the newest case.
    const QString recente = out.casiRecenti.isEmpty() ? QString() : out.casiRecenti.front();
    for (int w = 0; w < 5; ++w) {
        const QString r = w < out.coppie.size() ? out.coppie[w] : QString();
        out.giocata << QStringLiteral("Ambate: ") + r.left(11);
        const VerificaCoppia v =
            verificaCoppia(archivio, contesto, testoCampo(recente, 5, 5), testoCampo(r, 1, 3), testoCampo(r, 8, 3));
        out.giocata << (v.coppiaUscita ? rigaEsito(v.colpo, v.ruota) : QStringLiteral("Non sortita...."));
    }
    return out;
}

} // namespace karvel
