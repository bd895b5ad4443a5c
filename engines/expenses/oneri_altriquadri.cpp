// Values of quadro RP that come from elsewhere: the reduction of the income earned in Campione
// d'Italia (row RP90 with the Campione amounts of quadri RC and RL), the total income of quadro
// RN this year and last year, the marks of quadro RT and of the archive qvc, the amounts
// partnerships (model 750) and companies in transparency (model 760) attribute to the declarant,
// the ten-percent rule, the non-resident test and the key of the yearly limits.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/release.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace ONERI_NS {

using namespace quadri::rp;

namespace {

// A read buffer for the archive: at least 2048 bytes, blank.
std::string Buffer(int h) {
    // The floor matters because some callers copy LunghezzaRecord bytes out of this buffer
    // whatever the archive's own record length is; a shorter buffer would be read past its end.
    int lung = isam::LunghezzaRecord(h);
    return std::string(static_cast<size_t>(lung > LunghezzaRecord ? lung : LunghezzaRecord), ' ');
}

// Blanks the whole buffer before writing the kind and the 16-byte tax code, so the section, number
// and letter must be set after this call. Calling it again on a used buffer also wipes the record
// left there by the previous read.
void Chiave(std::string& b, char tipo, const char* codiceFiscale) {
    b.assign(b.size(), ' ');
    b[0] = tipo;
    movebyte(b.data() + 1, codiceFiscale, 16);
}

// Adds in place: destinazione is both an addend and the result, so it must hold a valid amount,
// normally a zero set with cfinit, before the first call.
void Somma(char* destinazione, const char* importo) { piu_dec(destinazione, importo, destinazione); }

// amount x moltiplicatore / divisore, rounded to whole euro, exact in between.
void Proporzione(const char* importo, const char* moltiplicatore, const char* divisore, char* risultato) {
    // All three operands are loaded before risultato is written, so the result may overlay one of
    // them. Multiplying first keeps the division last: 10000 x 26000 / 40000 gives 6500 with no
    // intermediate rounding.
    dec_t a, m, d, p, q;
    lddecimal(importo, 7, &a);
    lddecimal(moltiplicatore, 7, &m);
    lddecimal(divisore, 7, &d);
    decmul(&a, &m, &p);
    // A failed division, such as one by a zero divisor, yields a zero amount instead of leaving
    // risultato unset.
    if (decdiv(&p, &d, &q) != 0) {
        cfinit(risultato, 0, 7, 5);
        return;
    }
    stdecimal(&q, risultato, 7);
    RedArrotEuro(risultato, 7, 1);
}

// A null module name matches nothing, so callers may pass quadro without testing it first.
bool NomeQuadro(const char* quadro, const char* nome) { return quadro && std::strcmp(quadro, nome) == 0; }

// RP90 codes 1-13.
inline constexpr int CodiciRP90 = 13;
// Bytes of the Campione work record handed over to an open quadro RN; the receiving buffer must be
// at least this long.
inline constexpr int LunghezzaCampione = 2421;

// Row RP90: prospect rows of kind "!", the code (col. 1, 2-byte integer) and the amount (col. 2).
inline constexpr int RP90Codice = 74;
inline constexpr int RP90Importo = 53;

// The records of the other quadri read here: key "A", tax code, section at 17, number at 18.
inline constexpr int OffSezione = 17;
inline constexpr int OffNumeroSezione = 18;  // 2-byte integer
// Quadro RC: the Campione code "5" at 142, the kind at 50 and 79, the mark of section 2, the amount.
inline constexpr int RCCampione = 142;
inline constexpr int RCTipo = 50;
inline constexpr int RCColonna = 79;
inline constexpr int RCSegnoSezione2 = 176;
inline constexpr int RCImporto = 58;
// "qi1": the code "5" or "7" at 250 and the Campione amount of records "E"-"G", of "D", "H", "I".
inline constexpr int Qi1Codice = 250;
inline constexpr int Qi1ImportoEFG = 177;
inline constexpr int Qi1ImportoDHI = 191;
// Quadro RL section II-B: the amounts A and B.
inline constexpr int RLImportoA = 326;
inline constexpr int RLImportoB = 118;
// Quadro RN: key "A", tax code, number 0 at 17 (2-byte integer), its record kind at 19 ("N",
// "1"); the amounts read.
inline constexpr int RNNumero = 17;
inline constexpr int RNTipo = 19;
inline constexpr int RNReddito666 = 666;
inline constexpr int RNImporto1865 = 1865;
inline constexpr int RNImporto231 = 231;
inline constexpr int RNImporto63 = 63;
// The RN amount whose 10 percent makes the limit (in the engine's copy of the RN record).
inline constexpr int RNBaseDieciPerCento = 1044;
// Quadro RT: RT66 of section 1, number 1; RT87 of the records of section 5.
inline constexpr int RTRigo66 = 376;
inline constexpr int RTRigo87 = 82;
// The partnerships' "qm" (index 3): the partner's tax code and the amount attributed.
inline constexpr int QMSocio = 24;
inline constexpr int QMImporto = 1107;
// "qvc": the two marks of the declarant's record "P".
inline constexpr int VCMarca86 = 86;
inline constexpr int VCMarca281 = 281;
// The companies' "qtn" (index 2): the investee's tax code at 1, the partner's, the amounts.
inline constexpr int TNInvestita = 1;
inline constexpr int TNSocio = 26;
inline constexpr int TNImporto755 = 755;
inline constexpr int TNImporto667 = 667;
inline constexpr int TNImporto777 = 777;

const char* kImportoObbligatorio = "La col. 2 \"Importo\" è obbligatoria";
const char* kQuadroNonCompilato =
    "Per il codice indicato nella col. 1 del rigo RP90, non risulta compilato il corrispondente quadro nella "
    "dichiarazione";
const char* kCodice8 =
    "Il codice \"8\", indicato in RP90 col. 1, può essere presente se nel quadro RT non risulta compilato almeno "
    "un rigo tra RT66 o RT87";

}  // namespace

