#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/evento.h"
#include "records/records.h"
#include "ret/archivi_quadro.h"
#include "ret/dizionario.h"

// The return object of the suite: the open declarant's return with its procedures, quadri,
// records and flags, over the dictionary of its model ("740.dic", ret/dizionario.h).
//
// Life: NomeFile + Apri load the dictionary (the frame's load, every simulation switch);
// ApriDichiarante opens a declarant's return, Chiudi closes it; the object lives on between
// declarants. The process has one current return (Dichiarazione::Corrente), which the
// computation libraries' context reaches: the last object on which Apri or ApriDichiarante
// succeeded; it stays current after Chiudi (the libraries reopen declarants on it) and is
// cleared when that object is destroyed.
//
// Records of the open declarant: the general record is the declarant's anagraphic record
// (dictionary "DescrittoreGenerale", read by "A" + tax code; in a simulation whose archives lack
// it, the return proper's); a quadro's records are those of its
// archive whose bytes 0-16 are "A" + tax code (and, for archives shared by several quadri, whose
// bytes match the quadro's "Filtro").
//
// Quadro states (StatoQuadro) are kept per declarant in the suite's own state archive
// "/usr/diz4/redstati" (descriptor "redstati"); it lives with the other current-year archives, so
// that a simulation has states of its own. Every change of a flag is written at once.
//
// When `Compilato` follows the archive: for a quadro whose record list has an archive of its own
// the return derives `Compilato` from whether the declarant has records there, when the declarant
// is opened, at RileggiStati, at AggiornaStatoQuadro with its first flag True and at
// ImpostaCompilato(key, -1). A value set directly (Stato().Compilato(...), ImpostaCompilato 0/1)
// holds until the next derivation. A quadro without an archive of its own keeps the stored value
// (False until set). `CompilatoOriginale` is the same derivation made on the archives of the
// return proper ("|S_0"); outside a simulation it equals `Compilato`.
//
// After each derivation the return asks the host for the quadro's manual flags: it raises
// AggiornamentoFlagQuadroManuale(key, CodiceDiRitorno = 0); whatever the handler sets stays.
//
// Events, in the order they are raised:
//   ApriDichiarante: (one AggiornamentoFlagQuadroManuale per quadro while the states are read,)
//                    then exactly one AggiornamentoFlagDichiarazione, also when the opening fails.
//   Chiudi:          CambioDichiarante, when a declarant was open.
//   RileggiStati:    AggiornamentoStatoQuadri.
//   AggiornaStatoQuadro(k, _, True): AggiornamentoStatoQuadri.
//   AggiornaDichiarante: AggiornamentoDichiarante.
// Setting a flag (DichiarazioneChiusa ...) raises nothing: the shell sets them from inside its
// own event handlers.

class Dichiarazione;
class DescrittoreQuadro;
namespace dichiarazione_interno {
class StatiPerQuadro;
}

// The open declarant. The shell fills it before ApriDichiarante and clears it after closing.
class Dichiarante {
public:
    long CodiceAzienda() const { return codiceAzienda_; }  // 0 = none
    void CodiceAzienda(long v) { codiceAzienda_ = v; }
    const std::string& CodiceFiscale() const { return codiceFiscale_; }  // empty = none
    void CodiceFiscale(std::string_view v) { codiceFiscale_ = std::string(v); }
    int Anno() const { return anno_; }
    void Anno(int v) { anno_ = v; }
    int Mese() const { return mese_; }
    void Mese(int v) { mese_ = v; }
    // The further integer that the shell and its dialog always set to 1.
    int Tipo() const { return tipo_; }
    void Tipo(int v) { tipo_ = v; }

private:
    long codiceAzienda_ = 0;
    std::string codiceFiscale_;
    int anno_ = 0;
    int mese_ = 0;
    int tipo_ = 1;
};

