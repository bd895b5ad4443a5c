// The frontispiece of the three returns: the general data prepared by the model's initialisation
// routine, and the transmission data with the intermediary looked up in the shared archive and
// the commitment-to-transmit record.
#include <string>
#include <vector>

#include "import/fnzsc.h"
#include "import/modimpte.h"
#include "import/stato.h"
#include "import/testo.h"
#include "records/records.h"
#include "services/servizisuite.h"

using namespace fnzsc;

namespace {

constexpr const char* kArchivioIntermediari = "\\base\\intermed";
// Intermediary kinds that are the declarant's own office (CAF of employees and of enterprises):
// the return counts as prepared by the declarant.
bool IntermediarioInterno(const std::string& tipo) { return tipo == "1" || tipo == "2"; }

}  // namespace

namespace fnzsc {

std::shared_ptr<Record> RecordPrimoSet(int layout) {
    auto& s = ModContr::Stato();
    if (s.DescrittoriCaricati.size() < 2 || !s.DescrittoriCaricati[1])
        throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    std::shared_ptr<Record> i = s.DescrittoriCaricati[1]->Record(layout);
    if (!i->Layout()) throw Errore(9, "Indice non compreso nell'intervallo");
    return i;
}

void RiportaIntermediario(Record& r, const CampiIntermediario& campi,
                          const std::function<std::shared_ptr<Record>()>& tracciato) {
    FileIsam file;
    file.Open(FileSottoRadice(kArchivioIntermediari), 1, 1, 0);
    if (file.Handle() <= 0) return;
    std::shared_ptr<Record> i = tracciato();
    i->Attach(file);
    i->Clear();
    Imposta(*i, "INTERTIPOREC", "A");
    ImpostaIntero(*i, "INTERNELEM", r.Field(campi.numero).Intero());
    if (i->Reposition(false) == 0) {
        Imposta(r, campi.codiceFiscale, Testo(*i, "INTERCODFIS"));
        if (IntermediarioInterno(Testo(*i, "INTERTIPINTER"))) {
            ImpostaIntero(r, campi.preparazione, 1);
            ImpostaIntero(r, campi.numero, 0);
            Svuota(r, campi.iscrizione);
            Svuota(r, campi.codiceFiscale);
        }
    }
    file.Close();
}

}  // namespace fnzsc

void cFnzSC::InizializzaFrontespizio(Record& r, bool modello750) {
    std::vector<char> b(r.buffer().begin(), r.buffer().end());
    b.push_back('\0');
    if (modello750)
        WsbInitFD_750(b.data(), 1);
    else
        WsbInitFD_760(b.data(), 1);
    r.setBuffer(std::string_view(b.data(), b.size() - 1));
}

void cFnzUSC::QuadroFD_BBUSC(Record& r) {
    // A company new to the archives takes a code of its own.
    ModImpTe::AssegnaCodiceDichiarante(r, "\\red6\\anag6", "D6CODICE");
    // 1. A consolidating company is the consolidated company's second kind.
    if (UgualeNumero(r, "D6TIPOCONS", 1)) Imposta(r, "D6TIPOCONS2", "2");
    // 2. A group that ceased with its option for quadro NI has the quadro.
    if (!Vuoto(r, "D6DTCESSGRUP") && !Vuoto(r, "D6FL760NI")) Imposta(r, "D6QUADRONI", "X");
    InizializzaFrontespizio(r, false);
}

void cFnzSC::FrontespizioIntermediario(Record& r, const Intermediario& m) {
    const Contesto c = Ctx();
    // 1. - 2. The intermediary of the shared archive, read with the first loaded set's layout.
    RiportaIntermediario(r, {"PRECODICEINTERM", "PRECODFISINT", "PREAPPCMB", "PRENISCRALBOCAF"},
                         [&] { return RecordPrimoSet(m.layout); });
    // 3. Who prepared the return, and the matching transmission flag.
    if (importazione::Trim(r.Field("PREAPPCMB").RawValue()) == "1") {
        r.Field("PRETELFLAG1").SetRawValue("X");
        r.Field("PRETELFLAG2").SetRawValue(" ");
    } else {
        r.Field("PREAPPCMB").SetRawValue("2");
        r.Field("PRETELFLAG1").SetRawValue(" ");
        r.Field("PRETELFLAG2").SetRawValue("X");
    }
    ModImpTe::sbScriviImpegnoTrasmissione(static_cast<long>(r.Field("PRECODICEINTERM").Intero()), c.AnnoFile(),
                                          m.procedura, c.CodiceFiscale(), Testo(r, "PREDATARICPRE"),
                                          Testo(r, "PREAPPCMB"), Testo(r, m.avviso),
                                          Testo(r, m.ricevuta));
}
