#include "panels/credits/f24.h"

#include <map>

#include "records/records.h"
#include "ret/dichiarazione.h"

namespace {

std::string SenzaBlanchi(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return std::string(s);
}

std::map<std::string, std::vector<RigaF24>, std::less<>>& Deposito() {
    static std::map<std::string, std::vector<RigaF24>, std::less<>> d;
    return d;
}

// The sum of the named fields ("|"-separated) of the record; unknown fields count 0.
double SommaCampi(Record& r, std::string_view elenco) {
    double t = 0;
    size_t i = 0;
    while (i <= elenco.size()) {
        size_t j = elenco.find('|', i);
        if (j == std::string_view::npos) j = elenco.size();
        std::string_view nome = elenco.substr(i, j - i);
        if (!nome.empty())
            if (Field* f = r.Fields().Trova(nome)) t += f->Numero();
        i = j + 1;
    }
    return t;
}

}  // namespace

void cUtilizziF24::Inizializza(Dichiarazione*& oDichiarazione, ChildApp*& /*clsChild*/,
                               const std::string& sChiaveQuadro, int /*nRiservato*/) {
    chiaveQuadro_ = sChiaveQuadro;
    codiceFiscale_.clear();
    if (oDichiarazione) codiceFiscale_ = SenzaBlanchi(oDichiarazione->Dichiarante().CodiceFiscale());
    righe_.clear();
    perChiave_.clear();
    completato_ = false;
}

std::string cUtilizziF24::ChiaveDi(long nOrdine, int nIndice) {
    return std::to_string(nOrdine) + "$" + std::to_string(nIndice);
}

std::string cUtilizziF24::ChiaveDi(const cRigaUtilizzoF24& r) {
    return r.sChiave.empty() ? ChiaveDi(r.nOrdine, r.nIndice) : r.sChiave;
}

void cUtilizziF24::CaricaRecord(Record& oRecord, int, bool, bool) {
    for (const auto& r : righe_) {
        if (!r || r->sCampoDisplay.empty()) continue;
        if (::Field* f = oRecord.Fields().Trova(r->sCampoDisplay)) f->SetValue(r->importo_);
    }
}

void cUtilizziF24::AggiungiRiga(Riga& oRiga, bool /*bRiservato*/) {
    if (!oRiga) return;
    std::string k = ChiaveDi(*oRiga);
    auto it = perChiave_.find(k);
    if (it != perChiave_.end()) {
        righe_[it->second] = oRiga;
        return;
    }
    perChiave_.emplace(std::move(k), righe_.size());
    righe_.push_back(oRiga);
}

void cUtilizziF24::Completa(bool, bool) {
    const auto linee = RigheF24Dichiarante(codiceFiscale_);
    for (auto& r : righe_) {
        double t = 0;
        for (const auto& l : linee) {
            if (SenzaBlanchi(l.sCodiceTributo) != r->sCodiceTributo) continue;
            if (l.nAnnoPagamento < r->nAnnoPagamentoDa || l.nAnnoPagamento > r->nAnnoPagamentoA) continue;
            if (l.nAnnoRiferimento < r->nAnnoRiferimentoDa || l.nAnnoRiferimento > r->nAnnoRiferimentoA)
                continue;
            t += l.dImportoCompensato;
        }
        r->importo_ = t;
    }
    completato_ = true;
}

void cUtilizziF24::ChiaveRiga(long nOrdine, int nIndice, const std::string& sQualificatore,
                              std::string& sChiave) const {
    sChiave = ChiaveDi(nOrdine, nIndice) + sQualificatore;
}

cUtilizziF24::Riga cUtilizziF24::RigaDaChiave(std::string_view sChiave) const {
    auto it = perChiave_.find(sChiave);
    return it == perChiave_.end() ? nullptr : righe_[it->second];
}

bool cUtilizziF24::PosizioneRiga(std::string_view sChiave, long& nPosizione) const {
    auto it = perChiave_.find(sChiave);
    if (it == perChiave_.end()) {
        nPosizione = -1;
        return false;
    }
    nPosizione = static_cast<long>(it->second);
    return true;
}

void cUtilizziF24::AllineaRecord(long nPrimo, long nUltimo, Record& oRecord, int /*nRiservato*/) {
    if (nPrimo < 0) nPrimo = 0;
    for (long i = nPrimo; i <= nUltimo && i < static_cast<long>(righe_.size()); ++i) {
        auto& r = righe_[static_cast<size_t>(i)];
        r->residuo_ = SommaCampi(oRecord, r->sCampiResiduo);
        r->utilizzato_ = SommaCampi(oRecord, r->sCampiUtilizzo);
    }
}

void cUtilizziF24::RimuoviRighe(std::string_view sElencoChiavi) {
    size_t i = 0;
    bool tolte = false;
    while (i <= sElencoChiavi.size()) {
        size_t j = sElencoChiavi.find('|', i);
        if (j == std::string_view::npos) j = sElencoChiavi.size();
        std::string k(sElencoChiavi.substr(i, j - i));
        auto it = perChiave_.find(k);
        if (it != perChiave_.end()) {
            righe_[it->second] = nullptr;
            perChiave_.erase(it);
            tolte = true;
        }
        i = j + 1;
    }
    if (!tolte) return;
    // Close the gaps and renumber the positions.
    std::vector<Riga> resto;
    resto.reserve(righe_.size());
    for (auto& r : righe_)
        if (r) resto.push_back(r);
    righe_ = std::move(resto);
    perChiave_.clear();
    for (size_t n = 0; n < righe_.size(); ++n)
        perChiave_.emplace(ChiaveDi(*righe_[n]), n);
}

void cUtilizziF24::ImpostaRigheF24Dichiarante(std::string_view sCodiceFiscale, std::vector<RigaF24> righe) {
    Deposito()[SenzaBlanchi(sCodiceFiscale)] = std::move(righe);
}

std::vector<RigaF24> cUtilizziF24::RigheF24Dichiarante(std::string_view sCodiceFiscale) {
    auto& d = Deposito();
    auto it = d.find(SenzaBlanchi(sCodiceFiscale));
    return it == d.end() ? std::vector<RigaF24>{} : it->second;
}

void cUtilizziF24::AzzeraRigheF24() { Deposito().clear(); }
