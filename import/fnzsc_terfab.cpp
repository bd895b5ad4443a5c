// The land, building and lease-contract rows of the three returns (handed to the land and
// buildings procedures with the model index of the method's name), quadri RE and RQ of the
// partnership and non-commercial returns, quadro IQ of the non-commercial return and quadri RM,
// RK and AC of the partnership return.
#include <string>

#include "import/fnzsc.h"
#include "import/fnzsc_ritorno.h"
#include "import/modimpte.h"
#include "import/modterfab.h"
#include "import/routine_interno.h"
#include "import/terreni_fabbricati_import.h"
#include "tables/attivita/attivita.h"
#include "records/records.h"
#include "ret/archivi_quadro.h"

using namespace fnzsc;

// Builds one entry of the table: the body `corpo` stored under the name `nome`, skipped when the
// record pointer is empty. The caller must have a table `t` and a type alias `C` in scope. The
// lambda captures nothing, so a body can use just `o`, `r` and what is visible without capture.
// The bodies registered below rework the record in place, and a few also consult other archives.
#define METODO(nome, corpo) \
    t.PostImportazione<C>(nome, [](C& o, std::shared_ptr<Record>& r) { if (r) corpo; })

// The land and buildings names are built from `sigla` ("USP" gives "QuadroRAUSP" and
// "QuadroRBUSP"), while the contracts entry is registered under `contratti` as received, its index
// still coming from "ContrattiRB" plus `sigla`. The lambdas keep the indexes by value because they
// outlive this call.
void cFnzSC::RegistraTerreniFabbricati(TabellaPostImportazione& t, const char* sigla, const char* contratti) {
    const std::string s(sigla);
    const std::string ra = "QuadroRA" + s, rb = "QuadroRB" + s;
    // the model index comes from the method's name alone: worked out once, not at every row
    const int terreni = importazione::fnIndiceModelloTerFab(ra), fabbricati = importazione::fnIndiceModelloTerFab(rb),
              contrattiRB = importazione::fnIndiceModelloTerFab("ContrattiRB" + s);
    t.PostImportazione<cFnzSC>(ra, [terreni](cFnzSC&, std::shared_ptr<Record>& r) {
        if (r) ModTerFab::sbImportaTerreniRA(terreni, *r);
    });
    t.PostImportazione<cFnzSC>(rb, [fabbricati](cFnzSC&, std::shared_ptr<Record>& r) {
        if (r) ModTerFab::sbImportaFabbricatiRB(fabbricati, *r);
    });
    t.PostImportazione<cFnzSC>(contratti, [contrattiRB](cFnzSC&, std::shared_ptr<Record>& r) {
        if (r) ModTerFab::sbImportaContrattiRB(contrattiRB, *r);
    });
}

namespace {

// The field names and the quadro key that differ between the two returns, so that CompletaRE can
// serve both.
struct QuadroRE {
    const char* codici[2];
    // When true, a one-digit code gets a blank in front: "3" is stored as " 3", while "12" stays
    // as it is.
    bool allarga;
    const char *attivita, *studio, *descrizione, *annoStudio, *flag, *chiave;
};
constexpr QuadroRE kREUSP = {{"QCCAUESC2", "QCCAUESC3"}, false, "QCCOATTN", "QCCODSTUDIO", "QCDESATT",
                             "QCANNOSTUD", "QCPIUSTUDI", "750_RE"};
constexpr QuadroRE kREENC = {{"QEPARSTUDI2", "QEPARSTUDI3"}, true, "QECODATT", "QECODSTUDIO", "QEDESCATT",
                             "QEANNOSTU", "QEBCISONOSTUDI", "760B_RE"};

// 1.-2. The code fields as their plain number, then the activity and study data of the tables.
void CompletaRE(Record& r, const QuadroRE& q, int anno) {
    for (const char* c : q.codici) {
        if (Vuoto(r, c)) continue;
        std::string n = importazione::TestoNumero(Testo(r, c), false);
        if (q.allarga && n.size() == 1) n = " " + n;
        r.Field(c).SetRawValue(n);
    }
    int16_t ripristina = 0;
    attivita::fnCompletaAttivitaStudio(Testo(r, q.attivita), r, q.flag, q.attivita, "", static_cast<int16_t>(anno),
                                       q.chiave, q.studio, q.descrizione, q.annoStudio, ripristina);
}

// The reference to an array of exactly four names makes a list of another length fail to compile.
// Values already in the fields are overwritten: 10 in the first three, 5 in the last.
void ImpostaAliquote(Record& r, const char* const (&campi)[4]) {
    for (int i = 0; i < 4; ++i) ImpostaIntero(r, campi[i], i < 3 ? 10 : 5);
}

}  // namespace

