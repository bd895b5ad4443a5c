// The VAT checks and the reports other deliverables ask for: turnover from the VAT archives or
// the accounting totals, the 170,000 euro test, the ISA columns, the second-advance report.
#include "adeg_fixture.h"
#include "services/selettiva.h"

namespace prova {
namespace {

// The suite's VAT archives as a test root holds them (their layouts are the suite's; the
// library reads only the positions below).
// The subjects archive as its descriptor declares it (the current set is laid with the root).
DefinizioneArchivio DefinizioneSoggettiIva() {
    DefinizioneArchivio d{1024, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}}, false});
    return d;
}
DefinizioneArchivio DefinizioneQuadriIva() {
    DefinizioneArchivio d{2048, {}};
    d.indici.push_back({{{0, 1, 0}, {1136, 16, 0}, {3, 2, 0}, {5, 1, 0}}, false});
    return d;
}
DefinizioneArchivio DefinizioneCntiva() {
    DefinizioneArchivio d{64, {}};
    d.indici.push_back({{{0, 2, 1}}, false});
    return d;
}

class IvaReport : public RadiceAdeguamento {
protected:
    // The VAT subject of kind "T" or "Q".
    void Soggetto(const char* cf, char tipo, const char* set = "/usr/iva") {
        std::string r(1024, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, cf, 16);
        r[95] = tipo;
        Metti((std::string(set) + "/aniva11").c_str(), r, DefinizioneSoggettiIva());
    }
    // A VAT return record: type, section, module, the total mark at 6 and the amount at 253.
    void QuadroIva(const char* cf, char tipo, const char* sezione, char modulo, char totale, const char* importo,
                   const char* set = "/usr/iva") {
        std::string r(2048, ' ');
        r[0] = tipo;
        std::memcpy(r.data() + 3, sezione, 2);
        r[5] = modulo;
        r[6] = totale;
        std::memcpy(r.data() + 1136, cf, 16);
        if (importo) Importo(r, 253, importo);
        Metti((std::string(set) + "/quadriva").c_str(), r, DefinizioneQuadriIva());
    }
    void Contabilita(int codice, const char* importo) {
        std::string r(64, ' ');
        stint(codice, r.data());
        Importo(r, 2, importo);
        Metti("/usr/diz4/cntiva", r, DefinizioneCntiva());
    }
    std::string Anagrafico(const char* cf) {
        std::string k(2048, ' ');
        k[0] = 'A';
        std::memcpy(k.data() + 1, cf, 16);
        return Trova("/usr/diz4/anag4", k);
    }
    // The VAT returns archive exists (empty) beside the subjects the root has.
    void ArchiviIvaVuoti() {
        ASSERT_TRUE(fs::exists(Percorso("iva/aniva11.db")));
        ASSERT_EQ(ais_build("/usr/iva/quadriva", DefinizioneQuadriIva()), 0);
    }
};

TEST_F(IvaReport, PiuModuliSommanoSoloITotaliEIlLimiteEIncluso) {
    Soggetto(kRossi, 'Q');
    QuadroIva(kRossi, 'Q', "DA", 'A', 'T', nullptr);
    QuadroIva(kRossi, 'Q', "DA", 'B', 'T', nullptr);
    QuadroIva(kRossi, 'Q', "DA", 'C', ' ', nullptr);  // not a module's total: its amount stays out
    QuadroIva(kRossi, 'Q', "E ", 'A', ' ', "120000.00");
    QuadroIva(kRossi, 'Q', "E ", 'B', ' ', "50000.00");
    QuadroIva(kRossi, 'Q', "E ", 'C', ' ', "999999.00");
    const std::string a = Anagrafico(kRossi);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(WfnLeggiQuadriRPF(a.data()), 1);  // 170000 exactly is within
    QuadroIva(kRossi, 'Q', "E ", 'B', ' ', "50000.01");
    EXPECT_EQ(WfnLeggiQuadriRPF(a.data()), 0);
}

