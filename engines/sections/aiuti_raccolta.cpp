// The data of the declarant's other quadri that make a State-aid row due (RF, RG, RP, RE, RD,
// RH, RU and the ZES rows of RS), gathered into the data area with the exempt portions and
// shares that become the amounts due; and the automatic compilation, which lists the aid
// elements those data call for.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/expenses/kelrd4oneri.h"
#include "engines/sections/aiuti.h"
#include "engines/sections/campi_quadri.h"
#include "engines/sections/man03_interno.h"
#include "engines/sections/scansioni.h"
#include "engines/sections/vicini.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"

static_assert(man03::LunghezzaLavoroRN == rn::LunghezzaBufferRN, "the RN work buffer has the RN layout's length");
static_assert(man03::LunghezzaProspettoOneri == rn::LunghezzaRecordOneri,
              "the prospect handed to the RN library has the length it copies");

namespace man03 {

namespace {
const ViciniRaccolta kVicini = {::WsbSettaAmbienteRd4qrn02, ::WCalcolaRedditoComplessivoRN_II,
                                ::WsbSettaAmbienteQOVOneri, ::Reddito_CampioneItalia_W32};
}  // namespace

ViciniRaccolta& Vicini() {
    static ViciniRaccolta v = kVicini;
    return v;
}
void RipristinaVicini() { Vicini() = kVicini; }

namespace aiuti {
namespace {

namespace rf = quadri::rf;
namespace rg = quadri::rg;
namespace re = quadri::re;
namespace rd = quadri::rd;
namespace rh = quadri::rh;
namespace ru = quadri::ru;
namespace rp = quadri::rp;

constexpr int LunghezzaRecordRS = 2145;

char* Area() { return SA().AreaDatiAltriQuadri; }
void Aggiungi(char* a, int off, const Imp& v) { Metti(a, off, I(a, off) + v); }
void Spunta(char* a, int off) { a[off] = 'X'; }

bool Scelto(const char* chiave) {
    for (QuadroCompilazione* q = QuadriCompilazioneAut(); std::strcmp(q->chiave, "NULL") != 0; ++q)
        if (std::strcmp(q->chiave, chiave) == 0) return q->scelto == 1;
    return false;
}

// An archive of a quadro the gathering may read: not opened while the automatic compilation
// runs and the quadro was not chosen.
int fnApriQuadroScelto(const char* nome, const char* modo, const char* chiave) {
    if (C().bCompilazioneAutomatica && !Scelto(chiave)) return -1;
    const int h = isamoo(nome, modo, "m");
    return h >= 0 ? h : -1;
}

// The quadro's record "A", tax code, section "1", element 1; false when the quadro is not read
// or the record is missing.
bool RecordQuadro(const char* nome, const char* chiave, const char* codiceFiscale, std::string& r) {
    const int h = fnApriQuadroScelto(nome, "r", chiave);
    if (h < 0) return false;
    r = BufferArchivio(h);
    ChiaveRecord(r, 'A', codiceFiscale, '1', 1);
    const bool trovato = isamrk(h, r.data(), 0) == 0;
    isamcl(h);
    return trovato;
}

// The exempt portion of the impatriates: the base at the factor of the code, to the cent.
void Quota(char* a, int destinazione, const Imp& base, const char* fattore) {
    if (!base.Positivo() || !fattore) return;
    Aggiungi(a, destinazione, (base * Imp::Da(fattore)).Arrotonda(0));
}

void CopiaSeNonNullo(char* a, const char* r, std::initializer_list<std::pair<int, int>> campi) {
    for (const auto& [da, verso] : campi)
        if (!Nullo(r, da)) Metti(a, verso, I(r, da));
}

// The business-income quadri RF and RG: their record, the amounts that go into the data area
// when not zero, the impatriates' box and code, and the base of the exempt portion.
struct QuadroImpresa {
    const char* archivio;
    const char* chiave;
    std::initializer_list<std::pair<int, int>> importi;
    int impatriati;       // box and code of the impatriates in the quadro's record
    int casella;          // its box in the data area
    std::initializer_list<int> base;  // the first amount less the others
    int quota;            // the exempt portion in the data area
};

void LeggiImpresa(const QuadroImpresa& q, const char* cf) {
    std::string r;
    if (!RecordQuadro(q.archivio, q.chiave, cf, r)) return;
    char* a = Area();
    const char* f = r.data();
    CopiaSeNonNullo(a, f, q.importi);
    if (!Vuoto(f, q.impatriati)) Spunta(a, q.casella);
    Imp base;
    bool primo = true;
    for (int off : q.base) {
        base = primo ? I(f, off) : base - I(f, off);
        primo = false;
    }
    const char c = f[q.impatriati];
    Quota(a, q.quota, base, c == '1' ? "0.5" : c == '2' ? "0.7" : c == '4' ? "0.9" : nullptr);
}

void LeggiRF(const char* cf) {
    LeggiImpresa({"/usr/diz4/qf", "740_RF",
                  {{rf::RF55Cod67, area::RF55Cod67},
                   {rf::RF50Col4, area::RF50Col4},
                   {rf::RF55Cod29, area::RF55Cod29},
                   {rf::RF55Cod71, area::RF55Cod71},
                   {rf::RF55Cod77, area::RF55Cod77},
                   {rf::RF55Cod43, area::RF55Cod43}},
                  rf::CodiceRiduzione,
                  area::ImpatriatiRF,
                  {rf::RedditoLordo, rf::AltreDeduzioni, rf::Deduzioni, rf::Esclusi},
                  area::MetaRF},
                 cf);
}

void LeggiRG(const char* cf) {
    LeggiImpresa({"/usr/diz4/qg", "740_RG",
                  {{rg::RG22Cod35, area::RG22Cod35},
                   {rg::RG23Col4, area::RG23Col4},
                   {rg::RG10Cod3, area::RG10Cod3},
                   {rg::RG10Cod26, area::RG10Cod26},
                   {rg::RG22Cod41, area::RG22Cod41},
                   {rg::RG29Cod7, area::RG2907},
                   {rg::RG22Cod16, area::RG22Cod16}},
                  rg::CodiceRiduzione,
                  area::ImpatriatiRG,
                  {rg::RedditoLordo, rg::Deduzioni, rg::Esclusi},
                  area::MetaRG},
                 cf);
}

// The RP80 code of a row or of the main record ticks its box and adds its amount.
void CodiceRP80(char* a, int codice, const Imp& importo) {
    if (codice == 1) {
        Spunta(a, area::RP80StartUp);
        Aggiungi(a, area::ImportoStartUp, importo);
    } else if (codice == 2) {
        Spunta(a, area::RP80PMI);
        Aggiungi(a, area::ImportoPMI, importo);
    }
}

// The rows of one kind of the expenses archive (kind at 21, number at 17, module at 19).
template <typename F>
void RigheRP(int h, const char* cf, char tipo, F f) {
    std::string b = BufferArchivio(h);
    ChiaveRecord(b, 'A', cf);
    stint(0, b.data() + rp::Numero);
    stint(0, b.data() + rp::Modulo);
    b[rp::Tipo] = tipo;
    for (int rc = isamrg(h, b.data(), 0);
         rc == 0 && b[0] == 'A' && std::memcmp(b.data() + 1, cf, 16) == 0 && b[rp::Tipo] == tipo;
         rc = isamrn(h, b.data(), 0))
        if (!f(b.data())) return;
}

void LeggiRP(char* b, const char* prospettoVuoto, const char* rn) {
    const int h = fnApriQuadroScelto("/usr/diz4/qp", "r", "740_RP");
    if (h < 0) return;
    char* a = Area();
    const char* cf = b + 1;
    // 1. RP80 rows
    int righe = 0;
    RigheRP(h, cf, rp::RigaRP80, [&](const char* r) {
        ++righe;
        namespace riga = rp::multiprospetto;
        if (r[riga::RigaEsclusa] != 'X') CodiceRP80(a, ldint(r + riga::REDNUMELE2), I(r, riga::RPAI0046));
        return true;
    });
    // 2. the main record
    Imp x;
    std::string m = BufferArchivio(h);
    ChiaveRecord(m, 'A', cf);
    stint(1, m.data() + rp::Numero);
    stint(0, m.data() + rp::Modulo);
    m[rp::Tipo] = rp::Principale;
    const bool principale = isamrk(h, m.data(), 0) == 0;
    if (principale) {
        const char* p = m.data();
        if (righe == 0) CodiceRP80(a, ldint(p + rp::StartUpCodice), I(p, rp::StartUpImporto));
        if (!Nullo(p, rp::RP73)) Metti(a, area::RP73, I(p, rp::RP73));
        if (!Nullo(p, rp::RP91Col1) || !Nullo(p, rp::RP91Col3)) Spunta(a, area::RP91);
        x = I(p, rp::RP91Col1) + I(p, rp::RP91Col3);
    }
    // 3. RP90 rows
    RigheRP(h, cf, rp::RigaRP90, [&](const char* r) {
        const int codice = ldint(r + rp::multiprospetto::RPAN0074);
        if (codice < 9 || codice > 12) return true;
        Spunta(a, area::RP90);
        return false;
    });
    isamcl(h);
    // 4. the Campione d'Italia amounts of the expenses library
    Vicini().WsbSettaAmbienteQOVOneri();
    std::string prospetto(prospettoVuoto, LunghezzaProspettoOneri);
    char quadro[strquadro::LunghezzaChiave + 1] = {};
    std::memcpy(quadro, C().Quadro + strquadro::Chiave, strquadro::LunghezzaChiave);
    Vicini().Reddito_CampioneItalia_W32(prospetto.data(), cf, quadro, b, -1);
    // 5. the RP91 share
    // Less the Campione amounts of RP90 codes 9 to 13.
    for (int off : {rp::CampioneRP90(9), rp::CampioneRP90(13), rp::CampioneRP90(10), rp::CampioneRP90(11),
                    rp::CampioneRP90(12)})
        x -= I(prospetto.data(), off);
    x = x.NonNegativo();
    if (!x.Zero()) {
        // A zero RN divisor gives no share (nothing is divided by zero).
        const Imp divisore = I(rn, quadri::rn::RedditoCampione);
        Metti(a, area::QuotaRP91, divisore.Zero() ? Imp() : I(rn, quadri::rn::RiduzioneCampione) * x / divisore);
        ArrotondaCampo(a, area::QuotaRP91, 1);
    }
}

void LeggiRE(const char* cf) {
    std::string r;
    if (!RecordQuadro("/usr/diz4/qe", "740_RE", cf, r)) return;
    char* a = Area();
    const char* e = r.data();
    if (!Nullo(e, re::RE21Col1)) {
        Metti(a, area::RE21Col1, I(e, re::RE21Col1));
        Aggiungi(a, area::MetaRE21, I(e, re::RE21Col1));
    }
    if (!Vuoto(e, re::CodiceRientro)) Spunta(a, area::ImpatriatiRE);
    const char c = e[re::CodiceRientro];
    const char* fattore = (c == '1' || c == '5' || c == '6') ? "0.5" : c == '2' ? "0.7" : (c == '4' || c == '7') ? "0.9" : nullptr;
    Quota(a, area::MetaRE, I(e, re::RedditoLordo) - I(e, re::Deduzioni), fattore);
}

void LeggiRD(const char* cf) {
    std::string r;
    if (RecordQuadro("/usr/diz4/qa1", "740_RD", cf, r) && !Vuoto(r.data(), rd::CodiceRientro))
        Spunta(Area(), area::ImpatriatiRD);
}

void LeggiRH(const char* cf) {
    const int h = fnApriQuadroScelto("/usr/diz4/qh", "r", "740_RH");
    if (h < 0) return;
    std::string k = BufferArchivio(h);
    ChiaveRecord(k, 'A', cf, '2', quadri::rh2::ModuloTotali);
    if (isamrk(h, k.data(), 0) == 0) {
        char* a = Area();
        Imp t1, t4, t5, t36;
        ScorriSezione(h, 'A', cf, '1', [&](const char* r) {
            // The code of "Rientro dall'estero", one digit.
            const char codice = r[rh::CodiceRientro];
            const int v = codice >= '0' && codice <= '9' ? codice - '0' : 0;
            const Imp importo = I(r, rh::Reddito);
            if (v == 1) {
                Spunta(a, area::RientroRH1);
                t1 += importo;
            }
            if (v >= 2) Spunta(a, area::RientroRH2);
            if (v == 4) t4 += importo;
            if (v == 5) t5 += importo;
            if (v == 3 || v == 6) t36 += importo;
            return true;
        });
        if (t1.Positivo()) Aggiungi(a, area::MetaRH1, (t1 * Imp::Da("0.9")).Arrotonda(0));
        if (t5.Positivo()) Aggiungi(a, area::MetaRH36, (t5 * Imp::Da("0.9")).Arrotonda(0));
        if (t36.Positivo()) Aggiungi(a, area::MetaRH36, t36.Arrotonda(0));
        if (t4.Positivo()) Aggiungi(a, area::MetaRH36, t4.Per(7).Diviso(3).Arrotonda(0));
    }
    isamcl(h);
}

void LeggiRU(const char* cf) {
    const int h = fnApriQuadroScelto("/usr/diz4/qu", "r", "740_RU");
    if (h < 0) return;
    char* a = Area();
    ScorriSezione(h, 'A', cf, '1', [&](const char* r) {
        for (const auto& c : kCreditiRU) {
            if (std::memcmp(r + ru::Codice, c.codice, 2) != 0) continue;
            const bool colonna1 = std::strcmp(c.codice, "L1") == 0 || std::strcmp(c.codice, "R3") == 0;
            Spunta(a, c.casella);
            Aggiungi(a, c.casella + 1, I(r, colonna1 ? ru::RU5Col1 : ru::RU5Col3));
            if (std::strcmp(c.codice, "R3") == 0) {
                Spunta(a, R3Col2);
                Aggiungi(a, R3Col2 + 1, I(r, ru::RU5Col2));
                Spunta(a, R3ColB2);
                Aggiungi(a, R3ColB2 + 1, I(r, ru::RU5ColB2));
            }
        }
        return true;
    });
    isamcl(h);
}

}  // namespace

// ---- 1. gathering ------------------------------------------------------------------------------------------------

void sbLeggiDatiAltriQuadriRS(char* b, int raccolta) {
    char* a = Area();
    // 1. the ZES columns start from zero
    for (int off : {area::RS493Col1, area::RS493Col2}) {
        Azzera(a, off);
        Azzera(b, off);
    }
    // 2. the declarant record and the ZES total record
    {
        Archivio qs("/usr/diz4/qs");
        if (qs.Aperto()) {
            std::memcpy(qs.Buf(), b, 18);
            qs.Buf()[0] = TipoDichiarante;
            stint(1, qs.Buf() + Elemento);
            if (qs.Leggi()) {
                const char* m = qs.Buf();
                for (char* d : {b, a}) {
                    std::memcpy(d + FormaGiuridica, m + DichFormaGiuridica, 2);
                    std::memcpy(d + Dimensione, m + DichDimensione, 2);
                    d[AssenzaImpresaUnica] = m[DichAssenza];
                }
            }
            qs.Chiave(TipoTotale, b + 1, 'M', 1);
            if (qs.Leggi())
                for (char* d : {b, a}) {
                    Metti(d, area::RS493Col1, I(qs.Buf(), quadri::rs_m::RS493Col1));
                    Metti(d, area::RS493Col2, I(qs.Buf(), quadri::rs_m::RS493Col2));
                }
        }
    }
    // 3. the RN computation, on the 2145-byte RS record the buffer holds at the offset of 3219
    // (an offset that would leave the buffer counts as its start)
    int offsetRS = ldint(b + OffsetRecordRS);
    if (offsetRS < 0 || offsetRS + LunghezzaRecordRS > LunghezzaBuffer) offsetRS = 0;
    std::string rn(LunghezzaLavoroRN, ' ');
    WfnLoadRecordLite("rd4qrn01", 0, rn.data(), LunghezzaLavoroRN);
    std::string prospetto(LunghezzaProspettoOneri, ' ');
    WfnLoadRecordLite("rd4qup02", 0, prospetto.data(), LunghezzaProspettoOneri);
    std::string copia = prospetto;
    Vicini().WsbSettaAmbienteRd4qrn02();
    Vicini().WCalcolaRedditoComplessivoRN_II(rn.data(), copia.data(), b + offsetRS, 0, 0, 0);
    // 4-12. the other quadri
    if (raccolta) {
        std::memcpy(a, b, LunghezzaBuffer);
        for (int off : {area::RP80StartUp, area::RP80PMI, area::ImpatriatiRF, area::ImpatriatiRG, area::ImpatriatiRE,
                        area::ImpatriatiRD, area::RP90, area::RP91, area::RientroRH1, area::RientroRH2})
            a[off] = ' ';
        Azzera(a, area::ImportoStartUp);
        Azzera(a, area::ImportoPMI);
        const char* cf = b + 1;
        LeggiRF(cf);
        LeggiRG(cf);
        LeggiRP(b, prospetto.data(), rn.data());
        LeggiRE(cf);
        LeggiRD(cf);
        LeggiRH(cf);
        LeggiRU(cf);
        for (int off : {area::MetaRE21, area::MetaRH1, area::MetaRF, area::MetaRG, area::MetaRH36, area::MetaRE})
            Metti(a, off, I(a, off).Diviso(2).Arrotonda(1));
    }
    // 13. the ZES share of aid code 25
    Azzera(a, area::QuotaZes);
    const Imp s = I(a, area::RS493Col1) + I(a, area::RS493Col2);
    if (!s.Zero()) Metti(a, area::QuotaZes, (I(a, area::RS493Col1) / s * I(rn.data(), quadri::rn::RiduzioneZes)).Arrotonda(1));
}

// ---- 2. automatic compilation --------------------------------------------------------------------------------------

bool fnQuadriImpresaCompilati() {
    for (const char* q : {"740_RD", "740_RF", "740_RG", "740_CM", "740_RE"})
        if (WIsCompilato(q)) return true;
    return false;
}

}  // namespace aiuti

int fnAiutiCompilazioneAut(char* uscita, char* b, const char* scelta, int lunghezza) {
    using namespace aiuti;
    C().bCompilazioneAutomatica = 1;
    QuadroCompilazione* quadri = QuadriCompilazioneAut();
    for (QuadroCompilazione* q = quadri; std::strcmp(q->chiave, "NULL") != 0; ++q) q->scelto = 0;
    // 2. the quadri chosen: "ALL", or keys joined by "|" (cut to 400 bytes)
    char testo[400] = {};
    if (scelta && lunghezza > 0) std::memcpy(testo, scelta, static_cast<size_t>(std::min(lunghezza, 399)));
    const std::string scelte = testo;
    for (QuadroCompilazione* q = quadri; std::strcmp(q->chiave, "NULL") != 0; ++q) {
        if (scelte == "ALL") {
            q->scelto = 1;
            continue;
        }
        size_t inizio = 0;
        while (inizio <= scelte.size()) {
            const size_t fine = std::min(scelte.find('|', inizio), scelte.size());
            if (scelte.compare(inizio, fine - inizio, q->chiave) == 0 && std::strlen(q->chiave) == fine - inizio)
                q->scelto = 1;
            inizio = fine + 1;
        }
    }
    if (!b) return 0;
    // 3. the gathering of the chosen quadri
    sbLeggiDatiAltriQuadriRS(b, 1);
    // 4. an entry for each link row whose datum is there
    if (!uscita) return 0;
    const char* a = SA().AreaDatiAltriQuadri;
    for (int i = 0; i < NumeroRigheCollegamento(); ++i) {
        const RigaCollegamento& r = TabellaCollegamentiAiuti[i];
        if (!Scelto(r.quadro)) continue;
        bool presente;
        if (r.importo < 0 && r.casella < 0) presente = WIsCompilato(r.quadro) != 0;
        else if (r.casella < 0) presente = !Nullo(a, r.importo);
        else if (r.importo < 0) presente = !Vuoto(a, r.casella) && (r.tipo != 2 || fnQuadriImpresaCompilati());
        else presente = !Vuoto(a, r.casella) && !Nullo(a, r.importo);
        if (!presente) continue;
        char voce[64];
        std::snprintf(voce, sizeof voce, "%d@%d@@@%s|", r.codice, r.sottoIndice, r.quadro);
        std::strcat(uscita, voce);
    }
    return 0;
}

}  // namespace man03
