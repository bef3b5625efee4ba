// The settings file Karvel00.Dat as found on disk: any length, any bytes.
// Record n reads as the 16 bytes at (n-1)*16 or zeros past the end; a record
// written reads back the same and leaves every other byte as it was.
#include "Comune.h"
#include "core/Impostazioni.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 2)
        return 0;
    const int numero = static_cast<int>(static_cast<int8_t>(dati[0])) * 4 + (dati[1] & 3);
    const QByteArray file = fuzz::byteDi(dati + 2, n - 2);
    const CartellaProgramma &c = fuzz::cartellaVuota();
    fuzz::scrivi(c, CartellaProgramma::Opzioni, file);
    Impostazioni imp(c);
    VERIFICA(imp.installato() == (file.size() > 1584));
    for (int k : {numero, 1, 100, -1, 0}) {
        const RecordOpzioni r = imp.leggi(k);
        const qsizetype p = static_cast<qsizetype>(k - 1) * RecordOpzioni::Lunghezza;
        if (k >= 1 && p + RecordOpzioni::Lunghezza <= file.size())
            VERIFICA(codifica(r) == file.mid(p, RecordOpzioni::Lunghezza));
        else if (k < 1 || p >= file.size())
            VERIFICA(r == RecordOpzioni{});
    }
    if (numero >= 1 && numero <= 200) {
        RecordOpzioni nuovo;
        for (int k = 0; k < 8; ++k)
            nuovo.i[static_cast<std::size_t>(k)] = static_cast<int16_t>(numero * 37 + k);
        VERIFICA(imp.scrivi(numero, nuovo));
        VERIFICA(imp.leggi(numero) == nuovo);
        const QByteArray dopo = fuzz::leggi(c, CartellaProgramma::Opzioni);
        const qsizetype p = static_cast<qsizetype>(numero - 1) * RecordOpzioni::Lunghezza;
        VERIFICA(dopo.left(std::min(p, file.size())) == file.left(p));
        VERIFICA(dopo.mid(p + RecordOpzioni::Lunghezza) == file.mid(p + RecordOpzioni::Lunghezza));
    }
    return 0;
}
