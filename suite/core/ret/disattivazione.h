#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/oggetto.h"

class Dichiarazione;
class Record;

// The model's deactivation object: a panel registers its records and its quadro with it when it
// starts and after a deletion; after a save (Disattiva False) or a deletion (Disattiva True) of a
// record that changed, the quadri registered with it are marked in the return as to be confirmed
// again, so that what depends on them (delegations, summaries) is looked at anew.
//
// Created by ProgID: "KelRd4DisattivaLib.Cdisattivazione" (740), "KelRd5DisattivaLib..." (750),
// "KelRd6DisattivaLib..." (760), "KelRd3DisattivaLib..." (730), "KelIVADisattivaLib..." (IVA),
// "KelRd7DisattivaLib..." (770); see RegistraClassi_Disattivazione.
class Cdisattivazione : public Oggetto {
public:
    explicit Cdisattivazione(std::string modello);

    std::string NomeClasse() const override { return "Cdisattivazione"; }
    const std::string& Modello() const { return modello_; }

    // One record handed over by the panel (set once for each record).
    void RecordManutenzione(std::shared_ptr<Record> r);
    void SetDichiarazione(Dichiarazione* d) { dichiarazione_ = d; }
    Dichiarazione* GetDichiarazione() const { return dichiarazione_; }
    // Announces a quadro of the panel; a key already announced is kept once.
    void AddDisattivazione(std::string_view quadro);
    // An element was loaded: from here a save counts as a change. (Virtual, as the two calls the
    // panels make, so that a test can stand in for a model's own deactivation library.)
    virtual void SetVario();
    // After a save (False) or a deletion (True). A save marks the quadri only when a change was
    // announced with SetVario or a handed record is marked Changed; a deletion always marks them.
    // Returns the number of quadri marked.
    virtual int Disattiva(bool dopoCancellazione);

    const std::vector<std::string>& Quadri() const { return quadri_; }
    const std::vector<std::shared_ptr<Record>>& Records() const { return records_; }

private:
    std::string modello_;
    Dichiarazione* dichiarazione_ = nullptr;
    std::vector<std::shared_ptr<Record>> records_;
    std::vector<std::string> quadri_;
    bool vario_ = false;
};

namespace suite {
// Registers the deactivation objects of every model under their ProgIDs.
void RegistraClassi_Disattivazione();
}  // namespace suite
