// The post-import of the entrepreneurs' income return IRI: quadro RI section I (element number,
// or the stored period's contents), section II (refunds total), the frontispiece through the IRI
// library, and the telephone and fax numbers split into area code and number.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "com/registro.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/fnzsc_ritorno.h"
#include "import/routine_interno.h"
#include "import/testo.h"
#include "records/records.h"
#include "ret/archivi_quadro.h"
#include "services/librerie_altri_modelli.h"

using namespace fnzsc;

namespace {

constexpr const char* kDizionario = "IRI.dic";
constexpr const char* kQuadroSezioneI = "IRI_RI3";
constexpr const char* kQuadroRI = "IRI_RI";

// The fields of a section I record that do not count as data brought by the file.
constexpr const char* kCampiAmministrativi[] = {"RILENREC",  "RINUMELEM2", "RICALCMAN", "RIDEFINITIVO",
                                                "RISTAMPATO", "RICODIC",    "RINUMELEM", "RITRSEZ",
                                                "RICOFI",    "RITR",       "RIDATFINEPERIMP", "RIDATINIZPERIMP"};

// The Italian telephone area codes, each between ";".
constexpr std::string_view kPrefissi =
    ";0041;010;011;0121;0122;0123;0124;0125;0131;0141;0142;0143;0144;015;0161;0163;0165;0166;0171;0172;"
    "0173;0174;0175;0182;0183;0184;0185;0187;019;02;030;031;0321;0322;0323;0324;0331;0332;0341;0342;0343;"
    "0344;0345;0346;035;0362;0363;0364;0365;0371;0372;0373;0374;0375;0376;0377;0381;0382;0383;0384;0385;"
    "0386;039;040;041;0421;0422;0423;0424;0425;0426;0427;0428;0429;0431;0432;0433;0434;0435;0436;0437;"
    "0438;0439;0442;0444;0445;045;0461;0462;0463;0464;0465;0471;0472;0473;0474;0481;049;050;051;0521;"
    "0522;0523;0524;0525;0532;0533;0534;0535;0536;0541;0542;0543;0544;0545;0546;0547;055;0564;0565;0566;"
    "0571;0572;0573;0574;0575;0577;0578;0583;0584;0585;0586;0587;0588;059;06;070;071;0721;0722;0731;0732;"
    "0733;0734;0735;0736;0737;0742;0743;0744;0746;075;0761;0763;0765;0766;0771;0773;0774;0775;0776;0781;"
    "0782;0783;0784;0785;0789;079;080;081;0823;0824;0825;0827;0828;0831;0832;0833;0835;0836;085;0861;"
    "0862;0863;0864;0865;0871;0872;0873;0874;0875;0881;0882;0883;0884;0885;089;090;091;0921;0922;0923;"
    "0924;0925;0931;0932;0933;0934;0935;0941;0942;095;0961;0962;0963;0964;0965;0966;0967;0968;0971;0972;"
    "0973;0974;0975;0976;0981;0982;0983;0984;0985;099;";

bool Amministrativo(const std::string& nome) {
    for (const char* c : kCampiAmministrativi)
        if (nome.size() == std::strlen(c) &&
            std::equal(nome.begin(), nome.end(), c, [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
            return true;
    return false;
}

// The declarant's key at the head of every record of a quadro archive.
constexpr std::size_t kChiaveDichiarante = 17;

// The declarant's records of an opened quadro archive, in key order, from the one it stands on.
template <typename F>
void PerOgniRecord(ArchivioQuadro& a, F f) {
    if (a.Stato() != ArchivioQuadro::StatoCorrente || !a.Record()) return;
    const std::string chiave = a.Record()->buffer().substr(0, kChiaveDichiarante);
    for (;;) {
        f(*a.Record());
        if (a.Record()->MoveNext() != 0) break;
        if (a.Record()->buffer().compare(0, kChiaveDichiarante, chiave) != 0) break;
    }
}

double SommaRimborsi(Record& r) {
    return ValoreNumerico(r, "RICREDIMPCASA") + ValoreNumerico(r, "RICREDIMPRU") -
           ValoreNumerico(r, "RIREDDPRODESTER") + ValoreNumerico(r, "RIRIMBIMPREDD") +
           ValoreNumerico(r, "RIRIMBADDREG") + ValoreNumerico(r, "RIRIMBADDCOM");
}

double fnTotaleRimborsiRI(ArchivioQuadro& a, Record& imp) {
    double totale = 0;
    const bool escluso = Testo(imp, "RITRSEZ") == "T";
    PerOgniRecord(a, [&](Record& r) {
        if (ValoreNumerico(r, "RINUMELEM") != ValoreNumerico(imp, "RINUMELEM") || escluso) totale += SommaRimborsi(r);
    });
    if (!escluso) totale += SommaRimborsi(imp);
    return totale;
}

// Splits a telephone number into the area code of the list and the number.
void DividiPrefisso(Record& r, const char* campoPrefisso, const char* campoNumero) {
    if (Vuoto(r, campoPrefisso) && Vuoto(r, campoNumero)) return;
    const std::string unito = Testo(r, campoPrefisso) + Testo(r, campoNumero);
    for (std::size_t n : {std::size_t{4}, std::size_t{3}, std::size_t{2}}) {
        const std::string testa = unito.substr(0, n);
        // a code of exactly n digits that begins with the head
        const std::string cercato = ";" + testa;
        for (std::size_t p = kPrefissi.find(cercato); p != std::string_view::npos; p = kPrefissi.find(cercato, p + 1)) {
            const std::size_t fine = kPrefissi.find(';', p + 1);
            if (fine - p - 1 != n) continue;
            Imposta(r, campoPrefisso, testa);
            Imposta(r, campoNumero, unito.size() > n ? unito.substr(n) : "");
            return;
        }
    }
    Svuota(r, campoPrefisso);
    Imposta(r, campoNumero, unito.substr(0, 10));
}

}  // namespace

cFunzIRI::cFunzIRI() {
    auto metodo = [this](const char* nome, void (cFunzIRI::*m)(Record&)) {
        RegistraPostImportazione(nome, [this, m](std::shared_ptr<Record>& r) {
            if (r) (this->*m)(*r);
        });
    };
    metodo("QuadroRISezI", &cFunzIRI::QuadroRISezI);
    metodo("QuadroRISezII", &cFunzIRI::QuadroRISezII);
    metodo("QuadroFD", &cFunzIRI::QuadroFD);
    metodo("QuadroUnica", &cFunzIRI::QuadroUnica);
    metodo("QuadroAnagra", &cFunzIRI::QuadroAnagra);
}

void cFunzIRI::QuadroRISezI(Record& imp) {
    try {
        // 1. Does the file bring data beyond the key?
        bool dati = false;
        for (int i = 0; i < imp.Fields().Count() && !dati; ++i) {
            ::Field& f = imp.Fields().Item(i);
            dati = !Amministrativo(f.Name()) && !f.IsEmpty();
        }
        // 2. - 5. The declarant's own return and the first archive of section I.
        const Contesto c(Telematico());
        RitornoProprio rit(kDizionario, c.CodiceFiscale());
        if (!rit.Trovato()) return;
        PrimoArchivioAperto a(rit.Quadro(kQuadroSezioneI));
        if (!a.Aperto()) return;
        PerOgniRecord(*a, [&](Record& r) {
            if (dati) {
                ImpostaIntero(imp, "RINUMELEM", r.Field("RINUMELEM").Intero() + 1);
            } else if (r.Field("RIDATINIZPERIMP").Value() == imp.Field("RIDATINIZPERIMP").Value() &&
                       r.Field("RIDATFINEPERIMP").Value() == imp.Field("RIDATFINEPERIMP").Value()) {
                for (int i = 0; i < r.Fields().Count(); ++i) {
                    ::Field& f = r.Fields().Item(i);
                    importazione::ScriviValore(imp.Field(f.Name()), f.Value());
                }
            }
        });
    } catch (...) {
        // the method traps its own errors: the fields set up to there stay, nothing is reported
    }
}

void cFunzIRI::QuadroRISezII(Record& imp) {
    try {
        const Contesto c(Telematico());
        if (!c.Dichiarazione().AccodaElementi()) return;
        RitornoProprio rit(kDizionario, c.CodiceFiscale());
        if (!rit.Trovato()) return;
        PrimoArchivioAperto a(rit.Quadro(kQuadroRI));
        if (!a.Aperto()) return;
        const double totale = fnTotaleRimborsiRI(*a, imp);
        importazione::ScriviValore(imp.Field("RITOTALERIMBTOT"), Valore(totale));
    } catch (...) {
        // the total is then not written; nothing is reported
    }
}

void cFunzIRI::QuadroFD(Record& r) {
    std::vector<char> b(r.buffer().begin(), r.buffer().end());
    b.push_back('\0');
    WfnDeterminaPersonaFisica(b.data(), b.size() - 1, 1);
    r.setBuffer(std::string_view(b.data(), b.size() - 1));
}

void cFunzIRI::QuadroUnica(Record& r) {
    DividiPrefisso(r, "AUPRATEL", "AUTELSE");
    DividiPrefisso(r, "AUPREFAX1", "AUNUMFAX1");
}

void cFunzIRI::QuadroAnagra(Record& r) { DividiPrefisso(r, "ANPREFTE", "ANNUMTE"); }
