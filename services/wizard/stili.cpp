/*
 * Turns a style number and a procedure code into the full set-up of a register look-up: archive
 * path, field offsets, views, search criteria and list columns. ConfigurazioneDi finds the style's
 * row in a constant table, copies it into the caller's structure and expands its criteria with the
 * views that fit the procedure. Styles 6, 8 and 29 then pass through their own steps, since their
 * views vary with more procedures than the transfer. Views pair with criteria by position, so both
 * lists must keep the same order. Two further functions map a style to a procedure code and to an
 * index number.
 */
#include "stili.h"

namespace wizard {

namespace {

// One search criterion of a style: what the list calls it, where the searched field lies in the
// request archive's records (start, bytes, kind: 1 a binary whole number, 0 text), the index it
// searches by, the view button it answers, and whether it matches exactly and filters the list.
struct Criterio {
    const char* desc;
    // In the rows here a numeric code is 2 bytes of kind 1 and a tax code 16 bytes of kind 0. A
    // name's lenByte may cover both of its parts at once: 65 is 40 bytes plus the 25 that follow.
    int spz, lenByte, tipo;
    // Index and button are numbered independently of each other and of the criterion's place in
    // the list: in C17 the code comes first with index 3 and button 3, the tax code second with
    // index 0 and button 1.
    int key, tasto;
    // Both stay false unless a row names them. The name criteria leave esatto out, so a name is
    // not matched exactly, while the codes and tax codes mostly set it.
    bool esatto = false, filtro = false;
};

// The criteria of one style together with their views. The helpers below fill it by position as
// rows, views, transfer views; the last two have the same type, so swapping these members would
// still compile and would silently exchange the normal and the transfer views.
struct Criteri {
    std::vector<Criterio> righe;
    // viste[i] belongs to righe[i]. The transfer list replaces the other as a whole, not entry by
    // entry, so when it is given it needs a view for every criterion, even for one whose view does
    // not change.
    std::vector<std::string> viste{}, visteTrasf{};  // one view per criterion; empty visteTrasf: the same
};

// Where the code lies in the request archive's records: its start and shown length, the start and
// the lengths (bytes, shown) of its second description, its look-up view and the transfer's.
struct CampoCodice {
    // lenL is the shown width, not the stored size: the code takes 2 bytes in its criterion, yet
    // is shown 4 wide, or 5 wide in style 8.
    int spz, lenL;
    // The second description is the name that goes with the code, so it starts where the name
    // field starts. Its length usually covers both name parts: in style 1 it is 65 bytes from 19,
    // that is 40 plus 25; in style 9 it is 95, that is 70 plus 25.
    int spzDes2, lenBDes2, lenLDes2;
    const char* vista;
    // Must be an empty string rather than null when there is no separate view, because
    // ConfigurazioneDi reads its first character to decide.
    const char* vistaTrasf = "";  // "": the same
};

// Where the name lies: the field's caption, its start and lengths (bytes, shown), the lengths of
// its second part (0: no second part) and its look-up view.
struct CampoNome {
    const char* caption;
    // The two lengths are equal except in style 9, where the field holds 70 bytes and shows 40.
    int spz, lenB, lenL;
    // No start is stored for the second part, which follows the first directly, as the columns
    // show: in style 1 it lies at 19 + 40 = 59, in style 9 at 19 + 70 = 89. A change to lenB
    // therefore has to be carried over to the column of the second part.
    int lenBDes2, lenLDes2;
    // There is no transfer variant here, unlike for the code: the name keeps the same look-up view
    // in the transfer, even where the name criterion of the list changes its view.
    const char* vista;
};

// One style as the table holds it, before the procedure is taken into account. The rows use
// designated initialisers, which must follow the order of declaration, so moving a member means
// reordering every row that names it.
struct Riga {
    int stile;
    const char* richiesta;
    // Goes with the form of the path: rows whose path begins with "/usr/" leave it false, and the
    // others, such as "/base/unica" or "\\iva\\aniva11", set it.
    bool prefisso = false;  // the request archive lies under the data folder
    // For style 29 this is only the starting value, since Stile29 always writes the selection
    // again by procedure.
    const char* selezione;
    bool gruppoOff = false, opzioni = false;
    CampoCodice codice;
    CampoNome nome;
    // Styles 6 and 8 leave it empty and get their criteria appended later. Style 29 does give
    // criteria, but without views, which its own step fills in.
    Criteri criteri{};  // none: the style's own step sets them
    std::vector<ColonnaStile> colonne;
};

const char* const kCodiceNumerico = "Codice numerico";
const char* const kCodiceFiscale = "Codice fiscale";

// Styles with code, tax code and name at the places of the individual registers (17, 1, 19).
Criteri C17(const char* nome, int lenNome, std::vector<std::string> v, std::vector<std::string> vt) {
    // The offsets follow from one another: the tax code takes 16 bytes from 1, so the code lies at
    // 17, and its 2 bytes put the name at 19. Callers must pass both view lists in the order code,
    // tax code, name; style 2 gives rd4002v2, rd4002v0, rd4001v0.
    return {{{.desc = kCodiceNumerico, .spz = 17, .lenByte = 2, .tipo = 1, .key = 3, .tasto = 3, .esatto = true},
             {.desc = kCodiceFiscale, .spz = 1, .lenByte = 16, .tipo = 0, .key = 0, .tasto = 1, .esatto = true},
             {.desc = nome, .spz = 19, .lenByte = lenNome, .tipo = 0, .key = 1, .tasto = 2}},
            v, vt};
}
// Styles with code, tax code and name at 1, 3 and spzNome (keys 0, 1, 3).
Criteri C1(const char* nome, int spzNome, std::vector<std::string> v, std::vector<std::string> vt = {}) {
    // Here the code comes first: 2 bytes from 1, then the tax code from 3 to 18. The name follows
    // at 19 in most registers using this layout, but at 30 in styles 30, 31 and 33, hence the
    // parameter. The views go in the order code, tax code, name, which need not be the order of
    // their numbers: style 17 gives cinanav1, cinanav3, cinanav2.
    return {{{.desc = kCodiceNumerico, .spz = 1, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 3, .esatto = true},
             {.desc = kCodiceFiscale, .spz = 3, .lenByte = 16, .tipo = 0, .key = 1, .tasto = 1, .esatto = true},
             {.desc = nome, .spz = spzNome, .lenByte = 40, .tipo = 0, .key = 3, .tasto = 2}},
            v, vt};
}
// The 760 styles of code and company name only, both filtering.
Criteri C2(std::vector<std::string> v) {
    // In this archive the name comes before the code: 40 bytes from 17 end at 56, so the code lies
    // at 57. Neither criterion is exact, and the empty transfer list means that the transfer uses
    // the same views.
    return {{{.desc = kCodiceNumerico, .spz = 57, .lenByte = 2, .tipo = 1, .key = 3, .tasto = 3, .filtro = true},
             {.desc = "Ragione sociale", .spz = 17, .lenByte = 40, .tipo = 0, .key = 1, .tasto = 2, .filtro = true}},
            v, {}};
}
// The firms' registers of the PAG and SUB procedures: code, company name and tax code, all filtering.
Criteri CDitte(std::vector<std::string> v) {
    // The record layout is that of C1, but the list runs code, name, tax code, with buttons 1, 2,
    // 3 and indexes 0, 1, 2. The views must come in that order too, with the name's view second
    // and not third.
    return {{{.desc = kCodiceNumerico, .spz = 1, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 1, .esatto = true, .filtro = true},
             {.desc = "Ragione sociale", .spz = 19, .lenByte = 40, .tipo = 0, .key = 1, .tasto = 2, .filtro = true},
             {.desc = kCodiceFiscale, .spz = 3, .lenByte = 16, .tipo = 0, .key = 2, .tasto = 3, .filtro = true}},
            v, {}};
}

// Columns for registers with the C1 layout and the name at 19. The name's second part is a column
// of its own at 19 + 40 = 59. larghezza is set apart from lenByte: the 40-byte field gets a width
// of 20.
const std::vector<ColonnaStile> kCol1{{.intestazione = "Codice fiscale", .spz = 3, .lenByte = 16, .larghezza = 16},
                                      {.intestazione = "Ragione sociale", .spz = 19, .lenByte = 40, .larghezza = 20},
                                      {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 12}};
// Columns for the C17 registers that keep the name in a single field of 65 bytes; the list reads
// only the first 40, the same length their name criterion searches.
const std::vector<ColonnaStile> kColCfRs{{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                                      {.intestazione = "Ragione sociale", .spz = 19, .lenByte = 40, .larghezza = 40}};
// For the styles built with C2, which have no tax code criterion and no tax code column either.
const std::vector<ColonnaStile> kColRs17{{.intestazione = "Ragione sociale", .spz = 17, .lenByte = 40, .larghezza = 40}};
// The counterpart of kCol1 for the name at 30, which puts the second part at 30 + 40 = 70.
const std::vector<ColonnaStile> kCol30{{.intestazione = "Codice fiscale", .spz = 3, .lenByte = 16, .larghezza = 16},
                                      {.intestazione = "Ragione sociale", .spz = 30, .lenByte = 40, .larghezza = 40},
                                      {.intestazione = "Nome", .spz = 70, .lenByte = 25, .larghezza = 25}};
// By the usual caption convention of Qt and Windows, the ampersand is not shown and makes the next
// letter the shortcut, here D and, in the next caption, R.
const char* kCogDen = "Cognome/&Denominazione";
const char* kRagSoc = "&Ragione sociale";

// The styles by number, from 1 to 33 without 10. A new row is not enough for a new style:
// ProceduraDaStile and ChiaveRicercaDaStile list the numbers again, and the fixed parts in
// ConfigurazioneDi assume a constant byte at offset 0 unless the style is excepted there.
const std::vector<Riga>& Tabella() {
    // Built on the first call and then kept, so pointers to its rows stay valid until the program
    // ends. The rows copy the shared column lists above, so the first call must come after those
    // have been initialised, not from another file's static initialiser that may run earlier.
    static const std::vector<Riga> t{
        {.stile = 1,
         .richiesta = "/base/unica",
         .prefisso = true,
         .selezione = "SELDITTE",
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "uniuniv0"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "uniuniv2"},
         .criteri = C1("Ragione sociale", 19, {"uniuniv0", "uniuniv1", "uniuniv2"}),
         .colonne = kCol1},
        {.stile = 2,
         .richiesta = "/usr/diz4/anag4",
         .selezione = "740MDST",
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "rd4002v2", .vistaTrasf = "rd4_02v2"},
         .nome = {.caption = kRagSoc, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "rd4scevi"},
         .criteri = C17("Cognome", 65, {"rd4002v2", "rd4002v0", "rd4001v0"}, {"rd4_02v2", "rd4_02v0", "rd4_01v0"}),
         .colonne = {{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Cognome", .spz = 19, .lenByte = 40, .larghezza = 18},
                     {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 14}}},
        {.stile = 3,
         .richiesta = "/usr/red5/anag5",
         .selezione = "750MDST",
         .codice = {.spz = 57, .lenL = 4, .spzDes2 = 17, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "Rd5002v2", .vistaTrasf = "Rd5_02v2"},
         .nome = {.caption = kRagSoc, .spz = 17, .lenB = 40, .lenL = 40, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "Rd5scevi"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 57, .lenByte = 2, .tipo = 1, .key = 3, .tasto = 3, .esatto = true},
                              {.desc = kCodiceFiscale, .spz = 1, .lenByte = 16, .tipo = 0, .key = 0, .tasto = 2, .esatto = true},
                              {.desc = "Ragione sociale", .spz = 17, .lenByte = 40, .tipo = 0, .key = 1, .tasto = 1}},
                   .viste = {"Rd5002v2", "Rd5002v1", "Rd5001v0"}, .visteTrasf = {"rd5_02v2", "rd5_02v1", "rd5_01v0"}},
         .colonne = {{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Ragione sociale", .spz = 17, .lenByte = 40, .larghezza = 40}}},
        {.stile = 4,
         .richiesta = "/usr/red6/anag6",
         .selezione = "760MDST3",
         .codice = {.spz = 57, .lenL = 4, .spzDes2 = 17, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "rd6norv1"},
         .nome = {.caption = kRagSoc, .spz = 17, .lenB = 40, .lenL = 40, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "rd6norv2"},
         .criteri = C2({"rd6norv1", "rd6norv2"}),
         .colonne = kColRs17},
        {.stile = 5,
         .richiesta = "/usr/red6/anag6",
         .selezione = "760MDST3",
         .codice = {.spz = 57, .lenL = 4, .spzDes2 = 17, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "rd6bisv1"},
         .nome = {.caption = kRagSoc, .spz = 17, .lenB = 40, .lenL = 40, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "rd6bisv2"},
         .criteri = C2({"rd6bisv1", "rd6bisv2"}),
         .colonne = kColRs17},
        {.stile = 6,
         .richiesta = "\\red7\\anag7",
         .prefisso = true,
         .selezione = "770MDST",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = ""},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = ""},
         .colonne = kCol1},
        {.stile = 7,
         .richiesta = "/usr/red3/anag3",
         .selezione = "730MDST",
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "rd3002v2", .vistaTrasf = "rd3_02v2"},
         .nome = {.caption = "&Nominativo", .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "RD3DICV0"},
         .criteri = C17("Cognome", 65, {"rd3002v2", "RD3002V0", "RD3DICV0"}, {"rd3_02v2", "rd3_02v0", "rd3_cevi"}),
         .colonne = {{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Cognome", .spz = 19, .lenByte = 40, .larghezza = 18},
                     {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 14}}},
        {.stile = 8,
         .richiesta = "\\iva\\aniva11",
         .prefisso = true,
         .selezione = "IVAMDST",
         .codice = {.spz = 1, .lenL = 5, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = ""},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = ""},
         .colonne = kCol1},
        {.stile = 9,
         .richiesta = "/usr/del/anadel",
         .selezione = "DELMDST",
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 95, .lenLDes2 = 95, .vista = "del001v1", .vistaTrasf = "del_01v1"},
         .nome = {.caption = kRagSoc, .spz = 19, .lenB = 70, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "del001v0"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 17, .lenByte = 2, .tipo = 1, .key = 1, .tasto = 3, .esatto = true},
                              {.desc = kCodiceFiscale, .spz = 1, .lenByte = 16, .tipo = 0, .key = 0, .tasto = 1, .esatto = true},
                              {.desc = "Ragione sociale", .spz = 19, .lenByte = 70, .tipo = 0, .key = 2, .tasto = 2}},
                   .viste = {"del001v1", "del001v2", "del001v0"}, .visteTrasf = {"del_01v1", "del_01v2", "del_01v0"}},
         .colonne = {{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Ragione sociale", .spz = 19, .lenByte = 40, .larghezza = 20},
                     {.intestazione = "Nome", .spz = 89, .lenByte = 25, .larghezza = 12}}},
        {.stile = 11,
         .richiesta = "/usr/red6/anag6",
         .selezione = "760MDST3",
         .codice = {.spz = 57, .lenL = 4, .spzDes2 = 17, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "rd6002v2", .vistaTrasf = "rd6_02v2"},
         .nome = {.caption = kRagSoc, .spz = 17, .lenB = 40, .lenL = 40, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "rd6001v0"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 57, .lenByte = 2, .tipo = 1, .key = 3, .tasto = 3, .esatto = true},
                              {.desc = kCodiceFiscale, .spz = 1, .lenByte = 16, .tipo = 0, .key = 0, .tasto = 1, .esatto = true},
                              {.desc = "Ragione sociale", .spz = 17, .lenByte = 40, .tipo = 0, .key = 1, .tasto = 2}},
                   .viste = {"rd6002v2", "Rd6002v1", "rd6001v0"}, .visteTrasf = {"rd6_02v2", "Rd6_02v1", "rd6_01v0"}},
         .colonne = {{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Ragione sociale", .spz = 17, .lenByte = 40, .larghezza = 40}}},
        {.stile = 12,
         .richiesta = "/usr/gla/anagla",
         .selezione = "GLASUPMA",
         .gruppoOff = true,
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "glaglav0"},
         .nome = {.caption = kRagSoc, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "glaglav1"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 17, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 3, .esatto = true},
                              {.desc = kCodiceFiscale, .spz = 1, .lenByte = 16, .tipo = 0, .key = 1, .tasto = 1, .esatto = true},
                              {.desc = "Ragione sociale", .spz = 19, .lenByte = 65, .tipo = 0, .key = 2, .tasto = 2}},
                   .viste = {"glaglav0", "glaglav2", "glaglav1"}},
         .colonne = {{.intestazione = "Codice fiscale", .spz = 1, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Cognome o ragione sociale", .spz = 19, .lenByte = 40, .larghezza = 40},
                     {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 25}}},
        {.stile = 13,
         .richiesta = "/usr/base/uniglimp",
         .selezione = "UNITMPST",
         .gruppoOff = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "glagliv0"},
         .nome = {.caption = kRagSoc, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "glagliv2"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 1, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 3, .esatto = true, .filtro = true},
                              {.desc = kCodiceFiscale, .spz = 3, .lenByte = 16, .tipo = 0, .key = 1, .tasto = 1, .filtro = true},
                              {.desc = "Ragione sociale", .spz = 19, .lenByte = 65, .tipo = 0, .key = 2, .tasto = 2, .filtro = true}},
                   .viste = {"glagliv0", "glagliv1", "glagliv2"}},
         .colonne = {{.intestazione = "Codice fiscale", .spz = 3, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Ragione sociale", .spz = 19, .lenByte = 40, .larghezza = 40},
                     {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 25}}},
        {.stile = 14,
         .richiesta = "\\cpf\\qfd",
         .prefisso = true,
         .selezione = "CPFQFD",
         .gruppoOff = true,
         .codice = {.spz = 3, .lenL = 4, .spzDes2 = 23, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "cpfdicv1", .vistaTrasf = "cpfdi_v1"},
         .nome = {.caption = kRagSoc, .spz = 23, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "cpfdicv3"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 3, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 3, .esatto = true},
                              {.desc = kCodiceFiscale, .spz = 7, .lenByte = 16, .tipo = 0, .key = 1, .tasto = 1, .esatto = true},
                              {.desc = "Ragione sociale", .spz = 23, .lenByte = 40, .tipo = 0, .key = 2, .tasto = 2}},
                   .viste = {"cpfdicv1", "cpfdicv4", "cpfdicv3"}, .visteTrasf = {"cpfdi_v1", "cpfdi_v4", "cpfdi_v3"}},
         .colonne = {{.intestazione = "Codice fiscale", .spz = 7, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Cognome o ragione sociale", .spz = 23, .lenByte = 40, .larghezza = 40},
                     {.intestazione = "Nome", .spz = 63, .lenByte = 25, .larghezza = 25}}},
        {.stile = 15,
         .richiesta = "/pag/base/ditte",
         .prefisso = true,
         .selezione = "DITSL",
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "Redaziv1"},
         .nome = {.caption = " &Ragione sociale", .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "Redaziv2"},
         .criteri = CDitte({"Redaziv1", "Redaziv2", "Redaziv3"}),
         .colonne = {{.intestazione = "Codice fiscale", .spz = 3, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Ragione sociale o Cognome", .spz = 19, .lenByte = 40, .larghezza = 20},
                     {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 20}}},
        {.stile = 16,
         .richiesta = "/sub/base/ditte",
         .prefisso = true,
         .selezione = "DITSL",
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "Redaziv4"},
         .nome = {.caption = " &Ragione sociale", .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "Redaziv5"},
         .criteri = CDitte({"Redaziv4", "Redaziv5", "Redaziv6"}),
         .colonne = {{.intestazione = "Codice fiscale", .spz = 3, .lenByte = 16, .larghezza = 16},
                     {.intestazione = "Ragione sociale o Cognome", .spz = 19, .lenByte = 40, .larghezza = 20},
                     {.intestazione = "Nome", .spz = 59, .lenByte = 25, .larghezza = 20}}},
        {.stile = 17,
         .richiesta = "\\cin\\anacin",
         .prefisso = true,
         .selezione = "CINMDST",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "cinanav1", .vistaTrasf = "cin001v1"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "cinanav2"},
         .criteri = C1("Ragione sociale", 19, {"cinanav1", "cinanav3", "cinanav2"}, {"cin001v1", "cin001v3", "cin001v2"}),
         .colonne = kCol1},
        {.stile = 18,
         .richiesta = "/usr/red3/sostitu",
         .selezione = "730STSOS",
         .gruppoOff = true,
         .codice = {.spz = 0, .lenL = 4, .spzDes2 = 18, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "rd3sosv2"},
         .nome = {.caption = "&Nominativo", .spz = 18, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "rd3sosv3"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 0, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 3, .esatto = true, .filtro = true},
                              {.desc = kCodiceFiscale, .spz = 2, .lenByte = 16, .tipo = 0, .key = 1, .tasto = 1, .filtro = true},
                              {.desc = "Cognome", .spz = 18, .lenByte = 65, .tipo = 0, .key = 2, .tasto = 2, .filtro = true}},
                   .viste = {"rd3sosv2", "rd3sosv1", "rd3sosv3"}},
         .colonne = {{.intestazione = "Cognome", .spz = 18, .lenByte = 40, .larghezza = 40},
                     {.intestazione = "Nome", .spz = 58, .lenByte = 25, .larghezza = 25},
                     {.intestazione = "Codice fiscale", .spz = 2, .lenByte = 16, .larghezza = 16}}},
        {.stile = 19,
         .richiesta = "/usr/ria/anaria",
         .selezione = "RIAMDST",
         .gruppoOff = true,
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "ria002v2", .vistaTrasf = "ria_02v2"},
         .nome = {.caption = kRagSoc, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "ria000v0"},
         .criteri = C17("Ragione sociale", 40, {"ria002v2", "ria002v0", "ria000v0"}, {"ria_02v2", "ria_02v0", "ria_00v0"}),
         .colonne = kColCfRs},
        {.stile = 20,
         .richiesta = "/usr/ssp/anassp",
         .selezione = "SSPMDST",
         .gruppoOff = true,
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "ssp002v2", .vistaTrasf = "ssp_02v2"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "ssp000v0"},
         .criteri = C17("Ragione sociale", 40, {"ssp002v2", "ssp002v0", "ssp000v0"}, {"ssp_02v2", "ssp_02v0", "ssp_00v0"}),
         .colonne = kColCfRs},
        {.stile = 21,
         .richiesta = "/usr/red6/anag6",
         .selezione = "760MDST3",
         .codice = {.spz = 57, .lenL = 4, .spzDes2 = 17, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "rd6norv6"},
         .nome = {.caption = kRagSoc, .spz = 17, .lenB = 40, .lenL = 40, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "rd6norv7"},
         .criteri = C2({"rd6norv6", "rd6norv7"}),
         .colonne = kColRs17},
        {.stile = 22,
         .richiesta = "/usr/bsf/anabsf",
         .selezione = "BSFMDST",
         .gruppoOff = true,
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "bsf002v2", .vistaTrasf = "bsf_02v2"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "bsf000v0"},
         .criteri = C17("Ragione sociale", 40, {"bsf002v2", "bsf002v0", "bsf000v0"}, {"bsf_02v2", "bsf_02v0", "bsf_00v0"}),
         .colonne = kColCfRs},
        {.stile = 23,
         .richiesta = "/usr/bsf/sostitu",
         .selezione = "BSFSTSOS",
         .gruppoOff = true,
         .codice = {.spz = 0, .lenL = 4, .spzDes2 = 18, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "bsfsosv2"},
         .nome = {.caption = "&Nominativo", .spz = 18, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "bsfsosv3"},
         .criteri = {.righe = {{.desc = kCodiceNumerico, .spz = 0, .lenByte = 2, .tipo = 1, .key = 0, .tasto = 3, .esatto = true, .filtro = true},
                              {.desc = kCodiceFiscale, .spz = 2, .lenByte = 16, .tipo = 0, .key = 1, .tasto = 1, .filtro = true},
                              {.desc = "Cognome o Denominazione", .spz = 18, .lenByte = 65, .tipo = 0, .key = 2, .tasto = 2, .filtro = true}},
                   .viste = {"bsfsosv2", "bsfsosv1", "bsfsosv3"}},
         .colonne = {{.intestazione = "Cognome o Denominazione", .spz = 18, .lenByte = 40, .larghezza = 40},
                     {.intestazione = "Nome", .spz = 58, .lenByte = 25, .larghezza = 25},
                     {.intestazione = "Codice fiscale", .spz = 2, .lenByte = 16, .larghezza = 16}}},
        {.stile = 24,
         .richiesta = "/usr/iri/anairi",
         .selezione = "IRIMDST",
         .gruppoOff = true,
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "IRI002v2", .vistaTrasf = "IRI_02v2"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "IRI000v0"},
         .criteri = C17("Ragione sociale", 40, {"IRI002v2", "IRI002v0", "IRI000v0"}, {"IRI_02v2", "IRI_02v0", "IRI_00v0"}),
         .colonne = kColCfRs},
        {.stile = 25,
         .richiesta = "/usr/red609/anag6",
         .selezione = "760NWMSB",
         .codice = {.spz = 57, .lenL = 4, .spzDes2 = 17, .lenBDes2 = 40, .lenLDes2 = 40, .vista = "rd6bisO1"},
         .nome = {.caption = kRagSoc, .spz = 17, .lenB = 40, .lenL = 40, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "rd6bisO2"},
         .criteri = C2({"rd6bisO1", "rd6bisO2"}),
         .colonne = kColRs17},
        {.stile = 26,
         .richiesta = "/usr/cso/anacso",
         .selezione = "CSOMDST",
         .gruppoOff = true,
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "cso002v2", .vistaTrasf = "cso_02v2"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "cso000v0"},
         .criteri = C17("Ragione sociale", 40, {"cso002v2", "cso002v0", "cso000v0"}, {"cso_02v2", "cso_02v0", "cso_00v0"}),
         .colonne = kColCfRs},
        {.stile = 27,
         .richiesta = "/usr/cmu/anacmu",
         .selezione = "CMUMDST",
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "cmu002v2", .vistaTrasf = "cmu_02v2"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "cmu000v0"},
         .criteri = C17("Ragione sociale", 40, {"cmu002v2", "cmu002v0", "cmu000v0"}, {"cmu_02v2", "cmu_02v0", "cmu_00v0"}),
         .colonne = kColCfRs},
        {.stile = 28,
         .richiesta = "\\cur\\anacur",
         .prefisso = true,
         .selezione = "CURMDST",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "curanav1", .vistaTrasf = "cur001v1"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "curanav2"},
         .criteri = C1("Ragione sociale", 19, {"curanav1", "curanav3", "curanav2"}, {"cur001v1", "cur001v3", "cur001v2"}),
         .colonne = kCol1},
        {.stile = 29,
         .richiesta = "\\tss\\anatss",
         .prefisso = true,
         .selezione = "TSSMDST",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = ""},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = ""},
         .criteri = C1("Cognome o Ragione sociale", 19, {}),
         .colonne = kCol1},
        {.stile = 30,
         .richiesta = "\\ivp\\ivpana",
         .prefisso = true,
         .selezione = "IVPSELDI",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 30, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "ivpanav1"},
         .nome = {.caption = kCogDen, .spz = 30, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "ivpanav2"},
         .criteri = C1("Ragione sociale", 30, {"ivpanav1", "ivpanav3", "ivpanav2"}),
         .colonne = kCol30},
        {.stile = 31,
         .richiesta = "\\ift\\base\\iftana",
         .prefisso = true,
         .selezione = "IFTSELDI",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 30, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "Ift001V1"},
         .nome = {.caption = kCogDen, .spz = 30, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "Ift001V3"},
         .criteri = C1("Ragione sociale", 30, {"Ift001V1", "Ift001V2", "Ift001V3"}),
         .colonne = kCol30},
        {.stile = 32,
         .richiesta = "/usr/dfe/anadfe",
         .selezione = "DFEMDST",
         .codice = {.spz = 17, .lenL = 4, .spzDes2 = 19, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "dfe002v2", .vistaTrasf = "dfe_02v2"},
         .nome = {.caption = kCogDen, .spz = 19, .lenB = 65, .lenL = 65, .lenBDes2 = 0, .lenLDes2 = 0, .vista = "dfe000v0"},
         .criteri = C17("Ragione sociale", 40, {"dfe002v2", "dfe002v0", "dfe000v0"}, {"dfe_02v2", "dfe_02v0", "dfe_00v0"}),
         .colonne = kColCfRs},
        {.stile = 33,
         .richiesta = "\\ict\\base\\ictana",
         .prefisso = true,
         .selezione = "ICTSELDI",
         .opzioni = true,
         .codice = {.spz = 1, .lenL = 4, .spzDes2 = 30, .lenBDes2 = 65, .lenLDes2 = 65, .vista = "Ict001V1"},
         .nome = {.caption = kCogDen, .spz = 30, .lenB = 40, .lenL = 40, .lenBDes2 = 25, .lenLDes2 = 25, .vista = "Ict001V3"},
         .criteri = C1("Ragione sociale", 30, {"Ict001V1", "Ict001V2", "Ict001V3"}),
         .colonne = kCol30},
    };
    return t;
}

