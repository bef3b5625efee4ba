#include "ScritturaAtomica.h"

#include "CartellaProgramma.h"
#include "FileSicuro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace karvel
{

namespace
{

const QString kNuovo = QStringLiteral(".nuovo");
const QString kVecchio = QStringLiteral(".vecchio");
const QByteArray kFirma = QByteArrayLiteral("KARVEL SCRITTURA 1");
const QByteArray kAvanti = QByteArrayLiteral("AVANTI");
const QByteArray kIndietro = QByteArrayLiteral("INDIETRO");
const QByteArray kFine = QByteArrayLiteral("FINE");

int arrestoDopo = -1;
int rinomine = 0;

// Ends the process where a test asked, as a crash would: no clean-up at all.
void puntoDiArresto(int k)
{
    if (arrestoDopo >= 0 && k == arrestoDopo)
        std::_Exit(0);
}

// Where a step fails, `codice` (when given) gets the errno of the failing call.
bool fallito(int *codice, int errore)
{
    if (codice)
        *codice = errore;
    return false;
}

bool sincronizzaUna(const QString &cartella, int *codice)
{
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fallito(codice, errno);
    const int errore = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return errore == 0 || fallito(codice, errore);
}

// The program folder and, when there is one, its systems folder: the two
// folders whose files a change can rename.
bool sincronizzaCartella(const QString &cartella, int *codice = nullptr)
{
    const QString sistemi = QDir(cartella).filePath(CartellaProgramma::Sistemi);
    const bool ok = sincronizzaUna(cartella, codice);
    return (!QFileInfo(sistemi).isDir() || sincronizzaUna(sistemi, ok ? codice : nullptr)) && ok;
}

// Writes a whole file and flushes it to disk. Whatever stands at the path (a
// leftover, a link, a second name of another file) is removed first and the
// file created anew, so nothing but the new file is ever written.
bool scriviSulDisco(const QString &percorso, const QByteArray &contenuto, int *codice = nullptr)
{
    if (eLink(percorso) || QFileInfo(percorso).isFile())
        ::unlink(QFile::encodeName(percorso).constData());
    const int fd = apriSenzaLink(percorso, O_WRONLY | O_CREAT | O_EXCL, codice);
    if (fd < 0)
        return false;
    int errore = scriviSuDescrittore(fd, contenuto.constData(), contenuto.size());
    if (errore == 0 && ::fsync(fd) != 0)
        errore = errno;
    if (::close(fd) != 0 && errore == 0)
        errore = errno;
    return errore == 0 || fallito(codice, errore);
}

// rename(2): replaces the target at once when it exists.
bool rinomina(const QString &da, const QString &a, int *codice = nullptr)
{
    const QByteArray origine = QFile::encodeName(da);
    const QByteArray destinazione = QFile::encodeName(a);
    return ::rename(origine.constData(), destinazione.constData()) == 0 || fallito(codice, errno);
}

struct VoceGiornale {
    QString percorso; // absolute
    bool esisteva = false;
    QString nome; // as the journal names it, from the folder of the journal
};

struct Giornale {
    bool avanti = true;
    std::vector<VoceGiornale> voci;
};

// The files a change may replace; the journal names nothing else.
const QStringList &nomiAmmessi()
{
    static const QStringList nomi = {
        CartellaProgramma::Opzioni,
        CartellaProgramma::IndiceEstrazioni,
        CartellaProgramma::Archivio,
        CartellaProgramma::CopiaArchivio,
        CartellaProgramma::TabellaMesi,
        CartellaProgramma::IndiceAnni,
        CartellaProgramma::StatisticheGruppi,
        CartellaProgramma::StatisticheAmbi,
        QStringLiteral("Karvel09.Dat"),
        QStringLiteral("Karvel10.Dat"),
        CartellaProgramma::ArchivioTesto,
        QStringLiteral("Karvel08.Dat"),
        // The work files written as one set: the spy-number search's two (with
        // record 60 of Karvel00.Dat) and OMBRA TEMPLARE's three.
        QStringLiteral("Karvel60.Tmp"),
        QStringLiteral("Karvel61.Tmp"),
        QStringLiteral("OTCT01.Dat"),
        QStringLiteral("OTAS01.Dat"),
        QStringLiteral("OTEP01.Dat"),
    };
    return nomi;
}

// The files of one saved system, in the systems folder: "Sistemi/Karvel<id>.Sis"
// and "Sistemi/Karvel<id>.Txt", the id a positive number with no leading zero.
bool fileDiSistema(const QString &nome)
{
    static const QRegularExpression forma(QStringLiteral("^Karvel[1-9][0-9]{0,4}\\.(Sis|Txt)$"));
    const QString prefisso = CartellaProgramma::Sistemi + QLatin1Char('/');
    return nome.startsWith(prefisso) && forma.match(nome.mid(prefisso.size())).hasMatch();
}

QByteArray testoGiornale(const Giornale &g)
{
    QByteArray t = kFirma + '\n' + (g.avanti ? kAvanti : kIndietro) + '\n';
    for (const VoceGiornale &v : g.voci)
        t += QByteArray(v.esisteva ? "1 " : "0 ") + v.nome.toUtf8() + '\n';
    return t + kFine + '\n';
}

// A journal this program wrote: the signature, the direction, one line for
// each data file of the folder (by its bare name, at most once), the end line.
bool leggiTestoGiornale(const QString &cartella, const QByteArray &testo, Giornale &g)
{
    const QList<QByteArray> righe = testo.split('\n');
    if (righe.size() < 3 || righe[0] != kFirma || (righe[1] != kAvanti && righe[1] != kIndietro))
        return false;
    g = Giornale{};
    g.avanti = righe[1] == kAvanti;
    const QDir dir(cartella);
    QStringList visti;
    for (qsizetype k = 2; k < righe.size(); ++k) {
        const QByteArray &r = righe[k];
        if (r == kFine)
            return k + 2 == righe.size() && righe.back().isEmpty();
        if (r.size() < 3 || (r[0] != '0' && r[0] != '1') || r[1] != ' ')
            return false;
        const QString nome = QString::fromUtf8(r.mid(2));
        if (!ScritturaAtomica::nomeAmmesso(nome) || visti.contains(nome, Qt::CaseInsensitive))
            return false;
        visti << nome;
        g.voci.push_back({dir.filePath(nome), r[0] == '1', nome});
    }
    return false; // no end line: not a journal this program wrote whole
}

enum class LetturaGiornale { Assente, Valido, NonValido };

LetturaGiornale leggiGiornale(const QString &cartella, Giornale &g)
{
    QFile f(QDir(cartella).filePath(ScritturaAtomica::NomeGiornale));
    // A link in place of the journal was not written by this program.
    if (eLink(f.fileName()))
        return LetturaGiornale::NonValido;
    if (!QFileInfo(f.fileName()).isFile())
        return QFileInfo::exists(f.fileName()) ? LetturaGiornale::NonValido : LetturaGiornale::Assente;
    if (!f.open(QIODevice::ReadOnly))
        return LetturaGiornale::NonValido;
    return leggiTestoGiornale(cartella, f.read(1 << 16), g) ? LetturaGiornale::Valido : LetturaGiornale::NonValido;
}

enum class Scrittura { NonScritto, Scritto, Incerto };

// The journal appears whole or not at all: written beside, flushed, renamed.
// Incerto: it is in place, but the folder flush that makes it last failed.
// `codice` (when given) gets the errno of a failing call.
Scrittura scriviGiornale(const QString &cartella, const Giornale &g, bool guastoScrittura = false,
                         bool guastoSincronizzazione = false, int *codice = nullptr)
{
    const QString percorso = QDir(cartella).filePath(ScritturaAtomica::NomeGiornale);
    const bool scritto = guastoScrittura ? fallito(codice, EIO)
                                         : scriviSulDisco(percorso + kNuovo, testoGiornale(g), codice) &&
                                               rinomina(percorso + kNuovo, percorso, codice);
    if (!scritto) {
        QFile::remove(percorso + kNuovo);
        return Scrittura::NonScritto;
    }
    const bool sincronizzato = guastoSincronizzazione ? fallito(codice, EIO) : sincronizzaCartella(cartella, codice);
    return sincronizzato ? Scrittura::Scritto : Scrittura::Incerto;
}

bool rimuoviGiornale(const QString &cartella)
{
    const QString percorso = QDir(cartella).filePath(ScritturaAtomica::NomeGiornale);
    const bool ok = !QFileInfo::exists(percorso) || QFile::remove(percorso);
    sincronizzaCartella(cartella);
    return ok;
}

// Every new file into place; the old ones dropped. Each step can be repeated.
bool completaAvanti(const Giornale &g)
{
    bool ok = true;
    for (const VoceGiornale &v : g.voci)
        if (QFileInfo::exists(v.percorso + kNuovo) && !rinomina(v.percorso + kNuovo, v.percorso))
            ok = false;
    return ok;
}

// Every old file back; the new ones dropped. Each step can be repeated.
bool completaIndietro(const Giornale &g)
{
    bool ok = true;
    for (const VoceGiornale &v : g.voci) {
        if (v.esisteva) {
            if (QFileInfo::exists(v.percorso + kVecchio)) {
                if (!rinomina(v.percorso + kVecchio, v.percorso))
                    ok = false;
                puntoDiArresto(++rinomine);
            }
        } else if (QFileInfo::exists(v.percorso)) {
            if (!QFile::remove(v.percorso))
                ok = false;
            puntoDiArresto(++rinomine);
        }
        if (QFileInfo::exists(v.percorso + kNuovo)) {
            QFile::remove(v.percorso + kNuovo);
            puntoDiArresto(++rinomine);
        }
    }
    return ok;
}

void pulisci(const Giornale &g)
{
    for (const VoceGiornale &v : g.voci) {
        QFile::remove(v.percorso + kVecchio);
        QFile::remove(v.percorso + kNuovo);
    }
}

// Working files of a change that no journal names any more: the new contents
// of a change stopped before its journal, the journal's own new copy.
void rimuoviResidui(const QString &cartella)
{
    const QDir dir(cartella);
    bool tolti = false;
    // The program folder, then the systems folder (its files named from the program folder).
    for (const QString &sotto : {QString(), CartellaProgramma::Sistemi + QLatin1Char('/')}) {
        const QStringList voci = QDir(dir.filePath(sotto)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &voce : voci) {
            const QString nome = sotto + voce;
            bool residuo = nome.compare(ScritturaAtomica::NomeGiornale + kNuovo, Qt::CaseInsensitive) == 0;
            for (const QString &suffisso : {kNuovo, kVecchio})
                if (!residuo && nome.endsWith(suffisso, Qt::CaseInsensitive))
                    residuo = ScritturaAtomica::nomeAmmesso(nome.chopped(suffisso.size()));
            if (residuo && (eLink(dir.filePath(nome)) || QFileInfo(dir.filePath(nome)).isFile()))
                tolti = QFile::remove(dir.filePath(nome)) || tolti;
        }
    }
    if (tolti)
        sincronizzaCartella(cartella);
}

} // namespace

void ScritturaAtomica::arrestoDopoRinomina(int k)
{
    arrestoDopo = k;
    rinomine = 0;
}

bool ScritturaAtomica::nomeAmmesso(const QString &nome)
{
    return nomiAmmessi().contains(nome, Qt::CaseInsensitive) || fileDiSistema(nome);
}

bool ScritturaAtomica::giornalePresente(const QString &cartella)
{
    return QFileInfo::exists(QDir(cartella).filePath(NomeGiornale));
}

bool ScritturaAtomica::modificaInSospeso(const QString &cartella)
{
    const QDir dir(cartella);
    // Name filters match regardless of letter case.
    const QStringList tracce = {NomeGiornale, QLatin1Char('*') + kNuovo, QLatin1Char('*') + kVecchio};
    for (const QString &percorso : {cartella, dir.filePath(CartellaProgramma::Sistemi)}) {
        QDir d(percorso);
        d.setNameFilters(tracce);
        d.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!d.entryList().isEmpty())
            return true;
    }
    return false;
}