// ---- Campione d'Italia ------------------------------------------------------------------------------
void sbSommaRCCampione(char* record, const char* codiceFiscale, const char* quadro, char* recordQuadro) {
    // The totals are addressed by stepping 7 bytes, the size of one amount, from RCTipo1 to
    // RCSezione2. The loop relies on these fields staying adjacent in the record.
    for (int o = RCTipo1; o <= RCSezione2; o += 7) cfinit(record, o, 7, 5);
    // An RC record counts as being edited only when one is supplied and the open module is one of
    // the two RC modules; otherwise the stored records alone are summed.
    bool sostituisce = recordQuadro && (NomeQuadro(quadro, "740_RC1") || NomeQuadro(quadro, "740_RC2"));
    // Adds one RC record to the total it belongs to. Records without the Campione code are
    // ignored. Section 1 is split by kind, and kind 2 further by the column at RCColonna; section
    // 2 is split by its mark. A section 1 record of another kind adds nothing.
    auto conta = [&](const char* r) {
        if (r[RCCampione] != '5') return;
        const char* importo = r + RCImporto;
        if (r[OffSezione] == '1') {
            if (r[RCTipo] == '1') Somma(record + RCTipo1, importo);
            else if (r[RCTipo] == '2' && r[RCColonna] == '1') Somma(record + RCTipo2Uno, importo);
            else if (r[RCTipo] == '2' && r[RCColonna] == '2') Somma(record + RCTipo2Due, importo);
            else if (r[RCTipo] == '7') Somma(record + RCTipo7, importo);
        } else if (r[OffSezione] == '2') {
            Somma(record + (r[RCSegnoSezione2] == 'X' ? RCSezione2Segnato : RCSezione2), importo);
        }
    };
    int h = isamoo("/usr/diz4/qc", "r", "m");
    if (h >= 0) {
        std::string b = Buffer(h);
        Chiave(b, 'A', codiceFiscale);
        // Section 1 with number 0 is the lowest key wanted, so the forward scan from here meets
        // the declarant's section 1 records and then those of section 2.
        b[OffSezione] = '1';
        stint(0, b.data() + OffNumeroSezione);
        if (isamrg(h, b.data(), 0) == 0) {
            do {
                // The positioning read and the next reads can land on another declarant or a later
                // section, so each record is checked before use. Section 3 or above ends the scan.
                if (b[0] != 'A' || bytecmp(b.data() + 1, codiceFiscale, 16) != 0 || b[OffSezione] >= '3') break;
                // The record being edited stands for its stored copy (same section and module).
                if (sostituisce && b[OffSezione] == recordQuadro[OffSezione] &&
                    ldint(b.data() + OffNumeroSezione) == ldint(recordQuadro + OffNumeroSezione))
                    continue;
                conta(b.data());
            } while (isamrn(h, b.data(), 0) == 0);
        }
        isamcl(h);
    }
    // Counted outside the scan, so the edited record enters the totals once even if it has not
    // been stored yet or the archive could not be opened.
    if (sostituisce) conta(recordQuadro);
}

