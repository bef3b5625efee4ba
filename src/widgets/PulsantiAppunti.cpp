/*
 * Holds the notes commands shared by windows: showing the notes dialog, clearing the notes after a
 * question, and storing a shown draw's highlighted numbers into the per-wheel notes before opening
 * that window. Questions go through domanda and the notes dialog through mostraModale. Every
 * failed write of the notes ends in the same notice, which carries its cause. PulsantiAppunti
 * keeps only the folder and an optional action that replaces the plain command of its two buttons.
 */
#include "PulsantiAppunti.h"

#include "Controlli.h"
#include "DisegniAppunti.h"
#include "Form04.h"
#include "Form95.h"
#include "Modale.h"
#include "RegistroFinestre.h"
#include "core/Appunti.h"
#include "core/Impostazioni.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace karvel
{

namespace
{
const QString DomandaCancella = QStringLiteral("Cancellare tutti i numeri dagli appunti?");

// The clear question; a close without a button counts as a refusal.
bool confermaCancellazione(QWidget *parent)
{
    // Only the result 1, the index of ANNULLA, counts as a refusal; the clear goes ahead on any
    // other value domanda returns.
    return domanda(parent, {QString(), DomandaCancella, QString()}, {QStringLiteral("CANCELLA"), QStringLiteral("ANNULLA")}) != 1;
}

void avvisoScrittura(QWidget *parent, const EsitoScrittura &scritto)
{
    avviso(parent, QString(), QStringLiteral("Impossibile salvare gli appunti."), testoCausa(scritto));
}
} // namespace

int mostraAppunti(QWidget *parent, const CartellaProgramma &cartella, const QString &captionApplica)
{
    Form95 finestra(cartella, parent);
    if (!captionApplica.isEmpty())
        finestra.Command1(1)->setText(captionApplica);
    if (mostraModale(finestra) != QDialog::Accepted)
        return -1;
    // After an accepted close the answer comes from the first integer of the EsitoAppunti settings
    // record, not from the dialog itself.
    return Impostazioni(cartella).leggi(Impostazioni::EsitoAppunti).i[0];
}

bool cancellaAppuntiConConferma(QWidget *parent, const CartellaProgramma &cartella)
{
    if (!confermaCancellazione(parent))
        return false;
    if (const EsitoScrittura scritto = cancellaAppunti(cartella); !scritto) {
        avvisoScrittura(parent, scritto);
        return false;
    }
    return true;
}

void CommandAppunti_Click(QWidget *parent, const CartellaProgramma &cartella, int index)
{
    if (index == 0)
        mostraAppunti(parent, cartella);
    else if (index == 1)
        cancellaAppuntiConConferma(parent, cartella);
}

void mostraAppuntiRuote(QWidget *parent, const CartellaProgramma &cartella)
{
    Impostazioni impostazioni(cartella);
    RecordOpzioni r = impostazioni.leggi(Impostazioni::RuotaAppunti);
    // A failed write, reported by impostazioniScritte, stops here, so the window does not open.
    r.i[1] = 0;
    if (!impostazioniScritte(parent, impostazioni.scrivi(Impostazioni::RuotaAppunti, r)))
        return;
    registroFinestre().apri(Finestra::Form96, parent, cartella);
}

void NCmdAppunti_Click(QWidget *parent, const CartellaProgramma &cartella, int index, const CelleEstrazione *estrazione)
{
    if (index == 1) {
        if (!confermaCancellazione(parent))
            return;
        AppuntiRuote ruote = leggiAppuntiRuote(cartella);
        // Unmarks the numbers 1..90 of every wheel record in memory, then writes all wheels back
        // in one call.
        for (RecordAppunti &r : ruote)
            for (int n = 1; n <= 90; ++n)
                r.nota(n, false);
        if (const EsitoScrittura scritto = scriviAppuntiRuote(cartella, ruote); !scritto)
            avvisoScrittura(parent, scritto);
        return;
    }
    if (index != 0 || !estrazione)
        return;
    // With nothing highlighted, nothing is stored and the per-wheel window still opens.
    const bool qualcuno = std::any_of(estrazione->evidenziato.begin(), estrazione->evidenziato.end(), [](bool b) { return b; });
    if (qualcuno) {
        const AppuntiRuote ruote = leggiAppuntiRuote(cartella);
        bool sovrascrivi = false;
        if (ciSonoAppuntiRuote(ruote)) {
            const int risposta = domanda(parent,
                                         {QStringLiteral("Ci sono già dei numeri memorizzati negli appunti!"),
                                          QStringLiteral("Premere SOVRASCRIVI per cancellare i precedenti"),
                                          QStringLiteral("Premere AGGIUNGI per aggiungere i numeri selezionati ai precedenti")},
                                         {QStringLiteral("SOVRASCRIVI"), QStringLiteral("AGGIUNGI"), QStringLiteral("ANNULLA")});
            // The answer is a button index: 2 (ANNULLA) abandons everything, 0 (SOVRASCRIVI)
            // replaces the stored numbers, and any other answer adds to them. With no stored notes
            // the selection is added without asking.
            if (risposta == 2)
                return;
            sovrascrivi = risposta == 0;
        }
        if (const EsitoScrittura scritto = scriviAppuntiRuote(
                cartella, memorizzaEvidenziati(ruote, estrazione->numeri, estrazione->evidenziato, sovrascrivi));
            !scritto) {
            // The failed write is reported and the per-wheel window is not opened.
            avvisoScrittura(parent, scritto);
            return;
        }
    }
    mostraAppuntiRuote(parent, cartella);
}

PulsantiAppunti::PulsantiAppunti(const CartellaProgramma &cartella, QWidget *parent) : QFrame(parent), cartella_(cartella)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    const QIcon icone[2] = {iconaMostraAppunti(), iconaCancellaAppunti()};
    const char *suggerimenti[2] = {"Visualizza appunti", "Cancella appunti"};
    for (int i = 0; i < 2; ++i) {
        auto *b = pulsanteFigura(icone[i], QSize(26, 26), QString::fromLatin1(suggerimenti[i]), this);
        b->setObjectName(QStringLiteral("CommandAppunti_%1").arg(i));
        b->setFixedSize(40, 36);
        pulsante_[static_cast<std::size_t>(i)] = b;
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The action is looked up at click time, so impostaAzione can be called after
            // construction. Without an action, the plain command runs with the top-level window as
            // parent.
            if (azione_)
                azione_(i);
            else
                CommandAppunti_Click(window(), cartella_, i);
        });
    }
}

} // namespace karvel
