// The results of a calculation as amounts, as the summary control and the result page read them.
#include <cmath>

#include "base/errore.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"

double cSchedaISA::NumeroRisultato(std::string_view Tiporecord, std::string_view macro) const {
    const Variante v = GetFieldValue(Tiporecord, macro);
    if (v.EVuoto() || v.EMancante()) return 0;
    try {
        return v.Doppio();
    } catch (const Errore&) {
        return 0;  // a text that is not a number counts as no amount
    }
}

double cSchedaISA::ConsiglioMaggiorRicavo() {
    if (!SchedaCalcolata()) return 0;
    Record* c = m_RecordS->Trova("C");
    if (!ModStudi::fnEsisteCampo(c, "IIISAAVM")) return 0;
    if (c->Field("IIISAAVM").IsEmpty()) c->Field("IIISAAVM").SetValue("0");
    try {
        return NumeroRisultato("C", "IIISAAVM");
    } catch (const Errore&) {
        // a result that does not read as a number counts as none
        return 0;
    }
}

double cSchedaISA::AliquotaIVAMedia() const {
    const double media = NumeroRisultato("C", "IAI00401");
    return media != 0 ? media : NumeroRisultato("C", "IAI00201");
}

double cSchedaISA::IvaSuUlterioriComponentiPositivi() const {
    const std::string q = QuadroElementiContabili();
    Record* ec = m_RecordS ? m_RecordS->Trova("EC") : nullptr;
    auto pieno = [ec](const char* macro) { return ModStudi::fnEsisteCampo(ec, macro) && !ec->Field(macro).IsEmpty(); };
    if ((q == "F" && pieno("F0102801")) || (q == "H" && pieno("G0102001"))) return NumeroRisultato("C", "IAI00501");
    return NumeroRisultato("C", "IAI00301");
}

double cSchedaISA::UlterioriComponentiPositiviIVA() const {
    // Rounded to the cent, as its display pattern "##,#0.00" gives it back.
    const double v = NumeroRisultato("C", "IAI00101");
    return std::round(v * 100.0) / 100.0;
}

double cSchedaISA::UlterioriComponentiPositiviRedditi() const {
    const std::string q = QuadroElementiContabili();
    if (q == "F") return NumeroRisultato("EC", "F0100301");
    if (q == "H") return NumeroRisultato("EC", "H0100501");
    return 0;
}
