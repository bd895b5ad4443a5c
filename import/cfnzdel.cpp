// The post-import of the F24 delegation: the frontispiece's earliest period, and the imported
// bank account turned into a bank code of the shared bank table, copied into the declarant's
// stored frontispiece when that has none, and filed in the suite's current-account archive.
#include <limits>
#include <string>

#include "com/registro.h"
#include "import/errori.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/fnzsc_ritorno.h"
#include "import/interno.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "records/records.h"
#include "ret/archivi_quadro.h"
#include "services/librerie_altri_modelli.h"

using namespace fnzsc;

namespace {

constexpr const char* kDizionario = "Del.dic";
constexpr const char* kQuadroFrontespizio = "DEL_FD";
constexpr const char* kTabellaBanche = "\\base\\banche";
constexpr const char* kTabellaAbiCab = "\\base\\abicab";
constexpr const char* kProgIdConti = "KelUniBusArc01Lib.cUniBusUNITCC";
constexpr int kLayoutBanche = 9, kLayoutAbi = 10, kLayoutCab = 11;
// An imported account whose UNITCCTPTRRIBA equals this value is linked through DUANCOIBAC and
// leaves the frontispiece's own account fields alone; any other value fills those fields and is
// linked through DUANBCOD.
constexpr const char* kContoAlternativo = "80";

using T = Oggetto::TipoChiamata;

// Single gateway to the current-account component, which is reached by member name: `tipo` tells
// whether the name is called as a method, read or written, and a written value travels as the
// argument.
Variante Membro(const std::shared_ptr<Oggetto>& o, std::string_view m, T tipo, Oggetto::Argomenti a = {}) {
    return o->Chiama(m, tipo, a);
}

constexpr const char* kRiepilogo = "\\del\\riep";

// The kinds of payment record: the layout and index of the row-number search, the layout of the
// carry from the "Z" record.
struct Genere {
    // Compared with the trimmed DURIETIPO of the imported record.
    const char* tipo;
    int layoutNumero;
    const char* indice;
    int layoutRiporto;
};
// A record of type "5" looks for its row number on layout 7 through the index delsfev1, one of
// type "6" on layout 6 through delriev2. A new type needs a row here before its records can be
// numbered.
constexpr Genere kGeneri[] = {
    {"2", 3, "delriev2", 3}, {"3", 4, "delriev2", 3}, {"4", 5, "delsfav1", 3}, {"5", 7, "delsfev1", 7}, {"6", 6, "delriev2", 3},
};

// The answer refers into the constant table, so it stays valid after the call. An unknown type
// throws here, and since the quadro routines number the row first, the record is still untouched
// at that point.
const Genere& GenereDi(Record& r) {
    const std::string t = importazione::Trim(Testo(r, "DURIETIPO"));
    for (const Genere& g : kGeneri)
        if (t == g.tipo) return g;
    throw Errore(9, "Indice non compreso nell'intervallo");
}

// Two records belong together when record type, tax code, year and month agree as trimmed text, so
// field padding does not matter. DURIENE is left out on purpose: it is the number being searched
// for within the group.
bool StessoGruppo(Record& a, Record& b) {
    for (const char* c : {"DURIETREC", "DURIECOFIS", "DURIEANNO", "DURIEMESE"})
        if (importazione::Trim(a.Field(c).Value().Testo()) != importazione::Trim(b.Field(c).Value().Testo())) return false;
    return true;
}

// The carry from the "Z" record, top to bottom: target, source.
using Coppie = std::vector<std::pair<const char*, const char*>>;
// Type "5" reads its "Z" record through layout 7, which is why these names differ from the other
// two lists.
const Coppie kRiportoGenere5 = {{"DUREPCODIDE", "DUREPCODIDE"}, {"DUREPCFSOGG", "DUREPCFSOGG"}, {"DUREPPAESE", "DUREPPAESE"},
                                {"DUREPDIGIT", "DUREPDIGIT"},   {"DUREPEMAIL", "DUREPEMAIL"},   {"DURICCIN", "DURICCIN"},
                                {"DURIEABI3", "DURIEABI3"},     {"DURIECAB3", "DURIECAB3"},     {"DURIECONTOC", "DURIECONTOC"}};
// Type "4" reads the same layout 3 as the remaining types but keeps country and check digit under
// other names: DURIEBPAESE goes into DURIE2PAESE, DURIEBDIGIT into DURIE2DIGIT.
const Coppie kRiportoGenere4 = {{"DURIECODDUB", "DURIECODDUB"}, {"DURIECFSUB", "DURIECFSUB"}, {"DURIE2PAESE", "DURIEBPAESE"},
                                {"DURIE2DIGIT", "DURIEBDIGIT"}, {"DURICCIN", "DURICCIN"},     {"DURIEABI3", "DURIEABI3"},
                                {"DURIECAB3", "DURIECAB3"},     {"DURIECONTOC", "DURIECONTOC"}};
const Coppie kRiportoAltri = {{"DURIECODDUB", "DURIECODDUB"}, {"DURIECFSUB", "DURIECFSUB"}, {"DURIEBPAESE", "DURIEBPAESE"},
                              {"DURIEBDIGIT", "DURIEBDIGIT"}, {"DURICCIN", "DURICCIN"},     {"DURIEABI3", "DURIEABI3"},
                              {"DURIECAB3", "DURIECAB3"},     {"DURIECONTOC", "DURIECONTOC"}};
// The frontispiece's data into the payment record, target and source.
const Coppie kFrontespizioSF = {{"DURIEBPC", "DUDACOMPILARE"},  {"DURIEABI", "DUANAABI"},     {"DURIECAB", "DUANACAB"},
                                {"DURIEVERS", "DUANAVERS"},      {"DURIEBANCA", "DUANABANCA"}, {"DURIEAGENZ", "DUANAAGENZ"},
                                {"DURIEPROV", "DUANAPROV"},      {"DIRIEANNOSOLARE", "DUANNIMPSOL"}};
// Unlike the SF list, this one carries no ABI or CAB.
const Coppie kFrontespizioSFA = {{"DURIE2BPC", "DUDACOMPILARE"}, {"DURIE2VERS", "DUANAVERS"},   {"DURIE2BANCA", "DUANABANCA"},
                                 {"DURIE2AGENZ", "DUANAAGENZ"},  {"DURIE2PROV", "DUANAPROV"},  {"DURIE2ANNOSOLAR", "DUANNIMPSOL"}};

}  // namespace

