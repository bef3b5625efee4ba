#pragma once
// The progress a method's engine reports while it runs: step `valore` of
// `massimo`, called on the thread the engine runs on. A method window hands
// its run's Avanzamento to the engine through FinestraMetodo's progressoMetodo().

#include <functional>

namespace karvel
{

using ProgressoMetodo = std::function<void(int valore, int massimo)>;

} // namespace karvel
