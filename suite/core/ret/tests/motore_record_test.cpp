// The form-engine driver over several records: a plain quadro (no hooks) whose records the driver
// writes itself, records numbered by a key field, and prospect records with rows worked under a
// main record through a small hook library written here. The quadro "740_PF1" of a test-made
// dictionary is section '1' (byte 17) of the archive "/usr/diz4/qpf" it shares with its parent.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "motore_prova.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "ret/motore.h"
#include "services/kelmessaggi.h"

namespace {

const char* kDescrittore =
    "DESCRITTORE PIANOFORM\n"
    "VERSIONE 1.0\n"
    "ARCHIVIO 0 /usr/diz4/qpf 2048\n"
    "ARCHIVIO 1 /usr/diz4/qpfr 256\n"
    "INDICE 0 0 pfk0 QQTR:0:1:0 QQCOFI:1:16:0 PFSEZ:17:1:0 PFTIPO:21:1:0 PFNUM:18:2:1\n"
    "INDICE 1 0 pfr0 RRTR:0:1:0 RRCOFI:1:16:0 RRTIPO:23:1:0 RRPROSP:17:2:1 RRNUM:19:2:1\n"
    "LAYOUT 0 PFMAIN 0 2100\n"
    "CAMPO QQTR      0 0 1 1 0\n"
    "CAMPO QQCOFI    0 1 16 16 0\n"
    "CAMPO PFSEZ     0 17 1 1 0\n"
    "CAMPO PFNUM     1 18 2 4 0\n"
    "CAMPO PFTIPO    0 21 1 1 0\n"
    "CAMPO PFIMPORTO 5 30 7 13 2\n"
    "CAMPO PFTOTALE  5 40 7 13 2\n"
    "CAMPO PFNOTE    0 48 20 20 0\n"
    "CAMPO PFLAVORO  5 2090 7 13 2\n"
    "LAYOUT 1 PFPROSP 0 2048\n"
    "CAMPO QQTR      0 0 1 1 0\n"
    "CAMPO QQCOFI    0 1 16 16 0\n"
    "CAMPO PFSEZ     0 17 1 1 0\n"
    "CAMPO PFNUM     1 18 2 4 0\n"
    "CAMPO PFTIPO    0 21 1 1 0\n"
    "CAMPO PFDESCR   0 60 20 20 0\n"
    "LAYOUT 2 PFRIGA 1 256\n"
    "CAMPO RRTR      0 0 1 1 0\n"
    "CAMPO RRCOFI    0 1 16 16 0\n"
    "CAMPO RRPROSP   1 17 2 4 0\n"
    "CAMPO RRNUM     1 19 2 4 0\n"
    "CAMPO RRTIPO    0 23 1 1 0\n"
    "CAMPO RRIMPORTO 5 24 7 13 2\n";

const std::string kDizionario = TestaDizionario740() +
                                "[QUADRO 740_PF]\n"
                                "Procedura = 740QOV\n"
                                "Descrittore = pianoform\n"
                                "Archivio = 0\n"
                                "Layout = 0\n"
                                "Indice = pfk0\n"
                                "[QUADRO 740_PF1]\n"
                                "Procedura = 740QOV\n"
                                "Padre = 740_PF\n"
                                "Descrittore = pianoform\n"
                                "Archivio = 0\n"
                                "Layout = 0\n"
                                "Indice = pfk0\n"
                                "Filtro = 17:1\n"
                                "UsaStatoPadre = S\n";

constexpr const char* kRossi = "RSSMRA80A01H501U";
constexpr const char* kBianchi = "BNCLRA82C45F205Z";
constexpr int kTotale = 40;      // main record: the total of the prospects' rows
constexpr int kInizioRighe = 4096;
constexpr int kConteggio = 2062;

// A record image of the quadro's archive.
std::string Record(const char* cf, char sezione, int numero, char tipo, const char* importo = nullptr) {
    std::string r(2048, ' ');
    r[0] = 'A';
    std::memcpy(r.data() + 1, cf, 16);
    r[17] = sezione;
    stint(numero, r.data() + 18);
    r[21] = tipo;
    for (int o : {30, 40}) cfinit(r.data(), o, 7, 5);
    if (importo) cfstore(importo, r.data(), 30, 7, 5, 13, 2);
    return r;
}

void Metti(const std::string& r) {
    int h = isamoo("/usr/diz4/qpf", "u", "m");
    ASSERT_GE(h, 0);
    ASSERT_EQ(isamwa(h, r.data()), 0);
    isamcl(h);
}

// The stored record with the key of `chiave`; "" when there is none.
std::string Letto(const std::string& chiave) {
    int h = isamoo("/usr/diz4/qpf", "r", "m");
    if (h < 0) return {};
    std::string r = chiave;
    const bool ok = isamrk(h, r.data(), 0) == 0;
    isamcl(h);
    return ok ? r : std::string();
}

std::string Importo(const std::string& r, int off) {
    char t[32] = {};
    cfload(t, r.data(), off, 7, 5, 13, 2);
    return t;
}

// The stored rows of the archive "/usr/diz4/qpfr", in key order.
std::vector<std::string> Righe() {
    std::vector<std::string> v;
    int h = isamoo("/usr/diz4/qpfr", "r", "m");
    if (h < 0) return v;
    std::string r(256, ' ');
    for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0)) v.push_back(r);
    isamcl(h);
    return v;
}

