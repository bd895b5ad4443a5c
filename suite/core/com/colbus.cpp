#include "com/colbus.h"

#include <initializer_list>

#include "com/registro.h"

namespace {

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

cElabUnico::cElabUnico() {
    RegistraMetodo("Elabora", [this](Argomenti& a) {
        Elabora(static_cast<int>(Argomento(a, 0).Intero()));
        return Variante();
    });
    RegistraMetodo("Save", [this](Argomenti&) { return Variante(Save()); });
    RegistraMetodo("Delete", [this](Argomenti&) { return Variante(Delete()); });
}

void cElabUnico::AggiungiRecord(std::shared_ptr<Record> r) {
    if (r) record_.push_back(std::move(r));
    Registra({"RecordS.Add"});
}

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

bool cElabUnico::GetMessageVersioneTabella(bool bRiservato, std::string& sMessaggio) {
    Registra({"GetMessageVersioneTabella", bRiservato ? "True" : "False"});
    const auto& s = suite::StatoBus();
    if (s.avvisoVersione) sMessaggio = s.testoAvvisoVersione;
    return s.avvisoVersione;
}

cColBus::cColBus() : elab_(std::make_shared<cElabUnico>()) {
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

bool cColBus::Show() {
    Registra({"Show"});
    return suite::StatoBus().esitoShow;
}

bool cColBus::IsQuadroAbilitato(int nAnno, int nTipoModello, const std::string& sChiaveQuadro) {
    Registra({"IsQuadroAbilitato", N(nAnno), N(nTipoModello), sChiaveQuadro});
    return suite::StatoBus().quadroAbilitato;
}

void cColBus::ShowDettaglioElaborazione(const std::string& sChiavi) {
    dettagli_.push_back(sChiavi);
    Registra({"ShowDettaglioElaborazione", sChiavi});
}

void cColBus::ShowDettaglioElaborazione(std::optional<std::string> sChiavi, const std::string& sCampo) {
    dettagli_.push_back(sChiavi.value_or(""));
    campi_.push_back(sCampo);
    Registra({"ShowDettaglioElaborazione", sChiavi.value_or(""), sCampo});
}

QuadroContabile cColBus::Quadri(const std::string& sChiaveQuadro) {
    Registra({"Quadri", sChiaveQuadro});
    return {suite::StatoBus().righi};
}

QuadroContabile cColBus::GetModello(int nAnno, int nTipoModello, const std::string& sChiaveQuadro) {
    Registra({"GetModello", N(nAnno), N(nTipoModello), sChiaveQuadro});
    return {suite::StatoBus().righi};
}

namespace suite {

void RegistraClassi_ColBus() {
    RegistraClasse(ProgIdColBus, [] { return std::make_shared<cColBus>(); });
}

StatoColBus& StatoBus() {
    static StatoColBus s;
    return s;
}

void AzzeraStatoColBus() { StatoBus() = StatoColBus{}; }

}  // namespace suite
