// Quadro RQ ("740_RQ1"): the substitute tax at 19 percent with its credits, the progressive
// substitute tax and its three instalments, the surtax with its advances and the credit against
// them, rows RQ92 and RQ93 in up to six instalments; the entry reads the credits and amounts of
// the other quadri and of last year, the field rules and the pre-save checks.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engines/sections/campi_quadri.h"
#include "engines/sections/man03_interno.h"
#include "engines/sections/rq.h"
#include "engines/sections/scansioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

using namespace rq;
namespace qr = quadri;

// Engine state of the quadro between the entry and the following hooks.
struct StatoRQ {
    // The credit boxes 460 and 461 were ticked once since the last entry.
    bool flagAccontiImpostati = false;
    // Image of the RS record, filled by fnLeggiRecordRSB and read by sbCalcoliRQ when DaRS is
    // ticked. The read therefore has to come before the computation that uses it.
    char recordRSB[LunghezzaRecord] = {};
};
// One instance serves the whole process and survives from one hook to the next. sbIngressoRQ
// clears the flag on each entry but leaves the RS image as it is.
StatoRQ& Q() {
    static StatoRQ s;
    return s;
}

// Without a declaration the result is 16 blanks, so callers can use it as a key of full width
// without testing for null.
const char* CodiceFiscaleDichiarazione() {
    static const char vuoto[17] = "                ";
    return C().lpDichiarazione ? C().lpDichiarazione + strdich::CodiceFiscale : vuoto;
}
char FlagUsoCrediti() { return C().lpDichiarazione ? C().lpDichiarazione[strdich::FlagUsoCrediti] : ' '; }
// With no procedure record loaded the answer is 0, which ControlliTassaEtica treats as no
// exceptional event.
int EventiEccezionali() {
    return C().lpProcedura ? ldint(C().lpProcedura + strproc::RecordDichiarante + strproc::G_EventiEccezionali) : 0;
}

// Adds to what the field already holds, so a total built with it must be cleared first; the
// readers below do this with Azzera before they scan.
void Aggiungi(char* r, int off, const Imp& v) { Metti(r, off, I(r, off) + v); }

// ---- 1. entry reads ------------------------------------------------------------------------------

void sbLeggiCreditiRU(char* r) {
    // Both totals are cleared before the archive is opened, so a failed open leaves zeros and not
    // the amounts of an earlier entry.
    Azzera(r, CreditiRU);
    Azzera(r, CreditiRUTipoE);
    Archivio qu("/usr/diz4/qu");
    if (!qu.Aperto()) {
        errdisp(99, "ATTENZIONE!!! ARCHIVIO QUADRO RU");
        return;
    }
    const char* cf = CodiceFiscaleDichiarazione();
    // Type E rows count from 2008 up to two years before the tax year: for tax year 2024 the years
    // 2008 to 2022 are added and 2023 is left out.
    const int annoMassimo = AnnoImposta() - 2;
    // Of the section '1' rows, just those with one of the two RQ codes add to the total, each with
    // three amounts. The callback returns true so that the scan goes on to the next row.
    ScorriSezione(qu.Handle(), 'A', cf, '1', [&](const char* u) {
        if (std::memcmp(u + qr::ru::Codice, qr::ru::CodiceRQ1, 2) == 0 ||
            std::memcmp(u + qr::ru::Codice, qr::ru::CodiceRQ2, 2) == 0)
            Aggiungi(r, CreditiRU, I(u, qr::ru::CreditoRQ1) + I(u, qr::ru::CreditoRQ2) + I(u, qr::ru::RU5Col3));
        return true;
    });
    ScorriSezione(qu.Handle(), 'A', cf, 'E', [&](const char* u) {
        const int anno = ldint(u + qr::rue::Anno);
        if (anno >= 2008 && anno <= annoMassimo) Aggiungi(r, CreditiRUTipoE, I(u, qr::rue::Importo));
        return true;
    });
    // Section '3' is a single record read by its full key, and its three amounts join the same
    // CreditiRU total as the section '1' rows.
    qu.Chiave('A', cf, '3', 1);
    if (qu.Leggi())
        Aggiungi(r, CreditiRU,
                 I(qu.Buf(), qr::ru3::ImportoRQ1) + I(qu.Buf(), qr::ru3::ImportoRQ2) + I(qu.Buf(), qr::ru3::ImportoRQ3));
    qu.Chiave('A', cf, '5', 1);
    // These two amounts are stored apart from CreditiRU because ControlliRQ3RQ4 weighs them
    // separately against the yearly limits.
    if (qu.Leggi()) {
        Metti(r, RU5Importo1, I(qu.Buf(), qr::ru5::ImportoRQ1));
        Metti(r, RU5Importo2, I(qu.Buf(), qr::ru5::ImportoRQ2));
    }
}

void sbLeggiRN(char* r) {
    Azzera(r, EccedenzaRN);
    Azzera(r, ImportoRN);
    Archivio qn("/usr/diz4/qn");
    if (!qn.Aperto()) return;
    // The index is selected first, then the key is completed in the buffer with declaration number
    // 0 and record code 'N'. The read uses what the buffer holds, so all parts must be set before
    // Leggi.
    isamkey(qn.Handle(), 0);
    qn.Chiave('A', r + 1);
    stint(0, qn.Buf() + qr::rn::NumeroDichiarazione);
    qn.Buf()[qr::rn::CodiceRecord] = 'N';
    if (!qn.Leggi()) return;
    Metti(r, EccedenzaRN, I(qn.Buf(), qr::rn::SaldoCredito));
    Metti(r, ImportoRN, I(qn.Buf(), qr::rn::CreditoAcconti));
}

