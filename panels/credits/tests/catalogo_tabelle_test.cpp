// The whole credit catalogue of every model, every row and every field, with the F24-use rows
// each row registers, written out as text and compared with the text kept beside this test.
// Any change to a table shows up here as a changed line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/catalogo.h"
#include "ret/childapp.h"

namespace {

class CatalogoTabelle : public RitornoProva {
protected:
    void TearDown() override {
        sbRilasciaStatoRU();
        RitornoProva::TearDown();
    }
};

void ScriviRiga(std::ostream& o, const cCodiceCredito& r) {
    o << "CC " << r.sCodiceCredito << " sez " << r.nSezione << " anni " << r.nAnnoInizio << '-'
      << r.nAnnoFine << " nc " << r.nAnnoNonCoincidente << " flag " << r.nfPrecedenteDich
      << r.nfRicevuto << r.nfConcessoNelPeriodo << r.nfConcessoDiCui1 << ' ' << r.nfConcessoDiCui2
      << r.nfConcessoDiCuiB2 << r.nfConcessoDiCuiC2 << r.nfConcessoDiCuiD2 << r.nfConcessoDiCuiE2
      << ' ' << r.nfCompAnnoCor << r.nfCompPImposta << ' ' << r.nfRitenute << r.nfIVA
      << r.nfImposta << r.nfSostitutiva << r.nfIRAP << ' ' << r.nfRiversato << r.nfCeduto1
      << r.nfCeduto2 << r.nfTrasferito << r.nfRimborso << r.nfResiduo << " tributo "
      << r.nCodiceTributo << " rate " << r.nAnnoInizioRateizzazione << '-'
      << r.nAnnoFineRateizzazione << '/' << r.nRate << " eccedenza " << r.nAnnoInizioEccedenza
      << '-' << r.nAnnoFineEccedenza << " \"" << r.sDescrizioneCredito << "\"\n";
}

void ScriviUtilizzo(std::ostream& o, const cRigaUtilizzoF24& u) {
    o << "F24 " << u.nOrdine << ' ' << u.nIndice << ' ' << u.sCodiceTributo << " ["
      << u.sCampiResiduo << "] [" << u.sCampiUtilizzo << "] pag " << u.nAnnoPagamentoDa << '-'
      << u.nAnnoPagamentoA << " rif " << u.nAnnoRiferimentoDa << '-' << u.nAnnoRiferimentoA << ' '
      << u.sTipo << " \"" << u.sDescrizione << "\" ult "
      << (u.nUlteriore ? std::to_string(*u.nUlteriore) : "-") << " [" << u.sChiave << '|'
      << u.sCampoDisplay << '|' << u.sCampoInput << '|' << u.sTipiUlteriori << "] " << u.nFlag
      << '\n';
}

TEST_F(CatalogoTabelle, OgniModelloDaLaStessaTabella) {
    const struct {
        const char* chiave;
        const char* tipo;
    } modelli[] = {{"740", ""}, {"750", ""}, {"760", "C"}, {"760", "E"}};
    std::ostringstream testo;
    // Two reference years, so that a year written as a number where the table means "the
    // reference year" (or the other way round) changes the text.
    for (int anno : {2023, 2025})
        for (const auto& m : modelli) {
            Dichiarazione* d = Apri(m.chiave, m.tipo);
            nAnnoRiferimentoRU = anno;
            ChildApp child;
            sbInizializzaCatalogoCrediti(d, &child);
            ASSERT_TRUE(oCatalogoCrediti);
            ASSERT_TRUE(oUtilizziF24);
            testo << "== " << m.chiave << m.tipo << ' ' << anno << '\n';
            for (const auto& r : *oCatalogoCrediti) ScriviRiga(testo, *r);
            for (const auto& u : oUtilizziF24->Righe()) ScriviUtilizzo(testo, *u);
        }

    // The sources sit above the data folder.
    const auto atteso = std::filesystem::path(REDDITI_DATA_DIR).parent_path() / "panels" / "credits" /
                        "tests" / "catalogo_atteso.txt";
    std::ifstream f(atteso, std::ios::binary);
    const std::string letto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (letto != testo.str()) {
        const auto ottenuto = std::filesystem::temp_directory_path() / "catalogo_ottenuto.txt";
        std::ofstream(ottenuto, std::ios::binary) << testo.str();
        FAIL() << "the catalogue differs from " << atteso << "; what was built is in " << ottenuto;
    }
}

}  // namespace
