#pragma once
#include <string>

// The head of a test-made dictionary: its key, the declarants' general record of the 740 archive
// and the procedure its quadri name. A test appends the procedure's lines and its quadri.
inline std::string TestaDizionario(const std::string& chiave, const std::string& procedura) {
    return "[DIZIONARIO]\n"
           "Chiave = " + chiave + "\n"
           "DescrittoreGenerale = rd4anag4\n"
           "LayoutGenerale = 0\n"
           "IndiceGenerale = rd4000v0\n"
           "CampoCodice = D4CODICE\n"
           "[PROCEDURA " + procedura + "]\n";
}

// The form engine's tests: model 740, the procedure 740QOV on the general record.
inline std::string TestaDizionario740() { return TestaDizionario("740", "740QOV") + "Record = GENERALE\n"; }

// The archive tq of the quadri tests: type, tax code and section lead its key, then the module.
inline const char* const DescrittoreTq = R"(DESCRITTORE TQ
VERSIONE 1.0
ARCHIVIO 0 /usr/diz4/tq 256
INDICE 0 0 tqk0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1
LAYOUT 0 TQ 0 256
CAMPO QQTR     0  0  1  1 0
CAMPO QQCOFI   0  1 16 16 0
CAMPO QQTRSEZ  0 17  1  1 0
CAMPO QUNUQUA  1 18  2  4 0
CAMPO QCRCOMP  0 20  1  1 0
CAMPO TQTESTO  0 21 20 20 0
)";

// The sections '1' and '2' of the archive tq, as quadri of their own.
inline const char* const QuadriSezioni = R"([QUADRO Q_1]
Procedura = P
Descrittore = tq
Filtro = 17:1
[QUADRO Q_2]
Procedura = P
Descrittore = tq
Filtro = 17:2
)";
