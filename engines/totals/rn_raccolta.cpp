// Gathering of quadro RN: what the other quadri of the declarant hold, into the RN buffer and
// the engine's records, and the two yearly tables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/campi/di.h"
#include "engines/campi/lm.h"
#include "engines/campi/rc.h"
#include "engines/campi/rd.h"
#include "engines/campi/re.h"
#include "engines/campi/rf.h"
#include "engines/campi/rg.h"
#include "engines/campi/rh.h"
#include "engines/campi/rl.h"
#include "engines/campi/rp.h"
#include "engines/campi/rs.h"
#include "engines/campi/ru.h"
#include "engines/campi/ve.h"
#include "engines/sections/campi_quadri.h"
#include "engines/totals/campi_ce.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_lc.h"
#include "engines/totals/campi_qs1.h"
#include "engines/totals/campi_ra.h"
#include "engines/totals/campi_rb.h"
#include "engines/totals/campi_rm.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_rq.h"
#include "engines/totals/campi_rt.h"
#include "engines/totals/campi_tr.h"
#include "engines/totals/campi_trasparenza.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

extern "C" void Reddito_CampioneItalia_W32(char* record, const char* codiceFiscale,
                                           const char* quadro, char* recordLavoro, int modo);

namespace rn {

using namespace campo;
using namespace altri;

namespace {

// What NotoVuoto answered in the computation under way, by handle and key. "May hold some" stays
// (a read follows and finds what there is, even on another archive given the same handle later);
// "holds none" stays only while the archive is still read in the view it was told in, a number
// that any write, here or at another workstation, ends, and that no other archive is given.
struct RispostaVuoto {
    uint32_t giro = 0;  // the computation it was told in; another's is a free place
    int h = -1;
    std::array<char, 17> chiave{};
    uint64_t vista = 0;  // 0: asked again
    bool vuoto = false;
};
// A computation asks of a few dozen keys; a table filled up (by the hooks between computations)
// is let go of whole.
constexpr size_t kPostiRisposte = 128;
constexpr size_t kRisposteMassime = 96;
struct Risposte {
    std::array<RispostaVuoto, kPostiRisposte> posti;
    uint32_t giro = 1;
    size_t usati = 0;
    void Dimentica() {
        ++giro;
        usati = 0;
    }
};
// The engine runs on one thread, as its state does.
Risposte g_risposte;

bool StessaChiave(const std::array<char, 17>& a, const char* b) {
    uint64_t x[2], y[2];
    std::memcpy(x, a.data(), 16);
    std::memcpy(y, b, 16);
    return x[0] == y[0] && x[1] == y[1] && a[16] == b[16];
}

// The declarant's opening, in the same group of reads, may already know that the archive holds
// none of the records whose first 17 bytes the key starts with, or the archives may know it from
// their keys. The archive's answer serves only where every index leads with those bytes (a read
// on any index then finds only such records), which is when it names the view it holds: one ask,
// where asking first whether the indexes lead so took another of the archive layer's locks.
void ChiediVuoto(RispostaVuoto& r, int h, const char* chiave) {
    r.vista = 0;
    r.vuoto = false;
    const Dichiarazione* d = Dichiarazione::Corrente();
    // The view the opening's answer holds in is the one the archive is read in now.
    if (d && d->SenzaRecord(h, chiave, &r.vista)) {
        r.vuoto = true;
        return;
    }
    uint64_t vista = 0;
    if (!isam::ForseHaRecord(h, std::string_view(chiave, 17), vista) && vista != 0) {
        r.vuoto = true;
        r.vista = vista;
    }
}

}  // namespace

void DimenticaVuoti() { g_risposte.Dimentica(); }

bool NotoVuoto(int h, const char* chiave) {
    Risposte& t = g_risposte;
    if (t.usati >= kRisposteMassime) t.Dimentica();
    size_t i = (static_cast<size_t>(h) * 13 + static_cast<unsigned char>(chiave[0])) % kPostiRisposte;
    while (t.posti[i].giro == t.giro) {
        RispostaVuoto& r = t.posti[i];
        if (r.h == h && StessaChiave(r.chiave, chiave)) {
            if (!r.vuoto) return false;
            if (r.vista && isam::VistaLetture(h) == r.vista) return true;
            ChiediVuoto(r, h, chiave);
            return r.vuoto;
        }
        i = (i + 1) % kPostiRisposte;
    }
    RispostaVuoto& r = t.posti[i];
    r.giro = t.giro;
    r.h = h;
    std::memcpy(r.chiave.data(), chiave, r.chiave.size());
    ++t.usati;
    ChiediVuoto(r, h, chiave);
    return r.vuoto;
}

namespace {

// The quadri read here, by the names of the shared record headers.
namespace di = quadri::di;
namespace lm = quadri::lm;
namespace rc = quadri::rc;
namespace rc2 = quadri::rc2;
namespace rc3 = quadri::rc3;
namespace rd = quadri::rd;
namespace re = quadri::re;
namespace rf = quadri::rf;
namespace rg = quadri::rg;
namespace rh = quadri::rh;
namespace rh2 = quadri::rh2;
namespace rl = quadri::rl;
namespace rl1 = quadri::rl1;
namespace rl2 = quadri::rl2;
namespace rl3 = quadri::rl3;
namespace rl_b = quadri::rl_b;
namespace rp = quadri::rp;
namespace rs = quadri::rs;
namespace rs_f = quadri::rs_f;
namespace rs_m = quadri::rs_m;
namespace rs_p = quadri::rs_p;
namespace rs_t = quadri::rs_t;
namespace ru = quadri::ru;
namespace ve = quadri::ve;

// The percentage of quadro RG's main record (7-byte amount), which both of its shares of the
// losses take; RF keeps its own at 86.
constexpr int kPercentualeRG = rg::Percentuale;

// The key fields written by hand (2-byte numbers at most) below kTestata.
static_assert(chiave::Modulo + 2 <= kTestata && ra::QUNUQUA + 2 <= kTestata && rb::QUNUQUA + 2 <= kTestata &&
              rp::Numero + 2 <= kTestata && rp::Modulo + 2 <= kTestata && rp::Tipo + 1 <= kTestata &&
              crediti::CRNUM1 + 2 <= kTestata && crediti::CRNUM2 + 2 <= kTestata && lc::LCRIGA + 2 <= kTestata &&
              qs1::TipoRecordAce + 2 <= kTestata && qs1::NumeroAce + 2 <= kTestata && qs1::NumeroSoggetto + 2 <= kTestata);

// isamrk, and isamrg for a caller that takes only records with the key's first 17 bytes; a read
// left out by NotoVuoto leaves the buffer as a failed read leaves it.
int Rk(int h, Rec& r) {
    if (NotoVuoto(h, r.p())) return -1;
    const int e = isamrk(h, r.p(), 0);
    r.Letto(h);
    return e;
}
int Rg(int h, Rec& r) {
    if (NotoVuoto(h, r.p())) return -1;
    const int e = isamrg(h, r.p(), 0);
    r.Letto(h);
    return e;
}
// isamrg for any record from the key on, and isamrn.
int RgTutti(int h, Rec& r) {
    const int e = isamrg(h, r.p(), 0);
    r.Letto(h);
    return e;
}
int Rn(int h, Rec& r) {
    const int e = isamrn(h, r.p(), 0);
    r.Letto(h);
    return e;
}

bool InModo(const char* rn) {
    return rn[FlagCalcolo] == Automatico || (QuadroAttivo("740_RN") && S().bSecondoPassaggio);
}

const char* Registro() {
    return S().pProcedura ? S().pProcedura + strproc::RecordDichiarante : nullptr;
}

void Chiave(Rec& r, const char* rn, char sez, int modulo) {
    r.Sbianca();
    std::memcpy(r.p(), rn, 17);
    r.p()[chiave::Sezione] = sez;
    stint(modulo, r.p() + chiave::Modulo);
}

bool Leggi(int h, Rec& r, const char* rn, char sez, int modulo) {
    if (h < 0) return false;
    Chiave(r, rn, sez, modulo);
    return Rk(h, r) == 0;
}

// From the key laid in `r` on, the records whose first 17 bytes are the key's, in key order, in
// one scan while `f` answers true. A step that takes several sections of one archive goes through
// them in one scan, so that each record is read once, instead of reading again from the key of
// each section (where the scan of the section before had already read its first record).
template <typename F>
void ScorriDa(int h, Rec& r, F&& f) {
    char inizio[17];
    std::memcpy(inizio, r.p(), sizeof inizio);
    if (h < 0 || Rg(h, r) != 0) return;
    while (std::memcmp(r.p(), inizio, sizeof inizio) == 0 && f(r))
        if (Rn(h, r) != 0) break;
}

// Records of the declarant's section from the module given on, in key order.
template <typename F>
void Scorri(int h, const char* rn, char sez, int modulo, F&& f) {
    if (h < 0) return;
    Rec r;
    Chiave(r, rn, sez, modulo);
    ScorriDa(h, r, [&](Rec& x) {
        if (x[chiave::Sezione] != sez) return false;
        f(x);
        return true;
    });
}

// The declarant's records of the sections `sezioni` (in key order), from the key `posa` lays for
// the first of them on: the scan steps on from one of them to the next, starts again from the key
// of the next one past a record of a section not among them, and ends past the last one. `f`
// gets every record of those sections.
template <typename Posa, typename F>
void ScorriSezioni(int h, Rec& r, std::string_view sezioni, Posa&& posa, F&& f) {
    for (size_t da = 0; da < sezioni.size();) {
        posa(r, sezioni[da]);
        size_t prossima = sezioni.size();
        ScorriDa(h, r, [&](Rec& x) {
            const char s = x[chiave::Sezione];
            if (sezioni.find(s) != std::string_view::npos) {
                f(x);
                return true;
            }
            prossima = 0;
            while (prossima < sezioni.size() && sezioni[prossima] < s) ++prossima;
            return false;
        });
        da = prossima;
    }
}

// A key laid as a read lays it, and where a record met in a scan of the declarant's records
// stands against it in the order of the archive's first index: what a read from that key, or of
// that key alone, would have found.
struct Soglia {
    const IndiceIsam* ix = nullptr;
    Rec k;
    Soglia() = default;
    explicit Soglia(int h) { Su(h); }
    // The order of the archive of `h`.
    void Su(int h) {
        const DefinizioneArchivio* d = h >= 0 ? isam::Definizione(h) : nullptr;
        ix = d && !d->indici.empty() ? &d->indici[0] : nullptr;
    }
    // In the key's section, at its key or after it: a record a scan of the section from the key takes.
    bool Da(Rec& r) {
        return ix && r[chiave::Sezione] == k[chiave::Sezione] && !isam::PrimaNellIndice(*ix, r.p(), k.p());
    }
    // The key's own record.
    bool E(Rec& r) { return Da(r) && !isam::PrimaNellIndice(*ix, k.p(), r.p()); }
};

// The thresholds of the declarant's sections (each from a module on) that a scan of his records
// takes, laid at the first record the scan meets: most declarants have none of an archive's.
template <size_t N>
class Sezioni {
public:
    Sezioni(int h, const char* rn, std::array<std::pair<char, int>, N> da) : h_(h), rn_(rn), da_(da) {}
    Soglia& operator[](size_t i) {
        if (!s_) {
            std::array<Soglia, N>& s = s_.emplace();
            for (size_t n = 0; n < N; ++n) {
                s[n].Su(h_);
                Chiave(s[n].k, rn_, da_[n].first, da_[n].second);
            }
        }
        return (*s_)[i];
    }

private:
    int h_;
    const char* rn_;
    std::array<std::pair<char, int>, N> da_;
    std::optional<std::array<Soglia, N>> s_;
};

// The record read into `da` from the archive of `h`, into the blank area `a`, as a read of its
// key into `a` leaves it.
void Copia(Rec& a, Rec& da, int h) {
    const int n = isam::LunghezzaRecord(h);
    std::memcpy(a.p(), da.p(), static_cast<size_t>(n < 0 || n > kAreaLettura ? kAreaLettura : n));
    a.Letto(h);
}

// Opens the archive for reading with `apri` (isamoo, or RED_isamoo for the names a simulation
// redirects); the message is prepared before the open, as the open may change what it names.
int ApriConMessaggio(const char* nome, int (*apri)(const char*, const char*, const char*)) {
    // The name as it was before the open, as much of it as the message holds; the message is
    // written only for a failed open (most opens succeed, a dozen per computation).
    constexpr size_t kTesto = 300;
    char prima[kTesto];
    const char* testoNome = nome ? nome : "(null)";
    const size_t n = strnlen(testoNome, kTesto - 1);
    std::memcpy(prima, testoNome, n);
    prima[n] = '\0';
    int h = apri(nome, "r", "m");
    if (h < 0) {
        // Cut where a message of kTesto characters ends, as the shown message always was.
        std::string testo = std::string("Errore in fase di apertura dell'archivio \"") + prima + "\"";
        if (testo.size() > kTesto - 1) testo.resize(kTesto - 1);
        errdisp(99, testo.c_str());
    }
    return h;
}

int fnApriArchivioRed(const char* nome) { return ApriConMessaggio(nome, RED_isamoo); }


void Assegna(char* dest, Rec& r, std::initializer_list<std::pair<int, int>> coppie) {
    for (auto [a, m] : coppie) Metti(dest, a, r.A(m));
}

Imp ArrPerc(const Imp& v, const char* perc) { return v.Perc(Imp::Di(perc, 0)).Arrotonda(1); }

// ---- the income quadri -------------------------------------------------------------------------

void PassoRU(char* rn) {
    const char* g = Registro();
    const int h = ArchivioForm(ArchivioRN::QuadroRU);
    // The declarant's records are read in one scan from section 1 (started again only past the
    // sections it does not take, 6 to 9): the credit elements of
    // section 1 (taken when the register's declarant is the RN's), their linked records of
    // section 2 (same module), the records of sections 3 and 5 (module 1) and the rows of section
    // E. What each needs is kept as the scan passes it and taken afterwards, in the order the
    // steps always took them.
    struct Elemento {
        std::array<char, quadri::chiave::Lunghezza> chiave;
        char codice[2];
        Imp credito;
        Imp collegati;  // the twelve amounts of the linked record; zero without one
    };
    std::vector<Elemento> elementi;
    const bool suoi = !g || std::memcmp(g + strproc::G_CodiceFiscale, rn + 1, 16) == 0;
    bool ha3 = false, ha5 = false;
    Imp credito3, rq1, rq2;
    {
        // The linked record's key is laid for each element.
        enum { Terza, Quinta, Righe, Collegato };
        Sezioni<4> soglie(h, rn, {{{'3', 1}, {'5', 1}, {'E', 0}, {'2', 0}}});
        Rec r;
        const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, sez == '3' || sez == '5' ? 1 : 0); };
        ScorriSezioni(h, r, "12345E", posa, [&](Rec& x) {
            const char sez = x[chiave::Sezione];
            if (sez == '1') {
                if (suoi) {
                    Elemento& e = elementi.emplace_back();
                    std::memcpy(e.chiave.data(), x.p(), e.chiave.size());
                    e.codice[0] = x[ru::Codice];
                    e.codice[1] = x[ru::Codice + 1];
                    e.credito = x.A(ru::CreditoUtilizzato);
                }
            } else if (sez == '2') {
                Soglia& c = soglie[Collegato];
                for (Elemento& e : elementi) {
                    c.k.Sbianca();
                    std::memcpy(c.k.p(), e.chiave.data(), e.chiave.size());
                    c.k.p()[chiave::Sezione] = '2';
                    if (!c.E(x)) continue;
                    for (int k = 0; k < 12; ++k) e.collegati = e.collegati + x.A(ru::ImportiRecordCollegato + 11 * k);
                }
            } else if (soglie[Terza].E(x)) {
                ha3 = true;
                credito3 = x.A(quadri::ru3::CreditoUtilizzato);
            } else if (soglie[Quinta].E(x)) {
                ha5 = true;
                rq1 = x.A(quadri::ru5::ImportoRQ1);
                rq2 = x.A(quadri::ru5::ImportoRQ2);
            } else if (soglie[Righe].Da(x)) {
                const int anno = ldint(x.p() + quadri::rue::Anno);
                if (anno >= 2008 && anno <= S().nAnnoRN - 2) Accumula(AQ(), AQIMP0336, x.A(quadri::rue::Importo));
            }
        });
    }
    for (const Elemento& e : elementi) {
        const std::string_view c(e.codice, 2);
        if (c == "17") Metti(rn, RNIMP4096, e.credito);
        else if (c == "20") Metti(rn, RNIMP4117, e.credito);
        else if (c == "H1") Metti(rn, RNIMP4110, e.credito);
        else if (c == "H8") Metti(rn, RNIMP4124, e.collegati);
        else if (c == "H9") Metti(rn, RNIMP4131, e.credito);
        else if (c == "I2") Metti(rn, RNIMP4138, e.credito);
        else if (c == "M1") Metti(rn, RNIMP2440, e.credito);
        else if (c == "N9") Metti(rn, RNIMP2706, e.credito);
        else if (c == "85") Metti(rn, RNIMP4103, e.collegati);
        else if (c == "62") Metti(rn, RNIMP4145, e.credito);
    }
    if (ha3) {
        Accumula(rn, RNIMP4152, credito3);
        if (ha5) {
            Metti(AQ(), AQIMP0035, rq1);
            Metti(AQ(), AQIMP0329, rq2);
        }
    }
    Imp t;
    for (int off : {RNIMP4096, RNIMP4117, RNIMP4103, RNIMP4145, RNIMP4110, RNIMP4124, RNIMP4131, RNIMP4138,
                    RNIMP2440, RNIMP2706, RNIMP4152}) t = t + I(rn, off);
    Metti(rn, RNIMP4159, t);
}

