// Quadri NI and RI of the company return, first module only: the quadro NI mark in the company's
// anagraphic record, and the two groups of quadro RI amounts as rows of the RI file.
#include <string>
#include <vector>

#include "import/fnzsc.h"
#include "import/routine_interno.h"
#include "records/records.h"
#include "services/servizisuite.h"

using namespace fnzsc;

namespace {

constexpr const char* kAnagraficaSocieta = "/USR/RED6/ANAG6";
// The part of the anagraphic record the mark needs, laid in code.
struct CampoAnagrafico {
    const char* nome;
    int offset;
    int dimensione;
};
constexpr CampoAnagrafico kCampiNI[] = {
    {.nome = "D6TIRE", .offset = 0, .dimensione = 1},
    {.nome = "D6COFI", .offset = 1, .dimensione = 16},
    {.nome = "D6QUADRONI", .offset = 179, .dimensione = 1},  // "X": the return has quadro NI
};

constexpr const char* kFileRI = "\\red6\\qri";
constexpr const char* kDescrittoreRI = "RD6QRI03";

// The imported amounts of one group of quadro RI and the row's mark for it.
struct GruppoRI {
    const char* campi[4];
    const char* articolo;
};
constexpr GruppoRI kGruppiRI[] = {
    {.campi = {"QRI3RPART9", "QRI3RNART9", "QRI3IMPSART9", "QRI3RNNCART9"}, .articolo = "1"},
    {.campi = {"QRI3RPART13", "QRI3RNART13", "QRI3IMPSART13", "QRI3RNNCART13"}, .articolo = "2"},
};
constexpr const char* kImportiRiga[] = {"QRI3RISPOSMAT", "QRI3RISNEGMAT", "QRI3IMPSOST", "QRI3NONCOMP"};

}  // namespace

void cFnzUSC::sbQuadroNI(Record&) {
    const Contesto c = Ctx();
    if (c.Modulo() != 1) return;
    FileIsam file;
    file.Open(kAnagraficaSocieta, 3, 2);
    // A file that did not open has no record to mark.
    if (file.Handle() <= 0) return;
    Record r;
    for (const auto& f : kCampiNI) r.Fields().Add(f.nome, TipoTesto, f.offset, f.dimensione, f.dimensione, 0);
    r.Attach(file);
    Imposta(r, "D6TIRE", "A");
    Imposta(r, "D6COFI", c.CodiceFiscale());
    if (r.Reposition(false) == 0) {
        Imposta(r, "D6QUADRONI", "X");
        if (r.Save(importazione::ScritturaAggiornata) != 0) throw Errore(r.Iserrno(), "Impossibile scrivere l'anagrafica");
    }
    file.Close();
}

void cFnzUSC::QuadroRIUSC(Record& imp) {
    if (Ctx().Modulo() != 1) return;
    FileIsam file;
    file.Open(FileSottoRadice(kFileRI), 3, 1);
    if (file.Handle() <= 0) return;
    Pds pds;
    if (pds.Load(kDescrittoreRI)) {
        std::shared_ptr<Record> riga = pds.Record(0);
        riga->Attach(file);
        riga->Clear();
        CopiaTra(imp, *riga, "QQCOFI");
        CopiaTra(imp, *riga, "QRICODIC");
        Imposta(*riga, "QRI3DEF", FlagDefinitivo());
        Imposta(*riga, "QRI3QSTAM", "N");
        Imposta(*riga, "QRI3CALCMAN", "S");
        for (const auto& g : kGruppiRI) {
            bool qualcuno = false;
            for (const char* c : g.campi) qualcuno = qualcuno || !Vuoto(imp, c);
            if (!qualcuno) continue;
            for (int i = 0; i < 4; ++i)
                importazione::ScriviValore(riga->Field(kImportiRiga[i]), imp.Field(g.campi[i]).Value());
            Imposta(*riga, "QRI3ART_9_13", g.articolo);
            std::vector<char> b(riga->buffer().begin(), riga->buffer().end());
            b.push_back('\0');
            ImpostaIntero(*riga, "QUNUQUA", cerca_last(b.data(), riga->fdArchivio()));
            if (riga->Save(importazione::ScritturaAggiornata) != 0)
                throw Errore(riga->Iserrno(), "Impossibile scrivere la riga del quadro RI");
        }
    }
    file.Close();
}
