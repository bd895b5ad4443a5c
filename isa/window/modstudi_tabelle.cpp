// The helper module: the suite's shared tables (ISA activities, municipalities, master register).
#include <algorithm>
#include <cctype>

#include "isa/testi.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"
#include "kel32/kel32.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace ModStudi {

namespace {

constexpr int LunghezzaChiave = 2048;
// The ISA activity table: year (2-byte integer) at 1-2, ISA code 3-7, activity code from 8
// (6 characters in the table of the years after 2006, 5 in the older one), and the approval
// year (2-byte integer) right after the activity code.
constexpr int PosAnno = 0;
constexpr int PosCodiceIsa = 2;
constexpr int LunghezzaCodiceIsa = 5;
constexpr int PosAttivita = 7;
constexpr int IndiceAnnoAttivita = 1;

// Municipalities: cadastral code from 1 (index 0), name from 5 (index 3), province from 45.
constexpr int PosComuneCodice = 0;
constexpr int PosComuneNome = 4;
constexpr int PosComuneProvincia = 44;
constexpr int IndiceComuneCodice = 0;
constexpr int IndiceComuneNome = 3;

// The master register: the tax code to use at 1264-1279 when 1280 holds "X".
constexpr int PosCodiceFiscaleRegistro = 1263;
constexpr int PosMarcaCodiceRegistro = 1279;

using isa::Maiuscolo;

void Metti(std::string& b, int pos, std::string_view t, int larghezza) {
    std::string v(t.substr(0, static_cast<size_t>(larghezza)));
    b.replace(static_cast<size_t>(pos), v.size(), v);
}

std::string Pad16(std::string_view cf) {
    std::string r(cf.substr(0, 16));
    r.resize(16, ' ');
    return r;
}

// Writes the text into the record's field when the record has it, cut to the field's size.
void Imposta(Record& r, const std::string& nome, std::string_view testo) {
    if (!fnEsisteCampo(&r, nome)) return;
    ::Field& f = r.Field(nome);
    f.SetValue(std::string(testo.substr(0, static_cast<size_t>(f.Length()))));
}

std::string Tratto(const std::string& b, int pos, int lunghezza) {
    if (static_cast<int>(b.size()) <= pos) return "";
    return b.substr(static_cast<size_t>(pos), static_cast<size_t>(lunghezza));
}

}  // namespace

std::int16_t fnAnnoApprovazioneISA(std::string_view attivita, std::string_view codiceIsa, std::int16_t anno) {
    if (anno == -1) anno = m_nAnnoStudi;
    if (codiceIsa.empty() || attivita.empty()) return 0;
    const bool nuova = anno > 2006;
    const int larghezza = nuova ? 6 : 5;
    FileIsam f;
    if (!f.Open(nuova ? "\\usr\\base\\stuatt07" : "\\usr\\base\\stuatt", 1, 1) || f.Handle() < 0) return -1;
    std::int16_t esito = -1;
    if (f.SetKey(IndiceAnnoAttivita)) {
        std::string k(LunghezzaChiave, ' ');
        stint(anno, k.data() + PosAnno);
        Metti(k, PosAttivita, Maiuscolo(attivita), larghezza);
        Metti(k, PosCodiceIsa, Maiuscolo(codiceIsa), LunghezzaCodiceIsa);
        if (isamrk(f.Handle(), k.data(), 0) == 0) esito = static_cast<std::int16_t>(ldint(k.data() + PosAttivita + larghezza));
    }
    f.Close();
    return esito;
}

bool fnValidaComune(std::string_view prefisso, Record& record, std::string_view tipoIn, bool avvisa) {
    const std::string p(prefisso);
    const std::string tipo = Maiuscolo(tipoIn);
    FileIsam f;
    std::string k(LunghezzaChiave, ' ');
    bool trovato = false;
    if (f.Open("\\usr\\base\\comuni", 1, 1)) {
        bool pronta = true;
        if (tipo == "CO") {
            pronta = f.SetKey(IndiceComuneNome);
            if (fnEsisteCampo(&record, p + "CO")) Metti(k, PosComuneNome, record.Field(p + "CO").Testo(), 40);
        } else if (tipo == "CC") {
            pronta = f.SetKey(IndiceComuneCodice);
            if (fnEsisteCampo(&record, p + "CC")) Metti(k, PosComuneCodice, record.Field(p + "CC").Testo(), 4);
        }
        trovato = pronta && isamrk(f.Handle(), k.data(), 0) == 0;
    }
    f.Close();
    if (!trovato) {
        for (const char* s : {"CO", "CC", "PR"}) Imposta(record, p + s, "");
        if (avvisa)
            suite::MostraMessaggio(testi::ComuneInesistente, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   testi::TitoloAttenzione);
        return true;
    }
    Imposta(record, p + "CO", k.substr(PosComuneNome));
    Imposta(record, p + "CC", k.substr(PosComuneCodice));
    Imposta(record, p + "PR", k.substr(PosComuneProvincia));
    return true;
}

std::string fnCodiceFiscaleCorrente(std::string& codiceFiscale) {
    const std::string cf = Pad16(codiceFiscale);
    std::string b(LunghezzaChiave, ' ');
    if (fnLeggiUnicaxKeyW32(-1, cf.c_str(), nullptr, nullptr, b.data(), 1, b.size()) == 0) return "";
    if (Tratto(b, PosMarcaCodiceRegistro, 1) == "X") return Tratto(b, PosCodiceFiscaleRegistro, 16);
    return cf;
}

}  // namespace ModStudi