// Quadro RC: employment and pension income, the days and the kind flags.
void PassoRC(char* rn, bool modo) {
    char* aq = AQ();
    Imp a, b;
    int da = 0, db = 0, n1 = 0, n4 = 0;
    int lav = ldint(aq + altri::GiorniLavoro), pen = ldint(aq + altri::GiorniPensione);
    int h = ArchivioForm(ArchivioRN::QuadroRC);
    if (h < 0) return;
    Rec r;
    Chiave(r, rn, '1', 0);
    bool letto = Rg(h, r) == 0;
    for (; letto && std::memcmp(r.p(), rn, 17) == 0; letto = Rn(h, r) == 0) {
        char sez = r[chiave::Sezione];
        if (sez == '1') {
            ++n1;
            char tipo = r[rc::TipoReddito], b79 = r[rc::Contratto];
            int gg = ldint(r.p() + rc::Giorni1);
            if (tipo == '1' || tipo == '7') {
                aq[AQFLAG1235] = Barrato;
                pen += ldint(r.p() + rc::Giorni2);
                Accumula(aq, AQIMP0007, r.A(rc::Reddito));
                if (tipo == '7' && r[rc::Casella] != '5') Accumula(aq, AQIMP0882, r.A(rc::Reddito));
            } else if (tipo == '2' && r[rc::Casella] == '5') {
                if (b79 == '2') aq[AQFLAG1237] = Barrato;
                aq[AQFLAG1247] = Barrato;
                lav += gg;
                Accumula(aq, AQIMP0000, r.A(rc::Reddito));
                a = a + r.A(rc::Reddito);
                da += gg;
            } else if (tipo == '2') {
                if (b79 == '1' || b79 == '2') {
                    aq[b79 == '1' ? AQFLAG1236 : AQFLAG1237] = 'X';
                    lav += gg;
                    Accumula(aq, AQIMP0000, r.A(rc::Reddito));
                }
            } else if (tipo == '3') {
                aq[AQFLAG1238] = Barrato;
                lav += gg;
                Accumula(aq, AQIMP0014, r.A(rc::Reddito));
                if (modo) Accumula(rn, RNIMP1945, r.A(rc::Reddito));
            } else if (tipo == '4') {
                ++n4;
                if (b79 == '2') aq[AQFLAG1237] = Barrato;
                aq[AQFLAG1246] = Barrato;
                lav += gg;
                Accumula(aq, AQIMP0000, r.A(rc::Reddito));
                b = b + r.A(rc::Reddito);
                db += gg;
            }
            Accumula(aq, AQIMP0826, r.A(rc::RC4SommeAssoggettateTassazioneOrdinaria) + r.A(rc::RC4SommeAssoggettateImpostaSostitutiva));
            Accumula(aq, AQIMP0861, r.A(rc::DetrazioniRedditiLavoroQuota1));
            Accumula(aq, AQIMP0868, r.A(rc::DetrazioniRedditiLavoroQuota2));
            Accumula(aq, AQIMP0875, r.A(rc::DetrazioniRedditiLavoroQuota3));
        } else if (sez == '2') {
            if (modo) Accumula(rn, RNIMP0309, r.A(rc2::Reddito));
            if (!r.A(rc2::Reddito).Zero()) {
                aq[r[rc2::CasellaConiuge] == 'X' ? AQFLAG1239 : AQFLAG1233] = 'X';
                if (r[rc2::Casella] == '5') aq[r[rc2::CasellaConiuge] == 'X' ? AQFLAG1249 : AQFLAG1250] = 'X';
            }
        } else if (sez == '3') {
            if (modo) {
                if (r.A(rc3::RC10Col1RitenuteIrpef).Positivo()) Metti(rn, RNIMP0435, r.A(rc3::RC10Col1RitenuteIrpef));
                Accumula(rn, RNIMP0435, r.A(rc3::RC9RitenuteLavoriSocialmenteUtili));
                Metti(aq, AQIMP0574, r.A(rc3::RC9RitenuteLavoriSocialmenteUtili));
                Metti(rn, RNIMP0302, r.A(rc3::TotaleRedditi));
            }
            Metti(aq, AQIMP0000, I(aq, AQIMP0000) - r.A(rc3::RC5Col1QuotaEsenteFrontalieri));
            if (b <= Imp::Da(7500) && n4 == n1) {
                aq[AQFLAG1246] = NonBarrato;
                lav -= db;
            }
            Metti(aq, AQIMP0000, (I(aq, AQIMP0000) - r.A(rc3::RC5Col2QuotaEsenteCampioneItalia)).NonNegativo());
            if (a <= r.A(rc3::RC5Col2QuotaEsenteCampioneItalia)) {
                aq[AQFLAG1247] = NonBarrato;
                lav -= da;
            }
            Metti(aq, AQIMP0007, (I(aq, AQIMP0007) - r.A(rc3::RC5Col3QuotaEsentePensioni)).NonNegativo());
            if (I(aq, AQIMP0007).Zero()) {
                aq[AQFLAG1235] = NonBarrato;
                pen = 0;
            }
            Metti(aq, AQIMP0560, r.A(rc3::RCIMP0202));
            Metti(aq, AQIMP1085, r.A(rc3::RC14Col2TrattamentoIntegrativoErogato));
            Metti(aq, AQIMP1092, r.A(rc3::RCIMP0097));
        }
    }
    // A year has 365 days whether or not the summary record was read: more days than that would
    // give more than the yearly detraction.
    if (lav > 365) lav = 365;
    if (pen > 365) pen = 365;
    stint(lav, aq + altri::GiorniLavoro);
    stint(pen, aq + altri::GiorniPensione);
}