// Works out the RL part of the Campione income. It reads the code 6 amount of RP90 from the
// record, so the RP90 rows must already have been summed there, as sbCalcolaRedditoCampione does
// before calling it.
void sbSommaRLCampione(char* record, const char* codiceFiscale, const char* quadro, char* recordQuadro) {
    cfinit(record, RLQuota, 7, 5);
    for (int o = RLQuotaResidua; o <= RLImpresa; o += 7) cfinit(record, o, 7, 5);
    int h = isamoo("/usr/diz4/qi1", "r", "m");
    if (h >= 0) {
        std::string b = Buffer(h);
        // Each record kind is a separate key range, so the search restarts for every letter. A
        // kind with no record to read moves on to the next letter instead of ending the loop.
        for (char lettera : {'D', 'E', 'F', 'G', 'H', 'I'}) {
            Chiave(b, lettera, codiceFiscale);
            // Binary zeros in the bytes after the tax code replace the blanks left by Chiave, so
            // that the search starts at the lowest key of this declarant and kind.
            for (size_t i = 17; i < 24; ++i) b[i] = '\0';
            if (isamrg(h, b.data(), 0) != 0) continue;
            do {
                if (b[0] != lettera || bytecmp(b.data() + 1, codiceFiscale, 16) != 0) break;
                if (b[Qi1Codice] == '5' || b[Qi1Codice] == '7')
                    Somma(record + RLImpresa,
                          b.data() + (lettera == 'E' || lettera == 'F' || lettera == 'G' ? Qi1ImportoEFG : Qi1ImportoDHI));
            } while (isamrn(h, b.data(), 0) == 0);
        }
        isamcl(h);
    }
    std::string rl(LunghezzaRecord, ' ');
    // When section II-B is the module on screen, its live record is used, so that amounts typed
    // but not yet stored are taken into account.
    if (recordQuadro && NomeQuadro(quadro, "740_RL5")) {
        movebyte(rl.data(), recordQuadro, LunghezzaRecord);
    } else {
        bool letto = false;
        int hl = isamoo("/usr/diz4/ql", "r", "m");
        if (hl >= 0) {
            std::string b = Buffer(hl);
            Chiave(b, 'A', codiceFiscale);
            b[OffSezione] = '2';
            stint(0, b.data() + OffNumeroSezione);
            if (isamrk(hl, b.data(), 0) == 0) {
                movebyte(rl.data(), b.data(), LunghezzaRecord);
                letto = true;
            }
            isamcl(hl);
        }
        // With no stored record the default one is loaded instead. If that fails too, the function
        // stops here: RLQuota and RLQuotaResidua remain zero, while RLImpresa keeps the sum
        // already made.
        if (!letto && WfnLoadRecordLite("RD4QLD03", 0, rl.data(), LunghezzaRecord) != 0) {
            errdisp(99, "loadrecord RL Sez IIB");
            return;
        }
    }
    const char* A = rl.data() + RLImportoA;
    const char* B = rl.data() + RLImportoB;
    char AB[7];
    piu_dec(A, B, AB);
    // Splits a fixed amount in the ratio A / (A + B), and the test keeps a zero sum out of the
    // divisor. With A 20000 and B 40000, 20000 x 30658 / 60000 gives a quota of 10219. When the
    // sum is zero the quota keeps the zero set at the top.
    if (TestCampo(AB, 0, 7, 5) != 0)
        Proporzione(A, DecConst(g_bSimulazione ? "15000" : "30658"), AB, record + RLQuota);
    // What is left of A after the quota, not below zero. A 20000 with quota 10219 leaves 9781; A
    // 10000 and B 10000 give a quota of 15329, and the negative difference becomes 0.
    meno_dec(A, record + RLQuota, record + RLQuotaResidua);
    if (TestCampo(record, RLQuotaResidua, 7, 5) < 0) cfinit(record, RLQuotaResidua, 7, 5);
    // Takes A and the qi1 amounts off the code 6 row, so that income already found in quadro RL is
    // not taken twice. 50000 less 20000 less 5000 leaves 25000; a negative result becomes 0.
    meno_dec(record + CampioneCodice6, A, record + RLCodice6Residuo);
    meno_dec(record + RLCodice6Residuo, record + RLImpresa, record + RLCodice6Residuo);
    if (TestCampo(record, RLCodice6Residuo, 7, 5) < 0) cfinit(record, RLCodice6Residuo, 7, 5);
}

// Builds the total first, then its 30 percent, and last reduces the single amounts. The steps
// cannot be swapped: the reduction divides by the complete total, and the total needs the
// unreduced amounts.
void sbCalcolaRedditoCampione(char* record, const char* codiceFiscale, int handle, const char* quadro,
                              char* recordQuadro) {
    if (!record || !codiceFiscale) return;
    // Clears the total, the 30 percent and the amounts by code, which lie one after the other:
    // code n is at TrentaPerCento + 7 * n, so code 1 directly follows the 30 percent.
    for (int o = TotaleCampione; o <= TrentaPerCento + 7 * CodiciRP90; o += 7) cfinit(record, o, 7, 5);
    // RP90 rows: kind "!" of the quadro archive. A code outside 1-13 has no amount of its own
    // and does not count.
    if (isam::Aperto(handle)) {
        std::string b = Buffer(handle);
        Chiave(b, 'A', codiceFiscale);
        // Number and row 0 with letter "!" place the search before the declarant's first RP90 row.
        stint(0, b.data() + OffNumero);
        stint(0, b.data() + OffRiga);
        b[OffLettera] = '!';
        if (isamrg(handle, b.data(), 0) == 0) {
            do {
                if (b[0] != 'A' || bytecmp(b.data() + 1, codiceFiscale, 16) != 0 || b[OffLettera] != '!') break;
                int n = ldint(b.data() + RP90Codice);
                if (n < 1 || n > CodiciRP90) continue;
                Somma(record + TrentaPerCento + 7 * n, b.data() + RP90Importo);
                // Code 6 is kept in its own field but not added to the total here, because
                // sbSommaRLCampione first has to subtract from it what quadro RL already declares.
                if (n != 6) Somma(record + TotaleCampione, b.data() + RP90Importo);
            } while (isamrn(handle, b.data(), 0) == 0);
        }
    }
#if !ONERI_730
    // The 730 return has no quadri RC and RL: only the 740 build adds their incomes.
    sbSommaRCCampione(record, codiceFiscale, quadro, recordQuadro);
    sbSommaRLCampione(record, codiceFiscale, quadro, recordQuadro);
#endif
    // Adds the RC and RL fields, again in steps of 7 bytes, to the RP90 total. This has to come
    // before the 30 percent is taken.
    for (int o = RCTipo1; o <= RLImpresa; o += 7) Somma(record + TotaleCampione, record + o);
    perc_dec(record + TotaleCampione, DecConst("30"), record + TrentaPerCento);
    RedArrotEuro(record + TrentaPerCento, 7, 1);
    // The copy is made before the loop below rewrites the amounts, so an open quadro RN receives
    // the total, its 30 percent and the unreduced amounts.
    if (recordQuadro && NomeQuadro(quadro, "740_RN")) movebyte(recordQuadro, record, LunghezzaCampione);
    // Chooses between two reductions. A total of 100000 gives 30000, above 26000, so each amount
    // is cut to 30 percent of itself. A total of 80000 gives 24000, so the 26000 is shared out in
    // proportion instead.
    bool oltre = cfcmp(record + TrentaPerCento, DecConst("26000"), 5, 7) > 0;
    bool totaleZero = TestCampo(record, TotaleCampione, 7, 5) == 0;
    // Without Campione income there is nothing to share out: the 730 build leaves the amounts.
    if (build::Modello730 && totaleZero && !oltre) return;
    for (int o = TrentaPerCento + 7; o <= RLImpresa; o += 7) {
        // The fields of codes 4, 5 and 6 keep their full amounts; the total and the 30 percent lie
        // before the start of the loop and are not altered either.
        if (o == CampioneCodice4 || o == CampioneCodice5 || o == CampioneCodice6) continue;
        char* importo = record + o;
        if (oltre) {
            perc_dec(importo, DecConst("30"), importo);
            RedArrotEuro(importo, 7, 1);
        } else if (totaleZero) {
            // A zero total cannot serve as divisor, so the amounts are simply set to zero.
            cfinit(importo, 0, 7, 5);
        } else {
            char quota[7];
            // The amount's share of 26000: with a total of 80000, an amount of 8000 becomes 8000 x
            // 26000 / 80000 = 2600.
            Proporzione(importo, DecConst("26000"), record + TotaleCampione, quota);
            // The share may lower an amount but not raise it. With a total of 20000, an amount of
            // 10000 would get 13000, so it stays at 10000.
            if (cfcmp(quota, importo, 5, 7) <= 0) movebyte(importo, quota, 7);
        }
    }
}

