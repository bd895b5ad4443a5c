// The section-I panel's part in the deactivation of linked quadri and in the deletion of an
// element: its answer for one linked quadro, the question before a deletion that takes sections
// IV and IV-B with it, the follow-up after a deletion, and the deactivation for an element that a
// routine of the RU module changed by program.
//
// Every member here works on a descriptor set and records of its own (the original replaced the
// panel's and released them, leaving the panel shown without a record): the panel keeps its
// element, and the hidden instance oSezione1RU needs no InitUSC.
#include <initializer_list>

#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "com/registro.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali_ru150.h"
#include "ret/dichiarazione.h"
#include "services/kelrd6qrx02.h"
#include "services/messaggi.h"
#include "ucrusezione1.h"

namespace PANNELLI_NS {

namespace {


bool InElenco(const std::string& c, const char* elenco) {
    const std::string e = std::string("|") + elenco + "|";
    return e.find("|" + c + "|") != std::string::npos;
}

// The linked quadri by model kind and the credit codes that concern them; no codes: the
// capital-goods rule of quadri CC and VR.
struct QuadroCollegato {
    short modello;
    const char* quadro;
    const char* codici;
};
constexpr const char* kCodiciRN740 = "20|17|62|85|90|94|B1|H1|H8|H9|I2|M1|M8";
constexpr const char* kCodiciRN760 = "20|17|62|85|90|94|B1|H1|H8|H9|I2|M1";
const QuadroCollegato kQuadriCollegati[] = {
    {0, "740_RQ1", "20|17|M8"},     {0, "740_RN1", kCodiciRN740}, {0, "740_RN2", kCodiciRN740},
    {0, "740_RX", kCodiciRN740},    {0, "740_CC", nullptr},       {0, "740_VR", nullptr},
    {1, "750_RQ1", "20|17"},        {1, "750_RX", "20|17"},       {1, "750_CC", nullptr},
    {1, "750_VR", nullptr},         {2, "760_RQ", kCodiciRN760},  {2, "760_RN1", kCodiciRN760},
    {2, "760_RN2", kCodiciRN760},   {2, "760_RQ122", kCodiciRN760}, {2, "760_RQ133", kCodiciRN760},
    {2, "760_RX", kCodiciRN760},    {2, "760_CC", nullptr},       {2, "760_VR", nullptr},
    {3, "760B_RQ1", "20|17"},       {3, "760B_RN1", kCodiciRN760}, {3, "760B_RN2", kCodiciRN760},
    {3, "760B_RX", kCodiciRN760},   {3, "760B_CC", nullptr},      {3, "760B_VR", nullptr},
};

// The characters of a field within a record image (blank-padded past its end).
std::string SpanInImmagine(Record& layout, const std::string& immagine, const char* campo) {
    const ::Field& f = layout.Field(campo);
    const auto inizio = static_cast<std::size_t>(f.Start());
    const auto lunghezza = static_cast<std::size_t>(f.Length());
    std::string t = immagine.size() > inizio ? immagine.substr(inizio, lunghezza) : std::string();
    t.resize(lunghezza, ' ');
    return t;
}

// The text of a field within a record image, trailing blanks dropped.
std::string TestoInImmagine(Record& layout, const std::string& immagine, const char* campo) {
    std::string t = SpanInImmagine(layout, immagine, campo);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The descriptor set and the record of a section-I quadro, for the members that work apart from
// the panel's own; false when the descriptor does not load or its archive does not open.
struct ImpiantoSezione1 {
    Pds pds;
    std::shared_ptr<Record> record;
    DescrittoreQuadro* quadro = nullptr;
    bool Apri(Dichiarazione* d, const std::string& chiave) {
        quadro = d ? d->TrovaQuadro(chiave) : nullptr;
        if (!quadro || !pds.Load(quadro->NomeDescrittore()) || pds.Handle(0) < 0) return false;
        record = pds.Record(quadro->LayoutPrimoRecord());
        record->fdArchivio(pds.Handle(0));
        record->setEventi(false);
        return true;
    }
};

// The record handed to a deactivation, for as long as the member that runs it: the panel's
// answer reads it, and the element on screen again once the member ends, however it ends.
class RecordRegistrato {
public:
    RecordRegistrato(std::shared_ptr<Record>& posto, std::shared_ptr<Record> r) : posto_(posto) { posto_ = std::move(r); }
    ~RecordRegistrato() { posto_.reset(); }
    RecordRegistrato(const RecordRegistrato&) = delete;
    RecordRegistrato& operator=(const RecordRegistrato&) = delete;

private:
    std::shared_ptr<Record>& posto_;
};

// The F24 tax code of the accounting update of a capital-goods credit; 0 for any other code.
std::int32_t TributoBeniStrumentali(const std::string& codice) {
    if (codice == "L3") return 6935;
    if (codice == "2L") return 6936;
    if (codice == "3L") return 6937;
    return 0;
}

// The RU150 totals of a code: its credit due and its previous residual.
double TotaleRU150(const std::string& codice) {
    const auto& t = TotaliRU150;
    if (codice == "F7") return t.dCredSpettF7 + t.dResPrecF7;
    if (codice == "L1") return t.dCredSpettL1 + t.dResPrecL1;
    if (codice == "L3") return t.dCredSpettL3 + t.dResPrecL3;
    if (codice == "2L") return t.dCredSpett2L + t.dResPrec2L;
    if (codice == "3L") return t.dCredSpett3L + t.dResPrec3L;
    return 0;
}

}  // namespace

::Record* UC_RU_Sezione1::RecordDisattivazione() const {
    return m_oRecordDisattivazione ? m_oRecordDisattivazione.get() : m_oRecord.get();
}

// A. The answer for one linked quadro, from the record registered with the deactivation that asks:
// after a deletion or a change by program that is the member's own record, not the element on
// screen (the hidden instance shows none).
void UC_RU_Sezione1::ClassDisattivazione_ControllaDisattivazione(const std::string& sCampo, const std::string& sQuadro,
                                                                 const std::vector<std::string>& vImmagini,
                                                                 bool& bEscludi) {
    (void)sCampo;
    ::Record* r = RecordDisattivazione();
    if (!r) return;
    const std::string prima = vImmagini.empty() ? std::string() : vImmagini[0];
    auto testo = [r](const char* campo) { return r->Field(campo).Testo(); };
    // 1. the element's code, from the image before the change when the record has none
    std::string codice = testo("RU1CODCRED");
    if (codice.empty()) codice = TestoInImmagine(*r, prima, "RU1CODCRED");
    // 2. quadro IR takes only its own codes
    if (sQuadro == "IR_IR") {
        if (!InElenco(codice, "94|90|B1")) bEscludi = true;
        return;
    }
    // 3. the linked quadro of the model
    const short modello = fnIndiceModello(Dichiarazione());
    const QuadroCollegato* q = nullptr;
    for (const auto& k : kQuadriCollegati)
        if (k.modello == modello && sQuadro == k.quadro) q = &k;
    if (!q) return;
    // 4. a quadro with a list of codes takes only those
    if (q->codici) {
        if (!InElenco(codice, q->codici)) bEscludi = true;
        return;
    }
    // 5. the capital-goods rule
    if (codice == "3L" || codice == "2L") {
        bool invariati = true;
        for (const char* f : {"RU1RXP1", "RU1RXP2"})
            if (r->Field(f).RawValue() != SpanInImmagine(*r, prima, f)) invariati = false;
        if (invariati) bEscludi = true;
    } else if (codice == "L3" && testo("RU1BENINTSEL") == "X") {
        bEscludi = true;
    }
}

std::string UC_RU_Sezione1::fnMessaggioCancellazione(Record& r) const {
    const std::string codice = r.Field("RU1CODCRED").Testo();
    const bool spett = !r.Field("RU1CREDSPETT").IsEmpty();
    const bool cu1 = !r.Field("RU1CREDSPETTCU1").IsEmpty();
    const bool cu2 = !r.Field("RU1CREDSPETTCU2").IsEmpty();
    const std::string iv = "Confermando l'operazione verrà cancellata la Sezione IV - ";
    // 3. section IV
    std::string m;
    if (spett) {
        if (codice == "L1") m = iv + "Ricerca e Sviluppo e Innovazione (Righi RU100 - RU101 - RU102)";
        else if (codice == "F7") m = iv + "Formazione 4.0 (Rigo RU110)";
        else if (codice == "G5") m = iv + "Bonus Bonifica ambientale (Rigo RU160)";
    }
    if (fnTraCodiciRU(codice, {"L3", "2L", "3L"})) {
        const std::string beni = iv + "Investimenti beni strumentali 2022 (";
        if (cu1 || cu2) {
            m = beni + "Righi " + (cu1 ? "RU130" : "") + (cu1 && cu2 ? " ed " : "") + (cu2 ? "RU140" : "");
            if (codice == "L3") m += " colonna da 1 a 3 e RU141 colonna 6)";
            else if (codice == "2L") m += " colonna 4 e RU141 colonna 7)";
            else m += " colonna 5 e RU141 colonna 8)";
        } else if (codice == "L3") {
            m = beni + "Rigo RU141 colonna 6)";
        } else if (codice == "2L") {
            m = beni + "Rigo RU141 colonna 7";
        } else {
            m = beni + "Rigo RU141 colonna 8";
        }
    }
    // 4. section IV-B goes with the last element with amounts among the five RU150 codes
    const char* ru150[] = {"F7", "L1", "L3", "2L", "3L"};
    if (fnTraCodiciRU(codice, {"F7", "L1", "L3", "2L", "3L"})) {
        double altri = 0;
        for (const char* k : ru150)
            if (codice != k) altri += TotaleRU150(k);
        if (altri == 0) {
            if (!m.empty()) m += " e la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
            else if (!r.Field("RU1RESPREC").IsEmpty() && fnTraCodiciRU(codice, {"L1", "L3", "2L", "3L"}))
                m = "Confermando l'operazione verrà cancellata la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
        }
    }
    return m;
}

// B. The question before a deletion.
Variante UC_RU_Sezione1::ControllaCancellazione(const std::string& BufferRigo) {
    ImpiantoSezione1 s;
    if (!s.Apri(Dichiarazione(), fnChiaveQuadroSezione1RU(Dichiarazione()))) return Variante();
    s.record->setBuffer(BufferRigo);
    const std::string m = fnMessaggioCancellazione(*s.record);
    if (m.empty()) return Variante();
    const int r = suite::MostraMessaggio(m, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!", 1);
    return Variante(r == suite::vbYes ? 2 : 1);
}

// C. After a deletion.
void UC_RU_Sezione1::DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) {
    ::Dichiarazione* d = Dichiarazione();
    // 1.-2. the section-I quadro of the key, its record holding the deleted element
    ImpiantoSezione1 s;
    if (!s.Apri(d, sChiave)) return;
    s.record->setBuffer(sImmagine);
    const std::string codice = s.record->Field("RU1CODCRED").Testo();
    // 3. the current code of the deleted element, for the duration of the call
    const bool catalogoCreato = !oCatalogoCrediti;
    if (catalogoCreato) sbInizializzaCatalogoCrediti(d, ChildApp().get());
    const std::shared_ptr<cCodiceCredito> messoDaParte = oCodiceCorrente;
    if (!oCodiceCorrente || oCodiceCorrente->sCodiceCredito != codice) oCodiceCorrente = fnRigaCatalogoRU(codice);
    const bool telematico = fnRiportoTelematicoRU();
    // 4. the code's F24 uses go with the element
    if (!telematico && oCodiceCorrente && oUtilizziF24) {
        const int n = oCodiceCorrente->nCodiceTributo;
        const int righe = n > 999 ? 2 : (n >= 1 ? 2 * n : 0);
        std::string chiavi;
        if (righe > 0) fnChiaviF24CodiceRU(chiavi, codice, righe);
        if (!chiavi.empty()) oUtilizziF24->RimuoviRighe(chiavi);
    }
    // 5. the RU150 totals of the codes, with the section-VI quadro of the same key
    std::string chiave6 = sChiave;
    if (const auto p = chiave6.find("RU1"); p != std::string::npos) chiave6.replace(p, 3, "RU6");
    const DescrittoreQuadro* q6 = d->TrovaQuadro(chiave6);
    sbTotaliCodiciRU150(*s.record, s.pds, s.quadro->Vista(), q6 ? q6->Vista() : std::string(), NoModifica());
    // 6. the deactivation of the deleted element and its capital-goods credit
    if (!telematico) {
        const RecordRegistrato registrato(m_oRecordDisattivazione, s.record);
        auto dis = NuovaDisattivazione({s.record}, sChiave);
        if (dis) {
            dis->SetVario();
            dis->Disattiva(true);
        }
        if (const std::int32_t tributo = TributoBeniStrumentali(codice); tributo && !s.record->Field("RU1RIPCONT").IsEmpty()) {
            std::string vecchio = sImmagine;
            vecchio.resize(suite::LunghezzaBufferBNS, ' ');
            std::string nuovo = vecchio;
            WsbAggiornaCedutoRUinBNS(vecchio.data(), nuovo.data(), tributo, 1);
        }
    }
    // 7. the quadro's state
    d->AggiornaStatoQuadro(sChiave, true, false);
    // 8. the current code and the catalogue as they were before the call
    oCodiceCorrente = messoDaParte;
    if (catalogoCreato) {
        oCatalogoCrediti.reset();
        oUtilizziF24.reset();
    }
}

// D. The deactivation for an element changed by program.
void UC_RU_Sezione1::DisattivazioneSezI(const std::string& pbBuffer, const std::string& BufferVario,
                                        ::Dichiarazione* oDichiarazione, const std::string& Quadro) {
    ImpiantoSezione1 s;
    if (!s.Apri(oDichiarazione, Quadro)) return;
    std::shared_ptr<Cdisattivazione> dis =
        std::dynamic_pointer_cast<Cdisattivazione>(suite::ProvaCreaOggetto(ProgIdDisattivazioneLibreria));
    SetClasseDisattivazione(dis, oDichiarazione, {s.record}, Quadro);
    if (!dis) return;
    const RecordRegistrato registrato(m_oRecordDisattivazione, s.record);
    s.record->setBuffer(BufferVario);
    dis->SetVario();
    s.record->setBuffer(pbBuffer);
    dis->Disattiva(false);
}

}  // namespace PANNELLI_NS
