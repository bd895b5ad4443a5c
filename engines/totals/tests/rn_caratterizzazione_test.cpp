// The RN computation and its gathering, characterised whole (engines/tests/caratterizzazione.h):
// for the demo declarants of a laid root, for a table of declarants whose quadri hold generated
// records, and for the computation alone over generated records in every mode, every record the
// library writes (the two pairs of quadro RN, its work records, the caller's record, the log and
// the boxes shown) is the one the library wrote when this test was made.
#include <QWidget>

#include "base/clock.h"
#include "engines/campi/di.h"
#include "engines/campi/ru.h"
#include "engines/tests/caratterizzazione.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_trasparenza.h"
#include "engines/totals/kelrd4qrn02.h"
#include "engines/totals/rn_interno.h"
#include "radice_posata.h"
#include "ret/motore.h"
#include "services/kelmessaggi.h"

namespace {

using namespace caratterizzazione;
namespace fs = std::filesystem;

const char* const kDichiarantiDemo[] = {"RSSMRA80A01H501U", "BNCLRA82C45F205Z", "VRDGPP75M10L219I",
                                        "NREFNC68T52A944Y", "GLLLCU90E15D612E"};

const Tracciati& TracciatiSpediti() {
    static const Tracciati t(fs::path(REDDITI_DATA_DIR) / "descriptors");
    return t;
}

// The layouts of the RN environment: the work buffer, the totals of the other quadri, the
// expenses record, the family record and the CR record.
const LayoutDescrittore& LayoutRN(int n) {
    static const Descrittore d = [] {
        std::string errore;
        auto x = CaricaDescrittore(fs::path(REDDITI_DATA_DIR) / "descriptors" / "rd4qrn01.x", errore);
        if (!x) throw std::runtime_error(errore);
        return *x;
    }();
    return *d.Layout(n);
}

class CaratterizzazioneRN : public posata::RadicePosata {
protected:
    void SetUp() override {
        suite::FissaOrologio(suite::DataOra{2023, 5, 15, 10, 0, 0});
        RadicePosata::SetUp();
    }
    void TearDown() override {
        RadicePosata::TearDown();
        suite::FissaOrologio(std::nullopt);
    }

    void ApriDichiarante(const char* cf) {
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(cf, codice)) << cf;
        cf_ = cf;
        messaggi_->Pulisci();
    }

    // What the library holds after a computation: its work records and state blocks, one after
    // another (the pointers left out).
    static void RegistraStato(Confronto& c, const std::string& caso) {
        const rn::Stato& s = rn::S();
        std::string tutto(s.RecAltriQuadri, sizeof s.RecAltriQuadri);
        Blocco(tutto, s.b);
        tutto.append(s.RecRNOrdinario, sizeof s.RecRNOrdinario);
        tutto.append(s.RecRNZfu, sizeof s.RecRNZfu);
        tutto.append(s.AltriSecondoPassaggio, sizeof s.AltriSecondoPassaggio);
        Blocco(tutto, s.bSecondo);
        tutto.append(s.RedditoRiferimento, sizeof s.RedditoRiferimento);
        tutto.append(s.ImpostaRideterminata, sizeof s.ImpostaRideterminata);
        tutto += std::to_string(s.nIndicatoreTrattamento) + "|" + std::to_string(s.bSecondoPassaggio) + "|" +
                 std::to_string(s.bRecordPresente) + "|" + std::to_string(s.nAnnoRN);
        c.Registra(caso, "Stato", tutto);
    }
    static void Blocco(std::string& tutto, const rn::BloccoStato& b) {
        for (const char* area : {b.RecCreditiRN, b.CopiaPrimaCoppia, b.RecOneri, b.RecOneriCampione, b.RecFamiliari,
                                 b.RecTabellaIrpef, b.RecTabellaAcconti, b.RecRNApertura, b.Messaggio})
            tutto.append(area, rn::AreaStato);
        tutto.append(reinterpret_cast<const char*>(b.interi), sizeof b.interi);
    }
    void RegistraMessaggi(Confronto& c, const std::string& caso) {
        std::string log;
        for (const auto& v : suite::VociLog()) log += std::to_string(v.livello) + "|" + v.testo + "|" + v.campo + "\n";
        c.Registra(caso, "Log", log);
        std::string box;
        for (const auto& m : messaggi_->Mostrati())
            box += m.titolo + "|" + m.testo + "|" + std::to_string(static_cast<int>(m.pulsanti)) + "|" +
                   std::to_string(static_cast<int>(m.icona)) + "\n";
        c.Registra(caso, "Messaggi", box);
        messaggi_->Pulisci();
    }

