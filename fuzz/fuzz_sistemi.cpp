// The systems library as found on disk: an index Karvel08.Dat and a sequence
// file of any length and bytes, and a notes file. Every whole record reads
// back to its own bytes, a partial one marks the file damaged; the integrity
// test counts exactly the combinations inside the valid positions; the
// development either refuses a position outside 1..N or develops every
// sequence; the notes survive a write and read; the manager lists only sound
// records and names the damaged ones.
#include "Comune.h"
#include "core/Record.h"
#include "tables_systems/motore/IntegritaSistema.h"
#include "tables_systems/motore/Sistemi.h"
#include "tables_systems/motore/SviluppoSistema.h"

#include <algorithm>
#include <set>

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 3)
        return 0;
    const size_t taglio = std::min<size_t>(n - 2, static_cast<size_t>(dati[0]) * 2 + dati[1] % 2);
    const QByteArray indice = fuzz::byteDi(dati + 2, taglio);
    const QByteArray sequenze = fuzz::byteDi(dati + 2 + taglio, n - 2 - taglio);
    const CartellaProgramma &c = fuzz::cartellaVuota();
    QDir(c.radice()).mkpath(CartellaProgramma::Sistemi);
    fuzz::scrivi(c, LibreriaSistemi::NomeIndice, indice);
    fuzz::scrivi(c, LibreriaSistemi::nomeSequenze(1), sequenze);
    fuzz::scrivi(c, LibreriaSistemi::nomeNote(1), sequenze);
    const LibreriaSistemi lib(c);

    const IndiceSistemi ind = lib.leggiIndice();
    VERIFICA(ind.records.size() == static_cast<size_t>(indice.size() / RecordSistema::Lunghezza));
    VERIFICA((ind.stato == StatoFile::Rovinato) == (indice.size() % RecordSistema::Lunghezza != 0));
    for (size_t k = 0; k < ind.records.size(); ++k)
        VERIFICA(codifica(ind.records[k]) ==
                 indice.mid(static_cast<qsizetype>(k) * RecordSistema::Lunghezza, RecordSistema::Lunghezza));

    // The manager lists only sound records, each under its own id, and names
    // the damaged ones.
    const std::vector<int> rovinati = sistemiRovinati(ind.records);
    VERIFICA(avvisoSistemiRovinati(ind.records, rovinati).isEmpty() == rovinati.empty());
    for (const QString &riga : righeListaSistemi(ind.records, FiltroTutteCombinazioni, FiltroTutteGaranzie)) {
        const int id = idDaRigaLista(riga);
        VERIFICA(id >= 1 && id <= static_cast<int>(ind.records.size()));
        const RecordSistema &r = ind.records[static_cast<size_t>(id - 1)];
        VERIFICA(r.integro(id) && !r.eliminato());
        VERIFICA(std::find(rovinati.begin(), rovinati.end(), id) == rovinati.end());
    }

    const SequenzeSistema seq = lib.leggiSequenze(1);
    VERIFICA(seq.records.size() == static_cast<size_t>(sequenze.size() / SequenzaSistema::Lunghezza));
    std::vector<std::vector<int>> posizioni;
    for (const SequenzaSistema &s : seq.records) {
        VERIFICA(codifica(s).size() == SequenzaSistema::Lunghezza);
        const std::vector<int> v = s.valori();
        VERIFICA(v.size() <= 10);
        VERIFICA(std::find(v.begin(), v.end(), 0) == v.end());
        posizioni.push_back(v);
    }

    const int quanti = ind.records.empty() ? 1 + dati[0] % 90 : std::clamp<int>(ind.records[0].quantitaNumeri, 1, 90);
    for (int k = 2; k <= 4; ++k) {
        // Every terno list fits; the longest quaderna lists (millions of rows)
        // would slow every input down, and the tests check them.
        if (numeroCombinazioni(quanti, k) > 200000)
            continue;
        const EsitoIntegrita e = verificaIntegrita(quanti, k, posizioni);
        VERIFICA(e.righe.size() == static_cast<size_t>(numeroCombinazioni(quanti, k)));
        long long somma = 0;
        for (const RigaIntegrita &r : e.righe)
            somma += r.frequenza;
        long long attesa = 0;
        for (const auto &p : posizioni) {
            std::set<int> m;
            for (int x : p)
                if (x >= 1 && x <= quanti)
                    m.insert(x);
            attesa += numeroCombinazioni(static_cast<int>(m.size()), k);
        }
        VERIFICA(somma == attesa);
    }

    std::vector<int> scelti;
    for (int x = 1; x <= quanti; ++x)
        scelti.push_back(x);
    const EsitoSviluppo s = sviluppaSistema(quanti, scelti, posizioni);
    bool fuori = false;
    for (const auto &p : posizioni)
        for (int x : p)
            fuori = fuori || x < 1 || x > quanti;
    VERIFICA(fuori == (s.errore.has_value() && s.errore->tipo == ErroreSviluppo::PosizioneFuoriIntervallo));
    if (s.sviluppo)
        VERIFICA(s.sviluppo->righe.size() == posizioni.size());

    // Whatever the file held, what is read is written and read back the same
    // (a character outside the code page is written once as "?").
    const QString note = decodificaNote(codificaNote(lib.leggiNote(1)));
    VERIFICA(decodificaNote(codificaNote(note)) == note);
    return 0;
}