void Reddito_CampioneItalia_W32(char* record, const char* codiceFiscale, const char* quadro, char* recordQuadro,
                                int riservato) {
    (void)riservato;
    // The archive handle is opened and closed here, since sbCalcolaRedditoCampione just uses the
    // one it is given. If the open fails, the record is left untouched.
    int h = isamoo(ArchivioOneri, "r", "m");
    if (h < 0) {
        errdisp(2, "Archivio Oneri");
        return;
    }
    sbCalcolaRedditoCampione(record, codiceFiscale, h, quadro, recordQuadro);
    isamcl(h);
}

int fnRigoRP90DopoCodice(char* riga, int campo) {
    (void)campo;
    // An amount without a code has no meaning on this row, so clearing the code clears the amount
    // as well.
    if (riga && ldint(riga + RP90Codice) == 0) cfinit(riga, RP90Importo, 7, 5);
    return 0;
}

void sbControlliRigoRP90(char* riga, char* record) {
    if (!riga) return;
    int codice = ldint(riga + RP90Codice);
    // This check holds for any positive code, including those for which the switch below requires
    // no quadro.
    if (codice > 0 && TestCampo(riga, RP90Importo, 7, 5) == 0) sbScriviLog(kImportoObbligatorio, "RED_IMPORTORATA", 0, 1);
    const char* quadro = nullptr;
    // Maps the code to the quadro that must be filled in. Codes 1 and 2 share quadro RA; codes 4
    // and 5, an empty code and values above 13 fall to the default and ask for none.
    switch (codice) {
        case 1: case 2: quadro = "740_RA"; break;
        case 3: quadro = "740_RB"; break;
        case 6: quadro = "740_RL"; break;
        case 7: quadro = "740_RM"; break;
        case 9: quadro = "740_RE"; break;
        case 10: quadro = "740_RF"; break;
        case 11: quadro = "740_RG"; break;
        case 12: quadro = "740_RD"; break;
        case 13: quadro = "740_RH"; break;
        case 8:
            // Code 8 relies on the mark that sbLeggiQuadroRT leaves in the main record, so that
            // reader must have run first. A null record is treated like a missing mark and gives
            // the message.
            if (!record || record[MarcaRT] != 'X') sbScriviLog(kCodice8, "REDANNORATA1", 32, 1);
            return;
        default: return;
    }
    if (!WIsCompilato(quadro)) sbScriviLog(kQuadroNonCompilato, "REDANNORATA1", 32, 1);
}

// ---- readers run by the open hook ---------------------------------------------------------------------
int sbLeggiRedditoRN(char* record) {
    // Returns 1 when a non-zero income was copied. A missing archive, a missing record and a zero
    // income all return 0 and leave RedditoRN at zero, so the caller cannot tell them apart.
    if (!record) return 0;
    cfinit(record, RedditoRN, 7, 5);
    int h = isamoo("/usr/DIZ4/qn", "r", "m");
    if (h < 0) return 0;
    int esito = 0;
    std::string b = Buffer(h);
    Chiave(b, 'A', record + OffCodiceFiscale);
    stint(0, b.data() + RNNumero);
    b[RNTipo] = 'N';
    if (isamrk(h, b.data(), 0) == 0 && TestCampo(b.data(), RNReddito666, 7, 5) != 0) {
        movebyte(record + RedditoRN, b.data() + RNReddito666, 7);
        esito = 1;
    }
    isamcl(h);
    return esito;
}

// Takes last year's values from two records of the same declarant, kind "N" for one amount and
// kind "1" for the other two. The reads are independent: either may fail without stopping the
// other.
void sbLeggiRNAnnoPrecedente(char* record) {
    if (!record) return;
    std::string nome = std::string(rilascio::CartellaPrecedente740) + "/qn";
    int h = RED_isamoo(nome.c_str(), "r", "m");
    if (h < 0) return;
    std::string b = Buffer(h);
    Chiave(b, 'A', record + OffCodiceFiscale);
    stint(0, b.data() + RNNumero);
    b[RNTipo] = 'N';
    if (isamrk(h, b.data(), 0) == 0) movebyte(record + RNPrecedente1865, b.data() + RNImporto1865, 7);
    // The first read filled the buffer with a whole record, so the key is rebuilt from blanks
    // before the second one.
    Chiave(b, 'A', record + OffCodiceFiscale);
    stint(0, b.data() + RNNumero);
    b[RNTipo] = '1';
    if (isamrk(h, b.data(), 0) == 0) {
        movebyte(record + RNPrecedente231, b.data() + RNImporto231, 7);
        movebyte(record + RNPrecedente63, b.data() + RNImporto63, 7);
    }
    isamcl(h);
}