// The imported record is completed first, so those values remain even when a later step returns
// early or throws. On every way out `rit` goes out of scope, which ends its time as the current
// return.
void cFnzUSP::QuadroRE(Record& r) {
    try {
        const Contesto c = Ctx();
        CompletaRE(r, kREUSP, c.AnnoFile());
        // 3. The declarant's record in the quadro's second archive.
        RitornoProprio rit("750.dic", c.CodiceFiscale());
        if (!rit.Trovato()) return;
        DescrittoreQuadro* q = rit.Quadro("750_RE");
        ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
        if (!a0 || !a0->Apri(3, 1, 1, 1)) return;
        ArchivioQuadro* a1 = q->Archivi().Item(1);
        if (!a1) return;
        a1->Impostazione = 1;
        if (a1->Apri(3, 1, 1, 1)) {
            // A record is created only when the opened archive is in neither of these states; one
            // that is already current is left untouched.
            if (a1->Stato() != ArchivioQuadro::StatoCorrente && a1->Stato() != ArchivioQuadro::StatoChiusa) {
                a1->NuovoRecord();
                a1->Scrivi();
            }
            a1->Chiudi();
        }
    } catch (...) {
        // the method's own handler: it ends without a message, what it changed stays
    }
}

void cFnzUSP::QuadroRQ1(Record& r) {
    static const char* const k[4] = {"QRYALIQ1", "QRYALIQ2", "QRYALIQ3", "QRYALIQ4"};
    ImpostaAliquote(r, k);
}

void cFnzUSP::sbQuadroRM_USP(Record& r) {
    if (!Testo(r, "QITIPORE11").empty()) Imposta(r, "QRMINSMAN1", "X");
    if (!Testo(r, "QITIPORE12").empty()) Imposta(r, "QRMINSMAN2", "X");
}

void cFnzUSP::QuadroRK(Record& r) {
    if (Testo(r, "QMOCCU") == "1") Imposta(r, "QMOCCU", "X");
}

// Looks in the stored section 1 rows of the same tax code for one with the same QAC1CFPERC and, if
// found, lays it over the imported record. Without a match, or when the file does not open, the
// imported record stays as it came.
void cFnzUSP::sbQuadroAC1(Record& r) {
    FileIsam file;
    Pds pds;
    std::shared_ptr<Record> riga;
    try {
        file.Open(FileSottoRadice("\\red5\\QAC"), 1, 1);
        if (file.Handle() > 0 && pds.Load("RD5QAC01")) {
            riga = pds.Record(0);
            riga->Attach(file);
            riga->Clear();
            Imposta(*riga, "QQTR", "A");
            CopiaTra(r, *riga, "QQCOFI");
            Imposta(*riga, "QATRSEZ", "1");
            // Zero in both numbers places Requery at the start of the key's rows, so that MoveNext
            // meets them all.
            ImpostaIntero(*riga, "QUNUQUA", 0);
            ImpostaIntero(*riga, "QACNUMELXSEZ", 0);
            int stato = riga->Requery();
            while (stato == 0) {
                // Rows come in key order: the first with another type, tax code or section ends
                // the search.
                if (Testo(*riga, "QQTR") != "A" || riga->Field("QQCOFI").RawValue() != r.Field("QQCOFI").RawValue() ||
                    Testo(*riga, "QATRSEZ") != "1")
                    break;
                if (riga->Field("QAC1CFPERC").RawValue() == r.Field("QAC1CFPERC").RawValue()) {
                    // The whole buffer is replaced, key and numbers included, so nothing imported
                    // in this row survives.
                    r.setBuffer(riga->buffer());
                    break;
                }
                stato = riga->MoveNext();
            }
        }
    } catch (...) {
        // the method's own handler: no message; the file is closed below
    }
    // Released before the file it is attached to is closed; being outside the try, both steps also
    // run after an error.
    riga.reset();
    if (file.Handle() >= 0) file.Close();
}