TEST_F(IvaReport, SenzaDatiIvaValeLaContabilitaConIDatiIvaNo) {
    ArchiviIvaVuoti();
    Contabilita(7, "170000.01");
    const std::string a = Anagrafico(kRossi);
    EXPECT_EQ(WfnLeggiQuadriRPF(a.data()), 0);
    Soggetto(kRossi, 'T');
    QuadroIva(kRossi, 'T', "E ", 'A', ' ', "1.00");
    EXPECT_EQ(WfnLeggiQuadriRPF(a.data()), 1);
}

TEST_F(IvaReport, IRicaviDeiQuadriSiAggiungono) {
    ArchiviIvaVuoti();
    std::string rs = RecordQuadro(kRossi, 'A', 1);
    Importo(rs, 452, "100000.00");
    Metti("/usr/diz4/qs", rs);
    std::string lm = RecordQuadro(kRossi, '2', 3);
    Importo(lm, 36, "35000.00");
    Importo(lm, 146, "35000.00");
    Metti("/usr/diz4/qcm", lm);
    const std::string a = Anagrafico(kRossi);
    EXPECT_EQ(WfnLeggiQuadriRPF(a.data()), 1);  // 170000
    std::string lm1 = RecordQuadro(kRossi, '1', 1);
    Importo(lm1, 33, "0.01");
    Metti("/usr/diz4/qcm", lm1);
    EXPECT_EQ(WfnLeggiQuadriRPF(a.data()), 0);
}

TEST_F(IvaReport, IlControlloIvaUsaLInsiemeScelto) {
    EXPECT_EQ(WfnCheckIVA(nullptr, 2), 0);  // nothing opened, nothing closed
    fs::remove(Percorso("iva/IVAOK23"));    // the demo root's VAT procedure is adapted; this one not
    Soggetto(kRossi, 'T', "/usr/iva23");
    QuadroIva(kRossi, 'T', "E ", 'A', ' ', "10.00", "/usr/iva23");
    const std::string a = Anagrafico(kRossi);
    struct Caso {
        bool ivaok;
        int atteso;
    };
    for (const Caso& c : {Caso{false, 1}, Caso{true, 0}}) {
        SCOPED_TRACE(c.ivaok);
        if (c.ivaok) Scrivi(Percorso("iva/IVAOK23"), "");
        EXPECT_EQ(WfnCheckIVA(nullptr, 0), 0);
        EXPECT_EQ(WfnCheckIVA(a.data(), 1), c.atteso);
        EXPECT_EQ(WfnCheckIVA(a.data(), 7), 0);
        EXPECT_EQ(WfnCheckIVA(nullptr, 2), 0);
    }
}

