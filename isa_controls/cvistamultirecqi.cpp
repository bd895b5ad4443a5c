/*
 * Shows the pick list of activities and gives each line its description from a second archive.
 * fnScegliAttivitaStudi opens that archive through the notifier, sets the search values and shows
 * the view, which calls OnFillLine for its lines. ApriFileTemporanei has to come before the view,
 * as it also sets the field names that OnFillLine uses.
 */
#include "isa_controls/cvistamultirecqi.h"

#include <cctype>

#include "isa_controls/tabelle.h"

namespace kelelecont23ctl {

namespace {
// Counted from zero: bytes 64 to 113 of the line.
constexpr std::size_t OffDescrizioneStuatt = 64;
constexpr std::size_t LenDescrizioneStuatt = 50;
}  // namespace

void cVistaMultiRecQi::NomeVistaVMR(const std::string& v) {
    m_NomeVista = v;
    // toupper is undefined for negative values, which accented characters give where char is
    // signed; hence the cast.
    for (char& c : m_NomeVista) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void cVistaMultiRecQi::ApriFileTemporanei() {
    m_Coef.Open(ArchivioCoef07, 1, 1);
    m_CampoCodice = "ATT07CODATT";
    m_CampoDescrizione = "ATT07DESCRATT";
    // oRecCoefXX must be set before this call, or the record is never attached to the file.
    if (oRecCoefXX && m_Coef.Handle() >= 0) oRecCoefXX->Attach(m_Coef);
}

void cVistaMultiRecQi::ChiudiFileTemporanei() {
    // Drops only this object's share, before the file it is attached to closes; the caller's
    // record lives on.
    oRecCoefXX.reset();
    m_Coef.Close();
}

void cVistaMultiRecQi::OnFillLine(std::string& linea) {
    if (linea.size() < OffDescrizioneStuatt + LenDescrizioneStuatt) linea.resize(OffDescrizioneStuatt + LenDescrizioneStuatt, ' ');
    linea.replace(OffDescrizioneStuatt, LenDescrizioneStuatt, std::string(LenDescrizioneStuatt, ' '));
    std::string descrizione = "*** Descrizione non disponibile ***";
    if (oRecCoefXX && m_Coef.Handle() >= 0) {
        oRecCoefXX->Field(m_CampoCodice).SetValue(linea.substr(OffAttivitaStuatt, LenAttivita));
        if (oRecCoefXX->Reposition(false) == 0) descrizione = oRecCoefXX->Field(m_CampoDescrizione).Testo();
    }
    // Cut or padded to exactly 50 characters so the line keeps its length: the 35 of the default
    // text get 15 blanks.
    descrizione.resize(LenDescrizioneStuatt, ' ');
    linea.replace(OffDescrizioneStuatt, LenDescrizioneStuatt, descrizione);
}

bool fnScegliAttivitaStudi(const std::string& NomeVista, int anno, std::string& attivita, const std::string& CodiceIsa,
                           std::shared_ptr<Record>& recStuatt, std::shared_ptr<Record>& recCoef) {
    auto vmr = std::make_shared<cVistaMultiRecQi>();
    vmr->anno = anno;
    vmr->oRecCoefXX = recCoef;
    vmr->NomeVistaVMR(NomeVista);
    vmr->ApriFileTemporanei();
    suite::ui::ListaVista vista;
    vista.Notifier(vmr.get());
    recStuatt->Field("STUDIATTANNO").SetValue(static_cast<long long>(anno));
    recStuatt->Field("STUDIATTATT").SetValue(attivita);
    recStuatt->Field("STUDIATTSTU").SetValue(CodiceIsa);
    std::string buffer = recStuatt->buffer();
    // The view gets a larger buffer than the record needs; after a choice only the record's own
    // length is taken back.
    buffer.resize(2048, ' ');
    const bool scelta = vista.Mostra(NomeVista, buffer, "", 1) == 0;
    // When nothing is picked, attivita is unchanged and recStuatt keeps the search values set
    // above.
    if (scelta) {
        recStuatt->setBuffer(buffer.substr(0, LunghezzaStuatt07));
        attivita = recStuatt->Field("STUDIATTATT").Testo();
    }
    vmr->ChiudiFileTemporanei();
    return scelta;
}

}  // namespace kelelecont23ctl