// Quadro RH: the partnerships' income the declarant takes part in, its withholdings and its
// prior-year losses.
void PassoRH(char* rn, bool modo) {
    char* aq = AQ();
    const int h = ArchivioForm(ArchivioRN::QuadroRH);
    // One scan from section 1: its rows, then the summary record (section 2, module 9999), kept
    // in `r` and taken after the rows of section 3, as the steps always took them.
    Rec r;
    bool ha2 = false;
    {
        enum { Terza, Riepilogo };
        Sezioni<2> soglie(h, rn, {{{'3', 0}, {'2', 9999}}});
        Rec x0;
        const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, sez == '2' ? 9999 : 0); };
        ScorriSezioni(h, x0, "123", posa, [&](Rec& x) {
            if (x[chiave::Sezione] == '1') {
                if (x[rh::RHFLAG0270] == 'X') aq[AQFLAG1233] = Barrato;
                Accumula(rn, RNIMP4187, x.A(rh::RHIMP0213));
                Accumula(aq, AQIMP0462, x.A(rh::RitenuteAcconto));
                Accumula(aq, AQIMP0266, x.A(rh::RHIMP0424));
            } else if (soglie[Terza].Da(x)) {
                Accumula(aq, AQIMP0462, x.A(rh::RitenuteAcconto));
            } else if (soglie[Riepilogo].E(x)) {
                Copia(r, x, h);
                ha2 = true;
            }
        });
    }
    if (ha2) {
        Assegna(aq, r,
                {{AQIMP0070, rh2::RHIMP0151},
                 {AQIMP0126, rh2::RHIMP0158},
                 {AQIMP0084, rh2::RHIMP0171},
                 {AQIMP0161, rh2::RHIMP0185},
                 {AQIMP0189, rh2::RHIMP0192},
                 {AQIMP0749, rh2::RHIMP0518},
                 {AQIMP0231, rh2::RHIMP0286},
                 {AQIMP0238, rh2::RHIMP0308},
                 {AQIMP0840, rh2::RHIMP0329},
                 {AQIMP0847, rh2::RHIMP0336},
                 {AQIMP0490, rh2::PerditeAnnoUsate},
                 {AQIMP0539, rh2::RHIMP0093},
                 {AQIMP0805, rh2::RedditoPartecipazioneImprese},
                 {AQIMP0854, rh2::RedditoPartecipazioneLavoroAutonomo},
                 {AQIMP0553, rh2::RedditoPartecipazioneImprese},
                 {AQIMP1043, rh2::RHIMP0071},
                 {AQIMP1057, rh2::PerditePrimoGruppo}});
        if (modo) {
            if (r.A(rh2::RedditoPartecipazioneImprese).Positivo())
                Accumula(rn, RNIMP0358, r.A(rh2::RedditoPartecipazioneImprese));
            if (r.A(rh2::RedditoPartecipazioneLavoroAutonomo).Positivo())
                Accumula(rn, RNIMP0358, r.A(rh2::RedditoPartecipazioneLavoroAutonomo));
            else
                Accumula(rn, RNIMP0055, Imp() - r.A(rh2::RedditoPartecipazioneLavoroAutonomo));
            if (r.A(rh2::AltriRedditiPartecipazione).Positivo())
                Accumula(rn, RNIMP0358, r.A(rh2::AltriRedditiPartecipazione));
            if (r.A(rh2::RedditiEsenti).Positivo()) Accumula(rn, RNIMP0428, r.A(rh2::RedditiEsenti));
            if (r.A(rh2::RitenuteAcconto).Positivo()) Metti(rn, RNIMP0484, r.A(rh2::RitenuteAcconto));
            for (int off : {rh2::RHIMP0286, rh2::RHIMP0308, rh2::RHIMP0329, rh2::RHIMP0336, rh2::CreditoImposta})
                if (!r.A(off).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
            if (rn[FlagCalcolo] == Automatico) Metti(rn, RNIMP0701, r.A(rh2::CreditoImposta));
        }
        Metti(aq, AQIMP0357, r.A(rh2::RHIMP0121));
    }
}

