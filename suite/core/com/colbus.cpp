/*
 * Answers the accounting bus's calls from two sources: the text file of the data root, parsed
 * afresh for each question, and the process-wide state of StatoBus(), used when the file has no
 * match. The bus and its processing object append their calls to one shared log, so the order of
 * calls across both can be read back. Their constructors also bind some members to names, with
 * lambdas that unpack the arguments and forward to the same C++ methods. Show joins the two
 * objects: it writes file values into the records already added to the processing object, so
 * declarant, quadro key and records must be set before it.
 */
#include "com/colbus.h"

#include <charconv>
#include <fstream>
#include <initializer_list>

#include "base/resolver.h"
#include "com/registro.h"
#include "records/records.h"

namespace {

// Empty fields are kept: "A||B" gives three parts, a trailing "|" adds an empty last one, and an
// empty string gives one empty part. The result therefore has at least one element, and the exact
// field counts tested in Leggi hold even when the last field is blank.
std::vector<std::string> Dividi(const std::string& riga) {
    std::vector<std::string> parti;
    std::size_t da = 0;
    for (;;) {
        const std::size_t a = riga.find('|', da);
        parti.push_back(riga.substr(da, a == std::string::npos ? std::string::npos : a - da));
        if (a == std::string::npos) return parti;
        da = a + 1;
    }
}

// The whole field must be the number: "", " 5", "12x" and a value out of T's range are refused.
// Decimals take a point whatever the locale, so "12,5" stops at the comma and fails. After a
// failure v may already hold the leading digits, so callers drop the entry.
template <typename T>
bool Numero(const std::string& s, T& v) {
    const char* fine = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), fine, v);
    return ec == std::errc() && p == fine;
}

// The accounting of the data root (FileContabilitaColBus), read at each question: the root may
// change between them. A malformed line is skipped.
struct ContabilitaRadice {
    struct Quadro {
        int anno = 0;
        int tipo = 0;
        std::string chiave;
    };
    struct Rigo {
        long dichiarante = 0;
        std::string chiave;
        RigoContabile rigo;
    };
    struct ValoreCampo {
        long dichiarante = 0;
        std::string chiave;
        std::string campo;
        std::string valore;
    };
    std::vector<Quadro> quadri;
    std::vector<Rigo> righi;
    std::vector<ValoreCampo> valori;

    // No data root, no resolved path or a file that doesn't open all give empty lists, which sends
    // every caller to its StatoBus() answer.
    static ContabilitaRadice Leggi() {
        ContabilitaRadice c;
        if (suite::RadiceDati().empty()) return c;
        auto p = suite::RisolviPercorso(suite::FileContabilitaColBus);
        if (!p) return c;
        std::ifstream in(*p);
        std::string riga;
        while (std::getline(in, riga)) {
            // getline leaves the "\r" of a Windows line ending; kept, it would become part of the
            // last field, and a QUADRO key would no longer compare equal.
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            if (riga.empty() || riga[0] == '#') continue;
            const auto f = Dividi(riga);
            if (f[0] == "QUADRO" && f.size() == 4) {
                Quadro q;
                if (Numero(f[1], q.anno) && Numero(f[2], q.tipo)) {
                    q.chiave = f[3];
                    c.quadri.push_back(std::move(q));
                }
            } else if (f[0] == "RIGO" && f.size() == 10) {
                Rigo r;
                // ModuliElaborati has no field in the line and stays 0 for rows read here.
                if (!Numero(f[1], r.dichiarante) || !Numero(f[5], r.rigo.importo) || !Numero(f[8], r.rigo.TipoCampo))
                    continue;
                r.chiave = f[2];
                r.rigo.Key = f[3];
                r.rigo.Descrizione = f[4];
                r.rigo.keysezione = f[6];
                r.rigo.MacroF = f[7];
                r.rigo.Value = f[9];
                c.righi.push_back(std::move(r));
            } else if (f[0] == "VALORE" && f.size() == 5) {
                ValoreCampo v;
                // An empty field name drops the line, but an empty value is kept, so a VALORE line
                // can hand Show an empty text to write.
                if (!Numero(f[1], v.dichiarante) || f[3].empty()) continue;
                v.chiave = f[2];
                v.campo = f[3];
                v.valore = f[4];
                c.valori.push_back(std::move(v));
            }
        }
        return c;
    }
    bool Abilitato(int anno, int tipo, const std::string& chiave) const {
        for (const auto& q : quadri)
            if (q.anno == anno && q.tipo == tipo && q.chiave == chiave) return true;
        return false;
    }
    std::vector<RigoContabile> Righi(long dichiarante, const std::string& chiave) const {
        std::vector<RigoContabile> v;
        for (const auto& r : righi)
            if (r.dichiarante == dichiarante && r.chiave == chiave) v.push_back(r.rigo);
        return v;
    }
};