// Binds the import's routine names to this object. The callbacks hold its address, so it must
// outlive every call made through them. A post-import that receives no record does nothing.
cFnzDEL::cFnzDEL() {
    RegistraPostImportazione("QuadroFD", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroFD(*r);
    });
    RegistraPostImportazione("Banche", [this](std::shared_ptr<Record>& r) {
        if (r) Banche(*r);
    });
    RegistraPostImportazione("QuadroSF", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroSF(*r);
    });
    // This variant only numbers the row: neither the frontispiece nor the "Z" record is consulted.
    RegistraPostImportazione("QuadroSFTEMP", [this](std::shared_ptr<Record>& r) {
        if (r) ImpostaIntero(*r, "DURIENE", fnCercaLastSF(*r));
    });
    RegistraPostImportazione("QuadroSFA", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroSFA(*r);
    });
    RegistraPostImportazione("QuadroSFE", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroSFE(*r);
    });
    // Called by name, the two methods below treat a missing record as an error, where the
    // post-imports above pass over it.
    RegistraMetodo("fnCercaLastSF", [this](Argomenti& a) {
        auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        return Variante(static_cast<int>(fnCercaLastSF(*c->record)));
    });
    RegistraMetodo("RiportaDatiDaRecM", [this](Argomenti& a) {
        auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (!c || !c->record) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        RiportaDatiDaRecM(*c->record);
        return Variante();
    });
}

