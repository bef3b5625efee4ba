/*
 * Reads the shipped reduced systems from their text form, turns each one into an index record and
 * a notes text, and writes the whole library. leggiSistemiRidotti works as a small state machine.
 * Outside a system only a "sistema" header is accepted; inside one, every line is a sequence of k
 * positions until "fine", which checks the count against S. scriviSistemiRidotti numbers the
 * systems from 1 in list order and builds each record and note through recordSistemaRidotto and
 * noteSistemaRidotto. It writes each system's .Sis and .Txt before the index and stops at the
 * first failed write.
 */
#include "SistemiRidotti.h"

#include "core/FileRecord.h"
#include "core/FileTesto.h"

#include <QDir>
#include <QList>

namespace karvel
{

namespace
{

// Indexed by the guarantee t: entries 0 and 1 are blank, 2 names the ambo and 3 the terno.
const char *const NomiGaranzia[4] = {"", "", "ambo", "terno"};

QString nomeMinuscolo(int k)
{
    return nomeTipoCombinazione(k).toLower();
}

} // namespace

std::optional<std::vector<SistemaRidotto>> leggiSistemiRidotti(const QByteArray &testo)
{
    std::vector<SistemaRidotto> out;
    std::optional<SistemaRidotto> corrente;
    int attese = 0;
    // Only LF splits lines; trimmed() also drops a trailing CR, so CR LF text reads the same.
    for (QByteArray riga : testo.split('\n')) {
        riga = riga.trimmed();
        if (riga.isEmpty() || riga.startsWith('#'))
            continue;
        // simplified() turns runs of blanks or tabs into one space, so split(' ') yields no empty
        // fields.
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (!corrente) {
            // Any line other than a five-field header, met outside a system, rejects the whole
            // text.
            if (campi.size() != 5 || campi[0] != "sistema")
                return std::nullopt;
            SistemaRidotto s;
            s.n = campi[1].toInt();
            s.k = campi[2].toInt();
            s.t = campi[3].toInt();
            attese = campi[4].toInt();
            // toInt gives 0 for a non-number, so a bad field fails these ranges; "sistema 10 4 2
            // 5" passes (N 10, k 4, t 2, S 5).
            if (s.n < 1 || s.n > 90 || s.k < 3 || s.k > 10 || s.t < 2 || s.t > 4 || attese < 1)
                return std::nullopt;
            corrente = s;
            continue;
        }
        if (campi.size() == 1 && campi[0] == "fine") {
            // With S = 5, a "fine" after only four sequence lines fails here.
            if (static_cast<int>(corrente->sequenze.size()) != attese)
                return std::nullopt;
            out.push_back(*corrente);
            corrente.reset();
            continue;
        }
        // A sequence line must hold exactly k fields, each a number from 1 to N.
        if (static_cast<int>(campi.size()) != corrente->k)
            return std::nullopt;
        std::vector<int> seq;
        for (const QByteArray &c : campi) {
            bool ok = false;
            const int p = c.toInt(&ok);
            if (!ok || p < 1 || p > corrente->n)
                return std::nullopt;
            seq.push_back(p);
        }
        corrente->sequenze.push_back(seq);
    }
    // A text that ends inside a system, with no "fine", is rejected; an empty text gives an empty
    // list.
    if (corrente)
        return std::nullopt;
    return out;
}

RecordSistema recordSistemaRidotto(const SistemaRidotto &s, int id)
{
    RecordSistema r;
    r.idSistema = static_cast<int16_t>(id);
    const QString titolo = QStringLiteral(" %1 Numeri in %2 %3").arg(s.n).arg(s.sequenze.size()).arg(nomeTipoCombinazione(s.k));
    // Truncating to 30 makes the title fit the record's fixed field exactly, padding with blanks
    // or cutting the tail.
    r.titolo = rigaWindows(titolo).leftJustified(30, ' ', true);
    r.tipoSistema = 0;
    r.tipoCombinazione = static_cast<int16_t>(s.k);
    r.impostaGaranzia(s.t);
    r.quantitaNumeri = static_cast<int16_t>(s.n);
    r.numeroSequenze = static_cast<int16_t>(s.sequenze.size());
    // The stored count is S itself, so the state is always "as many as S".
    r.statoSequenze = 0;
    return r;
}

QString noteSistemaRidotto(const SistemaRidotto &s)
{
    const QString quanti = s.t == 2 ? QStringLiteral("due") : QStringLiteral("tre");
    const QString tutti = s.t == 2 ? QStringLiteral("entrambi") : QStringLiteral("tutti e tre");
    return QStringLiteral("Sistema ridotto: %1 numeri in %2 %3, garanzia %4.\n"
                          "Se %5 dei %1 numeri giocati escono sulla ruota, almeno una sequenza li contiene %6.\n"
                          "Sequenze trovate da una ricerca di copertura (scelta avida e ricerca locale) e "
                          "verificate su ogni %4.")
        .arg(s.n)
        .arg(s.sequenze.size())
        .arg(nomeMinuscolo(s.k))
        .arg(QString::fromLatin1(NomiGaranzia[s.t]))
        .arg(quanti)
        .arg(tutti);
}

EsitoScrittura scriviSistemiRidotti(const CartellaProgramma &cartella, const std::vector<SistemaRidotto> &sistemi, bool inSistemi)
{
    std::vector<RecordSistema> indice;
    // Without inSistemi, the system files go into the program folder, beside the index.
    const QString cartellaFile = inSistemi ? CartellaProgramma::Sistemi + QLatin1Char('/') : QString();
    for (std::size_t i = 0; i < sistemi.size(); ++i) {
        const int id = static_cast<int>(i + 1);
        indice.push_back(recordSistemaRidotto(sistemi[i], id));
        std::vector<SequenzaSistema> righe;
        for (std::size_t j = 0; j < sistemi[i].sequenze.size(); ++j)
            righe.push_back(SequenzaSistema::da(static_cast<int>(j + 1), sistemi[i].sequenze[j]));
        const QString sis = cartella.percorso(cartellaFile + QStringLiteral("Karvel%1.Sis").arg(id));
        const QString txt = cartella.percorso(cartellaFile + QStringLiteral("Karvel%1.Txt").arg(id));
        // A failed write is returned at once; the files already written are left in place.
        if (EsitoScrittura e = scriviFileTesto(sis, codificaTutti(righe)); !e)
            return e;
        if (EsitoScrittura e = scriviFileTesto(txt, codificaNote(noteSistemaRidotto(sistemi[i]))); !e)
            return e;
    }
    // The index is written last, after every system's files.
    return scriviFileTesto(cartella.percorso(LibreriaSistemi::NomeIndice), codificaTutti(indice));
}

} // namespace karvel
