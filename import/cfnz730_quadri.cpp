// Quadri A, C, D and F of the 730 and the land-and-buildings wrappers: the imported values into
// the fields each income type keeps, the copies of the land values as imported, the precompiled
// quadro C data, the sums given back and the two-digit region codes.
#include <cstdio>
#include <string>

#include "base/errore.h"
#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "import/terreni_fabbricati_import.h"

using namespace cfnz730;

namespace {

// ---- quadro D: per row, the type code and where each type's amounts go -------------------------

struct Destinazione {
    // Compared as text with the row's type field, so "1" and "10" are distinct and a code stored
    // as "01" would match neither.
    const char* codice;
    // nullptr marks a type that has no plain copy; CopiaRigaD then hands the row to CopiaD4Tipo10.
    const char* reddito;
    const char* ritenuta;
    const char* spese;  // nullptr: not copied
};

// One row of the quadro: the names of the fields the import filled, and the table that says where
// each type code sends them. Both source and destination fields belong to the same record.
struct RigaD {
    const char* tipo;
    const char* reddito;
    const char* ritenuta;
    const char* spese;
    const Destinazione* tabella;
    size_t righe;
};

constexpr Destinazione kD1[] = {
    {"1", "D2CREUTCRD", "D2RITUTCRD", nullptr},       {"2", "D2CREDUTI5873", "D2RITEUTI5873", nullptr},
    {"3", "D2CRENOUTCRD", "D2RITNOUTCRD", nullptr},   {"4", "D2CREDUTI5151", "D2RITEUTI5151", nullptr},
    {"5", "D2CREUTNORES", "D2RITUTNORES", nullptr},   {"6", "D2CREINTERP", "D2RITINTERP", nullptr},
    {"7", "D2UTEPRPREC2", "D2UTEPRPREC4", nullptr},   {"8", "D2UTEPRPOSC2", "D2UTEPRPOSC4", nullptr},
    {"9", "D2UTEPRIMIC2", "D2UTEPRIMIC4", nullptr},   {"10", "D2UTEPRAGEC2", "D2UTEPRAGEC4", nullptr},
    {"11", "D2UTEPRLECC2", "D2UTEPRLECC4", nullptr},
};
constexpr Destinazione kD2[] = {
    {"1", "D2REDDCRELIM2", "D2RITECRELIM2", nullptr}, {"2", "D2REDDCRELIM", "D2RITECRELIM", nullptr},
    {"3", "D2REDDCRELIM3", "D2RITECRELIM3", nullptr}, {"4", "D2REDDCRELIM4", "D2RITECRELIM4", nullptr},
    {"5", "D2REDCAPRED", "D2REDCAPRIT", nullptr},     {"6", "D2CREDUTILIM2", "D2CREDUTILIM3", nullptr},
    {"7", "D2UTILCONTREDD", "D2UTILCONTRITEN", nullptr}, {"8", "D2REDDCRELIM8", "D2RITECRELIM8", nullptr},
};
// The destination numbers do not follow the codes: type 2 goes to the fields numbered 4 and type 3
// to those numbered 3.
constexpr Destinazione kD3[] = {
    {"1", "QD3SOMPERC2", "QD3RITACCO2", nullptr},
    {"2", "QD3SOMPERC4", "QD3RITACCO4", nullptr},
    {"3", "QD3SOMPERC3", "QD3RITACCO3", nullptr},
};
// Type "10" of row D4 has its own steps (see CopiaD4Tipo10).
constexpr Destinazione kD4[] = {
    {"1", "D4SOMPERC1", "D4RITACCO1", "D4SPESE1"},  {"2", "D4SOMPERC2", "D4RITACCO2", "D4SPESE2"},
    {"3", "D4SOMPERC3", "D4RITACCO3", "D4SPESE3"},  {"4", "D4SOMPERC4", "D4RITACCO4", nullptr},
    {"5", "D4SOMPERC5", "D4RITACCO5", nullptr},     {"6", "D4SOMPERC6", "D4RITACCO6", nullptr},
    {"7", "D4SOMPERC9", "D4RITACCO9", nullptr},     {"8", "D4SOMPERC11", "D4RITACCO11", nullptr},
    {"9", "D4SOMPERC12", "D4RITACCO12", nullptr},   {"10", nullptr, nullptr, nullptr},
    {"11", "D4SOMPERC16", "D4RITACCO16", nullptr},
};
// Row D5 shares the D4SOMPERC, D4RITACCO and D4SPESE families with row D4. Its numbers (7, 8, 10,
// 13, 17) are ones that row D4 never writes, type 10 included, so the two rows cannot overwrite
// each other. A code added to either table must keep them apart.
constexpr Destinazione kD5[] = {
    {"1", "D4SOMPERC7", "D4RITACCO7", "D4SPESE7"},    {"2", "D4SOMPERC8", "D4RITACCO8", "D4SPESE8"},
    {"3", "D4SOMPERC10", "D4RITACCO10", "D4SPESE10"}, {"4", "D4SOMPERC13", "D4RITACCO13", "D4SPESE13"},
    {"5", "D4SOMPERC17", "D4RITACCO17", "D4SPESE17"},
};

// N is deduced from the array, so the row count always matches the table passed in.
template <size_t N>
constexpr RigaD Riga(const char* tipo, const char* reddito, const char* ritenuta, const char* spese,
                     const Destinazione (&t)[N]) {
    return {tipo, reddito, ritenuta, spese, t, N};
}

// Source first, destination second. The destination is overwritten whatever it held.
void Copia(Record& r, const char* da, const char* a) { r.Field(a).SetValue(r.Field(da).Value()); }

// The X mark in D4CEDSEC14_10 decides the destination: with it the income goes to D4SOMPERC14 and
// the mark is carried over, without it the income and expenses go to the fields numbered 15.
void CopiaD4Tipo10(Record& r) {
    if (r.Field("D4CEDSEC14_10").Testo() == "X") {
        r.Field("D4CEDSEC14").SetValue("X");
        Copia(r, "D4REDDITI_D4", "D4SOMPERC14");
        return;
    }
    Copia(r, "D4REDDITI_D4", "D4SOMPERC15");
    Copia(r, "D4SPESE_D4", "D4SPESE15");
    // the withholding goes to the field numbered 14
    Copia(r, "D4RITENUTE_D4", "D4RITACCO14");
}

// Looks up the row's type code and copies its amounts. With "2" in QD3TIPRED, QD3REDDITI goes to
// QD3SOMPERC4 and QD3RITENUTE to QD3RITACCO4. An empty or unlisted code matches no entry and
// leaves the record as it was.
void CopiaRigaD(Record& r, const RigaD& riga) {
    const std::string tipo = r.Field(riga.tipo).Testo();
    for (size_t i = 0; i < riga.righe; ++i) {
        const Destinazione& d = riga.tabella[i];
        if (tipo != d.codice) continue;
        // Must come before the copies, which would otherwise use a null field name.
        if (!d.reddito) {
            CopiaD4Tipo10(r);
            return;
        }
        Copia(r, riga.reddito, d.reddito);
        Copia(r, riga.ritenuta, d.ritenuta);
        // Expenses need both a destination for the type and a source for the row: rows D1 to D3
        // have no source, and types such as 4 of row D4 have no destination.
        if (d.spese && riga.spese) Copia(r, riga.spese, d.spese);
        return;
    }
}

// ---- quadro C ------------------------------------------------------------------------------

constexpr const char* ArchivioQuadroC = "\\red3\\qc";
constexpr int LayoutQuadroC1 = 5;
constexpr int LayoutQuadroC3 = 6;

// Destination comes first here, the reverse of Copia's argument order; keep this in mind when
// adding entries.
struct CopiaCertificata {
    const char* destinazione;
    const char* sorgente;
};
// Destinations are fields of the quadro C record, sources fields of the imported record.
constexpr CopiaCertificata kCertificati[] = {
    {"REDCRITENUTE", "REDCRITSUB"},         {"REDCADDIRPEF", "REDCADDCOMDISP"},   {"REDCADDCOMIRPEF", "REDCRITSUBDISP"},
    {"REDCSALDOADDCOM", "REDCRITSALDADDC"}, {"REDACCADDCOMIRP", "REDACCADDCOMUNA"}, {"REDCODTRATTAM", "REDTCODTRATTAM"},
    {"REDTRATTAM", "REDTTRATTAM"},          {"REDRICERCA", "REDTRICERCA"},        {"REDIMPAT", "REDTIMAPT"},
    {"REDCSICU1", "REDTSICU1"},             {"REDCSICU2", "REDTSICU2"},           {"REDCSICU3", "REDTSICU3"},
};

// Bounds the walk over the archive: false as soon as the row belongs to another declarant, the
// other QQTR or another section.
bool StessoDichiarante(Record& c, Record& r, const char* sezione) {
    return c.Field("QQTR").Value() == r.Field("QQTR").Value() && c.Field("QQCOFI").Value() == r.Field("QQCOFI").Value() &&
           c.Field("REDCTRSEZ").Testo() == sezione;
}

// A region code of one digit becomes "0" and the digit; two digits and texts that are no number
// stay as they are.
void DueCifre(Record& r, const char* campo) {
    const std::string v = Spazi(r.Field(campo).RawValue());
    // Also keeps an empty text away from std::stoi, which would throw on it.
    if (v.empty() || v.size() > 2) return;
    for (char c : v)
        if (c < '0' || c > '9') return;
    // "5" becomes "05", while "12" is written back unchanged.
    char testo[8];
    std::snprintf(testo, sizeof testo, "%02d", std::stoi(v));
    r.Field(campo).SetRawValue(testo);
}

}  // namespace