// Gives the next free row number of the record's group. The search key is the group plus the
// highest 16-bit number, so the step back lands on the group's last row. With rows 1 to 4 stored
// it lands on 4 and returns 5; with none stored it lands on another group or on nothing, and
// returns 1.
int16_t cFnzDEL::fnCercaLastSF(Record& oRec) {
    const Genere& g = GenereDi(oRec);
    std::shared_ptr<Record> l = RecordPrimoSet(g.layoutNumero);
    // A "Z" record keeps the index the layout comes with; the others need the index named in the
    // table, and its absence is an error because the step back relies on that order.
    if (importazione::Trim(Testo(oRec, "DURIETREC")) != "Z" && !l->SetKey(g.indice))
        throw Errore(9, std::string("Indice ") + g.indice + " assente");
    // The search uses the archive oRec is already attached to, through a separate record, so
    // oRec's own fields are only read.
    l->fdArchivio(oRec.fdArchivio());
    l->Clear();
    for (const char* c : {"DURIETREC", "DURIECOFIS", "DURIEANNO", "DURIEMESE"})
        importazione::ScriviValore(l->Field(c), oRec.Field(c).Value());
    // The group's last record: the first one past the highest row number, one step back.
    ImpostaIntero(*l, "DURIENE", std::numeric_limits<int16_t>::max());
    // When nothing follows the key, the group can only be at the end of the archive, hence the
    // move to the last record instead of a step back.
    const int s = l->Requery() == 0 ? l->MovePrevious() : l->MoveLast();
    // The step back may have crossed into a neighbouring group, so the row number counts only
    // after the group has been compared.
    if (s == 0 && StessoGruppo(*l, oRec)) return static_cast<int16_t>(l->Field("DURIENE").Intero() + 1);
    return 1;
}

// Completes a payment record with the bank and co-obligor data of a "Z" record of the same tax
// code, year and month. It looks for that record by DURIENE first, so the row number must be set
// before this call. When the archive does not open or no "Z" record fits, the payment record keeps
// what it has.
void cFnzDEL::RiportaDatiDaRecM(Record& oRec) {
    FileIsam file;
    file.Open(FileSottoRadice(kRiepilogo), 3, 1);
    if (file.Handle() < 0) return;
    const bool genere5 = importazione::Trim(Testo(oRec, "DURIETIPO")) == "5";
    const bool genere4 = importazione::Trim(Testo(oRec, "DURIETIPO")) == "4";
    std::shared_ptr<Record> z = RecordPrimoSet(genere5 ? 7 : 3);
    z->Attach(file);
    z->Clear();
    Imposta(*z, "DURIETREC", "Z");
    for (const char* c : {"DURIECOFIS", "DURIEANNO", "DURIEMESE", "DURIENE"})
        importazione::ScriviValore(z->Field(c), oRec.Field(c).Value());
    bool trovato = z->Reposition(false) == 0;
    if (!trovato) {
        // the month's first "Z" record stands in for one of the same number
        ImpostaIntero(*z, "DURIENE", 0);
        // Requery stops at the first record from the key onwards, which may be of another type,
        // declarant or month; type and group are therefore checked before it is accepted.
        trovato = z->Requery() == 0 && importazione::Trim(Testo(*z, "DURIETREC")) == "Z";
        for (const char* c : {"DURIECOFIS", "DURIEANNO", "DURIEMESE"})
            trovato = trovato && importazione::Trim(z->Field(c).Value().Testo()) == importazione::Trim(oRec.Field(c).Value().Testo());
    }
    // The list must match the layout the "Z" record was read with: type "5" goes with layout 7,
    // the other two lists with layout 3.
    if (trovato)
        for (const auto& [a, da] : genere5 ? kRiportoGenere5 : genere4 ? kRiportoGenere4 : kRiportoAltri)
            importazione::ScriviValore(oRec.Field(a), z->Field(da).Value());
}