// The first part must not be empty, since the bar is added only once there is text before it.
// Later empty parts keep their place: Find without a month logs "Find|64|740_RU|2022||7".
void Registra(std::initializer_list<std::string> parti) {
    std::string s;
    for (const auto& p : parti) {
        if (!s.empty()) s += "|";
        s += p;
    }
    suite::StatoBus().chiamate.push_back(std::move(s));
}

std::string N(long long n) { return std::to_string(n); }

}  // namespace

// The lambdas capture this, so they are usable only while this object lives.
cElabUnico::cElabUnico() {
    RegistraMetodo("Elabora", [this](Argomenti& a) {
        Elabora(static_cast<int>(Argomento(a, 0).Intero()));
        return Variante();
    });
    RegistraMetodo("Save", [this](Argomenti&) { return Variante(Save()); });
    RegistraMetodo("Delete", [this](Argomenti&) { return Variante(Delete()); });
}

// A null record is not stored, yet the call is still logged.
void cElabUnico::AggiungiRecord(std::shared_ptr<Record> r) {
    if (r) record_.push_back(std::move(r));
    Registra({"RecordS.Add"});
}

// Position 1 erases the first element and the later ones move down by one; 0 or a position past
// the end changes nothing but is logged too.
void cElabUnico::RimuoviRecord(std::size_t indice) {
    if (indice >= 1 && indice <= record_.size()) record_.erase(record_.begin() + static_cast<long>(indice - 1));
    Registra({"RecordS.Remove", N(static_cast<long long>(indice))});
}

bool cElabUnico::Find(int TipoModello, const std::string& KeyQuadro, int Anno, std::optional<int> Mese,
                      long CodiceDichiarante) {
    Registra({"Find", N(TipoModello), KeyQuadro, N(Anno), Mese ? N(*Mese) : std::string(), N(CodiceDichiarante)});
    return suite::StatoBus().elaborazioneTrovata;
}

void cElabUnico::Elabora(int nModo) { Registra({"Elabora", N(nModo)}); }

void cElabUnico::Riprendi() { Registra({"Riprendi", N(ModalitaRipresa), SovrascriviImporti ? "True" : "False"}); }

bool cElabUnico::Save() {
    Registra({"Save"});
    return suite::StatoBus().esitoSalva;
}

bool cElabUnico::Delete() {
    Registra({"Delete"});
    return suite::StatoBus().esitoCancella;
}

// Without a notice sMessaggio keeps the caller's text.
bool cElabUnico::GetMessageVersioneTabella(bool bRiservato, std::string& sMessaggio) {
    Registra({"GetMessageVersioneTabella", bRiservato ? "True" : "False"});
    const auto& s = suite::StatoBus();
    if (s.avvisoVersione) sMessaggio = s.testoAvvisoVersione;
    return s.avvisoVersione;
}

cColBus::cColBus() : elab_(std::make_shared<cElabUnico>()) {
    // With two or more arguments the first is ignored and treated as omitted, so the log shows an
    // empty key list before the field.
    RegistraMetodo("ShowDettaglioElaborazione", [this](Argomenti& a) {
        if (a.size() > 1)
            ShowDettaglioElaborazione(std::nullopt, Argomento(a, 1).Testo());
        else
            ShowDettaglioElaborazione(Argomento(a, 0).Testo());
        return Variante();
    });
    RegistraMetodo("IsQuadroAbilitato", [this](Argomenti& a) {
        return Variante(IsQuadroAbilitato(static_cast<int>(Argomento(a, 0).Intero()),
                                          static_cast<int>(Argomento(a, 1).Intero()), Argomento(a, 2).Testo()));
    });
}

