// Quadri RT (capital gains) and RU (tax credits) of the three returns: codes of the file turned
// into the return's, option flags defaulted, F24 flags set, the next RU module number.
#include <cctype>
#include <string>
#include <vector>

#include "import/fnzsc.h"
#include "import/oneri_interno.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "services/messaggi.h"

using namespace fnzsc;

namespace {

// The file's codes of a section I row and the codes the return stores for them.
void CodiceSezioneI(Record& r, std::string_view campo) {
    if (UgualeNumero(r, campo, 14))
        ImpostaIntero(r, campo, 2);
    else if (UgualeNumero(r, campo, 16))
        ImpostaIntero(r, campo, 3);
}

void FlagPredefinito(Record& r, std::string_view campo) {
    if (Vuoto(r, campo)) Imposta(r, campo, "N");
}

bool Uguali(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The box of the methods that trap their own errors.
void MostraErrore(const std::string& nomeMetodo) {
    suite::MostraMessaggio("Errore: " + nomeMetodo, suite::Pulsanti::OK, suite::Icona::Critico);
}

}  // namespace

void cFnzSC::RT1(Record& r, const std::string& nomeMetodo) {
    try {
        CodiceSezioneI(r, "QT1_X02_Y01");
        CodiceSezioneI(r, "QT1_X02_Y02");
    } catch (const Errore&) {
        MostraErrore(nomeMetodo);
    }
}

void cFnzSC::RT2(Record& r, const std::string& nomeMetodo, bool conMessaggio) {
    try {
        FlagPredefinito(r, "QTFLAGRT2");
        FlagPredefinito(r, "QTCOSRID2B");
        if (UgualeNumero(r, "QTCOSAFF2B", 3)) Imposta(r, "QTCOSAFF2B", "S");
        FlagPredefinito(r, "QTFLAGRT22");
        // The copies test the flags as the defaults left them.
        if (Testo(r, "QTFLAGRT2") == "S") Copia(r, "QTRT2", "QTRT2B");
        if (Testo(r, "QTCOSRID2B") == "S") Copia(r, "QT22C32B", "QTPALTVAL2B");
        if (Testo(r, "QTFLAGRT22") == "S") Copia(r, "QTRT22C", "QTRT22B");
    } catch (const Errore&) {
        if (!conMessaggio) throw;
        MostraErrore(nomeMetodo);
    }
}

void cFnzSC::RT3(Record& r, bool partnership) {
    FlagPredefinito(r, "QTFLAGRT12");
    // The 40% share mark is one blank, not an empty field, when the rate is another.
    if (partnership) r.Field("QTPART40").SetRawValue(Testo(r, "QTALIQUOTA") == "1" ? "X" : " ");
    if (Testo(r, "QTFLAGRT12") == "S") Copia(r, "QTRT12C", "QTRT12B");
}

namespace {

// The F24 flags of an RU row record, each name keeping its place in the layout it was found in:
// the map hands every RU row record of a run in one of a few layouts.
using CampiF24 = std::vector<ModImpTeOneri::CampoNoto>;

// "X" in each of the flags, in their order.
void SegnaF24(Record& r, CampiF24& campi) {
    for (auto& c : campi) importazione::ScriviTesto(c(r), "X");
}

constexpr const char* kF24RU1[] = {"RU1F24P1", "RU1F24P2", "RU1F24P3", "RU1F24P4",  "RU1F24P5",  "RU1F24P6",
                                   "RU1F24P7", "RU1F24P8", "RU1F24P9", "RU1F24P10", "RU1F24P11", "RU1F24P12"};
constexpr const char* kF24RU2[] = {"RU2F24P1",  "RU2F24P2",  "RU3F24P1",  "RU3F24P2",  "RU5F24P1",  "RU5F24P2",
                                   "RU5F24P3",  "RU5F24P4",  "RU5F24P5",  "RU5F24P6",  "RU5F24P7",  "RU5F24P8",
                                   "RU5F24P9",  "RU5F24P10", "RU5F24P11", "RU5F24P12", "RU5F24P13", "RU5F24P14",
                                   "RU5F24P15", "RU5F24P16"};

}  // namespace

void cFnzSC::RU1(Record& r) {
    thread_local CampiF24 campi(std::begin(kF24RU1), std::end(kF24RU1));
    SegnaF24(r, campi);
}

void cFnzSC::RU2(Record& r) {
    Imposta(r, "RUQSTAMP", "N");
    Imposta(r, "RUCALMAN", "N");
    Imposta(r, "RUCOMPAUTO", "A");
    thread_local CampiF24 campi(std::begin(kF24RU2), std::end(kF24RU2));
    SegnaF24(r, campi);
}

namespace {

// The key of an RU row: kind, tax code and section.
const char* const kChiaveRigaRU[] = {"QQTR", "QQCOFI", "QRTRSEZ"};

// The scratch record of an RU row in the loaded descriptor set `set` (a missing set is an
// error), its layout selected by its name when the set has it, else by its number; on the same
// file as the imported record, cleared, with the imported record's key.
std::shared_ptr<Record> RecordRigaRU(Record& oRec, int set, int layout, std::string_view nomeLayout) {
    auto& s = ModContr::Stato();
    if (set < 1 || static_cast<size_t>(set) >= s.DescrittoriCaricati.size() || !s.DescrittoriCaricati[set])
        throw Errore(9, "Indice non compreso nell'intervallo");
    Pds& pds = *s.DescrittoriCaricati[set];
    for (const auto& l : pds.Descrizione().layout)
        if (Uguali(l.nome, nomeLayout)) layout = l.numero;
    std::shared_ptr<Record> r = pds.Record(layout);
    if (!r->Layout()) throw Errore(9, "Indice non compreso nell'intervallo");
    r->fdArchivio(oRec.fdArchivio());
    r->Clear();
    for (const char* c : kChiaveRigaRU) CopiaTra(oRec, *r, c);
    return r;
}

}  // namespace

void cFnzSC::EliminaRigheRU(Record& oRec, int set, int layout, std::string_view nomeLayout) {
    std::shared_ptr<Record> r = RecordRigaRU(oRec, set, layout, nomeLayout);
    // The key's records from its smallest module number on, while the key stays the same.
    std::vector<std::string> eliminati;
    ImpostaIntero(*r, "QUNUQUA", 0);
    for (int st = r->Requery(); st == 0; st = r->MoveNext()) {
        bool stessa = true;
        for (const char* c : kChiaveRigaRU) stessa = stessa && r->Field(c).RawValue() == oRec.Field(c).RawValue();
        if (!stessa) break;
        eliminati.push_back(r->buffer());
    }
    for (const std::string& b : eliminati) {
        r->setBuffer(b);
        if (r->Delete() != 0) throw Errore(r->Iserrno(), isam::DescrizioneErrore(r->Iserrno()));
    }
}

int16_t cFnzSC::CercaLastRU(Record& oRec, int set, int layout, std::string_view nomeLayout) {
    constexpr long long kModuloMassimo = 32767;
    std::shared_ptr<Record> r = RecordRigaRU(oRec, set, layout, nomeLayout);
    // The last record of the key: the first record past the key's highest module number, one
    // step back (or the file's last).
    ImpostaIntero(*r, "QUNUQUA", kModuloMassimo);
    int stato = r->Requery();
    stato = stato == 0 ? r->MovePrevious() : r->MoveLast();
    // 4. The same key read back gives its module number + 1.
    if (stato == 0) {
        bool stessa = true;
        for (const char* c : kChiaveRigaRU) stessa = stessa && Testo(*r, c) == Testo(oRec, c);
        if (stessa) return static_cast<int16_t>(r->Field("QUNUQUA").Intero() + 1);
    }
    return 1;
}