void sbLeggiQuadroRT(char* record) {
    if (!record) return;
    // Blanked before the archive is opened, so that a failed open cannot leave the mark of an
    // earlier run.
    record[MarcaRT] = ' ';
    int h = isamoo("/usr/diz4/qt", "r", "m");
    if (h < 0) {
        errdisp(2, "QUADRO RT");
        return;
    }
    std::string b = Buffer(h);
    // The main record begins with the same 17 bytes as the RT key, kind and tax code, so they are
    // copied in one piece.
    movebyte(b.data(), record, 17);
    b[OffSezione] = '1';
    stint(1, b.data() + OffNumeroSezione);
    // RT66 sits in one known record and is read by its exact key. The scan of section 5 is run
    // when that record is missing or its amount is zero.
    if (isamrk(h, b.data(), 0) == 0 && TestCampo(b.data(), RTRigo66, 7, 5) != 0) {
        record[MarcaRT] = 'X';
    } else {
        b.assign(b.size(), ' ');
        movebyte(b.data(), record, 17);
        b[OffSezione] = '5';
        stint(0, b.data() + OffNumeroSezione);
        if (isamrg(h, b.data(), 0) == 0) {
            do {
                if (bytecmp(b.data(), record, 17) != 0 || b[OffSezione] != '5') break;
                if (TestCampo(b.data(), RTRigo87, 7, 5) != 0) {
                    // One filled RT87 is enough for the mark, so the scan stops at the first.
                    record[MarcaRT] = 'X';
                    break;
                }
            } while (isamrn(h, b.data(), 0) == 0);
        }
    }
    isamcl(h);
}

