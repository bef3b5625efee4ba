#pragma once
// The progress of a long piece of work, and the request to stop it: every
// engine that may run for long takes an Avanzamento & and tells it its steps
// (step `valore` of `massimo`) and the phases it enters, and looks at
// interrotto() where it can stop. The caller decides what is shown: the
// widget kit's run off the interface thread (EsecuzioneLunga) hands its
// own; a window that runs the work in place, a test or a benchmark passes
// an AvanzamentoFunzioni, and a caller that does not listen passes
// senzaAvanzamento().
//
// The calls come on the thread the work runs on.

#include <functional>
#include <type_traits>
#include <utility>

namespace karvel
{

class Avanzamento
{
public:
    virtual ~Avanzamento() = default;

    // Step `valore` of `massimo` is done.
    virtual void imposta(int valore, int massimo) = 0;
    // The work enters phase `fase`: a value of the engine's own list of
    // phases (an enumeration, or the step numbers it documents).
    template <typename Fase> void impostaFase(Fase fase)
    {
        static_assert(std::is_enum_v<Fase> || std::is_integral_v<Fase>);
        entraInFase(static_cast<int>(fase));
    }
    // Whether the caller asked the work to stop.
    virtual bool interrotto() const = 0;

protected:
    Avanzamento() = default;
    Avanzamento(const Avanzamento &) = default;
    Avanzamento &operator=(const Avanzamento &) = default;

    virtual void entraInFase(int fase) = 0;
};

// Nobody listens and nobody stops the work.
Avanzamento &senzaAvanzamento();

// Passes the steps and the phases to two functions (either may be empty);
// the work is never asked to stop.
class AvanzamentoFunzioni final : public Avanzamento
{
public:
    template <typename Passo, typename = std::enable_if_t<std::is_invocable_v<Passo &, int, int>>>
    explicit AvanzamentoFunzioni(Passo passo, std::function<void(int)> fase = {})
        : passo_(std::move(passo)), fase_(std::move(fase))
    {
    }
    // Only the phases.
    explicit AvanzamentoFunzioni(std::function<void(int)> fase) : fase_(std::move(fase)) {}

    void imposta(int valore, int massimo) override
    {
        if (passo_)
            passo_(valore, massimo);
    }
    bool interrotto() const override { return false; }

private:
    void entraInFase(int fase) override
    {
        if (fase_)
            fase_(fase);
    }

    std::function<void(int, int)> passo_;
    std::function<void(int)> fase_;
};

} // namespace karvel
