#include "RegistroFinestre.h"

#include "ControlloAperture.h"
#include "Form04.h"
#include "core/ControlloCoerenza.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace karvel
{

RegistroFinestre &RegistroFinestre::programma()
{
    static RegistroFinestre registro;
    return registro;
}

void RegistroFinestre::registra(Finestra finestra, Apertura apertura, const QMetaObject *classe)
{
    if (apertura)
        voci_[finestra] = {std::move(apertura), classe};
    else
        voci_.erase(finestra);
    emit cambiato();
}

std::vector<Finestra> RegistroFinestre::registrate() const
{
    std::vector<Finestra> f;
    f.reserve(voci_.size());
    for (const auto &[finestra, voce] : voci_)
        f.push_back(finestra);
    return f;
}

namespace
{

bool controlloArchivi = false;

// Windows that show nothing of the archive, index and statistics files, or
// that check the folder themselves before they write: they open whatever
// state the folder is in. Every other window reads those files.
bool apribileSuArchiviDanneggiati(Finestra f)
{
    switch (f) {
    case Finestra::Form07: // installation
    case Finestra::Form08: // instructions
    case Finestra::Form12: // background
    case Finestra::Form15: // options
    case Finestra::Form90: // export: refuses a folder that fails the check
    case Finestra::Form91: // the complete rebuild, the remedy
    case Finestra::Form92: // updates: refuse a folder that fails the check
    case Finestra::Form93:
    case Finestra::Form96: // notes
    case Finestra::Form99: // information
        return true;
    default:
        return false;
    }
}

} // namespace

void impostaControlloArchivi(bool attivo)
{
    controlloArchivi = attivo;
}

bool RegistroFinestre::apri(Finestra finestra, const ContestoApertura &contesto) const
{
    const auto it = voci_.find(finestra);
    if (it == voci_.end())
        return false;
    // A damaged folder shows no figures: one notice, the rebuild one click away.
    if (controlloArchivi && !apribileSuArchiviDanneggiati(finestra)) {
        if (const Coerenza coerenza = controllaCoerenza(contesto.cartella); !coerenza.ok()) {
            if (domanda(contesto.genitore, righeIncoerenza(coerenza),
                        {QStringLiteral("RICOSTRUZIONE"), QStringLiteral("ANNULLA")}) == 0)
                apri(Finestra::Form91, contesto);
            return true;
        }
    }
    const Apertura apertura = it->second.apertura; // a copy: the opened window may register others
    apertura(contesto);
    return true;
}

bool RegistroFinestre::apri(Finestra finestra, QWidget *genitore, const CartellaProgramma &cartella) const
{
    return apri(finestra, ContestoApertura{genitore, cartella});
}

bool RegistroFinestre::giaAperta(Finestra finestra) const
{
    const auto it = voci_.find(finestra);
    if (it == voci_.end() || !it->second.classe)
        return false;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->metaObject()->inherits(it->second.classe))
            return true;
    return false;
}

bool RegistroFinestre::apriScorciatoia(Finestra finestra, QWidget *genitore, const CartellaProgramma &cartella) const
{
    if (!disponibile(finestra))
        return false;
    if (giaAperta(finestra)) {
        avviso(genitore, QString(), QStringLiteral("Funzione già in esecuzione..."), QString());
        return true;
    }
    return apri(finestra, genitore, cartella);
}

void RegistroFinestre::fissaPredefinite()
{
    predefinite_ = voci_;
}

void RegistroFinestre::ripristinaPredefinite()
{
    voci_ = predefinite_;
    controlloArchivi = false;
    emit cambiato();
}

void RegistroFinestre::svuota()
{
    voci_.clear();
    emit cambiato();
}

} // namespace karvel