void sbRiportaRQAnnoPrec(char* r) {
    Archivio prec("/usr/red422/qrq", "r", true);
    if (prec.Aperto()) {
        // The first 20 bytes of the current record serve as the key, so the same record is looked
        // up in last year's archive.
        std::memcpy(prec.Buf(), r, 20);
        if (prec.Leggi()) {
            // If last year's record has amounts of its own or used previous amounts, their sum is
            // carried on: 2,000,000 of the year plus 3,000,000 used before gives 5,000,000. If
            // both are zero, its ImportiPrecedenti is carried on as it stands.
            const char* p = prec.Buf();
            if (!Nullo(p, ImportiAnno) || !Nullo(p, ImportiPrecedentiUsati))
                Metti(r, ImportiPrecedenti, I(p, ImportiAnno) + I(p, ImportiPrecedentiUsati));
            else
                Metti(r, ImportiPrecedenti, I(p, ImportiPrecedenti));
        }
    }
    // The used amount is proposed just for a new record. On an existing one the value saved by the
    // user is kept.
    if (!C().bRecordEsistente) Metti(r, ImportiPrecedentiUsati, I(r, ImportiPrecedenti));
}

void sbCreditiDI4005(char* r) {
    Azzera(r, CreditoDI4005Col3);
    Azzera(r, CreditoDI4005Col2);
    Archivio qdi("/usr/diz4/qdi");
    // Rows with tribute code 4005 are summed by column. sbRiportaVEAnnoPrec uses the column 2
    // total, so this reader must run before it.
    ScorriDichiarante(qdi.Handle(), 'A', r + 1, [&](const char* d) {
        if (std::memcmp(d + qr::di::CodiceTributo, qr::di::Tributo4005, 4) == 0) {
            Aggiungi(r, CreditoDI4005Col3, I(d, qr::di::Colonna3));
            Aggiungi(r, CreditoDI4005Col2, I(d, qr::di::Colonna2));
        }
        return true;
    });
}

void sbRiportaVEAnnoPrec(char* r) {
    Archivio prec("/usr/red422/qrxve", "r", true);
    if (!prec.Aperto()) return;
    prec.Chiave('A', r + 1);
    stint(1, prec.Buf() + qr::ve_precedente::Numero);
    if (!prec.Leggi()) return;
    Metti(r, VEAnnoPrecedente, I(prec.Buf(), qr::ve_precedente::Importo));
    // For a new record column 3 of RQ49 starts as last year's amount plus the column 2 total of
    // the 4005 rows: 300 and 50 give 350. An existing record keeps its own value.
    if (!C().bRecordEsistente) Metti(r, Colonna3RQ49, I(r, VEAnnoPrecedente) + I(r, CreditoDI4005Col2));
}

void sbTotaleVE(char* r) {
    Azzera(r, TotaleVE);
    Archivio qve("/usr/diz4/qve");
    // The table pairs each record type with the offset of its total, since types 'l' and 'S' hold
    // it elsewhere than the others. The lower case 'l' is a type distinct from 'L'.
    const struct {
        char tipo;
        int importo;
    } tipi[] = {{'L', qr::ve::TotaleRQ}, {'M', qr::ve::TotaleRQ}, {'N', qr::ve::TotaleRQ},
                {'O', qr::ve::TotaleRQ}, {'P', qr::ve::TotaleRQ}, {'Q', qr::ve::TotaleRQ},
                {'R', qr::ve::TotaleRQ}, {'l', qr::ve::TotaleRQTipoMinuscolo}, {'S', qr::ve::TotaleRQTipoS}};
    for (const auto& t : tipi)
        ScorriDichiarante(qve.Handle(), t.tipo, r + 1, [&](const char* v) {
            Aggiungi(r, TotaleVE, I(v, t.importo));
            return true;
        });
    // Rounding comes after the last type has been added, so the single rows enter the sum
    // unrounded.
    ArrotondaCampo(r, TotaleVE, 1);
}

void sbImportiLM(char* r) {
    Azzera(r, ImportiLM);
    Archivio qcm("/usr/diz4/qcm");
    qcm.Chiave('A', r + 1, '1', 1);
    if (!qcm.Leggi()) return;
    // The RU credits LM used against the balance and against the advances.
    using namespace qr::lm;
    const char* b = qcm.Buf();
    Aggiungi(r, ImportiLM, I(b, CreditiRUSaldo) + I(b, CreditiRUAffittiSaldo) + I(b, CreditiRUAcconti) +
                               I(b, CreditiRUAffittiAcconti));
}

// ---- 3. progressive tax ---------------------------------------------------------------------------

Imp fnImpostaScaglioni(const Imp& x) {
    // The constants 600,000 and 1,300,000 are the tax on the full lower brackets: 12 percent of
    // 5,000,000, then 14 percent of the next 5,000,000 on top. For 12,000,000 the result is
    // 2,000,000 at 16 percent, 320,000, plus 1,300,000, that is 1,620,000. A changed rate or
    // bracket needs these constants changed too.
    static const Imp primo = Imp::Da("5000000"), secondo = Imp::Da("10000000");
    Imp t;
    if (x <= primo) t = x * Imp::Da("0.12");
    else if (x <= secondo) t = (x - primo) * Imp::Da("0.14") + Imp::Da("600000");
    else t = (x - secondo) * Imp::Da("0.16") + Imp::Da("1300000");
    return t.Arrotonda(1);
}

// ---- 4. instalments of the progressive tax ---------------------------------------------------------

