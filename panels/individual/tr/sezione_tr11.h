#pragma once
// The TR11 elements of quadro TR: the subjects whose incoming values are monitored (code, name,
// foreign state with its description from "\usr\base\paesi", advance agreement). The TR12-TR20
// rows refer to an element by its number; an element still referred to cannot be deleted, nor
// can the whole section while the TR12-TR20 section stays; after a deletion the rows of the
// later elements get their module number lowered by one.
//
// The deletion checks work on a descriptor set and a record of their own: the panel shown keeps
// its element.
#include "com/variante.h"
#include "sezione_tr.h"

namespace PANNELLI_NS {

class ucSezioneTR11 : public ucSezioneTR {
public:
    explicit ucSezioneTR11(const ParametriTR& parametri);

    // Empty lets the host delete the element; 1 refuses (the message was shown).
    Variante ControllaCancellazione(const std::string& BufferRigo);
    // False lets the host delete the sections of `Param` ({show, "key|mark@...", flag}).
    bool ControllaCancellaSezione(const std::vector<Variante>& Param);
    // The state's description from the state code; a code absent from the table is emptied
    // with its description after "Paese estero inesistente".
    void sbDescrizioneStatoTR11();
    // Also takes the caption text of the message boxes again.
    void SincronizzaAmbiente() override;

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoCarica() override;
    bool DopoModifica(suite::ui::KelControlloBase& c) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    void DopoCancellazioneSezione(Pds& pds, Record& r) override;

};

// The key of the declarant's records of one section of quadro TR, for a walk in key order.
void ChiaveSezioneTR(Record& r, Dichiarazione* d, char sezione);
// True while the record is one of the declarant's records of that section.
bool InSezioneTR(Record& r, Dichiarazione* d, char sezione);
// True when a TR12-TR20 row still refers to one of the declarant's TR11 elements (read through
// the TR12-TR20 quadro's descriptor set `pds`).
bool fnElementiTR11InUso(Pds& pds, Dichiarazione* d, const ParametriTR& p);
// The refusal of a section deletion that would leave TR12-TR20 rows without their TR11 element:
// true while such rows are there (their quadro's descriptor set read anew), with the model's
// message when `avvisa`; false when none is, or the set does not load.
bool fnRifiutaCancellazioneTR11(Dichiarazione* d, const ParametriTR& p, bool avvisa);
// The mark of quadro key `chiave` among the "@"-separated "key|mark" items of a section
// deletion: true when it is "X".
bool fnSezioneMarcata(const std::string& voci, const std::string& chiave);

}  // namespace PANNELLI_NS
