#pragma once
// Stand-in of the suite's accounting library: the three classes the shell drives late-bound to
// rebuild the accounting turnover file, over a small accounting held in memory.
//
//   "KelCntBusArc01Lib.cCntBusAZIE"        the accounting companies: OttimizzaCicli (let),
//                                          ReadAzienda(code) 0 = found, CloseArchivio
//   "KelCntBusArc01Lib.cCntBusCNTIAT"      a company's activities: Progress (an object with
//                                          Enabled), CodiceAzienda (let), OpenArchivio(a, b, c)
//                                          0 = open (-1 for a company not in the accounting),
//                                          TipoRecordAttivita, SetKey0(kind, year, text, upper),
//                                          Env (an object with MAX_STRING), Load(text, flag)
//                                          0 = loaded, Items (the array of items), Item (let: the
//                                          current item), FldRegimeAgricoltura, FldAttivita,
//                                          CloseArchivio
//   "KelCntBusFunSv01Lib.cCntBusVolumeAffari"  the turnover: the Sel... and Istanza... settings
//                                          (let), Init, Progress, CalcolaVolumeAffari -1 =
//                                          failed, ImportoVolumeAffari
//
// Activities are listed for the year SetKey0 bounds (the year of the accounting, Accounting().anno).
#include <map>
#include <string>
#include <vector>

namespace suite {

struct AttivitaContabile {
    std::string codice;
    bool regimeAgricolo = false;
    double volumeAffari = 0;
    bool calcoloFallisce = false;  // CalcolaVolumeAffari answers -1 for it
};

struct Contabilita {
    int anno = 2022;
    // By company code; a company not listed is not in the accounting.
    std::map<int, std::vector<AttivitaContabile>> aziende;
    // Every ReadAzienda raises an error (a damaged accounting).
    bool letturaInErrore = false;
    // Companies read, in order (for tests of the walk).
    std::vector<int> letture;
};

// The demo accounting: company 7 with two agricultural activities (turnover 1000 and 2500),
// company 3 with one activity outside the agricultural regime.
Contabilita& ContabilitaCorrente();
void AzzeraContabilita();

}  // namespace suite

// Registers the three ProgIDs.
void RegistraClassi_Contabilita();