ScritturaAtomica::Recupero ScritturaAtomica::recupera(const QString &cartella)
{
    Giornale g;
    switch (leggiGiornale(cartella, g)) {
    case LetturaGiornale::Assente:
        rimuoviResidui(cartella);
        return Recupero::Niente;
    case LetturaGiornale::NonValido: {
        // Not a journal this program wrote: acting on it could move or delete
        // any file. It is kept aside for whoever wants to look at it.
        const QDir dir(cartella);
        QFile::remove(dir.filePath(NomeGiornaleScartato));
        if (!rinomina(dir.filePath(NomeGiornale), dir.filePath(NomeGiornaleScartato)))
            return Recupero::Fallito;
        sincronizzaCartella(cartella);
        return Recupero::Scartato;
    }
    case LetturaGiornale::Valido:
        break;
    }
    const bool ok = g.avanti ? completaAvanti(g) : completaIndietro(g);
    if (!ok)
        return Recupero::Fallito;
    sincronizzaCartella(cartella);
    pulisci(g);
    if (!rimuoviGiornale(cartella))
        return Recupero::Fallito;
    rimuoviResidui(cartella);
    return Recupero::Completato;
}

bool ScritturaAtomica::completaInterrotta(const QString &cartella)
{
    return recupera(cartella) != Recupero::Fallito;
}