void PassiRedditi(char* rn, bool modo) {
    char* aq = AQ();
    bool sim = InSimulazione();
    const char* g = Registro();
    Rec r;

    // Quadro RQ
    int h = fnApriArchivio("/usr/diz4/qrq");
    if (h >= 0) {
        if (Leggi(h, r, rn, '1', 0)) {
            Metti(aq, AQIMP0021, r.A(rq::QRQ03));
            if (modo) Metti(rn, RNIMP1152, r.A(rq::QRQ04).Arrotonda(1));
        }
        fnChiudiArchivio(h);
    }
    // Quadro RU
    if (!sim) PassoRU(rn);
    // Quadro RA
    h = ArchivioForm(ArchivioRN::QuadroRA);
    if (h >= 0) {
        r.Sbianca();
        r.p()[0] = 'X';
        std::memcpy(r.p() + 1, rn + 1, 16);
        stint(0, r.p() + ra::QUNUQUA);
        if (Rk(h, r) == 0 && modo) {
            char t[40];
            for (auto [dst, src] : {std::pair{RNIMP0274, ra::RA23Col10RedditoDominicaleImponibile}, {RNIMP0281, ra::RA23Col12RedditoAgrarioImponibile},
                                    {RNIMP0428, ra::RA23Col11RedditoDominicaleNonImponibile}}) {
                cfload(t, r.p(), src, ra::LunghezzaImportoTotali, 5, 18, 2);
                cfstore(t, rn, dst, 7, 5, 12, 2);
            }
            Imp s;
            NCalcola(0, r.p() + ra::RAIMP0175, ra::LunghezzaImportoTotali, r.p() + ra::RAIMP0186,
                     ra::LunghezzaImportoTotali, s.Dati(), 7);
            Metti(rn, RNIMP0407, s.Arrotonda(1));
        }
    }
    // Quadro RB
    h = ArchivioForm(ArchivioRN::QuadroRB);
    if (h >= 0) {
        r.Sbianca();
        r.p()[0] = 'X';
        std::memcpy(r.p() + 1, rn + 1, 16);
        stint(0, r.p() + rb::QUNUQUA);
        if (Rk(h, r) == 0 && modo) {
            bool estero = g && TestCampo(g, strproc::G_StatoEstero, 4, 0) != 0 && g[strproc::G_FlagEstero] == ' ';
            if (!estero) {
                Metti(rn, RNIMP0421, r.A(rb::RBIMP0450));
                Metti(rn, DeduzioneImponibile, r.A(rb::RB10Col2AbitazionePrincipale));
            }
            Metti(rn, RNIMP0295, r.A(rb::RB10Col1ImponibileOrdinario) + r.A(rb::RB10Col2AbitazionePrincipale));
            Accumula(rn, RNIMP0428, r.A(rb::RBIMP0461));
            Metti(aq, AQIMP0441, r.A(rb::RB10Col3CedolareSecca21) + r.A(rb::RB10Col4CedolareSecca10));
        }
    }
    // Quadro RC
    PassoRC(rn, modo);
    // Quadro RE
    if (Leggi(ArchivioForm(ArchivioRN::QuadroRE), r, rn, '1', 1)) {
        if (modo) {
            if (r.A(re::RedditoDopoPerdite).Positivo()) Accumula(rn, RNIMP0323, r.A(re::RedditoDopoPerdite));
            else Accumula(rn, RNIMP0034, Imp() - r.A(re::RedditoDopoPerdite));
            if (r.A(re::RitenuteAcconto).Positivo()) Accumula(rn, RNIMP0449, r.A(re::RitenuteAcconto));
        }
        if (!r.A(re::REIMP0252).Zero() || !r.A(re::REIMP0329).Zero() || !r.A(re::REIMP1450).Zero())
            aq[AQFLAG1233] = Barrato;
        if (r.A(re::REIMP1450).Positivo() || r.A(re::REIMP0252).Positivo() || r.A(re::REIMP0329).Positivo())
            aq[altri::RedditiPresenti] = Barrato;
    }
    // Quadro CE
    if (!sim) {
        h = fnApriArchivio("/usr/diz4/qce");
        if (h >= 0) {
            // One scan from section 1 (started again past sections 2 to 4): its rows, the rows of
            // section 5 and the record of section 6 (module 1), each into totals of its own.
            enum { Quinta, Sesta };
            Sezioni<2> soglie(h, rn, {{{'5', 0}, {'6', 1}}});
            const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, sez == '6' ? 1 : 0); };
            ScorriSezioni(h, r, "156", posa, [&](Rec& x) {
                if (x[chiave::Sezione] == '1') {
                    if (x[ce::TipoReddito] == '1') Accumula(aq, AQIMP0763, x.A(ce::CE1Col3RedditoEstero));
                    else if (x[ce::TipoReddito] == '2') Accumula(aq, AQIMP0819, x.A(ce::CE1Col3RedditoEstero));
                } else if (soglie[Quinta].Da(x)) {
                    Accumula(aq, AQIMP0798, x.A(ce5::QuotaImpostaBranch));
                } else if (soglie[Sesta].E(x) && !x.A(ce6::CreditoImpostaRedditiEsteri).Zero()) {
                    Metti(aq, AQIMP0105, x.A(ce6::CreditoImpostaRedditiEsteri));
                }
            });
            fnChiudiArchivio(h);
        }
        // Quadro TR
        h = fnApriArchivio("/usr/diz4/qtr");
        if (h >= 0) {
            if (Leggi(h, r, rn, 'A', 1)) Metti(aq, AQIMP0588, r.A(tr::TRIMP0120));
            fnChiudiArchivio(h);
        }
    }
    // Quadro DI
    h = fnApriArchivio("/usr/diz4/qdi");
    if (h >= 0) {
        Chiave(r, rn, '\0', 0);
        std::memset(r.p() + chiave::Sezione, 0, 3);
        bool letto = Rg(h, r) == 0;
        for (; letto && std::memcmp(r.p(), rn, 17) == 0; letto = Rn(h, r) == 0) {
            bool c4001 = std::memcmp(r.p() + di::CodiceTributo, "4001", 4) == 0;
            if (c4001) Accumula(aq, AQIMP0833, r.A(di::Colonna3));
            if (c4001 || std::memcmp(r.p() + di::CodiceTributo, "1683", 4) == 0)
                Accumula(aq, AQIMP0791, r.A(di::Colonna2));
        }
        fnChiudiArchivio(h);
    }
    // Quadro RF
    if (Leggi(ArchivioForm(ArchivioRN::QuadroRF), r, rn, '1', 1)) {
        if (modo) {
            if (r.A(rf::RedditoNetto).Positivo()) Accumula(rn, RNIMP0344, r.A(rf::RedditoNetto));
            if (!sim && r.A(rf::RitenuteAcconto).Positivo()) Accumula(rn, RNIMP0470, r.A(rf::RitenuteAcconto));
            if (!r.A(rf::RFIMP1050).Zero() || !r.A(rf::RFIMP1692).Zero())
                rn[RiportoSecondoPassaggio] = Barrato;
        }
        Assegna(aq, r, {{AQIMP0042, rf::RFIMP1612}, {AQIMP0112, rf::RFIMP1619}, {AQIMP0049, rf::RFIMP1458},
                        {AQIMP0140, rf::RFIMP1633}, {AQIMP0175, rf::RFIMP1640}, {AQIMP0343, rf::RFIMP0305},
                        {AQIMP0448, rf::RedditoLordo}, {AQIMP0735, rf::RFIMP1395},
                        {AQIMP0728, rf::RFIMP1325}, {AQIMP0217, rf::RFIMP0489},
                        {AQIMP0273, rf::Reddito}});
        Accumula(rn, RNIMP4187, r.A(rf::RFIMP1514));
        Metti(
            aq, AQIMP0476,
            r.A(rf::RFIMP0389) - r.A(rf::PerditePrimoGruppo) - r.A(rf::PerditeSecondoGruppo));
        Assegna(aq, r, {{AQIMP0994, rf::PerditePrimoGruppo},
                        {AQIMP1001, rf::PerditeSecondoGruppo}, {AQIMP1008, rf::RFIMP0389}});
        Metti(aq, AQIMP0504, ArrPerc(r.A(rf::RFIMP0598), r.p() + rf::Percentuale));
        Metti(aq, AQIMP0518, ArrPerc(r.A(rf::RFIMP0305), r.p() + rf::Percentuale));
        for (int off : {rf::RFIMP0241, rf::RFIMP0319, rf::RFIMP0122, rf::RFIMP0058, rf::RFIMP0270,
                        rf::RFIMP0234})
            if (!r.A(off).Zero()) aq[altri::RedditiPresenti] = Barrato;
    }
    // Quadro RG
    if (Leggi(ArchivioForm(ArchivioRN::QuadroRG), r, rn, '1', 1)) {
        if (modo) {
            if (r.A(rg::RedditoNetto).Positivo()) Metti(rn, RNIMP0351, r.A(rg::RedditoNetto));
            if (!sim && r.A(rg::RitenuteAcconto).Positivo()) Metti(rn, RNIMP0477, r.A(rg::RitenuteAcconto));
            if (!r.A(rg::RGIMP0518).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
        }
        Assegna(aq, r,
                {{AQIMP0056, rg::RGIMP0899},
                 {AQIMP0119, rg::RGIMP0913},
                 {AQIMP0063, rg::RGIMP0969},
                 {AQIMP0154, rg::RGIMP0941},
                 {AQIMP0182, rg::RGIMP0955},
                 {AQIMP0350, rg::PerditeImpresaCompensabili},
                 {AQIMP0812, rg::RedditoLordo},
                 {AQIMP0742, rg::RGIMP1051},
                 {AQIMP0721, rg::RGIMP0855},
                 {AQIMP0210, rg::RGIMP0798},
                 {AQIMP0322, rg::Reddito}});
        Accumula(rn, RNIMP4187, r.A(rg::RGIMP0885));
        Metti(
            aq, AQIMP0483,
            r.A(rg::RGIMP0392) - r.A(rg::PerditePrimoGruppo) - r.A(rg::PerditeSecondoGruppo));
        Assegna(aq, r, {{AQIMP1022, rg::PerditePrimoGruppo},
                        {AQIMP1029, rg::PerditeSecondoGruppo}, {AQIMP1036, rg::RGIMP0392}});
        // Both shares take the quadro's percentage at 94 (byte 86 of RG is a flag).
        Metti(aq, AQIMP0525, ArrPerc(r.A(rg::PerditeImpresa), r.p() + kPercentualeRG));
        Metti(aq, AQIMP0532, ArrPerc(r.A(rg::PerditeImpresaCompensabili), r.p() + kPercentualeRG));
        for (int off : {rg::RGIMP0215, rg::RGIMP0307, rg::RGIMP0983, rg::RGIMP0990, rg::RGIMP1011,
                        rg::RGIMP1018})
            if (!r.A(off).Zero()) aq[AQFLAG1233] = Barrato;
        for (int off : {rg::RGIMP0215, rg::RGIMP0307, rg::RGIMP0983, rg::RGIMP1011})
            if (r.A(off).Positivo()) aq[altri::RedditiPresenti] = Barrato;
    }
    // Quadro RH
    PassoRH(rn, modo);
}

// ---- credits, LM, the other quadri, expenses, RS, F24, VE -------------------------------------

int fnClassePercentualeLavori(const char* riga) {
    int anno = ldint(riga + rp::edilizia::Anno), c = ldint(riga + rp::edilizia::Tipologia);
    bool f = riga[rp::edilizia::Superbonus] != ' ' && riga[rp::edilizia::Superbonus] != '\0';
    if (anno >= 2013 && anno <= 2016) return c == 4 ? 2 : c == 0 ? 1 : -1;
    if (anno == 2017) return c == 0 ? 1 : -1;
    if (anno == 2018 || anno == 2019) {
        if (c == 0 || c == 5) return 1;
        if (c == 6) return 3;
        if (c == 7) return 5;
        if (c == 8 || c == 10) return 4;
        if (c == 9 || c == 11) return 6;
        if (c == 12 || c == 13) return 7;
        return -1;
    }
    if (anno == 2020 || anno == 2021) {
        if (anno == 2021 && c == 20) return f ? 9 : 1;
        if (c == 0 || c == 19 || (c == 5 && !f)) return 1;
        if (c >= 5 && c <= 11 && f) return 9;
        if (c == 6) return 3;
        if (c == 8 || c == 10) return 4;
        if (c == 7) return 5;
        if (c == 9 || c == 11) return 6;
        if (c == 12 || c == 13) return 7;
        if (c == 15) return 8;
        if (c >= 16 && c <= 18) return 9;
        return -1;
    }
    if (anno == 2022) {
        if (c == 0 || c == 19 || ((c == 5 || c == 20) && !f)) return 1;
        if (((c >= 5 && c <= 11) || c == 20) && f) return 9;
        if (c == 6) return 3;
        if (c == 8 || c == 10 || c == 21 || c == 22) return 4;
        if (c == 7) return 5;
        if (c == 9 || c == 11) return 6;
        if (c == 12 || c == 13) return 7;
        if (c == 15) return 0;
        if (c >= 16 && c <= 18) return 9;
        return -1;
    }
    return -1;
}

