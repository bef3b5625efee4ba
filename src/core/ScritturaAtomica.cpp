#include "ScritturaAtomica.h"

#include <QFile>
#include <QFileInfo>

namespace karvel {

namespace {
const QString kNuovo = QStringLiteral(".nuovo");
const QString kVecchio = QStringLiteral(".vecchio");
}  // namespace

void ScritturaAtomica::prepara(const QString &percorso, QByteArray contenuto)
{
    voci_.push_back({percorso, std::move(contenuto)});
}

bool ScritturaAtomica::passo() { return operazioni_++ != guasto_; }

bool ScritturaAtomica::esegui(QString *errore)
{
    auto fallisci = [&](const QString &percorso) {
        if (errore)
            *errore = percorso;
        return false;
    };

    // 1. Every new content beside its file.
    std::size_t scritti = 0;
    for (; scritti < voci_.size(); ++scritti) {
        const Voce &v = voci_[scritti];
        QFile f(v.percorso + kNuovo);
        const bool ok = passo() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(v.contenuto) == v.contenuto.size() && f.flush();
        f.close();
        if (!ok)
            break;
    }
    if (scritti < voci_.size()) {
        for (std::size_t k = 0; k <= scritti && k < voci_.size(); ++k)
            QFile::remove(voci_[k].percorso + kNuovo);
        return fallisci(voci_[scritti].percorso);
    }

    // 2. Swap: keep each old file aside until all new ones are in place.
    std::vector<bool> aveva(voci_.size(), false);
    std::size_t scambiati = 0;
    bool ok = true;
    for (; scambiati < voci_.size(); ++scambiati) {
        const QString &p = voci_[scambiati].percorso;
        QFile::remove(p + kVecchio);
        aveva[scambiati] = QFileInfo::exists(p);
        if (aveva[scambiati] && (!passo() || !QFile::rename(p, p + kVecchio))) {
            ok = false;
            break;
        }
        if (!passo() || !QFile::rename(p + kNuovo, p)) {
            if (aveva[scambiati])
                QFile::rename(p + kVecchio, p);
            ok = false;
            break;
        }
    }
    if (!ok) {
        for (std::size_t k = 0; k < scambiati; ++k) {
            const QString &p = voci_[k].percorso;
            QFile::remove(p);
            if (aveva[k])
                QFile::rename(p + kVecchio, p);
        }
        for (const Voce &v : voci_)
            QFile::remove(v.percorso + kNuovo);
        return fallisci(voci_[scambiati].percorso);
    }
    for (const Voce &v : voci_)
        QFile::remove(v.percorso + kVecchio);
    voci_.clear();
    return true;
}

}  // namespace karvel
