// Row RP26 codes 6 and 13, which share one yearly ceiling with the amounts of point 441 of the
// employer's certificate, and the links with the family quadro FA: the person of a family-related
// row (education, sports, nursery, students' rents, music conservatories, funeral expenses) is
// looked up by tax code for the detraction percentage, and the row's pre-save messages say when
// the person is missing, charged to the spouse, without months of dependency or entered twice.
#include <algorithm>
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#if ONERI_730
#include "engines/expenses/e730/oneri730.h"
#endif
#include "isam/isam.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;

// The RP26 cap works only on the buffers it is given and rewrites the two deductible fields of the
// record. For family rows, fnLeggiDatiFA loads the declarant's FA record into g_RecordFA, matches
// the person and leaves percentage, months, kind and number of matches in globals, then has
// sbFlagFamiliari recompute its flags. The two message routines read those globals, so they must
// run after the read made for the same row. They also test g_nEsitoFA, which fnLeggiDatiFA does
// not set: it only returns the outcome.
int g_nEsitoFA = -1;
char g_PercentualeFA[7] = {};
// 1 means g_RecordFA holds the record last looked up. A failed read leaves the previous bytes in
// g_RecordFA, so this flag must be tested before they are used.
int g_bQuadroFA = 0;
int g_bMesiFA = 0;
// Counts FA lines with the row's tax code. The 740 search counts only members with months of
// dependency, while the 730 search counts matches with or without them.
int g_nRigheFA = 0;
// Stays -1 until a member has been read for the row; the readers then set 0 or 1, relationship
// code 'A' giving 0.
int g_nTipoFamiliare = -1;
char g_RecordFA[LunghezzaRecord] = {};