int fnClassePercentualeRisparmio(const char* riga) {
    int anno = ldint(riga + rp::energia::Anno), c = ldint(riga + rp::energia::Codice);
    bool f = riga[rp::energia::Superbonus] != ' ' && riga[rp::energia::Superbonus] != '\0';
    if (anno <= 0) return -1;
    if ((anno < 2015 && c == 5) || ((anno < 2016 || anno > 2020) && c == 7)) return -1;
    if (anno == 2013 && riga[rp::energia::Periodo2013] == '1') return 1;
    if ((anno == 2013 && riga[rp::energia::Periodo2013] == '2') || (anno >= 2014 && anno <= 2016 && c <= 7))
        return 3;
    if (c == 8) return anno <= 2016 ? -1 : 4;
    if (c == 9) return anno <= 2016 ? -1 : 5;
    if (c == 10) return anno < 2018 ? -1 : 6;
    if (c == 11) return anno < 2018 ? -1 : 7;
    if (c == 12 || c == 13) return anno < 2018 ? -1 : (anno >= 2020 && f) ? 9 : 0;
    if (c == 14) return anno < 2018 ? -1 : (anno >= 2020 && f) ? 9 : 3;
    if (c == 15) return anno < 2020 ? -1 : anno < 2022 ? 8 : 2;
    if (c == 16) return anno < 2020 ? -1 : f ? 9 : 3;
    if (c >= 30 && c <= 33) return anno < 2020 ? -1 : 9;
    if (anno == 2013) return -1;
    if (f) return 9;
    return (anno >= 2018 && (c == 5 || c == 6)) ? 0 : 3;
}

// Rows of the RP archive of one kind (byte 21), from number 0.
template <typename F>
void RigheRP(int h, const char* rn, char tipo, F&& f) {
    if (h < 0) return;
    Rec r;
    r.Sbianca();
    std::memcpy(r.p(), rn, 17);
    stint(0, r.p() + rp::Numero);
    stint(0, r.p() + rp::Modulo);
    r.p()[rp::Tipo] = tipo;
    if (Rg(h, r) != 0) return;
    while (std::memcmp(r.p(), rn, 17) == 0 && r[rp::Tipo] == tipo) {
        f(r);
        if (Rn(h, r) != 0) break;
    }
}

// The works rows of one kind up to the year 2021 (a 2-byte year at `anno`) added to RNIMP4271: each amount
// at the percentage of its class, whole when the row has no class.
void RigheAPercentuale(int h, char* rn, char tipo, int anno, int importo, int (*classe)(const char*),
                       const int (&percentuali)[10]) {
    RigheRP(h, rn, tipo, [&](Rec& x) {
        if (ldint(x.p() + anno) > 2021) return;
        int k = classe(x.p());
        Accumula(rn, RNIMP4271, k < 0 ? x.A(importo) : x.A(importo).Perc(Imp::Da(percentuali[k])));
    });
}

void PassoRP(char* rn) {
    bool sim = InSimulazione();
    int h = ArchivioForm(ArchivioRN::QuadroRP);
    if (h < 0) return;
    Rec r;
    r.Sbianca();
    std::memcpy(r.p(), rn, 17);
    stint(1, r.p() + rp::Numero);
    stint(0, r.p() + rp::Modulo);
    r.p()[rp::Tipo] = rp::Principale;
    if (Rk(h, r) != 0) return;
    char* rp = RP();
    std::memcpy(rp, r.p(), LunghezzaRecord);
    Reddito_CampioneItalia_W32(rp, rn + 1, "740_RN", RPC(), -1);
    auto spetta = [&](char c) { return c == '3' || c == '4' || (c == '2' && !sim); };
    if (rp[oneri::RP4ProspettoVeicoli] == 'S') {
        RigheRP(h, rn, 'Q', [&](Rec& x) {
            if (spetta(x[rp::veicoli::CodiceRate])) Accumula(rn, RNIMP4278, x.A(rp::veicoli::Rata));
        });
    } else if (spetta(rp[oneri::RP4Rateizzazione])) {
        Metti(rn, RNIMP4278, I(rp, oneri::RP4Col1SpesaAcquistoVeicolo));
    }
    if (spetta(rp[oneri::RP5Rateizzazione])) Metti(rn, RNIMP4285, I(rp, oneri::RP5SpeseAcquistoCaniGuida));
    Metti(rn, RNIMP4250, I(rp, oneri::RP8Cod11InteressiLimiteRedditiTerreni));
    Metti(rn, RNIMP4257, I(rp, oneri::RP8Cod10InteressiMutuiIpotecariCostruzione) + I(rp, oneri::RP7Col1Interessi));
    Metti(rn, RNIMP4264,
          I(rp, oneri::RP6Anno2019ImportoRata) + I(rp, oneri::RP6Anno2020ImportoRata) + (sim ? Imp() : I(rp, oneri::RP6Anno2021ImportoRata)));

    static const int percLavori[10] = {36, 50, 65, 70, 75, 80, 85, 36, 90, 110};
    static const int percRisparmio[10] = {50, 55, 60, 65, 70, 75, 80, 85, 90, 110};
    auto arrotonda = [&] { Metti(rn, RNIMP4271, I(rn, RNIMP4271).Arrotonda(1)); };
    RigheAPercentuale(h, rn, 'N', rp::edilizia::Anno, rp::edilizia::Rata, fnClassePercentualeLavori,
                      percLavori);
    arrotonda();
    RigheRP(h, rn, '%', [&](Rec& x) {
        if (ldint(x.p() + rp::edilizia::Anno) > 2021) return;
        char c = x[rp::edilizia::RPEF0161];
        if (c == '1' || c == '2') Accumula(rn, RNIMP4271, x.A(rp::edilizia::Rata).Perc(Imp::Da(50)));
        else if (c == '3' || c == '4' || c == '5')
            Accumula(rn, RNIMP4271, x.A(rp::edilizia::Rata).Perc(Imp::Da(110)));
        else Accumula(rn, RNIMP4271, x.A(rp::edilizia::Rata));
    });
    arrotonda();
    RigheRP(h, rn, 'w', [&](Rec& x) {
        if (ldint(x.p() + rp::multiprospetto::RPAN0067) > 1)
            Accumula(rn, RNIMP4271, x.A(rp::multiprospetto::RPAI0053).Perc(Imp::Da(50)).Arrotonda(1));
    });
    arrotonda();
    Accumula(rn, RNIMP4271, I(rp, oneri::RP58RataAnnuale).Perc(Imp::Da(50)).Arrotonda(1));
    Accumula(rn, RNIMP4271, I(rp, oneri::RP59RataAnnuale).Perc(Imp::Da(50)).Arrotonda(1));
    arrotonda();
    RigheAPercentuale(h, rn, 'k', rp::energia::Anno, rp::energia::Quota, fnClassePercentualeRisparmio,
                      percRisparmio);
    arrotonda();
}

// What the gathering of the other quadri shares: the RN buffer, the totals record it fills, the
// mode of the quadro and the one work record every step reads into.
struct Raccolta {
    char* rn;
    char* aq;
    // The engine computes the RN fields (the user's mode of the quadro, or its second pass).
    bool modo;
    bool sim;
    Rec r;

    // The steps, in the order they run; each reads one quadro (or one kind of record).
    void CreditiCR();
    void QuadroLM();
    void QuadroRT();
    void QuadroTRTrasparenza();
    void QuadroRL();
    void QuadroI1();
    void QuadroRD();
    void QuadroRM();
    void QuadroLC();
    void Familiari();
    void QuadroS1();
    void QuadroRS();
    void VersamentiF24();
    void QuadroVE();
};

