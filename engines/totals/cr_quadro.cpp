// The hooks of quadro CR (credits), forms "740_CR1" to "740_CR5": the entry of CR1 with last
// year's amounts, the after-field follow-ups, the field skips and the exit checks.
//
// The form engine passes the arguments of these hooks as it passes those of quadro RP: (record,
// field, case[, flag]); the exports hand them to the bodies as (record, case, field[, flag]).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/release.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizirn.h"

namespace rn {

namespace {

using namespace campo;
using namespace cr1;
using namespace cr2;
using namespace cr3;
using namespace cr4;
using namespace cr5;

// Skip answer of the CR field hook. The quadro RN hook answers 1 for the same decision, so the two
// values can't be exchanged.
constexpr int Salta = -1;
constexpr int TributoNonTrovato = -1;
constexpr const char* kTabellaTributi = "/usr/base/cotribu";

// CR1: the marks archive of last year's return and where its mark lies.
constexpr int MarcaQVC = 393;

std::string Nome(const std::string& cartella, const char* archivio) { return cartella + "/" + archivio; }

// Points into the declarant's registry buffer without copying, and is null when there is no
// registry, so callers test it before use. They copy exactly 16 bytes and don't rely on a
// terminator.
const char* CodiceFiscale() {
    const char* g = RegistroDichiarante();
    return g ? g + strproc::G_CodiceFiscale : nullptr;
}

// The buffer goes in holding the key and, on success, comes back holding the record. A negative
// handle counts as a failed read, so the archive isn't touched.
bool LeggiPer(int h, std::vector<char>& r) { return h >= 0 && isamrk(h, r.data(), 0) == 0; }

// Last year's RN records 'N' and '1' of the declarant in an RN archive (the code at 19).
bool LeggiRN(const char* nome, std::vector<char>& n, std::vector<char>& uno) {
    // Builds one key and copies it, so the two reads differ only in the record code. A record that
    // isn't found comes back as an empty vector. The result speaks for 'N' alone, so a caller that
    // needs record '1' must also test uno.empty().
    const char* cf = CodiceFiscale();
    if (!cf) return false;
    int h = RED_isamoo(nome, "r", "m");
    if (h < 0) return false;
    n.assign(LunghezzaRecord, '\0');
    n[chiave::Tipo] = 'A';
    std::memcpy(n.data() + chiave::CodiceFiscale, cf, 16);
    uno = n;
    n[quadri::rn::CodiceRecord] = 'N';
    uno[quadri::rn::CodiceRecord] = '1';
    // Both reads are made before the archive is closed, and a failed 'N' doesn't prevent the read
    // of '1'.
    bool esiteN = LeggiPer(h, n), esiteUno = LeggiPer(h, uno);
    isamcl(h);
    if (!esiteN) n.clear();
    if (!esiteUno) uno.clear();
    return esiteN;
}

// Recomputes the totals only when the CalcoloTotali byte is 'N'; with any other value the amounts
// in the record stay as they are.
void sbTotaliCR1(char* r) {
    if (r[CalcoloTotali] != 'N') return;
    Metti(r, CR30TotaleUtilizzato, I(r, CR30CompensatoF24) + I(r, CR30Utilizzato));
    Metti(r, AltroCreditoTotaleUtilizzato, I(r, AltroCreditoCompensatoF24) + I(r, AltroCreditoUtilizzato));
    // The residues read back the used totals written just above, so those must come first. With
    // 100 carried over, 50 matured, 30 compensated in F24 and 40 used, the total used is 70 and
    // the residue 80. With 200 used the difference is -50 and the residue is stored as 0.
    Metti(r, CR30Residuo, (I(r, CR30ResiduoPrecedente) + I(r, CR30CreditoMaturato) - I(r, CR30TotaleUtilizzato)).NonNegativo());
    Metti(r, AltroCreditoResiduo, (I(r, AltroCreditoResiduoPrecedente) + I(r, AltroCreditoMaturato) - I(r, AltroCreditoTotaleUtilizzato)).NonNegativo());
}

// Last year's credits of section 2.
void CreditiAnnoPrecedente(char* r) {
    const char* cf = CodiceFiscale();
    if (!cf) return;
    int h = RED_isamoo(Nome(rilascio::CartellaPrecedente740, "qfc").c_str(), "r", "m");
    if (h < 0) return;
    std::vector<char> p(LunghezzaRecord, ' ');
    // The key is type 'B', tax code, section '2', module 1 and second number 1, with the numbers
    // stored as integers by stint rather than as digits.
    p[chiave::Tipo] = 'B';
    std::memcpy(p.data() + chiave::CodiceFiscale, cf, 16);
    p[chiave::Sezione] = '2';
    stint(1, p.data() + chiave::Modulo);
    stint(1, p.data() + chiave::SecondoNumero);
    // If last year's record is missing, the three reference fields keep what they already held;
    // nothing clears them here.
    if (LeggiPer(h, p)) {
        // The residue that closed last year's record becomes the amount carried into this one.
        // Only reference fields are written here; ValoriIniziali later copies them to the editable
        // ones.
        Metti(r, CR30ResiduoRiportato, I(p.data(), CR30Residuo));
        Metti(r, AltroCreditoResiduoRiportato, I(p.data(), AltroCreditoResiduo));
        Metti(r, RiferimentoCR14Col4, I(p.data(), CR14Col3RataCredito2021));
    }
    isamcl(h);
}

// Last year's RN residues.
void ResiduiRNAnnoPrecedente(char* r) {
    std::vector<char> n, uno;
    // Without last year's 'N' record nothing is written. Without record '1' only the three amounts
    // taken from 'N' are.
    if (!LeggiRN(Nome(rilascio::CartellaPrecedente740, "qn").c_str(), n, uno)) return;
    Metti(r, RiferimentoCR9Col1, I(n.data(), ResiduoRN47Col12));
    Metti(r, RiferimentoCR14Col2, I(n.data(), ResiduoRN47Col26));
    Metti(r, RiferimentoCR14Col3, I(n.data(), RN30Col1RataCredito2022));
    if (uno.empty()) return;
    // The field offsets count from the start of the pair buffer, where record '1' begins at 2048.
    // Here that record sits in a vector of its own, so 2048 is taken off: offset 2100 of the pair
    // would be byte 52 of this vector.
    Metti(r, RiferimentoCR15Col1, I(uno.data(), ResiduoRN47Col27 - LunghezzaRecord));
    Metti(r, RiferimentoCR17Col1, I(uno.data(), ResiduoRN47Col28 - LunghezzaRecord));
}

// The mark of last year's return: 1 when its RN lives in the archive of the year.
int MarcaAnnoPrecedente() {
    // A missing tax code, archive or record gives 0, which the caller treats like any other mark
    // that isn't 1.
    const char* cf = CodiceFiscale();
    if (!cf) return 0;
    int h = RED_isamoo(Nome(rilascio::CartellaPrecedente740, "QVC").c_str(), "r", "m");
    if (h < 0) return 0;
    std::vector<char> m(LunghezzaRecord, ' ');
    m[chiave::Tipo] = 'P';
    std::memcpy(m.data() + chiave::CodiceFiscale, cf, 16);
    int marca = LeggiPer(h, m) ? ldint(m.data() + MarcaQVC) : 0;
    isamcl(h);
    return marca;
}

// The previous year's RN amount into 296 (mode 0) and 223 (mode 1).
void ImportiRNPrecedenti(char* r) {
    // Both targets are cleared first, so an archive or record that can't be read leaves zero
    // instead of an amount from an earlier opening.
    Azzera(r, RiferimentoCR7Col1);
    Azzera(r, RiferimentoCR13Col1);
    const int marca = MarcaAnnoPrecedente();
    const bool sim = InSimulazione();
    const int anno = S().nAnnoRN;
    const std::string precedente = Nome(rilascio::CartellaPrecedente740, "qn");
    // Each pass picks an archive from the mark, the simulation state and the mode, then fills one
    // target: mode 0 writes RiferimentoCR7Col1, mode 1 RiferimentoCR13Col1.
    for (int modo = 0; modo <= 1; ++modo) {
        char nome[80];
        if (marca == 1 && !sim) {
            // The folder takes a two-digit year suffix. With nAnnoRN 2023, mode 0 gives 22 and
            // mode 1 gives 23.
            std::snprintf(nome, sizeof nome, "%s%02d/qn", rilascio::CartellaCorrente740, anno + modo - 2001);
        } else if (marca == 1 && modo == 0) {
            std::snprintf(nome, sizeof nome, "%s/qn|C_%02d", rilascio::CartellaCorrente740, anno - 2001);
        } else if (sim && modo == 1 && marca != 1) {
            // In simulation without the mark there is no source for mode 1. It is the last pass,
            // so leaving the loop just keeps RiferimentoCR13Col1 at the zero set above.
            break;
        } else {
            std::snprintf(nome, sizeof nome, "%s", precedente.c_str());
        }
        std::vector<char> n, uno;
        // Both records must exist, even in the passes that take their amount from 'N' alone.
        if (!LeggiRN(nome, n, uno) || uno.empty()) continue;
        const bool daUno = modo == 1 && !sim;
        Metti(r, modo == 0 ? RiferimentoCR7Col1 : RiferimentoCR13Col1,
              daUno ? I(uno.data(), ResiduoRN47Col44 - LunghezzaRecord) : I(n.data(), ResiduoRN47Col11));
    }
}

// A new record starts its editable amounts from the reference ones.
void ValoriIniziali(char* r) {
    // Pairs of source and target offsets. Several sources are filled by the loaders that
    // WfnChiamateCR1 runs beforehand, so this must come after them. The sources for amounts
    // compensated or used this year aren't set by those loaders and are taken as the record holds
    // them.
    const std::pair<int, int> copie[] = {
        {CR30ResiduoRiportato, CR30ResiduoPrecedente}, {AltroCreditoResiduoRiportato, AltroCreditoResiduoPrecedente},
        {RiferimentoCR14Col4, CR14Col4ResiduoPrecedente}, {RiferimentoCR9Col1, CR9Col1ResiduoPrecedente},
        {RiferimentoCR14Col2, CR14Col2RataCredito2020}, {RiferimentoCR14Col3, CR14Col3RataCredito2021},
        {RiferimentoCR15Col1, CR15Col1Credito}, {RiferimentoCR17Col1, CR17Col1ResiduoPrecedente},
        {RiferimentoCR7Col1, CR7Col1ResiduoPrecedente}, {RiferimentoCR13Col1, CR13Col1ResiduoPrecedente},
        {RiferimentoCR30CompensatoF24, CR30CompensatoF24}, {RiferimentoCR30Utilizzato, CR30Utilizzato},
        {RiferimentoAltroCreditoUtilizzato, AltroCreditoUtilizzato}, {RiferimentoAltroCreditoCompensatoF24, AltroCreditoCompensatoF24},
        {RiferimentoCR7Col3, CR7Col3CompensatoF24}, {RiferimentoCR9Col2, CR9Col2CompensatoF24},
        {CR1IMP0310, CR1IMP0317}, {RiferimentoCR17Col2, CR17Col2CompensatoF24}};
    for (auto [da, a] : copie) Metti(r, a, I(r, da));
}

int fnDopoCaseCR1(char* r, int caso, int campo) {
    switch (caso) {
        case 13010:
        case 13041:
        case 13042:
        case 13051: sbTotaliCR1(r); return 0;
        case 13060: {
            // A value for which TestCampo answers 0 is accepted without opening the table.
            if (TestCampo(r, campo, 4, 0) == 0) return 0;
            int h = isamoo(kTabellaTributi, "r", "m");
            if (h < 0) return 0;  // without the table the code is accepted
            int codice = CotribuString2IntW32(r + campo);
            // The buffer follows the table's own record length, not the 2048 bytes of the quadro
            // records.
            std::vector<char> t(isam::LunghezzaRecord(h), ' ');
            // The lookup key is the first character of the code, followed by its number in integer
            // form.
            t[0] = r[campo];
            stint(codice, t.data() + 1);
            // A negative number from the conversion counts as not found, and the read is then not
            // attempted.
            bool trovato = codice >= 0 && isamrk(h, t.data(), 0) == 0;
            isamcl(h);
            if (trovato) return 0;
            KelMessaggio(0, 0, 0, 4, "Tributo non trovato!");
            return TributoNonTrovato;
        }
        default: return 0;
    }
}

bool TraCodici(int codice, std::initializer_list<int> codici) {
    for (int c : codici)
        if (c == codice) return true;
    return false;
}

// Decides from the record's current content whether the cursor may enter a field. Code and type
// are read whatever the form, but each is tested only in the cases that concern it. Cases 14010
// and 14030 also change the record, so this is not a pure query.
int fnSaltaCampiCR(char* r, int caso, int campo, int flag) {
    const int codice = ldint(r + cr5::CodiceCredito);
    const char tipo = r[cr2::Tipo];
    switch (caso) {
        case 1: return flag == 0 ? Salta : 0;
        case 13041: return campo != CR8CanoniNonPercepiti && r[CalcoloTotali] == 'S' ? Salta : 0;
        case 13042: {
            // With 'N' these four amounts are written by sbTotaliCR1, so typing in them would be
            // overwritten; the other fields of the case stay open.
            const bool totale = TraCodici(campo, {CR30TotaleUtilizzato, CR30Residuo, AltroCreditoTotaleUtilizzato, AltroCreditoResiduo});
            return totale && r[CalcoloTotali] == 'N' ? Salta : 0;
        }
        case 14020: return r[CalcoloTotali] == 'N' ? Salta : 0;
        case 14010:
            if (tipo != '1') return 0;
            // The field is blanked as well as skipped, so a value entered before the type was
            // changed doesn't stay in the record. Case 14030 does the same for an amount when the
            // type is '2'.
            r[campo] = ' ';
            return Salta;
        case 14030:
            if (tipo != '2') return 0;
            Azzera(r, campo);
            return Salta;
        case 15030: return r[CR12DelegheModificabili] == 'N' ? Salta : 0;
        // The code list restricts section '8' only; in other sections the field stays open.
        case 13060: return r[chiave::Sezione] == '8' && !TraCodici(codice, {1, 9, 10, 14, 15}) ? Salta : 0;
        // Code 0 closes all of cases 20001 to 20006. Code 9, for example, opens 20001, 20002 and
        // 20004 and closes the others.
        case 20001: return !TraCodici(codice, {1, 9, 10, 14, 15}) ? Salta : 0;
        case 20002: return !TraCodici(codice, {3, 4, 9, 10, 11, 14, 15, 21}) ? Salta : 0;
        // With code 5 the year's credit and the earlier residue exclude each other: this case
        // closes once CR31Col3ResiduoPrecedente holds an amount, and 20004 closes once
        // CR31Col2CreditoAnno does.
        case 20003: return TraCodici(codice, {0, 3, 9, 21}) || (codice == 5 && !Nullo(r, CR31Col3ResiduoPrecedente)) ? Salta : 0;
        case 20004:
            return !TraCodici(codice, {3, 5, 9, 10, 21}) || (codice == 5 && !Nullo(r, CR31Col2CreditoAnno)) ? Salta : 0;
        case 20005:
        case 20006: return codice != 3 ? Salta : 0;
        default: return 0;
    }
}

void Log(int livello, const char* testo, const char* campo) { KelLog(0, 0, 0, livello, testo, campo); }

// The amount of this record plus that of the declarant's other records of the section, read
// from the form's second archive in key order.
Imp SommaSezione(const char* r, int importo) {
    // The sum starts from the amount in the buffer, which may not be saved yet. If the buffer
    // shows 30, its stored copy 20 and the other records 50, the result is 80.
    Imp totale = I(r, importo);
    // The handle belongs to the form, so it isn't closed here, unlike the archives this file opens
    // itself. Without it the answer is this record's amount alone.
    int h = ArchivioForm(ArchivioRN::QuadroCR);
    if (h < 0) return totale;
    std::vector<char> x(isam::LunghezzaRecord(h) > 0 ? isam::LunghezzaRecord(h) : LunghezzaRecord, ' ');
    std::memcpy(x.data(), r, chiave::LunghezzaDichiarante + 1);  // with the section
    // Zero in both numbers places the starting key ahead of the section's records numbered from 1.
    stint(0, x.data() + chiave::Modulo);
    stint(0, x.data() + chiave::SecondoNumero);
    isamkey(h, 0);
    if (isamrg(h, x.data(), 0) != 0) return totale;
    // Reading in key order runs on past the section, so type, tax code and section are tested on
    // every record, and the first that differs ends the sum.
    while (x[chiave::Tipo] == 'B' &&
           std::memcmp(x.data() + chiave::CodiceFiscale, r + chiave::CodiceFiscale, 16) == 0 &&
           x[chiave::Sezione] == r[chiave::Sezione]) {
        // Leaves out the stored copy of the record being edited, recognised by its module and
        // numbers, so that its amount isn't counted twice.
        if (std::memcmp(x.data() + chiave::Modulo, r + chiave::Modulo, chiave::LunghezzaSezioneModuli) != 0)
            totale = totale + I(x.data(), importo);
        if (isamrn(h, x.data(), 0) != 0) break;
    }
    return totale;
}

// Only groups 0, 3 and 5 have checks; any other group logs nothing.
void ControlliCR1(const char* r, int gruppo) {
    if (gruppo == 0) {
        if ((I(r, CR7Col1ResiduoPrecedente) + I(r, CR7Col2CreditoAnno) - I(r, CR7Col3CompensatoF24)).Negativo())
            Log(0, "Il 'Credito d'imposta per il riacquisto della prima casa' utilizzato è maggiore rispetto a quello disponibile. Controllare i dati immessi.", "QCRPRIMACF24");
        if (I(r, CR7Col3CompensatoF24) > I(r, CR7Col2CreditoAnno))
            Log(0, "L'ammontare del Credito d'imposta già utilizzato non può essere maggiore del Credito d'imposta spettante.", "QCRPRIMACF24");
    } else if (gruppo == 3) {
        if (I(r, CR15Col1Credito) > Imp::Da(180000))
            Log(0, "L'importo indicato in CR15 col.1 non può essere superiore ad Euro 180.000", "QCSCHBONRAT1I");
    } else if (gruppo == 5) {
        if (I(r, CR17Col2CompensatoF24) > I(r, CR17Col1ResiduoPrecedente))
            Log(0, "L'importo utilizzato in F24 indicato nel rigo CR17 colonna 2 non può eccedere il credito residuo della precedente dichiarazione indicato nel rigo CR17 colonna 1.", "QCVIDSORVDICUI");
        // The difference is worked out again because the stored residue never falls below zero and
        // would hide an excess. With 100 carried over, 50 matured and 200 used, CR30Residuo shows
        // 0 while this gives -50 and logs the message.
        if ((I(r, CR30ResiduoPrecedente) + I(r, CR30CreditoMaturato) - I(r, CR30TotaleUtilizzato)).Negativo())
            Log(0, "Il Credito rigo CR30 utilizzato in compensazione eccede il credito maturato.", "QCR10DICUI1");
    }
}

void ControlliCR2(const char* r) {
    const bool altri = r[cr2::Tipo] == '2';
    const int rata = ldint(r + cr2::Contatore);
    const int massimoRate = 10;
    if (altri && rata > massimoRate) {
        char testo[200];
        std::snprintf(testo, sizeof testo, "Per il tipo '2 - Altri immobili' non è possibile indicare un numero rate superiore a %d.", massimoRate);
        Log(32, testo, "QCR2NRATA");
    }
    if (altri && I(r, cr2::Importo) > Imp::Da(80000))
        Log(0, "L'importo del credito d'imposta riconosciuto indicato nel campo \"Totale credito\" non può essere maggiore di Euro 80.000.", "QCR2TOTCRED");
    if (altri && r[cr2::Piano] == ' ')
        Log(32, "Per una corretta valorizzazione della rata annuale definire il campo Rateazione.", "QCR2RATE");
    // A rate number of 0 or 1 allows no earlier residue, whatever the type.
    if (rata < 2 && !Nullo(r, CR10Col5ResiduoPrecedente))
        Log(0, "Il campo CR10 col.5 deve essere compilato se il campo CR10 col.2 (numero rata) assume un valore compreso tra 2 e 10.", "QCR2RESPRECDIC");
    if (altri && rata > 5 && r[cr2::Piano] != '2')
        Log(0, "Il numero delle rate appare incongruente con la rateazione indicata.", "QCR2NRATA");
    // The ceiling is five twentieths of the total credit, for both types: a credit of 80,000
    // allows up to 20,000 in column 5.
    if (I(r, CR10Col5ResiduoPrecedente) > (I(r, cr2::Importo) / 20 * 5).Arrotonda(1))
        Log(0, "L'importo di CR10 col.5 non può essere superiore a CR10 col.3 (totale credito) / 20 X 5.", "QCR2RESPRECDIC");
    if (r[CR10Col5GiaIndicata] == 'X' && !Nullo(r, CR10Col5ResiduoPrecedente))
        Log(0, "L'importo di CR10 col. 5 risulta già indicato in un altro elemento, pertanto non deve essere compilato.", "QCR2RESPRECDIC");
}

void ControlliCR3(const char* r) {
    const int anno = ldint(r + CR12Col1AnnoAnticipazione);
    const int annoRN = S().nAnnoRN;
    // A missing year has its own message and skips the range test, so it isn't reported twice. The
    // upper bound follows the session's RN year.
    if (anno == 0) {
        Log(0, "Non è stato compilato il campo CR12 col.1 (Anno anticipazione).", "QCR3ANNOANT");
    } else if (anno < 2007 || anno > annoRN) {
        char testo[200];
        std::snprintf(testo, sizeof testo, "L'anno di anticipazione deve essere compreso tra 2007 e %d.", annoRN);
        Log(0, testo, "QCR3ANNOANT");
    }
    if (r[CR12Col2Reintegro] == ' ') Log(0, "Non è stato compilato il campo CR12 col.2 (Reintegro).", "QCR3REINTEGRO");
    if (Nullo(r, CR12Col3SommaReintegrata))
        Log(0, "Non è stato compilato il campo CR12 col.3 (Somma reintegrata).", "QCR3SOMREINT");
    if (Nullo(r, CR12Col5Credito)) Log(0, "Non è stato compilato il campo CR12 col.5 (Credito).", "QCR3CREDITO");
    if (I(r, CR12Col5Credito) > I(r, CR12Col3SommaReintegrata))
        Log(0, "L'importo indicato nel rigo CR12 colonna 5 non può eccedere quello presente in CR12 colonna 3", "QCR3CREDITO");
    if (r[CR12Col4GiaIndicata] == 'X' && !Nullo(r, CR12Col4ResiduoPrecedente))
        Log(0, "L'importo di CR12 col. 4 risulta già indicato in un altro elemento, pertanto non deve essere compilato.", "QCRRESPRECDICIN");
    // Compares the F24 total with column 6 summed over the declarant's whole section, including
    // the unsaved amount of this record. Only a total below the sum is logged; a larger one
    // passes.
    if (I(r, CR12TotaleCompensatoF24) < SommaSezione(r, CR12Col6CompensatoF24))
        Log(0, "L'importo del campo \"Col.6 - di cui compensato in F24\" diverge dal campo \"Totale credito\". Controllare i dati immessi", "QCR3TOTALE");
}

void ControlliCR4(const char* r) {
    if (I(r, CR16Col1Credito) > Imp::Da(250))
        Log(0, "CR16 col.1 - L'importo del compenso non può eccedere Euro 250", "QCR6CREDITOANNO");
    // The simulation test comes first, so in simulation the section isn't read at all.
    if (!InSimulazione() && I(r, CR16TotaleCompensatoF24) < SommaSezione(r, CR16Col2CompensatoF24))
        Log(0, "L'importo del campo \"Col.2 - di cui compensato in F24\" diverge dall'importo compensato in F24. Controllare i dati immessi", "QCR6COMPF24");
}

void ControlliCR5(const char* r) {
    const int codice = ldint(r + cr5::CodiceCredito);
    if (codice == 0 &&
        (!Nullo(r, CR31Col2CreditoAnno) || !Nullo(r, CR31Col5CompensatoF24) || !Nullo(r, CR31Col3ResiduoPrecedente) || !Nullo(r, CR31Col7ResiduoAnniPrecedenti)))
        Log(0, "Indicare il codice relativo al credito d'imposta spettante.", "QCR8CODICE");
    if (codice == 1)
        Log(0, "Il credito d'imposta per mediazione è operativo solo dopo l'emanazione del relativo decreto attuativo. Controllare che, effettivamente, tale decreto sia stato emanato.", "QCR8CODICE");
    if (codice == 10 && I(r, CR31Col2CreditoAnno) > Imp::Da(1000))
        Log(0, "CR31 - L'importo del credito di imposta per depuratori d'acqua e riduzione consumo contenitori di plastica non può eccedere Euro 1.000.", "QCR8CREDITSPETT");
    // The 750 limit applies to each amount on its own, not to their sum.
    if (codice == 5) {
        const char* testo = "CR31 - L'importo del credito di imposta per acquisto di monopattini e servizi di mobilità non può eccedere Euro 750.";
        if (I(r, CR31Col2CreditoAnno) > Imp::Da(750)) Log(0, testo, "QCR8CREDITSPETT");
        if (I(r, CR31Col3ResiduoPrecedente) > Imp::Da(750)) Log(0, testo, "QCR8RESIDUOAP1");
    }
    if (codice == 9 && I(r, CR31Col3ResiduoPrecedente) > Imp::Da(200000))
        Log(0, "CR31 - L'importo del credito di imposta per sanificazione e DPI non può eccedere Euro 200.000.", "QCR8RESIDUOAP1");
    // Applies to every code. With 300 for the year and 200 carried over, 500 in F24 passes and 501
    // is logged.
    if (I(r, CR31Col5CompensatoF24) > I(r, CR31Col2CreditoAnno) + I(r, CR31Col3ResiduoPrecedente))
        Log(0, "L'ammontare del Credito d'imposta già utilizzato nel mod. F24 (CR31 col.5) non può essere maggiore dell'importo del credito d'imposta indicato in CR31 col. 2 e CR31 col. 3", "QCR8DICUIF24");
}

}  // namespace

}  // namespace rn