void sbRateImpostaSostitutiva(char* r) {
    // All eight fields are rewritten on each run, in manual mode as well, starting from whatever
    // ImpostaProgressiva holds.
    for (int off : {PrimaRata, PrimaRataCopia, SecondaRata, InteressiSecondaRata, TotaleSecondaRata, TerzaRata,
                    InteressiTerzaRata, TotaleTerzaRata})
        Azzera(r, off);
    const Imp imposta = I(r, ImpostaProgressiva);
    const Imp prima = imposta.Per(30).Diviso(100).Arrotonda(1);
    const Imp seconda = imposta.Per(40).Diviso(100).Arrotonda(0);
    const Imp interessi2 = (seconda * Imp::Da("2.5")).Diviso(100).Arrotonda(0);
    // The third instalment is the remainder and not 30 percent computed again, so the three add up
    // to the tax whatever the rounding. For a tax of 1,000 they are 300, 400 and 300, with
    // interest of 10 on the second and 15 on the third, for totals of 410 and 315.
    const Imp terza = imposta - prima - seconda;
    const Imp interessi3 = terza.Per(5).Diviso(100).Arrotonda(0);
    Metti(r, PrimaRata, prima);
    Metti(r, PrimaRataCopia, prima);
    Metti(r, SecondaRata, seconda);
    Metti(r, InteressiSecondaRata, interessi2);
    Metti(r, TotaleSecondaRata, seconda + interessi2);
    Metti(r, TerzaRata, terza);
    Metti(r, InteressiTerzaRata, interessi3);
    Metti(r, TotaleTerzaRata, terza + interessi3);
}

// ---- 5. advances of the surtax ----------------------------------------------------------------------

void sbAccontiTassaEtica(char* r) {
    // The Acconti5050 tick changes two things together: the share of the first advance, 50 instead
    // of 40 percent, and the limit under which a single payment is due, 207 instead of 258.
    const bool meta = Segnato(r, Acconti5050);
    const Imp soglia = Imp::Da(meta ? 207 : 258);
    const Imp quota = Imp::Da(meta ? "0.50" : "0.40");
    Azzera(r, PrimoAcconto);
    Azzera(r, SecondoAcconto);
    const Imp base = I(r, TassaEtica);
    // Below 52 no advance is due, and both fields stay at the zero just written.
    if (base < Imp::Da(52)) return;
    const Imp arrotondata = base.Arrotonda(0);
    // Under the limit the whole tax goes into the second advance. With the 40 percent share a tax
    // of 200 gives 0 and 200, while 1,000 gives 400 and 600.
    if (base < soglia) {
        Metti(r, SecondoAcconto, arrotondata);
        return;
    }
    const Imp primo = (arrotondata * quota).Arrotonda(0);
    Metti(r, PrimoAcconto, primo);
    // Taking the second advance as a difference keeps the sum equal to the rounded tax.
    Metti(r, SecondoAcconto, arrotondata - primo);
}

// ---- 6. credit against the advances ------------------------------------------------------------------

void sbCompensaCreditoAcconti(char* r) {
    // The two used amounts are cleared first because the last lines subtract them even when
    // Compensa has not run for that advance.
    Azzera(r, CreditoSuPrimo);
    Azzera(r, CreditoSuSecondo);
    const Imp credito = I(r, CreditoPerAcconti);
    const Imp a1 = I(r, PrimoDaCompensare), a2 = I(r, SecondoDaCompensare);
    // An advance takes credit when two boxes are ticked: the one that allows the use of the credit
    // and the one that says the advance is due.
    const bool sulPrimo = Segnato(r, CreditoPrimoAcconto) && Segnato(r, PrimoAccontoDovuto);
    const bool sulSecondo = Segnato(r, CreditoSecondoAcconto) && Segnato(r, SecondoAccontoDovuto);
    // Each advance takes what is left of the credit, up to its own amount.
    Imp residuo = credito;
    auto Compensa = [&](const Imp& acconto, int destinazione) {
        const Imp usato = residuo < acconto ? residuo : acconto;
        Metti(r, destinazione, usato);
        residuo -= usato;
    };
    // The first advance is served before the second. With a credit of 500 and advances of 400 and
    // 600, the first takes 400 and the second 100, leaving no credit and 0 and 500 to pay.
    if (sulPrimo) Compensa(a1, CreditoSuPrimo);
    if (sulSecondo) Compensa(a2, CreditoSuSecondo);
    Metti(r, CreditoResiduo, residuo);
    // An advance that is not due has nothing to pay, whatever its computed amount, and so adds
    // nothing to the total.
    Metti(r, PrimoDaVersare, Segnato(r, PrimoAccontoDovuto) ? a1 - I(r, CreditoSuPrimo) : Imp());
    Metti(r, SecondoDaVersare, Segnato(r, SecondoAccontoDovuto) ? a2 - I(r, CreditoSuSecondo) : Imp());
    Metti(r, TotaleDaVersare, I(r, PrimoDaVersare) + I(r, SecondoDaVersare));
}

// ---- 7. instalments of rows RQ92 and RQ93 -----------------------------------------------------------

