#include "ValoreNumerico.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace karvel
{

namespace
{

enum class Forma { Intero, Decimale, Esponente };

// The number at the start of a text, split into its parts as read (views
// into the text: no copy is made).
struct Lettura {
    bool negativo = false;
    QStringView intera;    // the digits before the point
    QStringView frazione;  // the digits after it
    QStringView esponente; // "e-5", empty when none
    bool cifre() const { return !intera.isEmpty() || !frazione.isEmpty(); }
    // The number in the C locale's form, for QLocale::toDouble.
    QString testo() const
    {
        return (negativo ? QStringLiteral("-") : QString()) + (intera.isEmpty() ? QStringLiteral("0") : intera.toString()) +
               QLatin1Char('.') + (frazione.isEmpty() ? QStringLiteral("0") : frazione.toString()) + esponente.toString();
    }
};

bool spazio(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool cifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The one scan of every reader, on a text whose blanks stand where the rule allows.
Lettura leggi(QStringView t, Forma forma)
{
    Lettura l;
    qsizetype k = 0;
    const qsizetype n = t.size();
    while (k < n && spazio(t[k]))
        ++k;
    if (k < n && (t[k] == QLatin1Char('-') || t[k] == QLatin1Char('+')))
        l.negativo = t[k++] == QLatin1Char('-');
    const qsizetype inizio = k;
    while (k < n && cifra(t[k]))
        ++k;
    l.intera = t.sliced(inizio, k - inizio);
    if (forma == Forma::Intero)
        return l;
    if (k < n && t[k] == QLatin1Char('.')) {
        const qsizetype punto = ++k;
        while (k < n && cifra(t[k]))
            ++k;
        l.frazione = t.sliced(punto, k - punto);
    }
    if (forma == Forma::Esponente && l.cifre() && k < n && (t[k] == QLatin1Char('e') || t[k] == QLatin1Char('E'))) {
        qsizetype e = k + 1;
        if (e < n && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+')))
            ++e;
        if (e < n && cifra(t[e])) {
            while (e < n && cifra(t[e]))
                ++e;
            l.esponente = t.sliced(k, e - k);
        }
    }
    return l;
}

// The text with its blanks dropped where the rule lets them stand anywhere.
QString senzaSpazi(const QString &testo, SpaziNumero spazi)
{
    if (spazi == SpaziNumero::Iniziali)
        return testo;
    QString t = testo;
    t.removeIf(spazio);
    return t;
}

// The value of a reading, with no bound; a value too large for a double is the largest double of its sign.
double valoreLibero(const Lettura &l)
{
    if (!l.cifre())
        return 0;
    bool ok = false;
    const double v = QLocale::c().toDouble(l.testo(), &ok);
    if (ok && std::isfinite(v))
        return v;
    const double massimo = std::numeric_limits<double>::max();
    return l.negativo ? -massimo : massimo;
}

double entroIlMassimo(double v)
{
    return std::clamp(v, -double(ValoreNumericoMassimo), double(ValoreNumericoMassimo));
}

} // namespace

int valoreNumerico(const QString &testo)
{
    const Lettura l = leggi(testo, Forma::Intero);
    long long v = 0;
    for (const QChar c : l.intera)
        v = std::min(v * 10 + (c.unicode() - '0'), static_cast<long long>(ValoreNumericoMassimo));
    return static_cast<int>(l.negativo ? -v : v);
}

double valoreDecimale(const QString &testo, SpaziNumero spazi)
{
    const QString t = senzaSpazi(testo, spazi);
    return entroIlMassimo(valoreLibero(leggi(t, Forma::Decimale)));
}

int valoreArrotondato(const QString &testo, SpaziNumero spazi)
{
    return static_cast<int>(std::nearbyint(valoreDecimale(testo, spazi))); // the default rounding: halves to even
}

std::optional<int> valoreCampo16(const QString &testo)
{
    const int v = valoreArrotondato(testo, SpaziNumero::Ovunque);
    if (v < INT16_MIN || v > INT16_MAX)
        return std::nullopt;
    return v;
}

double valoreConEsponente(const QString &testo, bool *numerico)
{
    const Lettura l = leggi(testo, Forma::Esponente);
    if (numerico)
        *numerico = l.cifre();
    return valoreLibero(l);
}

int valoreCifre(const QString &testo)
{
    QString cifre = testo;
    cifre.removeIf([](QChar c) { return !cifra(c); });
    return valoreNumerico(cifre);
}

} // namespace karvel
