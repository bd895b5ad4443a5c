// The after-field rules of the IVS calculation record, characterised whole
// (engines/tests/caratterizzazione.h): quadro IVS opened for each demo declarant, its record
// filled with generated values in a few variants (holder or collaborator, manual or not, a new
// or a stored record, in category-change mode or not), and every case code of the rules run on
// the fields it tests with values and answers that vary: the record, the answer, the engine's
// state and the boxes shown are the ones the rules gave when this test was made.
#include "base/clock.h"
#include "engines/tests/caratterizzazione.h"
#include "sezioni_fixture.h"

namespace {

using namespace caratterizzazione;

const char* const kDichiarantiDemo[] = {"RSSMRA80A01H501U", "BNCLRA82C45F205Z", "VRDGPP75M10L219I",
                                        "NREFNC68T52A944Y", "GLLLCU90E15D612E"};

// The codes with a rule, and a few without one.
const int kCasi[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 20, 21, 22, 25, 30, 31, 32, 33,
                     35, 36, 37, 40, 41, 43, 44, 45, 47, 49, 50, 51, 53, 55, 60, 61, 65, 66, 67, 70, 80,
                     81, 82, 83, 84, 85, 89, 90, 91, 99, 100, 120, 121, 122, 130, 140, 151, 160, 170, 221,
                     230, 240, 299};

// The fields the rules test, and one they do not name.
const int kCampi[] = {ivs::Posizione, ivs::Manuale, ivs::PeriodoA, ivs::AccontiA, ivs::PrimoAccontoDovuto,
                      ivs::SecondoAccontoDovuto, ivs::RedditoSaldoManuale, ivs::RedditoAccontiManuale,
                      ivs::Riduzione35Saldo, ivs::Riduzione50Saldo, ivs::Riduzione50Acconti, ivs::Mesi50,
                      ivs::MesiF2_50, ivs::Compie21Acconti, ivs::Manuale1968, ivs::MaternitaManuale,
                      ivs::RedditoSaldo, ivs::MesiOrd, ivs::MesiF2Ord, ivs::MesiU21, ivs::MesiF2U21,
                      ivs::MinimaleNonDovuto, ivs::MesiAcc50, ivs::MesiAccOrd, ivs::MesiAccU21,
                      ivs::MesiAccF2_50, ivs::MesiAccF2Ord, ivs::MesiAccF2U21, ivs::CodiceFiscaleTitolare,
                      ivs::Categoria, ivs::SedeInps, ivs::RedditoRF};

class CaratterizzazioneIVS : public RadiceSezioni {
protected:
    void SetUp() override {
        suite::FissaOrologio(suite::DataOra{2023, 5, 15, 10, 0, 0});
        RadiceSezioni::SetUp();
    }
    void TearDown() override {
        RadiceSezioni::TearDown();
        suite::FissaOrologio(std::nullopt);
    }

    // The value typed into the field before its rule runs, by the field's type in the layout.
    static void Valore(Generatore& g, char* r, const CampoDescrittore* c, int campo) {
        if (c && c->tipo == TipoIntero) {
            stint(g.Tra(0, 14), r + campo);
        } else if (c && c->tipo == TipoImporto) {
            cfstore(TestoImporto(g, c->decimali).c_str(), r, campo, c->dimensione, 5, c->cifre, c->decimali);
        } else if (campo == ivs::CodiceFiscaleTitolare) {
            std::memcpy(r + campo, g.Su(1, 2) ? kDichiarantiDemo[g.Fino(5)] : "                ", 16);
        } else if (campo == ivs::SedeInps) {
            static const char* const sedi[] = {"    ", "0100", "7777"};
            std::memcpy(r + campo, g.Uno(sedi), 4);
        } else {
            static const char valori[] = {' ', 'X', 'S', 'N', 'T', 'C', '2', '3'};
            r[campo] = g.Uno(valori);
        }
    }
};

TEST_F(CaratterizzazioneIVS, LeRegoleDopoIlCampoDannoGliStessiRecord) {
    Confronto confronto("engines/sections/tests/dati/ivs_dopo_campo.txt");
    // What each code gave, over every variant.
    std::map<int, caratterizzazione::Impronta> esiti;
    for (int variante = 0; variante < 12; ++variante) {
        const char* cf = kDichiarantiDemo[variante % 5];
        SCOPED_TRACE(std::string(cf) + " variante " + std::to_string(variante));
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(cf, codice));
        MotoreForm& m = Apri("740_IVS");
        ASSERT_TRUE(m.Aperto());
        Generatore gv(static_cast<uint64_t>(variante + 1));
        // The variant's record and state, which every rule starts from.
        std::string record(m.Record(), static_cast<size_t>(m.LunghezzaRecord()));
        RiempiCampi(record.data(), ivs::LunghezzaRecord, m.Layout()->campi, gv, ivs::LunghezzaChiave);
        static const char posizioni[] = {'T', 'C', ' '};
        record[ivs::Posizione] = posizioni[variante % 3];
        record[ivs::Manuale] = (variante / 3) % 2 ? 'S' : 'N';
        man03::S().bVariazioneCategoria = variante % 4 == 3;
        man03::C().bRecordEsistente = (variante / 6) % 2 ? m.Record() : nullptr;
        const auto stato = std::make_unique<man03::StatoIVS>(man03::S());
        const auto contesto = std::make_unique<man03::Contesto>(man03::C());
        for (int caso : kCasi) {
            Generatore g(static_cast<uint64_t>(variante * 1000 + caso + 7));
            caratterizzazione::Impronta& impronta = esiti[caso];
            std::string tutto;
            tutto += "variante " + std::to_string(variante) + "\n";
            for (int campo : kCampi) {
                man03::S() = *stato;
                man03::C() = *contesto;
                std::string r = record;
                const CampoDescrittore* c = nullptr;
                for (const auto& f : m.Layout()->campi)
                    if (f.offset == campo) c = &f;
                Valore(g, r.data(), c, campo);
                messaggi_->Pulisci();
                messaggi_->Accoda(g.Su(1, 2) ? suite::vbYes : suite::vbNo);
                const int esito = man03::fnDopoCampoIVS(r.data(), campo, caso);
                tutto += std::to_string(campo) + "=" + std::to_string(esito) + "\n" + r;
                const man03::StatoIVS& s = man03::S();
                tutto += std::to_string(s.bAliquotaUnicaSaldo) + "|" + std::to_string(s.bAliquotaUnicaAcconti) +
                         "|" + std::string(s.tabella, sizeof s.tabella) + "\n";
                for (const auto& x : messaggi_->Mostrati())
                    tutto += x.testo + "|" + std::to_string(static_cast<int>(x.icona)) + "\n";
                impronta.Aggiungi(tutto);
                tutto.clear();
            }
        }
        man03::S() = *stato;
        man03::C() = *contesto;
    }
    for (const auto& [caso, impronta] : esiti) confronto.RegistraImpronta("caso" + std::to_string(caso), "varianti", impronta);
    confronto.Verifica("IVS: fnDopoCampoIVS over generated records of the demo declarants");
}

}  // namespace
