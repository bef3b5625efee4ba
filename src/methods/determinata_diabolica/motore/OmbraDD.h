#pragma once
// The OMBRA DETERMINATA DIABOLICA engine. A case is two numbers of one wheel
// in one draw whose sum is 91; their figures give two ambate to play on that
// wheel, and the two positions of the pair are those of the ambata
// determinata. Every case of the last M months is followed over the C draws
// after it: the ambata, the ambi and the ambetti of its two numbers, its
// outcome (positive, negative or still in play) and the statistics of them all.

#include "core/Archivio.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/common/motore/Progresso.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace karvel
{

struct ParametriOmbraDD {
    int mesi = 60;
    int colpi = 25;
    // The months text as the combo shows it; the statistics quote it unchanged.
    QString testoMesi = QStringLiteral(" 60");
    // Decimal separator of the percentages (the user's locale).
    QChar separatoreDecimale = QLatin1Char(',');
};

// Largest colpi accepted: the colpo is written in three characters.
inline constexpr int MassimoColpiOmbraDD = 999;

// Why the parameters cannot be used, as the notice shows it; nothing when they
// can. Months below 3 or beyond the month index, colpi outside 1..999, an empty archive.
std::optional<QString> controllaParametriOmbraDD(const ParametriOmbraDD &parametri, const Estrazioni &archivio,
                                                 const IndiceMesi &indice);

// The counters of the outcomes.
struct ContatoriOmbraDD {
    int positivi = 0;
    int negativi = 0;
    int semplici = 0;
    int determinate = 0;
    std::vector<int> perColpo; // index c-1 = ambata hits at colpo c
    int ambiRuota = 0;
    int ambiAltrove = 0;
    int ambettiRuota = 0;
    int ambettiAltrove = 0;
};

struct RisultatoOmbraDD {
    QStringList casi;                // List1Shadow: one 30-character line per case
    QStringList giocate;             // List2(0): the forecasts still in play
    QStringList statistica;          // List3(0): STATISTICA GENERALE
    QStringList analitica;           // List3(1): STATISTICA ANALITICA, one block per case
    QStringList ambateSortite;       // List4Shadow: one line per ambata hit
    QStringList ambettiUltimaCoppia; // List5Shadow: ambetti of the last case
    QStringList casiInGioco;         // List6Shadow(0)
    QStringList casiNegativi;        // List6Shadow(1)
    QStringList casiPositivi;        // List6Shadow(2)
    QString testoStato;              // Text3 after the run
    QString dataPrima, dataUltima;   // dates of the period's first and last draw
    ContatoriOmbraDD contatori;
};

// The run over the archive in memory and its month index. The parameters must
// have passed controllaParametriOmbraDD. `progresso` is told of each case: k of K.
RisultatoOmbraDD EseguiOmbraDD(const ParametriOmbraDD &parametri, const Estrazioni &archivio, const IndiceMesi &indice,
                               Avanzamento &progresso = senzaAvanzamento());

// The two ambate of a case (f at the lower position, g at the higher): the
// figures of f and g juxtaposed, brought into 1..90 once, and its Vertibile.
struct AmbateOmbraDD {
    int a1 = 0; // as computed (A1)
    int a2 = 0; // Vertibile of A1 (A2)
};
AmbateOmbraDD ambateCaso(int f, int g);

} // namespace karvel