// RIGO rows decide whether the file answers: a declarant with VALORE lines alone gets esitoShow
// and no field is written. Values are applied in file order, so the last line for a field wins.
bool cColBus::Show() {
    Registra({"Show"});
    const ContabilitaRadice c = ContabilitaRadice::Leggi();
    if (c.Righi(CodiceDichiarante, KeyQuadro).empty()) return suite::StatoBus().esitoShow;
    for (const auto& v : c.valori) {
        if (v.dichiarante != CodiceDichiarante || v.chiave != KeyQuadro) continue;
        for (const auto& r : elab_->RecordS())
            if (Field* f = r ? r->Fields().Trova(v.campo) : nullptr) f->SetValue(v.valore);
    }
    return true;
}

// The file can only turn the answer to true; without a matching QUADRO line the shared flag
// decides.
bool cColBus::IsQuadroAbilitato(int nAnno, int nTipoModello, const std::string& sChiaveQuadro) {
    Registra({"IsQuadroAbilitato", N(nAnno), N(nTipoModello), sChiaveQuadro});
    if (ContabilitaRadice::Leggi().Abilitato(nAnno, nTipoModello, sChiaveQuadro)) return true;
    return suite::StatoBus().quadroAbilitato;
}

bool cColBus::IsRipresaAbilitata(int nAnno, int nTipoModello, const std::string& sChiaveQuadro) {
    Registra({"IsRipresaAbilitata", N(nAnno), N(nTipoModello), sChiaveQuadro});
    if (ContabilitaRadice::Leggi().Abilitato(nAnno, nTipoModello, sChiaveQuadro)) return true;
    return suite::StatoBus().quadroAbilitato;
}

void cColBus::ShowDettaglioElaborazione(const std::string& sChiavi) {
    dettagli_.push_back(sChiavi);
    Registra({"ShowDettaglioElaborazione", sChiavi});
}

// campi_ grows only here while dettagli_ grows in both overloads, so equal positions in the two
// lists need not belong to the same call.
void cColBus::ShowDettaglioElaborazione(std::optional<std::string> sChiavi, const std::string& sCampo) {
    dettagli_.push_back(sChiavi.value_or(""));
    campi_.push_back(sCampo);
    Registra({"ShowDettaglioElaborazione", sChiavi.value_or(""), sCampo});
}

// The fallback rows are returned whatever the key; only rows from the file are filtered by
// declarant and quadro.
QuadroContabile cColBus::Quadri(const std::string& sChiaveQuadro) {
    Registra({"Quadri", sChiaveQuadro});
    if (auto v = ContabilitaRadice::Leggi().Righi(CodiceDichiarante, sChiaveQuadro); !v.empty()) return {v};
    return {suite::StatoBus().righi};
}

// Year and model go into the log but do not select rows.
QuadroContabile cColBus::GetModello(int nAnno, int nTipoModello, const std::string& sChiaveQuadro) {
    Registra({"GetModello", N(nAnno), N(nTipoModello), sChiaveQuadro});
    if (auto v = ContabilitaRadice::Leggi().Righi(CodiceDichiarante, sChiaveQuadro); !v.empty()) return {v};
    return {suite::StatoBus().righi};
}

namespace suite {

void RegistraClassi_ColBus() {
    RegistraClasse(ProgIdColBus, [] { return std::make_shared<cColBus>(); });
}

// Built at first use and returned by reference, so what a caller sets here is seen by every bus in
// the process.
StatoColBus& StatoBus() {
    static StatoColBus s;
    return s;
}

// Assigns into the same object, so references already taken stay valid; the call log is emptied as
// well, while the lists held by existing buses remain.
void AzzeraStatoColBus() { StatoBus() = StatoColBus{}; }

}  // namespace suite