// Links a payment record with the declarant's stored frontispiece. Normally it copies the pairs of
// `copie`, which must then not be null; with `sfe` set the list is ignored, the frontispiece
// itself is marked and saved, and only the year comes back. Without a stored frontispiece the
// payment record is left as it is.
void cFnzDEL::DatiFrontespizio(Record& r, const std::vector<std::pair<const char*, const char*>>* copie, bool sfe) {
    RitornoProprio rit(kDizionario, Contesto(Telematico()).CodiceFiscale());
    if (!rit.Trovato()) return;
    PrimoArchivioAperto fd(rit.Quadro(kQuadroFrontespizio));
    if (!fd.Aperto() || fd->Stato() != ArchivioQuadro::StatoCorrente) return;
    Record& f = *fd->Record();
    if (sfe) {
        Imposta(f, "DUANEPFLAG", "X");
        fd->Scrivi();
        importazione::ScriviValore(r.Field("DUREPANNOSOLAR"), f.Field("DUANNIMPSOL").Value());
        return;
    }
    for (const auto& [a, da] : *copie) importazione::ScriviValore(r.Field(a), f.Field(da).Value());
}

// The row number comes first because the "Z" record is looked up by it. The calculation comes last
// because it works on the record's raw image and sees only what has been filled in by then.
void cFnzDEL::QuadroSF(Record& r) {
    ImpostaIntero(r, "DURIENE", fnCercaLastSF(r));
    DatiFrontespizio(r, &kFrontespizioSF, false);
    RiportaDatiDaRecM(r);
    // The calculation routine takes a writable character buffer, so the image is copied out with a
    // closing zero. The length passed on, and the one used to put the image back, leaves that zero
    // out.
    std::vector<char> b(r.buffer().begin(), r.buffer().end());
    b.push_back('\0');
    WsbCalcoliRiepilogo(b.data(), b.size() - 1);
    r.setBuffer(std::string_view(b.data(), b.size() - 1));
}

// Numbers and completes the record as for SF, then works out the reference period of each of its
// 28 tax rows and the final balance here, with no outside calculation.
void cFnzDEL::QuadroSFA(Record& r) {
    ImpostaIntero(r, "DURIENE", fnCercaLastSF(r));
    DatiFrontespizio(r, &kFrontespizioSFA, false);
    RiportaDatiDaRecM(r);
    double saldo = 0;
    for (int i = 1; i <= 28; ++i) {
        const std::string n = std::to_string(i);
        const std::string codice = importazione::Trim(Testo(r, "DURIE2TRIBUTO" + n));
        const long c = static_cast<long>(importazione::Val(codice));
        // Codes 6201 to 6212 carry the month in their last two digits, so 6203 gives 3. Codes 6231
        // to 6234 carry a quarter in the last digit, turned into its closing month, so 6232 gives
        // 3 x 2 = 6.
        if ((c >= 6201 && c <= 6212) || (c >= 6231 && c <= 6234)) {
            const long mese = c <= 6212 ? static_cast<long>(importazione::Val(importazione::Mid(codice, 3, 2)))
                                        : 3 * static_cast<long>(importazione::Val(importazione::Mid(codice, 4, 1)));
            ImpostaIntero(r, "DURIE2MESEV" + n, mese);
            Copia(r, "DURIE2ANNO" + n, "DURIE2ANNOV" + n);
        } else {
            // Other codes have no period to derive, so whatever the import left in the two fields
            // is emptied.
            Svuota(r, "DURIE2MESEV" + n);
            Svuota(r, "DURIE2ANNOV" + n);
        }
        // Only the debit amounts enter this balance, and every row counts, whatever its code.
        saldo += ValoreNumerico(r, "DURIE2IMPDEB" + n);
    }
    importazione::ScriviValore(r.Field("DURIESALFIN"), Valore(saldo));
}

