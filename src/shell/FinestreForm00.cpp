// The windows that the main window opens. Each window, once it exists, is
// given here with one line; every command that shows it is then enabled.

#include "Form00.h"
#include "Form01.h"
#include "Form02.h"
#include "Form03.h"
#include "Form12.h"
#include "Form15.h"
#include "Form16.h"
#include "Form98.h"
#include "Form99.h"
#include "maintenance/finestre/Form08.h"
#include "maintenance/finestre/Form17.h"
#include "maintenance/finestre/Form90.h"
#include "maintenance/finestre/Form91.h"
#include "maintenance/finestre/Form92.h"
#include "maintenance/finestre/Form93.h"
#include "methods/common/finestre/FinestraMetodo.h"
#include "methods/common/finestre/ServiziMetodi.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/fantasma/finestre/Form72.h"
#include "methods/ombra/finestre/Form70.h"
#include "methods/ombra_ciclica/finestre/Form73.h"
#include "shell/comune/Form96.h"
#include "shell/comune/Modale.h"
#include "statistics/FinestreCollegate.h"
#include "statistics/Form80.h"
#include "statistics/Form86.h"
#include "statistics/Form87.h"
#include "statistics/Form88.h"

#include <QAction>

namespace karvel
{

namespace
{

// A window built from the program folder and its parent, shown modal.
template <typename F> Form00::Apertura modale()
{
    return [](Form00 &principale) {
        F finestra(principale.cartella(), &principale);
        mostraModale(finestra);
    };
}

// A window that also rewrites the main window's caption when the archive changed.
template <typename F> Form00::Apertura modaleConCaption()
{
    return [](Form00 &principale) {
        F finestra(principale.cartella(), [&principale] { principale.AggiornaCaptionForm00(); }, &principale);
        mostraModale(finestra);
    };
}

// The windows of other areas that the statistics windows open.
void registraFinestreCollegate()
{
    registraFinestra(FinestraCollegata::Consultazione, QStringLiteral("karvel::Form02"),
                     [](const CartellaProgramma &c, QWidget *p) {
                         Form02 finestra(c, p);
                         mostraModale(finestra);
                     });
    Form88::impostaApriCalendario([](QWidget *p, const CartellaProgramma &c) {
        Form03 finestra(c, p);
        mostraModale(finestra);
    });
}

// What every method window opens: calendar, combinations, help texts.
void registraServiziMetodi()
{
    ServiziMetodi servizi;
    servizi.calendario = [](const CartellaProgramma &c, QWidget *p) {
        Form03 finestra(c, p);
        mostraModale(finestra);
    };
    servizi.combinazioni = [](const CartellaProgramma &c, QWidget *p) { apriFinestra(FinestraCollegata::Combinazioni, c, p); };
    servizi.aiuto = [](int k, QWidget *p) { Form98::mostraAiuto(k, p); };
    impostaServiziMetodi(std::move(servizi));
}

// A method window whose engine is not there yet: its frame, with ESEGUI disabled.
Form00::Apertura metodoSenzaMotore(Metodo metodo)
{
    return [metodo](Form00 &principale) {
        FinestraMetodo finestra(principale.cartella(), configurazioneBase(metodo), &principale);
        mostraModale(finestra);
    };
}

} // namespace

void registraFinestre(Form00 &f)
{
    registraFinestreCollegate();
    registraServiziMetodi();
    using W = Form00::Finestra;
    f.impostaApertura(W::Form15, modale<Form15>());
    f.impostaApertura(W::Form99, modale<Form99>());
    f.impostaApertura(W::Form08, [](Form00 &principale) {
        Form08 finestra(&principale);
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form12, [](Form00 &principale) {
        Form12 finestra(principale.cartella(), &principale);
        QObject::connect(&finestra, &Form12::sfondoApplicato, &principale, [&principale] { principale.SfondoDesktop(); });
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form01, modaleConCaption<Form01>());
    f.impostaApertura(W::Form02, [](Form00 &principale) {
        Form02::impostaModo(Form00::Pubblica);
        Form02 finestra(principale.cartella(), &principale);
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form16, modale<Form16>());
    f.impostaApertura(W::Form96, modale<Form96>());
    f.impostaApertura(W::Form17, modale<Form17>());
    f.impostaApertura(W::Form90, modale<Form90>());
    f.impostaApertura(W::Form92, modaleConCaption<Form92>());
    f.impostaApertura(W::Form93, [](Form00 &principale) {
        Form93 finestra(
            principale.cartella(), [&principale] { principale.AggiornaCaptionForm00(); }, &principale);
        QObject::connect(&finestra, &Form93::aggiornamentoEseguito, &principale, [&principale] {
            if (QAction *disp = principale.voce(QStringLiteral("mnuDisp")))
                disp->setVisible(false);
        });
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form80, modale<Form80>());
    f.impostaApertura(W::Form86, modale<Form86>());
    f.impostaApertura(W::Form87, modale<Form87>());
    f.impostaApertura(W::Form72, modale<Form72>());
    f.impostaApertura(W::Form70, modale<Form70>());
    f.impostaApertura(W::Form73, modale<Form73>());
    f.impostaApertura(W::Form74, modale<Form74>());
    f.impostaApertura(W::Form75, metodoSenzaMotore(Metodo::OmbraSomma));
    f.impostaApertura(W::Form77, metodoSenzaMotore(Metodo::OmbraTemplare));
    f.impostaApertura(W::Form76, metodoSenzaMotore(Metodo::OmbraStealth));
    f.impostaApertura(W::Form78, metodoSenzaMotore(Metodo::AmboReale));
    f.impostaApertura(W::Form79, metodoSenzaMotore(Metodo::StealthDiametraleGemella));
    f.impostaApertura(W::Form71, metodoSenzaMotore(Metodo::AmboRealeDiametraleGemella));
    f.impostaApertura(W::Form66, metodoSenzaMotore(Metodo::Vento));
    f.impostaApertura(W::Form91, [](Form00 &principale) {
        Form91 finestra(
            principale.cartella(), [&principale] { principale.AggiornaCaptionForm00(); }, &principale);
        mostraModale(finestra);
    });
}

} // namespace karvel
