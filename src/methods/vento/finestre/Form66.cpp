#include "Form66.h"

#include "methods/vento/motore/CorsaVento.h"

#include <QPushButton>

namespace karvel
{

namespace
{

// The tabs from left to right: STATISTICA GENERALE:, CASI CON AMBATA SORTITA,
// CASI CON AMBATA NON SORTITA.
ConfigurazioneFinestraMetodo configurazioneVento()
{
    ConfigurazioneFinestraMetodo c = configurazioneCorsa(Metodo::Vento, QString(), pannelloClassi());
    c.schede = {{3, QStringLiteral("STATISTICA GENERALE:"), true},
                {2, QStringLiteral("CASI CON AMBATA SORTITA"), true},
                {1, QStringLiteral("CASI CON AMBATA NON SORTITA"), true}};
    return c;
}

} // namespace

Form66::Form66(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraCorsa(
          cartella, [](const CartellaProgramma &) { return std::make_shared<vento::MetodoVento>(); }, configurazioneVento(),
          parent, pannelloClassi())
{
    Command1()->setDefault(true);
}

} // namespace karvel