// The amount into `count` instalments over the six slots; the instalment amount. A count above
// the six slots splits over six: the fields after the sixth slot belong to other rows. The count
// field itself keeps what was entered, so that the checks still see it.
Imp RateRigo(char* r, const Imp& importo, int numero, int slot) {
    // A negative count is treated as 0 and one above six as 6: an amount of 600 with a count of 8
    // becomes six instalments of 100. All the slots are then cleared, so a lower count leaves no
    // old instalments behind.
    const int n = std::clamp(numero, 0, NumeroSlot);
    for (int i = 0; i < NumeroSlot; ++i) Azzera(r, slot + LunghezzaImporto * i);
    // With no count the whole amount goes into the first slot and the returned instalment is zero.
    if (n == 0) {
        Metti(r, slot, importo);
        return Imp();
    }
    const Imp rata = importo.Diviso(n).Arrotonda(1);
    for (int i = 0; i < n - 1; ++i) Metti(r, slot + LunghezzaImporto * i, rata);
    // The last instalment absorbs the rounding: if 1,000 in three gives a rounded instalment of
    // 333, the slots hold 333, 333 and 334. With a count of 1 the loop above does nothing and this
    // line writes the whole amount.
    Metti(r, slot + LunghezzaImporto * (n - 1), importo - rata.Per(n - 1));
    return rata;
}

// A count of 0 becomes 1 for a tax to pay; no tax, no instalments.
void NumeroRate(char* r, int totale, int rate) {
    // An entered count is left alone while there is tax to pay. When the total drops to zero the
    // count is cleared with it.
    if (Nullo(r, totale)) MettiN(r, rate, 0);
    else if (N(r, rate) == 0) MettiN(r, rate, 1);
}

// ---- 9. checks ---------------------------------------------------------------------------------------

std::string Formattato(const char* r, int off) {
    char testo[64] = {};
    Check(testo, r + off, LunghezzaImporto, 5, 14, 0);
    return testo;
}

void Log(int livello, const std::string& testo, const char* campo) { KelLog(0, 0, 0, livello, testo.c_str(), campo); }

void ControlliRQ3RQ4(const char* r) {
    // The limits come from fields that sbIngressoRQ fills, so the check relies on the entry having
    // run on this record.
    const Imp usati = I(r, CreditiUsati), disponibili = I(r, CreditiRU);
    const Imp rn = I(r, ImportoRN), ru1 = I(r, RU5Importo1), ru2 = I(r, RU5Importo2), lm = I(r, ImportiLM);
    const Imp tipoE = I(r, CreditiRUTipoE);
    // While RU5Importo2 is at most 2,000,000 it enters the total and the limit is 2,250,000. Above
    // that it is left out and the rest is measured against 250,000. In both cases the type E
    // credits raise the limit.
    const bool limiteAlto = ru2 <= Imp::Da("2000000");
    if (usati <= disponibili) {
        Imp totale;
        Imp limite;
        const char* t1;
        if (limiteAlto) {
            totale = rn + ru2 + ru1 + lm;
            limite = Imp::Da("2250000") + tipoE;
            t1 = "Il totale dei crediti d'imposta utilizzati nei quadri RU, RN ed LM è superiore o uguale al limite di 2.250.000 euro. In questa condizione non si dovrebbero utilizzare i suddetti crediti  all'interno del presente quadro (Rigo RQ3)";
        } else {
            totale = ru1 + rn + lm;
            limite = Imp::Da("250000") + tipoE;
            t1 = "Il totale dei crediti d'imposta utilizzati nei quadri RU, RN ed LM è superiore o uguale al limite di 250.000 euro. In questa condizione non si dovrebbero utilizzare i suddetti crediti all'interno del presente quadro (Rigo RQ3)";
        }
        // The first test leaves RQ3 out, the second adds it, and at most one of the two messages
        // appears. With 200,000 used in the other quadri, the 250,000 limit and no type E credits,
        // an RQ3 of 60,000 passes the first test and triggers the second.
        if (totale >= limite) {
            Log(4, t1, "");
        } else if (limiteAlto) {
            if (ru1 + ru2 + rn + usati + lm >= Imp::Da("2250000") + tipoE)
                Log(4, "Il totale dei crediti d'imposta utilizzati nei quadri RU, RQ ed LM è superiore o uguale al limite di 2.250.000 euro. In questa condizione non si dovrebbero utilizzare i suddetti crediti all'interno del presente quadro (Rigo RQ3)", "");
        } else {
            if (ru1 + rn + usati + lm >= Imp::Da("250000") + tipoE)
                Log(4, "Il totale dei crediti d'imposta utilizzati nei quadri RU, RQ ed LM è superiore o uguale al limite di 250.000 euro. In questa condizione non si dovrebbero utilizzare i suddetti crediti all'interno del presente quadro (Rigo RQ3)", "");
        }
    }
    if (usati > disponibili)
        Log(0, "L'importo del credito d'imposta utilizzato in RQ3 non può essere superiore al credito disponibile risultante dal quadro RU, pari a euro " + Formattato(r, CreditiRU), "QRQ03");
    if (usati > I(r, Imposta19))
        Log(0, "RQ3 - I crediti utilizzati non possono eccedere l'imposta dovuta in RQ2.", "QRQ03");
    const Imp eccedenza = I(r, EccedenzaUsata);
    if (eccedenza > I(r, EccedenzaRN))
        Log(0, "L'importo  dell'eccedenza utilizzata in RQ4, non può essere superiore alle eccedenze disponibili risultanti dal quadro RN, pari a euro " + Formattato(r, EccedenzaRN), "QRQ04");
    // RQ4 can cover no more than what RQ3 leaves of the tax: with a tax of 1,000 and 700 of
    // credits, up to 300.
    if (eccedenza > I(r, Imposta19) - usati)
        Log(0, "RQ4 - L'eccedenza Irpef indicata non puo' essere maggiore della differenza tra il totale dell'imposta sostitutiva dovuta (RQ2) e i crediti d'imposta concessi alle imprese (RQ3).", "QRQ04");
    if (I(r, Imposta19DaVersare).Negativo())
        Log(r[Manuale] == 'S' ? 0 : 32, "La somma degli importi indicati nei campi RQ3 e RQ4 non puo' essere maggiore di RQ2.", "QRQ03");
}

