// The sheet's records from a layout descriptor, their reset, and the move of values between the
// records of two layout versions.
#include <charconv>

#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/window/modstudi.h"

namespace {

// The two numbers of a count text "n|m" (0 for what cannot be read).
std::pair<int, int> Conteggi(const std::string& t) {
    auto numero = [](std::string_view s) {
        int v = 0;
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    const size_t bar = t.find('|');
    if (bar == std::string::npos) return {numero(t), 0};
    return {numero(std::string_view(t).substr(0, bar)), numero(std::string_view(t).substr(bar + 1))};
}

const char* ProceduraDelQuadro(long q) {
    if (q >= 1 && q <= 3) return "4";
    if (q >= 4 && q <= 6) return "5";
    if (q == 7) return "6";
    if (q >= 8 && q <= 10) return "7";
    return nullptr;
}

}  // namespace

namespace scheda {

std::unique_ptr<Record> RecordPezzo(int handle) {
    auto r = std::make_unique<Record>();
    r->Fields().Add("pippo", TipoTesto, static_cast<int>(LunghezzaChiave), static_cast<int>(LunghezzaDatiPezzo),
                    static_cast<int>(LunghezzaDatiPezzo), 0);
    r->fdArchivio(handle);
    return r;
}

void ImpostaTipo(Record& r, const std::string& tipo) {
    std::string b = r.buffer();
    if (b.size() < 2) b.resize(2, ' ');
    b.replace(0, 2, (tipo + " ").substr(0, 2));
    r.setBuffer(b);
}

}  // namespace scheda

void cSchedaISA::sbSvuotaRecord(Record& r) const {
    const bool eventi = r.Eventi();
    r.setEventi(false);
    r.Clear();
    r.setEventi(eventi);
}

void cSchedaISA::sbAggiungiRiempitivo(Record& r) const {
    if (r.Fields().Count() == 0) return;
    const ::Field& ultimo = r.Fields().Item(r.Fields().Count() - 1);
    const int fine = ultimo.Start() + ultimo.Length();
    const int blocco = static_cast<int>(scheda::LunghezzaRecordArchivio);
    if (fine % blocco == 0) return;
    const int riempitivo = blocco - fine % blocco;
    r.Fields().Add("AUTOFILLER", TipoTesto, fine, riempitivo, riempitivo, 0);
}

std::unique_ptr<Pds> cSchedaISA::fnCaricaRecordScheda(CollezioneRecord& recs, const std::string& file) {
    auto loader = std::make_unique<Pds>();
    auto percorso = isa::PercorsoIsa(file);
    if (!percorso || !loader->Load(percorso->string())) return loader;
    PDSVersion = static_cast<std::int16_t>(scheda::VersionePrincipale(loader->Versione()));
    const auto [n, m] = Conteggi(loader->Conteggio());

    auto chiave = loader->Record(0);
    auto g = loader->Record(1);
    recs.Add(chiave, "KEY");
    recs.Add(g, "G");

    // E: the key layout followed by the specific-data layouts 4, 6, 8, ... up to n + 4.
    auto e = loader->Record(0);
    int i = 4;
    for (; i <= n + 4; i += 2)
        if (loader->Layout(i)) ModStudi::sbAccodaStrutturaRecord(*e, *loader->Record(i));
    sbAggiungiRiempitivo(*e);
    recs.Add(e, "E");

    // C: the key layout followed by the result layouts from the one after the last E layout.
    auto c = loader->Record(0);
    const int s = i - 1;
    for (int j = s; j <= s + m; j += 2)
        if (loader->Layout(j)) ModStudi::sbAccodaStrutturaRecord(*c, *loader->Record(j));
    sbAggiungiRiempitivo(*c);
    recs.Add(c, "C");

    recs.Add(loader->Record(3), "EC");
    recs.Add(loader->Record(2), "N");
    for (const char* k : {"G", "E", "C", "N", "EC"}) sbSvuotaRecord(recs.Item(k));

    Record& k = recs.Item("KEY");
    k.Field("STUCODFISC").SetValue(m_CodiceFiscale);
    k.Field("STUANNO").SetValue(m_Anno);
    k.Field("STUMESE").SetValue(m_Mese);
    k.Field("STUMODDICH").SetValue(m_QuadroImpresa);
    if (const char* p = ProceduraDelQuadro(m_QuadroImpresa)) k.Field("STUPROCEDURA").SetValue(p);
    k.Field("STUNUELE").SetValue(-1);
    for (const char* x : {"G", "C", "E", "N", "EC"}) ModStudi::sbCopiaChiaveRecord(k, recs.Item(x));
    return loader;
}

bool cSchedaISA::fnConvertiVersioneScheda(int, int, CollezioneRecord& vecchi, CollezioneRecord& nuovi) {
    // The notes and the accounting elements go along by name too: their read in a converting
    // read lands in the older records, and without this a save would store them empty.
    for (const char* k : {"E", "C", "N", "EC"}) {
        Record* da = vecchi.Trova(k);
        Record* a = nuovi.Trova(k);
        if (!da || !a) continue;
        sbSvuotaRecord(*a);
        for (int i = 0; i < a->Fields().Count(); ++i) {
            ::Field& f = a->Fields().Item(i);
            if (scheda::Pulito(f.Name()).empty() || !ModStudi::fnEsisteCampo(da, f.Name())) continue;
            ::Field& o = da->Field(f.Name());
            if (o.Tipo() == f.Tipo() && o.Length() == f.Length()) f.SetRawValue(o.RawValue());
            else f.SetValue(o.Value());
        }
    }
    return false;
}