void ScritturaAtomica::prepara(const QString &percorso, QByteArray contenuto)
{
    voci_.push_back({QFileInfo(percorso).absoluteFilePath(), std::move(contenuto)});
}

bool ScritturaAtomica::passo(int &codice)
{
    if (operazioni_++ != guasto_)
        return true;
    codice = codiceGuasto_;
    return false;
}

EsitoScrittura ScritturaAtomica::esegui(QString *errore)
{
    inSospeso_ = false;
    codice_ = 0;
    int codice = 0;
    // `percorso` may name a staged file: the result is made before they go.
    auto fallisci = [&](const QString &percorso) {
        EsitoScrittura esito = EsitoScrittura::fallita(codice, percorso);
        esito.inSospeso = inSospeso_;
        codice_ = esito.codice;
        if (errore)
            *errore = percorso;
        voci_.clear();
        return esito;
    };
    if (voci_.empty())
        return {};
    const QString cartella = QFileInfo(voci_.front().percorso).absolutePath();
    // Only the data files of the folder (and of its systems folder), each
    // once: what the journal can name.
    const QDir dir(cartella);
    QStringList nomi;
    for (const Voce &v : voci_) {
        const QString nome = dir.relativeFilePath(QFileInfo(v.percorso).absoluteFilePath());
        if (!nomeAmmesso(nome) || nomi.contains(nome, Qt::CaseInsensitive)) {
            codice = EINVAL;
            return fallisci(v.percorso);
        }
        nomi << nome;
    }
    // A change interrupted earlier is finished before this one starts.
    if (!completaInterrotta(cartella) || giornalePresente(cartella))
        return fallisci(QDir(cartella).filePath(NomeGiornale));

    // 1. Every new content beside its file, on the disk.
    std::size_t scritti = 0;
    for (; scritti < voci_.size(); ++scritti) {
        const Voce &v = voci_[scritti];
        QFile::remove(v.percorso + kVecchio);
        if (!passo(codice) || !scriviSulDisco(v.percorso + kNuovo, v.contenuto, &codice))
            break;
    }
    if (scritti < voci_.size()) {
        for (std::size_t k = 0; k <= scritti && k < voci_.size(); ++k)
            QFile::remove(voci_[k].percorso + kNuovo);
        return fallisci(voci_[scritti].percorso);
    }

    // 2. The journal: from here an interruption is completed at the next start.
    Giornale giornale;
    for (const Voce &v : voci_)
        giornale.voci.push_back({v.percorso, QFileInfo::exists(v.percorso), nomi[giornale.voci.size()]});
    const Scrittura scritto = sincronizzaCartella(cartella, &codice)
                                  ? scriviGiornale(cartella, giornale, false, guastoSincronizzazione_, &codice)
                                  : Scrittura::NonScritto;
    if (scritto == Scrittura::NonScritto) {
        // No journal names the new contents: they are only leftovers.
        for (const Voce &v : voci_)
            QFile::remove(v.percorso + kNuovo);
        return fallisci(QDir(cartella).filePath(NomeGiornale));
    }
    puntoDiArresto(0);

    // Undoes the change after a failure, in the order an interruption would
    // be undone: the journal turned back first, so that a crash at any later
    // point is rolled back too. When the journal cannot be turned back, the
    // one on the disk still says forward and the change is finished instead;
    // when that fails too, the journal stays and the next start completes it.
    // The failure told is the one that started it.
    auto annulla = [&](const QString &fallito) {
        Giornale ritorno = giornale;
        ritorno.avanti = false;
        switch (scriviGiornale(cartella, ritorno, guastoRitorno_)) {
        case Scrittura::Scritto:
            puntoDiArresto(++rinomine);
            completaIndietro(ritorno);
            sincronizzaCartella(cartella);
            pulisci(ritorno);
            rimuoviGiornale(cartella);
            return fallisci(fallito);
        case Scrittura::NonScritto:
            if (completaAvanti(giornale) && sincronizzaCartella(cartella)) {
                pulisci(giornale);
                rimuoviGiornale(cartella);
                voci_.clear();
                return EsitoScrittura{};
            }
            break;
        case Scrittura::Incerto:
            break;
        }
        inSospeso_ = true;
        return fallisci(fallito);
    };
    if (scritto == Scrittura::Incerto)
        return annulla(QDir(cartella).filePath(NomeGiornale));

    // 3. Swap: each old file kept aside until every new one is in place.
    std::size_t scambiati = 0;
    for (; scambiati < voci_.size(); ++scambiati) {
        const QString &p = voci_[scambiati].percorso;
        if (giornale.voci[scambiati].esisteva) {
            if (!passo(codice) || !rinomina(p, p + kVecchio, &codice)) {
                break;
            }
            puntoDiArresto(++rinomine);
        }
        if (!passo(codice) || !rinomina(p + kNuovo, p, &codice)) {
            break;
        }
        puntoDiArresto(++rinomine);
    }
    if (scambiati < voci_.size())
        return annulla(voci_[scambiati].percorso);
    sincronizzaCartella(cartella);

    // 4. Clean-up: nothing here can change the outcome.
    pulisci(giornale);
    rimuoviGiornale(cartella);
    voci_.clear();
    return {};
}

} // namespace karvel
