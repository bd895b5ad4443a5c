#include "stili.h"

#include <array>

namespace wizard {

namespace {

struct Criteri {
    std::vector<std::array<int, 3>> campi;  // spz, lenByte, tipo
    std::vector<std::string> desc;
    std::vector<int> key, tasto;
    std::string match, filtro;  // "TTF", "FFF"
    std::vector<std::string> viste, visteTrasf;  // empty visteTrasf: the same
};

struct Riga {
    int stile;
    const char* richiesta;
    bool prefisso;
    const char* selezione;
    bool gruppoOff, opzioni;
    int codSpz, codLenL, codSpzD2, codLenBD2, codLenLD2;
    const char* codVista;
    const char* codVistaT;  // "" the same
    const char* desCaption;
    int desSpz, desLenB, desLenL, desLenBD2, desLenLD2;
    const char* desVista;
    Criteri criteri;
    std::vector<ColonnaStile> colonne;
};

const std::vector<std::string> kNum{"Codice numerico"};

Criteri C3(const char* d3, std::array<int, 3> c1, std::array<int, 3> c2, std::array<int, 3> c3, std::vector<int> key,
           std::vector<int> tasto, std::string match, std::string filtro, std::vector<std::string> viste,
           std::vector<std::string> visteT = {}, const char* d2 = "Codice fiscale") {
    return Criteri{{c1, c2, c3}, {"Codice numerico", d2, d3}, key, tasto, match, filtro, viste, visteT};
}

// Styles with code, tax code and name at the places of the individual registers (17, 1, 19).
Criteri C17(const char* nome, int lenNome, std::vector<std::string> v, std::vector<std::string> vt) {
    return C3(nome, {17, 2, 1}, {1, 16, 0}, {19, lenNome, 0}, {3, 0, 1}, {3, 1, 2}, "TTF", "FFF", v, vt);
}
// Styles with code, tax code and name at 1, 3, 19 (keys 0, 1, 3).
Criteri C1(const char* nome, int spzNome, std::vector<std::string> v, std::vector<std::string> vt = {}) {
    return C3(nome, {1, 2, 1}, {3, 16, 0}, {spzNome, 40, 0}, {0, 1, 3}, {3, 1, 2}, "TTF", "FFF", v, vt);
}
Criteri C2(std::vector<std::string> v) {
    return Criteri{{{57, 2, 1}, {17, 40, 0}}, {"Codice numerico", "Ragione sociale"}, {3, 1}, {3, 2}, "FF", "TT", v, {}};
}

const std::vector<ColonnaStile> kCol1{{"Codice fiscale", 3, 16, 16}, {"Ragione sociale", 19, 40, 20}, {"Nome", 59, 25, 12}};
const std::vector<ColonnaStile> kColCfRs{{"Codice fiscale", 1, 16, 16}, {"Ragione sociale", 19, 40, 40}};
const std::vector<ColonnaStile> kColRs17{{"Ragione sociale", 17, 40, 40}};
const std::vector<ColonnaStile> kCol30{{"Codice fiscale", 3, 16, 16}, {"Ragione sociale", 30, 40, 40}, {"Nome", 70, 25, 25}};
const char* kCogDen = "Cognome/&Denominazione";
const char* kRagSoc = "&Ragione sociale";

const std::vector<Riga>& Tabella() {
    static const std::vector<Riga> t{
        {1, "/base/unica", true, "SELDITTE", false, false, 1, 4, 19, 65, 65, "uniuniv0", "", kCogDen, 19, 40, 40, 25, 25, "uniuniv2",
         C1("Ragione sociale", 19, {"uniuniv0", "uniuniv1", "uniuniv2"}), kCol1},
        {2, "/usr/diz4/anag4", false, "740MDST", false, false, 17, 4, 19, 65, 65, "rd4002v2", "rd4_02v2", kRagSoc, 19, 40, 40, 25, 25, "rd4scevi",
         C17("Cognome", 65, {"rd4002v2", "rd4002v0", "rd4001v0"}, {"rd4_02v2", "rd4_02v0", "rd4_01v0"}),
         {{"Codice fiscale", 1, 16, 16}, {"Cognome", 19, 40, 18}, {"Nome", 59, 25, 14}}},
        {3, "/usr/red5/anag5", false, "750MDST", false, false, 57, 4, 17, 40, 40, "Rd5002v2", "Rd5_02v2", kRagSoc, 17, 40, 40, 0, 0, "Rd5scevi",
         C3("Ragione sociale", {57, 2, 1}, {1, 16, 0}, {17, 40, 0}, {3, 0, 1}, {3, 2, 1}, "TTF", "FFF",
            {"Rd5002v2", "Rd5002v1", "Rd5001v0"}, {"rd5_02v2", "rd5_02v1", "rd5_01v0"}),
         {{"Codice fiscale", 1, 16, 16}, {"Ragione sociale", 17, 40, 40}}},
        {4, "/usr/red6/anag6", false, "760MDST3", false, false, 57, 4, 17, 40, 40, "rd6norv1", "", kRagSoc, 17, 40, 40, 0, 0, "rd6norv2",
         C2({"rd6norv1", "rd6norv2"}), kColRs17},
        {5, "/usr/red6/anag6", false, "760MDST3", false, false, 57, 4, 17, 40, 40, "rd6bisv1", "", kRagSoc, 17, 40, 40, 0, 0, "rd6bisv2",
         C2({"rd6bisv1", "rd6bisv2"}), kColRs17},
        {6, "\\red7\\anag7", true, "770MDST", false, true, 1, 4, 19, 65, 65, "", "", kCogDen, 19, 40, 40, 25, 25, "", {}, kCol1},
        {7, "/usr/red3/anag3", false, "730MDST", false, false, 17, 4, 19, 65, 65, "rd3002v2", "rd3_02v2", "&Nominativo", 19, 40, 40, 25, 25, "RD3DICV0",
         C17("Cognome", 65, {"rd3002v2", "RD3002V0", "RD3DICV0"}, {"rd3_02v2", "rd3_02v0", "rd3_cevi"}),
         {{"Codice fiscale", 1, 16, 16}, {"Cognome", 19, 40, 18}, {"Nome", 59, 25, 14}}},
        {8, "\\iva\\aniva11", true, "IVAMDST", false, false, 1, 5, 19, 65, 65, "", "", kCogDen, 19, 40, 40, 25, 25, "", {}, kCol1},
        {9, "/usr/del/anadel", false, "DELMDST", false, false, 17, 4, 19, 95, 95, "del001v1", "del_01v1", kRagSoc, 19, 70, 40, 25, 25, "del001v0",
         C3("Ragione sociale", {17, 2, 1}, {1, 16, 0}, {19, 70, 0}, {1, 0, 2}, {3, 1, 2}, "TTF", "FFF",
            {"del001v1", "del001v2", "del001v0"}, {"del_01v1", "del_01v2", "del_01v0"}),
         {{"Codice fiscale", 1, 16, 16}, {"Ragione sociale", 19, 40, 20}, {"Nome", 89, 25, 12}}},
        {11, "/usr/red6/anag6", false, "760MDST3", false, false, 57, 4, 17, 40, 40, "rd6002v2", "rd6_02v2", kRagSoc, 17, 40, 40, 0, 0, "rd6001v0",
         C3("Ragione sociale", {57, 2, 1}, {1, 16, 0}, {17, 40, 0}, {3, 0, 1}, {3, 1, 2}, "TTF", "FFF",
            {"rd6002v2", "Rd6002v1", "rd6001v0"}, {"rd6_02v2", "Rd6_02v1", "rd6_01v0"}),
         {{"Codice fiscale", 1, 16, 16}, {"Ragione sociale", 17, 40, 40}}},
        {12, "/usr/gla/anagla", false, "GLASUPMA", true, false, 17, 4, 19, 65, 65, "glaglav0", "", kRagSoc, 19, 40, 40, 25, 25, "glaglav1",
         C3("Ragione sociale", {17, 2, 1}, {1, 16, 0}, {19, 65, 0}, {0, 1, 2}, {3, 1, 2}, "TTF", "FFF", {"glaglav0", "glaglav2", "glaglav1"}),
         {{"Codice fiscale", 1, 16, 16}, {"Cognome o ragione sociale", 19, 40, 40}, {"Nome", 59, 25, 25}}},
        {13, "/usr/base/uniglimp", false, "UNITMPST", true, false, 1, 4, 19, 65, 65, "glagliv0", "", kRagSoc, 19, 40, 40, 25, 25, "glagliv2",
         C3("Ragione sociale", {1, 2, 1}, {3, 16, 0}, {19, 65, 0}, {0, 1, 2}, {3, 1, 2}, "TFF", "TTT", {"glagliv0", "glagliv1", "glagliv2"}),
         {{"Codice fiscale", 3, 16, 16}, {"Ragione sociale", 19, 40, 40}, {"Nome", 59, 25, 25}}},
        {14, "\\cpf\\qfd", true, "CPFQFD", true, false, 3, 4, 23, 40, 40, "cpfdicv1", "cpfdi_v1", kRagSoc, 23, 40, 40, 25, 25, "cpfdicv3",
         C3("Ragione sociale", {3, 2, 1}, {7, 16, 0}, {23, 40, 0}, {0, 1, 2}, {3, 1, 2}, "TTF", "FFF",
            {"cpfdicv1", "cpfdicv4", "cpfdicv3"}, {"cpfdi_v1", "cpfdi_v4", "cpfdi_v3"}),
         {{"Codice fiscale", 7, 16, 16}, {"Cognome o ragione sociale", 23, 40, 40}, {"Nome", 63, 25, 25}}},
        {15, "/pag/base/ditte", true, "DITSL", false, false, 1, 4, 19, 65, 65, "Redaziv1", "", " &Ragione sociale", 19, 40, 40, 25, 25, "Redaziv2",
         Criteri{{{1, 2, 1}, {19, 40, 0}, {3, 16, 0}}, {"Codice numerico", "Ragione sociale", "Codice fiscale"}, {0, 1, 2}, {1, 2, 3}, "TFF", "TTT",
                 {"Redaziv1", "Redaziv2", "Redaziv3"}, {}},
         {{"Codice fiscale", 3, 16, 16}, {"Ragione sociale o Cognome", 19, 40, 20}, {"Nome", 59, 25, 20}}},
        {16, "/sub/base/ditte", true, "DITSL", false, false, 1, 4, 19, 65, 65, "Redaziv4", "", " &Ragione sociale", 19, 40, 40, 25, 25, "Redaziv5",
         Criteri{{{1, 2, 1}, {19, 40, 0}, {3, 16, 0}}, {"Codice numerico", "Ragione sociale", "Codice fiscale"}, {0, 1, 2}, {1, 2, 3}, "TFF", "TTT",
                 {"Redaziv4", "Redaziv5", "Redaziv6"}, {}},
         {{"Codice fiscale", 3, 16, 16}, {"Ragione sociale o Cognome", 19, 40, 20}, {"Nome", 59, 25, 20}}},
        {17, "\\cin\\anacin", true, "CINMDST", false, true, 1, 4, 19, 65, 65, "cinanav1", "cin001v1", kCogDen, 19, 40, 40, 25, 25, "cinanav2",
         C1("Ragione sociale", 19, {"cinanav1", "cinanav3", "cinanav2"}, {"cin001v1", "cin001v3", "cin001v2"}), kCol1},
        {18, "/usr/red3/sostitu", false, "730STSOS", true, false, 0, 4, 18, 65, 65, "rd3sosv2", "", "&Nominativo", 18, 40, 40, 25, 25, "rd3sosv3",
         C3("Cognome", {0, 2, 1}, {2, 16, 0}, {18, 65, 0}, {0, 1, 2}, {3, 1, 2}, "TFF", "TTT", {"rd3sosv2", "rd3sosv1", "rd3sosv3"}),
         {{"Cognome", 18, 40, 40}, {"Nome", 58, 25, 25}, {"Codice fiscale", 2, 16, 16}}},
        {19, "/usr/ria/anaria", false, "RIAMDST", true, false, 17, 4, 19, 65, 65, "ria002v2", "ria_02v2", kRagSoc, 19, 65, 65, 0, 0, "ria000v0",
         C17("Ragione sociale", 40, {"ria002v2", "ria002v0", "ria000v0"}, {"ria_02v2", "ria_02v0", "ria_00v0"}), kColCfRs},
        {20, "/usr/ssp/anassp", false, "SSPMDST", true, false, 17, 4, 19, 65, 65, "ssp002v2", "ssp_02v2", kCogDen, 19, 65, 65, 0, 0, "ssp000v0",
         C17("Ragione sociale", 40, {"ssp002v2", "ssp002v0", "ssp000v0"}, {"ssp_02v2", "ssp_02v0", "ssp_00v0"}), kColCfRs},
        {21, "/usr/red6/anag6", false, "760MDST3", false, false, 57, 4, 17, 40, 40, "rd6norv6", "", kRagSoc, 17, 40, 40, 0, 0, "rd6norv7",
         C2({"rd6norv6", "rd6norv7"}), kColRs17},
        {22, "/usr/bsf/anabsf", false, "BSFMDST", true, false, 17, 4, 19, 65, 65, "bsf002v2", "bsf_02v2", kCogDen, 19, 65, 65, 0, 0, "bsf000v0",
         C17("Ragione sociale", 40, {"bsf002v2", "bsf002v0", "bsf000v0"}, {"bsf_02v2", "bsf_02v0", "bsf_00v0"}), kColCfRs},
        {23, "/usr/bsf/sostitu", false, "BSFSTSOS", true, false, 0, 4, 18, 65, 65, "bsfsosv2", "", "&Nominativo", 18, 40, 40, 25, 25, "bsfsosv3",
         C3("Cognome o Denominazione", {0, 2, 1}, {2, 16, 0}, {18, 65, 0}, {0, 1, 2}, {3, 1, 2}, "TFF", "TTT", {"bsfsosv2", "bsfsosv1", "bsfsosv3"}),
         {{"Cognome o Denominazione", 18, 40, 40}, {"Nome", 58, 25, 25}, {"Codice fiscale", 2, 16, 16}}},
        {24, "/usr/iri/anairi", false, "IRIMDST", true, false, 17, 4, 19, 65, 65, "IRI002v2", "IRI_02v2", kCogDen, 19, 65, 65, 0, 0, "IRI000v0",
         C17("Ragione sociale", 40, {"IRI002v2", "IRI002v0", "IRI000v0"}, {"IRI_02v2", "IRI_02v0", "IRI_00v0"}), kColCfRs},
        {25, "/usr/red609/anag6", false, "760NWMSB", false, false, 57, 4, 17, 40, 40, "rd6bisO1", "", kRagSoc, 17, 40, 40, 0, 0, "rd6bisO2",
         C2({"rd6bisO1", "rd6bisO2"}), kColRs17},
        {26, "/usr/cso/anacso", false, "CSOMDST", true, false, 17, 4, 19, 65, 65, "cso002v2", "cso_02v2", kCogDen, 19, 65, 65, 0, 0, "cso000v0",
         C17("Ragione sociale", 40, {"cso002v2", "cso002v0", "cso000v0"}, {"cso_02v2", "cso_02v0", "cso_00v0"}), kColCfRs},
        {27, "/usr/cmu/anacmu", false, "CMUMDST", false, false, 17, 4, 19, 65, 65, "cmu002v2", "cmu_02v2", kCogDen, 19, 65, 65, 0, 0, "cmu000v0",
         C17("Ragione sociale", 40, {"cmu002v2", "cmu002v0", "cmu000v0"}, {"cmu_02v2", "cmu_02v0", "cmu_00v0"}), kColCfRs},
        {28, "\\cur\\anacur", true, "CURMDST", false, true, 1, 4, 19, 65, 65, "curanav1", "cur001v1", kCogDen, 19, 40, 40, 25, 25, "curanav2",
         C1("Ragione sociale", 19, {"curanav1", "curanav3", "curanav2"}, {"cur001v1", "cur001v3", "cur001v2"}), kCol1},
        {29, "\\tss\\anatss", true, "TSSMDST", false, true, 1, 4, 19, 65, 65, "", "", kCogDen, 19, 40, 40, 25, 25, "",
         C1("Cognome o Ragione sociale", 19, {}), kCol1},
        {30, "\\ivp\\ivpana", true, "IVPSELDI", false, true, 1, 4, 30, 65, 65, "ivpanav1", "", kCogDen, 30, 40, 40, 25, 25, "ivpanav2",
         C1("Ragione sociale", 30, {"ivpanav1", "ivpanav3", "ivpanav2"}), kCol30},
        {31, "\\ift\\base\\iftana", true, "IFTSELDI", false, true, 1, 4, 30, 65, 65, "Ift001V1", "", kCogDen, 30, 40, 40, 25, 25, "Ift001V3",
         C1("Ragione sociale", 30, {"Ift001V1", "Ift001V2", "Ift001V3"}), kCol30},
        {32, "/usr/dfe/anadfe", false, "DFEMDST", false, false, 17, 4, 19, 65, 65, "dfe002v2", "dfe_02v2", kCogDen, 19, 65, 65, 0, 0, "dfe000v0",
         C17("Ragione sociale", 40, {"dfe002v2", "dfe002v0", "dfe000v0"}, {"dfe_02v2", "dfe_02v0", "dfe_00v0"}), kColCfRs},
        {33, "\\ict\\base\\ictana", true, "ICTSELDI", false, true, 1, 4, 30, 65, 65, "Ict001V1", "", kCogDen, 30, 40, 40, 25, 25, "Ict001V3",
         C1("Ragione sociale", 30, {"Ict001V1", "Ict001V2", "Ict001V3"}), kCol30},
    };
    return t;
}

void Espandi(const Criteri& k, bool trasf, std::vector<CriterioStile>& out) {
    for (size_t i = 0; i < k.campi.size(); ++i) {
        const auto& v = (trasf && !k.visteTrasf.empty()) ? k.visteTrasf : k.viste;
        out.push_back(CriterioStile{k.desc[i], k.campi[i][0], k.campi[i][1], k.campi[i][2], k.key[i], k.tasto[i],
                                    k.match[i] == 'T', k.filtro[i] == 'T', i < v.size() ? v[i] : std::string()});
    }
}

// Style 6 by the procedure for views.
void Stile6(const std::string& p, ConfigurazioneStile& c) {
    std::string cod = "rd7anav1", des = "rd7anav2", v1 = "rd7anav1", v2 = "rd7anav3", v3 = "rd7anav2";
    bool filtro = false, cf = true;
    int len = 40;
    if (p == "TRASF") {
        cod = "rd7001v1"; des = "rd7anav2"; v1 = "rd7001v1"; v2 = "rd7001v3"; v3 = "rd7001v2";
    } else if (p == "QOV") {
        cod = "rd7un4v1"; des = "rd7un4v2"; v1 = "rd7un4v1"; v2 = "rd7un4v3"; v3 = "rd7un4v2"; filtro = true;
    } else if (p == "ENC" || p == "USC") {
        cod = "rd7un6v1"; des = "rd7un6v2"; v1 = "rd7un6v1"; v3 = "rd7un6v2"; filtro = true; cf = false;
    } else if (p == "USP") {
        cod = "rd7un5v1"; des = "rd7un5v2"; v1 = "rd7un5v1"; v2 = "rd7un5v3"; v3 = "rd7un5v2"; filtro = true; len = 65;
    }
    c.codVista = cod;
    c.desVista = des;
    c.criteri.push_back({"Codice numerico", 1, 2, 1, 0, 3, true, filtro, v1});
    if (cf) c.criteri.push_back({"Codice fiscale", 3, 16, 0, 1, 1, true, false, v2});
    c.criteri.push_back({"Ragione sociale", 19, len, 0, 3, 2, false, false, v3});
}

// Style 8 by the procedure for views.
void Stile8(const std::string& p, ConfigurazioneStile& c) {
    struct R {
        const char* proc;
        const char* cod;
        int d2b;  // 65 or 40; 0 leaves the second description as it was
        const char* des;
        bool filtro;
        const char* cfDesc;
        const char* cfVista;
        bool cfMatch;
        const char* nome;
    };
    static const R righe[] = {
        {"TRASF", "ivadicv2", 65, "ivadicv3", true, "Codice fiscale", "ivadicv5", false, "ivadicv6"},
        {"QOV", "ivaun4v1", 65, "ivaun4v3", true, "Codice Fiscale", "ivaun4v2", true, "ivaun4v3"},
        {"USP", "ivaun5v1", 40, "ivaun5v3", true, "Codice Fiscale", "ivaun5v2", true, "ivaun5v3"},
        {"ENC", "ivaun6v1", 40, "ivaun6v3", true, "Codice Fiscale", "ivaun6v2", true, "ivaun6v3"},
        {"USC", "ivaun6v1", 40, "ivaun6v3", true, "Codice Fiscale", "ivaun6v2", true, "ivaun6v3"},
        {"IVA", "ivadicv1", 65, "ivadicv3", true, "Codice Fiscale", "ivadicv4", true, "ivadicv3"},
    };
    static const R altro{"", "ivadicv1", 0, "ivadicv3", false, "Codice Fiscale", "ivadicv4", true, "ivadicv3"};
    const R* r = &altro;
    for (const auto& x : righe)
        if (p == x.proc) r = &x;
    c.codVista = r->cod;
    c.codDes2 = r->d2b != 0;
    c.codSpzDes2 = 19;
    c.codLenBDes2 = c.codLenLDes2 = r->d2b;
    c.desVista = r->des;
    c.criteri.push_back({"Codice numerico", 1, 2, 1, 0, 3, true, r->filtro, r->cod});
    c.criteri.push_back({r->cfDesc, 3, 16, 0, 2, 1, r->cfMatch, false, r->cfVista});
    c.criteri.push_back({"Ragione sociale", 19, 65, 0, 1, 2, false, false, r->nome});
}

// Style 29 by the procedure for views.
void Stile29(const std::string& p, ConfigurazioneStile& c) {
    struct R {
        const char* proc;
        const char* sigla;  // views "tss<sigla>v1", "...v2", "...v3"
        const char* sel;
    };
    static const R righe[] = {{"SANIT", "ans", "TSSMDSTS"}, {"FUNEB", "anf", "TSSMDSTF"},
                              {"ASILI", "ann", "TSSMDSTN"}, {"SCUOL", "anc", "TSSMDSTC"}};
    std::string s = "ana", sel = "TSSMDST";
    std::string cod, des;
    for (const auto& x : righe)
        if (p == x.proc) s = x.sigla, sel = x.sel;
    if (p == "TRASF") {
        cod = "tss001v1";
        des = "tssanav2";
        c.criteri[0].vista = "tss001v1";
        c.criteri[1].vista = "tss001v3";
        c.criteri[2].vista = "tss001v2";
    } else {
        cod = "tss" + s + "v1";
        des = "tss" + s + "v2";
        c.criteri[0].vista = cod;
        c.criteri[1].vista = "tss" + s + "v3";
        c.criteri[2].vista = des;
    }
    c.codVista = cod;
    c.desVista = des;
    c.selezione = sel;
}

}  // namespace

bool ConfigurazioneDi(int stile, const std::string& p, ConfigurazioneStile& c) {
    const Riga* r = nullptr;
    for (const auto& x : Tabella())
        if (x.stile == stile) r = &x;
    if (!r) return false;
    const bool trasf = p == "TRASF";
    c = ConfigurazioneStile{};
    c.stile = stile;
    c.gruppoOff = r->gruppoOff;
    c.opzioniStampa = r->opzioni;
    c.richiesta = r->richiesta;
    c.prefissoDati = r->prefisso;
    c.selezione = r->selezione;
    c.codSpz = r->codSpz;
    c.codLenL = r->codLenL;
    c.codSpzDes2 = r->codSpzD2;
    c.codLenBDes2 = r->codLenBD2;
    c.codLenLDes2 = r->codLenLD2;
    c.codVista = (trasf && *r->codVistaT) ? r->codVistaT : r->codVista;
    c.desCaption = r->desCaption;
    c.desSpz = r->desSpz;
    c.desLenB = r->desLenB;
    c.desLenL = r->desLenL;
    c.desLenBDes2 = r->desLenBD2;
    c.desLenLDes2 = r->desLenLD2;
    c.desVista = r->desVista;
    c.desUpperCaseOff = stile == 2 || stile == 3;
    Espandi(r->criteri, trasf, c.criteri);
    // The surname of the 740 register is 40 bytes in the transfer's views.
    if (stile == 2 && trasf) c.criteri[2].lenByte = 40;
    if (stile == 6) Stile6(p, c);
    if (stile == 8) Stile8(p, c);
    if (stile == 29) Stile29(p, c);
    if (stile == 14)
        c.partiFisse = {{0, 2, 1, 4, "0"}, {2, 1, 0, 1, "A"}, {5, 2, 1, 4, "1"}};
    else if (stile != 18 && stile != 23)
        c.partiFisse = {{0, 1, 0, 1, "A"}};
    c.colonne = r->colonne;
    return true;
}

std::string ProceduraDaStile(int stile) {
    switch (stile) {
        case 1: return "UNI";
        case 2: return "QOV";
        case 3: return "USP";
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
        default: return {};
    }
}

int ChiaveRicercaDaStile(int s) {
    if ((s >= 2 && s <= 5) || s == 7 || s == 11 || (s >= 19 && s <= 22) || (s >= 24 && s <= 27) || s == 32) return 3;
    if (s == 9) return 1;
    return 0;
}

}  // namespace wizard
