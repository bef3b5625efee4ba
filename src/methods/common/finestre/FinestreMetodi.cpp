#include "FinestreMetodi.h"

#include "FinestraMetodo.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

namespace
{

Finestra finestraDi(Metodo metodo)
{
    switch (metodo) {
    case Metodo::Ombra:
        return Finestra::Form70;
    case Metodo::AmboRealeDiametraleGemella:
        return Finestra::Form71;
    case Metodo::Fantasma:
        return Finestra::Form72;
    case Metodo::OmbraCiclica:
        return Finestra::Form73;
    case Metodo::DeterminataDiabolica:
        return Finestra::Form74;
    case Metodo::OmbraSomma:
        return Finestra::Form75;
    case Metodo::OmbraStealth:
        return Finestra::Form76;
    case Metodo::OmbraTemplare:
        return Finestra::Form77;
    case Metodo::AmboReale:
        return Finestra::Form78;
    case Metodo::StealthDiametraleGemella:
        return Finestra::Form79;
    case Metodo::Vento:
        return Finestra::Form66;
    }
    return Finestra::Form70;
}

} // namespace

void registraFinestreMetodi(RegistroFinestre &registro)
{
    for (const DescrizioneMetodo &m : tabellaMetodi()) {
        const Metodo metodo = m.metodo;
        registro.registra(finestraDi(metodo), [metodo](const ContestoApertura &c) {
            FinestraMetodo finestra(c.cartella, configurazioneBase(metodo), c.genitore);
            mostraModale(finestra);
        });
    }
}

} // namespace karvel
