// What only the 730 build of the expenses engine does: its context set-up, the open hook of
// quadro E, the stand-in of the flag service of the 730 return, and the entry points the 740
// build does not have.
#include "engines/expenses/e730/oneri730.h"

#include <cstdint>
#include <cstring>

#include "engines/campi/rp.h"
#include "engines/expenses/campi_cu.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

#if !ONERI_730
#error "the 730-only sources are compiled with ONERI_BUILD_730"
#endif

namespace ONERI_NS {

using namespace quadri::rp;

char* g_StructProceduraConiuge = nullptr;

namespace {

FonteAggiornaFlag g_fonteFlag = nullptr;

// The layouts of the open hook: (layout, sub-record, table, size, error text).
struct LayoutApertura {
    const char* layout;
    int sottoRecord;
    char* tabella;
    int dimensione;
    const char* errore;
};

}  // namespace

// ---- context ---------------------------------------------------------------------------------------
void WsbSettaAmbienteRd3Oneri() {
    g_StructDichiarazione = WGetStructDichiarazione();
    char dich[] = "730_DICH";
    WGetStructProcedura(dich, &g_StructProcedura);
    char con[] = "730_CON";
    WGetStructProcedura(con, &g_StructProceduraConiuge);
    char nome[100] = {};
    if (WGetQuadroAttivo(nome)) WGetQuadro(nome, g_Quadro);
}

// ---- the flag service of the 730 return --------------------------------------------------------------
void ImpostaFonteAggiornaFlag(FonteAggiornaFlag fonte) { g_fonteFlag = fonte; }

void WsbAggiornaFlag(char* record, char* riferimento, char* quadro, int modo) {
    if (g_fonteFlag) {
        g_fonteFlag(record, riferimento, quadro, modo);
        return;
    }
    // Quadro E compiled or empty: the suite derives it again from the declarant's records.
    if (modo >= 0 && quadro) WAggiornaFlag(quadro, -1);
}

// ---- open hook ---------------------------------------------------------------------------------------
void sbChiamateW32(char* record, int modo) {
    if (!record) return;
    sbIngressoQuadro(record, modo);
    // 9: the CU record is empty at every open, whether or not its layout loads.
    std::memset(RecOneriDaCU, 0, sizeof RecOneriDaCU);
    const LayoutApertura layout[] = {
        {build::LayoutCU, 0, RecOneriDaCU, LunghezzaOneriDaCU, "WfnLoadRecordLite (ONERI - record CUD)"},
        {build::LayoutQuadro, build::SottoRecordRighe, g_RecordVuotoRigo, LunghezzaRiga,
         "WfnLoadRecordLite (ONERI - record rigo)"},
        {build::LayoutQuadro, 6, g_RecordVuotoInteressi, LunghezzaRecord,
         "WfnLoadRecordLite (ONERI - record Ineressi Passivi)"},
        {build::LayoutQuadro, 3, g_RecordVuotoVeicoli, LunghezzaRecord, "WfnLoadRecordLite (ONERI - record veicoli)"},
        {build::LayoutQuadro, 2, g_RecordVuotoCaniGuida, LunghezzaRecord,
         "WfnLoadRecordLite (ONERI - record cani guida)"},
    };
    for (const auto& l : layout)
        if (WfnLoadRecordLite(l.layout, l.sottoRecord, l.tabella, l.dimensione) != 0) errdisp(-99, l.errore);
    int riportoCU;
    if (modo != 0) {
        if (TestCampo(record, RP26Cod6ContributiEntiCasseFine, 7, 5) != 0 || TestCampo(record, RP26Cod13Importo, 7, 5) != 0)
            sbControlloLimiteRP26(record + RP26Cod6ContributiEntiCasseFine, record + RP26Cod13Importo, record, 1, 0);
        if (ldint(record + RPN2048) == 0) record[RiportoPrevidenzaComplementareEscluso] = ' ';
        riportoCU = 0;
    } else {
        sbInizializzaFlagW32(record);
        fnRiportoRN730(record, record + OffCodiceFiscale, record[OffTipoRecord], 0, 0);
        if (TestCampo(RecTotaliCU, campi_cu::TotaleMarca512, 7, 5) != 0) record[RP81MantenimentoCaniGuida] = 'X';
        riportoCU = 1;
    }
    // 11: the CU carry with the medical-expense instalment flags of a new record.
    WRiportoAutomaticoCUD(record, 0, riportoCU);
    sbTotaliDettaglio(record);
    sbCalcolaOneriDetraz(record, HandleQuadro(), 0);
    sbCalcolaOneriDeducibili(record, HandleQuadro(), 0);
    sbCalcolaE21_E22(record, HandleQuadro());
    sbTotalizzaRigheProspetti(record, 'X');
}

// ---- the 730-only entry points -----------------------------------------------------------------------------
void sbCalcolaOneriDetrazW32(char* record) {
    if (!record) return;
    const int h = isamoo(ArchivioOneri, "r", "m");
    if (h < 0) {
        errdisp(2, "Archivio Oneri");
        return;
    }
    sbCalcolaOneriDetraz(record, h, 0);
    isamcl(h);
}

void sbCalcolaOneriDeducibiliW32(char* record) {
    if (!record) return;
    const int h = isamoo(ArchivioOneri, "r", "m");
    if (h < 0) {
        errdisp(2, "Archivio Oneri");
        return;
    }
    sbCalcolaOneriDeducibili(record, h, 0);
    isamcl(h);
}

int sbProspRateizzazioneAnnoPrecW32(char* record, int tipo) {
    switch (tipo) {
        case 1: return fnRateizzazioneAnniPrecedenti(record, RP6Anno2021TotaleSpeseSanitarieRateizzate);
        case 2: return fnRateizzazioneAnniPrecedenti(record, RP6Anno2020TotaleSpeseSanitarieRateizzate);
        case 3: return fnRateizzazioneAnniPrecedenti(record, RP6Anno2019TotaleSpeseSanitarieRateizzate);
        default: return 0;
    }
}

int sbValorizzaPrevidenzaComplementareW32(char* record) {
    if (!record) return 0;
    sbDistribuisciPrevidenzaComplementare(record);
    return 0;
}

void sbPrevidenzaComplementareDaQCW32(char* record) {
    if (!record) return;
    const int h = isamoo(ArchivioQuadroC, "r", "m");
    if (h < 0) {
        errdisp(2, "Archivio QC");
        return;
    }
    sbRiportoPrevidenzaComplementare(record, h);
    isamcl(h);
}

int WFnControlli_Oneri(char* record, int handle, char* limite, int flag) {
    if (!record) return 0;
    // The record letter chooses the check: a building-works row is held against the limits of its
    // property (the applicable limit written into `limite`), an energy-saving row against the joint
    // limit of the paired intervention types on the same property.
    switch (record[OffLettera]) {
        case 'N': return fnControlloSpeseStessoImmobile(record, handle, limite);
        case 'k': return fnLimiteStessoImmobile(record, handle, limite, flag);
        default: return static_cast<int>(reinterpret_cast<intptr_t>(limite));
    }
}

int fnSoggettoDichiarante(const char* riga) {
    if (!riga || (riga[OffLettera] != 'v' && riga[OffLettera] != 'p')) return 1;
    constexpr int OffCodiceFiscaleRiga = 23;
    const char* dichiarante = g_StructDichiarazione ? g_StructDichiarazione + strdich::CodiceFiscale : nullptr;
    const int primo = dichiarante ? std::memcmp(riga + OffCodiceFiscaleRiga, dichiarante, 16) : 1;
    if (primo == 0) return 0;
    if (g_StructProcedura && ldlong(g_StructProcedura + OffSecondoDichiarante) > 0)
        return std::memcmp(riga + OffCodiceFiscaleRiga, g_StructProcedura + OffCodiceFiscaleSecondo, 16);
    return primo;
}

}  // namespace ONERI_NS