void cFnz730::QuadroD730_D1D2(Record& r) {
    CopiaRigaD(r, Riga("D2TIPRED_D1", "D2REDDITI_D1", "D2RITENUTE_D1", nullptr, kD1));
    CopiaRigaD(r, Riga("D2TIPRED_D2", "D2REDDITI_D2", "D2RITENUTE_D2", nullptr, kD2));
}

void cFnz730::QuadroD730_D3(Record& r) { CopiaRigaD(r, Riga("QD3TIPRED", "QD3REDDITI", "QD3RITENUTE", nullptr, kD3)); }

void cFnz730::QuadroD730_D4D5(Record& r) {
    CopiaRigaD(r, Riga("D4TIPRED_D4", "D4REDDITI_D4", "D4RITENUTE_D4", "D4SPESE_D4", kD4));
    CopiaRigaD(r, Riga("D4TIPRED_D5", "D4REDDITI_D5", "D4RITENUTE_D5", "D4SPESE_D5", kD5));
}

void cFnz730::ElaboraQuadroA(Record& r) {
    // REDAPQDIRP is saved into REDAPQAGR before the next line may blank it; swapping the two would
    // lose the value.
    if (!r.Field("REDAREAGRC").IsEmpty()) Copia(r, "REDAPQDIRP", "REDAPQAGR");
    if (r.Field("REDAREDOMC").IsEmpty()) r.Field("REDAPQDIRP").SetValue("");
    // The copies keep the values as imported; the land routines read them back.
    constexpr CopiaCertificata kCopie[] = {
        {"REDAREDOMR", "REDAREDOMC"},     {"REDASTATERCOPIA", "REDASTATER"}, {"REDAREAGRR", "REDAREAGRC"},
        {"REDAGGINTER", "REDAGGPOSS"},    {"REDAPQDIRPCOPIA", "REDAPQDIRP"}, {"REDACAFFCOPIA", "REDACAFF"},
        {"REDACONPARCOPIA", "REDACONPAR"}, {"REDACONTCOPIA", "REDACONTINUA"}, {"REDAESEIMUCOPIA", "REDAESENTEIMU"},
        {"REDAIAPCOPIA", "REDAIAP"},
    };
    // Runs after the two adjustments above, so REDAPQDIRPCOPIA is blank when REDAREDOMC is empty.
    for (const auto& c : kCopie) Copia(r, c.sorgente, c.destinazione);
}