// The state of one quadro for the open declarant. Setters write the state archive at once (when
// a declarant is open and the value changed).
class StatoQuadro {
public:
    bool Compilato() const { return compilato_; }
    void Compilato(bool v) { Imposta(compilato_, v); }
    bool CompilatoOriginale() const { return compilatoOriginale_; }
    void CompilatoOriginale(bool v) { Imposta(compilatoOriginale_, v); }
    bool Stampato() const { return stampato_; }
    void Stampato(bool v) { Imposta(stampato_, v); }
    // "YYYYMMDD", or empty for the empty date (the date value 0).
    const std::string& DataStampa() const { return dataStampa_; }
    void DataStampa(std::string_view v);
    bool Abilitato() const { return abilitato_; }
    void Abilitato(bool v) { Imposta(abilitato_, v); }
    bool Confermato() const { return confermato_; }
    void Confermato(bool v) { Imposta(confermato_, v); }
    bool Escluso() const { return escluso_; }
    void Escluso(bool v) { Imposta(escluso_, v); }
    bool FlagAusiliario() const { return flagAusiliario_; }
    void FlagAusiliario(bool v) { Imposta(flagAusiliario_, v); }
    // The quadro's definitive mark, as the computation libraries test it.
    bool Definitivo() const { return definitivo_; }
    void Definitivo(bool v) { Imposta(definitivo_, v); }

private:
    friend class Dichiarazione;
    friend class DescrittoreQuadro;
    friend class RegistroQuadro;
    void Imposta(bool& campo, bool v);
    // Both compiled flags at once, with one write of the state when either changed: a derivation
    // outside a simulation sets them to the same value, and two writes of one record (the first
    // holding a mix that no derivation gives) would cost a commit more and, should the second
    // fail, leave that mix stored and show the failure twice.
    void ImpostaCompilati(bool compilato, bool originale);
    void Salva();
    // Counted among the quadri the next closing of the declarant puts back as new (those of the
    // return's list alone: `quadro_` set).
    void Tocca();
    Dichiarazione* dich_ = nullptr;
    DescrittoreQuadro* quadro_ = nullptr;
    bool toccato_ = false;
    std::string chiave_;
    bool compilato_ = false, compilatoOriginale_ = false, stampato_ = false;
    std::string dataStampa_;
    bool abilitato_ = true, confermato_ = false, escluso_ = false, flagAusiliario_ = false;
    bool definitivo_ = false;
    bool sospeso_ = false;  // loading: no writes
};

// The list of a quadro's records for the open declarant (the descriptor's data object 0, also
// reached as `Reg(0)`). Open it, walk it, close it.
class RegistroQuadro {
public:
    ~RegistroQuadro();
    // The four numbers: the first is the open mode as for FileIsam (3 or bit 2: update, any
    // other: read); the others are accepted and not used. On True the list stands on the
    // declarant's first record of the quadro (Fine() when there is none). False when no
    // declarant is open or the archive cannot be opened (State -1).
    bool Apri(int modo, int b, int c, int d);
    void Chiudi();
    bool Aperto() const { return handle_ >= 0 || (aperto_ && !haArchivio_); }
    // Back to the first record; 0 positioned, 1 none.
    int Primo();
    int Successivo();
    bool Fine() const { return fine_; }
    int State() const { return stato_; }
    // The current record (valid while the list is open; nullptr otherwise).
    std::shared_ptr<::Record> Record() const { return record_; }
    ::Field& Field(std::string_view nome);  // Errore 91 when the list is not open
    // Logical name of the archive; empty when the quadro has no archive of its own.
    std::string NomeArchivio() const;
    bool Mul() const;
    std::string MacroNumElementi() const;
    int RecordLoadMode() const { return recordLoadMode_; }
    void RecordLoadMode(int v) { recordLoadMode_ = v; }

private:
    friend class DescrittoreQuadro;
    RegistroQuadro(Dichiarazione* d, const suite::DefinizioneQuadro* q) : dich_(d), def_(q) {}
    // Closed and as constructed again.
    void Azzera();
    Dichiarazione* dich_;
    StatoQuadro* statoQuadro_ = nullptr;  // of its quadro, which an opening of the list touches
    const suite::DefinizioneQuadro* def_;
    std::unique_ptr<Pds> pds_;
    std::shared_ptr<::Record> record_;
    int handle_ = -1;
    bool aperto_ = false;
    bool haArchivio_ = true;
    bool fine_ = true;
    int stato_ = 0;
    int recordLoadMode_ = 0;
};

