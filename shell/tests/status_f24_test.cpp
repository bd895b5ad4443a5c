// The F24 periods to re-import: the delegation flags of the months, the messages for persons the
// delegation procedure does not know, and the shell's return object current again afterwards.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "base/resolver.h"
#include "isam/isam.h"
#include "records/descrittore.h"
#include "ret/tests/delega_prova.h"
#include "risposta_modale.h"
#include "sessione_fixture.h"
#include "status_f24.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

// The subjects' archive of the delegation procedure, with the given tax codes.
void PosaAnagraficaDeleghe(std::initializer_list<const char*> codici) {
    std::string errore;
    auto d = LeggiDescrittore("DESCRITTORE PROVA\nVERSIONE 1.0\nARCHIVIO 0 /usr/del/anadel 512\n"
                              "INDICE 0 0 anadel0 DUANATREC:0:1:0 DUANACOFIS:1:16:0\n"
                              "LAYOUT 0 PROVA 0 512\nCAMPO DUANATREC 0 0 1 1 0\nCAMPO DUANACOFIS 0 1 16 16 0\n",
                              errore);
    ASSERT_TRUE(d) << errore;
    auto percorso = suite::RisolviArchivio("/usr/del/anadel");
    ASSERT_TRUE(percorso);
    // The demo root may already have it (with its own demo subject).
    isam::Crea(*percorso, Pds::DefinizioneDa(*d, 0));
    FileIsam f;
    ASSERT_TRUE(f.Open("/usr/del/anadel", 3, 1, 0));
    Record r(std::make_shared<const Descrittore>(*d), 0);
    r.Attach(f);
    for (const char* cf : codici) {
        r.Clear();
        r.Field("DUANATREC").SetValue("A");
        r.Field("DUANACOFIS").SetValue(cf);
        ASSERT_EQ(r.Save(1), 0) << r.Iserrno();
    }
    f.Close();
}

// The month's delegation with its two flag bytes, stored raw (a flag byte is no text).
void Delega(int anno, int mese, char varie, char varie2 = ' ') { PosaDelegaProva(kRossi, anno, mese, varie, varie2); }

using Riga = frmStatusDisattivazioneF24::Riga;
using Tipo = frmStatusDisattivazioneF24::TipoRiga;

}  // namespace

class StatusF24 : public SessioneRossi {
protected:
    // The dialog as the chooser's link fills it for the open individual return.
    std::unique_ptr<frmStatusDisattivazioneF24> Dialogo() {
        auto d = std::make_unique<frmStatusDisattivazioneF24>(f_);
        d->pbCodicefiscale = kRossi;
        d->pbProcedura = "QOV";
        d->nAnnoContabile = 2023;
        d->m_oContenitore = f_->m_ClMdi.get();
        return d;
    }
    // ROSSI has the company code 7 in the shared register.
    static std::string Testata() { return " Dichiarante  0007 - ROSSI MARIO"; }
};

TEST_F(StatusF24, GiugnoConRateCciaaEImu) {
    PosaAnagraficaDeleghe({kRossi});
    Delega(2023, 6, static_cast<char>(0x01 | 0x10 | 0x02));
    auto d = Dialogo();
    d->Form_Load();
    ASSERT_EQ(d->Righe().size(), 1u);
    EXPECT_EQ(d->Righe()[0].tipo, Tipo::Dati);
    EXPECT_EQ(d->Righe()[0].mese, "Giugno");
    EXPECT_EQ(d->Righe()[0].tipologia, "Rate, CCIAA, IMU Giugno");
    EXPECT_EQ(d->KelGrid1()->item(0, 1)->text().toStdString(), "Rate, CCIAA, IMU Giugno");
    // The dialog's own return object is gone; the shell's is current again.
    EXPECT_EQ(Dichiarazione::Corrente(), f_->Dichiarazione);
    d->show();
    Fotografa(*d, "frmStatusDisattivazioneF24.png");
}

TEST_F(StatusF24, MesiPrimaDiGiugnoEDicembre) {
    PosaAnagraficaDeleghe({kRossi});
    // Months 1..5 count only from June on for instalments; December with 0x04|0x02|0x80 from
    // 2017 on has no VAT advance.
    Delega(2023, 3, 0x01);
    Delega(2023, 12, static_cast<char>(0x04 | 0x02 | 0x80));
    Delega(2023, 11, ' ', 0x08);
    auto d = Dialogo();
    d->Form_Load();
    ASSERT_EQ(d->Righe().size(), 2u);
    EXPECT_EQ(d->Righe()[0].mese, "Novembre");
    EXPECT_EQ(d->Righe()[0].tipologia, "II Acconti");
    EXPECT_EQ(d->Righe()[1].mese, "Dicembre");
    EXPECT_EQ(d->Righe()[1].tipologia, "IMU/IMIS Dicembre, Saldo TASI");
}

