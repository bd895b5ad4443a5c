#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "com/oggetto.h"
#include "isa/sheet/schedaisa.h"

// The ISA sheets of one declarant under one procedure: a scan of the sheet archive "isa" builds
// one loaded sheet per business quadro, kept in Schede under "MD" + the quadro's code. Each of the
// lets of CodiceFiscale, Procedura and anno scans again (callers set the tax code last).
class cIsaDichiarante : public Oggetto {
public:
    using enReadFrom = cSchedaISA::enReadFrom;
    using ColSchede = std::vector<std::pair<std::string, std::shared_ptr<cSchedaISA>>>;

    cIsaDichiarante();
    std::string NomeClasse() const override { return "cIsaDichiarante"; }

    bool isAdeguamento = false;
    enReadFrom ReadFrom = cSchedaISA::rfDichiarativo;

    const ColSchede& Schede() const { return m_Schede; }
    std::shared_ptr<cSchedaISA> Scheda(std::string_view chiave) const;
    const std::string& CodiceFiscale() const { return m_CodiceFiscale; }
    void CodiceFiscale(std::string_view v);
    long Procedura() const { return m_Procedura; }
    void Procedura(long v);
    std::int16_t anno() const;
    void anno(std::int16_t v);
    bool CaricaLST() const { return m_CaricaLST; }
    void CaricaLST(bool v) { m_CaricaLST = v; }

    void ClearAll();
    void Refresh() { sbCaricaSchede(); }
    // Adds a new, unsaved sheet for the activity in place of the quadro's sheet (which is
    // deleted from the archive, as the sheets of a quadro are replaced); False when the activity
    // has no ISA for the quadro or its layout cannot be loaded.
    bool AddNew(std::string_view codiceAttivita, long ModDic, std::string_view CodIsa = "");
    // nullptr when the quadro has no sheet.
    virtual std::shared_ptr<cSchedaISA> GetSchedaPerQuadro(long Quadro) const;

    // Prints every sheet that takes part (exclusion cause 0, 7, 14, 15) into one PDF in the
    // private temporary folder; its path, or "" when nothing was made.
    std::string StampaSchede();
    // Appends the records P, Q and R of the sheets to the telematic archive open on `fdtelem`
    // and adds the records written to the three counters.
    void GeneraTelematico(const std::string& FileName, long fdtelem, long lProgressivoDich, long& NumP, long& NumQ,
                          long& NumR);

private:
    void sbCaricaSchede();
    std::string CartellaArchivio() const;

    ColSchede m_Schede;
    std::string m_CodiceFiscale;
    long m_Procedura = -1;
    bool m_CaricaLST = true;
};

// The PDF join of the printing part: joins the PDF files, in the order given, into one file.
// Installed by the printing part; until then the one in place joins nothing and says so.
class UnionePdf {
public:
    virtual ~UnionePdf() = default;
    virtual void Join(const std::vector<std::string>& files, const std::string& OutputFilename) = 0;
};
void InstallaUnionePdf(std::shared_ptr<UnionePdf> u);
UnionePdf& UnionePdfCorrente();

// The year-adaptation entry of the library: adapts nothing.
class cAdeStudio : public Oggetto {
public:
    std::string NomeClasse() const override { return "cAdeStudio"; }
    bool AdeguaStudiDichiarante(void* /*Dichiarazione*/, std::int16_t /*AnnoContabile*/) { return false; }
};