namespace {

// ---- RP26 codes 6 and 13 -----------------------------------------------------------------------------
constexpr int Codice6Digitato = 433, Codice6Deducibile = 426;
// The two codes store their pair in opposite order: code 6 has the deductible amount first (426,
// then 433), code 13 the typed one first (836, then 843).
constexpr int Codice13Digitato = 836, Codice13Deducibile = 843;
constexpr int ImportoCU441 = quadri::rp::CertificazioneUnicaImportoPunto;
constexpr const char* LimiteRP26 = "3615.20";

struct Etichette {
    const char* codice6;
    const char* codice13;
    const char* quadro;
};
Etichette EtichetteRP26() {
    if (Modello730()) return {"E26 cod. 6", "E26 cod. 13", "E"};
    return {"RP26 cod. 6", "RP26 cod. 13", "RP"};
}

const char* kLimiteRigo = "L'importo del rigo %s non può superare Euro %s, pertanto lo stesso è stato ricondotto al "
                          "suddetto limite.";
// Takes three strings: the capped row, what is left for it, and the row that used the rest. The
// text ends with a colon because the caller appends that row's amount.
const char* kLimiteDopoRigo = "Il limite massimo da portare in deduzione nel rigo %s non può eccedere Euro %s, avendo "
                              "già indicato nel rigo %s importi pari a Euro:";
const char* kLimiteDopoCU = "Il limite massimo da portare in deduzione nel rigo %s non può eccedere Euro %s, avendo già "
                            "indicato nel punto 441 della Certificazione Unica importi pari a Euro:";

// ---- quadro FA ------------------------------------------------------------------------------------------
constexpr const char* ArchivioFA740 = build::ArchivioFamiliari;
constexpr const char* ArchivioFA730 = "/usr/red3/anag3";
constexpr int MembriFA = 30;
constexpr int FaParentela = 125;        // + j: relationship code, blank = no member
constexpr int FaCodiceFiscale = 155;    // + 16 j
// Each table is an array of 30 two-byte counts: member 2 has its first count at 1325 + 4 = 1329,
// and the first table ends at 1384, right before the second. The third stands apart at 1712.
constexpr int FaMesi[] = {1325, 1385, 1712};  // + 2 j
constexpr int FaCarico730 = 1445;       // + j: ' ', 'C', 'D'
constexpr int FaPercentuale = 1475;     // + 7 j
// The last member's percentage occupies 1975 to 1981, so LunghezzaRecord has to be at least 1982
// for the copy in g_RecordFA to cover it.
constexpr int FaPercentualeConiuge = 1772;  // + 7 j, in the 730

// Family-related prospect rows.
constexpr int OffCodiceFiscalePersona = quadri::rp::multiprospetto::REDCODFISCALPRO;
constexpr int OffSpesa = quadri::rp::multiprospetto::RED_SPESETOTALE;
constexpr int OffPercentuale = quadri::rp::multiprospetto::RED_FAMPERDETR;
constexpr int OffIndiceFA = quadri::rp::multiprospetto::RPAN0067;

// conteggi says how many of the month tables are looked at, in order, and must not exceed the 3
// entries of FaMesi. One count other than zero is enough.
bool MesiMembro(const char* fa, int j, int conteggi) {
    for (int k = 0; k < conteggi; ++k)
        if (ldint(fa + FaMesi[k] + 2 * j) != 0) return true;
    return false;
}
bool Membro(const char* fa, int j) { return Segnato(fa[FaParentela + j]); }
bool StessoCodice(const char* fa, int j, const char* riga) {
    return bytecmp(fa + FaCodiceFiscale + 16 * j, riga + OffCodiceFiscalePersona, 16) == 0;
}

// The declarant's FA record into g_RecordFA; false when the archive does not open or has none.
bool LeggiFA(const char* nome, const char* riga, bool avvisa, bool& aperto) {
    ArchivioTemporaneo fa(nome, "r");
    aperto = fa.Aperto();
    if (!aperto) {
        if (avvisa) errdisp(2, "QUADRO FA");
        return false;
    }
    // The archive's own record length may be smaller than LunghezzaRecord. Taking the larger of
    // the two gives the read enough room and keeps the fixed-length copy below inside the buffer.
    std::string r(static_cast<size_t>(std::max(isam::LunghezzaRecord(fa.Handle()), LunghezzaRecord)), ' ');
    // The key is 'F' followed by the 16 characters of the declarant's tax code, taken from the row
    // itself; it must be in place before isamrk is called.
    r[0] = 'F';
    movebyte(r.data() + 1, riga + OffCodiceFiscale, 16);
    // Returning here leaves g_RecordFA untouched, so the callers must set g_bQuadroFA to 0 on
    // failure.
    if (isamrk(fa.Handle(), r.data(), 0) != 0) return false;
    movebyte(g_RecordFA, r.data(), LunghezzaRecord);
    return true;
}

// Gives the 740 outcome for member j. Relationship 'A' or 'C' is 0 whatever the percentage; for
// the others an empty percentage gives 1, 100 gives 0, 50 gives 2 and any different value -1. The
// globals are filled before the first return, so they are valid for every outcome.
int fnDatiFamiliare(const char* fa, int j) {
    const char parentela = fa[FaParentela + j];
    const char* percentuale = fa + FaPercentuale + 7 * j;
    movebyte(g_PercentualeFA, percentuale, 7);
    g_bMesiFA = MesiMembro(fa, j, 3) ? 1 : 0;
    if (parentela == 'A' || parentela == 'C') {
        g_nTipoFamiliare = parentela == 'A' ? 0 : 1;
        return 0;
    }
    g_nTipoFamiliare = 1;
    if (TestCampo(percentuale, 0, 7, 5) == 0) return 1;
    if (cfcmp(percentuale, DecConst("100"), 5, 7) == 0) return 0;
    if (cfcmp(percentuale, DecConst("50"), 5, 7) == 0) return 2;
    return -1;
}

// Gives the 730 outcome from the charge letter instead of the percentage value: 0 stands for the
// declarant, 1 for the spouse, 2 for a blank letter and -1 for an unknown one.
int fnDatiFamiliare730(const char* fa, int j, int dichiarante) {
    g_bMesiFA = MesiMembro(fa, j, 3) ? 1 : 0;
    if (j == 0) {
        movebyte(g_PercentualeFA, fa + FaPercentualeConiuge, 7);
        g_nTipoFamiliare = 0;
        const char carico = fa[FaCarico730];
        return carico == 'C' ? 0 : carico == 'D' ? 1 : -1;
    }
    const char* dichiarata = fa + FaPercentuale + 7 * j;
    const char* coniuge = fa + FaPercentualeConiuge + 7 * j;
    // Each member has two percentages, one per declarant of the return; the flag selects the one
    // belonging to the person whose row is being handled.
    movebyte(g_PercentualeFA, dichiarante ? dichiarata : coniuge, 7);
    g_nTipoFamiliare = fa[FaParentela + j] == 'A' ? 0 : 1;
    switch (fa[FaCarico730 + j]) {
        case ' ': return 2;
        // The letter alone does not decide. A member marked 'C' counts as the spouse's only if the
        // spouse's percentage is filled, otherwise the outcome is 0; 'D' mirrors this, giving 1
        // when the declarant's percentage is empty.
        case 'C': return TestCampo(coniuge, 0, 7, 5) != 0 ? 1 : 0;
        case 'D': return TestCampo(dichiarata, 0, 7, 5) == 0 ? 1 : 0;
        default: return -1;
    }
}

// A member index given in the row, when it names one of the members.
int IndiceMembro(const char* riga) {
    // Index 0 is accepted as a real member; negative values and values from 30 upwards become -1,
    // so the result can be used as an offset into the FA tables once -1 is excluded.
    const int j = ldint(riga + OffIndiceFA);
    return j >= 0 && j < MembriFA ? j : -1;
}

int fnCercaFamiliare740(char* riga, int copia) {
    g_nRigheFA = 0;
    g_bQuadroFA = 0;
    bool aperto = false;
    if (!LeggiFA(ArchivioFA740, riga, true, aperto)) return -1;
    g_bQuadroFA = 1;
    const char* fa = g_RecordFA;
    const int indice = IndiceMembro(riga);
    // An index stored in the row takes precedence over the tax code: the outcome comes from that
    // member, and the loop below then only counts matches.
    int esito = indice >= 0 ? fnDatiFamiliare(fa, indice) : -1;
    bool trovato = indice >= 0;
    for (int j = 0; j < MembriFA; ++j) {
        // Only the first two month tables make a member eligible here, although fnDatiFamiliare
        // looks at all three when it sets g_bMesiFA.
        if (!Membro(fa, j) || !StessoCodice(fa, j, riga) || !MesiMembro(fa, j, 2)) continue;
        ++g_nRigheFA;
        // The first match decides and later ones are just counted. With the same code on members 3
        // and 7, both with months and no index in the row, member 3 gives the outcome and
        // g_nRigheFA ends at 2.
        if (trovato) continue;
        trovato = true;
        esito = fnDatiFamiliare(fa, j);
        // Reached only for a member found by tax code, so a row that carries an index keeps the
        // percentage it already has, even with copia at 1.
        if (copia == 1) movebyte(riga + OffPercentuale, fa + FaPercentuale + 7 * j, 7);
    }
    return esito;
}

int fnCercaFamiliare730(char* riga, int copia) {
    g_nRigheFA = 0;
    g_bQuadroFA = 0;
    bool aperto = false;
    if (!LeggiFA(ArchivioFA730, riga, true, aperto)) return -1;
    g_bQuadroFA = 1;
    const char* fa = g_RecordFA;
    const int dichiarante = riga[0] == 'A' ? 1 : 0;
    int esito = -1;
    bool trovato = false;
    // The scan starts from member 1, and the index stored in the row plays no part in this model.
    for (int j = 1; j < MembriFA; ++j) {
        if (!Membro(fa, j) || !StessoCodice(fa, j, riga)) continue;
        ++g_nRigheFA;
        // The count is raised before this test, so a matching member without months adds to
        // g_nRigheFA but cannot supply the outcome.
        if (trovato || !MesiMembro(fa, j, 3)) continue;
        trovato = true;
        esito = fnDatiFamiliare730(fa, j, dichiarante);
        // g_PercentualeFA has just been set by fnDatiFamiliare730 to the percentage of the right
        // declarant, so this copy must follow that call.
        if (copia == 1) movebyte(riga + OffPercentuale, g_PercentualeFA, 7);
    }
    return esito;
}

}  // namespace