    // Quadro RN opened in the form engine: the two passes over the gathered quadri.
    void AperturaRN(Confronto& c, const std::string& caso) {
        MotoreForm m(TabellaHookRN());
        ASSERT_TRUE(m.Apri("740_RN", {}, rn::LunghezzaBufferRN)) << m.Errore();
        c.Registra(caso, "RN.primo", m.Record(), static_cast<size_t>(m.LunghezzaRecord()));
        c.Registra(caso, "RN.secondo", m.Secondo(), static_cast<size_t>(m.LunghezzaRecord()));
        RegistraStato(c, caso);
        RegistraMessaggi(c, caso);
        m.Chiudi();
    }
    // RN computed on behalf of another quadro, with its record.
    void CalcoloPerQuadro(Confronto& c, const std::string& caso, const char* quadro) {
        dich_->QuadroAttivo(quadro);
        WsbSettaAmbienteRd4qrn02();
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
        std::string rec(rn::LunghezzaRecordOneri, ' ');
        rec[0] = 'A';
        rec.replace(1, 16, cf_);
        const int flag = WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data());
        c.Registra(caso, "lavoro", lavoro);
        c.Registra(caso, "chiamante", rec);
        c.Registra(caso, "esito", std::to_string(flag));
        RegistraStato(c, caso);
        RegistraMessaggi(c, caso);
        dich_->QuadroAttivo("");
    }

    std::string cf_;
};

TEST_F(CaratterizzazioneRN, IDichiarantiDimostrativiDannoGliStessiRecord) {
    Confronto c("engines/totals/tests/dati/rn_dimostrativi.txt");
    for (const char* cf : kDichiarantiDemo) {
        SCOPED_TRACE(cf);
        ApriDichiarante(cf);
        AperturaRN(c, std::string(cf) + ".apertura");
        CalcoloPerQuadro(c, std::string(cf) + ".RP", "740_RP");
        CalcoloPerQuadro(c, std::string(cf) + ".RC", "740_RC");
    }
    c.Verifica("RN: the demo declarants of a laid root");
}

// ---- the gathering over generated quadri ----------------------------------------------------

// A record of an archive that the gathering reads: its key bytes, where its own fields begin.
struct Scritto {
    std::string archivio;
    std::string chiave;
    int campiDa;
};

std::string Chiave(char tipo, const std::string& cf) { return std::string(1, tipo) + cf; }
std::string Intero(int n) {
    std::string s(2, '\0');
    stint(n, s.data());
    return s;
}
std::string Sezione(char tipo, const std::string& cf, char sez, int modulo) {
    return Chiave(tipo, cf) + sez + Intero(modulo);
}

