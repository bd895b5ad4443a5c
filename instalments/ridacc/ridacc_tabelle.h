#pragma once
// Where each tax of each model takes its figures: the quadro archive, the key of the record read
// there, the byte offsets of the amounts in it (offsets of 2048 and beyond lie in the second
// record of a joined source), the second instalment of the model's VE archive and the
// consolidation credit of the consolidating company.
//
// Every archive holds 2048-byte records; their layouts are built in code on the key fields and
// the amounts named here, so the archives of the 750 and 760 models need no descriptor.
#include <string_view>
#include <vector>

#include "engines/totals/kelrd4qrn02.h"

namespace ridacc {

inline constexpr int LunghezzaQuadro = 2048;

// Models as fnIndiceModello gives them.
enum class Modello { PF740 = 0, SP750 = 1, SC760 = 2, SC760B = 3 };

// What picks a row among those of one model and tax.
enum class Condizione {
    Nessuna,
    Consolidante,            // D6TIPOCONS of the general record is "1"
    NonConsolidanteNoAct,    // not consolidating, quadro "760_ACT" not compiled
    NonConsolidanteAct,      // not consolidating, quadro "760_ACT" compiled
    NaturaGiuridica15o55,    // fnNaturaGiuridica15o55
    AltraNaturaGiuridica,
};

// The amount lists of a row, each added to (or, the NEG lists, taken from) its field.
struct ImportiRiga {
    std::vector<int> IMP = {}, IMPNEG = {}, RATA1 = {}, COMP1RATA = {}, COMP2RATA = {}, CREORI = {}, CREORINEG = {},
                     CRNUTIL = {}, CRNUTILNEG = {}, CREDF24 = {};
};

struct RigaQuadri {
    int riga;
    Modello modello;
    std::string_view imposta;  // as in m_sImposte
    Condizione condizione;
    std::string_view archivio;
    char sezione;         // TRSEZ of the main record
    char sezioneSeconda;  // TRSEZ of the second record of a joined source; 0 for none
    int offsetVE2;
    ImportiRiga importi;
};

// The key of the main record of an archive: where TRSEZ stands and the element numbers set.
struct ChiaveArchivio {
    int offsetSezione = 17;
    int offsetNumElem = -1;   // -1: no NUMELEM
    int numElem = 0;
    int offsetNumElemPr = -1;  // -1: no NUMELEMPR
    int numElemPr = 0;
};

struct ArchivioVE {
    Modello modello;
    std::string_view archivio;
    char tipo;
};

inline constexpr std::string_view ArchivioCreditoConsolidato = "\\usr\\red6\\qcnmcc";
inline constexpr char SezioneCreditoConsolidato = '1';
inline constexpr int NumElemCreditoConsolidato = 1;
inline constexpr int OffsetCreditoConsolidatoCrnutil = 1264;
inline constexpr int OffsetCreditoConsolidatoCredf24 = 1253;

// The row 1 reads the base of quadro RN's second pair, when its first record exists, in place of
// the first IMP amount: the record that the second pass of the RN computation writes with the
// advances, the one the instalment plan takes the IRPEF second advance from.
inline constexpr int RigaIrpef = 1;
inline constexpr char SezioneBaseIrpef = rn::CodiceSecondaCoppia;
// Where quadro LC's records keep their row number (2-byte integer).
inline constexpr int RigaLC = 19;
// The "Cedolare secca" of the 740 takes 95 per cent of its base.
inline constexpr int RigaCedolare = 2;
inline constexpr double QuotaBaseCedolare = 0.95;

const std::vector<RigaQuadri>& TabellaQuadri();
const RigaQuadri* TrovaRiga(int riga);
ChiaveArchivio ChiaveDi(std::string_view archivio);
// The key of the second record of a joined source.
ChiaveArchivio ChiaveSecondaDi(std::string_view archivio);
const ArchivioVE* ArchivioVEDi(Modello m);
// A row whose record spans two records of its archive.
bool RigaUnita(const RigaQuadri& r);
// The rows of the Ires of 760 and 760B, whose second COMP2RATA amount caps "Eccedenza RK".
bool RigaIres(const RigaQuadri& r);

// Amount size and digits of a model.
inline int DimensioneImporto(Modello m) { return m == Modello::SC760 || m == Modello::SC760B ? 11 : 7; }
inline int CifreImporto(Modello m) { return m == Modello::SC760 || m == Modello::SC760B ? 18 : 12; }

}  // namespace ridacc
