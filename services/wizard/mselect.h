#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/wizard/valori.h"

// The suite's multi-select list, as much of it as the wizard uses: it lists the records of a
// request archive that carry the fixed key parts, in the order of the first search key, lets the
// user tick them, and stores the ticked ones in a selection archive of the user's folder.
//
// The selection archive (also read by the service routines, the payment window and the
// adaptation) has 512-byte records: the firm or declarant code as a 2-byte integer at 0, a
// 4-byte progressive number at 2 (the order of writing, from 1) and 506 blanks. Index 0 is the
// code, index 1 the progressive number.
namespace wizard {

inline constexpr int LunghezzaSelezione = 512;
inline constexpr int SelCodice = 0, LarSelCodice = 2;              // ISAM integer
inline constexpr int SelProgressivo = 2, LarSelProgressivo = 4;    // ISAM long

// The archive name of a selection archive of the user's folder; "" when the name is not a plain
// name (empty, with a separator, "..", a control character).
std::string NomeArchivioSelezione(const std::string& nome);
// Makes the selection archive when it is missing. False when it cannot be made.
bool CreaArchivioSelezione(const std::string& nomeArchivio);
// The codes of a selection archive in the order of their progressive numbers; empty when the
// archive is missing.
std::vector<int> LeggiSelezione(const std::string& nomeArchivio);
// Whether the archive (its database) exists.
bool EsisteArchivio(const std::string& nomeArchivio);
// Closes the idle connections of the archive before it is replaced or deleted.
void RilasciaArchivio(const std::string& nomeArchivio);

class MSelect {
public:
    struct Riga {
        int codice = 0;
        std::string record;  // CP1252
    };

    // The five reset operations: configuration emptied.
    void Reset();
    void ArchivioRichiesta(const std::string& a) { richiesta_ = a; }
    const std::string& ArchivioRichiesta() const { return richiesta_; }
    // A plain name of the user's folder.
    void ArchivioSelezione(const std::string& a) { selezione_ = a; }
    const std::string& ArchivioSelezione() const { return selezione_; }
    void AggiungiCampoDisplay(const CampoLista& c) { colonne_.push_back(c); }
    void AggiungiParteFissa(const CampoLista& c) { parti_.push_back(c); }
    void AggiungiSelezione(const std::shared_ptr<CMSelSelection>& s) { criteri_.push_back(s); }
    // Lists only the records whose codes the selection archive holds (the group list: the firms
    // of the group, all ticked as written).
    void SoloSelezione(bool s) { soloSelezione_ = s; }
    const ListaCampi& Colonne() const { return colonne_; }
    const ListaCampi& PartiFisse() const { return parti_; }
    const std::vector<std::shared_ptr<CMSelSelection>>& Criteri() const { return criteri_; }

    // Reads the request archive and the ticks stored in the selection archive. False when the
    // request archive does not open (the list is then empty).
    bool Carica();
    const std::vector<Riga>& Righe() const { return righe_; }
    // Changes whenever the rows are read again or emptied.
    int Versione() const { return versione_; }
    bool Spuntato(int codice) const { return spuntati_.count(codice) > 0; }
    void Spunta(int codice, bool si);
    int SelectedCount() const { return static_cast<int>(spuntati_.size()); }
    // Writes the ticked codes, in list order, into the selection archive (its earlier records
    // deleted). False with `errore` set on a failure.
    bool SalvaSelezione(std::string* errore = nullptr);

    // The text of a list column of a row.
    static std::string TestoColonna(const Riga& r, const CampoLista& c);

private:
    int CodiceDi(const std::string& record) const;
    std::string richiesta_, selezione_;
    ListaCampi colonne_, parti_;
    std::vector<std::shared_ptr<CMSelSelection>> criteri_;
    std::vector<Riga> righe_;
    std::set<int> spuntati_;
    int versione_ = 0;
    bool soloSelezione_ = false;
};

}  // namespace wizard
