// The paste parser of the insertion window: any text gives at most 55
// numbers, each in a box 1..55 with digits only, in box order.
#include "Comune.h"
#include "shell/motore/IncollaEstrazione.h"

#include <QStringDecoder>

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    QStringDecoder cp1252("windows-1252");
    const QString testo = cp1252.decode(fuzz::byteDi(dati, n));
    const EsitoIncolla esito = leggiEstrazioneIncollata(testo.split(QLatin1Char('\n')));
    VERIFICA(esito.numeri.size() <= 55);
    VERIFICA(esito.contatore >= 0);
    int precedente = 0;
    for (const NumeroIncollato &x : esito.numeri) {
        VERIFICA(x.casella >= 1 && x.casella <= 55);
        VERIFICA(x.casella > precedente);
        precedente = x.casella;
        VERIFICA(!x.testo.isEmpty());
        for (QChar c : x.testo)
            VERIFICA(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    if (esito.completa())
        VERIFICA(esito.numeri.size() == 55);
    esito.avviso();
    return 0;
}
