/*
 * Keeps a registry from each linked window to its class name and opener. The map fills itself with
 * this library's four windows on first use. registraFinestra adds, replaces or removes entries,
 * apriFinestra calls the opener, and apriScorciatoia first looks for a visible top-level window of
 * the same class.
 */
#include "FinestreCollegate.h"

#include "Form83.h"
#include "Form80.h"
#include "Form84.h"
#include "Form88.h"
#include "shell/comune/Form04.h"
#include "shell/comune/Modale.h"

#include <QApplication>
#include <QWidget>
#include <map>

namespace karvel {

namespace {

struct Voce {
    QString classe;
    ApriFinestra apri;
};

std::map<FinestraCollegata, Voce> &registro()
{
    static std::map<FinestraCollegata, Voce> r;
    // The flag is set before the defaults are registered because ripristinaFinestrePredefinite
    // calls registro itself; if it were set afterwards, that call would recurse without end.
    static bool pronto = false;
    if (!pronto) {
        pronto = true;
        ripristinaFinestrePredefinite();
    }
    return r;
}

}  // namespace

void ripristinaFinestrePredefinite()
{
    // Only the four windows built here are registered again; the others stay unavailable until
    // they are registered through registraFinestra.
    registro().clear();
    registro()[FinestraCollegata::DatiStatistici] = {QStringLiteral("karvel::Form83"), [](const CartellaProgramma &c, QWidget *p) {
                                                          // The window lives on the stack and is destroyed
                                                          // once mostraModale returns.
                                                          Form83 f(c, p);
                                                          mostraModale(f);
                                                      }};
    registro()[FinestraCollegata::RitardiNumero] = {QStringLiteral("karvel::Form84"), [](const CartellaProgramma &c, QWidget *p) {
                                                         Form84 f(c, p);
                                                         mostraModale(f);
                                                     }};
    registro()[FinestraCollegata::FrequenzeRitardi] = {QStringLiteral("karvel::Form80"), [](const CartellaProgramma &c, QWidget *p) {
                                                            Form80 f(c, p);
                                                            mostraModale(f);
                                                        }};
    registro()[FinestraCollegata::PosizioneNumero] = {QStringLiteral("karvel::Form88"), [](const CartellaProgramma &c, QWidget *p) {
                                                           Form88 f(c, p);
                                                           mostraModale(f);
                                                       }};
}

void registraFinestra(FinestraCollegata finestra, const QString &classe, ApriFinestra apri)
{
    // An empty std::function erases the entry; otherwise the call inserts or replaces the opener
    // and class name.
    if (apri)
        registro()[finestra] = {classe, std::move(apri)};
    else
        registro().erase(finestra);
}

bool finestraDisponibile(FinestraCollegata finestra) { return registro().count(finestra) != 0; }

bool finestraGiaAperta(const QString &classe)
{
    if (classe.isEmpty())
        return false;
    // QObject::inherits takes a Latin-1 class name and matches the class and its subclasses. Only
    // visible top-level widgets are checked.
    const QByteArray nome = classe.toLatin1();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(nome.constData()))
            return true;
    return false;
}

bool apriFinestra(FinestraCollegata finestra, const CartellaProgramma &cartella, QWidget *parent)
{
    const auto it = registro().find(finestra);
    if (it == registro().end())
        return false;
    const ApriFinestra apri = it->second.apri;  // a copy: the opened window may register others
    apri(cartella, parent);
    return true;
}

bool apriScorciatoia(FinestraCollegata finestra, const CartellaProgramma &cartella, QWidget *parent)
{
    const auto it = registro().find(finestra);
    if (it == registro().end())
        return false;
    // When the window is already open, the notice is shown and true is returned, so the caller
    // treats the request as handled.
    if (finestraGiaAperta(it->second.classe)) {
        avviso(parent, QString(), QStringLiteral("Funzione già in esecuzione..."), QString());
        return true;
    }
    return apriFinestra(finestra, cartella, parent);
}

}  // namespace karvel
