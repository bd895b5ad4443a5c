// The redetermination record: the tax list of the model, the declarant code, the key, the read
// and the recomputation that follows it.
#include <cctype>
#include <string>

#include "base/errore.h"
#include "com/stato_record.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"
#include "ridacc.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"

namespace ridacc {

namespace {

// The tax names of the four models, by tax index from 1.
const char* const kImposte740[] = {"IRPEF",
                                   "Cedolare secca",
                                   "IRAP",
                                   "Redditi da imprese estere partecipate sez. VIII del quadro RM",
                                   "IVIE",
                                   "IVAFE",
                                   "Tassa etica",
                                   "Regime di vantaggio o forfetari (LM)"};
// The index of a tax depends on the model: "Tassa etica" is 2 here, 7 in the 740 and 4 in both 760
// lists.
const char* const kImposte750[] = {"IRAP", "Tassa etica"};
// These spellings also stand in the imposta column of kRighe, so a name changed here has to change
// there too.
const char* const kImposte760[] = {"Ires",
                                   "IRAP",
                                   "Redditi da imprese estere partecipate sez. II del quadro RM",
                                   "Tassa etica",
                                   "Addizionale Ires banche",
                                   "Addizionale Ires settore idrocarburi",
                                   "Maggiorazione Ires"};
const char* const kImposte760B[] = {"Ires", "IRAP", "Redditi da imprese estere partecipate sez. II del quadro RM",
                                    "Tassa etica", "Maggiorazione Ires"};

template <size_t N>
void Riempi(const char* const (&nomi)[N]) {
    // The arrays count from 0 and the tax indexes from 1, so nomi[0] goes to m_sImposte[1] and
    // entry 0 is left empty.
    for (size_t i = 0; i < N; ++i) m_sImposte[i + 1] = nomi[i];
}

// The declarant's record of the first archive of a quadro; the integer value of `campo` when it
// is read, else 0.
std::int16_t CodiceDaQuadro(DescrittoreQuadro* q, const char* campo) {
    if (!q) return 0;
    RegistroQuadro* reg = q->Reg(0);
    // A failed open returns at once; Chiudi below is reached only after a successful one.
    if (!reg || !reg->Apri(1, 1, 1, 1)) return 0;
    std::int16_t codice = 0;
    if (reg->State() == records::StatoFatto && !reg->Fine() && reg->Record()) {
        if (::Field* f = reg->Record()->Fields().Trova(campo)) codice = static_cast<std::int16_t>(f->Intero());
    }
    reg->Chiudi();
    return codice;
}

}  // namespace

// NomeCampo("RIDABILITA", 3) gives "RIDABILITA3". The fields of one tax share this numeric suffix,
// which is also the tax's position in m_sImposte.
std::string NomeCampo(std::string_view prefisso, int n) { return std::string(prefisso) + std::to_string(n); }

int IndiceDaCampo(std::string_view nome) {
    // Only the last character counts: "RIDIMPONIB3" gives 3 and "RIDECCCREDRK" gives 0. Results
    // run from 0 to 9, where 0 means no tax index. The cast keeps isdigit defined for characters
    // with a negative char value.
    if (nome.empty() || !std::isdigit(static_cast<unsigned char>(nome.back()))) return 0;
    return nome.back() - '0';
}

std::int16_t IndiceModello(Dichiarazione* d) { return fnIndiceModello(d); }

// A missing declaration, general record or D6TIPOCONS field counts as not consolidating; only the
// exact text "1" gives true.
bool fnConsolidante(Dichiarazione* d) {
    if (!d) return false;
    auto g = d->RecordGenerale();
    if (!g) return false;
    ::Field* f = g->Fields().Trova("D6TIPOCONS");
    return f && f->Testo() == "1";
}

void sbImpostaElencoImposte(Dichiarazione* d) {
    // Clearing comes first because the lists differ in length: going from the 740 to the 750 would
    // otherwise leave names 3 to 8 in place, and sbRicalcolaImposte would work on those taxes.
    for (auto& s : m_sImposte) s.clear();
    switch (IndiceModello(d)) {
        case 0: Riempi(kImposte740); break;
        case 1: Riempi(kImposte750); break;
        case 2: Riempi(kImposte760); break;
        case 3: Riempi(kImposte760B); break;
        // An unknown model leaves each name empty, so the recomputation skips every tax.
        default: break;
    }
}

void sbLeggiCodiceSoggetto(Dichiarazione* d) {
    m_nCodiceSoggetto = 0;
    if (!d) return;
    try {
        const std::int16_t k = IndiceModello(d);
        // Only models 0 and 3 have a source for the code; for the other two it stays at the 0 set
        // above.
        if (k == 0) m_nCodiceSoggetto = CodiceDaQuadro(d->QuadroGenerale(), "D4E4CODICECARIC");
        if (k == 3) m_nCodiceSoggetto = CodiceDaQuadro(d->TrovaQuadro("IR_FD"), "IRFDNATGIU");
    } catch (...) {
        // a quadro that cannot be read leaves the code at 0, as a missing record does
        m_nCodiceSoggetto = 0;
    }
}

void sbInizializzaRecordRid(Record& r, Dichiarazione* d) {
    r.Clear();
    r.Field("QQTR").SetValue("Z");
    r.Field("QQCOFI").SetValue(d ? d->Dichiarante().CodiceFiscale() : std::string());
    r.Field("QQTRSEZ").SetValue("A");
    r.Field("QUNUQUA").SetValue(static_cast<std::int16_t>(1));
    r.Field("QUCODIC").SetValue(static_cast<std::int32_t>(d ? d->Dichiarante().CodiceAzienda() : 0));
    // Reset last, after the key values are set, so that a record holding only its key does not
    // count as edited.
    r.setChanged(false);
}

// Returns true both for a record read and for a new one; statoFinestra is written only in the
// second case, so the caller's value survives a normal read. Not found and end of data return
// false without a message, other errors show their code first.
bool fnLeggiRecordRid(Record& r, Dichiarazione* d, int& statoFinestra) {
    const int stato = r.Leggi(true);
    if (stato < 0) {
        const int codice = r.Iserrno();
        if (codice != records::ErrNonTrovato && codice != records::ErrFineDati)
            suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(codice), suite::Pulsanti::OK);
        return false;
    }
    if (stato == 1) statoFinestra = stato_record::Inserimento;  // not found: a new record
    sbElaboraDopoLettura(r, d);
    r.setChanged(false);
    return true;
}

