#pragma once
// The business quadri that host the ISA status box, by their code (QuadroImpresa 1-10): model,
// procedure number of the ISA library, palette family, row label and the names of the fields the
// box reads and writes in the return's frontispiece and in the quadro's records.
#include <string>

namespace kelelecont23ctl {

struct DatiQuadroImpresa {
    long codice;
    const char* modello;    // "740", "750", "760", "760B"
    const char* quadro;     // "RE", "RF", "RG"
    int procedura;          // m_Procedura
    const char* famiglia;   // palette family of sbImpostaColoriModello
    const char* rigo;       // lblRigo
    // frontispiece
    const char* dataCessazione;
    const char* casellaIsa;
    const char* impresaSociale;
    // business quadro
    const char* codiceAttivita;
    const char* codiceIsa;
    const char* esclusione;
    const char* calcoloManuale;
    const char* autorizzazioneUE;
    const char* provenienza;
};

inline constexpr DatiQuadroImpresa kQuadriImpresa[] = {
    {1, "740", "RE", 4, "740", "RE1", "D4DTCESSAZIONE", "D4STUDISETTORE", "D4IMPRESA", "QECOATT07", "QECODSTUDIO07",
     "QECAUESC3", "QECALCMAN", "", "QEPROV_ADEGUA"},
    {2, "740", "RF", 4, "740", "RF1", "D4DTCESSAZIONE", "D4STUDISETTORE", "D4IMPRESA", "QFCOATTN07", "QFSCSTSET07",
     "QFESCLUDISTUD", "QFCALMAN", "QFAUTORCOMEUR", "QFRIPORTIADEG"},
    {3, "740", "RG", 4, "740", "RG1", "D4DTCESSAZIONE", "D4STUDISETTORE", "D4IMPRESA", "QGCODATT07", "QGCODICESTU07",
     "QGESCLUSTUDI", "QGCALCMAN", "QGFLAUTCOMEU", "QGADEGOK"},
    {4, "750", "RE", 5, "750", "RE1", "D5DTCESSAZIONE", "D5STUDISETTORE", "D5IMPRESA", "QCCOATTN", "QCCODSTUDIO",
     "QCCAUESC3", "QCCALCMAN", "", "QCADEGUA"},
    {5, "750", "RF", 5, "750", "RF1", "D5DTCESSAZIONE", "D5STUDISETTORE", "D5IMPRESA", "QACODATQP07", "QASCSTSET07",
     "QAESCLUDISTUD", "QACALMAN", "QAAUTORCOMEUR", "QARIPORTIADEG"},
    {6, "750", "RG", 5, "750", "RG1", "D5DTCESSAZIONE", "D5STUDISETTORE", "D5IMPRESA", "QGCODATT07", "QGCODICESTU07",
     "QGESCLUSTUDI", "QGCALCMAN", "QGFLAUTCOMEU", "QGADEGOK"},
    {7, "760", "RF", 6, "760", "RF1", "D6DTCESSAZIONE", "D6STUDISETTORE", "D6IMPRESA", "QRACOATT07", "QRACODSTUDIO07",
     "QRAESCLUDISTUD", "QACALCSN", "QAAUTORCOMEUR", "QADAADEGUAMENTO"},
    {8, "760B", "RE", 7, "760B", "RE1", "D6DTCESSAZIONE", "D6STUDISETTORE", "D6IMPRESA", "QECODATT", "QECODSTUDIO",
     "QEPARSTUDI3", "QECALCMAN", "", "QEPROV_ADEGUA"},
    {9, "760B", "RF", 7, "760B", "RF1", "D6DTCESSAZIONE", "D6STUDISETTORE", "D6IMPRESA", "QABCODATQU07",
     "QAB_CODSTUDIO07", "QABESCLUSIONE", "QABCALCMAN", "QABAUTORCOMEUR", "QABRIPORTIADEG"},
    {10, "760B", "RG", 7, "760B", "RG1", "D6DTCESSAZIONE", "D6STUDISETTORE", "D6IMPRESA", "QDCODATQU07", "QDSCSTSET07",
     "QDESCLUSIONE", "QDCALCMAN", "QDFLAUTCOMEU", "QDRGADEGOK"},
};

// The row of a code, nullptr outside 1-10.
inline const DatiQuadroImpresa* fnDatiQuadroImpresa(long codice) {
    for (const auto& q : kQuadriImpresa)
        if (q.codice == codice) return &q;
    return nullptr;
}

}  // namespace kelelecont23ctl