void ControlliTassaEtica(const char* r) {
    if (I(r, Colonna3RQ49) < I(r, CreditoDI4005Col2))
        Log(0, "Il campo RQ49 col.3 non può essere inferiore alla somma degli importi di colonna 3 del quadro DI con colonna 1 uguale a 4005 (Campo Credito da errori contabili)", "QRQ45COL3");
    // A suspended advance is accepted when the declarant's record carries a non-zero exceptional
    // events code.
    if (EventiEccezionali() == 0 && !Nullo(r, AccontoSospeso))
        Log(0, "L'acconto sospeso, di cui al rigo RQ49 col. 6, può essere compilato solo se nel Frontespizio risulta valorizzato il campo \"Eventi eccezionali\"", "QRQ21COL4");
    if (I(r, AccontoSospeso) > I(r, Colonna5RQ49))
        Log(0, "L'importo indicato in colonna 6 del rigo RQ49 non può eccedere quello di colonna 5 dello stesso rigo", "QRQ21COL4");
    if (I(r, Colonna4RQ49) != I(r, EccedenzaF24Delega))
        Log(0, "Il valore presente nel rigo RQ49 col.4 \"Eccedenza compensata nel mod. F24\" diverge da quello riportato dalla delega nel campo in display", "QRQ45COL4");
    if (I(r, CreditoF24) > I(r, CreditoDisponibile))
        Log(4, "Il Credito Tassa Etica già utilizzato in F24 è maggiore del Credito Tassa Etica disponibile del presente periodo d'imposta", "QRQ3ECCIMPF24");
    if (I(r, CreditoF24) != I(r, CreditoF24Delega))
        Log(0, "Il valore presente nel rigo RQ49 \"Credito compensato nel mod.F24\" diverge da quello riportato dalla delega nel campo in display", "QRQ3ECCIMPF24");
    // An empty integrative credit skips the comparison, so a use entered without any credit gives
    // no message here.
    if (!Nullo(r, CreditoIntegrative) && I(r, UsoIntegrative) > I(r, CreditoIntegrative))
        Log(4, "Utilizzo del credito da dichiarazioni integrative non può essere maggiore del credito stesso", "QRQ48DICHINTUTI");
    // The message needs at least one of the two credit boxes ticked and a credit above zero but
    // below 13. A credit of 13 or more passes.
    const Imp credito = I(r, CreditoTassa);
    if ((Segnato(r, CreditoPrimoAcconto) || Segnato(r, CreditoSecondoAcconto)) && credito.Positivo() &&
        credito < Imp::Da(13))
        Log(4, "Nella sezione relativa alla compensazione dei crediti con gli acconti calcolati, risulta che il credito Tassa Etica da dichiarazione è inferiore o uguale a 12 euro. In questa ipotesi tale credito non dovrebbe essere utilizzato per abbattere gli acconti", "");
}

void ControlliRQ80(const char* r) {
    // The two columns go together: the message appears when one is positive and the other is zero.
    // With both at zero the row counts as not compiled and nothing is reported.
    const bool c1 = I(r, RQ80Col1).Positivo(), c2 = I(r, RQ80Col2).Positivo();
    if ((c1 && Nullo(r, RQ80Col2)) || (c2 && Nullo(r, RQ80Col1)))
        Log(4, "Entrambe le colonne del rigo RQ80 devono essere valorizzate.", "QRQADE_STU_IVA1");
}

void ControlliRate(const char* r) {
    static const Imp soglia = Imp::Da("3000000");
    // Up to and including 3,000,000 at most three instalments are allowed; above it this check
    // sets no maximum. The count tested is the one entered, not the one RateRigo limits to the
    // slots.
    if (I(r, TotaleRQ92) <= soglia && N(r, RateRQ92) > 3)
        Log(32, "RQ92 col. 1 - Per importi inferiori o uguali a 3.000.000 euro è consentita la rateizzazione in un massimo di 3 rate.", "QRQ92RATE");
    if (I(r, PrimaRataRQ92) > I(r, TotaleRQ92))
        Log(4, "L'importo della prima rata, indicato nel campo RQ92 col 2, non può essere superiore al totale dell'imposta sostitutiva dovuta, indicato nel campo RQ92 col.1", "QRQ92_2");
    if (I(r, TotaleRQ93) <= soglia && N(r, RateRQ93) > 3)
        Log(32, "RQ93 col. 2 - Per importi inferiori o uguali a 3.000.000 euro è consentita la rateizzazione in un massimo di 3 rate.", "QRQ93RATE");
    if (I(r, PrimaRataRQ93) > I(r, TotaleRQ93))
        Log(4, "L'importo della prima rata, indicato nel campo RQ93 col 3, non può essere superiore al totale dell'imposta sostitutiva dovuta, indicato nel campo RQ93 col.2", "QRQ93_3");
}

}  // namespace

// ---- 1. entry ------------------------------------------------------------------------------------

