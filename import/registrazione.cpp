#include "import/registrazione.h"

#include <string_view>

#include "import/rapporto.h"
#include "import/testo.h"
#include "records/descrittore.h"
#include "records/records.h"

namespace importazione {

// A procedure's declarants' archive: record type at 0 ("A"), the tax code and the surname where
// its key 0 and its readers take them.
struct ArchivioDichiaranti {
    const char* procedura;
    const char* archivio;
    int posizioneCodiceFiscale;
    int posizioneCognome;
    int larghezzaCognome;
};

namespace {

constexpr ArchivioDichiaranti kArchivi[] = {
    {.procedura = "740", .archivio = "/usr/diz4/anag4", .posizioneCodiceFiscale = 1, .posizioneCognome = 19,
     .larghezzaCognome = 40},
};

constexpr int LarghezzaCodice = 16;

const ArchivioDichiaranti* ArchivioDi(std::string_view procedura) {
    for (const auto& a : kArchivi)
        if (procedura == a.procedura) return &a;
    return nullptr;
}

enum class Stato { Assente, SenzaCognome, Registrato };

// What the archive holds of the declarant, as the run sees it (its batch's writes included). An
// archive that cannot be read counts as holding it: nothing is left out on a guess.
Stato StatoDi(const ArchivioDichiaranti& a, const std::string& cf) {
    FileIsam file;
    if (!file.Open(a.archivio, 1, 1) || file.Handle() <= 0) return Stato::Registrato;
    Record r;
    r.Fields().Add("TR", TipoTesto, 0, 1, 1, 0);
    r.Fields().Add("COFI", TipoTesto, a.posizioneCodiceFiscale, LarghezzaCodice, LarghezzaCodice, 0);
    r.Fields().Add("COGNOME", TipoTesto, a.posizioneCognome, a.larghezzaCognome, a.larghezzaCognome, 0);
    r.Attach(file);
    r.SetKey(0);
    r.Clear();
    r.Field("TR").SetValue("A");
    r.Field("COFI").SetValue(cf);
    Stato s = Stato::Assente;
    if (r.Reposition(false) == 0) s = Trim(r.Field("COGNOME").Testo()).empty() ? Stato::SenzaCognome : Stato::Registrato;
    file.Close();
    return s;
}

}  // namespace

RegistrazioneDichiarante::RegistrazioneDichiarante(const std::string& procedura, bool ritornoAperto,
                                                   const std::string& codiceFiscale)
    : codiceFiscale_(Trim(codiceFiscale)) {
    if (ritornoAperto || codiceFiscale_.empty() || codiceFiscale_.size() > LarghezzaCodice) return;
    archivio_ = ArchivioDi(procedura);
    registrato_ = archivio_ && StatoDi(*archivio_, codiceFiscale_) != Stato::Assente;
}

void RegistrazioneDichiarante::Controlla() const {
    if (!archivio_ || registrato_) return;
    if (StatoDi(*archivio_, codiceFiscale_) == Stato::Registrato) return;
    throw DichiarazioneRifiutata(RigaRapporto{.dichiarazione = codiceFiscale_, .motivo = kDichiaranteNonRegistrato});
}

}  // namespace importazione
