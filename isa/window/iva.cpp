/*
 * Copies a few fields of a declarant's VAT return into memory and tells whether a given quadro of
 * that return holds a record. Init checks that the VAT procedure is there, opens the return for
 * the declarant's tax code and fills m_Valori from the kValori table; GetValue and GetRegimeIva
 * then answer from that map. IsQuadroCompilato goes back to the return itself, so it can answer
 * True only between Init and Terminate.
 */
#include "isa/window/iva.h"

#include <filesystem>

#include "base/release.h"
#include "base/resolver.h"
#include "ret/dichiarazione.h"

namespace fs = std::filesystem;

namespace {

// One value to copy: its key in m_Valori, then the quadro and the field it is read from.
struct ValoreIva {
    const char* chiave;
    const char* quadro;
    const char* campo;
    bool segno;  // "1" for "X", else one blank
};
const ValoreIva kValori[] = {
    {"Regime", "IVA_FD", "FRDRGIVA", false},
    {"VO26", "IVA_VO", "QO26OP1", true},
    {"VT1COL5", "IVA_VT", "QVTOPIMPSOGIVA", false},
    {"VE35COL1", "IVA_VE", "QEREVCHANGE", false},
};

// Integers and other numbers keep their numeric type; a value that is neither travels as its text.
Variante DaValore(const Valore& v) {
    if (v.IsIntero()) return Variante(static_cast<long long>(v.Intero()));
    if (v.IsNumero()) return Variante(v.Numero());
    return Variante(v.Testo());
}

// The VAT procedure of the year: its marker file and its master archive.
bool ProceduraIvaPresente() {
    std::error_code ec;
    auto marcatore = suite::RisolviPercorso(std::string("iva/ivaok") + rilascio::SiglaAnnoDich);
    auto anagrafe = suite::RisolviArchivio("/usr/iva/aniva11", suite::ModoNome::Semplice);
    // The error_code overloads make an unreadable path count as absent instead of throwing.
    return marcatore && fs::is_regular_file(*marcatore, ec) && anagrafe && fs::exists(anagrafe->string() + ".db", ec);
}

// Makes the host's return current again after the VAT return was opened beside it.
class RitornoCorrente {
public:
    RitornoCorrente() : ospite_(Dichiarazione::Corrente()) {}
    ~RitornoCorrente() {
        if (ospite_) ospite_->Attiva();
    }

private:
    Dichiarazione* ospite_;
};

}  // namespace

cIVA::cIVA() = default;
cIVA::~cIVA() { Terminate(); }

void cIVA::Init(const Dichiarante& NewVal) {
    m_EsisteIVA = ProceduraIvaPresente();
    if (!m_EsisteIVA) return;
    // Built before the VAT return is created, so that it notes the host's return; its destructor
    // puts that one back on every way out, the early return below included.
    RitornoCorrente rc;
    m_DichiarazioneIva = std::make_unique<Dichiarazione>();
    m_DichiarazioneIva->NomeFile("iva.dic");
    m_EsisteDichiaranteIVA = m_DichiarazioneIva->Apri() && m_DichiarazioneIva->ApriDichiarante(NewVal.CodiceFiscale());
    if (!m_EsisteDichiaranteIVA) return;
    // A quadro or field that cannot be read leaves its key out of the map, which GetValue answers
    // with an empty Variante.
    for (const auto& v : kValori) {
        DescrittoreQuadro* q = m_DichiarazioneIva->TrovaQuadro(v.quadro);
        RegistroQuadro* reg = q ? q->Reg(0) : nullptr;
        if (reg) {
            reg->RecordLoadMode(1);
            if (reg->Apri(1, 1, 1, 1) && !reg->Fine() && reg->Record()->Fields().Trova(v.campo)) {
                Variante x = DaValore(reg->Field(v.campo).Value());
                // "X" becomes "1" and anything else " ", so a mark that was read but not set still
                // differs from a missing key.
                if (v.segno) x = Variante(x.Testo() == "X" ? "1" : " ");
                m_Valori[v.chiave] = x;
            }
            reg->Chiudi();
        }
        if (std::string_view(v.quadro) == "IVA_FD") m_RegimeIVA = GetRegimeIva();
    }
}

void cIVA::Terminate() {
    m_DichiarazioneIva.reset();
    m_Valori.clear();
}

std::string cIVA::GetRegimeIva() const {
    auto it = m_Valori.find("Regime");
    return it == m_Valori.end() ? "" : it->second.Testo();
}

Variante cIVA::GetValue(std::string_view KeyCampo) const {
    auto it = m_Valori.find(KeyCampo);
    return it == m_Valori.end() ? Variante() : it->second;
}

bool cIVA::IsQuadroCompilato(std::string_view chiaveQuadro) {
    if (!m_DichiarazioneIva) return false;
    DescrittoreQuadro* q = m_DichiarazioneIva->TrovaQuadro(chiaveQuadro);
    RegistroQuadro* reg = q ? q->Reg(0) : nullptr;
    if (!reg) return false;
    reg->RecordLoadMode(1);
    if (!reg->Apri(1, 1, 1, 1)) return false;
    // One record is enough; its fields are not looked at.
    const bool presente = !reg->Fine();
    reg->Chiudi();
    return presente;
}
