#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/interfacce.h"
#include "import/descrittori.h"
#include "import/mappa.h"
#include "import/studi.h"

class CGestFunzioni;
class Dichiarazione;
class Record;

// The state of the import engine, one per library (the original's module-wide variables), and the
// steps of the run that the import dialog drives. The map reader's own state (maps, descriptor
// sets, the current archive descriptor, the telematic-file object, the application context, the
// found groups and values) is ModContr::Stato() (stato.h); this is the rest.
namespace importazione {

// The progress side of the import dialog: two bars of single-precision values and the yield
// counter the run steps through. The dialog shows them (Ridisegna), lets window messages run
// (ElaboraMessaggi), shows the caption of the first label and the hourglass.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;

    // First bar (file scan): its maximum; values below 1 give 1.
    float NumCampi() const { return massimoCampi_; }
    void NumCampi(double massimo);
    // Second bar (group import): above 0 the value, otherwise 1.
    float NumElem() const { return massimoElementi_; }
    void NumElem(double massimo);
    float ValoreCampi() const { return valoreCampi_; }
    float ValoreElementi() const { return valoreElementi_; }

    // A yield step, then value + n on the first bar, never past its maximum. Inline: the scan
    // takes a step for every slot of every record.
    void AggiungiCampo(int16_t& n) {
        Cedi();
        valoreCampi_ = std::min(valoreCampi_ + static_cast<float>(n), massimoCampi_);
        Ridisegna();
    }
    // `passi` steps of `n` each, as that many AggiungiCampo(n) would take them: the same yields
    // at the same steps, each after the bar is drawn as it stands then, the same values; the bar
    // drawn once more at the end instead of at every step. The scan takes the blank slots of a
    // record so, a few calls a record instead of one per slot; kept inline in its loop.
    [[gnu::always_inline]] void AggiungiCampi(long passi, int16_t n) {
        if (passi <= 0) return;
        const float passo = static_cast<float>(n);
        // Asked once for the whole call: while every sum of it is exact, the steps between two
        // yields are one sum each (Sommati), with no question asked of each stretch again; and a
        // yield's own step is summed with the stretch after it, as nothing sees the bar between
        // them (with exact sums and a step that is not negative, capping once or twice is alike).
        if (!SommeEsatte(valoreCampi_, passo, passi)) return AggiungiCampiUnoAUno(passi, passo);
        long liberi = std::min(passi, 9 - cedimenti_);  // the steps before the next yield
        long sommati = liberi;                          // the steps of this sum
        for (;;) {
            valoreCampi_ = Sommati(valoreCampi_, passo, sommati);
            cedimenti_ += liberi;
            passi -= sommati;
            if (passi == 0) break;
            Ridisegna();
            Cedi();
            liberi = std::min(passi - 1, 9 - cedimenti_);
            sommati = liberi + 1;
        }
        Ridisegna();
    }
    // A yield step, then value + 1 on the second bar, never past its maximum.
    void AggiungiElemento();
    // The bar full, then the window messages run.
    void FineCampi();
    void FineElementi();
    // The first bar back to its minimum.
    void AzzeraCampi();
    // The yield counter back to 0.
    void AzzeraCedimenti() { cedimenti_ = 0; }

    // The caption of the first label ("Scansione file: " + path).
    virtual void Didascalia(const std::string& testo) {}
    // The hourglass, and back to the pointer shown before it.
    virtual void Clessidra() {}
    virtual void RipristinaPuntatore() {}

protected:
    virtual void Ridisegna() {}
    virtual void ElaboraMessaggi() {}

private:
    static constexpr double kInteriEsatti = 16777216.0;
    // AggiungiCampi for steps whose sums are not all exact: each stretch between two yields is
    // taken as Avanzato takes it, each yield's step on its own.
    void AggiungiCampiUnoAUno(long passi, float passo) {
        for (;;) {
            const long liberi = std::min(passi, 9 - cedimenti_);  // the steps before the next yield
            valoreCampi_ = Avanzato(valoreCampi_, passo, liberi);
            cedimenti_ += liberi;
            passi -= liberi;
            if (passi == 0) break;
            Ridisegna();
            Cedi();
            valoreCampi_ = std::min(valoreCampi_ + passo, massimoCampi_);
            --passi;
        }
        Ridisegna();
    }
    // `v` after k steps of `passo`, each sum capped at the first bar's maximum. While the value and
    // the step are whole numbers and no sum passes 2^24, a float holds every sum exactly: the k
    // steps are then one sum, capped once (a cap once reached holds, the step not being negative).
    float Avanzato(float v, float passo, long k) const {
        if (k > 0 && SommeEsatte(v, passo, k)) return Sommati(v, passo, k);
        for (long i = 0; i < k; ++i) v = std::min(v + passo, massimoCampi_);
        return v;
    }
    // Whether k steps of `passo` from `v` are sums of whole numbers up to 2^24. A value past 2^24
    // ends past it with any sum, so only a whole value up to it is asked about, which the
    // conversion to an integer keeps as it is. Then every stretch of those steps is one exact sum
    // too, the steps of a yield among them included: a stretch that starts at the maximum, where
    // an earlier one was capped, ends there again, as the steps one by one would.
    static bool SommeEsatte(float v, float passo, long k) {
        return passo >= 0 && v >= 0 && v <= static_cast<float>(kInteriEsatti) &&
               static_cast<float>(static_cast<int32_t>(v)) == v &&
               static_cast<double>(v) + static_cast<double>(k) * static_cast<double>(passo) <= kInteriEsatti;
    }
    // k steps of `passo` from `v` as one sum, capped once (a cap once reached holds, the step not
    // being negative); for steps SommeEsatte answers true of.
    float Sommati(float v, float passo, long k) const {
        return std::min(static_cast<float>(static_cast<double>(v) + static_cast<double>(k) * static_cast<double>(passo)),
                        massimoCampi_);
    }
    // Every tenth step lets the window messages run.
    void Cedi() {
        if (cedimenti_++ == 9) {
            cedimenti_ = 0;
            ElaboraMessaggi();
        }
    }