// Appends to out without clearing it, so the caller must pass an empty list if the criteria are to
// start at index 0, which later steps count on.
void Espandi(const Criteri& k, bool trasf, std::vector<CriterioStile>& out) {
    // An empty transfer list means the transfer has no views of its own and the normal ones apply.
    // For style 1 in the transfer this still gives uniuniv0, uniuniv1, uniuniv2; style 2 gets
    // rd4_02v2, rd4_02v0, rd4_01v0.
    const auto& v = (trasf && !k.visteTrasf.empty()) ? k.visteTrasf : k.viste;
    for (size_t i = 0; i < k.righe.size(); ++i) {
        const Criterio& r = k.righe[i];
        // A criterion without a view at its position gets an empty one instead of a read past the
        // end. Style 29 relies on this: its view list is empty, so its three criteria arrive blank
        // and Stile29 names their views.
        out.push_back(CriterioStile{.desc = r.desc, .spz = r.spz, .lenByte = r.lenByte, .tipo = r.tipo, .key = r.key,
                                    .tastoVista = r.tasto, .matchExactly = r.esatto, .useAsFilter = r.filtro,
                                    .vista = i < v.size() ? v[i] : std::string()});
    }
}

// Style 6 by the procedure for views.
void Stile6(const std::string& p, ConfigurazioneStile& c) {
    // These values stand for any procedure not named below, "770" among them. v1, v2 and v3 are
    // the views of the code, tax code and name criteria; cod and des serve the two entry fields.
    // The numbering differs from the order: the tax code's view ends in v3 and the name's in v2.
    std::string cod = "rd7anav1", des = "rd7anav2", v1 = "rd7anav1", v2 = "rd7anav3", v3 = "rd7anav2";
    // filtro applies to the code criterion only, and cf tells whether the tax code can be searched
    // at all.
    bool filtro = false, cf = true;
    int len = 40;
    if (p == "TRASF") {
        // The three list views change for the transfer, but the name field stays on rd7anav2, the
        // same value as the default.
        cod = "rd7001v1"; des = "rd7anav2"; v1 = "rd7001v1"; v2 = "rd7001v3"; v3 = "rd7001v2";
    } else if (p == "QOV") {
        cod = "rd7un4v1"; des = "rd7un4v2"; v1 = "rd7un4v1"; v2 = "rd7un4v3"; v3 = "rd7un4v2"; filtro = true;
    } else if (p == "ENC" || p == "USC") {
        // v2 keeps its default here, which does no harm because cf is false and the tax code
        // criterion that would use it is not added. These two procedures end up with two criteria,
        // code and name.
        cod = "rd7un6v1"; des = "rd7un6v2"; v1 = "rd7un6v1"; v3 = "rd7un6v2"; filtro = true; cf = false;
    } else if (p == "USP") {
        // Here the name search covers both parts of the name, 40 + 25 = 65 bytes, where the other
        // procedures search the first 40.
        cod = "rd7un5v1"; des = "rd7un5v2"; v1 = "rd7un5v1"; v2 = "rd7un5v3"; v3 = "rd7un5v2"; filtro = true; len = 65;
    }
    // Replaces the empty views copied from the table row, so this step has to run after that copy.
    c.codVista = cod;
    c.desVista = des;
    // The criteria are appended, which works only because the table row of style 6 has none; rows
    // added there would come before these and appear twice in the list.
    c.criteri.push_back({.desc = kCodiceNumerico, .spz = 1, .lenByte = 2, .tipo = 1, .key = 0, .tastoVista = 3,
                         .matchExactly = true, .useAsFilter = filtro, .vista = v1});
    // Left out for "ENC" and "USC", which moves the name criterion from index 2 to index 1. Code
    // that looks for the name must not count on a fixed position.
    if (cf)
        c.criteri.push_back({.desc = kCodiceFiscale, .spz = 3, .lenByte = 16, .tipo = 0, .key = 1, .tastoVista = 1,
                             .matchExactly = true, .useAsFilter = false, .vista = v2});
    c.criteri.push_back({.desc = "Ragione sociale", .spz = 19, .lenByte = len, .tipo = 0, .key = 3, .tastoVista = 2,
                         .matchExactly = false, .useAsFilter = false, .vista = v3});
}