// The descriptor of one quadro of the return, from the dictionary, with its state.
class DescrittoreQuadro {
public:
    const std::string& Chiave() const { return def_->chiave; }
    const std::string& Keypadre() const { return def_->padre; }
    const std::string& DescrizioneBreve() const { return def_->descrizioneBreve; }
    const std::string& Descrizione() const { return def_->descrizione; }
    const std::string& TitoloSezione() const { return def_->titoloSezione; }
    const std::string& Gruppo() const { return def_->gruppo; }
    const std::string& Famiglia() const { return def_->famiglia; }  // model-family code
    const std::string& Attributi() const { return def_->attributi; }
    int Tipo() const { return def_->tipo; }
    // Descriptor file of the quadro's records (without ".x"); empty: no record list.
    const std::string& NomeDescrittore() const { return def_->descrittore; }
    const std::string& KeyProcedura() const { return def_->procedura; }
    const std::string& ChiaveProcedura() const { return def_->procedura; }
    const std::string& DefinizioneChiave() const { return def_->indice; }  // index name
    const std::string& Vista() const { return def_->vista; }
    int LayoutPrimoRecord() const { return def_->layout; }
    // The record-layout name: the dictionary's "NomeLayout", else the name of the first record's
    // layout in the quadro's descriptor (empty when neither is there).
    std::string NomeLayout() const;
    int ArchivioRecord() const { return def_->archivio; }
    // Entry n of the quadro archive list: the index of a record of the quadro's descriptor set;
    // -1 for an entry that is missing or names none.
    int ListaArchivi(int n) const {
        return n >= 0 && n < static_cast<int>(def_->listaArchivi.size()) ? def_->listaArchivi[static_cast<std::size_t>(n)] : -1;
    }
    bool UsaStatoPadre() const { return def_->usaStatoPadre; }
    bool RichiedeDichiarante() const { return def_->richiedeDichiarante; }
    bool CambiaAnno() const { return def_->cambiaAnno; }
    bool RiportoSimulazione() const { return def_->riportoSimulazione; }
    bool CancellaTutto() const { return def_->cancellaTutto; }  // the child-quadro flag
    bool SalvaEPdf() const { return def_->salvaEPdf; }
    const std::string& FileIstruzioni() const { return def_->fileIstruzioni; }
    int ContestoHelp() const { return def_->contestoHelp; }
    const suite::DefinizioneQuadro& Definizione() const { return *def_; }

    StatoQuadro& Stato() { return stato_; }
    const StatoQuadro& Stato() const { return stato_; }
    // The quadro's record list (index 0); nullptr for any other index or when the quadro has none.
    RegistroQuadro* Reg(int indice);
    bool HaRegistro() const { return !def_->descrittore.empty(); }
    // The quadro's archives by their place in the archive list (ret/archivi_quadro.h).
    ArchiviQuadro& Archivi();

private:
    friend class Dichiarazione;
    DescrittoreQuadro(Dichiarazione* d, const suite::DefinizioneQuadro* q);
    // Made the quadro at `posto` of the return's list.
    void NellaLista(std::size_t posto);
    // What its destruction would close, closed in the same order, and the rest as constructed again.
    void Azzera();
    Dichiarazione* dich_;
    const suite::DefinizioneQuadro* def_;
    StatoQuadro stato_;
    std::unique_ptr<RegistroQuadro> reg_;
    std::unique_ptr<ArchiviQuadro> archivi_;
    std::size_t posto_ = SIZE_MAX;  // in the return's list of quadri; SIZE_MAX outside it
    // What the derivation of the compiled flag needs of the quadro's descriptor, found at its
    // first derivation under the return's plan number `piano` (Dichiarazione::pianoDerivazione_).
    struct Derivazione {
        unsigned long piano = 0;
        const Descrittore* descrittore = nullptr;  // null: the quadro's records tell nothing
        int posto[2] = {-1, -1};                   // of its archive's names: its own, the return proper's
        int tipo = -1;                             // its records' kind at byte 0; -1: see PosaChiaveQuadro
        int letti[2] = {-1, -1};                   // its entries in Dichiarazione::lettiPerPosto_, by name
    };
    Derivazione derivazione_;
};

