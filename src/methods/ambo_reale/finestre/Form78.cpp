/*
 * Builds both AMBO REALE windows on FinestraCorsa, which differ only in the Metodo passed down. At
 * each run, the engine factory reads the settings record and builds an AmboReale with its addends
 * and case selection. leggiParametri checks the colpi and months combos, then the archive, before
 * a run may start.
 */
#include "Form78.h"

#include "core/Impostazioni.h"
#include "methods/ambo_reale/motore/AmboReale.h"
#include "methods/stealth/motore/DialogoStealth.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QLocale>
#include <algorithm>

namespace karvel
{

Form78::Form78(const CartellaProgramma &cartella, QWidget *parent) : Form78(cartella, Metodo::AmboReale, parent)
{
}

Form78::Form78(const CartellaProgramma &cartella, Metodo metodo, QWidget *parent)
    : FinestraCorsa(
          cartella,
          [metodo](const CartellaProgramma &c) {
              // Fields i[1] and i[2] of the record give the two stealth addends; selezioneCasi
              // gives which cases are kept.
              const RecordOpzioni record = Impostazioni(c).leggi(RecordAmboReale);
              const auto [primo, secondo] = addendiStealth(record.i[1], record.i[2]);
              return std::make_shared<AmboReale>(varianteAmboReale(metodo), primo, secondo, selezioneCasi(record));
          },
          configurazioneCorsa(metodo, QString(), pannelloPrimiPerSpia()), parent, pannelloPrimiPerSpia())
{
}

std::optional<ParametriCorsa> Form78::leggiParametri()
{
    ParametriCorsa p;
    p.colpi = valoreArrotondato(comboColpi()->currentText());
    p.mesi = valoreArrotondato(comboMesi()->currentText());
    p.testoMesi = comboMesi()->currentText();
    p.separatoreDecimale = QLocale().decimalPoint().front();
    // Zero or negative colpi only move the focus back; a message is shown only above the maximum.
    if (p.colpi <= 0 || p.colpi > MassimoColpiCorsa) {
        if (p.colpi > MassimoColpiCorsa)
            avviso(this, QString(), QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpiCorsa));
        comboColpi()->setFocus();
        return std::nullopt;
    }
    // One month is refused without any notice. Other values outside 2..MassimoMesiAmboReale get
    // the message.
    if (p.mesi == 1)
        return std::nullopt;
    if (p.mesi < 2 || p.mesi > MassimoMesiAmboReale) {
        avviso(this, QString(), MessaggioMesiAmboReale);
        comboMesi()->setFocus();
        return std::nullopt;
    }
    // Checks the period against the archive and the month index, and shows the message that comes
    // back.
    if (const std::optional<QString> errore = controllaCorsa(p, *archivio(), indiceMesi())) {
        avviso(this, QString(), *errore);
        comboMesi()->setFocus();
        return std::nullopt;
    }
    return p;
}

Form71::Form71(const CartellaProgramma &cartella, QWidget *parent) : Form78(cartella, Metodo::AmboRealeDiametraleGemella, parent)
{
}

} // namespace karvel
