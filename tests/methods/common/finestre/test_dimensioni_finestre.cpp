// Every method window fits a 1366x768 screen (about 720 pixels of usable
// height, the caption bar included) as well as 1280x1024: its size when it
// opens and the least its layout needs, with the administrator's panel open.

#include "methods/SupportoMetodi.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/fantasma/finestre/Form72.h"
#include "methods/ombra/finestre/Form70.h"
#include "methods/ombra_ciclica/finestre/Form73.h"
#include "methods/somma/finestre/Form75.h"
#include "methods/stealth/finestre/Form76.h"
#include "methods/templare/finestre/Form77.h"
#include "methods/vento/finestre/Form66.h"

#include <gtest/gtest.h>
#include <memory>

using namespace karvel;

TEST(DimensioniFinestre, OgniFinestraDeiMetodiStaIn1366x768)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    t.scrivi(FileAmministratore, QByteArray()); // every button shown
    std::vector<std::unique_ptr<FinestraMetodo>> finestre;
    finestre.push_back(std::make_unique<Form70>(t.cartella()));
    finestre.push_back(std::make_unique<Form72>(t.cartella()));
    finestre.push_back(std::make_unique<Form73>(t.cartella()));
    finestre.push_back(std::make_unique<Form74>(t.cartella()));
    finestre.push_back(std::make_unique<Form75>(t.cartella()));
    finestre.push_back(std::make_unique<Form77>(t.cartella()));
    finestre.push_back(std::make_unique<Form66>(t.cartella()));
    for (const Metodo m : {Metodo::OmbraStealth, Metodo::AmboReale})
        finestre.push_back(std::make_unique<FinestraMetodo>(t.cartella(), configurazioneBase(m)));
    for (const auto &f : finestre) {
        f->show();
        const QString nome = f->objectName();
        EXPECT_LE(f->height(), 690) << nome.toStdString();
        EXPECT_LE(f->minimumSizeHint().height(), 690) << nome.toStdString();
        EXPECT_LE(f->width(), 1270) << nome.toStdString();
        EXPECT_LE(f->minimumSizeHint().width(), 1270) << nome.toStdString();
        // The administrator's panel of the work lists does not push it off the screen.
        f->Frame1Shadow()->show();
        EXPECT_LE(f->minimumSizeHint().height(), 690) << nome.toStdString() << " with its panel";
        EXPECT_LE(f->height(), 690) << nome.toStdString() << " with its panel";
    }
}
