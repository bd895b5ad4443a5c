/*
 * Translates between a procedure number and the names, files and record positions that belong to
 * it. A constant table holds one row per procedure; the simple lookups find the row and return one
 * field, or a default when there is no row. The forms without a procedure argument ask the frame's
 * container for the active one and pass it to the explicit form. Procedure 6 leaves the table in
 * several functions, because its model code, its return section and its title depend on the kind
 * of subject declared.
 */
#include "procedure.h"

#include "clmdi.h"
#include "frame.h"
#include "impostazioni.h"
#include "base/errore.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

namespace {

// An empty text in a row reaches the caller as "", the same answer as for a number with no row, so
// the two cases cannot be told apart by the result.
struct Voce {
    int numero;
    const char* nome;
    const char* modello;
    const char* menu;
    const char* descrittore;
    const char* archivio;
    int posizione;
    bool redditi;
};

// Procedure 6's model code depends on the return (fnCodiceModello).
const Voce kTabella[] = {
    {1, "IVA", "IVA", "IVA.mew", "ivagnote", "/usr/iva/annot", 2, false},
    {4, "REDD", "QOV", "740.mew", "rd4gnote", "/usr/diz4/annot", 18, true},
    {5, "REDD", "USP", "750.mew", "rd5gnote", "/usr/red5/annot", 58, true},
    // The company code of a 760 record at 18, where this system's company record keeps it
    // (data/descriptors/rd6anag6.x: the name fields from 20 leave no room at 58).
    {6, "REDD", "USC", "760.mew", "rd6gnote", "/usr/red6/annot", 18, true},
    {7, "Q770OR", "770", "770.mew", "rd7gnote", "/usr/red7/annot7", 2, false},
    {8, "REDD", "QOV", "740RID.mew", "rd4gnote", "/usr/diz4/annot", 18, true},
    {9, "Q730", "730", "730.mew", "rd3gnote", "/usr/red3/annot", 18, false},
    {10, "REDD", "", "CPF.mew", "ivagnote", "", 18, false},
    {11, "DEL", "", "DEL.mew", "delgnote", "/usr/del/annot", 18, false},
    {12, "CIN", "CIN", "CONT_IND.mew", "cingnote", "/usr/cin/qannot", 2, false},
    {13, "RIA", "RIA", "RIA.mew", "riagnote", "/usr/ria/annot", 18, false},
    {14, "SSP", "SSP", "SSP.mew", "sspgnote", "/usr/ssp/annot", 18, false},
    {15, "BSF", "BSF", "BSF.mew", "bfsgnote", "", 18, false},
    {16, "IRI", "IRI", "IRI.mew", "irignote", "", 18, false},
    {17, "CSO", "CSO", "CSO.mew", "csognote", "", 18, false},
    {18, "CMU", "CMU", "CMU.mew", "", "", 18, false},
    {19, "CUR", "CUR", "CUR.mew", "curgnote", "/usr/cur/qannot", 2, false},
    {20, "TSS", "TSS", "TSS.mew", "tssgnote", "/usr/tss/qannot", 2, false},
    {21, "IVP", "IVP", "IVP.mew", "ivpgnote", "/usr/ivp/qannot", 2, false},
    {23, "DFE", "DFE", "DFE.mew", "", "", 18, false},
};

// The pointer leads into a static table, so it stays valid for the whole run. Null means there is
// no such procedure, and callers must test it before reading a field.
const Voce* Trova(std::int32_t n) {
    for (const auto& v : kTabella)
        if (v.numero == n) return &v;
    return nullptr;
}

}  // namespace

std::int32_t ProceduraContenitore() {
    auto* f = frmMdiDravonWindows::Istanza();
    return f && f->m_ClMdi ? f->m_ClMdi->Procedura : 0;
}

std::string fnNomeProcedura(std::int32_t procedura) {
    const Voce* v = Trova(procedura);
    return v ? v->nome : "";
}

std::int32_t fnNumeroProcedura(std::string_view nome) {
    return fnNumeroProcedura(nome, ProceduraContenitore());
}

// "REDD" stands in the rows of procedures 4, 5, 6, 8 and 10, so the name alone cannot give a
// number. The active one is returned unchecked: with procedure 1 active, "REDD" gives 1.
std::int32_t fnNumeroProcedura(std::string_view nome, std::int32_t proceduraAttiva) {
    if (nome == "REDD" || nome == "REDD_BIS") return proceduraAttiva;
    if (nome == "Q730" || nome == "Q730_CON") return 9;
    struct R {
        const char* n;
        int v;
    };
    // This list is separate from kTabella, so a new procedure that must be found by name needs a
    // row in both. An unlisted name gives 0, which has no row in the main table.
    static const R r[] = {{"IVA", 1},  {"Q770OR", 7}, {"DEL", 11}, {"CIN", 12}, {"RIA", 13},
                          {"SSP", 14}, {"BSF", 15},   {"IRI", 16}, {"CSO", 17}, {"CMU", 18},
                          {"CUR", 19}, {"TSS", 20},   {"IVP", 21}, {"DFE", 23}};
    for (const auto& e : r)
        if (nome == e.n) return e.v;
    return 0;
}

