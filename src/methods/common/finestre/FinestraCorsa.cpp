#include "FinestraCorsa.h"

#include "ServiziMetodi.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>

namespace karvel
{

namespace
{

struct VocePannello {
    ListaCorsa lista;
    const char *nome;    // the list's name in the panel
    const char *caption; // its counter's caption; nullptr: no counter
    QStringList RisultatoCorsa::*righe;
};

// The one table of the hidden panel.
const VocePannello Pannello[] = {
    {ListaCorsa::Casi, "List1Shadow(0)", "Casi trovati nel periodo:", &RisultatoCorsa::casi},
    {ListaCorsa::AmbateSortite, "List4Shadow(0)", "Casi con ambate sortite:", &RisultatoCorsa::ambateSortite},
    {ListaCorsa::CasiPositivi, "List4Shadow(1)", "Casi con esito positivo:", &RisultatoCorsa::casiPositivi},
    {ListaCorsa::CasiInGioco, "List6Shadow(0)", "Casi in gioco:", &RisultatoCorsa::casiInGioco},
    {ListaCorsa::CasiNegativi, "List6Shadow(1)", "Casi con esito negativo:", &RisultatoCorsa::casiNegativi},
    {ListaCorsa::Sequenza, "List1Shadow(1)", nullptr, nullptr},
    {ListaCorsa::AmbiDaAnalizzare, "List5Shadow(1)", "Ambi da analizzare:", &RisultatoCorsa::ambiDaAnalizzare},
    {ListaCorsa::AmbettiUltimaCoppia, "List5Shadow(0)", nullptr, &RisultatoCorsa::ambettiUltimaCoppia},
};

const VocePannello &voce(ListaCorsa l)
{
    return Pannello[static_cast<int>(l)];
}

} // namespace

ConfigurazioneFinestraMetodo configurazioneCorsa(Metodo metodo, const QString &descrizione)
{
    ConfigurazioneFinestraMetodo c = configurazioneBase(metodo);
    c.descrizione = descrizione;
    if (c.descrizione.isEmpty() && serviziMetodi().testoAiuto)
        c.descrizione = serviziMetodi().testoAiuto(descrizioneMetodo(metodo).indiceAiuto);
    for (const VocePannello &v : Pannello) {
        c.listeNascoste << QString::fromLatin1(v.nome);
        if (v.caption)
            c.contatori << QString::fromUtf8(v.caption);
    }
    c.motore = true;
    return c;
}

FinestraCorsa::FinestraCorsa(const CartellaProgramma &cartella, FabbricaMetodo fabbrica,
                             ConfigurazioneFinestraMetodo configurazione, QWidget *parent)
    : FinestraMetodo(cartella, std::move(configurazione), parent), fabbrica_(std::move(fabbrica))
{
}

QListWidget *FinestraCorsa::lista(ListaCorsa l) const
{
    return listaNascosta(QString::fromLatin1(voce(l).nome));
}

QLabel *FinestraCorsa::contatore(ListaCorsa l) const
{
    const VocePannello &v = voce(l);
    return v.caption ? FinestraMetodo::contatore(QString::fromUtf8(v.caption)) : nullptr;
}

std::shared_ptr<OsservatoreCorsa> FinestraCorsa::preparaOsservatore(QString *)
{
    return {};
}

std::optional<LavoroMetodo> FinestraCorsa::preparaRicerca()
{
    ParametriCorsa p;
    p.mesi = valoreMesi();
    p.colpi = valoreColpi();
    p.testoMesi = comboMesi()->currentText();
    p.separatoreDecimale = QLocale().decimalPoint().front();
    // A months count of 1 or less ends the run without a word.
    if (p.mesi <= 1)
        return std::nullopt;
    std::shared_ptr<const Estrazioni> a = archivio();
    IndiceMesi indice = indiceMesi();
    if (const std::optional<QString> errore = controllaCorsa(p, *a, indice)) {
        avviso(this, QString(), *errore);
        (p.colpi < 1 || p.colpi > MassimoColpiCorsa ? comboColpi() : comboMesi())->setFocus();
        return std::nullopt;
    }
    QString errore;
    std::shared_ptr<OsservatoreCorsa> osservatore = preparaOsservatore(&errore);
    if (!errore.isEmpty()) {
        avviso(this, QString(), errore);
        return std::nullopt;
    }
    std::shared_ptr<const MetodoCorsa> metodo = fabbrica_(cartella());
    return LavoroMetodo([p, a, indice, metodo, osservatore](Avanzamento &avanzamento) {
        const RisultatoCorsa r = eseguiCorsa(*metodo, p, *a, indice, osservatore.get(), progressoMetodo(avanzamento));
        RisultatoRicerca e;
        e.completata = r.completata;
        e.listaGioco = r.gioco;
        e.schede[0] = r.generale;
        e.schede[1] = r.analitica;
        e.schede[2] = {};
        for (const VocePannello &v : Pannello) {
            const QString nome = QString::fromLatin1(v.nome);
            e.listeNascoste[nome] = v.righe ? r.*(v.righe) : QStringList();
            if (v.caption)
                e.contatori[QString::fromUtf8(v.caption)] = QString::number(e.listeNascoste[nome].size());
        }
        e.stato = r.stato;
        if (!r.avviso.isEmpty())
            e.avviso = {QString(), r.avviso, QString()};
        return e;
    });
}

} // namespace karvel