// ---- 1. RP26 cap -----------------------------------------------------------------------------------------
void sbControlloLimiteRP26(char* p, char* q, char* record, int tipo, int messaggi) {
    if (!p || !q || !record) return;
    const Etichette e = EtichetteRP26();
    // For tipo 1 and 3 the ceiling and the certificate amount are rounded, messages show no
    // decimals and name a field; for the others amounts keep two decimals and the field name is
    // empty.
    const bool principale = tipo == 1 || tipo == 3;
    const int decimali = principale ? 0 : 2;
    const char* campo6 = principale ? "REDSSNIMP_COMPL" : "";
    const char* campo13 = principale ? "REDIMPCONTRLAV1" : "";
    // messaggi silences the texts only: the deductible fields are capped in either case.
    auto log = [&](const std::string& testo, const char* campo) {
        if (messaggi) Log(Richiamo, testo, campo);
    };
    auto fmt = [&](const char* importo) { return Formato(importo, decimali); };
    char L[7];
    Poni(L, 0, LimiteRP26);
    if (principale) RedArrotEuro(L, 7, 1);
    // The deductible fields start as copies of the typed amounts, so a row within its limit needs
    // no further write. Every cap below overwrites this copy, which therefore has to come first.
    Copia(record, Codice6Deducibile, Codice6Digitato);
    Copia(record, Codice13Deducibile, Codice13Digitato);
    const bool pPieno = TestCampo(p, 0, 7, 5) != 0;
    const bool qPieno = TestCampo(q, 0, 7, 5) != 0;
    char X[7];
    // 2. Without amounts of the certificate.
    if (!Pieno(record, ImportoCU441)) {
        // With code 6 empty, code 13 has the whole ceiling to itself.
        if (!pPieno) {
            if (Maggiore(q, L)) {
                log(Testo(kLimiteRigo, e.codice13, fmt(L).c_str()), campo13);
                movebyte(record + Codice13Deducibile, L, 7);
            }
            return;
        }
        if (Maggiore(p, L)) {
            log(Testo(kLimiteRigo, e.codice6, fmt(L).c_str()), campo6);
            movebyte(record + Codice6Deducibile, L, 7);
        }
        // Code 6 is served first and code 13 gets the remainder. Unrounded, 3000 in code 6 leaves
        // 615.20, so 1000 in code 13 is reduced to 615.20; with 4000 in code 6 the difference is
        // negative, is brought to zero, and code 13 is cleared.
        meno_dec(L, p, X);
        NonNegativo(X);
        if (Maggiore(q, X)) {
            if (TestCampo(X, 0, 7, 5) != 0)
                log(Testo(kLimiteDopoRigo, e.codice13, fmt(X).c_str(), e.codice6) + fmt(p) + ".", campo13);
            else
                log(Testo("La somma degli importi indicati in %s e %s non può superare Euro %s, pertanto l'importo del "
                          "rigo %s è stato azzerato.",
                          e.codice6, e.codice13, fmt(L).c_str(), e.codice13),
                    campo13);
            movebyte(record + Codice13Deducibile, X, 7);
        }
        return;
    }
    // 3. With them: what they leave of the ceiling.
    char C[7];
    movebyte(C, record + ImportoCU441, 7);
    // The certificate amount is rounded like the ceiling, so that the subtraction works on values
    // of the same precision.
    if (principale) RedArrotEuro(C, 7, 1);
    meno_dec(L, C, X);
    NonNegativo(X);
    const bool xZero = TestCampo(X, 0, 7, 5) == 0;
    // When the certificate alone uses up the ceiling, this single message covers both rows; the
    // xZero tests further down keep the separate ones from repeating it while the amounts are
    // still brought to zero.
    if (xZero && (pPieno || qPieno))
        log(Testo("Gli importi provenienti dal punto 441 della Certificazione Unica ammontano a Euro:%s, ",
                  fmt(C).c_str()) +
                Testo("pertanto avendo raggiunto il limite di %s euro nel quadro %s non potranno essere indicati altri "
                      "oneri deducibili inerenti il rigo %s ed inerenti il rigo %s, pertanto i suddetti righi sono "
                      "stati opportunamente ridotti.",
                      fmt(L).c_str(), e.quadro, e.codice6, e.codice13),
            campo6);
    if (pPieno) {
        if (Maggiore(p, X)) {
            if (!xZero)
                log(Testo(kLimiteDopoCU, e.codice6, fmt(X).c_str()) + fmt(C) +
                        (qPieno ? std::string(", di conseguenza, è stato ricalcolato anche l'importo eventualmente "
                                              "presente nel rigo.") +
                                      e.codice13
                                : std::string()) +
                        ".",
                    campo6);
            movebyte(record + Codice6Deducibile, X, 7);
        }
        if (qPieno) {
            char Z[7];
            // What remains is shared in the order certificate, code 6, code 13. Unrounded, 1000 in
            // the certificate leaves 2615.20; 2000 in code 6 fits and leaves 615.20, so 800 in
            // code 13 becomes 615.20.
            meno_dec(X, p, Z);
            NonNegativo(Z);
            if (Maggiore(q, Z)) {
                if (TestCampo(Z, 0, 7, 5) != 0)
                    log(Testo(kLimiteDopoCU, e.codice13, fmt(Z).c_str()) + fmt(C) + " e nel rigo " + e.codice6 +
                            " l'importo di euro: " + fmt(p) + ".",
                        campo13);
                movebyte(record + Codice13Deducibile, Z, 7);
            }
        }
        return;
    }
    // Code 6 is empty at this point, so code 13 is measured against everything the certificate
    // leaves.
    if (qPieno && Maggiore(q, X)) {
        if (!xZero) log(Testo(kLimiteDopoCU, e.codice13, fmt(X).c_str()) + fmt(C) + ".", campo13);
        movebyte(record + Codice13Deducibile, X, 7);
    }
}

