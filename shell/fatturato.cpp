// The accounting turnover file "/usr/diz4/cntiva": for the declarants without VAT data whose
// agricultural business is kept in the suite's accounting, the year's turnover of their
// agricultural-regime activities, one record per company code. The adaptation library reads it.
//
// The file is rebuilt in one batch: readers see the old content or the new one, and a run that
// fails on the way leaves the old content whole. A company whose turnover calculation failed
// gets no record (a partial total would pass for its turnover).
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "clmdi.h"
#include "com/oggetto.h"
#include "com/registro.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "frame.h"
#include "generiche.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "procedure.h"
#include "ret/dichiarazione.h"

namespace {

constexpr int kLunghezzaCntiva = 128;
constexpr int kAnnoFatturato = 2022;
constexpr int kCodazi = 0;    // T_CODAZI: 2-byte integer
constexpr int kFatt = 2;      // T_FATT: 7-byte amount, 12 digits, no decimals

using Arg = Oggetto::Argomenti;
constexpr auto Metodo = Oggetto::TipoChiamata::Metodo;
constexpr auto Leggi = Oggetto::TipoChiamata::Leggi;
constexpr auto Scrivi = Oggetto::TipoChiamata::Scrivi;

void Imposta(const std::shared_ptr<Oggetto>& o, const char* nome, Variante v) {
    CallByName(o, nome, Scrivi, {std::move(v)});
}

DefinizioneArchivio DefinizioneCntiva() {
    DefinizioneArchivio d{kLunghezzaCntiva, {}};
    d.indici.push_back({{{0, 2, 1}}, false});
    return d;
}

// Opens the file for update, making it (or making it again, when it has another layout) first.
int ApriCntiva() {
    int h = isamoo("/usr/diz4/cntiva", "u", "m");
    if (h >= 0 && isam::LunghezzaRecord(h) == kLunghezzaCntiva) return h;
    if (h >= 0) {
        isamcl(h);
        isam::Elimina("/usr/diz4/cntiva");
    }
    if (ais_build("/usr/diz4/cntiva", DefinizioneCntiva()) != 0) return -1;
    return isamoo("/usr/diz4/cntiva", "u", "m");
}

}  // namespace

std::int32_t fnAttivitaRegimeAgricolo(std::shared_ptr<Oggetto>& oggetto, std::int32_t codice, int anno,
                                      std::vector<std::string>& attivita) {
    try {
        if (!oggetto) oggetto = suite::CreaOggetto("KelCntBusArc01Lib.cCntBusCNTIAT");
        attivita.clear();
        auto progress = CallByName(oggetto, "Progress", Leggi).Riferimento();
        CallByName(progress, "Enabled", Scrivi, {Variante(false)});
        Imposta(oggetto, "CodiceAzienda", Variante(static_cast<long>(codice)));
        if (CallByName(oggetto, "OpenArchivio", Metodo, {Variante(1), Variante(1), Variante(0)}).Intero() < 0) return -1;
        const Variante tipo = CallByName(oggetto, "TipoRecordAttivita", Leggi);
        const Variante massimo = CallByName(CallByName(oggetto, "Env", Leggi).Riferimento(), "MAX_STRING", Leggi);
        CallByName(oggetto, "SetKey0", Metodo, {tipo, Variante(anno), Variante(""), Variante(false)});
        CallByName(oggetto, "SetKey0", Metodo, {tipo, Variante(anno), massimo, Variante(true)});
        bool trovata = false;
        if (CallByName(oggetto, "Load", Metodo, {Variante(""), Variante(true)}).Intero() == 0) {
            const Variante elementi = CallByName(oggetto, "Items", Leggi);
            for (const Variante& e : elementi.Elementi()) {
                Imposta(oggetto, "Item", e);
                if (CallByName(oggetto, "FldRegimeAgricoltura", Leggi).Intero() == 1) {
                    attivita.push_back(CallByName(oggetto, "FldAttivita", Leggi).Testo());
                    trovata = true;
                }
            }
        }
        CallByName(oggetto, "CloseArchivio", Metodo);
        return trovata ? 0 : -1;
    } catch (...) {
        // a firm whose activities cannot be read has none under the farming regime
        return -1;
    }
}

