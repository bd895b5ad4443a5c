// The library's routines as the group import and the readers reach them.
#include "import/routine_importazione.h"

namespace importazione {

// Hands each call made through the RoutineCampi interface to the free function of the same name in
// namespace importazione, with the arguments unchanged and in the same order, and returns its
// result as it comes. The object has no fields of its own, so what one call leaves for the next
// lives in the state those functions work on, and two instances would share it. The importazione::
// prefix in the bodies is essential: inside a member an unqualified name finds the member first,
// and the call would recurse without end. Nothing is caught here, so an exception leaving a free
// function reaches the caller.
bool RoutineImportazione::AggiungiDichiarante(const std::string& sCodiceFiscale, const std::string& sRiga,
                                              const std::string& sPercorso) {
    return importazione::AggiungiDichiarante(sCodiceFiscale, sRiga, sPercorso);
}
int RoutineImportazione::ClassificaRecordV(const std::string& sRiga) { return importazione::ClassificaRecordV(sRiga); }
bool RoutineImportazione::SelectIVA_770(int nLista) { return importazione::SelectIVA_770(nLista); }
// The answer comes back in bEsiste, by reference; the returned bool only says whether the check
// was done, so a caller needs both.
bool RoutineImportazione::EsisteElementoIVA_770(bool& bEsiste, const std::string& sQuadro, const std::string& sGruppoRif) {
    return importazione::EsisteElementoIVA_770(bEsiste, sQuadro, sGruppoRif);
}
void RoutineImportazione::InizializzaChiave(DescrittoreArchivio& archivio) { importazione::InizializzaChiave(archivio); }
bool RoutineImportazione::LeggiScriviNumeroElemento(int nModo, int nLunghezza, int nPosizione, std::string& sValore,
                                                    std::string& sBuffer) {
    return importazione::LeggiScriviNumeroElemento(nModo, nLunghezza, nPosizione, sValore, sBuffer);
}
// A DichiarazioneRifiutata thrown for a progressive too large for its field passes through to the
// caller, which has to drop the declaration.
void RoutineImportazione::ImpostaProgressivo(const std::string& sQuadro, const std::string& sSezione) {
    importazione::ImpostaProgressivo(sQuadro, sSezione);
}
long RoutineImportazione::RitornaProgressivo(const std::string& sBuffer) { return importazione::RitornaProgressivo(sBuffer); }
void RoutineImportazione::ImportaCampi(const std::string& sNonUsato1, const std::string& sNonUsato2,
                                       const std::string& sGruppoTrovato, const std::string& sGruppoMappa) {
    importazione::ImportaCampi(sNonUsato1, sNonUsato2, sGruppoTrovato, sGruppoMappa);
}
void RoutineImportazione::ScriviCampo(const std::string& codice, const std::string& valore) {
    importazione::ScriviCampo(codice, valore);
}
long RoutineImportazione::ProssimoNumeroElemento(const std::string& dove, DescrittoreArchivio& archivio) {
    return importazione::ProssimoNumeroElemento(dove, archivio);
}
long RoutineImportazione::TrovaNumeroElementoPadre(const cGruppo& padre, const std::string& gruppoRif,
                                                   const std::string& codiceFiscale) {
    return importazione::TrovaNumeroElementoPadre(padre, gruppoRif, codiceFiscale);
}
// The caller's own descriptor is passed on by reference, so its record has moved when this returns
// true.
bool RoutineImportazione::LeggiSuccessivoElemento(const std::string& codiceFiscale, DescrittoreArchivio& archivio) {
    return importazione::LeggiSuccessivoElemento(codiceFiscale, archivio);
}
void RoutineImportazione::CaricaExtender(const cGruppo& gruppo, int numero) { importazione::CaricaExtender(gruppo, numero); }
void RoutineImportazione::ScriviExtender(const std::string& buffer, const cGruppo& gruppo) {
    importazione::ScriviExtender(buffer, gruppo);
}
void RoutineImportazione::ImportaFileXml(const std::vector<std::string>& fileScelti) {
    importazione::ImportaFileXml(fileScelti);
}
void RoutineImportazione::ScansioneFileXml(const std::vector<std::string>& fileScelti) {
    importazione::ScansioneFileXml(fileScelti);
}
// Takes no arguments because it writes the data tree that ScansioneFileXml loaded; that call must
// come first.
void RoutineImportazione::ElaboraCampiXml() { importazione::ElaboraCampiXml(); }

}  // namespace importazione