// Quadro CR: its section-2 record for the credits of RN24, and the credits of sections 3, 4, 6 and 8
// into the totals of the other quadri.
void Raccolta::CreditiCR() {
    int h = ArchivioForm(ArchivioRN::QuadroCR);
    if (h >= 0) {
        auto chiaveCR = [&](Rec& k, char sez, int n1, int n2) {
            k.Sbianca();
            k.p()[0] = 'B';
            std::memcpy(k.p() + 1, rn + 1, 16);
            k.p()[chiave::Sezione] = sez;
            stint(n1, k.p() + crediti::CRNUM1);
            stint(n2, k.p() + crediti::CRNUM2);
        };
        // The rows of sections 3, 4, 6 and 8 (from numbers 0 and 1 on), each into totals of its own.
        auto riga3 = [&](Rec& x) {
            if (x[cr2::Tipo] == '2') Accumula(aq, AQIMP0399, x.A(cr2::Rata));
            else if (x[cr2::Tipo] == '1')
                Accumula(aq, AQIMP0392, x.A(cr2::Rata) + x.A(cr2::CR10Col5ResiduoPrecedente));
        };
        Imp s58, s37, s44;
        auto riga4 = [&](Rec& x) {
            s58 = s58 + x.A(cr3::CR12Col4ResiduoPrecedente);
            s37 = s37 + x.A(cr3::CR12Col5Credito);
            s44 = s44 + x.A(cr3::CR12Col6CompensatoF24);
        };
        Imp s6;
        auto riga6 = [&](Rec& x) {
            s6 = s6 + x.A(cr4::CR16Col1Credito) + x.A(cr4::CR16Col3ResiduoPrecedente) - x.A(cr4::CR16Col2CompensatoF24);
        };
        auto riga8 = [&](Rec& x) {
            Imp v = (x.A(cr5::CR31Col2CreditoAnno) - x.A(cr5::CR31Col5CompensatoF24)).NonNegativo();
            switch (ldint(x.p() + cr5::CodiceCredito)) {
                case 1: Accumula(aq, AQIMP0889, v); Accumula(aq, AQIMP0924, x.A(cr5::CR31Col4CreditoRicevuto)); break;
                case 2: Accumula(aq, AQIMP0896, v); Accumula(aq, AQIMP0931, x.A(cr5::CR31Col4CreditoRicevuto)); break;
                case 3:
                    Accumula(aq, AQIMP0910, v);
                    Accumula(aq, AQIMP0945, x.A(cr5::CR31Col3ResiduoPrecedente) + x.A(cr5::CR31Col7ResiduoAnniPrecedenti));
                    Accumula(aq, AQIMP0245, x.A(cr5::CR31Col4CreditoRicevuto));
                    break;
                case 4: Accumula(aq, AQIMP0917, v); Accumula(aq, AQIMP0952, x.A(cr5::CR31Col4CreditoRicevuto)); break;
                case 5:
                    Accumula(aq, AQIMP0959,
                             x.A(cr5::CR31Col2CreditoAnno) + x.A(cr5::CR31Col3ResiduoPrecedente) + x.A(cr5::CR31Col4CreditoRicevuto));
                    break;
                case 7: case 8: Accumula(aq, AQIMP0903, v); break;
                case 9:
                    Metti(aq, AQIMP1120,
                          (x.A(cr5::CR31Col3ResiduoPrecedente) + x.A(cr5::CR31Col4CreditoRicevuto) - x.A(cr5::CR31Col5CompensatoF24))
                              .NonNegativo());
                    break;
                case 10:
                    Metti(aq, AQIMP1127,
                          (x.A(cr5::CR31Col2CreditoAnno) + x.A(cr5::CR31Col3ResiduoPrecedente) + x.A(cr5::CR31Col4CreditoRicevuto) -
                           x.A(cr5::CR31Col5CompensatoF24))
                              .NonNegativo());
                    break;
                case 11: Accumula(aq, AQIMP0938, v); Accumula(aq, AQIMP0987, x.A(cr5::CR31Col4CreditoRicevuto)); break;
                case 12: Accumula(aq, AQIMP1050, v); break;
                case 13: Accumula(aq, AQIMP1148, v); break;
                case 14:
                    Accumula(aq, AQIMP1162, x.A(cr5::CR31Col2CreditoAnno));
                    Accumula(aq, AQIMP1197, x.A(cr5::CR31Col4CreditoRicevuto));
                    Accumula(aq, AQIMP1190, x.A(cr5::CR31Col5CompensatoF24));
                    break;
                case 15:
                    Accumula(aq, AQIMP1176, x.A(cr5::CR31Col2CreditoAnno));
                    Accumula(aq, AQIMP1211, x.A(cr5::CR31Col4CreditoRicevuto));
                    Accumula(aq, AQIMP1204, x.A(cr5::CR31Col5CompensatoF24));
                    break;
                case 21:
                    Accumula(aq, AQIMP0252, x.A(cr5::CR31Col3ResiduoPrecedente));
                    Accumula(aq, AQIMP0966, x.A(cr5::CR31Col4CreditoRicevuto));
                    break;
                default: break;
            }
        };
        // One scan from the section-2 record (numbers 1 and 1), which goes to the CR record, started
        // again past sections 5 and 7.
        struct Soglie {
            Soglia seconda, terza, quarta, sesta, ottava;
            explicit Soglie(int h) : seconda(h), terza(h), quarta(h), sesta(h), ottava(h) {}
        };
        std::optional<Soglie> soglie;  // laid at the first record: most declarants have none
        const auto posa = [&](Rec& k, char sez) { chiaveCR(k, sez, sez == '2' ? 1 : 0, 1); };
        ScorriSezioni(h, r, "23468", posa, [&](Rec& x) {
            if (!soglie) {
                Soglie& s = soglie.emplace(h);
                chiaveCR(s.seconda.k, '2', 1, 1);
                chiaveCR(s.terza.k, '3', 0, 1);
                chiaveCR(s.quarta.k, '4', 0, 1);
                chiaveCR(s.sesta.k, '6', 0, 1);
                chiaveCR(s.ottava.k, '8', 0, 1);
            }
            if (soglie->seconda.E(x)) std::memcpy(CR(), x.p(), LunghezzaRecord);
            else if (soglie->terza.Da(x)) riga3(x);
            else if (soglie->quarta.Da(x)) riga4(x);
            else if (soglie->sesta.Da(x)) riga6(x);
            else if (soglie->ottava.Da(x)) riga8(x);
        });
        Metti(aq, AQIMP0133, s58 + s37 - s44);
        Metti(aq, AQIMP0770, s6);
    }
}

// Quadro LM: what the quadro already set against its substitute tax, each tax credit taken off
// the same credit of RN, and the RU credits it used.
void Raccolta::QuadroLM() {
    int h = fnApriArchivio("/usr/diz4/qcm");
    if (h >= 0) {
        if (Leggi(h, r, rn, '1', 1)) {
            if (modo) Metti(rn, RNIMP0974, I(rn, RNIMP0974) - r.A(lm::CreditiImpostaSostitutiva));
            Assegna(aq, r, {{AQIMP0364, lm::CreditoRedditiEsteri}, {AQIMP0371, lm::CreditoFondiComuni},
                            {AQIMP0378, lm::AltriCrediti}, {AQIMP0315, lm::LMIMP0139},
                            {AQIMP0385, lm::CreditoRiacquistoPrimaCasa}, {AQIMP0714, lm::CreditoMediazioni},
                            {AQIMP0406, lm::CreditoAbruzzoAbitazionePrincipale}, {AQIMP0413, lm::CreditoAbruzzoAltriImmobili},
                            {AQIMP0280, lm::CreditoCultura}, {AQIMP0287, lm::CreditoImpiantiSportivi},
                            {AQIMP0294, lm::CreditoBonificaAmbientale}, {AQIMP0301, lm::CreditoBonusScuola},
                            {AQIMP0308, lm::CreditoVideosorveglianza}, {AQIMP0973, lm::CreditoMobilitaSostenibile},
                            {AQIMP1099, lm::CreditoPrimaCasaUnder36}, {AQIMP1134, lm::CreditoSanificazione},
                            {AQIMP1141, lm::CreditoDepuratoriAcqua}, {AQIMP1015, lm::CreditoBonusSociale},
                            {AQIMP1155, lm::CreditoSistemiAccumulo}, {AQIMP1169, lm::CreditoErogazioniITSAcademy30},
                            {AQIMP1183, lm::CreditoErogazioniITSAcademy60}, {AQIMP1218, lm::CreditoAttivitaFisicaAdattata},
                            {AQIMP0602, lm::CreditoReintegroFondiPensione}, {AQIMP0609, lm::CreditoNegoziazioneArbitrato}});
            // The RU credits used in the quadro (those of the frame and of the tourist rents).
            const Imp ruSaldo = r.A(lm::CreditiRUSaldo) + r.A(lm::CreditiRUAffittiSaldo);
            const Imp ruAcconti = r.A(lm::CreditiRUAcconti) + r.A(lm::CreditiRUAffittiAcconti);
            Metti(aq, AQIMP1078, ruSaldo);
            Metti(aq, AQIMP0616, ruAcconti);
            Metti(aq, AQIMP1106, ruAcconti);
            Metti(rn, RNIMP4159, I(rn, RNIMP4159) - I(aq, AQIMP1078) - I(aq, AQIMP0616));
            Metti(aq, AQIMP0133, I(aq, AQIMP0133) - r.A(lm::CreditoReintegroFondiPensione));
            Metti(aq, AQIMP0770, I(aq, AQIMP0770) - r.A(lm::CreditoNegoziazioneArbitrato));
        }
        // The flat-rate income of each module, net of the prior-year losses (LM38).
        Scorri(h, rn, '2', 1, [&](Rec& x) { Accumula(aq, AQIMP0259, x.A(quadri::lm2::RedditoDopoPerdite)); });
        fnChiudiArchivio(h);
    }
}

// Quadro RT: the capital gains of sections 1 and 5 (not in a simulation), the rows of section 5
// taken only with the record of section 1, read in one scan of the two.
void Raccolta::QuadroRT() {
    const int h = ArchivioForm(ArchivioRN::QuadroRT);
    if (sim) return;
    enum { Prima, Quinta };
    Sezioni<2> soglie(h, rn, {{{'1', 1}, {'5', 1}}});
    const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, 1); };
    bool ha1 = false;
    ScorriSezioni(h, r, modo ? "15" : "1", posa, [&](Rec& x) {
        if (x[chiave::Sezione] == '1') {
            if (!soglie[Prima].E(x)) return;
            ha1 = true;
            if (modo) {
                Accumula(rn, RNIMP0365, x.A(rt::PlusvalenzeNette));
                Metti(rn, RNIMP0764, x.A(rt::ImportoSezione5));
            }
        } else if (ha1 && soglie[Quinta].Da(x)) {
            Accumula(rn, RNIMP0365, x.A(rt5::RTIMP0082));
        }
    });
    if (ha1 && !Nullo(rn, RNIMP0365)) aq[altri::RedditiPresenti] = Barrato;
}

// The incomes imputed by the companies in transparency whose quadro TR names the declarant,
// read by the archive's secondary key 4 (type, section, the partner's tax code, the company's):
// the declarant's records are the ones from his tax code on, before the next partner's.
void Raccolta::QuadroTRTrasparenza() {
    int h = ArchivioForm(ArchivioRN::Trasparenza);
    if (h >= 0 && isamkey(h, 4) == 0) {
        r.Sbianca();
        r.p()[0] = 'A';
        r.p()[chiave::Sezione] = '1';
        std::memcpy(r.p() + trasparenza::CodiceFiscaleSocio, rn + 1, 16);
        // Before any company's tax code.
        std::memset(r.p() + chiave::CodiceFiscale, 0, 16);
        stint(0, r.p() + chiave::Modulo);
        bool letto = RgTutti(h, r) == 0;
        for (; letto && r[0] == 'A' && r[chiave::Sezione] == '1' &&
               std::memcmp(r.p() + trasparenza::CodiceFiscaleSocio, rn + 1, 16) == 0;
             letto = Rn(h, r) == 0)
            if (r[trasparenza::TRASPFLAG0347] == 'X') Accumula(rn, RNIMP4208, r.A(trasparenza::TRASPIMP0312).Arrotonda(1));
        isamkey(h, 0);
    }
}