// One procedure (part) of the return: "740QOV", "740IR", "740CC", ...
class ProceduraDichiarazione {
public:
    const std::string& Chiave() const { return def_->chiave; }
    const std::string& Descrizione() const { return def_->descrizione; }
    bool Attiva() const { return attiva_; }
    void Attiva(bool v) { attiva_ = v; }
    const std::string& Percorso() const { return def_->percorso; }
    // The text of the procedure's flag "FLAG_DELEGA".
    const std::string& Flag(std::string_view nome) const;
    const std::string& FlagDelega() const { return def_->flagDelega; }
    // The procedure's record for the open declarant; nullptr when it has none.
    std::shared_ptr<::Record> RecordProcedura() const;
    DescrittoreQuadro* QuadroGenerale() const { return generale_; }
    const std::vector<DescrittoreQuadro*>& Quadri() const { return quadri_; }
    const std::string& IstruzioniMinisterialiGenerali() const {
        return def_->istruzioniMinisterialiGenerali;
    }
    const std::string& FileHelp() const { return def_->fileHelp; }

private:
    friend class Dichiarazione;
    ProceduraDichiarazione(Dichiarazione* d, const suite::DefinizioneProcedura* p) : dich_(d), def_(p), attiva_(p->attiva) {}
    Dichiarazione* dich_;
    const suite::DefinizioneProcedura* def_;
    bool attiva_;
    DescrittoreQuadro* generale_ = nullptr;
    std::vector<DescrittoreQuadro*> quadri_;
    mutable std::shared_ptr<::Record> record_;  // for procedures with a record of their own
};

class Dichiarazione {
public:
    Dichiarazione();
    ~Dichiarazione();
    Dichiarazione(const Dichiarazione&) = delete;
    Dichiarazione& operator=(const Dichiarazione&) = delete;

    static Dichiarazione* Corrente();
    // Makes this object the current return of the process.
    void Attiva();

    const std::string& NomeFile() const { return nomeFile_; }
    void NomeFile(std::string_view nome) { nomeFile_ = std::string(nome); }
    // Loads the dictionary NomeFile (closing an open declarant first). False on failure, with
    // UltimoErrore(); the failure is also shown through the message service.
    bool Apri();
    bool Aperta() const { return diz_ != nullptr; }
    const std::string& UltimoErrore() const { return errore_; }
    // For an owner that makes a return object of its own over and over (the import's carries):
    // closes what the object's destruction would close, in the same order, makes it no longer the
    // current return and leaves it as a new object, except that it keeps the quadri made for its
    // dictionary, for the next Apri that loads that same dictionary. False, with nothing done,
    // when a handler is connected to one of its events: the owner destroys such an object.
    bool Ricicla();

    // Opens the declarant's return: the general record read by tax code, the office records,
    // the quadri states. `CodiceAzienda` gets the declarant's code from its anagraphic record.
    // False (the previous declarant closed, nothing open) when no dictionary is loaded, the tax
    // code is empty or the declarant is not in the anagraphic archive.
    bool ApriDichiarante(std::string_view codiceFiscale, long& CodiceAzienda);
    bool ApriDichiarante(std::string_view codiceFiscale) {
        long c = 0;
        return ApriDichiarante(codiceFiscale, c);
    }
    // ApriDichiarante for an owner that reaches of the return only the declarant (its general
    // record, its code, the return standing on it as the current one) and the quadri's
    // definitions, never their states or flags: the stored states are not read nor the compiled
    // flags derived, which is most of an opening. The quadri's states and the return's flags stay
    // as a closed declarant leaves them (as new) and none is written while it stays open, so that
    // the stored ones it never read are kept; the results, the code and the events are
    // ApriDichiarante's.
    bool ApriDichiaranteSenzaStati(std::string_view codiceFiscale, long& codiceAzienda);
    void Chiudi();
    bool DichiaranteAperto() const { return aperto_; }
    // Whether the opening of the declarant found no record whose bytes 0-16 are `chiave` (17
    // bytes) in the archive of handle `h`, in the read transaction of the group of reads that the
    // archive is still read in: a read of those records through any index would find none. False
    // when that is not known. With `vista`, the number of that read transaction (VistaLetture)
    // goes there when the answer is true.
    bool SenzaRecord(int h, const char* chiave, uint64_t* vista = nullptr) const;

    ::Dichiarante& Dichiarante() { return dichiarante_; }
    // The model code ("740"): the dictionary's key.
    std::string Chiave() const;