using namespace rn;

extern "C" {

// The order matters: the loaders refresh the reference amounts, a new record then copies them into
// its editable fields, and the totals come last because they add up those fields. An existing
// record gets fresh references but keeps the amounts already entered.
int WfnChiamateCR1(char* record, int presente) {
    S().bRecordPresente = presente;
    CreditiAnnoPrecedente(record);
    ResiduiRNAnnoPrecedente(record);
    ImportiRNPrecedenti(record);
    if (presente == 0) ValoriIniziali(record);
    sbTotaliCR1(record);
    return 0;
}

// Field and case are both int, so the compiler wouldn't notice if they were swapped; the body
// takes the case first.
int WfnDopoCaseCR1(char* record, int campo, int caso) { return fnDopoCaseCR1(record, caso, campo); }

int WfnSaltaCampiCR1_2_3(char* record, int campo, int caso, int flag) {
    return fnSaltaCampiCR(record, caso, campo, flag);
}

// The active form decides which checks run, and the first match ends the search. The group reaches
// only the CR1 checks. Findings go to the log, and the answer is 0 even when there are some.
int WfnKelPadCR1_2_3(char* record, int gruppo) {
    if (QuadroAttivo("740_CR1")) ControlliCR1(record, gruppo);
    else if (QuadroAttivo("740_CR2")) ControlliCR2(record);
    else if (QuadroAttivo("740_CR3")) ControlliCR3(record);
    else if (QuadroAttivo("740_CR4")) ControlliCR4(record);
    else if (QuadroAttivo("740_CR5")) ControlliCR5(record);
    return 0;
}

}  // extern "C"