// Walks the declarant's section 1 rows and puts the pension total on the first row of type 1 or 6
// and the employment total on the first row of another type. With types 2, 2, 1 and both totals
// present, the first row gets REDCMELAV and the certificate data, the second neither, and the
// third gets REDCPENSIONE and ends the walk.
void cFnz730::QuadroCPrecompilatoMAN(Record& r) {
    ArchivioPasso a(ArchivioQuadroC, true);
    if (!a.Aperto()) return;
    try {
        auto c = RecordDelSet(LayoutQuadroC1);
        c->Attach(a.File());
        c->SetKey(0);
        c->Clear();
        c->Field("QQTR").SetValue(r.Field("QQTR").Value());
        c->Field("QQCOFI").SetValue(r.Field("QQCOFI").Value());
        c->Field("REDCTRSEZ").SetValue("1");
        std::string ricordato;
        int stato = c->Requery();
        // Checked before each write, so a row outside the declarant's section 1 is never changed.
        while (stato == 0 && StessoDichiarante(*c, r, "1")) {
            // `ricordato` holds the type of the previous row and is still empty on the first,
            // which alone of the typed rows receives the certificate fields.
            if (ricordato.empty())
                for (const auto& k : kCertificati) c->Field(k.destinazione).SetValue(r.Field(k.sorgente).Value());
            const std::string tipo = c->Field("REDCTIPE").Testo();
            if (tipo == "1" || tipo == "6") {
                // Clearing `ricordato` signals that this row is of the same group as the one
                // before, so its total is already placed and the search goes on.
                if (ricordato != "6" && ricordato != "1") c->Field("REDCPENSIONE").SetValue(r.Field("REDCTOTPENSMAN").Value());
                else ricordato.clear();
            } else {
                if (ricordato.empty() || ricordato == "1" || ricordato == "6")
                    c->Field("REDCMELAV").SetValue(r.Field("REDCTOTLAVMAN").Value());
                else ricordato.clear();
            }
            Scrivi(*c);
            // Still set after a row that followed another means the second group has just received
            // its total: nothing is left to place.
            if (!ricordato.empty()) break;
            ricordato = tipo;
            // With only one total present there is no second group to look for, so the walk stops
            // after the first row.
            if (r.Field("REDCTOTLAVMAN").IsEmpty() || r.Field("REDCTOTPENSMAN").IsEmpty()) break;
            stato = c->MoveNext();
        }
    } catch (const Errore&) {
        // the member traps its errors: what was written stays, the archive is closed
    }
}