    const std::string& QuadroAttivo() const { return quadroAttivo_; }
    void QuadroAttivo(std::string_view k) { quadroAttivo_ = std::string(k); }

    // The descriptor of a quadro; an unknown key raises Errore 9.
    DescrittoreQuadro* Quadro(std::string_view chiave);
    DescrittoreQuadro* quadro(std::string_view chiave) { return Quadro(chiave); }
    DescrittoreQuadro* TrovaQuadro(std::string_view chiave);  // nullptr when unknown
    const std::vector<std::unique_ptr<DescrittoreQuadro>>& Quadri() const { return quadri_; }
    // The fixed bytes (offset, bytes) that tell a quadro's records of the open declarant in its
    // archive: first "A" (or the quadro's record kind) and the tax code at 0, then its Filtro.
    std::vector<std::pair<int, std::string>> Fissi(const suite::DefinizioneQuadro& q) const;
    // The return's general quadro descriptor; nullptr when the dictionary has none.
    DescrittoreQuadro* QuadroGenerale() const { return generale_; }
    // The frontispiece descriptor: the general quadro, or, when the dictionary names none, a
    // descriptor over the declarant's general record (DescrittoreGenerale, LayoutGenerale) keyed
    // "<model>_FD". nullptr when the dictionary has neither.
    DescrittoreQuadro* Frontespizio();
    bool IncludiQuadriProcedura() const;

    // A procedure by key (nullptr when the return has no such part) or by index from 1.
    ::ProceduraDichiarazione* Procedure(std::string_view chiave);
    ::ProceduraDichiarazione* Procedure(int indice);
    int NumeroProcedure() const { return static_cast<int>(procedure_.size()); }

    // Office record n (0 income returns, 2 accounting year, 4 delegations); nullptr when the
    // dictionary names none or the record is missing.
    std::shared_ptr<::Record> RecordStudio(int indice);
    // The declarant's general record; nullptr when no declarant is open.
    std::shared_ptr<::Record> RecordGenerale() { return generale_rec_; }
    // The general record as the return proper holds it, also during a simulation.
    std::shared_ptr<::Record> RecordFDGeneraleAssoluto();
    // The declarant's shared-register record ("/usr/base/unica"); nullptr when missing.
    std::shared_ptr<::Record> RecordUnica();

    int Anno() const { return anno_; }
    void Anno(int a) { anno_ = a; }
    // The month of the period (returns kept by month, such as the F24 delegation's).
    int Mese() const { return mese_; }
    void Mese(int m) { mese_ = m; }
    // The accounting year of the office record 0 ("REDANN4"); 0 without it.
    int AnnoContabile();
    bool InElaborazione() const { return inElaborazione_; }
    void InElaborazione(bool v) { inElaborazione_ = v; }

    bool DichiarazioneChiusa() const { return chiusa_; }
    void DichiarazioneChiusa(bool v);
    bool DichiarazioneStampata() const { return stampata_; }
    void DichiarazioneStampata(bool v);
    bool DichiarazioneDefinitiva() const { return definitiva_; }
    void ImpostaDichiarazioneDefinitiva(bool v);

    // Reads the quadri states again (after a module or dialog closed). `esito`: 0 done, -1 no
    // declarant open.
    void RileggiStati(int& esito);
    void RileggiStati(long& esito) {
        int e = 0;
        RileggiStati(e);
        esito = e;
    }
    void RileggiStati() {
        int e = 0;
        RileggiStati(e);
    }
    // Brings one quadro's state up to date: an empty key means the active quadro. With
    // `rileggi` the compiled flag is derived again; with `notifica` AggiornamentoStatoQuadri
    // is raised. `risultato`: 0 done, -1 unknown quadro or no declarant open.
    void AggiornaStatoQuadro(std::string& quadro, bool rileggi, bool notifica, long& risultato);
    void AggiornaStatoQuadro(std::string& quadro, bool rileggi, bool notifica) {
        long r = 0;
        AggiornaStatoQuadro(quadro, rileggi, notifica, r);
    }
    void AggiornaStatoQuadro(const std::string& quadro, bool rileggi, bool notifica) {
        std::string k = quadro;
        AggiornaStatoQuadro(k, rileggi, notifica);
    }
    // Sets the compiled flag of a quadro: 0 or 1, or a negative value to derive it from the
    // archive. False for an unknown quadro or no declarant open.
    bool ImpostaCompilato(std::string_view quadro, int valore);
    // Marks a quadro to be confirmed again.
    bool DisattivaQuadro(std::string_view quadro);
    // Writes the states of the quadri of a procedure (every procedure when empty).
    bool MemorizzaStatoQuadri(std::string_view procedura);
    // Re-reads the general record; raises AggiornamentoDichiarante. `esito` 0, or -1 when no
    // declarant is open.
    void AggiornaDichiarante(int& esito);
    // Called before a module or the declarant dialog is shown: reloads the office records.
    void PreparaAvvio();
    // Reloads the office records.
    void AggiornaStudio();

