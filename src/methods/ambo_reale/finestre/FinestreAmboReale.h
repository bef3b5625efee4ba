#pragma once
// What the AMBO REALE area offers the program: its two windows.

namespace karvel
{

class RegistroFinestre;

// Form78 and Form71 in the window registry.
void registraFinestreAmboReale(RegistroFinestre &registro);

} // namespace karvel
