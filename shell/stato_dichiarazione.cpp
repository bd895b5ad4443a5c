/*
 * Works out from the quadri's flags whether the declaration counts as printed, and sets those
 * flags for a quadro kept by hand. fnDichiarazioneStampata walks the active procedures and puts
 * together the Stampato flags of the quadri that fnQuadroStampabile admits.
 * sbAggiornaFlagManualeCR works on the writing side: it derives the same kind of flags from the
 * quadro's own record.
 */
#include "stato_dichiarazione.h"

#include <cstdio>

#include "base/clock.h"
#include "frame.h"
#include "ret/dichiarazione.h"

bool fnQuadroStampabile(::Dichiarazione& d, DescrittoreQuadro& q) {
    const StatoQuadro& st = q.Stato();
    if (st.Escluso()) return false;
    if (st.Abilitato()) return true;
    if (q.UsaStatoPadre() && !q.Keypadre().empty()) {
        auto* padre = d.TrovaQuadro(q.Keypadre());
        return padre && padre->Stato().Abilitato();
    }
    return false;
}

bool fnDichiarazioneStampata(::Dichiarazione& d) {
    bool considerata = false, stampata = true;
    auto conta = [&](DescrittoreQuadro& q) {
        considerata = true;
        auto* reg = q.Reg(0);
        // A quadro without an archive still counts as considered but cannot make the result false.
        // If it is the only one, the declaration is printed.
        if (reg && !reg->NomeArchivio().empty()) stampata = stampata && q.Stato().Stampato();
    };
    if (auto* g = d.QuadroGenerale(); g && g->Stato().Compilato()) conta(*g);
    for (int i = 1; i <= d.NumeroProcedure(); ++i) {
        auto* p = d.Procedure(i);
        if (!p || !p->Attiva()) continue;
        if (d.IncludiQuadriProcedura())
            if (auto* g = p->QuadroGenerale(); g && g->Stato().Compilato()) conta(*g);
        for (DescrittoreQuadro* q : p->Quadri())
            if (q && q->Stato().Compilato() && q->HaRegistro() && fnQuadroStampabile(d, *q)) conta(*q);
    }
    return considerata && stampata;
}

void frmMdiDravonWindows::sbAggiornaFlagManualeCR(const std::string& chiave) {
    auto* q = Dichiarazione ? Dichiarazione->TrovaQuadro(chiave) : nullptr;
    if (!q) return;
    StatoQuadro& st = q->Stato();
    auto* reg = q->Reg(0);
    const bool aperto = reg && reg->Apri(1, 1, 2, 1);
    // The flags are cleared even when the record did not open, so a failed opening leaves the
    // quadro not printed and without a print date.
    st.Escluso(false);
    st.FlagAusiliario(false);
    st.Stampato(false);
    st.DataStampa("");
    st.Compilato(false);
    st.Confermato(false);
    if (aperto && !reg->Fine() && reg->Field("QCRCOMP").Testo() == "S") {
        st.Stampato(true);
        const suite::DataOra oggi = suite::Adesso();
        char data[16];
        std::snprintf(data, sizeof data, "%04d%02d%02d", oggi.anno, oggi.mese, oggi.giorno);
        st.DataStampa(data);
    }
    if (reg) reg->Chiudi();
}