// ---- 2-3. quadro FA ---------------------------------------------------------------------------------------
int fnEsisteQuadroFA(char* record) {
    if (!record) return 0;
    bool aperto = false;
    g_bQuadroFA = LeggiFA(fnIsModello("730") ? ArchivioFA730 : ArchivioFA740, record, false, aperto) ? 1 : 0;
    // Runs even when no FA record was found, because the flags must be rebuilt for this record
    // too, and after g_bQuadroFA is assigned, because sbFlagFamiliari uses it to decide whether
    // members may be read.
    sbFlagFamiliari(record);
    return g_bQuadroFA;
}

int fnLeggiDatiFA(char* riga, int copia) {
    if (!riga) return -1;
    // Clears what the previous row left, so a person who is not found shows an empty percentage,
    // no months and kind -1. The match count and g_bQuadroFA are reset inside the two searches.
    cfinit(g_PercentualeFA, 0, 7, 5);
    g_bMesiFA = 0;
    g_nTipoFamiliare = -1;
    int esito = -1;
    if (Modello740())
        esito = fnCercaFamiliare740(riga, copia);
    else if (Modello730())
        esito = fnCercaFamiliare730(riga, copia);
    sbFlagFamiliari(riga);
    return esito;
}

// Answers 0 only for a row of letter 'v' or 'p' whose tax code equals the declarant's. Other
// letters, a null row or a return not loaded all answer 1, that is, someone else.
int fnCodFisDiversoDichiarante(const char* riga) {
    if (!riga || !TraLettere(riga[OffLettera], "vp")) return 1;
    if (!g_StructDichiarazione) return 1;
    return bytecmp(riga + OffCodiceFiscalePersona, g_StructDichiarazione + strdich::CodiceFiscale, 16) != 0 ? 1 : 0;
}

