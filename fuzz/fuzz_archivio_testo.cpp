// The text archive reader and the checks of the rebuild: whatever the bytes,
// a read either names a line or gives an archive; an archive that passes
// the checks is written out and read back to the very same records.
#include "Comune.h"
#include "core/ArchivioTesto.h"
#include "core/Validazione.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray testo = fuzz::byteDi(dati, n);
    const LetturaArchivioTesto lettura = leggiArchivioTesto(testo);
    if (!lettura.ok()) {
        VERIFICA(lettura.archivio.empty());
        VERIFICA(lettura.errore.startsWith(QStringLiteral("Riga ")));
        return 0;
    }
    ultimaDataArchivioTesto(testo);
    const ControlloArchivio controllo = controllaArchivio(lettura.archivio, Provenienza::ArchivioTesto);
    if (!controllo.ok()) {
        VERIFICA(controllo.storico >= 1 && controllo.storico <= static_cast<int>(lettura.archivio.size()));
        return 0;
    }
    const QByteArray scritto = scriviArchivioTesto(lettura.archivio, QStringLiteral("Karvel versione 1.00"));
    const LetturaArchivioTesto riletta = leggiArchivioTesto(scritto);
    VERIFICA(riletta.ok());
    VERIFICA(riletta.archivio == lettura.archivio);
    VERIFICA(scriviArchivioTesto(riletta.archivio, QStringLiteral("Karvel versione 1.00")) == scritto);
    return 0;
}