// ---- the hook library of the prospects --------------------------------------------------------
struct Visto {
    std::vector<std::string> chiamate;
    std::vector<int> occorrenze;  // Occorrenza() at each after-field call
    double totaleRighe = 0;       // what the save hook found in the rows' archive
};
Visto g;
int g_registrazioneFallita = 0;
bool g_cancellazioneMuta = false;

// The rows of the declarant stored in the archive, summed.
void TotaleRighe(MotoreForm& m) {
    char totale[7];
    cfinit(totale, 0, 7, 5);
    int h = isamoo("/usr/diz4/qpfr", "r", "m");
    std::string r(256, ' ');
    for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0))
        if (std::memcmp(r.data(), m.Record(), 17) == 0) piu_dec(totale, r.data() + 24, totale);
    isamcl(h);
    std::memcpy(m.Principale() + kTotale, totale, 7);
    char t[32] = {};
    cfload(t, totale, 0, 7, 5, 13, 2);
    g.totaleRighe = std::stod(t);
}

int Dopo(MotoreForm& m, int, int caso) {
    g.chiamate.push_back("dopo " + std::to_string(caso));
    g.occorrenze.push_back(m.Occorrenza());
    return 0;
}

void DopoSelezione(MotoreForm& m, int posizione) {
    g.chiamate.push_back("selezione " + std::to_string(posizione) + (m.Esistente() ? " 1" : " 0") + " " +
                         std::string(1, m.Principale()[21]));
}

// Rows above 1000 in all are an error.
int ControlliProspetto(MotoreForm& m) {
    g.chiamate.push_back("controlli prospetto");
    char totale[7];
    cfinit(totale, 0, 7, 5);
    for (int i = 0; i < ldint(m.Record() + kConteggio); ++i) piu_dec(totale, m.Record() + kInizioRighe + 256 * i + 24, totale);
    if (cfcmp(totale, DecConst("1000"), 5, 7) > 0) KelLog(0, 0, 0, 32, "Righe oltre 1.000 euro", "RRIMPORTO");
    return 0;
}

int RegistraProspetto(MotoreForm& m) {
    g.chiamate.push_back(m.Esistente() ? "riscrive prospetto" : "aggiunge prospetto");
    if (g_registrazioneFallita) return -1;
    int r = m.Esistente() ? isamrw(m.Handle(), m.Record()) : isamwa(m.Handle(), m.Record());
    if (r != 0) return -1;
    TotaleRighe(m);
    return 0;
}

int CancellaProspetto(MotoreForm& m) {
    g.chiamate.push_back("cancella prospetto");
    if (!g_cancellazioneMuta) isamdr(m.Handle(), m.Record());
    TotaleRighe(m);
    return 0;
}