    float massimoCampi_ = 1, valoreCampi_ = 0;
    float massimoElementi_ = 1, valoreElementi_ = 0;
    long cedimenti_ = 0;
};

struct StatoImportazione {
    // ---- kept between imports (set by the entry class) ----
    std::string Procedura;
    bool Xml = false;
    bool ImpStudi = false;
    std::shared_ptr<IAppContainer> Contenitore;
    ::Dichiarazione* Dichiarazione = nullptr;

    // ---- the dialog and its run ----
    Avanzamento* Progresso = nullptr;
    // The dialog's event ElaboraQuadro, raised for every imported group instance.
    std::function<void(Record& oRecord)> EventoElaboraQuadro;
    std::unique_ptr<CGestFunzioni> Dispatcher;
    std::string QuadroElaborato;
    bool Interrompi = false;        // the stop flag ("Annulla" during the run)
    // A run was started since the entry class's last AvviaImportazione began (its report, in
    // rapporto.h, is the run's): False when the user left the dialog before "Ok".
    bool Eseguita = false;
    std::string RegimeMappa = " ";  // the VAT regime of the loaded maps
    // m_Lettere: from 1, "A" to "Z", "a" to "z", "0" to "9" (element 0 unused).
    std::vector<std::string> Lettere;
    // The chosen files, from 1 (element 0 empty).
    std::vector<std::string> FileScelti{""};
    int16_t IndiceDichiarazione = 0;
    std::shared_ptr<Oggetto> ImportatoreIsa;
    std::shared_ptr<Oggetto> Cache;
    std::shared_ptr<cStudi> Studi;

    // ---- the group import ----
    long Progressivo = 0;   // m_nProgressivo: the element counter of the current group
    int MacroCorrente = 1;  // m_nMacroCorrente: the current target of a map line
    // m_CodiciEstinto: the tax code met for each group reference number, from 0.
    std::vector<std::string> CodiciEstinto;
    // The parent group (the last map group imported whose archive has no numbered rows) and a
    // copy of its archive descriptor; before the first, every position of the copy reads as set.
    std::shared_ptr<cGruppo> GruppoPadre;
    DescrittoreArchivio ArchivioPadre;
    bool PadreRicordato = false;
    // Whether an archive descriptor was loaded in this process: before the first, every
    // position of the current descriptor reads as set.
    bool ArchivioCaricato = false;
    long UltimoNumeroElemento = 0;  // the element number last assigned
    bool ListaIva = false;          // m_bListaIva
    bool Definitivo = false;        // m_bDefinitivo: nothing in the library sets it
};

StatoImportazione& Importazione();
// A fresh state (a new process's), dropping what the last run left.
void AzzeraImportazione();

// The 62 letters of m_Lettere, as the dialog fills them at load.
const std::vector<std::string>& LettereElementi();

// ---- the run (the dialog's procedures) ------------------------------------------------------
// The whole import over the chosen files, in order (FileScelti holds them from 1). The paths are
// taken as they are, whatever they hold. It never throws: an error that ends the run is reported
// under "FrmProgress::StartImportazione" and the declaration being imported is dropped whole.
// What the run refused is in RigheRapporto (rapporto.h) when it returns.
void StartImportazione(const std::vector<std::string>& fileScelti);
// Loads the maps of the current declaration's VAT regime unless they are loaded; False after a
// reported error ("frmProgress::InizializzaStrutture").
bool InizializzaStrutture();
// The scan of one telematic file into declarations, found groups and values and studies.
void ApriFileTelematico(const std::string& percorso);
// The group import of one quadro of the map for the current declaration.
void ImportaQuadro(const cQuadro& quadro);
// The post-import method and the host's event for the archive's record.
void ElaboraQuadro(DescrittoreArchivio& archivio);

// What the dialog releases when it closes, every way it closes.
void RilasciaDialogo();

// The batch of one declaration: every archive written from InizioDichiarazione on is committed
// by FineDichiarazione(true) or left as it was by FineDichiarazione(false). Errore when the
// commit fails (the batch is then dropped from every archive it wrote). The archives take the
// declaration together: a process that ends or a disk that fills half way through the commit
// leaves it whole or absent (isam.h, the common batch).
void InizioDichiarazione();
void FineDichiarazione(bool conferma);

// The same for the declarations of a run: what the archives refuse (an archive another workstation
// holds beyond the archive layer's wait, at the batch's start, at a write of the declaration's own
// records or at its commit; a disk that refused the commit) refuses the declaration: its batch is
// dropped and DichiarazioneRifiutata carries the line that says why, so that the run goes on with
// the next declaration and a later run imports this one.
void InizioDichiarazioneDelRun();
void FineDichiarazioneDelRun(bool conferma);

// A declaration its caller imports in several runs (one per quadro, as the 730's are imported)
// and stores once, whole or not at all: between the two calls every run's declaration joins one
// common batch, which FineDichiarazioneInPiuRun(true) commits. A run that leaves its declaration
// as it was (refused, stopped, failed, or a study the importer did not take) drops the whole of
// it, and what later runs write for it is dropped too. Both show what fails as a run does;
// FineDichiarazioneInPiuRun answers true when the declaration is stored.
bool InizioDichiarazioneInPiuRun();
bool FineDichiarazioneInPiuRun(bool conferma);

// Whether an archive descriptor has numbered rows (element number and prospect progressive).
bool RigheNumerate(const DescrittoreArchivio& d);

}  // namespace importazione
