// The redetermination of one tax, the save of the record and the withdrawal of the F24
// delegation of the second advances.
#include <memory>
#include <string>

#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ridacc.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace ridacc {

namespace {

// Reads and writes one tax's fields; an empty field reads 0, a cleared field is written empty.
struct Campi {
    Record& r;
    int n;
    ::Field& F(const char* prefisso) const { return r.Field(NomeCampo(prefisso, n)); }
    double V(const char* prefisso) const { return F(prefisso).Numero(); }
    bool Vuoto(const char* prefisso) const { return F(prefisso).IsEmpty(); }
    void Metti(const char* prefisso, double v) const { F(prefisso).SetValue(v); }
    void Svuota(const char* prefisso) const { F(prefisso).SetValue(""); }
};

// The fields an unticked tax clears, in the order they are cleared; RIDECCCREDRK (760 and 760B
// Ires) and RIDRIPORTO follow. RID2RATAACCL and RID2RATAACCLRK keep their values.
const char* const kCampiAzzerati[] = {"RIDIIACC",    "RIDIMPONIB",   "RIDTOTACCRID",  "RID1RATAACC", "RID2RATAACC",
                                      "RIDCREUTICOM2R", "RID2RATAVE2", "RIDVERSATA", "RID2RATAVER",
                                      "RID2RATARIDD", "RID2RATARIDI", "RIDCREORI",     "RIDNOF24",    "RIDCOM1RATA",
                                      "RIDCOM2RATA",  "RIDPRESF24",   "RIDECCCRED"};

bool IresSocieta(int n, Dichiarazione* d) {
    const std::int16_t k = IndiceModello(d);
    return (k == 2 || k == 3) && m_sImposte.at(static_cast<size_t>(n)) == "Ires";
}

void Ridetermina(const Campi& c, int n, Dichiarazione* d) {
    // 1. Total advance: the double product, no rounding of its own.
    if (fnAccontoDovuto(n, c.r, d))
        c.Metti("RIDTOTACCRID", QuotaAcconto * c.V("RIDIMPONIB"));
    else
        c.Svuota("RIDTOTACCRID");
    // 2. Second instalment, not held at zero.
    c.Metti("RID2RATAACC", c.V("RIDTOTACCRID") - c.V("RID1RATAACC"));
    // 3. Usable credit: the smaller of the second instalment and the credit set against it.
    c.Metti("RIDCREUTICOM2R", c.V("RID2RATAACC") < c.V("RID2RATAACCL") ? c.V("RID2RATAACC") : c.V("RID2RATAACCL"));
    if (c.Vuoto("RIDVERSATA")) c.Svuota("RID2RATAVER");
    // 5-6. Amount to pay; nothing to pay drops the user's amount too.
    c.Metti("RID2RATARIDD", c.V("RID2RATAACC") - c.V("RID2RATAACCL") - c.V("RID2RATAVER"));
    if (c.V("RID2RATARIDD") <= 0) {
        c.Svuota("RID2RATARIDD");
        c.Svuota("RID2RATARIDI");
    }
    // 7. Redetermined second advance.
    if (!c.Vuoto("RID2RATARIDI"))
        c.Metti("RIDIIACC", c.V("RID2RATARIDI") + c.V("RID2RATAVER"));
    else
        c.Metti("RIDIIACC", c.V("RID2RATARIDD") + c.V("RID2RATAVER"));
    c.Metti("RIDCOM2RATA", c.V("RIDCREUTICOM2R"));
    // 9-10. Credit surplus.
    c.Metti("RIDECCCRED",
            c.V("RIDCREORI") - c.V("RIDNOF24") - c.V("RIDCOM1RATA") - c.V("RIDCOM2RATA") - c.V("RIDPRESF24"));
    if (c.V("RIDECCCRED") <= 0) {
        c.Svuota("RIDECCCRED");
        c.Svuota("RIDRIPORTO");
    }
    // 11. The Ires of a company that is not the consolidating one: the part up to the cap goes to
    // "Eccedenza RK".
    if (IresSocieta(n, d) && !fnConsolidante(d)) {
        ::Field& rk = c.r.Field("RIDECCCREDRK");
        const double limite = c.r.Field("RID2RATAACCLRK").Numero();
        if (c.V("RIDECCCRED") > limite) {
            rk.SetValue(limite);
            c.Metti("RIDECCCRED", c.V("RIDECCCRED") - limite);
        } else {
            rk.SetValue(c.V("RIDECCCRED"));
            c.Svuota("RIDECCCRED");
        }
    }
}

void Azzera(const Campi& c, int n, Dichiarazione* d) {
    for (const char* campo : kCampiAzzerati) c.Svuota(campo);
    if (IresSocieta(n, d)) c.r.Field("RIDECCCREDRK").SetValue("");
    c.Svuota("RIDRIPORTO");
}

}  // namespace

