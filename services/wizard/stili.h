#pragma once
#include <string>
#include <vector>

// The archive styles of the selection wizard: for each style the request archive, the selection
// archive, where code and name lie in the request archive's records, the look-up views, the
// search criteria, fixed key parts and columns of the selective list. One table, every style
// (stili.cpp); the styles whose values depend on the procedure for views (6, 8, 29) take their
// row from it there as well.
namespace wizard {

struct CriterioStile {
    std::string desc;
    int spz, lenByte, tipo, key, tastoVista;
    bool matchExactly, useAsFilter;
    std::string vista;
};
struct ColonnaStile {
    std::string intestazione;
    int spz, lenByte, larghezza;
};
struct ParteFissaStile {
    int spz, lenByte, tipo, larghezza;
    std::string valore;
};
struct ConfigurazioneStile {
    int stile = 0;
    bool gruppoOff = false;
    bool opzioniStampa = false;
    std::string richiesta;       // as written
    bool prefissoDati = false;   // the request archive is data folder + richiesta
    std::string selezione;
    // code field
    int codSpz = 0, codLenL = 4;
    bool codDes2 = true;  // false: the second description is left as it was (style 8, unlisted procedure)
    int codSpzDes2 = 0, codLenBDes2 = 0, codLenLDes2 = 0;
    std::string codVista;
    // description field
    std::string desCaption;
    int desSpz = 0, desLenB = 0, desLenL = 0;
    int desLenBDes2 = 0, desLenLDes2 = 0;  // 0: no second part
    std::string desVista;
    bool desUpperCaseOff = false;
    std::vector<CriterioStile> criteri;
    std::vector<ParteFissaStile> partiFisse;
    std::vector<ColonnaStile> colonne;
};

// The configuration of style 1 to 9 or 11 to 33 with that procedure for views (compared
// exactly); false for 0, 10 and any other number.
bool ConfigurazioneDi(int stile, const std::string& proceduraPerViste, ConfigurazioneStile& c);
// The procedure code of the style ("" when the style sets none).
std::string ProceduraDaStile(int stile);
// The index of the request archive used to find a code's description.
int ChiaveRicercaDaStile(int stile);

}  // namespace wizard