// Quadro RL: its three sections (the incomes of capital and the other incomes), each the record
// of module 0, read in one scan of the declarant's sections 1 to 3.
void Raccolta::QuadroRL() {
    Azzera(rn, RNIMP0680);
    const int h = ArchivioForm(ArchivioRN::QuadroRL);
    const auto prima = [&](Rec& r) {
        if (modo) {
            Assegna(rn, r,
                    {{RNIMP0330, rl1::RL22Col1TotaleRedditi},
                     {RNIMP0582, rl1::RL22Col2TotaleRitenute},
                     {RNIMP0463, rl1::RedditiEsenti},
                     {RNIMP0498, rl1::RLIMP0251},
                     {RNIMP0694, rl1::RedditiNonImponibili}});
            Accumula(rn, RNIMP0428, r.A(rl1::RedditiNonImponibili));
        }
        Metti(rn, RNIMP0680, r.A(rl1::RLIMP0286));
        for (int off : {rl1::RLIMP0125, rl1::RLIMP0139, rl1::RLIMP0153, rl1::RLIMP0216, rl1::RLIMP0209,
                        rl1::RLIMP0223})
            if (r.A(off).Positivo()) aq[AQFLAG1233] = Barrato;
        if (!r.A(rl1::RLIMP0181).Zero() || !r.A(rl1::RLIMP0230).Zero()) aq[altri::RedditiPresenti] = Barrato;
    };
    const auto seconda = [&](Rec& r) {
        if (modo) {
            Metti(rn, RNIMP0337, r.A(rl2::RL24RedditiImponibili));
            if (r.A(rl2::RL25Ritenute).Positivo()) Metti(rn, RNIMP0491, r.A(rl2::RL25Ritenute));
            Accumula(rn, RNIMP0463, r.A(rl2::RL25AddizionaleRegionale));
            Metti(aq, AQIMP0224, r.A(rl2::RLIMP0411));
        }
        Metti(aq, AQIMP0455, r.A(rl2::RLIMP0132));
        if (!r.A(rl2::RL25AddizionaleRegionale).Zero()) aq[altri::RedditiPresenti] = Barrato;
    };
    const auto terza = [&](Rec& r) {
        if (!modo) return;
        Metti(rn, RNIMP0379, r.A(rl3::RL33Col1Redditi));
        if (r.A(rl3::RL33Col2Ritenute).Positivo()) Metti(rn, RNIMP0505, r.A(rl3::RL33Col2Ritenute));
    };
    // The sections come in key order, the order the steps always took them in.
    Sezioni<3> soglie(h, rn, {{{'1', 0}, {'2', 0}, {'3', 0}}});
    const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, 0); };
    ScorriSezioni(h, r, "123", posa, [&](Rec& x) {
        const size_t i = static_cast<size_t>(x[chiave::Sezione] - '1');
        if (!soglie[i].E(x)) return;
        if (i == 0) prima(x);
        else if (i == 1) seconda(x);
        else terza(x);
    });
}

// Quadro I1: the incomes of section B, and whether a row of the other kinds has code 5.
void Raccolta::QuadroI1() {
    int h = fnApriArchivio("/usr/diz4/qi1");
    if (h >= 0) {
        auto scorriTipo = [&](char tipo, auto&& f) {
            r.Sbianca();
            r.p()[0] = tipo;
            std::memcpy(r.p() + 1, rn + 1, 16);
            std::memset(r.p() + chiave::Sezione, 0, 3);
            bool letto = Rg(h, r) == 0;
            for (; letto && r[0] == tipo && std::memcmp(r.p() + 1, rn + 1, 16) == 0;
                 letto = Rn(h, r) == 0)
                if (!f(r)) break;
        };
        scorriTipo('B', [&](Rec& x) {
            if (modo) {
                Accumula(rn, RNIMP0316, x.A(rl_b::RL1Col2Redditi));
                if (x.A(rl_b::RL1Col3Ritenute).Positivo()) Accumula(rn, RNIMP0442, x.A(rl_b::RL1Col3Ritenute));
            }
            Accumula(aq, AQIMP0077, x.A(rl_b::RLIMP0075));
            Accumula(aq, AQIMP0091, x.A(rl_b::RLIMP0082));
            Accumula(aq, AQIMP0098, x.A(rl_b::RLIMP0105));
            Accumula(aq, AQIMP0196, x.A(rl_b::RLIMP0112));
            Accumula(aq, AQIMP0147, x.A(rl_b::RLIMP0098));
            Accumula(aq, AQIMP0756, x.A(rl_b::RLIMP0129));
            return true;
        });
        if (aq[AQFLAG1233] == Barrato)
            for (char tipo : {'D', 'E', 'F', 'G', 'H', 'I'}) {
                if (aq[AQFLAG1250] != NonBarrato) break;
                scorriTipo(tipo, [&](Rec& x) {
                    if (x[rl::RLFLAG0250] != '5') return true;
                    aq[AQFLAG1250] = Barrato;
                    return false;
                });
            }
        fnChiudiArchivio(h);
    }
}

// Quadro A1 (quadro RD): its record is the first module of section "1", the one its form
// writes and every other reader (the losses prospect, the State-aid gathering, the IVS
// incomes, the ISA checks) reads; it holds the income and withholdings at 722 and 757, the
// ISA exclusion mark at 854 and the amounts at 715, 743, 863 and 954 alike.
void Raccolta::QuadroRD() {
    int h = fnApriArchivio("/usr/diz4/qa1");
    if (h >= 0) {
        if (Leggi(h, r, rn, '1', 1)) {
            if (modo && r[rd::CausaEsclusioneIsa] != 'B') {
                if (r.A(rd::RedditoDopoPerdite).Positivo()) Metti(rn, RNIMP0288, r.A(rd::RedditoDopoPerdite));
                if (r.A(rd::RitenuteAcconto).Positivo()) Metti(rn, RNIMP0414, r.A(rd::RitenuteAcconto));
            }
            if (!r.A(rd::Reddito).Zero()) aq[altri::RedditiPresenti] = Barrato;
            if (r[rd::CausaEsclusioneIsa] != 'B' && !r.A(rd::RedditoDopoPerdite).Zero()) aq[AQFLAG1233] = Barrato;
            Metti(aq, AQIMP0497, r.A(rd::RedditoPrimaPerditePregresse) - r.A(rd::PerditePregresseUtilizzate) -
                                     r.A(rd::PerditePregresseUtilizzateSecondoGruppo));
        }
        fnChiudiArchivio(h);
    }
}

// Quadro RM: the incomes taxed apart of sections 2 and 7 (not in a simulation), read in one scan:
// the record of section 2 is kept and taken after the rows of section 7, as the steps always took
// them.
void Raccolta::QuadroRM() {
    const int h = ArchivioForm(ArchivioRN::QuadroRM);
    if (sim || h < 0) return;
    enum { Seconda, Settima };
    Sezioni<2> soglie(h, rn, {{{'2', 1}, {'7', 1}}});
    const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, 1); };
    Rec x0;
    bool ha2 = false;
    ScorriSezioni(h, x0, modo ? "27" : "2", posa, [&](Rec& x) {
        if (x[chiave::Sezione] == '2') {
            if (!soglie[Seconda].E(x)) return;
            Copia(r, x, h);
            ha2 = true;
        } else if (soglie[Settima].Da(x)) {
            Accumula(rn, RNIMP0512, x.A(rm7::RitenuteSezione7));
        }
    });
    if (!ha2) return;
    if (modo) {
        Metti(rn, RNIMP0386, r.A(rm::RedditoConcorrente));
        if (r.A(rm::Ritenute).Positivo()) Accumula(rn, RNIMP0512, r.A(rm::Ritenute));
        if (!r.A(rm::ImpostaDovuta).Zero()) rn[RiportoSecondoPassaggio] = Barrato;
    }
    Metti(rn, RNIMP4180, (r.A(rm::ImpostaDovuta) - r.A(rm::ImpostaVersata)).NonNegativo());
}

// Quadro LC: its record by type and tax code, which is row 0 of the quadro's rows (the
// row number at 19; the bytes before it are not part of the key)
void Raccolta::QuadroLC() {
    int h = fnApriArchivio("/usr/diz4/qlc");
    if (h >= 0) {
        Chiave(r, rn, ' ', 0);
        r.p()[18] = ' ';
        stint(0, r.p() + lc::LCRIGA);
        if (Rk(h, r) == 0 && modo)
            Metti(rn, RNIMP0526, (r.A(lc::LC1Col2CedolareTrattenuta) - r.A(lc::LC1Col1TotaleImposta)).NonNegativo());
        fnChiudiArchivio(h);
    }
}

// The family members' records F and G.
void Raccolta::Familiari() {
    int h = ArchivioForm(ArchivioRN::Familiari);
    if (h >= 0)
        for (int k = 0; k < 2; ++k) {
            r.Sbianca();
            r.p()[0] = k == 0 ? 'F' : 'G';
            std::memcpy(r.p() + 1, rn + 1, 16);
            if (Rk(h, r) == 0) std::memcpy(FA() + k * LunghezzaRecord, r.p(), LunghezzaRecord);
        }
}

// Quadro S1: the entitlement and what it leaves.
void Raccolta::QuadroS1() {
    int h = fnApriArchivio("/usr/diz4/qs1");
    if (h >= 0) {
        r.Sbianca();
        std::memcpy(r.p(), rn, 17);
        stint(1, r.p() + qs1::TipoRecordAce);
        stint(1, r.p() + qs1::NumeroAce);
        stint(0, r.p() + qs1::NumeroSoggetto);
        if (Rk(h, r) == 0) {
            Assegna(aq, r, {{AQIMP0469, qs1::EccedenzaPregressa}, {AQIMP0420, qs1::RendimentoNozionaleComplessivo}, {AQIMP0427, qs1::RendimentoNozionaleUtilizzatoQuadriImpresa},
                            {AQIMP0434, qs1::RendimentoNozionaleDeducibile}, {AQIMP0630, qs1::RendimentoNozionaleAttribuito}});
            Metti(rn, RNIMP1464, r.A(qs1::RendimentoNozionaleAttribuito));
        }
        fnChiudiArchivio(h);
    }
}