void sbIngressoRQ(char* r) {
    // Cleared on each entry so that sbCalcoliRQ can propose the credit boxes once for the record
    // now shown.
    Q().flagAccontiImpostati = false;
    sbLeggiCreditiRU(r);
    sbLeggiRN(r);
    // The check on RQ3 uses this total as the credit available, so a negative sum is brought to
    // zero.
    if (I(r, CreditiRU).Negativo()) Azzera(r, CreditiRU);
    sbRiportaRQAnnoPrec(r);
    sbCreditiDI4005(r);
    sbRiportaVEAnnoPrec(r);
    sbTotaleVE(r);
    sbImportiLM(r);
    // The credit used in F24 is proposed from the payment form for a new record. On an existing
    // one a difference is kept and reported by ControlliTassaEtica.
    if (!C().bRecordEsistente) Metti(r, CreditoF24, I(r, CreditoF24Delega));
}

int fnLeggiRecordRSB(const char* r) {
    char* rs = Q().recordRSB;
    int offset[pds::MassimoCampiLayout], lunghezza[pds::MassimoCampiLayout], tipo[pds::MassimoCampiLayout];
    // Without the shared data area the layout number is 0, and the result of AdeguaLoadrecord
    // decides whether to go on.
    const int32_t layout = lpPds ? lpPds[pds::SlotLayoutRsIvs] : 0;
    const int campi = AdeguaLoadrecord(layout, offset, lunghezza, tipo, nullptr, nullptr, lpPds);
    if (campi < 1) {
        // Kept as the library always did: without the RS layout the computation cannot go on.
        errdisp(0, "loadrecord");
        std::exit(-1);
    }
    // The image is built empty first: blanks throughout, then each field initialised according to
    // its type. Fields that would end beyond the record are skipped so that nothing is written
    // past the buffer.
    std::memset(rs, ' ', LunghezzaRecord);
    for (int i = 0; i < campi; ++i)
        if (offset[i] + lunghezza[i] <= LunghezzaRecord) cfinit(rs, offset[i], lunghezza[i], tipo[i]);
    // The key is the type 'A', the 16 characters of the tax code, the section and module 1. It
    // must be set after the initialisation above, which would otherwise wipe it out.
    rs[0] = 'A';
    std::memcpy(rs + 1, r + 1, 16);
    rs[qr::chiave::Sezione] = SezioneRSB;
    stint(1, rs + qr::chiave::Modulo);
    Archivio qs("/usr/diz4/qs");
    if (!qs.Aperto()) return 0;
    // Just the key goes into the archive buffer. If the archive does not open or the record is not
    // found, the result is 0 and the image keeps its initialised fields with the key.
    std::memcpy(qs.Buf(), rs, qr::chiave::Lunghezza);
    if (!qs.Leggi()) return 0;
    std::memcpy(rs, qs.Buf(), LunghezzaRecord);
    return 1;
}

// ---- 2. computation ----------------------------------------------------------------------------------

