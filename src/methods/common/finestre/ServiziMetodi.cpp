/*
 * Keeps a single process-wide set of method service openers, which impostaServiziMetodi replaces
 * whole and serviziMetodi returns by reference.
 */
#include "ServiziMetodi.h"

namespace karvel
{

namespace
{
ServiziMetodi &registrati()
{
    static ServiziMetodi servizi;
    return servizi;
}
} // namespace

void impostaServiziMetodi(ServiziMetodi servizi)
{
    registrati() = std::move(servizi);
}

const ServiziMetodi &serviziMetodi()
{
    return registrati();
}

} // namespace karvel