// Quadro RS: its sections E, C, D, F, A and P, read in one scan of the declarant's records, and
// the ZFU records H and M (of type T, apart). What each section gives is taken in the order the
// steps always took it: the rows of section D after those of section E, which they add to.
void Raccolta::QuadroRS() {
    const int h = ArchivioForm(ArchivioRN::QuadroRS);
    if (h < 0) return;
    const char* rs = S().b.pRecordRSAlternativo;
    std::string sezioni;
    for (auto [sez, presa] : {std::pair{'A', !rs}, {'C', true}, {'D', modo}, {'E', modo}, {'F', !sim && modo}, {'P', true}})
        if (presa) sezioni += sez;
    enum { A, C, D, E, F, P };
    Sezioni<6> soglie(h, rn, {{{'A', 1}, {'C', 1}, {'D', 1}, {'E', 0}, {'F', 1}, {'P', 1}}});
    const auto posa = [&](Rec& k, char sez) { Chiave(k, rn, sez, sez == 'E' ? 0 : 1); };
    Rec x0, ra, rp;
    bool haA = false, haP = false;
    std::vector<Imp> righeD;
    ScorriSezioni(h, x0, sezioni, posa, [&](Rec& x) {
        switch (x[chiave::Sezione]) {
            case 'A':
                if (soglie[A].E(x)) Copia(ra, x, h), haA = true;
                break;
            case 'C':
                if (soglie[C].Da(x)) Accumula(aq, AQIMP0028, x.A(rs::QS10141) + x.A(rs::QS10148));
                break;
            case 'D':
                if (soglie[D].Da(x)) righeD.push_back(x.A(rs::QS10040));
                break;
            case 'E':
                if (soglie[E].Da(x)) Accumula(rn, RNIMP0974, x.A(rs::QS10040));
                break;
            case 'F':
                if (soglie[F].Da(x) && x[rs_f::RSFLAG0042] == '1') Accumula(rn, RNIMP1782, x.A(rs_f::RSIMP0047));
                break;
            default:
                if (soglie[P].E(x)) Copia(rp, x, h), haP = true;
        }
    });
    auto leggiT = [&](char sez) {
        Chiave(r, rn, sez, 1);
        r.p()[0] = 'T';
        return Rk(h, r) == 0;
    };
    if (leggiT('H'))
        Assegna(aq, r, {{AQIMP0651, rs_t::ZFT0023}, {AQIMP0658, rs_t::ZFT0030},
                        {AQIMP0679, rs_t::ZFT0037}, {AQIMP0665, rs_t::ZFT0044},
                        {AQIMP0686, rs_t::ZFT0051}, {AQIMP0637, rs_t::ZFT0058},
                        {AQIMP0644, rs_t::ZFT0093}, {AQIMP0623, rs_t::ZFT0100},
                        {AQIMP0693, rs_t::ZFT0107}, {AQIMP0672, rs_t::ZFT0114},
                        {AQIMP0700, rs_t::ZFT0107}, {AQIMP0707, rs_t::ZFT0114}});
    for (const Imp& v : righeD) Accumula(rn, RNIMP0974, v);
    if (!rs && haA) rs = ra.p();
    if (rs) {
        Imp t;
        for (int off : {rs::PerditeImpresa1, rs::PerditeImpresa2, rs::PerditeImpresa3, rs::PerditeImpresa4,
                        rs::PerditeImpresa5, rs::PerditeImpresa7})
            t = t + I(rs, off);
        Accumula(aq, AQIMP0511, t + I(rs, rs::PerditeResiduoFinale) - I(rs, rs::PerditeQuota1196));
    }
    if (leggiT('M')) Metti(aq, AQIMP1113, r.A(rs_m::RSIMP0036));
    if (haP) {
        Metti(aq, AQIMP1064, rp.A(rs_p::PE1147));
        Metti(aq, AQIMP1071, rp.A(rs_p::RSIMP0933));
    }
}

// The F24 payments of the substitute taxes of the codes 1798-1799 and 1793-1794.
void Raccolta::VersamentiF24() {
    {
        int anno = S().nAnnoRN;
        for (auto [codice, off] : {std::pair{"1798", RNIMP4194}, {"1799", RNIMP4194}, {"1793", RNIMP4201},
                                   {"1794", RNIMP4201}})
            WfnRedLeggiVersatoInF24(rn + 1, rn + off, codice, anno, 1, anno + 1, 1, anno, 2, 0, 0);
    }
}

// Quadro VE (in a simulation, the archive the simulation redirects).
void Raccolta::QuadroVE() {
    int h = sim ? fnApriArchivioRed("/usr/diz4/qve") : ArchivioForm(ArchivioRN::QuadroVE);
    if (h >= 0) {
        static const char fuori[] = {'L', 'l', 'M', 'N', 'O', 'P', 'Q', 'R', 'S'};
        static const char dentro[] = {'A', 'a', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
        const char* tipi = sim ? dentro : fuori;
        // The nine kinds are asked of the archive's keys at once: most declarants have none of them.
        uint64_t vista = 0;
        const bool nessuno = !isam::ForseHaRecordTra(h, std::string_view(tipi, 9), std::string_view(rn + 1, 16), vista) &&
                             vista != 0;
        for (int k = 0; k < 9 && !nessuno; ++k) {
            r.Sbianca();
            r.p()[0] = tipi[k];
            std::memcpy(r.p() + 1, rn + 1, 16);
            if (Rk(h, r) != 0) continue;
            if (k == 1) {
                Accumula(aq, AQIMP0203, r.A(ve::VE1013));
                Accumula(aq, AQIMP0595, r.A(ve::VE1083) + r.A(ve::VE1090));
            } else if (k == 8) {
                Accumula(aq, AQIMP0203, r.A(ve::Colonna1));
                Accumula(aq, AQIMP0595, r.A(ve::VEIMP0190));
            } else {
                Accumula(aq, AQIMP0203, r.A(ve::VE0432));
                Accumula(aq, AQIMP0595, r.A(ve::VE0502) + r.A(ve::VE0509));
            }
        }
        if (sim) isamcl(h);
    }
}

void PassiAltri(char* rn, bool modo) {
    Raccolta k{.rn = rn, .aq = AQ(), .modo = modo, .sim = InSimulazione(), .r = {}};
    k.CreditiCR();
    k.QuadroLM();
    k.QuadroRT();
    k.QuadroTRTrasparenza();
    k.QuadroRL();
    k.QuadroI1();
    k.QuadroRD();
    k.QuadroRM();
    k.QuadroLC();
    if (!QuadroAttivo("740_RP")) PassoRP(rn);
    k.Familiari();
    k.QuadroS1();
    k.QuadroRS();
    k.VersamentiF24();
    k.QuadroVE();
}

}  // namespace

int fnApriArchivio(const char* nome) {
    return ApriTenuto(nome, [&] { return ApriConMessaggio(nome, isamoo); });
}

void sbCaricaDatiQuadriRN(char* rn) {
    Stato& s = S();
    char* aq = AQ();
    // Clear the state
    Inizializza(aq, sizeof s.RecAltriQuadri, ' ', layout::AltriQuadri);
    Inizializza(s.b.RecCreditiRN, AreaStato, ' ', layout::CreditiCR);
    Inizializza(s.b.RecFamiliari, AreaStato, ' ', layout::Familiari);
    // The month counts that live in the 'G' record: zero, not blanks, when it is not stored.
    for (int i = 0; i < 25; ++i) {
        AzzeraN(s.b.RecFamiliari, familiari::FAMESIM3_00 + 2 * i);
        AzzeraN(s.b.RecFamiliari, familiari::FAMESIM4_00 + 2 * i);
    }
    if (!QuadroAttivo("740_RP")) {
        Inizializza(s.b.RecOneri, AreaStato, ' ', layout::Oneri);
    }
    Inizializza(s.b.RecOneriCampione, AreaStato, ' ', layout::Oneri);
    if (QuadroAttivo("740_RN")) {
        s.b.pRecordRSAlternativo = nullptr;
        s.b.interi[0] = s.b.interi[1] = s.b.interi[2] = 0;
    }
    // Clear the RN fields refilled below
    bool modo = InModo(rn);
    if (modo) {
        for (int off : {RNIMP4145, RNIMP4096, RNIMP4103, RNIMP4110, RNIMP4117, RNIMP4124, RNIMP4131,
                        RNIMP4138, RNIMP2440, RNIMP2706, RNIMP2713, RNIMP4152, RNIMP0274, RNIMP0281,
                        RNIMP0407, RNIMP0295, RNIMP0302, RNIMP0309, RNIMP0435, RNIMP0323, RNIMP0034,
                        RNIMP0449, RNIMP0344, RNIMP0351, RNIMP0358, RNIMP0055, RNIMP0484, RNIMP0974,
                        RNIMP0379, RNIMP0505, RNIMP0330, RNIMP0582, RNIMP0337, RNIMP0491, RNIMP0463,
                        RNIMP0498, RNIMP0316, RNIMP0442, RNIMP0414, RNIMP0288, RNIMP0174, RNIMP0526,
                        RNIMP1945, DeduzioneImponibile, RNIMP0421, RNIMP0428, RNIMP1152, RNIMP0694})
            Azzera(rn, off);
        if (!InSimulazione())
            for (int off : {RNIMP0764, RNIMP0365, RNIMP0386, RNIMP0512, RNIMP1782, RNIMP0470,
                            RNIMP0477}) Azzera(rn, off);
        rn[RiportoSecondoPassaggio] = NonBarrato;
    }
    if (rn[FlagCalcolo] == Automatico) Azzera(rn, RNIMP0701);
    // The yearly tables
    char chiaveIrpef[3] = {'F'};  // 'F' and the year
    stint(s.nAnnoRN, chiaveIrpef + 1);
    static TabellaLetta irpef, acconti;  // one thread runs the engine, as its state
    if (!LeggiTabella(ArchivioForm(ArchivioRN::TabellaIrpef), s.b.RecTabellaIrpef, {chiaveIrpef, 3}, irpef))
        errdisp(99, "Attenzione! La tabella IRPEF per l'anno corrente non è presente, si riscontreranno errori nei calcoli.");
    char chiaveAcconti[2];
    stint(3, chiaveAcconti);
    if (!LeggiTabella(ArchivioForm(ArchivioRN::TabellaAcconti), s.b.RecTabellaAcconti, {chiaveAcconti, 2}, acconti))
        errdisp(99, "Attenzione! La tabella percentuali acconto non è presente, si riscontreranno errori nei calcoli.");

    PassiRedditi(rn, modo);
    PassiAltri(rn, modo);
}

}  // namespace rn
