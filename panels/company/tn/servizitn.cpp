/*
 * Keeps one std::function per outside service in a function-local static, which a setter replaces
 * and a getter hands back by reference. A holder starts empty, and calling an empty std::function
 * throws, so it has to be tested first, as fnConsultaTabella does before it turns to the view
 * library's list.
 */
#include "servizitn.h"

#include "panels/common/supporto/libreria.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

namespace {
ApriDialogo& Dialoghi() {
    static ApriDialogo d;
    return d;
}
CreaProspetto& Prospetti() {
    static CreaProspetto p;
    return p;
}
CaricaGriglie& Griglie() {
    static CaricaGriglie g;
    return g;
}
ConsultaTabella& Consulta() {
    static ConsultaTabella c;
    return c;
}
}  // namespace

const char* NomeDialogoTN(int indice) {
    static const char* const nomi[] = {"frmCreditiImposta", "frmImpPagataEstero", "frmRedditiImpEstere",
                                       "frmEccedenzeImposta", "frmAbruzzo"};
    // Both bounds are checked, so -1 or 5 gives an empty string, not a null pointer.
    return indice >= 0 && indice < 5 ? nomi[indice] : "";
}

void ImpostaDialoghiTN(ApriDialogo apri) { Dialoghi() = std::move(apri); }
const ApriDialogo& DialoghiTN() { return Dialoghi(); }

void ImpostaProspettiTN2(CreaProspetto crea, CaricaGriglie griglie) {
    Prospetti() = std::move(crea);
    Griglie() = std::move(griglie);
}
const CreaProspetto& ProspettiTN2() { return Prospetti(); }
const CaricaGriglie& GriglieTN2() { return Griglie(); }

void ImpostaConsultaTabella(ConsultaTabella c) { Consulta() = std::move(c); }

int fnConsultaTabella(const std::string& vista, std::string& buffer) {
    if (Consulta()) return Consulta()(vista, buffer);
    suite::ui::ListaVista l;
    return l.Mostra(vista, buffer, std::string(), -1);
}

}  // namespace PANNELLI_NS
