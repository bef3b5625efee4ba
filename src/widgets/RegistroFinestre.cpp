#include "RegistroFinestre.h"

#include "Form04.h"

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

bool RegistroFinestre::apri(Finestra finestra, const ContestoApertura &contesto) const
{
    const auto it = voci_.find(finestra);
    if (it == voci_.end())
        return false;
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
    emit cambiato();
}

void RegistroFinestre::svuota()
{
    voci_.clear();
    emit cambiato();
}

} // namespace karvel