// Also marks the stored frontispiece, through the `sfe` path. Row types, the two totals and the
// balance are then derived from the 22 rows.
void cFnzDEL::QuadroSFE(Record& r) {
    ImpostaIntero(r, "DURIENE", fnCercaLastSF(r));
    DatiFrontespizio(r, nullptr, true);
    RiportaDatiDaRecM(r);
    double debiti = 0, crediti = 0;
    for (int i = 1; i <= 22; ++i) {
        const std::string n = std::to_string(i);
        const double d = ValoreNumerico(r, "DUREP3IMPDEB" + n), c = ValoreNumerico(r, "DUREP3IMPCRE" + n);
        // A debit takes precedence when a row has both amounts. A row with neither keeps the type
        // it came with, yet both amounts always enter the totals.
        if (d > 0) Imposta(r, "DUREP3TIPO" + n, "D");
        else if (c > 0) Imposta(r, "DUREP3TIPO" + n, "C");
        debiti += d;
        crediti += c;
    }
    importazione::ScriviValore(r.Field("DUREP3TOTX"), Valore(debiti));
    importazione::ScriviValore(r.Field("DUREP3TOTY"), Valore(crediti));
    // Debits of 100 and credits of 30 give 70; the balance is negative when credits exceed debits.
    importazione::ScriviValore(r.Field("DURIESALFIN"), Valore(debiti - crediti));
}

// Keeps in DUANAEREAA and DUANAEREMM the earliest period met, comparing it with DUANANNOIMP and
// DUANMESEIMP. A record without DUANACODIDENTIF is left alone.
void cFnzDEL::QuadroFD(Record& r) {
    try {
        if (Vuoto(r, "DUANACODIDENTIF")) return;
        if (Vuoto(r, "DUANAFLAGVER")) Imposta(r, "DUANAFLAGVER", "X");
        auto prendi = [&] {
            Copia(r, "DUANANNOIMP", "DUANAEREAA");
            Copia(r, "DUANMESEIMP", "DUANAEREMM");
        };
        // An incomplete period cannot be compared, so year and month are replaced together.
        if (Vuoto(r, "DUANAEREAA") || Vuoto(r, "DUANAEREMM")) {
            prendi();
        } else if (ValoreNumerico(r, "DUANAEREAA") > ValoreNumerico(r, "DUANANNOIMP")) {
            // An earlier year brings its own month along: 1/2011 against 12/2010 becomes 12/2010,
            // although 12 is the greater month.
            prendi();
        } else if (ValoreNumerico(r, "DUANAEREAA") == ValoreNumerico(r, "DUANANNOIMP") &&
                   ValoreNumerico(r, "DUANAEREMM") > ValoreNumerico(r, "DUANMESEIMP")) {
            Copia(r, "DUANMESEIMP", "DUANAEREMM");
        }
    } catch (...) {
        // the record stays as far as it got
    }
}