void cFnz730::QuadroCPrecompilatoMUL1(Record&) {}

// Creates the declarant's section 3 row with its default flags when there is none. A row already
// stored is left untouched, and a failed read throws, so nothing is written then either.
void cFnz730::QuadroCPrecompilatoMUL2(Record& r) {
    ArchivioPasso a(ArchivioQuadroC, true);
    if (!a.Aperto()) return;
    try {
        auto c = RecordDelSet(LayoutQuadroC3);
        // Used before the lookup and again before the write, so the new row starts from a cleared
        // record with just its key fields, whatever the failed lookup left in it.
        auto chiave = [&] {
            c->Clear();
            c->Field("QQTR").SetValue(r.Field("QQTR").Value());
            c->Field("QQCOFI").SetValue(r.Field("QQCOFI").Value());
            c->Field("REDCTRSEZ").SetValue("3");
            c->Field("QUNUQUA").SetValue(1);
        };
        chiave();
        if (LeggiPerChiave(*c, a, 0)) return;
        chiave();
        c->Field("REDCDEFINI").SetValue("N");
        c->Field("REDCSTAMSN").SetValue("N");
        c->Field("REDCCALCMAN").SetValue("S");
        Scrivi(*c);
    } catch (const Errore&) {
        // the member traps its errors without a message
    }
}

void cFnz730::QuadroRA730(Record& r) {
    // Required by the routine's signature; the result is not used here.
    Variante risultato;
    int indice = importazione::fnIndiceModelloTerFab("QuadroRA730");
    importazione::TerreniFabbricati().sbImportaTerreniRA(risultato, indice, r);
}

void cFnz730::QuadroRB730(Record& r) {
    Variante risultato;
    int indice = importazione::fnIndiceModelloTerFab("QuadroRB730");
    importazione::TerreniFabbricati().sbImportaFabbricatiRB(risultato, indice, r);
}

void cFnz730::ContrattiRB730(Record& r) {
    int indice = importazione::fnIndiceModelloTerFab("ContrattiRB730");
    importazione::TerreniFabbricati().sbImportaContrattiRB(indice, r);
}

void cFnz730::E730_RestituzioneSomme(Record& r) {
    // The quadro's flag initialisation runs first, then the total is set from the two amounts: 100
    // and 50 give 150.
    QuadroE730(r);
    r.Field("REDTOTDED_SOMME").SetValue(r.Field("REDSOMMERESANNO").Numero() + r.Field("REDRESIDUOPREC").Numero());
}

void cFnz730::QuadroF_730(Record& r) { DueCifre(r, "QF1CODREGF4"); }
void cFnz730::QuadroFSez4_730(Record& r) { DueCifre(r, "QF4CODREG"); }
