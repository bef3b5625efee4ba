/*
 * Registers one opener per method window in the window registry, pairing each method with its
 * registry identifier. When a window is opened, its opener builds a FinestraMetodo from the
 * method's base configuration and from the opening context's folder and parent, then shows it
 * modally.
 */
#include "FinestreMetodi.h"

#include "FinestraMetodo.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <utility>

namespace karvel
{

namespace
{

// The registry's identifier of each method window.
const std::pair<Metodo, Finestra> FinestreDeiMetodi[] = {
    {Metodo::Ombra, Finestra::Form70},
    {Metodo::AmboRealeDiametraleGemella, Finestra::Form71},
    {Metodo::Fantasma, Finestra::Form72},
    {Metodo::OmbraCiclica, Finestra::Form73},
    {Metodo::DeterminataDiabolica, Finestra::Form74},
    {Metodo::OmbraSomma, Finestra::Form75},
    {Metodo::OmbraStealth, Finestra::Form76},
    {Metodo::OmbraTemplare, Finestra::Form77},
    {Metodo::AmboReale, Finestra::Form78},
    {Metodo::StealthDiametraleGemella, Finestra::Form79},
    {Metodo::Vento, Finestra::Form66},
};

} // namespace

void registraFinestreMetodi(RegistroFinestre &registro)
{
    for (const auto &[metodo, identificativo] : FinestreDeiMetodi) {
        // The lambda captures the method by value, so each opener keeps its own method after the
        // loop ends. The window lives on the stack only for the length of the modal call.
        registro.registra(identificativo, [metodo](const ContestoApertura &c) {
            FinestraMetodo finestra(c.cartella, configurazioneBase(metodo), c.genitore);
            mostraModale(finestra);
        });
    }
}

} // namespace karvel