TabellaHook TabellaProspetti() {
    TabellaHook t;
    t.DopoCampo = Dopo;
    t.DopoSelezione = DopoSelezione;
    t.PrimaRegistrazioneProspetto = ControlliProspetto;
    t.RegistrazioneProspetto = RegistraProspetto;
    t.CancellazioneProspetto = CancellaProspetto;
    return t;
}

std::vector<TipoRecordForm> TipiProspetto() {
    TipoRecordForm principale;
    principale.fissi = {{21, "M"}};
    TipoRecordForm prospetto;
    prospetto.nome = "Prospetto";
    prospetto.layout = 1;
    prospetto.lunghezza = kInizioRighe;
    prospetto.fissi = {{21, "P"}};
    prospetto.campoNumero = "PFNUM";
    prospetto.posizione = 40;
    prospetto.layoutRighe = 2;
    prospetto.campoNumeroRiga = "RRNUM";
    prospetto.inizioRighe = kInizioRighe;
    prospetto.conteggioRighe = kConteggio;
    prospetto.chiaveRiga = {{17, 18, 2}, {23, 21, 1}};
    return {principale, prospetto};
}

std::vector<TipoRecordForm> TipoNumerato() {
    TipoRecordForm t;
    t.campoNumero = "PFNUM";
    return {t};
}

// ---- the tests ----------------------------------------------------------------------------------
class MotoreRecord : public DichiarazioneMotoreProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        g = Visto{};
        g_registrazioneFallita = 0;
        g_cancellazioneMuta = false;
        Scrivi("desc/pianoform.x", kDescrittore);
        ASSERT_NO_FATAL_FAILURE(ApriDichiarazione("piano.dic", kDizionario, kRossi));
        // The archives as a laid root holds them: there, empty.
        Pds set;
        ASSERT_TRUE(set.Load("pianoform")) << set.UltimoErrore();
        ASSERT_GE(set.ApriArchivio(0), 0);
        ASSERT_GE(set.ApriArchivio(1), 0);
    }
    bool Compilato(const char* q) { return dich_->Quadro(q)->Stato().Compilato(); }
};

