// Quadro B of the 730: an imported building handed to the 730 buildings engine (refreshed when
// the engine holds it, created otherwise) and its lease-contract rows.
#include <string>

#include "KelRd3FabW32/kelrd3fab.h"
#include "base/errore.h"
#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "kel32/kel32.h"

using namespace cfnz730;

namespace {

constexpr int LayoutFabbricato = 4;
constexpr size_t LunghezzaCodiceFiscale = 100;
constexpr int PosizioneNumeroQuadro = 17;  // QQNUQUA in a quadro record, a 2-byte integer
constexpr int RighePerModulo = 7;
constexpr int ArrotondaCentesimi = 0;

struct Buffer5 {
    std::string b[5];
    Buffer5() {
        for (auto& x : b) x.assign(kelrd3fab::DimensioneBuffer, ' ');
    }
    std::string& operator[](int i) { return b[i]; }
};

// A text the engine gave back, left-aligned and blank-padded to the buffer's length.
void Adatta(std::string& b, size_t n) { b.resize(n, ' '); }

std::string CodiceFiscale(Record& r, const char* campo) {
    std::string cf = r.Field(campo).Testo();
    cf.resize(LunghezzaCodiceFiscale, ' ');
    return cf;
}

// The yearly rent from the effective income by the rent code.
void CanoneAnnuo(Record& fab, double redditoEffettivo) {
    const std::string codice = fab.Field("REDBCANONE").Testo();
    if (codice == "1") fab.Field("REDBREFLU").SetValue(redditoEffettivo / 0.95);
    else if (codice == "2") fab.Field("REDBREFLU").SetValue(redditoEffettivo / 0.75);
    else if (codice == "3") fab.Field("REDBREFLU").SetValue(redditoEffettivo);
    else if (codice == "4") fab.Field("REDBREFLU").SetValue(redditoEffettivo / 0.65);
}

void sbCompilaFabbricato(std::string& sBuffer, Record& r) {
    auto fab = RecordDelSet(LayoutFabbricato);
    fab->setBuffer(sBuffer);
    fab->Field("REDBRENCAT").SetValue(r.Field("REDBRENDI2").Value());
    fab->Field("REDBUTILIZ").SetValue(r.Field("REDBRENRED").Value());
    fab->Field("REDGGPOSS").SetValue(r.Field("REDBGGPOSST").Value());
    for (const char* c : {"REDBPERCPO", "REDBCANONE", "REDBCASIPAR", "REDBOPCED", "REDBESENTEIMU", "REDBSTAEM", "REDBCODCOMU"})
        fab->Field(c).SetValue(r.Field(c).Value());
    CanoneAnnuo(*fab, r.Field("REDBREDEFF").Numero());
    fab->Field("REDBREFLU").SetValue(fnArrotondaEuro(fab->Field("REDBREFLU").Numero(), ArrotondaCentesimi));
    std::string testo = fab->buffer();
    sbReadDescrComuniPrecomp730W32(testo);
    sBuffer = testo;
    Adatta(sBuffer, kelrd3fab::DimensioneBuffer);
}

}  // namespace

namespace cfnz730 {

// fnArrotondaEuro: the value cut to 3 decimals in a scratch field of 11 characters with 3
// decimals, rounded there, and read back. The scratch record (no layout, the one field added,
// no one else sees it) is made once a thread and laid again with its first image at each call,
// so a value the field refuses leaves the field as a new record would have it.
double fnArrotondaEuro(double valore, int modo) {
    struct Appoggio {
        ::Record app;
        ::Field* campo = nullptr;
        std::string vuoto;
        Appoggio() {
            campo = &app.Fields().Add("APP", 5, 0, 11, 13, 3);
            vuoto = app.buffer();
        }
    };
    thread_local Appoggio a;
    a.app.setBuffer(a.vuoto);
    ::Field& f = *a.campo;
    f.SetValue(static_cast<double>(static_cast<long long>(valore * 1000)) / 1000);
    std::string grezzo = f.RawValue();
    RedArrotEuro(grezzo.data(), static_cast<int>(grezzo.size()), modo);
    f.SetRawValue(grezzo);
    return f.Numero();
}

}  // namespace cfnz730