// Style 8 by the procedure for views.
void Stile8(const std::string& p, ConfigurazioneStile& c) {
    // One procedure's differences from the rest. The rows below are filled by position, so members
    // may not be moved or inserted without changing each row.
    struct R {
        const char* proc;
        const char* cod;
        // Used for the stored and the shown length alike, and also as the switch for codDes2.
        int d2b;  // 65 or 40; 0 leaves the second description as it was
        const char* des;
        bool filtro;
        // The label is kept per row because its spelling varies: "Codice fiscale" in the transfer,
        // "Codice Fiscale" elsewhere.
        const char* cfDesc;
        const char* cfVista;
        // False only for "TRASF", the one procedure here whose tax code search is not exact.
        bool cfMatch;
        const char* nome;
    };
    // "ENC" and "USC" share all their values but have a row each, since a row is found by one
    // procedure code. In "TRASF" the name criterion uses ivadicv6 while the name field uses
    // ivadicv3; in the other rows the two are the same.
    static const R righe[] = {
        {"TRASF", "ivadicv2", 65, "ivadicv3", true, "Codice fiscale", "ivadicv5", false, "ivadicv6"},
        {"QOV", "ivaun4v1", 65, "ivaun4v3", true, "Codice Fiscale", "ivaun4v2", true, "ivaun4v3"},
        {"USP", "ivaun5v1", 40, "ivaun5v3", true, "Codice Fiscale", "ivaun5v2", true, "ivaun5v3"},
        {"ENC", "ivaun6v1", 40, "ivaun6v3", true, "Codice Fiscale", "ivaun6v2", true, "ivaun6v3"},
        {"USC", "ivaun6v1", 40, "ivaun6v3", true, "Codice Fiscale", "ivaun6v2", true, "ivaun6v3"},
        {"IVA", "ivadicv1", 65, "ivadicv3", true, "Codice Fiscale", "ivadicv4", true, "ivadicv3"},
    };
    // For a procedure without a row, the empty one included. It uses the views of "IVA" but does
    // not filter by code and has no second description.
    static const R altro{"", "ivadicv1", 0, "ivadicv3", false, "Codice Fiscale", "ivadicv4", true, "ivadicv3"};
    const R* r = &altro;
    for (const auto& x : righe)
        if (p == x.proc) r = &x;
    c.codVista = r->cod;
    // No other step here writes codDes2. When the row gives 0 it becomes false and both lengths
    // become 0, replacing the 65 that came from the table; "USP" gives true and 40.
    c.codDes2 = r->d2b != 0;
    c.codSpzDes2 = 19;
    c.codLenBDes2 = c.codLenLDes2 = r->d2b;
    c.desVista = r->des;
    c.criteri.push_back({.desc = kCodiceNumerico, .spz = 1, .lenByte = 2, .tipo = 1, .key = 0, .tastoVista = 3,
                         .matchExactly = true, .useAsFilter = r->filtro, .vista = r->cod});
    // The indexes differ from those of style 6, although the offsets are the same: here the tax
    // code has 2 and the name 1, there 1 and 3.
    c.criteri.push_back({.desc = r->cfDesc, .spz = 3, .lenByte = 16, .tipo = 0, .key = 2, .tastoVista = 1,
                         .matchExactly = r->cfMatch, .useAsFilter = false, .vista = r->cfVista});
    // Searches both parts of the name, 65 bytes from 19, in every procedure, even where the second
    // description takes only 40.
    c.criteri.push_back({.desc = "Ragione sociale", .spz = 19, .lenByte = 65, .tipo = 0, .key = 1, .tastoVista = 2,
                         .matchExactly = false, .useAsFilter = false, .vista = r->nome});
}