std::int32_t fnVolumeAffariAttivita(std::shared_ptr<Oggetto>& oggetto, std::int32_t codice, int anno,
                                    const std::vector<std::string>& attivita, double& totale) {
    try {
        totale = 0;
        if (!oggetto) {
            oggetto = suite::CreaOggetto("KelCntBusFunSv01Lib.cCntBusVolumeAffari");
            Imposta(oggetto, "SelProvenienza", Variante(1));
            for (const char* n : {"IstanzaFondoPerduto137", "IstanzaFondoPerduto104", "IstanzaFondoPerduto41_2021",
                                  "IstanzaFondoPerduto41_2021_BIS"})
                Imposta(oggetto, n, Variante(false));
            CallByName(oggetto, "Init", Metodo);
            CallByName(CallByName(oggetto, "Progress", Leggi).Riferimento(), "Enabled", Scrivi, {Variante(false)});
            Imposta(oggetto, "SelConsideraOpFuoriCampoIVA", Variante(true));
            for (const char* n : {"SelMese", "SelTrimestre", "SelSemestre"}) Imposta(oggetto, n, Variante(0));
            Imposta(oggetto, "SelAnnuale", Variante(true));
        }
        Imposta(oggetto, "SelCodiceAzienda", Variante(static_cast<long>(codice)));
        Imposta(oggetto, "SelAnno", Variante(anno));
        std::int32_t esito = 1;
        for (const std::string& a : attivita) {
            Imposta(oggetto, "SelAttivita", Variante(a));
            esito = static_cast<std::int32_t>(CallByName(oggetto, "CalcolaVolumeAffari", Metodo).Intero());
            if (esito == -1) break;
            totale += CallByName(oggetto, "ImportoVolumeAffari", Leggi).Doppio();
        }
        return esito;
    } catch (...) {
        // a turnover that cannot be computed is skipped, as one the engine refuses
        return -1;
    }
}

void frmMdiDravonWindows::sbAggiornaFatturatoContabilita(bool bUnaVolta) {
    RegistroChiamate.push_back(std::string("sbAggiornaFatturatoContabilita ") + (bUnaVolta ? "True" : "False"));
    if (bUnaVolta && fnMarcatorePresente("\\DIZ4\\rd4uv223")) return;
    const long aperto = Dichiarazione ? Dichiarazione->Dichiarante().CodiceAzienda() : 0;
    int cntiva = -1, anag = -1;
    bool ivaAperta = false, riuscito = false;
    std::optional<isam::Lotto> lotto;
    std::shared_ptr<Oggetto> aziende, attivitaObj, volumeObj;
    try {
        // 2. and 3. The old records go inside the same batch as the new ones.
        cntiva = ApriCntiva();
        if (cntiva < 0) throw 0;
        if (!lotto.emplace(cntiva).Aperto()) throw 0;
        std::string r(kLunghezzaCntiva, ' ');
        while (isamrf(cntiva, r.data(), 0) == 0)
            if (isamdr(cntiva, r.data()) != 0) throw 0;
        aziende = suite::CreaOggetto("KelCntBusArc01Lib.cCntBusAZIE");
        WfnCheckIVA(nullptr, 0);
        ivaAperta = true;
        anag = isamoo("/usr/diz4/anag4", "r", "m");
        if (anag < 0) throw 0;
        CallByName(aziende, "OttimizzaCicli", Scrivi, {Variante(true)});
        // 6. and 7. One record per firm of the register whose activities keep the farming regime: its
        // turnover of the year, summed over those activities.
        std::string a(static_cast<std::size_t>(isam::LunghezzaRecord(anag)), ' ');
        std::vector<std::string> attivita;
        for (int st = isamrf(anag, a.data(), 0); st == 0 && a[0] == 'A'; st = isamrn(anag, a.data(), 0)) {
            const std::int32_t c = fnCodiceAziendaDaBuffer(a);
            if (aperto != 0 && c != aperto) continue;
            if (WfnCheckIVA(a.data(), 1) != 0) continue;
            Oggetto::Argomenti arg{Variante(static_cast<long>(c))};
            if (CallByName(aziende, "ReadAzienda", Metodo, arg).Intero() != 0) continue;
            if (fnAttivitaRegimeAgricolo(attivitaObj, c, kAnnoFatturato, attivita) == -1 || attivita.empty()) continue;
            double totale = 0;
            if (fnVolumeAffariAttivita(volumeObj, c, kAnnoFatturato, attivita, totale) == -1) continue;
            std::string rec(kLunghezzaCntiva, ' ');
            stint(c, rec.data() + kCodazi);
            char testo[64];
            std::snprintf(testo, sizeof testo, "%.2f", totale);
            if (cfstore(testo, rec.data(), kFatt, 7, 5, 12, 0) != 0) continue;
            if (isamwa(cntiva, rec.data()) != 0) throw 0;
        }
        riuscito = true;
    } catch (...) {
        // whatever failed, the old content stays (the batch is dropped below)
    }
    if (ivaAperta) WfnCheckIVA(nullptr, 2);
    if (aziende) {
        try {
            CallByName(aziende, "CloseArchivio", Metodo);
            CallByName(aziende, "OttimizzaCicli", Scrivi, {Variante(false)});
        } catch (...) {
            // the turnover is written already; an archive that fails to close or tidy loses none of it
        }
    }
    if (lotto) lotto->Concludi(riuscito);
    if (cntiva >= 0) isamcl(cntiva);
    if (anag >= 0) isamcl(anag);
}