    // The substitute or extinct subject (ret/soggetto_estinto.h): whether one must be chosen for
    // the open declarant before a quadro is entered, and the tax code of the one chosen (empty:
    // the declarant itself), kept until the declarant closes.
    void RichiestaSoggetto(bool& richiesto);
    const std::string& CodiceSoggetto() const { return codiceSoggetto_; }
    void CodiceSoggetto(std::string_view codice) { codiceSoggetto_ = std::string(codice); }

    const std::string& ProceduraSelezionata() const { return proceduraSelezionata_; }
    void ProceduraSelezionata(std::string_view v) { proceduraSelezionata_ = std::string(v); }

    const suite::Dizionario* Dizionario() const { return diz_.get(); }

    Evento<> AggiornamentoDichiarante;
    Evento<> AggiornamentoFlagDichiarazione;
    Evento<std::string&, int&> AggiornamentoFlagQuadroManuale;
    Evento<> AggiornamentoStatoQuadri;
    Evento<> CambioDichiarante;

private:
    friend class StatoQuadro;
    friend class RegistroQuadro;
    friend class DescrittoreQuadro;
    friend class ProceduraDichiarazione;
    friend class ArchivioQuadro;
    // Both openings of a declarant; `stati`: with the quadri's states.
    bool ApriDichiaranteCon(std::string_view codiceFiscale, long& codiceAzienda, bool stati);
    // The quadri (and procedures) of the dictionary loaded, kept when Apri loads the same one.
    void CostruisciQuadri();
    void ChiudiInterno();
    void CaricaStudi();
    void LeggiStati();
    struct LetturaStati;
    void PosaStatiLetti(const dichiarazione_interno::StatiPerQuadro& letti, LetturaStati& ls);
    void Deriva(DescrittoreQuadro& q);
    std::optional<bool> HaRecord(DescrittoreQuadro& quadro, bool originale);
    void Assente(uint64_t vista, const std::string& chiave);  // into senzaRecord_
    void SalvaStato(const StatoQuadro& s);
    void SalvaStatoDichiarazione();
    // The states archive's record of `quadro` for the open declarant, written with the fields
    // `campi` sets; a failed open or write is shown naming the quadro.
    void ScriviRecordStato(const std::string& quadro, const std::function<void(::Record&)>& campi);
    // `ricorda`: the opening's read, whose record the derivation may take for the archive's.
    std::shared_ptr<::Record> LeggiGenerale(bool originale, bool ricorda = false);
    // The same as Fissi into `f`, whose strings keep their room from one quadro to the next; with
    // `chiavePosata` the first one holds the quadro's key already.
    void Fissi(const suite::DefinizioneQuadro& q, std::vector<std::pair<int, std::string>>& f,
               bool chiavePosata = false) const;
    Pds* Set(const std::string& nome);  // descriptor sets loaded once per dictionary