// The records of one generated declarant: the keys the gathering reads, with a few more modules.
std::vector<Scritto> RecordGenerati(Generatore& g, const std::string& cf) {
    std::vector<Scritto> v;
    auto quadro = [&](const char* a, char sez, int modulo) { v.push_back({a, Sezione('A', cf, sez, modulo), 20}); };
    auto moduli = [&](const char* a, char sez, int primo) {
        for (int k = 0, n = g.Tra(0, 3); k < n; ++k) quadro(a, sez, primo + k);
    };
    quadro("/usr/diz4/qrq", '1', 0);
    for (char s : {'1', '3', '4', '5'}) quadro("/usr/diz4/qu", s, s == '1' ? g.Tra(0, 1) : 1);
    moduli("/usr/diz4/qu", '1', 2);
    moduli("/usr/diz4/qu", 'E', 0);
    if (g.Su(1, 2)) v.push_back({"/usr/diz4/qu", Sezione('A', cf, '2', 0), 20});
    for (const char* a : {"/usr/diz4/qa", "/usr/diz4/qb"}) v.push_back({a, Chiave('X', cf) + Intero(0), 19});
    moduli("/usr/diz4/qc", '1', 1);
    quadro("/usr/diz4/qc", '2', 1);
    quadro("/usr/diz4/qc", '3', 1);
    quadro("/usr/diz4/qe", '1', 1);
    quadro("/usr/diz4/qce", '6', 1);
    moduli("/usr/diz4/qce", '1', 1);
    moduli("/usr/diz4/qce", '5', 1);
    quadro("/usr/diz4/qtr", 'A', 1);
    for (int k = 0, n = g.Tra(1, 4); k < n; ++k) quadro("/usr/diz4/qdi", static_cast<char>('1' + k), 1);
    quadro("/usr/diz4/qf", '1', 1);
    quadro("/usr/diz4/qg", '1', 1);
    moduli("/usr/diz4/qh", '1', 1);
    moduli("/usr/diz4/qh", '3', 1);
    quadro("/usr/diz4/qh", '2', 9999);
    for (char s : {'2', '3', '4', '6', '8'}) {
        const int n = s == '2' ? 1 : g.Tra(1, 3);
        for (int k = 0; k < n; ++k)
            v.push_back({"/usr/diz4/qfc", Chiave('B', cf) + s + Intero(s == '2' ? 1 : 0) + Intero(1 + k), 22});
    }
    quadro("/usr/diz4/qcm", '1', 1);
    moduli("/usr/diz4/qcm", '2', 1);
    quadro("/usr/diz4/qt", '1', 1);
    moduli("/usr/diz4/qt", '5', 1);
    // Quadro TR of the companies the declarant takes part in: found by the declarant's code at 23.
    for (int k = 0, n = g.Tra(0, 2); k < n; ++k) {
        std::string societa = "0123456789" + std::to_string(10 + k) + "0000";
        v.push_back({"/usr/diz4/qtrasp", Sezione('A', societa.substr(0, 16), '1', 1), 20});
    }
    for (char s : {'1', '2', '3'}) quadro("/usr/diz4/ql", s, 0);
    for (char t : {'B', 'D', 'E', 'F', 'G', 'H', 'I'})
        if (t == 'B' || g.Su(1, 3)) v.push_back({"/usr/diz4/qi1", Chiave(t, cf) + Intero(1) + Intero(g.Tra(0, 1)), 21});
    quadro("/usr/diz4/qa1", '1', 1);
    moduli("/usr/diz4/qm", '7', 1);
    quadro("/usr/diz4/qm", '2', 1);
    v.push_back({"/usr/diz4/qlc", Chiave('A', cf) + "  " + Intero(0), 21});
    // Quadro RP: the main record and rows of the kinds the gathering and the rents read.
    v.push_back({"/usr/diz4/qp", Chiave('A', cf) + Intero(1) + Intero(0) + "M", 22});
    for (char t : {'Q', 'N', '%', 'w', 'k', 'x', 'g', 'h', 'y'})
        for (int k = 0, n = g.Tra(0, 2); k < n; ++k)
            v.push_back({"/usr/diz4/qp", Chiave('A', cf) + Intero(k) + Intero(0) + t, 22});
    for (char t : {'F', 'G'}) v.push_back({"/usr/diz4/qfam", Chiave(t, cf), 17});
    v.push_back({"/usr/diz4/qs1", Chiave('A', cf) + Intero(1) + Intero(1) + Intero(0), 23});
    for (char s : {'E', 'C', 'D', 'F'}) moduli("/usr/diz4/qs", s, s == 'E' ? 0 : 1);
    quadro("/usr/diz4/qs", 'A', 1);
    quadro("/usr/diz4/qs", 'P', 1);
    for (char s : {'H', 'M'}) v.push_back({"/usr/diz4/qs", Sezione('T', cf, s, 1), 20});
    for (char t : {'L', 'l', 'M', 'N', 'O', 'P', 'Q', 'R', 'S'})
        if (g.Su(2, 3)) v.push_back({"/usr/diz4/qrxve", Chiave(t, cf), 17});
    return v;
}