// Tells whether the archives of model 750 or 760 are installed for the year by trying to open
// their marker file. Any other model returns 0. Callers ask this before isamoo, so a user without
// that model gets no error message.
int fnEsisteArchivioModello(int modello) {
    const char* formato = modello == 750 ? "%s/red5/rd5ok%2.2d" : modello == 760 ? "%s/red6/rd6ok%2.2d" : nullptr;
    if (!formato) return 0;
    // A simulation looks for the marker of the following year. The format pads to two digits, so 5
    // becomes "05" in the file name.
    int anno = std::atoi(rilascio::SiglaAnnoDich) + (g_bSimulazione ? 1 : 0);
    const char* radice = KelGetEnv32("PathARC");
    char nome[1024];
    std::snprintf(nome, sizeof nome, formato, radice ? radice : "", anno);
    char percorso[4096];
    if (RED_NomeArcAdeg(nome, percorso, sizeof percorso) != 0) return 0;
    std::FILE* f = std::fopen(percorso, "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

void sbLeggiQuadroIRS(char* record) {
    if (!record) return;
    // Zeroed before any exit, so without the 750 archive the attributed income reads as zero.
    cfinit(record, ImportiIRS, 7, 5);
    if (!fnEsisteArchivioModello(750)) return;
    int h = isamoo("/usr/red5/qm", "r", "m");
    if (h < 0) {
        errdisp(2, "QUADRO IRS");
        return;
    }
    // Index 3 orders the records by partner, which lets one range read find all the partnerships
    // of this declarant. If the index cannot be selected the amount stays zero.
    if (isamkey(h, 3) == 0) {
        std::string b = Buffer(h);
        b[0] = 'A';
        b[OffSezione] = '1';
        stint(0, b.data() + OffNumeroSezione);
        movebyte(b.data() + QMSocio, record + OffCodiceFiscale, 16);
        if (isamrg(h, b.data(), 0) == 0) {
            do {
                if (b[0] != 'A' || b[OffSezione] != '1' || bytecmp(b.data() + QMSocio, record + OffCodiceFiscale, 16) != 0)
                    break;
                // One partner may belong to several partnerships; each record of the range adds
                // its amount to the same field.
                Somma(record + ImportiIRS, b.data() + QMImporto);
            } while (isamrn(h, b.data(), 0) == 0);
        }
    }
    isamcl(h);
}

void sbLeggiQuadroVC(char* record) {
    if (!record) return;
    record[MarcaVC] = ' ';
    // In a simulation the mark stays blank and the archive is not consulted.
    if (g_bSimulazione) return;
    int h = isamoo("/usr/diz4/qvc", "r", "m");
    if (h < 0) return;
    std::string b = Buffer(h);
    Chiave(b, 'P', record + OffCodiceFiscale);
    if (isamrk(h, b.data(), 0) == 0 && (b[VCMarca86] == 'X' || b[VCMarca281] == 'X')) record[MarcaVC] = 'X';
    isamcl(h);
}

// Field of the investee's tax code -> amount of the TN record and target; an RP80 row (kind "<"
// or "n") filters on its own tax code at 23 and receives the sum at 2064.
void sbImportiTrasparenzaTN(char* record, int campo) {
    if (!record) return;
    // The letter of the record tells a row from the main record. For a row the campo argument is
    // ignored, since its kind alone decides amount, target and filter.
    bool riga = record[OffLettera] == '<' || record[OffLettera] == 'n';
    int origine, destinazione, filtro;
    if (riga) {
        origine = record[OffLettera] == '<' ? TNImporto755 : TNImporto667;
        destinazione = multiprospetto::RPAI2064;
        filtro = multiprospetto::REDCODFISCALPRO;
    } else if (campo == StartUpCodiceFiscale) {
        origine = TNImporto755, destinazione = Trasparenza1009, filtro = StartUpCodiceFiscale;
    } else if (campo == SocietaPartecipataCodiceFiscale) {
        origine = TNImporto667, destinazione = Trasparenza985, filtro = SocietaPartecipataCodiceFiscale;
    } else if (campo == -1) {
        // With campo -1 the filter is off and the amounts of all the declarant's investees are
        // added together.
        origine = TNImporto777, destinazione = TrasparenzaTutte, filtro = -1;
    } else {
        // A change to any other field concerns no transparency amount, so the record is not
        // touched.
        return;
    }
    // The sum is kept in 11 bytes while the single amounts take 7, leaving room for many additions
    // before it is brought back to size.
    char somma[11];
    cfinit(somma, 0, 11, 5);
    if (fnEsisteArchivioModello(760)) {
        int h = isamoo("/usr/red6/qtn", "r", "m");
        if (h < 0) {
            errdisp(2, "QUADRO TN");
        } else {
            if (isamkey(h, 2) == 0) {
                std::string b = Buffer(h);
                b[0] = 'A';
                if (filtro >= 0) movebyte(b.data() + TNInvestita, record + filtro, 16);
                b[OffSezione] = '2';
                stint(0, b.data() + OffNumeroSezione);
                // The range follows the partner, not the investee, so the scan visits all of the
                // declarant's records and the investee is compared inside the loop.
                movebyte(b.data() + TNSocio, record + OffCodiceFiscale, 16);
                if (isamrg(h, b.data(), 0) == 0) {
                    do {
                        if (b[0] != 'A' || b[OffSezione] != '2' ||
                            bytecmp(b.data() + TNSocio, record + OffCodiceFiscale, 16) != 0)
                            break;
                        if (filtro < 0 || bytecmp(b.data() + TNInvestita, record + filtro, 16) == 0)
                            NCalcola(0, somma, 11, b.data() + origine, 7, somma, 11);
                    } while (isamrn(h, b.data(), 0) == 0);
                }
            }
            isamcl(h);
        }
    }
    char testo[32];
    // The wide sum goes through text to become a 7-byte amount. This runs even when no archive or
    // record was found, so the target then gets zero rather than keeping an old value.
    cfload(testo, somma, 0, 11, 5, 18, 2);
    // If cfstore does not accept the text, the target is set to zero instead of holding a partial
    // value.
    if (cfstore(testo, record, destinazione, 7, 5, 12, 2) != 0) cfinit(record, destinazione, 7, 5);
}

void sbRegolaDieciPerCento(char* record) {
    if (!record) return;
    // The value "S" in OffCalcolo keeps the limit already in the record; otherwise it is 10
    // percent of the RN amount, capped by the ceiling. A base of 50000 gives 5000, which a ceiling
    // of 4000 lowers to 4000. RecRNOneri must be loaded beforehand.
    if (record[OffCalcolo] != 'S') {
        perc_dec(RecRNOneri + RNBaseDieciPerCento, DecConst("10"), record + LimiteDieciPerCento);
        RedArrotEuro(record + LimiteDieciPerCento, 7, 1);
        if (cfcmp(record + TettoDieciPerCento, record + LimiteDieciPerCento, 5, 7) < 0)
            movebyte(record + LimiteDieciPerCento, record + TettoDieciPerCento, 7);
    }
    // Done in both cases, since Importo962 may have changed even where the limit has not. The
    // total of deductible charges is recalculated last, once both limits are up to date.
    piu_dec(record + Importo962, record + LimiteDieciPerCento, record + LimitePiu962);
    sbCalcolaTotaleOneriDeducibili(record);
}

void sbRicalcoloRNDaCampo(char* record, int campo) {
    // The fields whose change requires RN to be recalculated; a change to another field returns
    // without doing anything. A new field with the same effect has to be added here.
    static const int campi[] = {RP8Cod24ErogazioniLiberaliSocietaCultura, RP8Cod27ErogazioniLiberaliFavoreEnti, RP8Cod28ErogazioniLiberaliFavoreFondazioni, RP8Cod28ErogazioniLiberaliFondazioniSeconda, RP26Cod7ErogazioniLiberaliDeducibili,
                                RP83Cod2ErogazioniLiberaliOspedaleGalliera, RP26Cod8Importo, RP8Cod15SpeseAddettiAssistenzaPersonale, RP8Cod45SpeseIscrizioneConservatoriMusica};
    for (int c : campi)
        if (c == campo) {
            sbRicalcolaRN(record);
            return;
        }
}

// ---- non-resident test --------------------------------------------------------------------------------
namespace {

// Length and type are passed unchanged to TestCampo, so they must match the field: 7 and 5 for an
// amount, 2 and 1 for an integer, 1 or 16 and 0 for characters, 4 and 6 for a date. A wrong pair
// would test the wrong bytes.
struct CampoResidenti {
    int offset;
    int lunghezza;
    int tipo;
};
// The main-record fields reserved to residents (amounts unless stated).
const CampoResidenti kCampiResidenti[] = {
    {RP1Col2SpeseSanitarie, 7, 5}, {RP2SpeseFamiliariPatologieEsenti, 7, 5}, {RP1Col1SpesePatologieEsenti, 7, 5},
    {RP3SpeseDisabili, 7, 5}, {RP4Rateizzazione, 1, 0},
    {RP4Col1SpesaAcquistoVeicolo, 7, 5}, {RP4Col2UlterioriSpeseLimite, 7, 5}, {RP5Rateizzazione, 1, 0},
    {RP5SpeseAcquistoCaniGuida, 7, 5}, {RP6Anno2020NumeroRata, 1, 0}, {RP6Anno2020ImportoRata, 7, 5},
    {RP8Cod8InteressiMutuiIpotecariAcquisto, 7, 5}, {RP8Cod9InteressiMutuiContratti1997, 7, 5},
    {RP8Cod10InteressiMutuiIpotecariCostruzione, 7, 5}, {RP31Col1FamiliareCarico, 1, 0},
    {RP31ContributiVersatiFamiliariCarico, 7, 5}, {RP8Cod13SpeseIstruzioneUniversitaria, 7, 5},
    {RP8Cod14NumeroProspetti, 2, 1}, {ImportoFunebri, 7, 5}, {RP8Cod62ErogazioniLiberaliFavorePartiti, 7, 5},
    {RP8Cod61ErogazioniLiberaliFavoreOnlus, 7, 5}, {RP8Cod21ErogazioniLiberaliAssociazioniSportive, 7, 5},
    {RP8Cod22ContributiAssociativiSocietaMutuo, 7, 5},
    {RP8Cod28ErogazioniLiberaliFavoreFondazioni, 7, 5}, {RP8Cod28ErogazioniLiberaliFondazioniSeconda, 7, 5},
    {RP8Cod29SpeseVeterinarie, 7, 5}, {RP8Cod30SpeseServiziInterpretariatoSoggetti, 7, 5},
    {RP8Cod99AltreSpeseDetraibili, 7, 5},
    {SanitarieDovutoAnno, 7, 5}, {RP21ContributiPrevidenzialiAssistenziali, 7, 5},
    {RP23ContributiAddettiServiziDomestici, 7, 5}, {RP25SpeseMedicheAssistenzaSpecifica, 7, 5},
    {RP22Col2Importo, 7, 5},
    {RP22Col1CodiceFiscaleConiuge, 16, 0}, {RP27Col1DedottiSostituto, 7, 5}, {RP27Col2NonDedottiSostituto, 7, 5},
    {RP28Col1DedottiSostituto, 7, 5}, {RP28Col2NonDedottiSostituto, 7, 5}, {RP29Col1DedottiSostituto, 7, 5},
    {RP29Col2NonDedottiSostituto, 7, 5}, {RP30Col1DedottiSostituto, 7, 5}, {RP30Col2NonDedottiSostituto, 7, 5},
    {RP26Cod6ImportoDeducibile, 7, 5}, {RP26Cod6ContributiEntiCasseFine, 7, 5}, {GiorniCanoneConvenzionale, 2, 1},
    {RP71Cod2Percentuale, 7, 5}, {GiorniTrasferimentoLavoro, 2, 1}, {RP72Percentuale, 7, 5},
    {RP81MantenimentoCaniGuida, 1, 0}, {RP83Cod1DetrazioneBorsaStudio, 7, 5},
    {RP83Cod2ErogazioniLiberaliOspedaleGalliera, 7, 5},
    {TotaleRateSanitarie, 7, 5}, {PrimaRataSanitarie, 7, 5}, {RateSanitarie[0], 7, 5}, {RateSanitarie[1], 7, 5},
    {RateSanitarie[2], 7, 5}, {ResiduoRateSanitarie, 7, 5}, {RP6Anno2020TotaleSpeseSanitarieRateizzate, 7, 5},
    {RPI0579, 7, 5}, {RPI0586, 7, 5},
    {RPI0593, 7, 5}, {RPI0600, 7, 5}, {RPI0607, 7, 5}, {RP6Anno2019NumeroRata, 1, 0}, {RP6Anno2019ImportoRata, 7, 5},
    {RP6Anno2019TotaleSpeseSanitarieRateizzate, 7, 5},
    {RPI0632, 7, 5}, {RPI0639, 7, 5}, {RPI0646, 7, 5}, {RPI0653, 7, 5}, {RPI0660, 7, 5}, {RP6Anno2021NumeroRata, 1, 0},
    {RP6Anno2021ImportoRata, 7, 5}, {RP6Anno2021TotaleSpeseSanitarieRateizzate, 7, 5}, {RPI0684, 7, 5},
    {RPI0691, 7, 5}, {RPI0698, 7, 5}, {RPI0705, 7, 5},
    {RPI0712, 7, 5}, {RP26Cod8Importo, 7, 5}, {RP26Cod9Importo, 7, 5}, {RP8Cod15SpeseAddettiAssistenzaPersonale, 7, 5},
    {FigliAsili, 2, 1}, {ImportoAsili, 7, 5},
    {RP8Cod31ErogazioniLiberaliFavoreIstituti, 7, 5}, {RP8Cod16NumeroAventiDiritto, 2, 1}, {ImportoSport, 7, 5},
    {RP8Cod17SpeseIntermediazioneImmobiliare, 7, 5}, {RP8Cod18SpeseCanoniLocazioneSostenute, 7, 5},
    {InvestimentiStartUpImporto, 7, 5},
    {RPI0796, 7, 5}, {RP8Cod35ErogazioniLiberaliFondoAmmortamento, 7, 5},
    {RP8Cod20ErogazioniLiberaliFavorePopolazioni, 7, 5}, {RP8Cod32ContributiRiscattoCorsoLaurea, 7, 5},
    {RP26Cod13Importo, 7, 5}, {RP26Cod13ImportoDeducibile, 7, 5},
    {GiorniInquilini, 2, 1}, {RP71Cod1Percentuale, 7, 5}, {GiorniGiovaniInquilini, 2, 1}, {RP71Cod4Percentuale, 7, 5},
    {RP27Deducibili, 7, 5}, {RP28Deducibili, 7, 5},
    {RP29Deducibili, 7, 5}, {RP30Deducibili, 7, 5}, {RP73, 7, 5}, {SocietaPartecipataImporto, 7, 5},
    {SocietaPartecipataCodiceFiscale, 16, 0}, {RPI1044, 7, 5}, {RP18Cod62SpeseDetrazione26, 7, 5},
    {RP8Cod15SpeseLimiteReddito, 7, 5}, {RP8Cod24ErogazioniLimiteReddito, 7, 5},
    {RP8Cod28ErogazioniLimiteReddito, 7, 5}, {RP8Cod28SecondaParteLimiteReddito, 7, 5},
    {RP26Cod8ImportoLimite10Reddito, 7, 5}, {RPI1180, 7, 5}, {RP33Col1SommeRestituiteAnno, 7, 5},
    {RP33Col2ResiduoPrecedenteDichiarazione, 7, 5},
    {AbitazioniData, 4, 6}, {AbitazioniColonna1, 7, 5}, {AbitazioniColonna2, 7, 5}, {AbitazioniTotale, 7, 5},
    {RP8Cod12NumeroAventiDiritto, 2, 1}, {RP8Cod12SpeseIstruzioneDiverseQuelle, 7, 5}, {RP8Cod46Interessi, 7, 5},
    {CanoneGiovaniInquilini, 7, 5}, {RP8Cod36PremiAssicurazioniVitaContro, 7, 5}, {RP8Cod36PremiLimite, 7, 5},
    {RP8Cod38PremiAssicurazioniTutelaPersone, 7, 5}, {RP8Cod38PremiLimite, 7, 5},
    {RP8Cod39PremiAssicurazioniRischioNon, 7, 5}, {RP8Cod39PremiLimite, 7, 5}, {RPF2220, 1, 0},
};

}  // namespace

// Returns 1 when a declarant record is present, its foreign state is filled in and the foreign
// flag is not "X". Outside the 740, or without the procedure structure, the answer is 0.
int fnDichiaranteNonResidente() {
    // A 730 declarant is never treated as non-resident.
    if (build::Modello730 || !fnIsModello("740") || !g_StructProcedura) return 0;
    int32_t presenza;
    // The count lies inside a byte area with no guaranteed alignment, so it is copied out rather
    // than read through an integer pointer.
    std::memcpy(&presenza, g_StructProcedura + strproc::PresenzaRecord, 4);
    const char* g = g_StructProcedura + strproc::RecordDichiarante;
    return presenza > 0 && TestCampo(g, strproc::G_StatoEstero, 4, 0) != 0 && g[strproc::G_FlagEstero] != 'X' ? 1 : 0;
}

// Answers 1 when a non-resident declarant has filled in at least one field reserved to residents,
// not merely when he is non-resident. The first filled field ends the search.
int fnResidenteEstero(char* record) {
    if (!record || !fnDichiaranteNonResidente()) return 0;
    for (const auto& c : kCampiResidenti)
        if (TestCampo(record, c.offset, c.lunghezza, c.tipo) != 0) return 1;
    return 0;
}

int FnControlloResidenteEsteroW32(char* record, int modo) {
    if (!record) return 0;
    // Mode 0 tests the record as the caller holds it. The other modes read the stored main record
    // of the current declaration and overwrite the caller's buffer with it, so unsaved entries
    // there are lost.
    if (modo == 0) return fnResidenteEstero(record);
#if !ONERI_730
    if (modo == 2) WsbSettaAmbienteQOVOneri();
#endif
    if (!g_StructDichiarazione) return 0;
    int h = isamoo(ArchivioOneri, "r", "m");
    if (h < 0) {
        errdisp(2, "Archivio Oneri");
        return 0;
    }
    std::string b = Buffer(h);
    Chiave(b, 'A', g_StructDichiarazione + strdich::CodiceFiscale);
    // The main record has number 1, row 0 and letter "M"; it is read by its exact key.
    stint(1, b.data() + OffNumero);
    stint(0, b.data() + OffRiga);
    b[OffLettera] = 'M';
    int letto = isamrk(h, b.data(), 0);
    // Closed before the result is examined, so neither exit leaves the archive open.
    isamcl(h);
    if (letto != 0) return 0;
    // Reached after a successful read, so a missing record leaves the caller's buffer as it was.
    // The buffer must hold LunghezzaRecord bytes.
    movebyte(record, b.data(), LunghezzaRecord);
    return fnResidenteEstero(record);
}

int FnEsisteLimitiOneriW32() {
    // The key is built in a shared global, the letter followed by the year as a 2-byte integer, so
    // each call replaces the previous key. An active simulation shifts the year by the value of
    // fnSimulazioneAttiva.
    g_ChiaveLimiti[0] = 'O';
    stint(rilascio::AnnoImposta + fnSimulazioneAttiva(), g_ChiaveLimiti + 1);
    return WFnLeggiLimitiOneri(g_ChiaveLimiti);
}

int WValorizzaRP_DaAltriQuadri(char* record, int modo) {
#if !ONERI_730
    if (modo == -1) WsbSettaAmbienteQOVOneri();
#endif
    // Modes 1 and -1 both read the RN income and return its outcome, 0 or 1. Any other mode does
    // no reading and comes back unchanged: 5 returns 5.
    if (modo == 1 || modo == -1) return sbLeggiRedditoRN(record);
    return modo;
}

}  // namespace ONERI_NS