namespace {

// Whether the person of an education or student-rent row is someone other than the declarant:
// in the 730 build the other declarant of a joint return counts as the declarant.
bool PersonaNonDichiarante(const char* riga) {
#if ONERI_730
    return fnSoggettoDichiarante(riga) != 0;
#else
    // Rows 'e', 'r' and 'B' come out as not the declarant here even when the tax codes match,
    // because the called function compares codes for 'v' and 'p' alone.
    return fnCodFisDiversoDichiarante(riga) != 0;
#endif
}

}  // namespace

// ---- 4. percentage messages ----------------------------------------------------------------------------------
void sbControlloPercentualeFA(char* riga) {
    if (!riga || TestCampo(riga, OffCodiceFiscalePersona, 16, 0) == 0) return;
    const char lettera = riga[OffLettera];
    if (!Pieno(riga, OffPercentuale))
        Log(Notizia,
            "Non è stata indicata la percentuale di detrazione spettante, pertanto i calcoli sull'importo da detrarre "
            "potrebbero non essere corretti. Controllare i dati immessi.",
            "RED_FAMPERDETR");
    else if (IndiceMembro(riga) > 0 &&
             !Uguale(riga + OffPercentuale, g_PercentualeFA) && g_nEsitoFA != -1)
        Log(Notizia,
            "Il valore della percentuale di detrazione spettante non coincide con quello indicato nel quadro FA. "
            "Controllare i dati immessi.",
            "RED_FAMPERDETR");
    if (g_nRigheFA > 1 && (lettera == 'p' || lettera == 'B'))
        Log(Notizia,
            "Per il soggetto indicato è stato compilato più di un rigo nel quadro FA, pertanto i calcoli sull'importo "
            "da detrarre potrebbero non essere corretti. Controllare i dati immessi.",
            "REDCODFISCALPRO");
    // Education rows may concern the declarant in person, who has no months of dependency, so for
    // 'v' the check applies only when the person is someone else.
    const bool conMesi = TraLettere(lettera, "erB") || (lettera == 'v' && PersonaNonDichiarante(riga));
    // g_bMesiFA is also 0 when the search matched nobody, since fnLeggiDatiFA clears it
    // beforehand.
    if (conMesi && g_bMesiFA == 0)
        Log(Notizia,
            "Per il figlio o familiare indicato non risulta indicato il numero dei mesi a carico. Controllare i dati "
            "immessi ed eventualmente procedere con l'immissione degli stessi nel quadro FA, tramite l'apposito tasto "
            "funzione (F9).",
            "REDCODFISCALPRO");
}