// The bytes that the gathering compares as codes, laid as the quadri hold them.
void Codici(Generatore& g, const Scritto& s, std::string& r, const std::string& cf) {
    if (s.archivio == "/usr/diz4/qu" && s.chiave[17] == '1') {
        static const char* const codici[] = {"17", "20", "H1", "H8", "H9", "I2", "M1", "N9", "85", "62", "99"};
        r.replace(quadri::ru::Codice, 2, g.Uno(codici));
    } else if (s.archivio == "/usr/diz4/qdi") {
        static const char* const tributi[] = {"4001", "1683", "1001"};
        r.replace(quadri::di::CodiceTributo, 4, g.Uno(tributi));
    } else if (s.archivio == "/usr/diz4/qtrasp") {
        r.replace(rn::trasparenza::CodiceFiscaleSocio, 16, cf);
        r[rn::trasparenza::TRASPFLAG0347] = g.Su(2, 3) ? 'X' : ' ';
    }
}

class CaratterizzazioneRaccoltaRN : public CaratterizzazioneRN {
protected:
    // Writes the records (fields generated from a layout of their archive) in one batch.
    void Scrivi(Generatore& g, const std::vector<Scritto>& record, const std::string& cf) {
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        for (const auto& s : record) {
            const int h = isamoo(s.archivio.c_str(), "u", "m");
            ASSERT_GE(h, 0) << s.archivio;
            std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
            const auto& tracciati = TracciatiSpediti().Di(s.archivio);
            if (!tracciati.empty())
                RiempiCampi(r.data(), static_cast<int>(r.size()), tracciati[static_cast<size_t>(g.Fino(static_cast<int>(tracciati.size())))],
                            g, s.campiDa);
            r.replace(0, s.chiave.size(), s.chiave);
            Codici(g, s, r, cf);
            if (isamwa(h, r.data()) != 0) {
                ASSERT_EQ(isamrw(h, r.data()), 0) << s.archivio;
            }
            isamcl(h);
        }
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    }
    void Cancella(const std::vector<Scritto>& record) {
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        for (const auto& s : record) {
            const int h = isamoo(s.archivio.c_str(), "u", "m");
            ASSERT_GE(h, 0) << s.archivio;
            std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
            r.replace(0, s.chiave.size(), s.chiave);
            isamdr(h, r.data());
            isamcl(h);
        }
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    }
    // Quadro RN stored with generated fields: the user's mode at 272, the guards, the amounts.
    void RecordRN(Generatore& g, std::vector<Scritto>& record, const std::string& cf) {
        const int h = isamoo("/usr/diz4/qn", "u", "m");
        ASSERT_GE(h, 0);
        const LayoutDescrittore& l = LayoutRN(0);
        for (char codice : {'N', '1', rn::CodiceSecondaCoppia, '2'}) {
            if (codice != 'N' && codice != '1' && g.Su(1, 2)) continue;
            std::string r(rn::LunghezzaBufferRN, ' ');
            const int inizio = (codice == '1' || codice == '2') ? rn::LunghezzaRecord : 0;
            RiempiCampi(r.data(), static_cast<int>(r.size()), l.campi, g, 20);
            std::string k = Chiave('A', cf) + Intero(0) + codice;
            if (inizio == 0) r[rn::campo::FlagCalcolo] = g.Su(1, 3) ? 'S' : 'N';
            std::string stored = r.substr(static_cast<size_t>(inizio), rn::LunghezzaRecord);
            stored.replace(0, k.size(), k);
            if (isamwa(h, stored.data()) != 0) {
                ASSERT_EQ(isamrw(h, stored.data()), 0);
            }
            record.push_back({"/usr/diz4/qn", k, 20});
        }
        isamcl(h);
    }
};

TEST_F(CaratterizzazioneRaccoltaRN, QuadriGeneratiDannoGliStessiRecord) {
    Confronto c("engines/totals/tests/dati/rn_raccolta.txt");
    const std::string cf = posata::kRossi;
    for (int seme = 1; seme <= 24; ++seme) {
        SCOPED_TRACE(seme);
        const std::string caso = "seme" + std::to_string(seme);
        Generatore g(static_cast<uint64_t>(seme));
        std::vector<Scritto> record = RecordGenerati(g, cf);
        Scrivi(g, record, cf);
        if (seme % 3 == 0) RecordRN(g, record, cf);
        ApriDichiarante(cf.c_str());
        AperturaRN(c, caso + ".apertura");
        CalcoloPerQuadro(c, caso + ".RP", "740_RP");
        Cancella(record);
    }
    c.Verifica("RN: the gathering over generated quadri of ROSSI MARIO");
}

