#pragma once
// The window tests on the real archive: a program folder holding it, the
// archive as the program reads it and the draws as the test reads them from
// the text itself.

#include "support/ArchivioRealeTesto.h"
#include "support/SupportoFinestre.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace karvel::test
{

class CartellaArchivioReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testo = numeriDaArchivioTesto(archivioReale());
        archivio = archivioRealeLetto();
        preparaCartella(t, archivio);
        n = static_cast<int>(archivio.size());
    }
    CartellaTemporanea t;
    Estrazioni archivio;
    std::vector<std::array<int, 55>> testo;
    int n = 0;
};

} // namespace karvel::test