void cFnz730::ElaboraQuadroB(Record& r) {
    // 1. - 2. The declarant's buildings in the engine's cache.
    std::string cf = CodiceFiscale(r, "QQCOFI");
    const int n = static_cast<int>(r.Field("QQNUQUA").Intero());
    Buffer5 b;
    sbSettaAmbienteFab730W32();
    const int fabbricati = fnCreateFabsCache730W32(cf, r.Field("QQTR").Testo());
    // 3. The building of the row's number, when the engine holds it.
    int campo = 0;
    if (fnGetFabFromCache730W32(n, &b[0], &b[1], &b[2], &b[3], &b[4]) != 0) {
        // 4. A building the engine holds: refreshed, its lease rows dropped.
        for (int i = 0; i < 5; ++i) Adatta(b[i], kelrd3fab::DimensioneBuffer);
        sbCompilaFabbricato(b[0], r);
        fnCacheMulDataOp730W32("DELETEALL", n, 0, nullptr);
    } else {
        // 5. A new building.
        const int parte = r.Field("QQTR").Testo() == "A" ? 'D' : 'C';
        fnSetFabBuffers730W32(b[0], b[1], b[2], b[3], b[4], static_cast<int>(r.Field("REDBCODIC").Intero()), cf, n, parte);
        if (fabbricati > 0) {
            std::string ciclo(kelrd3fab::DimensioneBuffer, ' ');
            if (fnLoopOnFabsFromCache730W32(0, ciclo, 0, 0, 0) == 1 && ciclo.size() > PosizioneNumeroQuadro + 1) {
                const int k = ldint(ciclo.data() + PosizioneNumeroQuadro);
                fnGetFabFromCache730W32(k, nullptr, nullptr, nullptr, nullptr, &b[4]);
                Adatta(b[4], kelrd3fab::DimensioneBuffer);
            }
        }
        const ::Field& contin = r.Field("REDBCONTIN");
        const ::Field& ripr = r.Field("REDBRIPRDAT");
        b[0].replace(static_cast<size_t>(contin.Start()), 1, contin.RawValue().substr(0, 1));
        b[0].replace(static_cast<size_t>(ripr.Start()), 2, (ripr.RawValue() + "  ").substr(0, 2));
        fnAddFabInCache730W32(b[0], b[1], b[2], b[3], b[4]);
        sbChiamateFab730W32(b[0], b[1], b[2], b[3], b[4], 0, 1, 1);
        sbCompilaFabbricato(b[0], r);
        campo = ripr.Start();
    }
    // 6. - 9. The engine's field logic, the row from its buffer, the building registered and the
    // cache let go.
    fnDopoCaseFab730W32(b[0], b[1], b[2], b[3], b[4], 0, campo, 0, 0);
    r.setBuffer(b[0]);
    fnRegistraFab730W32(b[0], b[1], b[2], b[3], b[4], 0, 1, 1);
    fnDestroyFabsCache730W32(0);
    sbFreeFabRTOOLS730W32();
}

void cFnz730::ElaboraQuadroBContratto(Record& r) {
    std::string cf = CodiceFiscale(r, "REDBMULCOFI");
    // Seven rows to a module.
    const int n = static_cast<int>(r.Field("REDBNURIGO").Intero() + RighePerModulo * (r.Field("REDBNUMODULO").Intero() - 1));
    Buffer5 b;
    sbSettaAmbienteFab730W32();
    fnCreateFabsCache730W32(cf, r.Field("REDBMULTR").Testo());
    fnGetFabFromCache730W32(n, &b[0], &b[1], &b[2], &b[3], &b[4]);
    for (int i = 0; i < 5; ++i) Adatta(b[i], kelrd3fab::DimensioneBuffer);
    const std::string riga = r.buffer();
    fnCacheMulDataOp730W32("ADD", n, 0, &riga);
    fnRegistraFab730W32(b[0], b[1], b[2], b[3], b[4], 0, 1, 1);
    fnDestroyFabsCache730W32(0);
    sbFreeFabRTOOLS730W32();
    for (const char* c : {"REDBMULTR", "REDBMULSEZ", "REDBMULCOFI", "REDBMULIDFAB", "REDBMULNELEM"}) r.Field(c).SetValue("");
}