// Style 29 by the procedure for views.
void Stile29(const std::string& p, ConfigurazioneStile& c) {
    // The rows change only the three letters inside the view names and the selection; everything
    // else about the style is common to the procedures.
    struct R {
        const char* proc;
        const char* sigla;  // views "tss<sigla>v1", "...v2", "...v3"
        const char* sel;
    };
    static const R righe[] = {{"SANIT", "ans", "TSSMDSTS"}, {"FUNEB", "anf", "TSSMDSTF"},
                              {"ASILI", "ann", "TSSMDSTN"}, {"SCUOL", "anc", "TSSMDSTC"}};
    // The values for any procedure outside the list. "TRASF" has no row either, so it keeps this
    // selection and goes on to its own views below.
    std::string s = "ana", sel = "TSSMDST";
    std::string cod, des;
    for (const auto& x : righe)
        if (p == x.proc) s = x.sigla, sel = x.sel;
    if (p == "TRASF") {
        // Spelt out because the transfer does not follow the pattern: the code field and the list
        // use the tss001 views, while the name field stays on tssanav2.
        cod = "tss001v1";
        des = "tssanav2";
        // Writing by index requires the three criteria that C1 created, in the order code, tax
        // code, name. The step must therefore run after Espandi, and the table row must keep its
        // criteria even though it gives no views.
        c.criteri[0].vista = "tss001v1";
        c.criteri[1].vista = "tss001v3";
        c.criteri[2].vista = "tss001v2";
    } else {
        // For "SANIT" the letters are "ans", which gives tssansv1 for the code, tssansv2 for the
        // name and tssansv3 for the tax code, with the selection TSSMDSTS.
        cod = "tss" + s + "v1";
        des = "tss" + s + "v2";
        c.criteri[0].vista = cod;
        // The tax code is second in the list but its view is number 3; the name, third in the
        // list, has number 2.
        c.criteri[1].vista = "tss" + s + "v3";
        c.criteri[2].vista = des;
    }
    c.codVista = cod;
    c.desVista = des;
    c.selezione = sel;
}

}  // namespace

