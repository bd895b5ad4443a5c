#include "moduli.h"

#include "records/records.h"
#include "ret/dichiarazione.h"

namespace PANNELLI_NS {

namespace {

std::string Rifilato(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

}  // namespace

bool fnElementoUsatoSezioneG(Pds& oPds, Dichiarazione* oDichiarazione, short nElemento) {
    auto r = oPds.Record(0);
    const int h = oPds.Handle(1);
    if (h < 0 || !oDichiarazione) return true;  // nothing could be read: in use
    r->fdArchivio(h);
    r->Clear();
    const std::string cf = Rifilato(oDichiarazione->Dichiarante().CodiceFiscale());
    const std::string sezione(1, SezioneCollegamento);
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(cf);
    r->Field("QQTRSEZ").SetValue(sezione);
    r->Field("QUNUQUA").SetValue(0);
    int stato = r->Requery();
    while (stato == 0) {
        if (r->Field("QQTR").Testo() != "A" || Rifilato(r->Field("QQCOFI").Testo()) != cf ||
            r->Field("QQTRSEZ").Testo() != sezione)
            return false;
        if (r->Field("QTRELEM").Intero() == nElemento) return true;
        stato = r->MoveNext();
    }
    // The end of the data (status 1) means no link; a failure means the link cannot be ruled out.
    return stato != 1;
}

}  // namespace PANNELLI_NS
