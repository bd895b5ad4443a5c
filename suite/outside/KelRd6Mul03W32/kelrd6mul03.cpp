/*
 * Each export forwards to one shared outside::Libreria, which records the call with its buffers
 * and integers and answers from the script, or with 0 when nothing is scripted. Registro() gives
 * that object to the exports and to whoever scripts them or reads the calls back. Only
 * fnRegistrazioneW32 does work of its own: it stores the buffer through Scrivi, so ImpostaArchivio
 * must have given an open handle before it is called.
 */
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "isam/isam.h"

namespace kelrd6mul03 {

using outside::NessunCaso;

outside::Libreria& Registro() {
    // Made at the first call and kept until the program ends, so the script, the recorded calls
    // and the archive handle last from one export to the next.
    static outside::Libreria l("KelRd6Mul03W32");
    return l;
}

void WsbSettaAmbienteRd6Mul03() {
    Registro().Imposta(outside::QuadroAttivo());
    Registro().Esegui(__func__, NessunCaso, 0, {});
}

void sbChiamateRVW32(char* buffer, int32_t lunghezza, int32_t stato, int32_t sezione) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {stato, sezione});
}

int32_t fnAbilitaDisabilitaCampiRVW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso, int32_t sezione) {
    // The case goes in twice: once as the key of the script lookup, which Chiamata does not keep,
    // and once among the integers, so that the recorded call shows it.
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso, sezione});
}

int32_t fnDopoCaseRVW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso, int32_t sezione) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso, sezione});
}

void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {stato});
}

int32_t fnAbilitaDisabilitaCampiW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnControlli_Prima_F10W32(char* buffer, int32_t lunghezza, int32_t modo) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

namespace {

// Writes the buffer as the archive's record: rewritten when its primary key is there, added
// otherwise. 0 written, -1 not.
int32_t Scrivi(const char* buffer, int32_t lunghezza) {
    const int h = Registro().Archivio();
    if (h < 0 || !isam::Aperto(h) || !buffer || lunghezza <= 0) return -1;
    const int n = isam::LunghezzaRecord(h);
    if (n <= 0) return -1;
    // The record always has the archive's length: with records of 200 bytes, a buffer of 150 is
    // followed by 50 blanks and one of 250 loses its last 50.
    std::string rec(static_cast<size_t>(n), ' ');
    std::memcpy(rec.data(), buffer, static_cast<size_t>(std::min(n, lunghezza)));
    // The lookup works on a copy, so whatever it reads there cannot replace the new contents that
    // are then written from rec.
    std::string letto = rec;
    isamkey(h, 0);
    const int r = isamrk(h, letto.data(), 0) == 0 ? isamrw(h, rec.c_str()) : isamwa(h, rec.c_str());
    return r == 0 ? 0 : -1;
}

}  // namespace

int32_t fnRegistrazioneW32(char* buffer, int32_t lunghezza, int32_t stato) {
    // The script is read before the write because a scripted -1 must leave the archive untouched.
    const outside::Risposta* r = Registro().Cerca(__func__, NessunCaso);
    const int32_t esito = r ? r->risultato : 0;
    const int32_t scritto = esito == -1 ? -1 : Scrivi(buffer, lunghezza);
    // A failed write overrules the script: a scripted 5 is answered as 5 when the record was
    // written and as -1 when not. The script is switched off in Esegui, which would otherwise
    // bring the 5 back.
    return Registro().Esegui(__func__, NessunCaso, scritto == -1 ? -1 : esito, {{buffer, lunghezza}}, {stato}, {}, false);
}

void sbFunzioniDopoRegistra(char* buffer, int32_t lunghezza) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}});
}

void WsbAggiornaFlag760Mul03(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}, {vecchio, lunghezzaVecchio}}, {aggiornaStati},
                      {outside::Testo(quadro)});
}

int32_t WfnMessF10_RT_ProspIII(char* principale, int32_t lunghezzaPrincipale, char* elemento,
                               int32_t lunghezzaElemento, int32_t modo) {
    return Registro().Esegui(__func__, NessunCaso, 0,
                             {{principale, lunghezzaPrincipale}, {elemento, lunghezzaElemento}}, {modo});
}

}  // namespace kelrd6mul03
