#include "DialogoStealth.h"

#include "methods/common/motore/RigaCaso.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace karvel
{

long long valoreArrotondato(const QString &testo, SpaziNumero spazi)
{
    QString t = testo;
    if (spazi == SpaziNumero::Ovunque)
        t.remove(QLatin1Char(' '));
    qsizetype k = 0;
    while (k < t.size() && (t[k] == QLatin1Char(' ') || t[k] == QLatin1Char('\t')))
        ++k;
    bool negativo = false;
    if (k < t.size() && (t[k] == QLatin1Char('-') || t[k] == QLatin1Char('+')))
        negativo = t[k++] == QLatin1Char('-');
    const auto cifra = [&t](qsizetype i) { return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); };
    constexpr double limite = 1e9;
    double valore = 0;
    while (cifra(k)) {
        valore = std::min(valore * 10 + (t[k++].unicode() - '0'), limite);
    }
    if (k < t.size() && t[k] == QLatin1Char('.')) {
        double peso = 0.1;
        for (++k; cifra(k); ++k, peso /= 10)
            valore += peso * (t[k].unicode() - '0');
    }
    const double arrotondato = std::nearbyint(valore); // halves to the even neighbour
    return static_cast<long long>(negativo ? -arrotondato : arrotondato);
}

int valoreCasella(const QString &testo)
{
    return static_cast<int>(std::clamp<long long>(valoreArrotondato(testo, SpaziNumero::Iniziali), -1, 1000000));
}

TestiDialogo76 testiDialogo76(const RecordOpzioni &record, int numeroRecord)
{
    TestiDialogo76 t;
    t.colpi = record.i[0] == 0 ? QStringLiteral(" 14") : campoNumero(record.i[0], 3);
    if (record.i[1] != 0) {
        t.primo = campoNumero(record.i[1], 3);
        t.secondo = campoNumero(record.i[2], 3);
    } else {
        t.primo = QStringLiteral(" 45");
        t.secondo = QStringLiteral(" 51");
    }
    t.selezioneVisibile = numeroRecord == RecordAmboReale;
    t.selezione = t.selezioneVisibile ? selezioneCasi(record) : 0;
    return t;
}

std::pair<int, int> addendiStealth(int primo, int secondo)
{
    const auto valido = [](int a) { return a >= 1 && a <= 90; };
    if (!valido(primo) || !valido(secondo))
        return {PrimoAddendoPredefinito, SecondoAddendoPredefinito};
    return {primo, secondo};
}

int selezioneCasi(const RecordOpzioni &record)
{
    return record.i[3] == 1 ? 1 : 0;
}

EsitoDialogo76 applicaDialogo76(const RecordOpzioni &letto, const QString &colpi, const QString &primo, const QString &secondo,
                                int selezione)
{
    EsitoDialogo76 esito;
    const long long c = valoreArrotondato(colpi, SpaziNumero::Ovunque);
    if (c <= 0)
        return esito;
    if (c > 32767) {
        esito.rifiuto = RifiutoDialogo76{CampoDialogo76::Colpi,
                                         QStringLiteral("Selezionare un numero di estrazioni compreso tra 1 e 32767.")};
        return esito;
    }
    const long long a1 = valoreArrotondato(primo, SpaziNumero::Ovunque);
    const long long a2 = valoreArrotondato(secondo, SpaziNumero::Ovunque);
    for (const auto &[valore, campo] :
         {std::pair{a1, CampoDialogo76::PrimoAddendo}, std::pair{a2, CampoDialogo76::SecondoAddendo}})
        if (valore < 1 || valore > 90) {
            esito.rifiuto = RifiutoDialogo76{campo, QStringLiteral("Selezionare o digitare un addendo compreso tra 1 e 90.")};
            return esito;
        }
    RecordOpzioni r = letto;
    r.i[0] = static_cast<int16_t>(c);
    r.i[1] = static_cast<int16_t>(a1);
    r.i[2] = static_cast<int16_t>(a2);
    r.i[3] = static_cast<int16_t>(selezione == 1 ? 1 : 0);
    esito.record = r;
    return esito;
}

} // namespace karvel
