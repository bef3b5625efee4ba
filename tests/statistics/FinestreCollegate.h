#pragma once
// The statistics window tests without the windows of other areas.

#include "widgets/RegistroFinestre.h"

namespace karvel::test
{

// While it lives no window of another area is known to the statistics
// windows (their buttons stay disabled) except those a test registers; then
// the start-up state comes back.
class SenzaFinestreCollegate
{
public:
    SenzaFinestreCollegate()
    {
        for (Finestra f : {Finestra::Form83, Finestra::Form84, Finestra::Form88, Finestra::Form55, Finestra::Form02,
                           Finestra::Form20, Finestra::Form03})
            registroFinestre().registra(f, {});
    }
    ~SenzaFinestreCollegate() { registroFinestre().ripristinaPredefinite(); }
    SenzaFinestreCollegate(const SenzaFinestreCollegate &) = delete;
    SenzaFinestreCollegate &operator=(const SenzaFinestreCollegate &) = delete;
};

} // namespace karvel::test