void cFnzENC::QuadroREENC(Record& r) { CompletaRE(r, kREENC, Ctx().AnnoFile()); }

void cFnzENC::QuadroRQENC(Record& r) {
    static const char* const k[4] = {"QRQBALIQ7", "QRQBALIQ8", "QRQBALIQ9", "QRQBALIQ10"};
    ImpostaAliquote(r, k);
}

void cFnzENC::QuadroIQENC(Record& r) {
    bool vuoti = true;
    // Tests suffixes 7 to `ultimo` except 12: with 19 that is 7-11 and 13-19, twelve fields. It
    // can only turn `vuoti` false, so the three calls add up and one filled field anywhere gives
    // "1".
    auto prova = [&](const char* prefisso, int ultimo) {
        for (int i = 7; i <= ultimo; ++i)
            if (i != 12 && !Vuoto(r, prefisso + std::to_string(i))) vuoti = false;
    };
    prova("QRQBVALCONT", 20);
    prova("QRQBVARPOS", 20);
    prova("QRQBVARNEG", 19);
    Imposta(r, "QRQBTIPOCONTRIB", vuoti ? "2" : "1");
}

namespace {
// Suffixes are plain numbers without padding, from prefix + "1" to prefix + `ultimo`.
void ZeriIniziali(Record& r, const std::string& prefisso, int ultimo) {
    for (int i = 1; i <= ultimo; ++i) ModImpTe::sbZeroInizialeCampo(r, prefisso + std::to_string(i));
}
}  // namespace

void cFnzENC::QuadroIQPReg1ENC(Record& r) { ZeriIniziali(r, "IQP2CODREG5_", 11); }

void cFnzENC::QuadroIQPReg2ENC(Record& r) {
    ZeriIniziali(r, "IQP2CODREG6_", 24);
    // The S1 and S2 suffixes are not numbers, so the loop cannot reach them.
    ModImpTe::sbZeroInizialeCampo(r, "IQP2CODREG6_S1");
    ModImpTe::sbZeroInizialeCampo(r, "IQP2CODREG6_S2");
}

void cFnzENC::QuadroIQPReg3ENC(Record& r) {
    ZeriIniziali(r, "IQP3CODREG7_", 11);
    ZeriIniziali(r, "IQP2CODREG8_", 6);
}

void cFnzUSP::RegistraQuadriUSP(TabellaPostImportazione& t) {
    using C = cFnzUSP;
    METODO("QuadroRE", o.QuadroRE(*r));
    METODO("QuadroRQ1", o.QuadroRQ1(*r));
    // Has no method of its own: the mark is set directly in the handler.
    METODO("QuadroRQ3_MAN", Imposta(*r, "QRY32INS", "X"));
    METODO("sbQuadroRM_USP", o.sbQuadroRM_USP(*r));
    METODO("QuadroRK", o.QuadroRK(*r));
    METODO("sbQuadroAC1", o.sbQuadroAC1(*r));
}

void cFnzENC::RegistraQuadriENC(TabellaPostImportazione& t) {
    using C = cFnzENC;
    METODO("QuadroREENC", o.QuadroREENC(*r));
    METODO("QuadroRQENC", o.QuadroRQENC(*r));
    METODO("QuadroIQENC", o.QuadroIQENC(*r));
    METODO("QuadroIQPReg1ENC", o.QuadroIQPReg1ENC(*r));
    METODO("QuadroIQPReg2ENC", o.QuadroIQPReg2ENC(*r));
    METODO("QuadroIQPReg3ENC", o.QuadroIQPReg3ENC(*r));
}
