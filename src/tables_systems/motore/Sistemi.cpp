/*
 * Reads and writes the systems library: an index file of fixed-length RecordSistema entries, plus
 * a Karvel<id>.Sis file of SequenzaSistema records and a Karvel<id>.Txt note for each system, all
 * under the Sistemi folder. Records are packed field by field at fixed byte offsets through the
 * bytes helpers. A file's state is judged by whether its size is a whole number of records. salva
 * and elimina rebuild the whole index in memory and pass every changed file to one
 * ScritturaAtomica commit. The other functions turn records into list lines, warnings and
 * messages, and turn a list line back into an id.
 */
#include "Sistemi.h"

#include "core/Bytes.h"
#include "core/FileRecord.h"
#include "core/FileTesto.h"
#include "core/RigheEstrazione.h"
#include "core/ScritturaAtomica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace karvel
{

namespace
{

QString daWindows(const QByteArray &b)
{
    QStringDecoder d("windows-1252");
    return d.decode(b);
}

struct Tipo {
    const char *nome;
    const char *nomeLista;
};
// Indexed by combination type minus 3. Every list name is nine characters wide, the same width as
// the blanks that nomeListaTipoCombinazione returns for an invalid type.
constexpr Tipo Tipi[9] = {{"Terzine", " Terzine "}, {"Quartine", " Quartine"}, {"Cinquine", " Cinquine"},
                          {"Sestine", " Sestine "}, {"Settine", " Settine "},  {"Ottine", " Ottine  "},
                          {"Novine", " Novine  "},  {"Decine", " Decine  "},   {"Miste", " Miste   "}};

template <typename R> StatoFile statoDi(const QFileInfo &f)
{
    // A missing file is Mancante. A size that is not a multiple of the record length is Rovinato.
    // An empty file counts as Ok.
    if (!f.isFile())
        return StatoFile::Mancante;
    return f.size() % R::Lunghezza == 0 ? StatoFile::Ok : StatoFile::Rovinato;
}

} // namespace

// Layout: id at 0, title in 30 bytes at 2, system type at 32, combination type at 34, guarantee in
// 4 bytes at 36, count of numbers at 40, count of sequences at 42, sequence state at 44. leggi
// reads the same offsets.
void RecordSistema::scrivi(char *p) const
{
    bytes::scriviI16(p, idSistema);
    bytes::scriviTesto(p + 2, 30, titolo);
    bytes::scriviI16(p + 32, tipoSistema);
    bytes::scriviI16(p + 34, tipoCombinazione);
    bytes::scriviTesto(p + 36, 4, garanzia);
    bytes::scriviI16(p + 40, quantitaNumeri);
    bytes::scriviI16(p + 42, numeroSequenze);
    bytes::scriviI16(p + 44, statoSequenze);
}

RecordSistema RecordSistema::leggi(const char *p)
{
    RecordSistema r;
    r.idSistema = bytes::leggiI16(p);
    r.titolo = bytes::leggiTesto(p + 2, 30);
    r.tipoSistema = bytes::leggiI16(p + 32);
    r.tipoCombinazione = bytes::leggiI16(p + 34);
    r.garanzia = bytes::leggiTesto(p + 36, 4);
    r.quantitaNumeri = bytes::leggiI16(p + 40);
    r.numeroSequenze = bytes::leggiI16(p + 42);
    r.statoSequenze = bytes::leggiI16(p + 44);
    return r;
}

int RecordSistema::codiceGaranzia() const
{
    return valoreNumerico(QString::fromLatin1(garanzia));
}

void RecordSistema::impostaGaranzia(int codice)
{
    // The code is put between one leading blank and trailing blanks, then cut to 4 bytes: 3 gives
    // " 3  " and 12 gives " 12 ".
    garanzia = QByteArray(" ") + QByteArray::number(codice) + QByteArray("  ");
    garanzia = garanzia.left(4);
}

QString RecordSistema::titoloTesto() const
{
    return daWindows(titolo);
}

bool RecordSistema::integro(int numero) const
{
    // A deleted record counts as intact, so it is never reported as damaged.
    if (eliminato())
        return true;
    const int codice = codiceGaranzia();
    // The stored id must equal the record's slot number. The number count must be 1..90, the
    // sequence count at least 1, the guarantee 1..5, the system type 0..3 and the sequence state
    // -1..1.
    return idSistema == numero && quantitaNumeri >= 1 && quantitaNumeri <= 90 && numeroSequenze >= 1 &&
           tipoCombinazioneValido(tipoCombinazione) && codice >= 1 && codice <= 5 && tipoSistema >= 0 && tipoSistema <= 3 &&
           statoSequenze >= -1 && statoSequenze <= 1;
}

void SequenzaSistema::scrivi(char *p) const
{
    bytes::scriviI16(p, numeroSequenza);
    bytes::scriviTesto(p + 2, 20, posizioni);
}

SequenzaSistema SequenzaSistema::leggi(const char *p)
{
    SequenzaSistema s;
    s.numeroSequenza = bytes::leggiI16(p);
    s.posizioni = bytes::leggiTesto(p + 2, 20);
    return s;
}

int SequenzaSistema::cella(int j) const
{
    // Cell j is the two characters starting at byte 2j, parsed by valoreNumerico.
    return valoreNumerico(QString::fromLatin1(posizioni.mid(2 * j, 2)));
}

std::vector<int> SequenzaSistema::valori() const
{
    std::vector<int> out;
    for (int j = 0; j < Celle; ++j) {
        const int v = cella(j);
        // The first cell whose value is 0 ends the sequence; the cells after it are not read.
        if (v == 0)
            break;
        out.push_back(v);
    }
    return out;
}

SequenzaSistema SequenzaSistema::da(int numero, const std::vector<int> &posizioni)
{
    SequenzaSistema s;
    s.numeroSequenza = static_cast<int16_t>(numero);
    QByteArray celle;
    for (std::size_t j = 0; j < posizioni.size() && j < Celle; ++j)
        celle += QByteArray::number(posizioni[j]).rightJustified(2, '0').right(2);
    s.posizioni = celle.leftJustified(20, ' ');
    return s;
}

bool tipoCombinazioneValido(int tipo)
{
    return tipo >= 3 && tipo <= TipoMiste;
}

QString nomeTipoCombinazione(int tipo)
{
    return tipoCombinazioneValido(tipo) ? QString::fromLatin1(Tipi[tipo - 3].nome) : QString();
}

QString nomeListaTipoCombinazione(int tipo)
{
    return tipoCombinazioneValido(tipo) ? QString::fromLatin1(Tipi[tipo - 3].nomeLista) : QString(9, QLatin1Char(' '));
}

int posizioniPerSequenza(int tipo)
{
    return tipo >= 3 && tipo <= 10 ? tipo : 0;
}

QString testoGaranzia(int codice)
{
    static const char *const testi[5] = {"NESSUNA", "AMBO", "TERNO", "QUADERNA", "CINQUINA"};
    return codice >= 1 && codice <= 5 ? QString::fromLatin1(testi[codice - 1]) : QString();
}

QString testoTipoSistema(int tipo)
{
    static const char *const testi[4] = {"", "SIMMETRICO", "ORTOGONALE", "SIMMETRICO ORTOGONALE"};
    return tipo >= 0 && tipo <= 3 ? QString::fromLatin1(testi[tipo]) : QString();
}

QByteArray codificaNote(const QString &note)
{
    QString t = note;
    // Every line break becomes CRLF and every quote is doubled; the text is then wrapped in quotes
    // and ends with CRLF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QByteArray("\"") + rigaWindows(t) + QByteArray("\"\r\n");
}

QString decodificaNote(const QByteArray &contenuto)
{
    // Only the text after the first quote is taken. A doubled quote gives one quote, a single
    // quote ends the text, and with no closing quote the rest of the bytes is taken.
    const qsizetype inizio = contenuto.indexOf('"');
    if (inizio < 0)
        return {};
    QByteArray testo;
    for (qsizetype k = inizio + 1; k < contenuto.size(); ++k) {
        if (contenuto[k] == '"') {
            if (k + 1 < contenuto.size() && contenuto[k + 1] == '"') {
                testo += '"';
                ++k;
                continue;
            }
            break;
        }
        testo += contenuto[k];
    }
    QString t = daWindows(testo);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CRLF first, then any lone CR, so each kind of break becomes one LF.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

LibreriaSistemi::LibreriaSistemi(CartellaProgramma cartella) : cartella_(std::move(cartella))
{
}

QString LibreriaSistemi::nomeSequenze(int id)
{
    // A path relative to the program folder, for example id 7 gives Sistemi + "/Karvel7.Sis".
    return CartellaProgramma::Sistemi + QStringLiteral("/Karvel%1.Sis").arg(id);
}

QString LibreriaSistemi::nomeNote(int id)
{
    return CartellaProgramma::Sistemi + QStringLiteral("/Karvel%1.Txt").arg(id);
}

QString LibreriaSistemi::percorsoIndice() const
{
    return cartella_.percorso(NomeIndice);
}

QString LibreriaSistemi::percorsoSequenze(int id) const
{
    return cartella_.percorso(nomeSequenze(id));
}

QString LibreriaSistemi::percorsoNote(int id) const
{
    return cartella_.percorso(nomeNote(id));
}

bool LibreriaSistemi::cartellaSistemiPresente() const
{
    return QFileInfo(cartella_.percorso(CartellaProgramma::Sistemi)).isDir();
}

IndiceSistemi LibreriaSistemi::leggiIndice() const
{
    const FileRecord f = fileDi<RecordSistema>(percorsoIndice());
    return {f.leggiRecords<RecordSistema>(), statoDi<RecordSistema>(QFileInfo(f.percorso()))};
}

std::optional<RecordSistema> LibreriaSistemi::leggiSistema(int id) const
{
    const FileRecord f = fileDi<RecordSistema>(percorsoIndice());
    // Only ids 1..the record count are read; any other id gives nullopt.
    if (id < 1 || id > f.conteggio())
        return std::nullopt;
    const QByteArray r = f.leggi(id);
    return RecordSistema::leggi(r.constData());
}

SequenzeSistema LibreriaSistemi::leggiSequenze(int id) const
{
    const FileRecord f = fileDi<SequenzaSistema>(percorsoSequenze(id));
    return {f.leggiRecords<SequenzaSistema>(), statoDi<SequenzaSistema>(QFileInfo(f.percorso()))};
}

QString LibreriaSistemi::leggiNote(int id) const
{
    QFile f(percorsoNote(id));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // At most 1 MiB of the note file is read.
    return decodificaNote(f.read(1 << 20));
}

namespace
{

// The whole records of the index as they are on the disk (a trailing partial
// record gives way to what is written after them).
QByteArray recordInteri(const FileRecord &f)
{
    QByteArray bytes = f.leggiTutto();
    // A trailing partial record is dropped, so the index written back holds only whole records.
    bytes.truncate(bytes.size() / RecordSistema::Lunghezza * RecordSistema::Lunghezza);
    return bytes;
}

LibreriaSistemi::Esito esitoCommit(const EsitoScrittura &scritto, EsitoScrittura *scrittura)
{
    // The caller gets the details of the write only when it passes a pointer.
    if (scrittura)
        *scrittura = scritto;
    return scritto ? LibreriaSistemi::Esito::Ok : LibreriaSistemi::Esito::ErroreScrittura;
}

} // namespace

LibreriaSistemi::Esito LibreriaSistemi::salva(const RecordSistema &r, const std::vector<std::vector<int>> &sequenze,
                                              const QString &note, EsitoScrittura *scrittura) const
{
    if (!cartellaSistemiPresente())
        return Esito::CartellaMancante;
    QByteArray indice = recordInteri(fileDi<RecordSistema>(percorsoIndice()));
    const int n = static_cast<int>(indice.size() / RecordSistema::Lunghezza);
    // The id may overwrite an existing record or append as n + 1. With 5 records, id 6 appends and
    // id 7 is refused.
    if (r.idSistema < 1 || r.idSistema > n + 1)
        return Esito::IdNonValido;
    // Only the bytes of this record change.
    QByteArray record(RecordSistema::Lunghezza, '\0');
    r.scrivi(record.data());
    // When the id is n + 1, the offset is the end of the data, so replace appends the record.
    indice.replace(static_cast<qsizetype>(r.idSistema - 1) * RecordSistema::Lunghezza, RecordSistema::Lunghezza, record);

    std::vector<SequenzaSistema> righe;
    righe.reserve(sequenze.size());
    for (std::size_t k = 0; k < sequenze.size(); ++k)
        righe.push_back(SequenzaSistema::da(static_cast<int>(k + 1), sequenze[k]));

    // The index first: the journal lives beside it, in the program folder,
    // where the start-up completes an interrupted commit.
    ScritturaAtomica commit;
    commit.prepara(percorsoIndice(), indice);
    commit.prepara(percorsoSequenze(r.idSistema), codificaTutti(righe));
    commit.prepara(percorsoNote(r.idSistema), codificaNote(note));
    // The index, the sequences and the note are committed together by one commit.
    return esitoCommit(commit.esegui(), scrittura);
}

LibreriaSistemi::Esito LibreriaSistemi::elimina(const std::vector<int> &ids, EsitoScrittura *scrittura) const
{
    QByteArray indice = recordInteri(fileDi<RecordSistema>(percorsoIndice()));
    const int n = static_cast<int>(indice.size() / RecordSistema::Lunghezza);
    for (const int id : ids) {
        // Every id is checked before the commit, so one bad id means nothing is written.
        if (id < 1 || id > n)
            return Esito::IdNonValido;
        // N = 0; the rest of the record as it was.
        bytes::scriviI16(indice.data() + static_cast<qsizetype>(id - 1) * RecordSistema::Lunghezza + 40, 0);
    }
    ScritturaAtomica commit;
    commit.prepara(percorsoIndice(), indice);
    return esitoCommit(commit.esegui(), scrittura);
}

QString messaggioEsito(LibreriaSistemi::Esito esito)
{
    switch (esito) {
    case LibreriaSistemi::Esito::Ok:
        return {};
    case LibreriaSistemi::Esito::CartellaMancante:
        return QStringLiteral("Manca la cartella Sistemi nella cartella del programma.");
    case LibreriaSistemi::Esito::IdNonValido:
        return QStringLiteral("Il sistema non si trova nell'indice dei sistemi.");
    case LibreriaSistemi::Esito::Troppi:
        return QStringLiteral("L'indice dei sistemi è pieno.");
    case LibreriaSistemi::Esito::ErroreScrittura:
        return QStringLiteral("Impossibile scrivere i file del sistema: nessun file è stato modificato.");
    }
    return {};
}

QStringList righeEsito(const QString &azione, LibreriaSistemi::Esito esito, const EsitoScrittura &scrittura)
{
    // A write error gets its lines from righeErroreScrittura. Any other outcome gives three lines:
    // the action, the message and a blank line.
    if (esito == LibreriaSistemi::Esito::ErroreScrittura)
        return righeErroreScrittura(azione + QStringLiteral(": impossibile scrivere il file %1.").arg(scrittura.nomeFile()),
                                    scrittura, QStringLiteral("Nessun file dei sistemi è stato modificato."));
    return {azione + QLatin1Char('.'), messaggioEsito(esito), QString()};
}

std::vector<int> sistemiRovinati(const std::vector<RecordSistema> &records)
{
    std::vector<int> out;
    for (std::size_t k = 0; k < records.size(); ++k)
        if (!records[k].integro(static_cast<int>(k + 1)))
            out.push_back(static_cast<int>(k + 1));
    return out;
}

QStringList avvisoSistemiRovinati(const std::vector<RecordSistema> &records, const std::vector<int> &rovinati)
{
    if (rovinati.empty())
        return {};
    if (rovinati.size() == 1) {
        const int id = rovinati.front();
        // Its title too, when what is left of it can be read.
        const QString titolo = records[static_cast<std::size_t>(id - 1)].titoloTesto().simplified();
        const bool leggibile =
            !titolo.isEmpty() && std::all_of(titolo.begin(), titolo.end(), [](QChar c) { return c.isPrint(); });
        const QString nome =
            leggibile ? QStringLiteral("Il sistema n° %1 (%2)").arg(id).arg(titolo) : QStringLiteral("Il sistema n° %1").arg(id);
        return {nome + QStringLiteral(" dell'indice dei sistemi è rovinato."),
                QStringLiteral("Non compare nell'elenco; gli altri sistemi restano utilizzabili."),
                QStringLiteral("Eliminarlo dall'indice? Con ANNULLA resta com'è.")};
    }
    QStringList numeri;
    for (const int id : rovinati)
        numeri << QString::number(id);
    // For ids {3, 5, 9}, the text reads "3, 5" and then "9".
    const QString ultimo = numeri.takeLast();
    return {QStringLiteral("I sistemi n° %1 e %2 dell'indice dei sistemi sono rovinati.")
                .arg(numeri.join(QStringLiteral(", ")), ultimo),
            QStringLiteral("Non compaiono nell'elenco; gli altri sistemi restano utilizzabili."),
            QStringLiteral("Eliminarli dall'indice? Con ANNULLA restano come sono.")};
}

QString titoloListaSistema(const RecordSistema &r)
{
    // For example, 12 numbers in 30 terzine gives " 12 numeri in  30 Terzine ", 26 characters,
    // filled to 30. A longer text is not cut.
    return (QString::number(r.quantitaNumeri).rightJustified(3) + QStringLiteral(" numeri in ") +
            QString::number(r.numeroSequenze).rightJustified(3) + nomeListaTipoCombinazione(r.tipoCombinazione))
        .leftJustified(30);
}

QString rigaListaSistema(const RecordSistema &r)
{
    // A blank and the id, right-aligned in the last 10 characters, are what idDaRigaLista reads
    // back.
    return titoloListaSistema(r) + (QLatin1Char(' ') + QString::number(r.idSistema)).rightJustified(10);
}

int idDaRigaLista(const QString &riga)
{
    // A line shorter than 10 characters gives 0.
    return riga.size() < 10 ? 0 : valoreNumerico(riga.right(10));
}

QStringList righeListaSistemi(const std::vector<RecordSistema> &records, int filtroCombinazione, int filtroGaranzia)
{
    std::vector<const RecordSistema *> presi;
    for (const RecordSistema &r : records) {
        if (filtroCombinazione != FiltroTutteCombinazioni && r.tipoCombinazione != filtroCombinazione)
            continue;
        if (filtroGaranzia != FiltroTutteGaranzie && r.codiceGaranzia() != filtroGaranzia)
            continue;
        presi.push_back(&r);
    }
    // Only an empty result from a combination filter gives the message; a guarantee filter alone
    // gives an empty list.
    if (filtroCombinazione != FiltroTutteCombinazioni && presi.empty())
        return {QStringLiteral("Non esistono sistemi con"), QStringLiteral("queste caratteristiche..")};
    // Deleted and damaged records are dropped only after the empty check. The pointer minus
    // records.data() gives each record's slot index.
    std::erase_if(presi, [&records](const RecordSistema *r) {
        return r->eliminato() || !r->integro(static_cast<int>(r - records.data()) + 1);
    });
    // Sorted by count of numbers and then by combination type; the stable sort keeps equal keys in
    // index order.
    std::stable_sort(presi.begin(), presi.end(), [](const RecordSistema *a, const RecordSistema *b) {
        return std::pair(a->quantitaNumeri, a->tipoCombinazione) < std::pair(b->quantitaNumeri, b->tipoCombinazione);
    });
    QStringList out;
    for (const RecordSistema *r : presi)
        out << rigaListaSistema(*r);
    return out;
}

} // namespace karvel