// ---- the computation alone, over generated records -------------------------------------------

TEST_F(CaratterizzazioneRN, IlCalcoloSuRecordGeneratiDaGliStessiRecord) {
    Confronto c("engines/totals/tests/dati/rn_calcolo.txt");
    ApriDichiarante(posata::kRossi);
    // The yearly tables and the declarant's context, as a computation for quadro RP leaves them.
    dich_->QuadroAttivo("740_RP");
    WsbSettaAmbienteRd4qrn02();
    {
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0'), rec(rn::LunghezzaRecordOneri, ' ');
        WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data());
    }
    const auto iniziale = std::make_unique<rn::Stato>(rn::S());
    const char* const quadri[] = {"740_RN", "740_RP", "740_RC"};
    for (int seme = 1; seme <= 40; ++seme) {
        for (int modo = 0; modo < 12; ++modo) {
            const char* quadro = quadri[modo % 3];
            const int secondo = (modo / 3) % 2, z = modo / 6;
            const std::string caso = "seme" + std::to_string(seme) + "." + quadro + ".passaggio" +
                                     std::to_string(secondo) + ".z" + std::to_string(z);
            SCOPED_TRACE(caso);
            Generatore g(static_cast<uint64_t>(seme * 100 + modo));
            rn::Stato& s = rn::S();
            s = *iniziale;
            std::strcpy(s.szQuadroAttivo, quadro);
            s.bSecondoPassaggio = secondo;
            std::string rn(rn::LunghezzaBufferRN, ' ');
            RiempiCampi(rn.data(), rn::LunghezzaBufferRN, LayoutRN(0).campi, g, 20);
            rn::ChiaveRN(rn.data(), 'N');
            rn::ChiaveRN(rn.data() + rn::LunghezzaRecord, '1');
            rn[rn::campo::FlagCalcolo] = g.Su(1, 3) ? 'S' : 'N';
            std::memset(s.RecRNOrdinario, ' ', sizeof s.RecRNOrdinario);
            RiempiCampi(s.RecRNOrdinario, rn::LunghezzaBufferRN, LayoutRN(0).campi, g, 20);
            std::memset(s.RecAltriQuadri, ' ', sizeof s.RecAltriQuadri);
            RiempiCampi(s.RecAltriQuadri, sizeof s.RecAltriQuadri, LayoutRN(1).campi, g);
            for (char* r : {s.b.RecOneri, s.b.RecOneriCampione}) {
                std::memset(r + 22, ' ', rn::AreaStato - 22);
                RiempiCampi(r, rn::AreaStato, LayoutRN(4).campi, g, 22);
            }
            std::memset(s.b.RecFamiliari, ' ', rn::AreaStato);
            RiempiCampi(s.b.RecFamiliari, rn::AreaStato, LayoutRN(5).campi, g);
            std::memset(s.b.RecCreditiRN, ' ', rn::AreaStato);
            RiempiCampi(s.b.RecCreditiRN, rn::AreaStato, LayoutRN(6).campi, g);
            const int log = g.Fino(2), nuovo = g.Fino(2);
            KelLog_Init();
            rn::sbCalcolaQuadroRN(rn.data(), log, nuovo, z);
            // One line for the case: every record written, one after another.
            std::string tutto = rn;
            tutto.append(s.RecAltriQuadri, sizeof s.RecAltriQuadri);
            tutto.append(s.b.RecOneri, rn::AreaStato);
            tutto.append(s.b.Messaggio, rn::AreaStato);
            tutto.append(s.RedditoRiferimento, 7);
            tutto.append(s.ImpostaRideterminata, 7);
            tutto += std::to_string(s.nIndicatoreTrattamento) + "|" + std::to_string(s.bSecondoPassaggio);
            for (const auto& v : suite::VociLog()) tutto += std::to_string(v.livello) + "|" + v.testo + "\n";
            for (const auto& m : messaggi_->Mostrati()) tutto += m.testo + "\n";
            messaggi_->Pulisci();
            c.Registra(caso, "tutto", tutto);
        }
    }
    rn::S() = *iniziale;
    c.Verifica("RN: sbCalcolaQuadroRN over generated records, in every mode");
}

}  // namespace
