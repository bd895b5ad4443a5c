// The check of the table "Priorità Debiti/Crediti" that quadri VR and CC rely on: the year in its
// general record must be this release's.
#include <filesystem>
#include <string>

#include "base/release.h"
#include "base/resolver.h"
#include "clmdi.h"
#include "frame.h"
#include "impostazioni.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

namespace {

// The table of each procedure, under the data root.
const char* ArchivioTabella(std::int32_t procedura) {
    switch (procedura) {
        case 4: case 8: return "\\diz4\\tabdc";
        case 5: return "\\red5\\tabdc";
        case 6: return "\\red6\\tabdc";
        default: return nullptr;
    }
}

// The table's general record (type "D", empty tax code) holds another year than this release's.
// A missing archive or record counts as up to date.
bool Superata(const std::string& archivio, Record& r) {
    FileIsam f;
    if (!f.Open(archivio, 1, 1)) return false;
    r.Attach(f);
    r.Clear();
    r.Field("DEBCRE2_TIPO").SetValue("D");
    r.Field("DEBCRE2_CF").SetValue("");
    const bool trovato = r.Reposition(false) == 0;
    const bool superata = trovato && r.Field("DEBCRE2_ANNO").Intero() != rilascio::AnnoDichiarazione;
    f.Close();
    return superata;
}

}  // namespace

bool frmMdiDravonWindows::fnTabellaDebCreNonAggiornata(const std::string& sQuadro) {
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    if (procedura == 9 || fnDebugAttivo()) return false;
    bool superata = false;
    try {
        Pds set;
        if (!set.Load("redtabdc")) return false;
        auto r = set.Record(0);
        const char* archivio = ArchivioTabella(procedura);
        if (!archivio) return false;
        // The procedure of the quadro the key names ("760USC", "760ENC"); "" for the empty key.
        std::string proceduraQuadro;
        if (!sQuadro.empty() && Dichiarazione) proceduraQuadro = Dichiarazione->Quadro(sQuadro)->KeyProcedura();
        // 4. The main table.
        if (!(procedura == 6 && !sQuadro.empty() && proceduraQuadro != "760USC")) superata = Superata(archivio, *r);
        // 5. The non-commercial bodies' table, once their return is released.
        if (procedura == 6 && !superata && (sQuadro.empty() || proceduraQuadro == "760ENC")) {
            auto marcatore = suite::RisolviPercorso(std::string("\\RED6\\RD6BIS") + rilascio::SiglaAnnoDich);
            std::error_code ec;
            if (marcatore && std::filesystem::is_regular_file(*marcatore, ec))
                superata = Superata(std::string(archivio) + "B", *r);
        }
    } catch (...) {
        // what was found so far is the answer
    }
    if (superata)
        suite::MostraMessaggio("La tabella \"Priorità Debiti/Crediti\" non è aggiornata, contattare l'assistenza.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
    return superata;
}