    std::string nomeFile_;
    std::shared_ptr<const suite::Dizionario> diz_;  // shared: every object on the same file reads one
    std::string errore_;
    std::vector<std::unique_ptr<DescrittoreQuadro>> quadri_;
    // The quadri of the list whose state or record list was set since they were last put back as
    // new: the only ones a closing of the declarant has to put back.
    std::vector<DescrittoreQuadro*> toccati_;
    // by the quadri's keys as the dictionary (held by diz_) spells them
    std::map<std::string_view, DescrittoreQuadro*> perChiave_;
    uint64_t versioneQuadri_ = 1;  // moves on whenever the quadri are made again or dropped
    std::vector<std::unique_ptr<::ProceduraDichiarazione>> procedure_;
    DescrittoreQuadro* generale_ = nullptr;
    std::unique_ptr<suite::DefinizioneQuadro> defFrontespizio_;
    std::unique_ptr<DescrittoreQuadro> frontespizio_;
    std::map<std::string, std::unique_ptr<Pds>, std::less<>> set_;
    std::map<int, std::shared_ptr<::Record>> studi_;
    // While the states of all quadri are derived: the archives already opened for it, by their
    // place in nomiArchivi_, one read handle each (many quadri keep their rows in one archive), -1
    // for one found missing, ManigliaIgnota for one not tried yet; null otherwise.
    std::vector<int>* maniglieDerivazione_ = nullptr;
    static constexpr int ManigliaIgnota = -2;
    // The handles of the last pass that a batch of groups of reads keeps open for the next one, by
    // the same places, and the batch's view, the simulation level and the data root they were
    // opened under: another of them opens afresh.
    std::vector<int> maniglieTenute_;
    struct Tenute {
        uint64_t vista = 0;
        int livello = 0;
        std::filesystem::path radice;
        // suite::GenerazioneRadici() when the level and the root were taken: while it stays the
        // same, so do they.
        std::optional<unsigned long> generazione;
    } tenute_;
    void LasciaTenute();  // closes the handles kept, when they are still open, and forgets them
    // Whether the handles kept serve in the batch of view `vistaLotto`: kept under it, at the
    // simulation level and the data root of now.
    bool TenuteValgono(uint64_t vistaLotto);
    void SvuotaLettiUsati();  // empties the entries of lettiUsati_
    // The names of the archives that derivations have read, each once, and their places in the
    // order of the names (the order the handles of a pass close in). A name's place never changes.
    std::vector<std::string> nomiArchivi_;
    std::unordered_map<std::string, int> postiArchivi_;
    std::vector<int> ordineArchivi_;
    int PostoArchivio(std::string nome);
    // The number under which the quadri keep what their derivation needs of their descriptors:
    // it changes with the scope of fixed descriptors, and at every pass made outside one.
    unsigned long pianoDerivazione_ = 1;
    const DescrittoreQuadro::Derivazione& PianoDerivazione(DescrittoreQuadro& q);
    // And the descriptors of the quadri, by name, shared with every return object of the process.
    std::unordered_map<std::string, std::shared_ptr<const Descrittore>>* descrittoriDerivazione_ = nullptr;
    // Within one scope of fixed descriptors (records::DescrittoriFissi, by its number) a name loads
    // the same descriptor every time: the derivations of the declarants opened in it keep them.
    unsigned long descrittoriDelloScope_ = 0;
    std::unordered_map<std::string, std::shared_ptr<const Descrittore>> descrittoriFissi_;
    // And the declarant's records read so far from an archive, by archive and declarant key: many
    // quadri keep their rows in one archive, told apart by bytes after the key, and each record is
    // read once for all of them; emptied whenever something of this process may have written
    // meanwhile. Within the pass an archive is its one handle (handles are never reused), so the
    // look-up goes by the handle and the key's first byte (the record kind, the rest being the
    // declarant's), and the entry keeps its whole key: another key starts it afresh.
    struct RecordLetti {
        // The declarant key the records are read under (a longer one is never kept: its entry
        // starts afresh at every look-up).
        std::array<char, 17> chiave{};
        size_t lunghezzaChiave = SIZE_MAX;
        std::vector<std::string> record;  // in key order, from the first
        bool tutti = false;               // the last one of the declarant was read
        uint64_t spostamenti = 0;         // of the handle after the last read
        bool perInizio = false;           // read by the walk under the key (isam::RecordConInizio)
        void Svuota() {                   // matching no key, as a new one
            lunghezzaChiave = SIZE_MAX;
            record.clear();
            tutti = false;
            spostamenti = 0;
        }
    };
    std::unordered_map<uint64_t, RecordLetti>* recordDerivazione_ = nullptr;
    // The same for the quadri whose record kind their plan keeps, by an entry of the plan for each
    // archive name and kind (postiLetti_), reached without a look-up: every quadro kept in one
    // archive under one kind takes the same entry. Emptied with the table above.
    std::vector<RecordLetti> lettiPerPosto_;
    std::vector<std::size_t> lettiUsati_;  // the entries given a key since they were last emptied
    std::vector<std::pair<int, int>> postiLetti_;  // the name's place and the kind of each entry
    unsigned long pianoLetti_ = 0;                 // the plan the entries were given under
    int EntrataLetti(int posto, int tipo);
    void DimenticaLetti();  // empties the table and the entries: their records may have changed
    // The declarant's general record as the opening read it: the place of its archive's name (for
    // the descriptor and the kind of archive it was found under), the read transaction it was read
    // in (0: none known) and its image.
    struct GeneraleLetto {
        std::shared_ptr<const Descrittore> descrittore;
        bool originale = false;
        int posto = -1;
        uint64_t vista = 0;
        std::string immagine;
    } generaleLetto_;
    // When the archive of `h` (its name at `posto`) is read in the transaction the general record
    // was read in, the record has the key `chiave` and a unique index is keyed by exactly those 17
    // bytes: the record is the declarant's only one there, and goes into `letti` as all of them.
    bool SoloIlGenerale(int posto, int h, const std::string& chiave, RecordLetti& letti) const;
    std::vector<std::pair<int, std::string>> fissiDerivazione_;  // room for a quadro's fixed bytes
    std::string chiaveDichiarante_;  // while the states are derived: "A" and the tax code, 17 bytes
    // The record the stored states are read through, over the states' descriptor it was made
    // for, and its fields by their place in the order the reading keeps (each found at first use).
    struct LetturaStati {
        std::shared_ptr<const Descrittore> descrittore;
        std::unique_ptr<::Record> record;
        std::array<::Field*, 13> campi{};
        std::size_t fineCampi = 0;  // where the furthest of those fields ends in the record
        int posto = -1;  // of the states' archive among the names of the archives read
        // The last print date's stored bytes and their text.
        std::optional<std::pair<std::string, std::string>> dataLetta;
        // By the place a state was read at: the quadro of the name read there last, over the
        // quadri of versioneQuadri_.
        struct Risolto {
            std::string nome;
            DescrittoreQuadro* quadro = nullptr;
            uint64_t versione = 0;
        };
        std::vector<Risolto> risolti;
    };
    std::unique_ptr<LetturaStati> letturaStati_;
    // What the opening found absent: the read transaction of the archive and the 17 bytes, in an
    // open-addressing table by their hash (its size a power of two, at least twice theirs). A slot
    // holds only while its `giro` is giroAssenze_: closing the declarant moves that on, so that
    // the table's room serves the next declarants without being cleared.
    struct Assenza {
        uint64_t vista = 0;
        std::array<char, 17> chiave{};
        uint32_t giro = 0;
    };
    std::vector<Assenza> senzaRecord_;
    uint32_t giroAssenze_ = 1;
    std::size_t assenze_ = 0;
    void DimenticaAssenze();

