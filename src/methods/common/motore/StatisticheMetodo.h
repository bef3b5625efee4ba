#pragma once
// The counters of a method's run and the percentages of its general
// statistics. 32-bit counters: a run over the whole archive never wraps.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace karvel
{

struct StatisticheMetodo {
    int32_t numeroCasi = 0;
    int32_t previsioniInCorso = 0;
    int32_t casiPositivi = 0;
    int32_t casiNegativi = 0;
    int32_t ambateSemplici = 0;         // on a position that is not a case position
    int32_t ambateDeterminate = 0;      // on a case position
    std::vector<int32_t> ritardiAmbata; // [k - 1]: occurrences k draws after the case draw
    int32_t ambiRuotaSecca = 0;
    int32_t ambiTutte = 0; // on a wheel that is not a case wheel (of 1..10; DETERMINATA DIABOLICA also NAZIONALE)
    int32_t ambettiRuotaSecca = 0;
    int32_t ambettiTutte = 0;                    // as ambiTutte
    std::array<int32_t, 6> lunghettaFisse{};     // [2..5]
    std::array<int32_t, 6> lunghettaTutte{};     // [3..5]
    std::array<int32_t, 6> lunghettaNazionale{}; // [2..5]
    int32_t ambettiNazionale = 0;

    int32_t previsioniChiuse() const { return casiPositivi + casiNegativi; }
};

// parte * 100 / totale in hundredths, rounded half up; 0 when totale is 0.
int centesimiPercentuale(long long parte, long long totale);
// A percentage of hundredths in its shortest form: 6667 -> "66,67", 5000 -> "50", 0 -> "0".
QString testoPercentuale(int centesimi, QChar separatore);

} // namespace karvel
