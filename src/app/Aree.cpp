/*
 * Gathers every area of the program into one window registry. Shell, maintenance, statistics,
 * analyses, tables and each method area register their windows in turn. The method windows then
 * receive their shared services: help display, help text and the parameter dialog. Finally the
 * registry's state is fixed as its default.
 */
#include "Aree.h"

#include "analyses/finestre/FinestreAnalisi.h"
#include "maintenance/finestre/FinestreManutenzione.h"
#include "methods/ambo_reale/finestre/FinestreAmboReale.h"
#include "methods/common/finestre/ServiziMetodi.h"
#include "methods/determinata_diabolica/finestre/FinestreDeterminataDiabolica.h"
#include "methods/fantasma/finestre/FinestreFantasma.h"
#include "methods/ombra/finestre/FinestreOmbra.h"
#include "methods/ombra_ciclica/finestre/FinestreOmbraCiclica.h"
#include "methods/somma/finestre/FinestreSomma.h"
#include "methods/stealth/finestre/FinestreStealth.h"
#include "methods/templare/finestre/FinestreTemplare.h"
#include "methods/vento/finestre/FinestreVento.h"
#include "shell/finestre/FinestreShell.h"
#include "shell/finestre/Form98.h"
#include "statistics/finestre/FinestreStatistiche.h"
#include "tables_systems/finestre/FinestreTabelle.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreProgramma(RegistroFinestre &registro)
{
    registraFinestreShell(registro);
    registraFinestreManutenzione(registro);
    registraFinestreStatistiche(registro);
    registraFinestreAnalisi(registro);
    registraFinestreTabelle(registro);
    // The method windows, each registered by its own area (a method of the
    // table left without one is named by metodiSenzaFinestra).
    registraFinestreOmbra(registro);
    registraFinestreFantasma(registro);
    registraFinestreOmbraCiclica(registro);
    registraFinestreDeterminataDiabolica(registro);
    registraFinestreSomma(registro);
    registraFinestreTemplare(registro);
    registraFinestreStealth(registro);
    registraFinestreAmboReale(registro);
    registraFinestreVento(registro);
    // Help display and help text are routed to Form98, and parameter dialogs to their forms; these
    // services are set once every area has registered.
    ServiziMetodi servizi;
    servizi.aiuto = [](int k, QWidget *genitore) { Form98::mostraAiuto(k, genitore); };
    servizi.testoAiuto = [](int k) { return Form98::testo(k); };
    // Only DlgMetodo76 opens a form; any other dialog kind does nothing here.
    servizi.dialogoParametri = [](DialogoMetodo dialogo, int record, const CartellaProgramma &cartella, QWidget *genitore) {
        if (dialogo == DialogoMetodo::DlgMetodo76)
            apriFormDlgMetodo76(record, cartella, genitore);
    };
    impostaServiziMetodi(std::move(servizi));
    // This comes last, so the default state takes in every registration above.
    registro.fissaPredefinite();
}

} // namespace karvel