TEST_F(MotoreRecord, UnQuadroSempliceSiScriveRiscriveECancellaDaSe) {
    MotoreForm m{TabellaHook{}};
    m.ImpostaTipi(TipoNumerato());
    ASSERT_TRUE(m.Apri("740_PF1")) << m.Errore();
    // Nothing stored: a new record with number 1, its section from the dictionary.
    EXPECT_FALSE(m.Esistente());
    EXPECT_EQ(m.Numero(), 1);
    EXPECT_EQ(m.Testo("PFNUM"), "1");
    EXPECT_EQ(m.Testo("PFSEZ"), "1");
    EXPECT_TRUE(m.CampoDiChiave(*m.Campo("PFNUM")));
    EXPECT_TRUE(m.CampoDiChiave(*m.Campo("PFSEZ")));
    EXPECT_FALSE(m.CampoDiChiave(*m.Campo("PFIMPORTO")));
    EXPECT_TRUE(m.CampoDiChiave(*m.Campo("PFTIPO")));  // a segment of the primary key
    ASSERT_EQ(m.ImmettiCampo("PFIMPORTO", 0, "10"), EsitoCampo::Accettato);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(m.Traccia(), (std::vector<std::string>{"KelLog_Show", "ScritturaRecord"}));
    const std::string chiave = Record(kRossi, '1', 1, ' ');
    EXPECT_EQ(Importo(Letto(chiave), 30), "10.00");
    // The states follow the archive: the quadro and its parent.
    EXPECT_TRUE(Compilato("740_PF1"));
    EXPECT_TRUE(Compilato("740_PF"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());

    // Saved again: rewritten.
    ASSERT_EQ(m.ImmettiCampo("PFIMPORTO", 0, "20"), EsitoCampo::Accettato);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(Importo(Letto(chiave), 30), "20.00");

    // Deleted: gone, the states follow, the form goes on with a blank record of the same number.
    ASSERT_EQ(m.Cancella(), 0);
    EXPECT_TRUE(Letto(chiave).empty());
    EXPECT_FALSE(Compilato("740_PF1"));
    EXPECT_FALSE(Compilato("740_PF"));
    EXPECT_FALSE(m.Esistente());
    EXPECT_EQ(m.Testo("PFNUM"), "1");
    EXPECT_EQ(m.Testo("PFIMPORTO"), "0.00");
    // A new record never stored: deleting it touches nothing.
    EXPECT_EQ(m.Cancella(), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(MotoreRecord, UnaScritturaRifiutataDallArchivioLoDiceELasciaIlRecord) {
    MotoreForm m{TabellaHook{}};
    m.ImpostaTipi(TipoNumerato());
    ASSERT_TRUE(m.Apri("740_PF1"));
    ASSERT_EQ(m.ImmettiCampo("PFIMPORTO", 0, "10"), EsitoCampo::Accettato);
    // Another workstation stored record 1 meanwhile: the add finds its key taken.
    Metti(Record(kRossi, '1', 1, ' ', "99"));
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::ErroreScrittura);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Errore in fase di scrittura dell'archivio \"/usr/diz4/qpf\": ", 0), 0u)
        << messaggi_->Testi()[0];
    EXPECT_FALSE(m.Esistente());
    EXPECT_EQ(m.Testo("PFIMPORTO"), "10.00");
    EXPECT_EQ(Importo(Letto(Record(kRossi, '1', 1, ' ')), 30), "99.00");
}

TEST_F(MotoreRecord, IRecordNumeratiSiScorronoEIlNuovoPrendeIlNumeroSuccessivo) {
    Metti(Record(kRossi, '1', 3, ' ', "3"));
    Metti(Record(kRossi, '1', 1, ' ', "1"));
    Metti(Record(kRossi, '2', 2, ' ', "2"));    // another section: another quadro
    Metti(Record(kBianchi, '1', 7, ' ', "7"));  // another declarant
    {
        MotoreForm m{TabellaHook{}};
        m.ImpostaTipi(TipoNumerato());
        ASSERT_TRUE(m.Apri("740_PF1"));
        // The lowest stored number first.
        EXPECT_TRUE(m.Esistente());
        EXPECT_EQ(m.Numero(), 1);
        EXPECT_EQ(m.Testo("PFIMPORTO"), "1.00");
        EXPECT_EQ(m.Numeri(0), (std::vector<int>{1, 3}));
        ASSERT_TRUE(m.ApriRecord(0, 3));
        EXPECT_TRUE(m.Esistente());
        EXPECT_EQ(m.Testo("PFIMPORTO"), "3.00");
        // A new one: the highest number + 1, blank, its key laid.
        ASSERT_TRUE(m.NuovoRecord(0));
        EXPECT_FALSE(m.Esistente());
        EXPECT_EQ(m.Numero(), 4);
        EXPECT_EQ(m.Testo("PFIMPORTO"), "0.00");
        EXPECT_EQ(std::string(m.Record(), 18), std::string("A") + kRossi + "1");
        ASSERT_EQ(m.ImmettiCampo("PFIMPORTO", 0, "4"), EsitoCampo::Accettato);
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
        EXPECT_EQ(m.Numeri(0), (std::vector<int>{1, 3, 4}));
        EXPECT_EQ(Importo(Letto(Record(kRossi, '1', 4, ' ')), 30), "4.00");
    }
    // The caller's key names the record to open on.
    std::string chiave = Record(kRossi, '1', 3, ' ').substr(0, 20);
    MotoreForm m{TabellaHook{}};
    m.ImpostaTipi(TipoNumerato());
    ASSERT_TRUE(m.Apri("740_PF1", chiave));
    EXPECT_EQ(m.Numero(), 3);
    EXPECT_EQ(m.Testo("PFIMPORTO"), "3.00");
}

TEST_F(MotoreRecord, UnProspettoLavoraSottoIlRecordPrincipaleConLeSueRighe) {
    MotoreForm m(TabellaProspetti());
    m.ImpostaTipi(TipiProspetto());
    ASSERT_TRUE(m.Apri("740_PF1")) << m.Errore();
    EXPECT_EQ(m.Record()[21], 'M');
    EXPECT_FALSE(m.InProspetto());
    ASSERT_EQ(m.ImmettiCampo("PFNOTE", 0, "principale"), EsitoCampo::Accettato);
    m.Record()[2095] = 'W';  // the work area of the main record stays with it

    // A new prospect: its kind chosen with the main record under it.
    ASSERT_TRUE(m.NuovoRecord(1));
    EXPECT_TRUE(m.InProspetto());
    EXPECT_EQ(m.Posizione(), 40);
    EXPECT_EQ(m.Numero(), 1);
    EXPECT_EQ(m.Record()[21], 'P');
    EXPECT_EQ(m.Principale()[21], 'M');
    EXPECT_EQ(m.LunghezzaRecord(), kInizioRighe);
    EXPECT_EQ(g.chiamate.back(), "selezione 40 0 M");
    EXPECT_EQ(m.Righe(), 0);
    g.occorrenze.clear();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.AggiungiRiga());
    EXPECT_EQ(ldint(m.Record() + kConteggio), 3);
    for (auto [n, v] : {std::pair{1, "100"}, {2, "50"}, {3, "25"}})
        ASSERT_EQ(m.ImmettiCampoRiga(n, "RRIMPORTO", 11310, v), EsitoCampo::Accettato);
    EXPECT_EQ(g.occorrenze, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.Occorrenza(), 0);
    EXPECT_EQ(m.Traccia().back(), "DopoCampo 24 11310");  // the offset within the row
    ASSERT_TRUE(m.EliminaRiga(2));
    EXPECT_EQ(m.Righe(), 2);
    EXPECT_EQ(m.TestoRiga(2, "RRIMPORTO"), "25.00");
    EXPECT_EQ(m.TestoRiga(2, "RRNUM"), "2");
    EXPECT_FALSE(m.EliminaRiga(3));

    // F10: the checks, the rows, the prospect's save (which reads the rows stored), the main record.
    g.chiamate.clear();
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(g.chiamate, (std::vector<std::string>{"controlli prospetto", "aggiunge prospetto"}));
    EXPECT_EQ(g.totaleRighe, 125);
    const auto righe = Righe();
    ASSERT_EQ(righe.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(righe[i].substr(0, 17), std::string("A") + kRossi);
        EXPECT_EQ(ldint(righe[i].data() + 17), 1);  // the prospect's number
        EXPECT_EQ(ldint(righe[i].data() + 19), i + 1);
        EXPECT_EQ(righe[i][23], 'P');
    }
    EXPECT_EQ(Importo(righe[1], 24), "25.00");
    std::string principale = Letto(Record(kRossi, '1', 0, 'M'));
    ASSERT_FALSE(principale.empty());
    EXPECT_EQ(Importo(principale, kTotale), "125.00");
    EXPECT_EQ(principale.substr(48, 10), "principale");
    EXPECT_FALSE(Letto(Record(kRossi, '1', 1, 'P')).empty());
    EXPECT_TRUE(Compilato("740_PF1"));

    // Back to the main record as it stands: written, with its work area.
    ASSERT_TRUE(m.TornaAlPrincipale());
    EXPECT_FALSE(m.InProspetto());
    EXPECT_TRUE(m.Esistente());
    EXPECT_EQ(m.Testo("PFTOTALE"), "125.00");
    EXPECT_EQ(m.Record()[2095], 'W');

    // The stored prospect again: its rows read into the buffer; a change replaces them.
    ASSERT_TRUE(m.ApriRecord(1, 1));
    EXPECT_TRUE(m.Esistente());
    EXPECT_EQ(g.chiamate.back(), "selezione 40 1 M");
    ASSERT_EQ(m.Righe(), 2);
    EXPECT_EQ(m.TestoRiga(1, "RRIMPORTO"), "100.00");
    ASSERT_EQ(m.ImmettiCampoRiga(1, "RRIMPORTO", 0, "200"), EsitoCampo::Accettato);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(g.chiamate.back(), "riscrive prospetto");
    EXPECT_EQ(Righe().size(), 2u);
    EXPECT_EQ(Importo(Letto(Record(kRossi, '1', 0, 'M')), kTotale), "225.00");
    EXPECT_EQ(m.Numeri(1), std::vector<int>{1});

    // Deleted: the rows go first, then the prospect; the main record follows.
    ASSERT_EQ(m.Cancella(), 0);
    EXPECT_TRUE(Righe().empty());
    EXPECT_TRUE(Letto(Record(kRossi, '1', 1, 'P')).empty());
    EXPECT_EQ(Importo(Letto(Record(kRossi, '1', 0, 'M')), kTotale), "0.00");
    EXPECT_EQ(m.Righe(), 0);
    EXPECT_TRUE(m.Numeri(1).empty());
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

// A refused save writes no row; a save hook or a delete hook that fails puts the stored rows back.
TEST_F(MotoreRecord, LeRigheRestanoComEranoQuandoIlProspettoNonSiRegistra) {
    MotoreForm m(TabellaProspetti());
    m.ImpostaTipi(TipiProspetto());
    ASSERT_TRUE(m.Apri("740_PF1"));
    ASSERT_TRUE(m.NuovoRecord(1));
    ASSERT_TRUE(m.AggiungiRiga());
    ASSERT_EQ(m.ImmettiCampoRiga(1, "RRIMPORTO", 0, "1000.01"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::BloccatoDalLog);
    EXPECT_TRUE(Righe().empty());
    EXPECT_TRUE(Letto(Record(kRossi, '1', 0, 'M')).empty());

    ASSERT_EQ(m.ImmettiCampoRiga(1, "RRIMPORTO", 0, "10"), EsitoCampo::Accettato);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    ASSERT_TRUE(m.AggiungiRiga());
    ASSERT_EQ(m.ImmettiCampoRiga(2, "RRIMPORTO", 0, "20"), EsitoCampo::Accettato);
    g_registrazioneFallita = 1;
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::ErroreScrittura);
    auto righe = Righe();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(Importo(righe[0], 24), "10.00");
    EXPECT_EQ(m.Righe(), 2);  // the form keeps what the user typed

    // A delete hook that says done but leaves the record: not deleted, rows back.
    g_registrazioneFallita = 0;
    g_cancellazioneMuta = true;
    EXPECT_EQ(m.Cancella(), -1);
    EXPECT_EQ(Righe().size(), 1u);
    EXPECT_FALSE(Letto(Record(kRossi, '1', 1, 'P')).empty());
}

TEST_F(MotoreRecord, UnTipoCheNominaQuelCheIlDescrittoreNonHaNonApre) {
    struct Caso {
        TipoRecordForm tipo;
        const char* errore;
    };
    TipoRecordForm senzaLayout;
    senzaLayout.nome = "X";
    senzaLayout.layout = 9;
    TipoRecordForm numeroTesto;
    numeroTesto.campoNumero = "PFNOTE";
    TipoRecordForm righeSenzaNumero;
    righeSenzaNumero.layoutRighe = 2;
    righeSenzaNumero.campoNumeroRiga = "RRIMPORTO";
    righeSenzaNumero.inizioRighe = 4096;
    righeSenzaNumero.conteggioRighe = 2062;
    const Caso casi[] = {
        {senzaLayout, "Il descrittore pianoform non ha il layout 9 (record \"X\")"},
        {numeroTesto, "Il descrittore pianoform non ha il campo intero PFNOTE che numera i record"},
        {righeSenzaNumero, "Il descrittore pianoform non ha il campo intero RRIMPORTO che numera le righe"},
    };
    for (const auto& c : casi) {
        MotoreForm m(TabellaProspetti());
        std::vector<TipoRecordForm> tipi;
        if (!c.tipo.nome.empty()) tipi.emplace_back();
        tipi.push_back(c.tipo);
        m.ImpostaTipi(tipi);
        EXPECT_FALSE(m.Apri("740_PF1"));
        EXPECT_EQ(m.Errore(), c.errore);
        EXPECT_FALSE(m.Aperto());
        EXPECT_EQ(lpPds, nullptr);
    }
    EXPECT_TRUE(g.chiamate.empty());
}

}  // namespace
