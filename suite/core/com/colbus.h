#pragma once
// The accounting link bus of the suite (KelUniColRedBusLib.cColBus): the RU section manager
// creates one when it opens quadro RU, asks it whether the quadro is linked to the accounting
// modules, sets it up with the year, the model, the quadro and the declarant, and drives its
// processing object ElabUnico (find, process, save, delete a stored processing); the section-I
// panel asks it to show the accounting detail behind an amount carried over from accounting. The
// accounting belongs to the suite: the stand-in answers from StatoColBus (settable by tests and
// tools) and records every call there, in order, as text ("IsQuadroAbilitato|2022|64|740_RU").
//
// A data root may also hold the accounting of some declarants, in the text file
// FileContabilitaColBus under the root (UTF-8, one entry a line, fields joined by "|", lines
// starting with "#" and empty lines skipped):
//   QUADRO|<year>|<model flag>|<quadro key>        the accounting feeds that quadro
//   RIGO|<declarant code>|<quadro key>|<Key>|<Descrizione>|<importo>|<keysezione>|<MacroF>|<TipoCampo>|<Value>
//   VALORE|<declarant code>|<quadro key>|<field>|<value>
// A QUADRO line makes IsQuadroAbilitato and IsRipresaAbilitata answer True for it; a declarant
// with RIGO lines of the quadro key has his rows in Quadri and GetModello, and Show answers True
// for him; Show then writes each of his VALORE lines of the bus's quadro into that field of every
// record registered with ElabUnico that has it (what the bus's carry-over dialog brings). Where the file
// says nothing (no file, another quadro or declarant) StatoColBus answers as before.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/oggetto.h"

class Record;

// One row of an accounting quadro: what the accounting modules give for one field of the quadro.
struct RigoContabile {
    std::string Key;
    std::string Descrizione;
    double importo = 0;
    std::string keysezione;
    std::string MacroF;  // the quadro's field the row feeds
    int TipoCampo = 0;
    std::string Value;
    // Bits of the accounting modules that produced the row: 2 business, 8 self-employed.
    int ModuliElaborati = 0;
};

// The rows of one quadro as the bus knows it (Quadri by quadro key).
struct QuadroContabile {
    std::vector<RigoContabile> Righi;
};

// The answers of the stand-in and the record of the calls made to it.
struct StatoColBus {
    // IsQuadroAbilitato: whether the accounting modules are linked to the quadro.
    bool quadroAbilitato = false;
    // ElabUnico.Find: whether a stored processing of the declarant exists.
    bool elaborazioneTrovata = false;
    // ElabUnico.GetMessageVersioneTabella: a notice and its text.
    bool avvisoVersione = false;
    std::string testoAvvisoVersione;
    // Show (the bus's own carry-over dialog): its answer.
    bool esitoShow = false;
    // ElabUnico.Save / Delete: the answers.
    bool esitoSalva = true;
    bool esitoCancella = true;
    // Quadri(key).Righi and GetModello(...).Quadri(key).Righi.
    std::vector<RigoContabile> righi;
    // Every call, in order: the member's name and its arguments joined by "|".
    std::vector<std::string> chiamate;
};

class cElabUnico : public Oggetto {
public:
    cElabUnico();
    std::string NomeClasse() const override { return "cElabUnico"; }

    // The records the processing writes into (RecordS.Add).
    void AggiungiRecord(std::shared_ptr<Record> r);
    // Removes the record at that 1-based position (RecordS.Remove); nothing for a missing one.
    void RimuoviRecord(std::size_t indice);
    const std::vector<std::shared_ptr<Record>>& RecordS() const { return record_; }

    // A stored processing of the declarant; the month is omitted outside the tax simulation.
    bool Find(int TipoModello, const std::string& KeyQuadro, int Anno, std::optional<int> Mese,
              long CodiceDichiarante);
    void Elabora(int nModo);
    // Resumes the stored processing into the quadro's rows.
    void Riprendi();
    bool Save();
    bool Delete();
    // True with the notice's text in sMessaggio when the accounting tables changed version.
    bool GetMessageVersioneTabella(bool bRiservato, std::string& sMessaggio);

    int AnnoRiferimento = 0;
    std::string PeriodoImpostaDal;
    std::string PeriodoImpostaAl;
    bool SilentMode = false;
    int ModalitaRipresa = 0;
    bool SovrascriviImporti = false;

private:
    std::vector<std::shared_ptr<Record>> record_;
};

class cColBus : public Oggetto {
public:
    cColBus();
    std::string NomeClasse() const override { return "cColBus"; }

    // The bus's own carry-over dialog: True when rows are ready.
    bool Show();
    // Whether the accounting modules feed the quadro of that model flag and key in that year.
    bool IsQuadroAbilitato(int nAnno, int nTipoModello, const std::string& sChiaveQuadro);
    // Whether the carry-over from the accounting modules is offered for the quadro (the same
    // answer as IsQuadroAbilitato: StatoColBus::quadroAbilitato).
    bool IsRipresaAbilitata(int nAnno, int nTipoModello, const std::string& sChiaveQuadro);

    // Shows the detail of the accounting elaborations named by the keys ("|"-separated list).
    void ShowDettaglioElaborazione(const std::string& sChiavi);
    // The same for the amount of a quadro field (the keys omitted).
    void ShowDettaglioElaborazione(std::optional<std::string> sChiavi, const std::string& sCampo);
    // The key lists asked for so far, in order (an omitted list reads empty).
    const std::vector<std::string>& DettagliMostrati() const { return dettagli_; }
    // The fields whose detail was asked for, in order.
    const std::vector<std::string>& CampiMostrati() const { return campi_; }

    cElabUnico& ElabUnico() { return *elab_; }
    // The accounting rows of a quadro, and the model's quadro that GetModello gives.
    QuadroContabile Quadri(const std::string& sChiaveQuadro);
    QuadroContabile GetModello(int nAnno, int nTipoModello, const std::string& sChiaveQuadro);

    int Anno = 0;
    int Mese = 0;
    int TipoModello = 0;
    std::string KeyQuadro;
    long CodiceDichiarante = 0;
    bool SimulazioneImposte = false;

private:
    std::shared_ptr<cElabUnico> elab_;
    std::vector<std::string> dettagli_;
    std::vector<std::string> campi_;
};

namespace suite {
inline constexpr const char* ProgIdColBus = "KelUniColRedBusLib.cColBus";
// The accounting a data root holds for the stand-in (relative to the root).
inline constexpr const char* FileContabilitaColBus = "CONTABILITA/colbus.txt";
// Registers the bus under its ProgID.
void RegistraClassi_ColBus();
// The stand-in's answers and its record of calls; AzzeraStatoColBus puts the defaults back.
StatoColBus& StatoBus();
void AzzeraStatoColBus();
}  // namespace suite
