/*
 * Keeps one function-local interceptor and passes each modal dialog to it when set, otherwise runs
 * exec().
 */
#include "Modale.h"

namespace karvel
{

namespace
{
Interceptore &interceptore()
{
    static Interceptore i;
    return i;
}
} // namespace

int mostraModale(QDialog &finestra)
{
    if (interceptore())
        return interceptore()(finestra);
    return finestra.exec();
}

void impostaInterceptore(Interceptore i)
{
    interceptore() = std::move(i);
}

} // namespace karvel