TEST_F(IvaReport, UnaColonnaIsaVuoleAlmeno207) {
    // Rossi is no ISA subject: the LM check byte "X" and 207 qualify; Bianchi's 206 does not.
    for (const auto& [cf, importo] : {std::pair{kRossi, "207.00"}, std::pair{kBianchi, "206.99"}}) {
        std::string lm = RecordQuadro(cf, '1', 1);
        lm[591] = 'X';
        Importo(lm, 146, importo);
        Metti("/usr/diz4/qcm", lm);
    }
    // Verdi is an ISA subject (RS byte 1949): its RN check byte must be blank, with 207.
    std::string rs = RecordQuadro(kVerdi, 'A', 1);
    rs[1949] = 'X';
    Metti("/usr/diz4/qs", rs);
    // Neri is not: its RN check byte "X" with 206 does not qualify.
    for (const auto& [cf, controllo, importo] : {std::tuple{kVerdi, ' ', "207.00"}, std::tuple{kNeri, 'X', "206.00"}}) {
        std::string n(2048, ' ');
        n[0] = 'A';
        std::memcpy(n.data() + 1, cf, 16);
        stint(0, n.data() + 17);
        n[19] = 'N';
        n[1879] = controllo;
        Metti("/usr/diz4/qn", n);
        n[19] = 'A';
        Importo(n, 1037, importo);
        Metti("/usr/diz4/qn", n);
    }
    char zero[2];
    stint(0, zero);
    ASSERT_EQ(WfnCreaSelettiva(nullptr, nullptr, 0, "RD4SEL", nullptr, nullptr), 0);
    ASSERT_GT(WfnCreaSelettiva("740", " ", 1, "RD4SEL", zero, zero), 0);
    const fs::path uscita = radice_ / "isa.txt";
    EXPECT_EQ(WfnListaSoggettiISA_740("RD4SEL", uscita.c_str()), 2);
    const auto righe = Righe(uscita);
    ASSERT_EQ(righe.size(), 9u);
    std::string colonne = "Cod. Codice Fiscale   Denominazione           RN  LM  LC  RM18 RM32 RQ49 RW6 RW7";
    colonne.resize(std::max<size_t>(colonne.size(), 80), ' ');
    EXPECT_EQ(righe[6], colonne);
    auto riga = [](int codice, const char* cf, const char* nome, char rn, char lm, char lc) {
        char t[128];
        std::snprintf(t, sizeof t, "%04d %s %-23s [%c] [%c] [%c] [ ]  [ ]  [ ]  [ ] [ ]", codice, cf, nome, rn, lm, lc);
        return std::string(t);
    };
    // In the order of the selection: by declarant code. Verdi's demo quadro LC carries a second
    // advance of the flat-rate rent tax above the threshold, so its column is ticked as well.
    EXPECT_EQ(righe[7], riga(3, kVerdi, "VERDI GIUSEPPE", 'X', ' ', 'X'));
    EXPECT_EQ(righe[8], riga(7, kRossi, "ROSSI MARIO", ' ', 'X', ' '));
    EXPECT_TRUE(visualizzatore_->visti.empty());  // a given path is not shown
}

TEST_F(IvaReport, IlReportDeiSecondiAccontiVaNellaCartellaHome) {
    std::string a = Anagrafico(kRossi);
    std::memcpy(a.data() + 89, "01234567890", 11);
    Metti("/usr/diz4/anag4", a);
    std::string q = RecordQuadro(kRossi, 'A', 1);
    Importo(q, 138, "100.00");
    q[26] = 'S';
    Metti("/usr/diz4/qrx", q);
    Metti("/usr/diz4/qrx", RecordQuadro(kBianchi, 'A', 1));  // no second advances: not listed

    const fs::path home = radice_.parent_path() / "home";
    struct Caso {
        const char* home;
        bool patharc;
        int atteso;
    };
    const std::string mancante = (radice_.parent_path() / "manca").string();
    for (const Caso& c : {Caso{mancante.c_str(), true, 0}, Caso{home.c_str(), false, 1}}) {
        suite::AmbienteImposta("HOME", c.home);
        if (!c.patharc) suite::AmbienteCancella("PATHARC");
        EXPECT_EQ(WfnReportIIACC_740(), c.atteso) << c.home;
        EXPECT_FALSE(fs::exists(fs::path(c.home) / "ReportIIACC.TXT"));
        suite::AmbienteImposta("PATHARC", radice_.string());
    }
    fs::create_directories(home);
    suite::AmbienteImposta("HOME", home.string());
    EXPECT_EQ(WfnReportIIACC_740(), 1);
    const auto righe = Righe(home / "ReportIIACC.TXT");
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[0], std::string(13, ' ') + "Proroga secondi acconti a decorrere da gennaio 2024" + std::string(14, ' '));
    char atteso[128];
    std::snprintf(atteso, sizeof atteso, "0007   %s %-25s          [X]          [S]", kRossi, "ROSSI MARIO");
    EXPECT_EQ(righe.back(), atteso);
    EXPECT_TRUE(visualizzatore_->visti.empty());
    EXPECT_EQ(avanzamento_->righe.at(0).testo, "Elaborazione Proroga Versamenti 2023");
    EXPECT_EQ(avanzamento_->titolo, "Attenzione!!");
}

}  // namespace
}  // namespace prova