bool fnAccontoDovuto(int n, Record& r, Dichiarazione* d) {
    const double base = r.Field(NomeCampo("RIDIMPONIB", n)).Numero();
    switch (IndiceModello(d)) {
        case 0: return m_nCodiceSoggetto != CodiceErede && base >= SogliaAcconto52;
        case 1: return m_sImposte.at(static_cast<size_t>(n)) == "IRAP" ? base >= SogliaAcconto52 : base >= SogliaAcconto21;
        case 2:
        case 3: return base >= SogliaAcconto21;
        default: return false;
    }
}

std::int16_t fnRideterminaAcconto(int n, Record& r, Dichiarazione* d) {
    const Campi c{r, n};
    if (!c.Vuoto("RIDABILITA"))
        Ridetermina(c, n, d);
    else
        Azzera(c, n, d);
    return 0;
}

std::string ChiaveDelega(std::int16_t indiceModello) {
    switch (indiceModello) {
        case 0: return "740-II_ACCONTI";
        case 1: return "750-II_ACCONTI";
        case 2: return "760-II_ACCONTI";
        case 3: return "760B-II_ACCONTI";
        default: return {};
    }
}

bool sbRegistraRecordRid(Pds& pds, Record& r, Dichiarazione* d, const std::string& chiaveQuadro) {
    // 1. A refused write changes nothing else: no quadro state, no delegation withdrawn.
    if (r.Save(1) != 0) {
        suite::MostraMessaggio("SCRITTURA:" + std::to_string(r.Iserrno()), suite::Pulsanti::OK,
                               suite::Icona::Critico);
        return false;
    }
    if (d) {
        std::string chiave = chiaveQuadro;
        d->AggiornaStatoQuadro(chiave, true, false);
    }
    // 3-4. The delegations of a changed instalment are withdrawn; the record counts as saved.
    sbDisattivaDelegheF24(m_sBufferLetto, pds, r, d);
    r.setChanged(false);
    return true;
}

void sbDisattivaDelegheF24(const std::string& bufferLetto, Pds& pds, Record& r, Dichiarazione* d) {
    // 1. The record as read, on a further record of the same layout.
    std::shared_ptr<Record> letto = pds.Record(0);
    letto->setBuffer(bufferLetto);
    const std::int16_t k = IndiceModello(d);
    const std::string chiave = ChiaveDelega(k);
    for (int n = 1; n <= NumeroImposte; ++n) {
        if (m_sImposte[static_cast<size_t>(n)].empty()) continue;
        bool uguali = true;
        for (const char* campo : {"RIDABILITA", "RIDIIACC", "RIDECCCRED", "RIDRIPORTO"}) {
            const std::string nome = NomeCampo(campo, n);
            if (!(letto->Field(nome).Value() == r.Field(nome).Value())) uguali = false;
        }
        if (uguali) continue;
        // 3-4. A changed tax withdraws the declarant's single delegation of the second instalments.
        if (chiave.empty() || !d) continue;
        int anno = 0;
        if (auto studio = d->RecordStudio(0)) anno = static_cast<int>(studio->Field("REDANNO").Intero());
        DisattivaDelegaUnica(d->Dichiarante().CodiceFiscale().c_str(), anno + 1, MeseDelegaSecondiAcconti,
                             chiave.c_str());
    }
    if (d) {
        int esito = 0;
        d->AggiornaDichiarante(esito);
    }
}

}  // namespace ridacc
