// The roads by which a draw enters or changes the archive, other than the
// rebuild and the update from the copy: the update from a text archive, the
// archiving of a typed draw, the correction of an archived draw, and the
// start-up renumbering of the ordinals in month. Byte 0 chooses the road. A
// refused road changes no file; after an accepted one the folder is
// consistent and the whole archive passes the validation.
#include "Cartella.h"
#include "core/ArchivioTesto.h"
#include "core/ControlloCoerenza.h"
#include "core/Validazione.h"
#include "maintenance/motore/AggiornamentoArchivio.h"
#include "shell/motore/ArchiviazioneEstrazione.h"
#include "shell/motore/Consultazione.h"

using namespace karvel;

namespace
{

void verificaArchivioSano(const CartellaProgramma &cartella)
{
    VERIFICA(controllaCoerenza(cartella).ok());
    VERIFICA(controllaArchivio(caricaArchivio(cartella), Provenienza::ArchivioTesto).ok());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 1)
        return 0;
    const int strada = dati[0] % 4;
    const QByteArray resto = fuzz::byteDi(dati + 1, n - 1);
    const fuzz::File &iniziali = fuzz::fileIniziali();
    const Estrazioni archivio = fuzz::archivioIniziale();
    const CartellaProgramma &cartella = fuzz::cartellaIniziale();
    auto numeriDi = [&](qsizetype da) {
        std::array<int, NumeriPerEstrazione> numeri{};
        for (std::size_t k = 0; k < numeri.size(); ++k) {
            const qsizetype i = da + static_cast<qsizetype>(k);
            numeri[k] = (i < resto.size() ? static_cast<uint8_t>(resto[i]) : 0) % 92;
        }
        return numeri;
    };

    switch (strada) {
    case 0: { // the update from a text archive: the sound text with the input after it
        fuzz::scrivi(cartella, CartellaProgramma::ArchivioTesto, scriviArchivioTesto(archivio, rigaVersione()) + resto);
        const EsitoAggiornamento esito = aggiornaDaArchivioTesto(cartella);
        if (!esito.ok()) {
            VERIFICA(fuzz::cartellaInvariata(cartella));
            return 0;
        }
        verificaArchivioSano(cartella);
        VERIFICA(caricaArchivio(cartella).size() == archivio.size() + esito.nuove.size());
        break;
    }
    case 1: { // the archiving of a typed draw: a date and 55 boxes
        ParametriArchiviazione p;
        p.data = QString::fromLatin1(resto.left(10));
        p.numeri = numeriDi(10);
        const EsitoArchiviazione esito = archiviaEstrazione(cartella, p);
        if (!esito.ok()) {
            VERIFICA(fuzz::cartellaInvariata(cartella));
            return 0;
        }
        verificaArchivioSano(cartella);
        VERIFICA(caricaArchivio(cartella).size() == archivio.size() + 1);
        break;
    }
    case 2: { // the correction of one draw
        if (resto.isEmpty())
            return 0;
        const RecordEstrazione &mostrato = archivio[static_cast<std::size_t>(static_cast<uint8_t>(resto[0]) % archivio.size())];
        const EsitoCorrezione esito = archiviaCorrezione(cartella, mostrato, numeriDi(1));
        if (esito != EsitoCorrezione::Archiviata) {
            VERIFICA(fuzz::cartellaInvariata(cartella));
            return 0;
        }
        // The correction changes the draw archive alone: its own validation, not the statistics.
        VERIFICA(controllaArchivio(caricaArchivio(cartella), Provenienza::ArchivioTesto).ok());
        VERIFICA(caricaArchivio(cartella).size() == archivio.size());
        break;
    }
    case 3: { // the renumbering of the ordinals in month, on whatever archive is found
        QByteArray bytes = iniziali.at(CartellaProgramma::Archivio);
        if (!resto.isEmpty())
            bytes.replace(static_cast<uint8_t>(resto[0]) * 11 % bytes.size(), resto.size() - 1, resto.mid(1));
        fuzz::scrivi(cartella, CartellaProgramma::Archivio, bytes);
        VERIFICA(ControllaNrEstrMensili(cartella));
        const QByteArray dopo = fuzz::leggi(cartella, CartellaProgramma::Archivio);
        VERIFICA(dopo.size() == bytes.size());
        // Only the ordinals of whole records (bytes 124..125 of each) may change.
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            const qsizetype campo = k % RecordEstrazione::Lunghezza;
            const bool ordinale =
                k < bytes.size() / RecordEstrazione::Lunghezza * RecordEstrazione::Lunghezza && (campo == 124 || campo == 125);
            VERIFICA(ordinale || dopo[k] == bytes[k]);
        }
        // A second run changes nothing.
        VERIFICA(ControllaNrEstrMensili(cartella));
        VERIFICA(fuzz::leggi(cartella, CartellaProgramma::Archivio) == dopo);
        if (bytes == iniziali.at(CartellaProgramma::Archivio))
            VERIFICA(dopo == bytes);
        break;
    }
    }
    return 0;
}