// ---- 5. tax-code messages ---------------------------------------------------------------------------------------
void sbControlloCodFisFamiliare(char* riga) {
    if (!riga) return;
    const char* campo = "REDCODFISCALPRO";
    const char lettera = riga[OffLettera];
    const char* musica = "iscrizione annuale o abbonamenti a conservatori di musica o agli AFAM";
    // 1. The tax code is needed when there is an expense.
    if (TestCampo(riga, OffCodiceFiscalePersona, 16, 0) == 0) {
        // A row with neither tax code nor expense is left alone, so an untouched row raises
        // nothing.
        if (!Pieno(riga, OffSpesa)) return;
        switch (lettera) {
            case '8': Log(Errore, "L'indicazione del codice fiscale del soggetto deceduto è obbligatoria.", campo); break;
            case 'r':
                Log(Notizia,
                    "L'indicazione del codice fiscale del figlio o del familiare a carico, per cui sono state sostenute "
                    "le spese per attività sportive, è obbligatoria.",
                    campo);
                break;
            case 'v':
                Log(Notizia,
                    Testo("L'indicazione del codice fiscale del soggetto, per cui sono state sostenute le spese per %s, "
                          "è obbligatoria.",
                          "istruzione"),
                    campo);
                break;
            case 'e':
                Log(Notizia,
                    "L'indicazione del codice fiscale del figlio o del familiare a carico, per cui sono state sostenute "
                    "le spese per asili nido, è obbligatoria.",
                    campo);
                break;
            case 'B':
                Log(Notizia,
                    Testo("L'indicazione del codice fiscale del figlio o del familiare a carico, per cui sono state "
                          "sostenute le spese per %s, è obbligatoria.",
                          musica),
                    campo);
                break;
            case 'p':
                Log(Errore,
                    "L'indicazione del codice fiscale del figlio o del familiare a carico, per cui sono state sostenute "
                    "le spese per canoni di locazione, per studenti universitari fuori sede, è obbligatorio.",
                    campo);
                break;
            default: break;
        }
        return;
    }
    // 2. The tax code given.
    if (fnCodFisGiaPresente(riga)) {
        switch (lettera) {
            case '8': Log(Errore, "Il Codice fiscale del soggetto deceduto inserito risulta già presente.", campo); break;
            case 'r':
                Log(Errore,
                    "Il Codice fiscale del figlio o del familiare a carico, per cui sono state sostenute spese per "
                    "attività sportive, risulta già presente.",
                    campo);
                break;
            case 'v':
                Log(Errore,
                    Testo("Il codice fiscale del soggetto, per cui sono state sostenute le spese per %s, risulta già "
                          "presente.",
                          "istruzione"),
                    campo);
                break;
            case 'p':
                Log(Errore,
                    "Il Codice fiscale del figlio o del familiare a carico, per cui sono state sostenute spese per "
                    "canoni di locazione per studenti universitari fuori sede, risulta già presente.",
                    campo);
                break;
            case 'e':
                Log(Errore,
                    "Il Codice fiscale del figlio o del familiare a carico, per cui sono state sostenute spese per "
                    "asili nido, risulta già presente.",
                    campo);
                break;
            case 'B':
                Log(Notizia,
                    Testo("L'indicazione del codice fiscale del figlio o del familiare a carico, per cui sono state "
                          "sostenute le spese per %s, risulta già presente.",
                          musica),
                    campo);
                break;
            default: break;
        }
    }
    // Funeral rows, letter '8', stop here: the person is not looked for among the dependants.
    if (!TraLettere(lettera, "eprvB")) return;
    const char* quadro = Modello730() ? "E" : "RP";
    // The formal check of the code leaves out letter 'p', while the FA checks that follow include
    // it.
    if (TraLettere(lettera, "ervB") && cod_fis(riga + OffCodiceFiscalePersona) != 0)
        Log(Errore,
            "Il Codice fiscale del figlio o del familiare a carico, per cui sono state sostenute le spese non risulta "
            "corretto.",
            campo);
    // The declarant is not expected among the family members, so the notice is held back when the
    // row concerns that person.
    if (g_nEsitoFA == -1 && PersonaNonDichiarante(riga))
        Log(Notizia,
            std::string("Il Codice fiscale del figlio o del familiare a carico, non risulta presente nel quadro FA. "
                        "Controllare i dati immessi") +
                (lettera == 'p' ? "."
                                : ", ed eventualmente procedere con l'immissione dello stesso nel quadro FA tramite "
                                  "l'apposito tasto funzione (F9)."),
            campo);
    // The first character of the row tells whose return it belongs to. Outcome 1 clashes with a
    // declarant's row 'A', and outcome 0 with a spouse's row 'C' just below; outcome 2 raises
    // neither notice.
    if (g_nEsitoFA == 1 && riga[0] == 'A')
        Log(Notizia,
            Testo("Dai dati presenti nel quadro FA, il Codice fiscale del figlio o del familiare a carico indicato, "
                  "risulta essere a carico del coniuge, verificare se lo stesso debba essere indicato nel quadro %s del "
                  "coniuge.",
                  quadro),
            campo);
    if (g_nEsitoFA == 0 && riga[0] == 'C')
        Log(Notizia,
            Testo("Dai dati presenti nel quadro FA, il Codice fiscale del figlio o del familiare a carico indicato, "
                  "risulta essere a carico del dichiarante, verificare se lo stesso debba essere indicato nel quadro %s "
                  "del dichiarante.",
                  quadro),
            campo);
}

}  // namespace ONERI_NS
