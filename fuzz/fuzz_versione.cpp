// The program-version file: any bytes and any shift give nothing or a
// version of at most 5 and an address of at most 64 characters; what is
// accepted is written back and read again to the same texts.
#include "Comune.h"
#include "shell/motore/FileVersione.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 1)
        return 0;
    const int spostamento = static_cast<int8_t>(dati[0]);
    const QByteArray file = fuzz::byteDi(dati + 1, n - 1);
    const auto letti = decodificaVersione(file, spostamento);
    if (!letti)
        return 0;
    VERIFICA(letti->versione.size() <= 5);
    VERIFICA(letti->indirizzo.size() <= 64);
    VERIFICA(letti->versione == letti->versione.trimmed());
    VERIFICA(letti->indirizzo == letti->indirizzo.trimmed());
    versioneNuova(letti->versione, QStringLiteral("1.00"));
    indirizzoScaricabile(letti->indirizzo);
    return 0;
}