// Fills c for the given style and procedure. An unknown style returns false and leaves c as the
// caller had it; otherwise all earlier contents are discarded. An unknown procedure is no error:
// the style's general values apply. The order of the steps matters, as the later ones overwrite or
// index what the earlier ones wrote.
bool ConfigurazioneDi(int stile, const std::string& p, ConfigurazioneStile& c) {
    const Riga* r = nullptr;
    // The search does not stop at a match, so if a number were entered twice the later row would
    // win. Style 10 has no row and ends in the false return.
    for (const auto& x : Tabella())
        if (x.stile == stile) r = &x;
    if (!r) return false;
    const bool trasf = p == "TRASF";
    // Resetting first lets the same structure be used for several styles: without it the criteria
    // of the previous call would remain and the new ones would be appended after them.
    c = ConfigurazioneStile{};
    c.stile = stile;
    c.gruppoOff = r->gruppoOff;
    c.opzioniStampa = r->opzioni;
    c.richiesta = r->richiesta;
    c.prefissoDati = r->prefisso;
    c.selezione = r->selezione;
    c.codSpz = r->codice.spz;
    c.codLenL = r->codice.lenL;
    c.codSpzDes2 = r->codice.spzDes2;
    c.codLenBDes2 = r->codice.lenBDes2;
    c.codLenLDes2 = r->codice.lenLDes2;
    // A transfer view is taken only if the row has one. Style 2 gives rd4_02v2 in the transfer and
    // rd4002v2 otherwise; style 1 gives uniuniv0 in both cases.
    c.codVista = (trasf && *r->codice.vistaTrasf) ? r->codice.vistaTrasf : r->codice.vista;
    c.desCaption = r->nome.caption;
    c.desSpz = r->nome.spz;
    c.desLenB = r->nome.lenB;
    c.desLenL = r->nome.lenL;
    c.desLenBDes2 = r->nome.lenBDes2;
    c.desLenLDes2 = r->nome.lenLDes2;
    c.desVista = r->nome.vista;
    // Set by number here and not in the table, so a further style with this behaviour has to be
    // added to this condition.
    c.desUpperCaseOff = stile == 2 || stile == 3;
    Espandi(r->criteri, trasf, c.criteri);
    // The surname of the 740 register is 40 bytes in the transfer's views.
    if (stile == 2 && trasf) c.criteri[2].lenByte = 40;
    // From here the special styles adjust what has been copied. Styles 6 and 8 add criteria to a
    // list that is still empty, and style 29 completes the three already there, so none of these
    // calls may move above Espandi.
    if (stile == 6) Stile6(p, c);
    if (stile == 8) Stile8(p, c);
    if (stile == 29) Stile29(p, c);
    // The parts with a constant value fill the gaps around the code. In style 14, bytes 0 and 1
    // hold 0, byte 2 holds "A", the code takes 3 and 4, and bytes 5 and 6 hold 1, after which the
    // tax code starts at 7. If the code's offset in the table changes, these offsets must follow.
    if (stile == 14)
        c.partiFisse = {{.spz = 0, .lenByte = 2, .tipo = 1, .larghezza = 4, .valore = "0"},
                        {.spz = 2, .lenByte = 1, .tipo = 0, .larghezza = 1, .valore = "A"},
                        {.spz = 5, .lenByte = 2, .tipo = 1, .larghezza = 4, .valore = "1"}};
    else if (stile != 18 && stile != 23)
        c.partiFisse = {{.spz = 0, .lenByte = 1, .tipo = 0, .larghezza = 1, .valore = "A"}};
    // Copied as they stand: neither the procedure nor the special steps affect the columns.
    c.colonne = r->colonne;
    return true;
}