void sbCalcoliRQ(char* r) {
    // In manual mode the amounts entered by the user are kept and the blocks guarded by this flag
    // are skipped. The instalments, the advances and the compensation are still worked out from
    // those amounts.
    const bool manuale = r[Manuale] == 'S';
    // 1. tax at 19 percent and the progressive tax
    if (!manuale) {
        Metti(r, Imposta19, (I(r, Imponibile19) * Imp::Da("0.19")).Arrotonda(1));
        // RQ3 and RQ4 reduce the tax but never below zero: 1,000 less 300 and 200 leaves 500.
        Metti(r, Imposta19DaVersare, (I(r, Imposta19) - I(r, CreditiUsati) - I(r, EccedenzaUsata)).NonNegativo());
        // With DaRS ticked the rows of the three groups come from the RS image, each as one amount
        // less its counterpart, and replace what the rows held. Without the tick the entered rows
        // stay and are just totalled.
        if (Segnato(r, DaRS)) {
            const char* rs = Q().recordRSB;
            for (int i = 0; i < RighePrimoGruppo; ++i)
                Metti(r, PrimoGruppo + 7 * i, I(rs, RSPrimoGruppo + 7 * i) - I(rs, RSPrimoGruppoMeno + 7 * i));
            for (int i = 0; i < RigheSecondoGruppo; ++i)
                Metti(r, SecondoGruppo + 7 * i, I(rs, RSSecondoGruppo + 7 * i) - I(rs, RSSecondoGruppoMeno + 7 * i));
            for (int i = 0; i < RigheTerzoGruppo; ++i)
                Metti(r, TerzoGruppo + 7 * i, I(rs, RSTerzoGruppo + 7 * i) - I(rs, RSTerzoGruppoMeno + 7 * i));
        }
        auto Totale = [&](int primo, int righe, int totale) {
            Imp t;
            for (int i = 0; i < righe; ++i) t += I(r, primo + 7 * i);
            Metti(r, totale, t);
        };
        Totale(PrimoGruppo, RighePrimoGruppo, TotalePrimoGruppo);
        Totale(SecondoGruppo, RigheSecondoGruppo, TotaleSecondoGruppo);
        Totale(TerzoGruppo, RigheTerzoGruppo, TotaleTerzoGruppo);
        Metti(r, ImportiAnno, I(r, TotalePrimoGruppo) + I(r, TotaleSecondoGruppo) + I(r, TotaleTerzoGruppo));
        const Imp precedenti = I(r, ImportiPrecedentiUsati);
        // The amounts of earlier years use up the lower brackets first, so the tax is a
        // difference. With 2,000,000 this year and 4,000,000 before, it is the tax on 6,000,000,
        // 740,000, less the tax on 4,000,000, 480,000, that is 260,000.
        Metti(r, ImpostaProgressiva, fnImpostaScaglioni(I(r, ImportiAnno) + precedenti) - fnImpostaScaglioni(precedenti));
    }
    // 2. its instalments
    sbRateImpostaSostitutiva(r);
    // 3. the surtax
    if (!manuale) {
        // Copied here because the first instalment has just been computed by the step before; an
        // earlier copy would hold the value of the previous run.
        Metti(r, PrimaRataCopia330, I(r, PrimaRataCopia));
        Metti(r, TassaEtica, (I(r, BaseTassaEtica) * Imp::Da("0.25")).Arrotonda(1));
        // With Manuale241 ticked the amount typed by the user stays; otherwise it follows the VE
        // total read on entry.
        if (!Segnato(r, Manuale241)) Metti(r, AltroImporto, I(r, TotaleVE));
        Metti(r, Colonna5RQ49, I(r, AccontoSospeso) + I(r, AltroImporto));
        const Imp tassa = I(r, TassaEtica), c3 = I(r, Colonna3RQ49), c4 = I(r, Colonna4RQ49), c5 = I(r, Colonna5RQ49);
        // The two lines are the same balance with opposite signs, so at most one is above zero. A
        // tax of 1,000 with columns 3, 4 and 5 at 300, 50 and 200 leaves 550 to pay; with column 5
        // at 900 it gives a credit of 150.
        Metti(r, TassaDaVersare, (tassa - c3 + c4 - c5).NonNegativo());
        Metti(r, CreditoTassa, (c3 - c4 + c5 - tassa).NonNegativo());
    }
    // 4. its advances
    sbAccontiTassaEtica(r);
    // 5. the credit available and the integrative credit
    if (!manuale) {
        Metti(r, CreditoDisponibile, I(r, CreditoTassa));
        // The integrative credit is what remains after covering the tax to pay: 500 against 200
        // leaves 300, while 200 against 500 leaves zero.
        const Imp integrative = I(r, CreditoDI4005Col3) - I(r, TassaDaVersare);
        Metti(r, CreditoIntegrative, integrative.Positivo() ? integrative : Imp());
    }
    // 6. the credit left for the advances
    Imp credito = I(r, CreditoDisponibile) - I(r, CreditoF24);
    // The unused integrative credit goes to one place. Without the IntegrativeNelSaldo tick it
    // adds to the credit for the advances here; with it, it joins the final balance in step 8.
    // Adding it in both would count it twice.
    if (!Segnato(r, IntegrativeNelSaldo)) credito += I(r, CreditoIntegrative) - I(r, UsoIntegrative);
    Metti(r, CreditoPerAcconti, credito.Arrotonda(1).NonNegativo());
    // With no credit left, or without the 'X' in the declaration, both boxes are cleared. This
    // must come before the compensation, which reads them.
    if (Nullo(r, CreditoPerAcconti) || FlagUsoCrediti() != 'X') {
        r[CreditoPrimoAcconto] = ' ';
        r[CreditoSecondoAcconto] = ' ';
    } else if (!C().bRecordEsistente && !Q().flagAccontiImpostati) {
        // The boxes are ticked once per entry and for a new record alone. The flag keeps later
        // recomputations from ticking again a box the user has cleared.
        r[CreditoPrimoAcconto] = 'X';
        r[CreditoSecondoAcconto] = 'X';
        Q().flagAccontiImpostati = true;
    }
    // 7. the advances to compensate
    if (CodiceAcconti() == 7) {
        // With accounts code 7 nothing is offered for compensation, so the amounts to pay come out
        // as zero too.
        Azzera(r, PrimoDaCompensare);
        Azzera(r, SecondoDaCompensare);
    } else {
        // An advance entered by hand takes the place of the computed one. Zero means not entered,
        // so a computed advance cannot be replaced with zero through this field.
        Metti(r, PrimoDaCompensare, Nullo(r, PrimoAccontoManuale) ? I(r, PrimoAcconto) : I(r, PrimoAccontoManuale));
        Metti(r, SecondoDaCompensare, Nullo(r, SecondoAccontoManuale) ? I(r, SecondoAcconto) : I(r, SecondoAccontoManuale));
    }
    sbCompensaCreditoAcconti(r);
    if (!Segnato(r, PrimoAccontoDovuto)) Azzera(r, Azzerato577);
    if (!Segnato(r, SecondoAccontoDovuto)) Azzera(r, Azzerato584);
    // 8. the balance of the credit
    Imp saldo = I(r, CreditoResiduo);
    // The balance starts from the residue left by sbCompensaCreditoAcconti, so this step must
    // follow it.
    if (Segnato(r, IntegrativeNelSaldo)) saldo += I(r, CreditoIntegrative) - I(r, UsoIntegrative);
    Metti(r, SaldoCredito, saldo.Arrotonda(1).NonNegativo());
    // 9. row RQ80 from the 11-byte amounts
    auto Converti = [&](int da, int a) {
        const Imp zero;
        char risultato[LunghezzaImporto] = {};
        // An amount that does not fit the 7 bytes leaves the field zero rather than a part of it.
        if (NCalcola(0, zero.Dati(), LunghezzaImporto, r + da, LunghezzaImporto11, risultato, LunghezzaImporto) == 0)
            std::memcpy(r + a, risultato, LunghezzaImporto);
        else
            Azzera(r, a);
    };
    // A ticked override keeps the column as entered; otherwise each run converts the long amount
    // again.
    if (!Segnato(r, Manuale612)) Converti(Importo11Col1, RQ80Col1);
    if (!Segnato(r, Manuale619)) Converti(Importo11Col2, RQ80Col2);
    // 10-11. row RQ92
    if (!manuale) {
        Imp totale;
        for (const auto& b : kRQ92) {
            // Each tax is rounded on its own before it enters the total, so the total matches the
            // sum of the amounts shown in the row.
            const Imp imposta = (I(r, b.base) * Imp::Da(b.aliquota)).Arrotonda(1);
            Metti(r, b.imposta, imposta);
            totale += imposta;
        }
        Metti(r, TotaleRQ92, totale);
        NumeroRate(r, TotaleRQ92, RateRQ92);
    }
    // The slots are filled in manual mode too, from the entered total and count. NumeroRate has to
    // run first in automatic mode, as it supplies the count of 1 for a new tax.
    const Imp rata92 = RateRigo(r, I(r, TotaleRQ92), N(r, RateRQ92), SlotRQ92);
    if (!manuale) Metti(r, PrimaRataRQ92, rata92);
    // 12. row RQ93
    if (!manuale) {
        Metti(r, TotaleRQ93, (I(r, BaseRQ93) * Imp::Da("0.10")).Arrotonda(1));
        NumeroRate(r, TotaleRQ93, RateRQ93);
    }
    const Imp rata93 = RateRigo(r, I(r, TotaleRQ93), N(r, RateRQ93), SlotRQ93);
    // The returned instalment is written to the form field in automatic mode; in manual mode the
    // entered first instalment stays and ControlliRate compares it with the total.
    if (!manuale) Metti(r, PrimaRataRQ93, rata93);
}