std::string fnCodiceModello() {
    auto* f = frmMdiDravonWindows::Istanza();
    ::Dichiarazione* d = f && f->m_ClMdi ? f->m_ClMdi->Dichiarazione() : nullptr;
    return fnCodiceModello(ProceduraContenitore(), d);
}

std::string fnCodiceModello(std::int32_t procedura, ::Dichiarazione* d) {
    // This test must come before the lookup: the row of procedure 6 holds the fixed text "USC" and
    // would hide the "ENC" case.
    if (procedura == 6) return fnSoggettoTipoE(d) ? "ENC" : "USC";
    const Voce* v = Trova(procedura);
    return v ? v->modello : "";
}

std::string fnFileMenu(std::int32_t procedura) {
    const Voce* v = Trova(procedura);
    return v ? v->menu : "";
}

std::string fnDescrittoreNote(std::int32_t procedura) {
    const Voce* v = Trova(procedura);
    return v ? v->descrittore : "";
}

std::string fnArchivioNote(std::int32_t procedura) {
    const Voce* v = Trova(procedura);
    return v ? v->archivio : "";
}

int PosizioneCodiceAzienda(std::int32_t procedura) {
    const Voce* v = Trova(procedura);
    return v ? v->posizione : 18;
}

std::int16_t fnCodiceAziendaDaBuffer(std::string_view record) {
    return fnCodiceAziendaDaBuffer(record, ProceduraContenitore());
}

std::int16_t fnCodiceAziendaDaBuffer(std::string_view record, std::int32_t procedura) {
    // The table counts from 1 and the buffer from 0. For procedure 4, position 18 becomes offset
    // 17, the code takes bytes 17 and 18, and the record must hold at least 19 bytes.
    std::size_t pos = static_cast<std::size_t>(PosizioneCodiceAzienda(procedura)) - 1;
    // A record too short to hold the code has none, instead of a read past its end.
    if (record.size() < pos + 2) return 0;
    char due[2] = {record[pos], record[pos + 1]};
    return static_cast<std::int16_t>(ldint(due));
}

bool fnProceduraRedditi(std::int32_t procedura) {
    const Voce* v = Trova(procedura);
    return v && v->redditi;
}

::ProceduraDichiarazione* fnProceduraDichiarazione(::Dichiarazione* d, std::int32_t procedura) {
    // A null return raises an error here, so callers do not get a null result for that case.
    if (!d) throw Errore(91, "Variabile oggetto non impostata");
    if (procedura == 6) {
        bool ente = false;
        // The kind of subject is read from the record itself. When the record is missing, ente
        // stays false and the company section "760USC" is chosen.
        if (auto r = d->RecordFDGeneraleAssoluto()) ente = r->Field("D6TISO").Value().Testo() == "E";
        return d->Procedure(ente ? "760ENC" : "760USC");
    }
    return d->Procedure(1);
}

std::string fnDescrizioneModelloSocieta(std::string_view titolo) {
    auto* f = frmMdiDravonWindows::Istanza();
    std::string anag = f && f->m_ClMdi ? f->m_ClMdi->AnagProcedura() : std::string();
    return fnDescrizioneModelloSocieta(titolo, ProceduraContenitore(), anag);
}

std::string fnDescrizioneModelloSocieta(std::string_view titolo, std::int32_t procedura,
                                        std::string_view anagProcedura) {
    if (procedura != 6) return std::string(titolo);
    std::string r;
    // The title "760 SC - Quadro" leaves "760 SC " in front of the description, and one shorter
    // than 7 characters is kept whole. Without a "-" the title is dropped and the description
    // stands alone.
    if (titolo.find('-') != std::string_view::npos) r = std::string(titolo.substr(0, 7));
    const char tipo = TipoSoggettoDaAnagrafica(anagProcedura, procedura);
    if (tipo == 'C')
        r += "Redditi Società di Capitali";
    else if (tipo == 'E')
        r += "Redditi Enti non Commerciali";
    return r;
}

char TipoSoggettoDaAnagrafica(std::string_view anagProcedura, std::int32_t procedura) {
    if (procedura == 6) {
        // The offset 84 counts from 0, so the record needs at least 85 characters before the type
        // can be read.
        return anagProcedura.size() > OffTipoSoggetto760 ? anagProcedura[OffTipoSoggetto760] : '\0';
    }
    return anagProcedura.empty() ? '\0' : anagProcedura[0];
}