// Gives one procedure code per style, never "TRASF", which a caller has to supply itself. Passed
// on to ConfigurazioneDi, the result for style 8 is "IVA", which selects that row of Stile8,
// whereas "770" for style 6 matches no branch of Stile6 and so leaves its default views.
std::string ProceduraDaStile(int stile) {
    switch (stile) {
        case 1: return "UNI";
        case 2: return "QOV";
        case 3: return "USP";
        // Styles 4 and 21 share this code, so the style cannot be recovered from the procedure.
        case 4:
        case 21: return "USC";
        case 5: return "ENC";
        case 6: return "770";
        case 7: return "730";
        case 8: return "IVA";
        case 9: return "DEL";
        case 11: return "760";
        case 15: return "PAG";
        case 16: return "SUB";
        case 17: return "CIN";
        case 28: return "CUR";
        // Styles that exist in the table but have no procedure code, such as 12 or 30, get the
        // same empty string as unknown numbers, so an empty result does not mean that the style is
        // missing.
        default: return {};
    }
}

// Returns the index of the style's numeric code criterion, repeated here by number instead of read
// from the table. The two must agree: styles built with C17 or C2 have index 3, as do 3 and 11
// with their own rows. Changing the key of a code criterion, or adding a style, means checking
// this list as well.
int ChiaveRicercaDaStile(int s) {
    if ((s >= 2 && s <= 5) || s == 7 || s == 11 || (s >= 19 && s <= 22) || (s >= 24 && s <= 27) || s == 32) return 3;
    // Style 9 shares the offsets of C17 for code and tax code, but its code is searched by index
    // 1.
    if (s == 9) return 1;
    // Zero is a real index, that of the code in styles such as 1, 12 and 14, and is also what an
    // unknown style gets, so it cannot serve as a sign of failure.
    return 0;
}

}  // namespace wizard
