#include "Avanzamento.h"

namespace karvel
{

namespace
{

class Nessuno final : public Avanzamento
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
    static Nessuno nessuno;
    return nessuno;
}

} // namespace karvel
