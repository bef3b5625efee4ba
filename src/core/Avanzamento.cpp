#include "Avanzamento.h"

namespace karvel
{

namespace
{

class AvanzamentoMuto final : public Avanzamento
{
public:
    void imposta(int, int) override {}
    bool interrotto() const override { return false; }

private:
    void entraInFase(int) override {}
};

} // namespace

Avanzamento &senzaAvanzamento()
{
    // Holds no state, so one serves every thread.
    static AvanzamentoMuto muto;
    return muto;
}

} // namespace karvel
