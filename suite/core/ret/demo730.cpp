/*
 * Copies one subject from the shared demo list into the 730 archive and links the spouse by tax
 * code. The data root is switched for the duration of the work and then put back.
 */
#include "ret/demo730.h"

#include "base/resolver.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

namespace suite {

int PosaDichiarante730Demo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    const std::filesystem::path prima = RadiceDati();
    ImpostaRadiceDati(radice);
    // Stays -1 until the save succeeds. Failures set `errore` and fall through instead of
    // returning, so the root is restored below.
    int esito = -1;
    {
        const DichiaranteDemo* dichiarante = nullptr;
        for (const auto& d : DichiarantiDemo())
            if (d.codiceFiscale == CfDichiarante730Demo) dichiarante = &d;
        // Lives inside this block so that it is destroyed before the previous root comes back.
        Pds anag;
        if (!dichiarante) {
            if (errore) *errore = "Dichiarante dimostrativo del 730 non trovato";
        } else if (!anag.Load("rd3anag3") || anag.ApriArchivio(0) < 0) {
            if (errore) *errore = "Impossibile aprire rd3anag3: " + anag.UltimoErrore();
        } else {
            auto a = anag.Record(0);
            a->Clear();
            a->Field("A3TR").SetValue("A");
            a->Field("A3COFI").SetValue(dichiarante->codiceFiscale);
            a->Field("A3CODICE").SetValue(dichiarante->codice);
            a->Field("A3COGNOME").SetValue(dichiarante->cognome);
            a->Field("A3NOME").SetValue(dichiarante->nome);
            // The 730 record names the spouse by tax code, where the 740 record uses the numeric
            // code.
            a->Field("A3COFICON").SetValue(CfConiuge730Demo);
            if (a->Save(1) == 0) {
                esito = 1;
            } else if (errore) {
                *errore = "SCRITTURA: " + std::to_string(a->Iserrno()) + " - /usr/red3/anag3";
            }
        }
    }
    ImpostaRadiceDati(prima);
    return esito;
}

}  // namespace suite
