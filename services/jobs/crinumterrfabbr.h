#pragma once
// The two archive-wide jobs on the land and buildings elements: cRinumTerrFabbr renumbers the
// elements of the land archive (first launch argument "TERRENI") or of the buildings archive
// (any other argument), cRd4Fabb updates some fields of quadri RA and RB. The work is the
// suite's (WfnRinumerazione, WfnAggiornaFabbricatiTerreni); the jobs hold the workstation
// semaphore from before their question until the end and hand the IMainGest members that carry
// no job logic to a generic module manager.
#include <memory>
#include <string>

#include "com/gestore_finestra.h"
#include "services/jobs/cornice.h"

namespace lavori {

// What both jobs share: the generic manager and the copy of the last launch arguments given to
// the public Show.
class cLavoroTerreniFabbricati : public cLavoro {
public:
    cLavoroTerreniFabbricati();
    bool Execute(const std::string& sAction) override;
    std::string Buffer() override;
    void Buffer(const std::string& v) override;
    bool Cancel() override;
    std::int32_t Flags() override;
    void Flags(std::int32_t v) override;

    // The class's own Show: both arguments to the generic manager, then a copy of Param.
    void ShowGestore(std::int16_t& Mode, Variante& Param);
    const Variante& UltimoParam() const { return param_; }
    GestoreFinestra* Gestore() const { return gestore_.get(); }

protected:
    bool LavoraSullaDichiarazione() const override { return false; }
    // Element 0 of Param as text ("" when there is none).
    static std::string Argomento(const Variante& Param);
    // The release of both jobs: the context closed and dropped, then the semaphore.
    void RilasciaContestoSemaforo();
    // Runs the body; an error releases the context and the semaphore before it reaches the shell.
    template <class F>
    void SottoSemaforo(F&& corpo) {
        try {
            corpo();
        } catch (...) {
            RilasciaContestoSemaforo();
            throw;
        }
        RilasciaContestoSemaforo();
    }

private:
    std::unique_ptr<GestoreFinestra> gestore_;
    Variante param_;
};

class cRinumTerrFabbr : public cLavoroTerreniFabbricati {
public:
    std::string NomeClasse() const override { return "cRinumTerrFabbr"; }
    std::string ProgId() const override { return "KelRd4Ser02Lib.cRinumTerrFabbr"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
};

class cRd4Fabb : public cLavoroTerreniFabbricati {
public:
    std::string NomeClasse() const override { return "cRd4Fabb"; }
    std::string ProgId() const override { return "KelRd4Ser02Lib.cRd4Fabb"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
};

}  // namespace lavori