// ---- 8. field hooks -----------------------------------------------------------------------------------

int fnDopoCaseRQ(char* r, int campo, int caso) {
    switch (caso) {
        case 10010:
            // Switching to manual also ticks the three overrides, so those amounts stop following
            // the computed values. Switching back recomputes at once but leaves the ticks as they
            // are.
            if (r[campo] == 'S') {
                r[Manuale241] = 'X';
                r[Manuale612] = 'X';
                r[Manuale619] = 'X';
            } else {
                sbCalcoliRQ(r);
            }
            return 0;
        case 400:
        case 410:
        case 10020:
        case 10040:
        case 10200:
        case 10201:
        case 10202:
        case 10203:
        case 10204:
        case 10205:
        case 10206:
        case 10207:
        case 10209:
        case 10250:
        case 10251:
        case 10301:
            // All these cases share one full recomputation, since a change in one field can reach
            // the instalments, the advances and the balance further down.
            sbCalcoliRQ(r);
            return 0;
        default:
            return 0;
    }
}

int fnAbilitaCampoRQ(char* r, int campo, int caso) {
    const bool manuale = r[Manuale] == 'S';
    // The form expects 0 for an enabled field and -1 for a disabled one, so each rule is written
    // as the condition for enabling.
    auto Se = [](bool abilitato) { return abilitato ? 0 : -1; };
    switch (caso) {
        case 400:
            // The count can be entered when there is a total to split, or in manual mode. This
            // matches NumeroRate, which clears the count when the total is zero.
            if (campo == RateRQ92) return Se(manuale || !Nullo(r, TotaleRQ92));
            if (campo == RateRQ93) return Se(manuale || !Nullo(r, TotaleRQ93));
            return 0;
        case 10020:
            for (int off : {Imposta19, Imposta19DaVersare, TotalePrimoGruppo, TotaleSecondoGruppo, TotaleTerzoGruppo,
                            ImpostaProgressiva, PrimaRataCopia330})
                if (campo == off) return Se(manuale);
            return 0;
        case 10208:
            return Se(manuale);
        case 10040:
            // Rows filled from RS are closed in automatic mode, because the next run of
            // sbCalcoliRQ would overwrite what was typed.
            return Se(!(r[Manuale] == 'N' && Segnato(r, DaRS)));
        case 10200:
        case 10250:
        case 10301:
            return Se(!manuale);
        case 10201:
            // These three fields need their own tick as well as manual mode, while the remaining
            // fields of the case need manual mode alone.
            if (campo == AltroImporto) return Se(Segnato(r, Manuale241) && manuale);
            if (campo == Azzerato577) return Se(Segnato(r, PrimoAccontoDovuto) && manuale);
            if (campo == Azzerato584) return Se(Segnato(r, SecondoAccontoDovuto) && manuale);
            return Se(manuale);
        case 10204:
            if (campo == AltroImporto) return Se(Segnato(r, Manuale241));
            if (campo == Azzerato577) return Se(Segnato(r, PrimoAccontoDovuto));
            if (campo == Azzerato584) return Se(Segnato(r, SecondoAccontoDovuto));
            return 0;
        case 10205:
            // The same two conditions under which sbCalcoliRQ leaves the boxes standing: a credit
            // above zero and the 'X' in the declaration. A box ticked without them would be
            // cleared at the next computation.
            if (campo == CreditoPrimoAcconto || campo == CreditoSecondoAcconto)
                return Se(I(r, CreditoPerAcconti).Positivo() && FlagUsoCrediti() == 'X');
            return 0;
        case 10300:
            if (campo == RQ80Col1) return Se(Segnato(r, Manuale612));
            if (campo == RQ80Col2) return Se(Segnato(r, Manuale619));
            return 0;
        default:
            return 0;
    }
}

// ---- 9. pre-save checks -------------------------------------------------------------------------------

void sbControlliRQ(char* r, int argomento) {
    // The argument picks one group of checks. The groups read the record and log messages without
    // changing it, and a value with no group does nothing.
    switch (argomento) {
        case 0: ControlliRQ3RQ4(r); break;
        case 4: ControlliTassaEtica(r); break;
        case 6: ControlliRQ80(r); break;
        case 7: ControlliRate(r); break;
        default: break;
    }
}

}  // namespace man03
