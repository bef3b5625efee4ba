// The windows that the main window opens. Each window, once it exists, is
// given here with one line; every command that shows it is then enabled.

#include "Form00.h"
#include "Form01.h"
#include "Form02.h"
#include "Form03.h"
#include "Form12.h"
#include "Form15.h"
#include "Form16.h"
#include "Form99.h"
#include "analyses/finestre/Form50.h"
#include "maintenance/finestre/Form08.h"
#include "maintenance/finestre/Form17.h"
#include "maintenance/finestre/Form90.h"
#include "maintenance/finestre/Form91.h"
#include "maintenance/finestre/Form92.h"
#include "maintenance/finestre/Form93.h"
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
    // The window is a local of the lambda, so each opening builds a fresh one. It is destroyed
    // when mostraModale returns.
    return [](Form00 &principale) {
        F finestra(principale.cartella(), &principale);
        mostraModale(finestra);
    };
}

// A window that also rewrites the main window's caption when the archive changed.
template <typename F> Form00::Apertura modaleConCaption()
{
    return [](Form00 &principale) {
        // The callback holds the main window by reference. This is sound because the dialog cannot
        // outlive this call, which receives that window.
        F finestra(principale.cartella(), [&principale] { principale.AggiornaCaptionForm00(); }, &principale);
        mostraModale(finestra);
    };
}

// The windows of other areas that the statistics windows open.
void registraFinestreCollegate()
{
    // The linked windows receive the folder and parent as separate arguments, not the main window,
    // so they can be opened from any parent.
    registraFinestra(FinestraCollegata::Consultazione, QStringLiteral("karvel::Form02"),
                     [](const CartellaProgramma &c, QWidget *p) {
                         Form02 finestra(c, p);
                         mostraModale(finestra);
                     });
    registraFinestra(FinestraCollegata::Calendario, QStringLiteral("karvel::Form03"), [](const CartellaProgramma &c, QWidget *p) {
        Form03 finestra(c, p);
        mostraModale(finestra);
    });
    // Form08's constructor takes only the parent, so the folder is ignored.
    registraFinestra(FinestraCollegata::Istruzioni, QStringLiteral("karvel::Form08"), [](const CartellaProgramma &, QWidget *p) {
        Form08 finestra(p);
        mostraModale(finestra);
    });
    // Form88 gets its calendar opener through its own setter. There, the parent comes before the
    // folder.
    Form88::impostaApriCalendario([](QWidget *p, const CartellaProgramma &c) {
        Form03 finestra(c, p);
        mostraModale(finestra);
    });
}

} // namespace

// Registers the linked windows first, then gives each Form00::Finestra value the opener that
// builds and shows it. Opening with the main window as parent lets a window reach it through the
// callbacks.
void registraFinestre(Form00 &f)
{
    registraFinestreCollegate();
    using W = Form00::Finestra;
    f.impostaApertura(W::Form15, modale<Form15>());
    f.impostaApertura(W::Form99, modale<Form99>());
    f.impostaApertura(W::Form08, [](Form00 &principale) {
        Form08 finestra(&principale);
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form12, [](Form00 &principale) {
        Form12 finestra(principale.cartella(), &principale);
        // When the chooser reports an applied background, the main window redraws its own while
        // the chooser is still open.
        QObject::connect(&finestra, &Form12::sfondoApplicato, &principale, [&principale] { principale.SfondoDesktop(); });
        mostraModale(finestra);
    });
    // Insertion can change the archive, so the window gets the caption refresh callback.
    f.impostaApertura(W::Form01, modaleConCaption<Form01>());
    f.impostaApertura(W::Form02, [](Form00 &principale) {
        // The static mode is set before the window is built, so every opening from here starts in
        // Form00::Pubblica.
        Form02::impostaModo(Form00::Pubblica);
        Form02 finestra(principale.cartella(), &principale);
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form16, modale<Form16>());
    f.impostaApertura(W::Form96, modale<Form96>());
    f.impostaApertura(W::Form17, modale<Form17>());
    f.impostaApertura(W::Form90, modale<Form90>());
    // The file update can change the archive too, hence the caption callback.
    f.impostaApertura(W::Form92, modaleConCaption<Form92>());
    f.impostaApertura(W::Form93, [](Form00 &principale) {
        Form93 finestra(
            principale.cartella(), [&principale] { principale.AggiornaCaptionForm00(); }, &principale);
        // After a completed update, the menu-bar action mnuDisp is hidden. voce may give null, so
        // the lookup is checked.
        QObject::connect(&finestra, &Form93::aggiornamentoEseguito, &principale, [&principale] {
            if (QAction *disp = principale.voce(QStringLiteral("mnuDisp")))
                disp->setVisible(false);
        });
        mostraModale(finestra);
    });
    f.impostaApertura(W::Form80, modale<Form80>());
    f.impostaApertura(W::Form50, modale<Form50>());
    f.impostaApertura(W::Form86, modale<Form86>());
    f.impostaApertura(W::Form87, modale<Form87>());
    // Same shape as modaleConCaption, written out in full: a rebuild changes the archive.
    f.impostaApertura(W::Form91, [](Form00 &principale) {
        Form91 finestra(
            principale.cartella(), [&principale] { principale.AggiornaCaptionForm00(); }, &principale);
        mostraModale(finestra);
    });
}

} // namespace karvel
