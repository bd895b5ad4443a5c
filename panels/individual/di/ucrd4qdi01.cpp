#include "pannellidi.h"

#include "com/registro.h"
#include "records/records.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

using namespace suite::ui;

const ParametriDI& Parametri740DI() {
    static const ParametriDI p{
        .archivio = ArchivioDI,
        .indice = "RD4QDIV1",
        .codiciTributo = CodiciTributoDI,
        .fileAiuto = "\\HRD4.chm",
        .azioniTributo = "F5;Lista per codice tributo;F5;True|",
        .vistaTributi = "",
        .colonnaCF = nullptr,
        .aiutoCF = "",
        .avvisaNonNumerico = true,
        .colonne = {{.indice = 0, .macro = "QRDICOTRIB", .testo = "Cod.Tributo", .colonna = "1", .aiuto = nullptr},
                    {.indice = 1, .macro = "QRDIPERIMP", .testo = "d'imposta", .colonna = "2", .aiuto = nullptr},
                    {.indice = 2, .macro = "QRDIDICERRCO", .testo = " Errori contabili", .colonna = "3", .aiuto = nullptr},
                    {.indice = 3, .macro = "QRDIMACRE", .testo = "Credito", .colonna = "4", .aiuto = nullptr}},
        .aiutoStampato = "",
        .aiutoDefinitivo = "",
        .controlli = &ucRd4qdi01::sbControlliDI,
    };
    return p;
}

void ucRd4qdi01::sbControlliDI(::Record& r, int nAnno, Log& log) {
    const std::string codice = r.Field("QRDICOTRIB").Testo();
    const long long periodo = r.Field("QRDIPERIMP").Intero();
    auto add = [&log](const char* testo, const char* campo) {
        log.AddMessaggio(1, QString::fromUtf8(testo), QString::fromUtf8(campo));
    };
    const std::string primaParte = "Il codice tributo indicato nella col. 1 può essere presente ";
    auto anni = [&](const char* parte) { add((primaParte + parte).c_str(), "QRDIPERIMP"); };
    if (codice.empty()) add("La compilazione della col. 1 \"Codice tributo\" è obbligatoria.", "QRDICOTRIB");
    if (periodo == 0) add("La compilazione della col. 2 \"Periodo d'imposta\" è obbligatoria.", "QRDIPERIMP");
    if (periodo > 0 && (periodo < nAnno - 6 || periodo > nAnno - 2))
        add("L'anno indicato nella col. 2 \"Periodo d'imposta\" non è valido.", "QRDIPERIMP");
    if ((codice == "1811" || codice == "1813") && (periodo == 2016 || periodo == 2017))
        anni("solo per gli anni \"2018\" o \"2019\" o \"2020\".");
    if (codice == "1127" && periodo != 0 && periodo != 2017 && periodo != 2019 && periodo != 2020)
        anni("solo per gli anni \"2017\" o \"2019\" o \"2020\".");
    if (codice == "1856" && periodo != 0 && periodo != 2019 && periodo != 2020)
        anni("solo per gli anni \"2019\" o \"2020\".");
    if ((codice == "1857" || codice == "1858" || codice == "1859") && periodo != 0 && periodo != 2020)
        anni("solo per l'anno \"2020\".");
    if (r.Field("QRDIDICERRCO").IsEmpty() && r.Field("QRDIMACRE").IsEmpty())
        add("La compilazione di almeno una tra la col.3 \"Errori contabili\" o la col.4 \"Credito\" è obbligatoria.",
            "QRDIDICERRCO");
    if (codice == "2728")
        add("Si ricorda che, in base alla risoluzione n. 76 del 22/06/2017, a decorrere dal 20/07/2017, il codice "
            "tributo 2728, non potrà più essere utilizzato per esporre importi a credito.",
            "QRDICOTRIB");
}

void RegistraPannelliDI() {
    suite::RegistraClasse(ProgIdDI, [] { return std::make_shared<ucRd4qdi01>(); });
    suite::ui::RegistraPannelloQuadro("740_DI", ProgIdDI);
}

}  // namespace PANNELLI_NS