TEST_F(StatusF24, SoloMesiPrimaDiGiugnoDannoIlMessaggioDelDichiarante) {
    PosaAnagraficaDeleghe({kRossi});
    Delega(2023, 2, 0x01);
    auto d = Dialogo();
    d->Form_Load();
    ASSERT_EQ(d->Righe().size(), 2u);
    EXPECT_EQ(d->Righe()[0].tipo, Tipo::Testata);
    EXPECT_EQ(d->Righe()[0].testata, Testata());
    EXPECT_EQ(d->Righe()[1].tipologia,
              "Esistono periodi per i quali è necessario effettuare l'elaborazione dalla procedura delega F24");
}

TEST_F(StatusF24, UnaPersonaIgnotaAlleDelegheHaIlSuoMessaggio) {
    // Known to the delegation procedure: somebody else only; then no archive at all.
    for (bool archivio : {true, false}) {
        SCOPED_TRACE(archivio);
        if (archivio) PosaAnagraficaDeleghe({"BNCLGU70B02F205X"});
        Delega(2023, 6, 0x01);
        auto d = Dialogo();
        d->Form_Load();
        ASSERT_EQ(d->Righe().size(), 2u);
        EXPECT_EQ(d->Righe()[0].testata, Testata());
        EXPECT_EQ(d->Righe()[1].mese, "");
        EXPECT_EQ(d->Righe()[1].tipologia, "Non esistono elaborazioni in delega per questo contribuente");
        EXPECT_EQ(Dichiarazione::Corrente(), f_->Dichiarazione);
        if (archivio) {
            d->show();
            Fotografa(*d, "frmStatusDisattivazioneF24_ignoto.png");
            auto p = suite::RisolviArchivio("/usr/del/anadel");
            ASSERT_TRUE(p);
            isam::RilasciaFile(*p);
            isam::Elimina("/usr/del/anadel");
        }
    }
}

TEST_F(StatusF24, UnaPersonaFuoriDalRegistroNonHaRighe) {
    auto d = Dialogo();
    d->pbCodicefiscale = "ZZZZZZ00Z00Z000Z";
    d->Form_Load();
    EXPECT_TRUE(d->Righe().empty());
}

TEST_F(StatusF24, IlCollegamentoApreIlDialogo) {
    PosaAnagraficaDeleghe({kRossi});
    Delega(2023, 6, 0x10);
    std::vector<std::string> righe;
    RispostaModale risposta([&](QDialog& dlg) {
        if (auto* s = qobject_cast<frmStatusDisattivazioneF24*>(&dlg))
            for (const Riga& r : s->Righe()) righe.push_back(r.mese + "|" + r.tipologia);
        dlg.reject();
    });
    f_->sq_InfoLinkClick("U_DELEGA_DA_ELAB");
    EXPECT_EQ(risposta.titoli, std::vector<std::string>{"Scadenze da rielaborare"});
    EXPECT_EQ(righe, std::vector<std::string>{"Giugno|CCIAA"});
    EXPECT_EQ(Dichiarazione::Corrente(), f_->Dichiarazione);
}

TEST_F(StatusF24, IlDichiaranteDimostrativoDelleDelegheHaDueMesi) {
    // The demo root's VERDI GIUSEPPE is known to the delegation procedure, with June and December
    // of the return year to import again.
    auto d = Dialogo();
    d->pbCodicefiscale = "VRDGPP75M10L219I";
    d->nAnnoContabile = rilascio::AnnoDichiarazione;
    d->Form_Load();
    std::vector<std::string> righe;
    for (const Riga& r : d->Righe()) righe.push_back(r.mese + "|" + r.tipologia);
    EXPECT_EQ(righe, (std::vector<std::string>{"Giugno|Rate, CCIAA, IMU Giugno", "Dicembre|IMU/IMIS Dicembre"}));
    d->show();
    Fotografa(*d, "frmStatusDisattivazioneF24_demo.png");
}
