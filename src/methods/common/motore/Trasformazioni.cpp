/*
 * Implements the digit, range and neighbour transforms declared in the header as free functions.
 * The int overloads format the number and call the text ones. valoreVertibile and FigureAccostate
 * turn the resulting text back into a number through valoreNumerico. The only state is the
 * wheel-name tables, built on the first call and kept in function-local statics.
 */
#include "Trasformazioni.h"

#include "core/Dominio.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace karvel
{

QString Vertibile(const QString &nr)
{
    const QString s = nr.trimmed();
    if (s.size() == 1)
        return s + QLatin1Char('0');
    if (s.size() != 2)
        return {};
    const QChar a = s[0];
    const QChar b = s[1];
    // Start from the digits swapped; the two checks below may replace this.
    QString r = QString(b) + a;
    if (a == b)
        r = QString(b) + QLatin1Char('9');
    // Checked after the equal-digit case, so it wins: "99" stays "99" and "49" gives "44", while
    // "33" gives "39" and "27" gives "72".
    if (b == QLatin1Char('9'))
        r = QString(a) + a;
    return r;
}

QString Vertibile(int nr)
{
    return Vertibile(QString::number(nr));
}

int valoreVertibile(int nr)
{
    return valoreNumerico(Vertibile(nr));
}

QString Figura(const QString &nr)
{
    QString s = nr;
    s.remove(QLatin1Char(' '));
    if (s.size() == 1)
        return s;
    if (s.size() != 2)
        return {};
    // Two digits sum to at most 18, so one more sum always gives a single digit: 8 and 9 give 17,
    // then 1 + 7 = 8.
    const int somma = s[0].digitValue() + s[1].digitValue();
    QString t = QString::number(somma);
    if (somma > 9)
        t = QString::number(t.front().digitValue() + t.back().digitValue());
    return t;
}

QString Figura(int nr)
{
    return Figura(QString::number(nr));
}

int FigureAccostate(int decine, int unita)
{
    // Example: 47 and 44 have figures 2 (4 + 7 = 11, then 1 + 1) and 8, giving "28" and so 28.
    return valoreNumerico(Figura(decine) + Figura(unita));
}

int Fuori90(int x, ModoFuori90 modo)
{
    switch (modo) {
    case ModoFuori90::Una:
        // Enough when x is at most 180: 95 gives 5 and 180 gives 90, but 275 would give 185.
        return x > 90 ? x - 90 : x;
    case ModoFuori90::Ripetuta:
        // Example: 275 gives 185, then 95, then 5.
        while (x > 90)
            x -= 90;
        return x;
    case ModoFuori90::Rialzo:
        // Only 0 and below move: -3 gives 87 and 0 gives 90.
        return x <= 0 ? x + 90 : x;
    }
    // Reached only for a value outside the three enumerators.
    return x;
}

bool VicinoAmbetto(int a, int b)
{
    const int d = std::abs(a - b);
    // The 89 makes 1 and 90 neighbours as well as 1 and 2.
    return d == 1 || d == 89;
}

QString NomiRuote(int ruota, FormaNomiRuote forma)
{
    // Made once for each form: the reports ask for a name on most of their lines.
    static const auto tabella = [](FormaNomiRuote f) {
        std::array<QString, NumeroRuote + 1> nomi; // index 0 stays empty
        for (int r = 1; r <= NumeroRuote; ++r) {
            const QString nome = nomeRuota(r);
            nomi[static_cast<std::size_t>(r)] =
                f == FormaNomiRuote::Dieci ? nome.leftJustified(10, QLatin1Char(' ')) : nome + QLatin1Char(' ');
        }
        return nomi;
    };
    static const std::array<QString, NumeroRuote + 1> dieci = tabella(FormaNomiRuote::Dieci);
    static const std::array<QString, NumeroRuote + 1> spazio = tabella(FormaNomiRuote::Spazio);
    // Checked after the tables exist, so wheel 0 or 12 returns empty instead of the unused slot or
    // past the array.
    if (ruota < 1 || ruota > NumeroRuote)
        return {};
    return (forma == FormaNomiRuote::Dieci ? dieci : spazio)[static_cast<std::size_t>(ruota)];
}

QStringList tabellaNomiRuote(FormaNomiRuote forma)
{
    QStringList out;
    for (int r = 1; r <= NumeroRuote; ++r)
        out << NomiRuote(r, forma);
    return out;
}

QString SigleRuote(int ruota)
{
    return siglaRuota3(ruota);
}

std::vector<std::pair<int, int>> ambettiCoppia(int a, int b)
{
    // Slots 1..90 by number; slot 0 and anything outside 1..90 stay unmarked.
    std::array<bool, 91> vicino{};
    const auto segna = [&vicino](int n) {
        if (n >= 1 && n <= 90)
            vicino[static_cast<std::size_t>(n)] = true;
    };
    // The predecessor of each number, with 1 wrapping to 90.
    for (const int x : {a, b})
        segna(x == 1 ? 90 : x - 1);
    // The successor of each number, with 90 wrapping to 1.
    for (const int x : {a, b})
        segna(x == 90 ? 1 : x + 1);
    // The two numbers themselves are cleared, so neither is paired with itself or with the other:
    // for 10 and 11 only 9 and 12 remain marked.
    for (const int x : {a, b})
        if (x >= 1 && x <= 90)
            vicino[static_cast<std::size_t>(x)] = false;
    std::vector<std::pair<int, int>> ambetti;
    // For each base, every marked number next to that base is skipped. With 10 and 12, the marks
    // are 9, 11 and 13. Base 10 keeps only 13 and base 12 keeps only 9.
    for (const int base : {a, b})
        for (int m = 1; m <= 90; ++m)
            if (vicino[static_cast<std::size_t>(m)] && !VicinoAmbetto(base, m))
                ambetti.emplace_back(std::min(base, m), std::max(base, m));
    return ambetti;
}

} // namespace karvel