void sbElaboraDopoLettura(Record& r, Dichiarazione* d, const std::string& titolo) {
    // Copied before the recomputation, so that m_sBufferLetto holds the record as it was read and
    // not the recomputed figures.
    m_sBufferLetto = r.buffer();
    // An exception of the recomputation ends here as a message under `titolo`; control then goes
    // on to the reset of the changed mark.
    suite::ui::Frontiera(suite::ui::Avviso{titolo, suite::Icona::Esclamazione, suite::ui::Cattura::Eccezioni,
                                           suite::ui::TestoErroreSenzaNumero},
                         [&] { sbRicalcolaImposte(r, d); });
    r.setChanged(false);
}

void sbRicalcolaImposte(Record& r, Dichiarazione* d) {
    for (int n = 1; n <= NumeroImposte; ++n) {
        if (m_sImposte[static_cast<size_t>(n)].empty()) continue;
        // The amounts are loaded from the quadri before the advance is worked out from them. A tax
        // that is not ticked skips the load but still goes through fnRideterminaAcconto, which
        // clears its figures.
        if (!r.Field(NomeCampo("RIDABILITA", n)).IsEmpty()) sbCaricaImportiQuadri(n, r, d);
        fnRideterminaAcconto(n, r, d);
    }
}

}  // namespace ridacc