    ::Dichiarante dichiarante_;
    bool aperto_ = false;
    bool senzaStati_ = false;  // opened without the quadri's states: none written
    std::shared_ptr<::Record> generale_rec_;
    std::string quadroAttivo_;
    std::string proceduraSelezionata_;
    std::string codiceSoggetto_;
    int anno_ = 0;
    int mese_ = 0;
    bool inElaborazione_ = false;
    bool chiusa_ = false, stampata_ = false, definitiva_ = false;
};

namespace suite {

// Lays the demo declarants into the anagraphic archive "/usr/diz4/anag4" and the shared register
// "/usr/base/unica" of the data root `radice`, the office records into "/usr/base/studio", a note
// of BIANCHI into "/usr/diz4/annot" and the general record of the debt and credit priority table
// "/usr/diz4/tabdc" (archives created when missing; records already there are replaced). Returns the number of
// demo declarants, or -1 with `errore` set.
int PosaDichiarantiDemo(const std::filesystem::path& radice, std::string* errore = nullptr);

// The demo declarants, for tools and tests.
struct DichiaranteDemo {
    std::string codiceFiscale;
    int codice;
    std::string cognome;
    std::string nome;
    int codiceConiuge;  // declarant code of the spouse, 0 = none
};
const std::vector<DichiaranteDemo>& DichiarantiDemo();

}  // namespace suite