// Works in three stages: find or create the bank's code, copy the account into the stored
// frontispiece, then link the frontispiece to a filed account. A new bank stays in the table even
// when the later stages stop for want of a frontispiece or because it already has an account.
void cFnzDEL::Banche(Record& r) {
    const Contesto ctx(Telematico());
    for (const char* c : {"UNITCCTIPOREC", "UNITCCPROGRESS", "UNITCCCODUNICA"}) Svuota(r, c);
    // One of the two codes is enough to go on; only when both are empty is there no bank to look
    // for.
    if (Vuoto(r, "UNITCCCODABI") && Vuoto(r, "UNITCCCODCAB")) return;
    const Valore abi = r.Field("UNITCCCODABI").Value(), cab = r.Field("UNITCCCODCAB").Value();

    // 2. The bank code; an empty name when the bank table cannot be had.
    long codiceBanca = 0;
    std::string nomeBanca;
    {
        FileIsam banche;
        banche.Open(FileSottoRadice(kTabellaBanche), 3, 1, 1);
        if (banche.Handle() > 0) {
            std::shared_ptr<Record> b = RecordPrimoSet(kLayoutBanche);
            // This key finds a bank by its ABI and CAB pair; key 0, used further down, orders the
            // table by bank code.
            banche.SetKey(1);
            b->Attach(banche);
            b->Clear();
            importazione::ScriviValore(b->Field("TBCOAZ"), abi);
            importazione::ScriviValore(b->Field("TBCODIPE"), cab);
            if (b->Reposition(false) == 0) {
                codiceBanca = static_cast<long>(b->Field("TBCODE").Intero());
                nomeBanca = Testo(*b, "TBNOME");
            } else {
                b->SetKey(0);
                b->Clear();
                // The new code is one past the highest in use: after 41 comes 42, and an empty
                // table starts at 1. Gaps left below are not reused.
                codiceBanca = b->MoveLast() == 0 ? static_cast<long>(b->Field("TBCODE").Intero()) + 1 : 1;
                if (codiceBanca > std::numeric_limits<int16_t>::max()) {
                    // the bank code is a 2-byte number: no new bank, nothing else changes
                    fnSegnalaErrore(6, "Overflow", importazione::StileCritico, "cFnzDEL::Banche",
                                    "Tabella banche piena: la banca " + Testo(r, "UNITCCCODABI") + "/" +
                                        Testo(r, "UNITCCCODCAB") + " non può essere codificata");
                    return;
                }
                b->Clear();
                ImpostaIntero(*b, "TBCODE", codiceBanca);
                importazione::ScriviValore(b->Field("TBCOAZ"), abi);
                importazione::ScriviValore(b->Field("TBCODIPE"), cab);
                FileIsam nomi;
                nomi.Open(FileSottoRadice(kTabellaAbiCab), 1, 1);
                // The names are optional: without this archive, or without the ABI in it, the bank
                // is still saved, just unnamed. The branch is looked up only once its ABI has been
                // found.
                if (nomi.Handle() > 0) {
                    std::shared_ptr<Record> n1 = RecordPrimoSet(kLayoutAbi);
                    n1->Attach(nomi);
                    n1->Clear();
                    Imposta(*n1, "UNIIM1TR", "1");
                    importazione::ScriviValore(n1->Field("UNIIM1ABI"), abi);
                    Svuota(*n1, "UNIIM1CAB");
                    if (n1->Reposition(false) == 0) {
                        Imposta(*b, "TBNOME", Testo(*n1, "UNIIM1DEN1") + " " + Testo(*n1, "UNIIM1DEN2"));
                        std::shared_ptr<Record> n2 = RecordPrimoSet(kLayoutCab);
                        n2->Attach(nomi);
                        n2->Clear();
                        Imposta(*n2, "UNIIM2TR", "2");
                        importazione::ScriviValore(n2->Field("UNIIM2ABI"), abi);
                        importazione::ScriviValore(n2->Field("UNIIM2CAB"), cab);
                        if (n2->Reposition(false) == 0) Imposta(*b, "TBDIPE", Testo(*n2, "UNIIM2DENOM"));
                    }
                }
                b->Save(0);
                nomeBanca = Testo(*b, "TBNOME");
            }
        }
    }

    // 3. The declarant's stored frontispiece.
    RitornoProprio rit(kDizionario, ctx.CodiceFiscale());
    if (!rit.Trovato()) return;
    PrimoArchivioAperto fd(rit.Quadro(kQuadroFrontespizio));
    if (!fd.Aperto() || fd->Stato() != ArchivioQuadro::StatoCorrente) return;
    Record& f = *fd->Record();

    const bool alternativo = importazione::Trim(Testo(r, "UNITCCTPTRRIBA")) == kContoAlternativo;
    bool senzaConto = true;
    for (const char* c : {"DUANBPAESE", "DUANBDIGIT", "DUANCIN", "DUANAABI2", "DUANACAB2", "DUCCNUMERO"})
        senzaConto = senzaConto && Vuoto(f, c);
    // Goes on for an alternative account when DUANCOIBAC is free, or for either kind when all six
    // account fields are empty. A single filled field is enough to keep an ordinary import from
    // overwriting the stored account.
    if (!((alternativo && Vuoto(f, "DUANCOIBAC")) || senzaConto)) return;

    // 5. The imported account becomes the frontispiece's own.
    if (!alternativo) {
        // Copies from the imported record into the stored frontispiece, source first; Copia, used
        // below, works between two fields of one record.
        auto copia = [&](const char* da, const char* a) { importazione::ScriviValore(f.Field(a), r.Field(da).Value()); };
        copia("UNITCCCODPAESE", "DUANBPAESE");
        copia("UNITCCCHECKDIGI", "DUANBDIGIT");
        copia("UNITCCCODCIN", "DUANCIN");
        copia("UNITCCCODABI", "DUANAABI2");
        copia("UNITCCCODCAB", "DUANACAB2");
        copia("UNITCCCONTOCORR", "DUCCNUMERO");
        // Set only when country and check digit are both present.
        if (!Vuoto(f, "DUANBPAESE") && !Vuoto(f, "DUANBDIGIT")) Imposta(f, "DUANRIPCC", "2");
        // Code and name are written as a pair, so a bank already chosen on the frontispiece keeps
        // its own name.
        if (Vuoto(f, "DUANACODBANCA")) {
            ImpostaIntero(f, "DUANACODBANCA", codiceBanca);
            Imposta(f, "DUANABANCA", nomeBanca);
        }
        // ABI and CAB are filled one by one, each only where empty, from the values just copied.
        if (Vuoto(f, "DUANAABI")) Copia(f, "DUANAABI2", "DUANAABI");
        if (Vuoto(f, "DUANACAB")) Copia(f, "DUANACAB2", "DUANACAB");
    }

    // 6. - 7. The account filed in the current-account archive, unless an equal one is there.
    const char* destinazione = alternativo ? "DUANCOIBAC" : "DUANBCOD";
    std::shared_ptr<Oggetto> conto = suite::CreaOggetto(kProgIdConti);
    Membro(conto, "OpenArchivio", T::Metodo, {Variante(3), Variante(2), Variante(0)});
    // If the account archive cannot be opened only the link is skipped; the fields copied above
    // are still saved at the end.
    if (!Membro(conto, "IsArchivioClosed", T::Leggi).Booleano()) {
        const long ditta = ctx.CodiceDitta();
        Membro(conto, "SetDefault", T::Metodo, {Variante(true)});
        const Variante tipo = Membro(conto, "TipoRecord", T::Leggi);
        const Variante prossimo = Membro(conto, "GetNextProgressivo_N", T::Metodo, {Variante(static_cast<int>(ditta))});
        // The new account gets its progressive number before the search, because the search uses
        // that number to tell the new account from the stored ones.
        Membro(conto, "SetKey0_N", T::Metodo, {tipo, Variante(static_cast<int>(ditta)), prossimo, Variante(false)});
        Membro(conto, "FldCodicePaese", T::Scrivi, {Variante(Testo(r, "UNITCCCODPAESE"))});
        Membro(conto, "FldCodiceCheckDigit", T::Scrivi, {Variante(Testo(r, "UNITCCCHECKDIGI"))});
        Membro(conto, "FldCodiceCIN", T::Scrivi, {Variante(Testo(r, "UNITCCCODCIN"))});
        Membro(conto, "FldCodiceBanca", T::Scrivi, {Variante(static_cast<int>(codiceBanca))});
        Membro(conto, "FldContoCorrente", T::Scrivi, {Variante(Testo(r, "UNITCCCONTOCORR"))});
        Membro(conto, "DatiCompleti", T::Metodo, {Variante(2)});
        const int16_t esistente = fnCercaContoEsistente(conto);
        // An equal stored account is linked by its number and nothing is filed. Otherwise the new
        // one is saved if IsValid returns 0, and its own number replaces the 0 written here; if it
        // is not valid, the link is emptied.
        ImpostaIntero(f, destinazione, esistente);
        if (esistente == 0 && Membro(conto, "IsValid", T::Metodo, {Variante(0)}).Long() == 0) {
            Membro(conto, "Save", T::Metodo);
            ImpostaIntero(f, destinazione, Membro(conto, "FldProgressivo", T::Leggi).Long());
        } else if (esistente == 0) {
            Svuota(f, destinazione);
        }
        Membro(conto, "CloseArchivio", T::Metodo);
    }
    fd->Scrivi();
}

