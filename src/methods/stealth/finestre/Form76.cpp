/*
 * Builds the STEALTH windows on top of FinestraCorsa. The engine factory reads the method's
 * settings record at each run for the two addends and takes the spy number from the window at that
 * moment. leggiParametri checks the combos before a run and, on a rejection, warns and moves focus
 * to the field.
 */
#include "Form76.h"

#include "core/Impostazioni.h"
#include "methods/stealth/motore/OmbraStealth.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QLocale>
#include <algorithm>

namespace karvel
{

namespace
{

ParametriStealth parametriFinestra(const FinestraMetodo &f)
{
    ParametriStealth p;
    // The numbers are rounded from the combos' text. The months text is also kept as typed, for
    // ParametriCorsa.
    p.colpi = valoreArrotondato(f.comboColpi()->currentText());
    p.spia = valoreArrotondato(f.comboSpia()->currentText());
    p.mesi = valoreArrotondato(f.comboMesi()->currentText());
    p.testoMesi = f.comboMesi()->currentText();
    return p;
}

} // namespace

Form76::Form76(const CartellaProgramma &cartella, QWidget *parent) : Form76(cartella, Metodo::OmbraStealth, parent)
{
}

Form76::Form76(const CartellaProgramma &cartella, Metodo metodo, QWidget *parent)
    : FinestraCorsa(
          cartella,
          [this, metodo](const CartellaProgramma &c) {
              const RecordOpzioni record = Impostazioni(c).leggi(descrizioneMetodo(metodo).recordParametri);
              // Fields 1 and 2 of the record hold the two addends.
              const auto [primo, secondo] = addendiStealth(record.i[1], record.i[2]);
              return std::make_shared<OmbraStealth>(varianteStealth(metodo), parametriFinestra(*this).spia, primo, secondo);
          },
          configurazioneCorsa(metodo, QString(), pannelloSpia()), parent, pannelloSpia())
{
}

std::optional<ParametriCorsa> Form76::leggiParametri()
{
    const ParametriStealth p = parametriFinestra(*this);
    // The months index is passed with the values so the check can judge the months choice.
    const std::optional<RifiutoStealth> rifiuto = controllaParametriStealth(p, indiceMesi());
    if (!rifiuto) {
        ParametriCorsa c;
        c.mesi = p.mesi;
        c.colpi = p.colpi;
        c.testoMesi = p.testoMesi;
        // The decimal separator follows the locale in effect when the run starts.
        c.separatoreDecimale = QLocale().decimalPoint().front();
        return c;
    }
    // A rejection may carry no message and only move the focus.
    if (!rifiuto->messaggio.isEmpty())
        avviso(this, QString(), rifiuto->messaggio);
    if (rifiuto->focus) {
        QComboBox *box = rifiuto->campo == CampoStealth::Colpi  ? comboColpi()
                         : rifiuto->campo == CampoStealth::Spia ? comboSpia()
                                                                : comboMesi();
        box->setFocus();
    }
    return std::nullopt;
}

// Form79 differs only in its method, which selects both the settings record and the engine
// variant.
Form79::Form79(const CartellaProgramma &cartella, QWidget *parent) : Form76(cartella, Metodo::StealthDiametraleGemella, parent)
{
}

} // namespace karvel
