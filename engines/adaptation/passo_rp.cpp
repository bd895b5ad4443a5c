// Step 13: quadro RP. For each declarant of last year's register the step
// builds a new main record from the part of last year's quadro that lives on,
// carries the prospect rows that do (each group counted), and writes the main
// record only when at least one group was carried; a resumed simulation copies
// the declarant's quadro as it stands instead. The recomputations of the
// carried rows are the expenses engine's, called as its own hooks call them,
// with the step's handle of "/usr/diz4/qp" published in the context slot of the
// open quadro.
#include "engines/adaptation/passo_rp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_qp.h"
#include "engines/campi/rp.h"
#include "engines/expenses/kelrd4oneri.h"
#include "engines/expenses/oneri.h"
#include "engines/expenses/oneri_calcolo.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/prevcomplementare.h"
#include "services/servizisuite.h"

namespace adeg {
namespace {

// ---- records of quadro RP -----------------------------------------------------------------------
constexpr int LunghezzaRecord = LunghezzaQuadro;  // 2048 stored
constexpr int LunghezzaRiga = 256;
// The engine reads and writes its work fields behind the stored record.
constexpr int LunghezzaLavoro = 4096 + 4 * LunghezzaRiga;
constexpr int OffNumero = 17;  // 2-byte integer, numbered per kind
constexpr int OffModulo = 19;  // 2 bytes
constexpr int OffTipo = 21;    // the kind letter; "M" the main record
constexpr char Lettera = 'A';

// Main record.
constexpr int OffStato1 = 22, OffStato2 = 23, OffStato3 = 24;
constexpr int OffQuadroCM = 424;
constexpr int OffConiuge = 322;

// Rows of the detail archive.
constexpr int RigaNumero = 17;  // the prospect row they belong to
constexpr int RigaDettaglio = 19;
constexpr int RigaTipo = 23;
constexpr int RigaCancellato = 254;
constexpr int RigaStato = 255;

// ---- small helpers ------------------------------------------------------------------------------
using oneri740::calcolo::Pieno;
void Copia(char* a, const char* da, int off, int n) { std::memcpy(a + off, da + off, static_cast<size_t>(n)); }
// The 7-byte amount at `od` of `da` into `oa` of `a`.
void Sposta(char* a, int oa, const char* da, int od) { std::memcpy(a + oa, da + od, 7); }
char Successivo(char c) { return static_cast<char>(c + 1); }

std::string Nome(const char* formato, int ripresa) {
    char b[128];
    std::snprintf(b, sizeof b, formato, "red422", ripresa);
    return b;
}

// A record buffer of the quadro: the stored bytes and the engine's work area,
// blank.
std::string Buffer() { return std::string(LunghezzaLavoro, ' '); }

// The key of the declarant's records of a kind from a number.
void Chiave(std::string& b, const char* cf, int numero, char tipo) {
    std::memset(b.data(), ' ', b.size());
    b[0] = Lettera;
    std::memcpy(b.data() + CodiceFiscale, cf, LunghezzaCodice);
    stint(numero, b.data() + OffNumero);
    stint(0, b.data() + OffModulo);
    b[OffTipo] = tipo;
}
bool StessoTipo(const std::string& b, const char* cf, char tipo) {
    return b[0] == Lettera && std::memcmp(b.data() + CodiceFiscale, cf, LunghezzaCodice) == 0 && b[OffTipo] == tipo;
}

// Calls `f` for each of the declarant's records of the kind read through `h`
// from `numero`, in key order; `f` answers false to stop. The records are
// gathered first, so that the callbacks may use the same archive.
template <typename F>
void PerOgni(int h, const char* cf, char tipo, int numero, F&& f) {
    if (h < 0) return;
    std::vector<std::string> letti;
    std::string b = Buffer();
    Chiave(b, cf, numero, tipo);
    for (int rc = isamrg(h, b.data(), 0); rc == 0 && StessoTipo(b, cf, tipo); rc = isamrn(h, b.data(), 0))
        letti.push_back(b);
    for (auto& r : letti)
        if (!f(r)) return;
}

// A new record cleared by the layout just loaded, with the declarant's key and
// the kind.
std::string Nuovo(const char* cf, char tipo, int numero, const char* modulo) {
    std::string n = Buffer();
    sbPulisciRecordQuadro(n.data(), LunghezzaRecord);
    n[0] = Lettera;
    std::memcpy(n.data() + CodiceFiscale, cf, LunghezzaCodice);
    stint(numero, n.data() + OffNumero);
    if (modulo) std::memcpy(n.data() + OffModulo, modulo, 2);
    n[OffTipo] = tipo;
    return n;
}

// A new record of the kind cleared by the layout just loaded, with the first `chiave` bytes of
// last year's record `s` (the key, its numbers included) and this system's letter.
std::string NuovoDa(const std::string& s, char tipo, int chiave) {
    std::string r = Nuovo(s.data() + CodiceFiscale, tipo, 0, nullptr);
    std::memcpy(r.data(), s.data(), static_cast<size_t>(chiave));
    r[0] = Lettera;
    return r;
}

bool Aggiungi(int h, const std::string& r, const char* errore) {
    if (isamwa(h, r.data()) == 0) return true;
    errdisp(2, errore);
    return false;
}

// The archives of the step.
struct Archivi {
    int precedente = -1;      // last year's main archive, first cursor
    int precedenteDati = -1;  // second cursor
    int registro = -1;        // last year's register
    int righePrecedenti = -1;
    int pubblicato = -1;        // "/usr/diz4/qp" in the context slot of the open quadro
    int corrente = -1;          // "/usr/diz4/qp", the step's own
    int righe = -1;             // "/usr/diz4/qprow"
    int32_t* engine = nullptr;  // the expenses engine's layout set, for its own carries
    ~Archivi() {
        for (int h : {precedente, precedenteDati, registro, righePrecedenti, corrente, righe, pubblicato})
            if (h >= 0) isamcl(h);
        if (lpPds) lpPds[pds::SlotArchivioQuadro] = pds::NessunHandle;
        if (engine) RilasciaPds(engine);
    }
};

// Runs `f` with the expenses engine's own layout set in place of the
// adaptation's (its carries load the engine's layouts by their own numbers),
// the step's handle published in both.
template <typename F>
auto ConLayoutMotore(Archivi& a, F&& f) {
    int32_t* adattamento = lpPds;
    if (!a.engine) {
        a.engine = pds::CreaContesto();
        std::string err;
        if (!pds::CaricaNelContesto(a.engine, "rd4qup02", false, 0, err)) {
            RilasciaPds(a.engine);
            a.engine = nullptr;
        }
    }
    if (a.engine) {
        a.engine[pds::SlotArchivioQuadro] = a.pubblicato;
        lpPds = a.engine;
    }
    auto esito = f();
    lpPds = adattamento;
    return esito;
}

// The state the step keeps for one declarant.
struct Dichiarante {
    std::string cf;          // 16
    std::string nuovo;       // the new main record
    std::string precedente;  // last year's main record
    char marche[24] = {};    // listing marks 1..23 at [1]..[23]
    int conteggio = 0;
    bool rp18 = false;
    bool simulazione = false;
    void Marca(int i) { marche[i] = 'X'; }
};

// The walk of a carry over last year's rows of a kind: the row layout is loaded
// before each row is built (a layout that does not load ends the carry with 0
// and its message); `f(row, esito)` sets `esito` to 1 once it has carried a
// row.
template <typename F>
int PerOgniRiga(const Archivi& a, const Dichiarante& d, char tipo, int numero, int layout, const char* errore, F&& f) {
    int esito = 0;
    PerOgni(a.precedente, d.cf.c_str(), tipo, numero, [&](const std::string& s) {
        if (CaricaLayout(layout) < 1) {
            errdisp(0, errore);
            esito = 0;
            return false;
        }
        f(s, esito);
        return true;
    });
    return esito;
}

// ---- vehicles (RP4) -----------------------------------------------------------------------------
constexpr int VModo = 57, VContatore = 58, VImporto = 59;
// A vehicle row ("Q"): the instalment code, the expense, the refund, the detractable amount, the
// instalment, the two further amounts (the second added to the first on the carry) and the
// row's own byte the carry blanks.
constexpr int VRigaSpesa = 59, VRigaRimborso = 66, VRigaDetraibile = 73, VRigaRata = 80;
constexpr int VRigaUlteriore87 = 87, VRigaUlteriore94 = 94;
constexpr int VRigaStato = 114;
constexpr const char* LimiteVeicoli = "18076";

int fnRiportaVeicoli(Archivi& a, Dichiarante& d) {
    char* n = d.nuovo.data();
    const char* p = d.precedente.data();
    if (p[VModo] == 'N') {
        if (p[VContatore] == ' ' || p[VContatore] == '4') return 0;
        n[VModo] = 'N';
        if (!Pieno(p, VImporto)) return 0;
        n[VContatore] = Successivo(p[VContatore]);
        Copia(n, p, VImporto, 7);
        if (cfcmp(n + VImporto, DecConst(LimiteVeicoli), 5, 7) > 0)
            std::memcpy(n + VImporto, DecConst(LimiteVeicoli), 7);
        return 1;
    }
    const int riportate = PerOgniRiga(
        a, d, 'Q', 1, layout_rp::Veicoli, "loadrecord Prospetto Acquisto veicoli portatori handicap ( Oneri )",
        [&](const std::string& s, int& esito) {
            std::string r = Nuovo(d.cf.c_str(), 'Q', 0, p + OffModulo);
            stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
            const char c = s[VContatore];
            if (c != '1' && c != '2' && c != '3') return;
            r[VContatore] = Successivo(c);
            for (int o : {VRigaSpesa, VRigaRimborso, VRigaDetraibile}) Copia(r.data(), s.data(), o, 7);
            piu_dec(s.data() + VRigaUlteriore87, s.data() + VRigaUlteriore94, r.data() + VRigaUlteriore87);
            sbCalcoloVeicoliAdattW32(r.data(), 0);
            bool qualcosa = false;
            for (int o : {VRigaSpesa, VRigaRimborso, VRigaDetraibile, VRigaRata, VRigaUlteriore87})
                qualcosa = qualcosa || Pieno(r.data(), o);
            if (!qualcosa) return;
            r[VRigaStato] = ' ';
            if (Aggiungi(a.corrente, r, "Scrittura Prospetto Acquisto veicoli portatori handicap ( Oneri )")) esito = 1;
        });
    if (riportate == 1) {
        n[VModo] = 'S';
        sbCalcoloVeicoliAdattW32(n, 1);
    }
    return riportate;
}

// ---- guide dogs (RP5) ---------------------------------------------------------------------------
constexpr int CModo = 73, CContatore = 74, CRata = 75;
// The guide-dog record ("T", number 1): last year's first pair (the instalment the main record
// takes) and the record's own byte the carry blanks.
constexpr int CRigaPrimaCoppia1 = 101, CRigaPrimaCoppia2 = 108;
constexpr int CRigaStato = 117;

int fnRiportaCaniGuida(Archivi& a, Dichiarante& d) {
    char* n = d.nuovo.data();
    const char* p = d.precedente.data();
    if (p[CModo] == 'N') {
        n[CModo] = 'N';
        if (p[CContatore] == ' ' || p[CContatore] == '4') return 0;
        if (!Pieno(p, CRata)) return 0;
        n[CContatore] = Successivo(p[CContatore]);
        Copia(n, p, CRata, 7);
        return 1;
    }
    std::string s = Buffer();
    Chiave(s, d.cf.c_str(), 1, 'T');
    if (a.precedente < 0 || isamrg(a.precedente, s.data(), 0) != 0 || !StessoTipo(s, d.cf.c_str(), 'T') ||
        ldint(s.data() + OffNumero) != 1)
        return 0;
    if (CaricaLayout(layout_rp::CaniGuida) < 1) {
        errdisp(0, "loadrecord Prospetto Acquisto cani guida ( Oneri )");
        return -1;
    }
    std::string r = Nuovo(d.cf.c_str(), 'T', 1, p + OffModulo);
    // The yearly amounts move one pair down with each year.
    struct Passo {
        char da, a;
        int primo, secondo;  // where the pair lands
        int origine1, origine2;
    };
    constexpr Passo kPassi[] = {
        {.da = '1', .a = '2', .primo = 50, .secondo = 57, .origine1 = CRigaPrimaCoppia1, .origine2 = CRigaPrimaCoppia2},
        {.da = '2', .a = '3', .primo = 36, .secondo = 43, .origine1 = 50, .origine2 = 57},
        {.da = '3', .a = '4', .primo = 22, .secondo = 29, .origine1 = 36, .origine2 = 43}};
    const Passo* passo = nullptr;
    for (const auto& k : kPassi)
        if (k.da == p[CContatore]) passo = &k;
    if (!passo) return 0;
    n[CContatore] = passo->a;
    Sposta(n, CRata, s.data(), CRigaPrimaCoppia1);
    RedArrotEuro(n + CRata, 7, 1);
    std::memcpy(r.data() + passo->primo, s.data() + passo->origine1, 7);
    std::memcpy(r.data() + passo->secondo, s.data() + passo->origine2, 7);
    sbCalcoloSpeseCaniGuidaW32(r.data(), passo->primo);
    if (!Pieno(r.data(), passo->primo)) return 0;
    r[CRigaStato] = ' ';
    if (isamrw(a.corrente, r.data()) != 0 && isamwa(a.corrente, r.data()) != 0) {
        errdisp(2, "Scrittura Prospetto Acquisto cani guida ( Oneri )");
        return 0;
    }
    n[CModo] = 'S';
    return 1;
}

// ---- medical expenses in instalments (RP6) ------------------------------------------------------
// Last year's RP1-RP3 in instalments: the option, the total put in instalments and one instalment.
constexpr int RateizzaRP1RP3 = 268, TotaleRateizzato = 530, RataRateizzata = 537;
int fnRiportaSpeseSanitarieRateizzate(Dichiarante& d) {
    char* n = d.nuovo.data();
    const char* p = d.precedente.data();
    int esito = 0;
    // The RP6 blocks of the medical expenses of earlier years in instalments, last year's first
    // (its second instalment), then two and three years back.
    struct Blocco {
        int dettaglio, contatore, rata, totale, seconda;
        char numero;
        int modo;  // of the instalment prospect
    };
    constexpr Blocco kSecondo{
        .dettaglio = 667, .contatore = 668, .rata = 669, .totale = 677, .seconda = 684, .numero = '2', .modo = 1};
    constexpr Blocco kTerzo{
        .dettaglio = 82, .contatore = 83, .rata = 84, .totale = 572, .seconda = 579, .numero = '3', .modo = 2};
    constexpr Blocco kQuarto{
        .dettaglio = 615, .contatore = 616, .rata = 617, .totale = 625, .seconda = -1, .numero = '4', .modo = 3};
    // Last year's RP1-RP3 put in instalments ("X") become the block of its second instalment.
    if (p[RateizzaRP1RP3] == 'X' && Pieno(p, TotaleRateizzato)) {
        n[kSecondo.dettaglio] = 'S';
        n[kSecondo.contatore] = kSecondo.numero;
        Sposta(n, kSecondo.totale, p, TotaleRateizzato);
        sbProspRateizzazioneW32(n, kSecondo.modo);
        Sposta(n, kSecondo.rata, p, RataRateizzata);
        esito += 1;
    }
    // An older block moves one year on: the second year becomes the third, the third the fourth.
    auto sposta = [&](const Blocco& da, const Blocco& a) {
        if (p[da.contatore] != da.numero) return false;
        n[a.dettaglio] = p[da.dettaglio];
        if (n[a.dettaglio] == 'S') {
            Sposta(n, a.totale, p, da.totale);
            sbProspRateizzazioneW32(n, a.modo);
            Sposta(n, a.rata, p, da.seconda);
        } else {
            Sposta(n, a.rata, p, da.rata);
        }
        n[a.contatore] = a.numero;
        return true;
    };
    if (sposta(kSecondo, kTerzo)) esito += 2;
    if (sposta(kTerzo, kQuarto)) esito += 4;
    return esito;
}

// ---- mortgage interest --------------------------------------------------------------------------
struct Mutuo {
    char tipo;
    int marcaPrincipale;  // "S" in the main record when rows are carried
};
constexpr Mutuo kMutui[] = {{.tipo = '3', .marcaPrincipale = 91},  {.tipo = '4', .marcaPrincipale = 99},
                            {.tipo = 'C', .marcaPrincipale = 107}, {.tipo = '7', .marcaPrincipale = 115},
                            {.tipo = '5', .marcaPrincipale = 346}, {.tipo = '6', .marcaPrincipale = 1373}};
int MarcaMutuo(char tipo) {
    for (const auto& m : kMutui)
        if (m.tipo == tipo) return m.marcaPrincipale;
    return -1;
}

// A mortgage row: its 80-character text, the share percentage, the value of the dwelling (or the
// building costs), the loan granted, the further amounts carried as they stand, the mark "X" that
// caps the interest at the whole limit, the mark the carry sets to "N" and the byte it blanks.
constexpr int MTesto = 30;
constexpr int MPercentuale = 110, MValore = 131, MErogato = 124;
constexpr int MImporto138 = 138, MImporto145 = 145, MImporto152 = 152, MImporto159 = 159, MImporto166 = 166,
              MImporto173 = 173;
constexpr int MLimiteIntero = 211, MMarca194 = 194, MStato = 212;

int fnRiportaInteressiPassivi(Archivi& a, Dichiarante& d, char tipo) {
    constexpr const char* kErrore = "loadrecord Prospetto Interssi Passivi ( Oneri )";
    return PerOgniRiga(a, d, tipo, 1, layout_rp::Interessi, kErrore, [&](const std::string& s, int& esito) {
        std::string r = NuovoDa(s, tipo, 22);
        bool qualcosa = false;
        if (TestCampo(s.data(), MTesto, 80, 0)) {
            Copia(r.data(), s.data(), MTesto, 80);
            qualcosa = true;
        }
        for (int o : {MPercentuale, MValore, MImporto138, MImporto145, MImporto152, MImporto159, MImporto166,
                      MImporto173, MErogato})
            if (Pieno(s.data(), o)) {
                Copia(r.data(), s.data(), o, 7);
                qualcosa = true;
            }
        if (s[MLimiteIntero] != ' ' && s[MLimiteIntero] != '\0') {
            r[MLimiteIntero] = s[MLimiteIntero];
            qualcosa = true;
        }
        if (!qualcosa && esito == 0) return;
        r[MMarca194] = 'N';
        d.nuovo[static_cast<size_t>(MarcaMutuo(tipo))] = 'S';
        sbCalcInteressiPassiviW32(r.data());
        stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
        r[MStato] = ' ';
        if (Aggiungi(a.corrente, r, "Scrittura Prospetto Interssi Passivi ( Oneri )")) esito = 1;
    });
}

// ---- dwellings let (RP32) and leasing (RP14) ----------------------------------------------------
// A row of either kind carries its date and first column (the leasing row's names), the amount at
// 281 and, for leasing, its years and second column.
using qp::locazione::RP32ImportoMutuo;
using qp::locazione::RP32QuotaProprieta;
int fnRiportaAbitazioniLocate(Archivi& a, Dichiarante& d, char tipo) {
    bool riportata = false;
    return PerOgniRiga(
        a, d, tipo, 1, layout_rp::Locazioni,
        "loadrecord Prospetto Acquisto o costruzioni di abitazioni date in locazione( Oneri )",
        [&](const std::string& s, int& esito) {
            std::string r = NuovoDa(s, tipo, 22);
            Copia(r.data(), s.data(), RP32QuotaProprieta, 7);
            bool qualcosa = false;
            if (TestCampo(s.data(), quadri::rp::LeasingRigaData, 4, 6)) {
                Copia(r.data(), s.data(), quadri::rp::LeasingRigaData, 6);
                qualcosa = true;
            }
            for (int o : {quadri::rp::LeasingRigaColonna1, RP32ImportoMutuo})
                if (Pieno(s.data(), o)) {
                    Copia(r.data(), s.data(), o, 7);
                    qualcosa = true;
                }
            if (tipo == '[') {
                const int anni = ldint(s.data() + quadri::rp::LeasingRigaAnni);
                if (anni > 0) stint(anni + 1, r.data() + quadri::rp::LeasingRigaAnni);
                Copia(r.data(), s.data(), quadri::rp::LeasingRigaColonna2, 7);
            }
            if (!qualcosa && !riportata) return;
            riportata = true;
            sbLeggiFillerW32(r.data());
            stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
            r[qp::StatoProspetto] = ' ';
            if (Aggiungi(a.corrente, r,
                         "Scrittura Prospetto Acquisto o costruzioni di abitazioni date in locazione ( Oneri )"))
                esito = 1;
        });
}

// ---- the former spouse's allowance (RP22) -------------------------------------------------------
int fnRiportaAssegnoConiuge(Archivi& a, Dichiarante& d) {
    return PerOgniRiga(a, d, 'L', 1, layout_rp::Prospetto, "loadrecord Prospetto Assegno al Coniuge( Oneri )",
                       [&](const std::string& s, int& esito) {
                           std::string r = NuovoDa(s, 'L', 22);
                           const bool codice = TestCampo(s.data(), qp::coniuge::REDCODFISCALPRO, 16, 0) != 0;
                           if (codice) Copia(r.data(), s.data(), qp::coniuge::REDCODFISCALPRO, 16);
                           if (!codice && esito == 0) return;
                           stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
                           r[qp::StatoProspetto] = 'A';
                           d.nuovo[OffConiuge] = 'S';
                           if (Aggiungi(a.corrente, r, "Scrittura Prospetto Assegno al Coniuge ( Oneri )")) esito = 1;
                       });
}

// ---- contributions (RP21) -----------------------------------------------------------------------
constexpr int ContributiTipoRiga = 4;

std::string DescrizioneRP21(int anno, int i) {
    char b[96] = {};
    switch (i) {
        case 1:
            std::snprintf(b, sizeof b, "Contributi Inps IVS a saldo %d versato nel %d", anno - 1, anno);
            break;
        case 2:
            std::snprintf(b, sizeof b, "Contributi Inps IVS acconti %d (escluso il minimale)", anno);
            break;
        case 3:
            std::snprintf(b, sizeof b, "Contributi Inps IVS sul minimale");
            break;
        case 4:
            std::snprintf(b, sizeof b, "Contrib. Inps L.335/95 a saldo %d versato nel %d", anno - 1, anno);
            break;
        case 5:
            std::snprintf(b, sizeof b, "Contrib. Inps L.335/95 I^ acc. %d versato nel %d", anno, anno);
            break;
        case 6:
            std::snprintf(b, sizeof b, "Contrib. Inps L.335/95 II^ acc.%d versato nel %d", anno, anno);
            break;
        default:
            break;
    }
    return b;
}

// The next free detail number of the rows of the key's prospect row.
int ProssimaRiga(int h, const std::string& chiave) {
    std::string b(LunghezzaRiga, ' ');
    std::memcpy(b.data(), chiave.data(), 17);
    stint(ldint(chiave.data() + RigaNumero), b.data() + RigaNumero);
    stint(0, b.data() + RigaDettaglio);
    stint(0, b.data() + qp::riga::RRMODULO);
    b[RigaTipo] = chiave[RigaTipo];
    int ultimo = 0;
    for (int rc = isamrg(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) {
        if (std::memcmp(b.data(), chiave.data(), 17) != 0 || b[RigaTipo] != chiave[RigaTipo] ||
            ldint(b.data() + RigaNumero) != ldint(chiave.data() + RigaNumero))
            break;
        ultimo = ldint(b.data() + RigaDettaglio);
    }
    return ultimo + 1;
}

int fnRiportaContributiRP21(Archivi& a, Dichiarante& d) {
    const int anno = AnnoPrecedente + (d.simulazione ? 1 : 0);
    char cartella[1024] = {};
    RED_NomeDirAdeg(rilascio::CartellaPrecedente740, cartella, sizeof cartella);
    char dati[suite::LunghezzaPrevComplementareAP] = {};
    if (WFnLeggiOldPrevComplementare_QOV(dati, d.cf.c_str(), cartella, 1) == 0) return 0;
    if (CaricaLayout(layout_rp::Prospetto) < 1) {
        errdisp(99, "loadrecord RP - RP19");
        return 0;
    }
    std::string modello(LunghezzaRiga, ' ');
    if (WfnLoadRecordLite("RD4QUP02", 15, modello.data(), LunghezzaRiga) != 0) {
        errdisp(-99, "WfnLoadRecordLite (RD4QUP02 - record Riga prospetto)");
        return 1;
    }
    modello[0] = Lettera;
    std::memcpy(modello.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice);
    stint(ContributiTipoRiga, modello.data() + RigaNumero);
    modello[RigaTipo] = 'A';
    std::memcpy(modello.data() + qp::riga::RRMODULO, d.nuovo.data() + OffModulo, 2);
    int numero = a.righe >= 0 ? ProssimaRiga(a.righe, modello) : 1;
    char totale[7];
    cfinit(totale, 0, 7, 5);
    constexpr int kOrigine[] = {0, 0, -1, 21, 28, 35, 42};  // by row; row 2 has no amount
    for (int i = 1; i <= 6; ++i) {
        std::string r = modello;
        if (kOrigine[i] >= 0) std::memcpy(r.data() + qp::riga::RRIMPORTO, dati + kOrigine[i], 7);
        ststring(DescrizioneRP21(anno, i).c_str(), r.data() + qp::riga::RRDESCRIZIONE, qp::riga::LunghezzaDescrizione);
        stint(i, r.data() + qp::riga::Ordine);
        r[RigaStato] = 'A';
        stint(numero++, r.data() + RigaDettaglio);
        if (a.righe < 0 || isamwa(a.righe, r.data()) != 0) errdisp(2, "Scrittura Quadro RP - RP21 riga");
        piu_dec(totale, r.data() + qp::riga::RRIMPORTO, totale);
    }
    char* n = d.nuovo.data();
    namespace m = qp::principale;
    n[m::RP21ProspettoDettaglio] = 'S';
    RedArrotEuro(totale, 7, 1);
    std::memcpy(n + m::RP21ContributiPrevidenzialiAssistenziali, totale, 7);
    piu_dec(n + m::RPI2032, n + m::RP21ContributiPrevidenzialiAssistenziali, n + m::RP21TotaleContributi);
    piu_dec(n + m::TotaleOneriDeducibiliIndicati, n + m::RP21TotaleContributi, n + m::TotaleOneriDeducibiliIndicati);
    piu_dec(n + m::TotaleOneriDeducibiliAmmessi, n + m::RP21TotaleContributi, n + m::TotaleOneriDeducibiliAmmessi);
    return 1;
}

// ---- "pace contributiva" and charging points (RP56) ---------------------------------------------
int fnRiportaPaceContributiva(Archivi& a, Dichiarante& d) {
    return PerOgniRiga(a, d, '%', 0, layout_rp::Edilizia, "loadrecord Prospetto pace contributiva ( Oneri )",
                       [&](const std::string& s, int& esito) {
                           std::string r = NuovoDa(s, '%', 21);
                           namespace e = qp::pace;
                           r[e::RPEF0161] = s[e::RPEF0161];
                           Copia(r.data(), s.data(), e::Anno, 2);
                           Copia(r.data(), s.data(), e::Spesa, 7);
                           if (TestCampo(s.data(), e::REDCODFIS, 16, 0)) {
                               Copia(r.data(), s.data(), e::REDCODFIS, 16);
                               Copia(r.data(), s.data(), e::Tipologia, 2);
                               Copia(r.data(), s.data(), e::REDANNO_COL, 2);
                               Copia(r.data(), s.data(), e::REDSPESEATTR, 7);
                           }
                           WFnSez_Calcola_Oneri(d.nuovo.data(), r.data(), 2, a.corrente);
                           if (ldint(r.data() + e::RPEN0159) < ldint(r.data() + e::RPEN0155)) return;
                           stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
                           r[e::StatoRiga] = ' ';
                           if (Aggiungi(a.corrente, r, "Scrittura Prospetto pace contributiva ( Oneri )")) esito = 1;
                       });
}

// ---- energy saving (RP61-RP63) ------------------------------------------------------------------
int fnRiportaRisparmioEnergetico(Archivi& a, Dichiarante& d) {
    if (d.precedente[qp::principale::SezIVProspettoInterventi] == 'N') return 0;
    return PerOgniRiga(
        a, d, 'k', 1, layout_rp::RisparmioEnergetico, "loadrecord Prospetto Detrazione 55 ( Oneri )",
        [&](const std::string& s, int& esito) {
            std::string r = Nuovo(d.cf.c_str(), 'k', 0, d.precedente.data() + OffModulo);
            namespace k = qp::risparmio;
            for (auto [o, n] : {std::pair{k::Codice, 2}, {k::Anno, 2}, {k::Periodo2013, 1}, {k::Rate2008, 2},
                                {k::Immobile, 2}, {k::SpesaTotale, 7}, {k::Superbonus, 2}})
                Copia(r.data(), s.data(), o, n);
            stint(ldint(s.data() + k::NumeroRata) + 1, r.data() + k::NumeroRata);
            sbCalcoliDetrRispEnergW32(r.data(), 1, a.corrente);
            if (!Pieno(r.data(), k::PrimaRata)) return;
            stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
            r[k::StatoRiga] = ' ';
            if (Aggiungi(a.corrente, r, "Scrittura Prospetto Detrazione 55 ( Oneri )")) esito = 1;
        });
}

// ---- quadro CM last year ------------------------------------------------------------------------
int fnEsisteQuadroCMAnnoPrec(const Dichiarante& d) {
    const int h = RED_isamoo("/usr/red422/qcm", "r", "m");
    if (h < 0) return -1;
    std::string b(static_cast<size_t>(std::max(isam::LunghezzaRecord(h), LunghezzaRecord)), ' ');
    b[0] = Lettera;
    std::memcpy(b.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice);
    b[Sottotipo] = '1';
    stint(1, b.data() + NumeroModulo);
    const int esito = isamrk(h, b.data(), 0) == 0 ? 0 : -1;
    isamcl(h);
    return esito;
}

// ---- resume of a simulation --------------------------------------------------------------------
// The declarant's current records, main archive and detail rows.
void sbCancellaQuadroRPCorrente(const Dichiarante& d, const Archivi& a) {
    for (int h : {a.corrente, a.righe}) {
        if (h < 0) continue;
        std::string b(static_cast<size_t>(std::max(isam::LunghezzaRecord(h), LunghezzaRiga)), ' ');
        std::vector<std::string> via;
        b[0] = Lettera;
        std::memcpy(b.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice);
        // The kind byte NUL sorts before every kind: the scan starts at the
        // declarant's first record.
        std::memset(b.data() + OffNumero, 0, 7);
        for (int rc = isamrg(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) {
            if (b[0] != Lettera || std::memcmp(b.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice) != 0) break;
            via.push_back(b);
        }
        for (const auto& r : via) isamdr(h, r.data());
    }
}

// The main-record bytes a resume does not copy, and the two blocks it moves.
struct Tratto {
    int da;
    int a = 0;  // the place a moved block goes to
    int lunghezza;
};
namespace mp = qp::principale;
constexpr Tratto kNonCopiati[] = {
    {.da = mp::Importo283, .lunghezza = 7}, {.da = mp::RP7Col2ProspettoMutui, .lunghezza = 1},    {.da = mp::RP7Col2Interessi, .lunghezza = 7},
    {.da = mp::RP7Col2RiportoInteressiProspetti, .lunghezza = 1},    {.da = mp::RP8Cod45SpeseLimiteReddito, .lunghezza = 7},    {.da = mp::RP8Cod45ProspettoRagazzo, .lunghezza = 1},
    {.da = mp::RP8Cod45NumeroAventiDiritto, .lunghezza = 2},    {.da = mp::RP8Cod45SpeseIscrizioneConservatoriMusica, .lunghezza = 7},    {.da = mp::Byte1315, .lunghezza = 1},
    {.da = mp::RP8Cod46ProspettoMutui, .lunghezza = 1},    {.da = mp::RP8Cod46Interessi, .lunghezza = 7},    {.da = mp::Blocco1423, .lunghezza = 145},
    {.da = mp::Blocco1612, .lunghezza = 109}, {.da = mp::Blocco1780, .lunghezza = 203},
};
constexpr Tratto kSpostati[] = {{.da = mp::RPI1568, .a = mp::Blocco1554, .lunghezza = 44},
                                {.da = mp::Blocco1721, .a = mp::RP8Cod36ProspettoDettaglio, .lunghezza = 59}};

// The prospect kinds of a resumed quadro: the offset of the record's state byte (the building
// records "N" share the layout of "%") and the message of a failed write; any other kind is a
// lease record.
struct TipoRipreso {
    const char* tipi;
    int statoRiga;
    const char* messaggio;
};
constexpr TipoRipreso kTipiRipresi[] = {
    {.tipi = "Q", .statoRiga = VRigaStato,
     .messaggio = "Scrittura Prospetto Spese sanitarie per portatori di Handicap ( Oneri )"},
    {.tipi = "T", .statoRiga = CRigaStato,
     .messaggio = "Scrittura Prospetto Spese per l'acquisto di cani guida ( Oneri )"},
    {.tipi = "34567C", .statoRiga = MStato,
     .messaggio = "Scrittura Prospetto Interssi Passivi ( Oneri )"},
    {.tipi = "N%", .statoRiga = qp::pace::StatoRiga,
     .messaggio = "Scrittura Record Edilizia ( Oneri )"},
    {.tipi = "s", .statoRiga = qp::StatoProspetto,
     .messaggio = "Scrittura Dati catastali identificativi degli immobili ( Oneri )"},
    {.tipi = "t", .statoRiga = qp::StatoProspetto,
     .messaggio = "Scrittura Altri dati catastali identificativi degli immobili ( Oneri )"},
    {.tipi = "k", .statoRiga = qp::StatoProspetto,
     .messaggio = "Scrittura Spese per intervento di risparmio energetico ( Oneri )"},
};
constexpr TipoRipreso kLocazioniRiprese = {.tipi = "", .statoRiga = qp::StatoProspetto,
                                          .messaggio = "Scrittura Record Locazioni ( Oneri )"};

const TipoRipreso& Ripreso(char tipo) {
    for (const auto& t : kTipiRipresi)
        if (tipo != '\0' && std::strchr(t.tipi, tipo)) return t;
    return kLocazioniRiprese;
}

int fnCopiaQuadroRPSimulazione(Archivi& a, Dichiarante& d) {
    sbCancellaQuadroRPCorrente(d, a);
    char* n = d.nuovo.data();
    const char* p = d.precedente.data();
    // 25. Every byte from 24 keeps its place but the fields that are not copied;
    // two blocks move.
    std::string copia(p, LunghezzaRecord);
    for (const auto& t : kNonCopiati) std::memcpy(copia.data() + t.da, n + t.da, static_cast<size_t>(t.lunghezza));
    for (const auto& t : kSpostati) std::memcpy(copia.data() + t.da, n + t.da, static_cast<size_t>(t.lunghezza));
    for (const auto& t : kSpostati) std::memcpy(copia.data() + t.a, p + t.da, static_cast<size_t>(t.lunghezza));
    std::memcpy(n + OffStato3, copia.data() + OffStato3, LunghezzaRecord - OffStato3);
    int esito = 0;
    // 26. The other records, whole, with new numbers and the resume's status.
    std::vector<std::string> records;
    {
        std::string b = Buffer();
        Chiave(b, d.cf.c_str(), 0, '\0');
        for (int rc = isamrg(a.precedente, b.data(), 0); rc == 0; rc = isamrn(a.precedente, b.data(), 0)) {
            if (b[0] != Lettera || std::memcmp(b.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice) != 0) break;
            if (b[OffTipo] != 'M') records.push_back(b);
        }
    }
    for (auto& r : records) {
        const char tipo = r[OffTipo];
        if (MarcaMutuo(tipo) >= 0) sbCalcInteressiPassiviW32(r.data());
        stint(fnCerca_Last_ProspW32(r.data(), a.corrente), r.data() + OffNumero);
        r[static_cast<size_t>(Ripreso(tipo).statoRiga)] = 'S';
        if (isamwa(a.corrente, r.data()) != 0) {
            errdisp(2, Ripreso(tipo).messaggio);
            esito = 1;
        }
    }
    // 27. The detail rows but the kind-"A" rows of type 46.
    if (a.righePrecedenti >= 0 && a.righe >= 0) {
        std::string b(LunghezzaRiga, ' ');
        std::vector<std::string> righe;
        b[0] = Lettera;
        std::memcpy(b.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice);
        std::memset(b.data() + OffNumero, 0, 7);
        b[RigaTipo] = '\0';
        for (int rc = isamrg(a.righePrecedenti, b.data(), 0); rc == 0; rc = isamrn(a.righePrecedenti, b.data(), 0)) {
            if (b[0] != Lettera || std::memcmp(b.data() + CodiceFiscale, d.cf.data(), LunghezzaCodice) != 0) break;
            if (b[RigaTipo] == 'A' && ldint(b.data() + RigaNumero) == 46) continue;
            righe.push_back(b);
        }
        for (auto& r : righe) {
            r[RigaCancellato] = ' ';
            r[RigaStato] = 'S';
            if (isamwa(a.righe, r.data()) != 0) {
                errdisp(2, "Scrittura Record Riga Prospetti Mul ( Oneri )");
                esito = 1;
            }
        }
    }
    return esito;
}

// ---- the carries of one declarant, in their order -----------------------------------------------
void Riporta(Archivi& a, Dichiarante& d) {
    auto gruppo = [&](int esito, int marca, bool rp18) {
        if (esito != 1) return;
        ++d.conteggio;
        if (marca > 0) d.Marca(marca);
        d.rp18 = d.rp18 || rp18;
    };
    gruppo(fnRiportaVeicoli(a, d), 1, true);
    gruppo(fnRiportaCaniGuida(a, d), 2, true);
    // RP6: the blocks carried, as a sum of 1 (a new plan), 2 (third year) and 4
    // (fourth year). Every result counts; a new plan gives mark 3, an older block
    // mark 4. The totals of RP18 are recomputed for 1, 2, 4, 7 and also for 5, a
    // new plan beside a fourth-year block only, which would otherwise leave its
    // declarant without a new quadro.
    const int rp6 = fnRiportaSpeseSanitarieRateizzate(d);
    if (rp6 != 0) {
        ++d.conteggio;
        if (rp6 & 1) d.Marca(3);
        if (rp6 & 6) d.Marca(4);
        if (rp6 != 3 && rp6 != 6) d.rp18 = true;
    }
    gruppo(fnRiportaInteressiPassivi(a, d, '3'), 5, true);
    if (d.simulazione) gruppo(fnRiportaInteressiPassivi(a, d, '5'), 0, true);
    gruppo(fnRiportaInteressiPassivi(a, d, '4'), 7, true);
    gruppo(fnRiportaInteressiPassivi(a, d, 'C'), 8, true);
    gruppo(fnRiportaInteressiPassivi(a, d, '7'), 9, true);
    if (d.simulazione) gruppo(fnRiportaInteressiPassivi(a, d, '6'), 0, true);
    gruppo(fnRiportaAbitazioniLocate(a, d, 'j'), 11, true);
    gruppo(fnRiportaAbitazioniLocate(a, d, '['), 21, true);
    gruppo(fnRiportaAssegnoConiuge(a, d), 22, false);
    if (d.rp18) WsbTotalizzaRP18(d.nuovo.data());
    gruppo(fnRiportaContributiRP21(a, d), 17, false);
    const char* cf = d.cf.c_str();
    const int edilizia = ConLayoutMotore(a, [&] {
        return oneri740::fnRiportoEdilizia(a.precedente, a.precedenteDati, a.corrente, 0, 0, cf, Lettera, ' ');
    });
    if (edilizia == 1) sbCalcolaE21_E22W32(d.nuovo.data());
    gruppo(edilizia, 12, false);
    gruppo(fnRiportaPaceContributiva(a, d), 18, false);
    constexpr std::pair<char, int> kArredi[] = {{'w', 13}, {'*', 19}, {'?', 20}};
    for (auto [tipo, marca] : kArredi) {
        const int t = tipo;
        gruppo(ConLayoutMotore(a,
                               [&] {
                                   return oneri740::fnRiportoArredo(
                                       a.precedente, a.corrente, a.righe, a.righePrecedenti, d.nuovo.data(),
                                       d.precedente.data(), cf, Lettera, ' ', static_cast<char>(t));
                               }),
               marca, false);
    }
    const int energia = fnRiportaRisparmioEnergetico(a, d);
    if (energia == 1) sbCalcoliDetrRispEnergW32(d.nuovo.data(), 2, a.corrente);
    gruppo(energia, 14, false);
    // RP33 and RP36: 1 the refund, 2 the donations, 3 both.
    const int rn = oneri740::fnRiportoRNAnnoPrecedente(d.nuovo.data(), cf, rilascio::CartellaPrecedente740,
                                                       d.simulazione ? 1 : 0, 1);
    if (rn != 0) ++d.conteggio;
    if (rn != 0 && rn != 2) {
        d.Marca(15);
        namespace m = qp::principale;
        piu_dec(d.nuovo.data() + m::RP33Col1SommeRestituiteAnno, d.nuovo.data() + m::RP33Col2ResiduoPrecedenteDichiarazione, d.nuovo.data() + m::RP33Totale);
    }
    if (rn != 0 && rn != 1) d.Marca(16);
}

// ---- the listing --------------------------------------------------------------------------------
void sbStampaAdeguamentoRP(const Dichiarante& d) {
    const int modulo = lpPds ? lpPds[pds::SlotModuloStampaRP] : 0;
    std::FILE* f = Ctx().fileMessaggi;
    char riga[LarghezzaRigaEform + 1];
    if (!ApriFormReport(modulo, riga)) return;
    WKelEform(modulo, riga, f, -99, 0, 0, lpPds, lpKelWinEnviroment);
    sbLeggiAnagraficaDichiarante(d.cf.c_str());
    sbEseguiForm(modulo, riga, f, 0, 0, 0);
    auto stampa = [&](const std::string& testo) {
        WKelEform(modulo, riga, f, -99, 0, 0, lpPds, lpKelWinEnviroment);
        std::memcpy(riga, testo.data(), std::min<size_t>(testo.size(), LarghezzaRigaEform));
        sbEseguiForm(modulo, riga, f, 0, 0, 2);
    };
    for (const auto& r : RigheListaRP(d.marche)) stampa(r.testo);
    stampa(" ");
    WKelEform(modulo, riga, f, 1, 0, 0, lpPds, lpKelWinEnviroment);
}

}  // namespace

std::vector<RigaListaRP> RigheListaRP(const char* marche) {
    struct Voce {
        int marca;
        std::vector<std::string> righe;
    };
    auto anno = [](int a) {
        char b[64];
        std::snprintf(b, sizeof b, "      RP6 Totale spese sostenute nel %4.4d", a);
        return std::string(b);
    };
    const Voce voci[] = {
        {1, {"      RP4 Spese veicoli per persone con disabilità"}},
        {2, {"      RP5 Spese per l'acquisto di cani guida"}},
        {3, {anno(2021)}},
        {4, {anno(2020), anno(2019)}},
        {5, {"      RP7 Interessi passivi per mutui ipotecati per acquisto", "          abitazione principale"}},
        {7,
         {"      RP8-RP12 - cod. 8 Interessi passivi per mutui ipotecari per acquisto",
          "                       altri immobili"}},
        {8,
         {"      RP8-RP12 - cod. 9 Interessi passivi mutui 1997 per effettuare",
          "                       interventi di recupero edilizio"}},
        {9,
         {"      RP8-RP12 - cod. 10 Interessi passivi mutui ipotecari costruzione",
          "                  abitazione principale"}},
        {21, {"      RP14 - Spese per canoni di leasing di immobile da adibire ad abitazione principale"}},
        {17, {"      RP21 - Contributi previdenziali e assistenziali"}},
        {22, {"      RP22 - Assegno al Coniuge"}},
        {11,
         {"      RP32 - Spese per acquisto o costruzioni di abitazioni date in locazione",
          "Controllare la \"Quota di proprietà\" necessaria per la determinazione",
          "dell'importo degli interessi deducibili relative alle spese per acquisto",
          "o costruzione di abitazioni date in locazione"}},
        {15, {"      RP33 - Restituzione somme al soggetto erogatore"}},
        {16, {"      RP36 - Erogazioni liberali in favore delle ONLUS, OVP, APS e ETS"}},
        {12, {"      RP41 a RP44  Spese per recupero del patrimonio edilizio"}},
        {18, {"      RP56  Pace contributiva o colonnine per la ricarica"}},
        {13, {"      RP57  Spese arredo per immobili ristrutturati"}},
        {19, {"      RP58  Spese arredo immobili giovani coppie"}},
        {20, {"      RP59  IVA per acquisto abitazione classe energetica A o B"}},
        {14, {"      RP61 a RP63 - Spese per interventi di risparmio energetico"}},
    };
    std::vector<RigaListaRP> v;
    for (const auto& voce : voci)
        if (marche && marche[voce.marca] == 'X')
            for (const auto& t : voce.righe) v.push_back({voce.marca, t});
    return v;
}

int fnAdeguaQuadroRP(const char*) {
    const bool simulazione = WfnIsSimulazione() > 0;
    const int ripresa = fnModoRipresaSimulazione();
    const std::string nomeQp = Nome("/usr/%s/qp|S_%d", ripresa);
    const std::string nomeRegistro = Nome("/usr/%s/anag4|S_%d", ripresa);
    const std::string nomeRighe = Nome("/usr/%s/qprow|S_%d", ripresa);
    // The expenses engine's set-up runs the total-income library's through the bridge that library
    // fills as it loads; calling it by name here is what loads that library with this one.
    WsbSettaAmbienteRd4qrn02();
    WsbSettaAmbienteQOVOneri();
    Archivi a;
    a.pubblicato = isamoo("/usr/diz4/qp", "u", "m");
    if (a.pubblicato < 0) return 0;
    if (lpPds) lpPds[pds::SlotArchivioQuadro] = a.pubblicato;
    a.precedente = RED_isamoo(nomeQp.c_str(), "r", "m");
    a.precedenteDati = RED_isamoo(nomeQp.c_str(), "r", "m");
    a.registro = RED_isamoo(nomeRegistro.c_str(), "r", "m");
    a.corrente = isamoo("/usr/diz4/qp", "u", "m");
    a.righePrecedenti = RED_isamoo(nomeRighe.c_str(), "r", "m");
    a.righe = isamoo("/usr/diz4/qprow", "u", "m");
    if (a.precedente < 0 || a.precedenteDati < 0 || a.registro < 0 || a.corrente < 0) return 0;

    const auto codice = CodiceAdedich();
    std::string reg(static_cast<size_t>(std::max(isam::LunghezzaRecord(a.registro), LunghezzaRecord)), ' ');
    reg[TipoRecord] = Lettera;
    if (codice) std::memcpy(reg.data() + CodiceFiscale, codice->data(), LunghezzaCodice);
    std::vector<std::string> dichiaranti;
    for (int rc = isamrg(a.registro, reg.data(), 0); rc == 0; rc = isamrn(a.registro, reg.data(), 0)) {
        if (reg[TipoRecord] != Lettera) break;
        if (codice && std::memcmp(reg.data() + CodiceFiscale, codice->data(), LunghezzaCodice) != 0) break;
        dichiaranti.push_back(reg);
    }
    Contesto& c = Ctx();
    for (const auto& r : dichiaranti) {
        if (fnVerificaDichiaranteAnnoPrec(r.data()) == -1) continue;
        if (c.flagSelezione == 'S' && fnRitornaZero(r.data()) != 0) continue;
        if (!simulazione && ripresa == 0) sbMostraDichiarante(r.data());
        Dichiarante d;
        d.cf.assign(r.data() + CodiceFiscale, LunghezzaCodice);
        d.simulazione = simulazione;
        if (CaricaLayout(layout_rp::Principale) < 1) {
            errdisp(99, "loadrecord RP");
            return -1;
        }
        d.nuovo = Buffer();
        sbPulisciRecordQuadro(d.nuovo.data(), LunghezzaRecord);
        char* n = d.nuovo.data();
        n[0] = Lettera;
        std::memcpy(n + CodiceFiscale, d.cf.data(), LunghezzaCodice);
        stint(1, n + OffNumero);
        std::memcpy(n + OffModulo, r.data() + anag4::CodiceAzienda, 2);
        n[OffTipo] = 'M';
        sbInizializzaFlagW32(n);
        n[OffStato2] = 'N';
        if (simulazione) {
            n[OffStato1] = 'N';
        } else {
            n[OffStato3] = 'N';
            n[OffStato1] = c.flagRichiesta ? c.flagRichiesta : 'N';
        }
        d.precedente = Buffer();
        Chiave(d.precedente, d.cf.c_str(), 1, 'M');
        if (isamrg(a.precedente, d.precedente.data(), 0) != 0 || !StessoTipo(d.precedente, d.cf.c_str(), 'M') ||
            ldint(d.precedente.data() + OffNumero) != 1)
            continue;
        if (ripresa != 0 && !simulazione) {
            fnCopiaQuadroRPSimulazione(a, d);
        } else {
            Riporta(a, d);
            if (d.conteggio == 0) continue;
        }
        if (fnEsisteQuadroCMAnnoPrec(d) == 0) n[OffQuadroCM] = 'X';
        if (isamwa(a.corrente, n) != 0) {
            errdisp(2, "Scrittura Quadro RP");
            continue;
        }
        if (!simulazione && ripresa == 0) sbStampaAdeguamentoRP(d);
    }
    // 8. The archives close with their holder, the published slot goes back to
    // -1.
    return 0;
}

}  // namespace adeg