// Returns the progressive number of the first stored account of the company equal to `nuovo`, or
// 0. It searches through a second object, so the account being prepared keeps its state. A failed
// search also gives 0, and the caller then treats the account as new. `nuovo` must already have
// its fields and number set.
int16_t cFnzDEL::fnCercaContoEsistente(const std::shared_ptr<Oggetto>& nuovo) {
    int16_t trovato = 0;
    try {
        const long ditta = Contesto(Telematico()).CodiceDitta();
        std::shared_ptr<Oggetto> elenco = suite::CreaOggetto(kProgIdConti);
        if (auto p = Membro(elenco, "Progress", T::Leggi); p.EOggetto() && p.Riferimento())
            Membro(p.Riferimento(), "Enabled", T::Scrivi, {Variante(false)});
        Membro(elenco, "OpenArchivio", T::Metodo, {Variante(1), Variante(1), Variante(0)});
        if (Membro(elenco, "IsArchivioClosed", T::Leggi).Booleano()) return 0;
        const Variante tipo = Membro(elenco, "TipoRecord", T::Leggi);
        Membro(elenco, "SetKey0_N", T::Metodo, {tipo, Variante(static_cast<int>(ditta)), Variante(std::string()), Variante(false)});
        // The two keys bound the list to one record type and company: from an empty progressive
        // number up to the largest 32-bit one.
        Membro(elenco, "SetKey0_N", T::Metodo, {tipo, Variante(static_cast<int>(ditta)), Variante(2147483647), Variante(true)});
        if (Membro(elenco, "Load", T::Metodo, {Variante::Mancante(), Variante(true)}).Long() == 0) {
            auto testo = [](const std::shared_ptr<Oggetto>& o, const char* m) { return Membro(o, m, T::Leggi).Testo(); };
            const long n = Membro(elenco, "Items", T::Leggi).Long();
            // Writing Item makes that entry the current one, which the field reads below refer to;
            // entries count from 1 and the first match ends the loop.
            for (long i = 1; i <= n && trovato == 0; ++i) {
                Membro(elenco, "Item", T::Scrivi, {Variante(static_cast<int>(i))});
                Membro(elenco, "DatiCompleti", T::Metodo, {Variante(2)});
                // Fields are compared as text. ABI, CAB, account number and IBAN must all agree,
                // while the progressive number must differ, so that the new account cannot match
                // itself.
                if (testo(elenco, "FldCodiceABI") == testo(nuovo, "FldCodiceABI") &&
                    testo(elenco, "FldCodiceCAB") == testo(nuovo, "FldCodiceCAB") &&
                    testo(elenco, "FldProgressivo") != testo(nuovo, "FldProgressivo") &&
                    testo(elenco, "FldContoCorrente") == testo(nuovo, "FldContoCorrente") &&
                    testo(elenco, "GetIBAN") == testo(nuovo, "GetIBAN"))
                    trovato = static_cast<int16_t>(Membro(elenco, "FldProgressivo", T::Leggi).Long());
            }
        }
        Membro(elenco, "CloseArchivio", T::Metodo);
    } catch (...) {
        // what was found so far
    }
    return trovato;
}
