#include "ScritturaAtomica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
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

bool sincronizzaDescrittore(int fd)
{
    return fd >= 0 && ::fsync(fd) == 0;
}

bool sincronizzaCartella(const QString &cartella)
{
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = sincronizzaDescrittore(fd);
    ::close(fd);
    return ok;
}

// Writes a whole file and flushes it to disk.
bool scriviSulDisco(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = f.write(contenuto) == contenuto.size() && f.flush();
    ok = ok && sincronizzaDescrittore(f.handle());
    f.close();
    return ok;
}

// rename(2): replaces the target at once when it exists.
bool rinomina(const QString &da, const QString &a)
{
    return ::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0;
}

struct VoceGiornale {
    QString percorso; // absolute
    bool esisteva = false;
};

struct Giornale {
    bool avanti = true;
    std::vector<VoceGiornale> voci;
};

QByteArray testoGiornale(const QString &cartella, const Giornale &g)
{
    const QDir dir(cartella);
    QByteArray t = kFirma + '\n' + (g.avanti ? kAvanti : kIndietro) + '\n';
    for (const VoceGiornale &v : g.voci)
        t += QByteArray(v.esisteva ? "1 " : "0 ") + dir.relativeFilePath(v.percorso).toUtf8() + '\n';
    return t + kFine + '\n';
}

std::optional<Giornale> leggiGiornale(const QString &cartella)
{
    QFile f(QDir(cartella).filePath(ScritturaAtomica::NomeGiornale));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> righe = f.read(1 << 20).split('\n');
    if (righe.size() < 3 || righe[0] != kFirma || (righe[1] != kAvanti && righe[1] != kIndietro))
        return std::nullopt;
    Giornale g;
    g.avanti = righe[1] == kAvanti;
    const QDir dir(cartella);
    for (qsizetype k = 2; k < righe.size(); ++k) {
        const QByteArray &r = righe[k];
        if (r == kFine)
            return g;
        if (r.size() < 3 || (r[0] != '0' && r[0] != '1') || r[1] != ' ')
            return std::nullopt;
        g.voci.push_back({QDir::cleanPath(dir.absoluteFilePath(QString::fromUtf8(r.mid(2)))), r[0] == '1'});
    }
    return std::nullopt; // no end line: not a journal this program wrote whole
}

// The journal appears whole or not at all: written beside, flushed, renamed.
bool scriviGiornale(const QString &cartella, const Giornale &g)
{
    const QString percorso = QDir(cartella).filePath(ScritturaAtomica::NomeGiornale);
    if (!scriviSulDisco(percorso + kNuovo, testoGiornale(cartella, g)) || !rinomina(percorso + kNuovo, percorso)) {
        QFile::remove(percorso + kNuovo);
        return false;
    }
    return sincronizzaCartella(cartella);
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
            if (QFileInfo::exists(v.percorso + kVecchio) && !rinomina(v.percorso + kVecchio, v.percorso))
                ok = false;
        } else if (QFileInfo::exists(v.percorso) && !QFile::remove(v.percorso)) {
            ok = false;
        }
        QFile::remove(v.percorso + kNuovo);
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

} // namespace

void ScritturaAtomica::arrestoDopoRinomina(int k)
{
    arrestoDopo = k;
    rinomine = 0;
}

bool ScritturaAtomica::giornalePresente(const QString &cartella)
{
    return QFileInfo::exists(QDir(cartella).filePath(NomeGiornale));
}

bool ScritturaAtomica::completaInterrotta(const QString &cartella)
{
    if (!giornalePresente(cartella))
        return true;
    const std::optional<Giornale> g = leggiGiornale(cartella);
    if (!g)
        return rimuoviGiornale(cartella); // not ours, or written in part: no rename was made after it
    const bool ok = g->avanti ? completaAvanti(*g) : completaIndietro(*g);
    if (!ok)
        return false;
    sincronizzaCartella(cartella);
    pulisci(*g);
    return rimuoviGiornale(cartella);
}

void ScritturaAtomica::prepara(const QString &percorso, QByteArray contenuto)
{
    voci_.push_back({QFileInfo(percorso).absoluteFilePath(), std::move(contenuto)});
}

bool ScritturaAtomica::passo()
{
    return operazioni_++ != guasto_;
}

bool ScritturaAtomica::esegui(QString *errore)
{
    auto fallisci = [&](const QString &percorso) {
        if (errore)
            *errore = percorso;
        voci_.clear();
        return false;
    };
    if (voci_.empty())
        return true;
    const QString cartella = QFileInfo(voci_.front().percorso).absolutePath();
    // A change interrupted earlier is finished before this one starts.
    if (!completaInterrotta(cartella))
        return fallisci(QDir(cartella).filePath(NomeGiornale));

    // 1. Every new content beside its file, on the disk.
    std::size_t scritti = 0;
    for (; scritti < voci_.size(); ++scritti) {
        const Voce &v = voci_[scritti];
        QFile::remove(v.percorso + kVecchio);
        if (!passo() || !scriviSulDisco(v.percorso + kNuovo, v.contenuto))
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
        giornale.voci.push_back({v.percorso, QFileInfo::exists(v.percorso)});
    if (!sincronizzaCartella(cartella) || !scriviGiornale(cartella, giornale)) {
        for (const Voce &v : voci_)
            QFile::remove(v.percorso + kNuovo);
        return fallisci(QDir(cartella).filePath(NomeGiornale));
    }
    puntoDiArresto(0);

    // 3. Swap: each old file kept aside until every new one is in place.
    std::size_t scambiati = 0;
    for (; scambiati < voci_.size(); ++scambiati) {
        const QString &p = voci_[scambiati].percorso;
        if (giornale.voci[scambiati].esisteva) {
            if (!passo() || !rinomina(p, p + kVecchio))
                break;
            puntoDiArresto(++rinomine);
        }
        if (!passo() || !rinomina(p + kNuovo, p))
            break;
        puntoDiArresto(++rinomine);
    }
    if (scambiati < voci_.size()) {
        // Undone the same way an interruption from here on would be.
        giornale.avanti = false;
        scriviGiornale(cartella, giornale);
        completaIndietro(giornale);
        sincronizzaCartella(cartella);
        pulisci(giornale);
        rimuoviGiornale(cartella);
        return fallisci(voci_[scambiati].percorso);
    }
    sincronizzaCartella(cartella);

    // 4. Clean-up: nothing here can change the outcome.
    pulisci(giornale);
    rimuoviGiornale(cartella);
    voci_.clear();
    return true;
}

} // namespace karvel
