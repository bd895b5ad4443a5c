#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "isa/engine/protocollo_motore.h"

class CampoIsa;
class Record;

// The engine record file in memory (layout in protocollo_motore.h): `RecordTrc` one line,
// `Tracciato` the lines of one file, keyed and in creation order, with the line factory
// newRecord and its header writer, the file reader LeggiTracciato and the writer Serialize, the
// field export Esporta (tracciato_esporta.cpp) and the field import Importa
// (tracciato_importa.cpp).
//
// Keys given by newRecord: "S" + the master counter for kinds P and S, "Q" + the data counter for
// Q, "X" + the notes counter for R, X and N, the kind itself for any other kind ("Testa", "Coda").
// The counters count up from 1; LeggiTracciato starts them again.
//
// Columns count from 1 as the layout is described; every write into a line stays inside its
// 1898 characters.
//
// Failures go to the caller as Errore: a key that is not there (5), a position out of range (9),
// a second line under a key that is taken (457: two "0" lines of a file read), a file that
// cannot be opened (52, after fnApriFile showed why) or written (75).
class RecordTrc {
public:
    std::string sKey;
    std::string Tiporecord;
    std::int16_t TrcPos = isa::motore::InizioElementi;
    std::string Riga = std::string(isa::motore::LunghezzaRiga, ' ');
};

class Tracciato {
public:
    // ---- the collection ----
    RecordTrc& Item(std::string_view chiave) const;
    RecordTrc& Item(int posizione) const;  // from 1
    RecordTrc* Trova(std::string_view chiave) const;
    long Count() const { return static_cast<long>(righe_.size()); }
    void Remove(std::string_view chiave);
    void Remove(int posizione);
    auto begin() const { return righe_.begin(); }
    auto end() const { return righe_.end(); }

    // ---- lines ----
    RecordTrc* CurrentRecord() const { return corrente_; }
    void newRecord(const std::string& Tiporecord);
    void SelectRecord(std::string_view sKey);

    // ---- files ----
    void LeggiTracciato(const std::string& FileName);
    void Serialize(const std::string& FileName) const;

    // ---- fields (tracciato_esporta.cpp, tracciato_importa.cpp) ----
    void Esporta(CampoIsa& campo, Record& record);
    bool EsportaCalcolo(std::string_view bufferCalcolo);
    void Importa(const CampoIsa& campo, Record& record);

    // ---- settings ----
    void RecordG(Record* g) { recordG_ = g; }
    void IsTelematico(bool t) { telematico_ = t; }
    const std::string& Key() const { return key_; }
    void Key(std::string_view k) { key_ = std::string(k); }
    const std::string& Dichiarante() const { return dichiarante_; }
    void Dichiarante(std::string_view d) { dichiarante_ = std::string(d); }
    // Nothing assigns it.
    std::string CodiceStudio() const { return ""; }

private:
    void sbScriviTestata();
    std::string Chiave(const std::string& tipo);
    int Limite() const;
    bool Piena() const;
    void ProssimaSeServe();
    std::size_t Posizione(std::string_view chiave) const;  // npos when absent

    std::vector<std::unique_ptr<RecordTrc>> righe_;
    RecordTrc* corrente_ = nullptr;
    int contatoreAnagrafico_ = 0;
    int contatoreDati_ = 0;
    int contatoreNote_ = 0;
    bool telematico_ = false;
    Record* recordG_ = nullptr;
    bool senzaTestata_ = false;
    std::string key_, dichiarante_;
};

namespace isa::tracciato {
// The head columns of a line (1-based) that the telematic archive keeps in fields of their own:
// the record kind, the tax code, the form and the line number.
inline constexpr int ColonnaTipo = 1;
inline constexpr int ColonnaCodiceFiscale = 2, LarghezzaCodiceFiscale = 16;
inline constexpr int ColonnaModulo = 18, LarghezzaModulo = 8;
inline constexpr int ColonnaNumero = 26, LarghezzaNumero = 3;
// Writes `testo` into a line from column `colonna` (1-based) over `larghezza` characters (cut or
// blank-padded; the text's own length when larghezza is negative), never past the line's end.
void Scrivi(std::string& riga, int colonna, std::string_view testo, int larghezza = -1);
// `larghezza` characters of a line from column `colonna`, fewer where the line is shorter.
std::string Colonne(const std::string& riga, int colonna, int larghezza);
}  // namespace isa::tracciato
