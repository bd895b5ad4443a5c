#pragma once
// The State-aid rows of quadro RS ("740_RS5"): the 3221-byte buffer the form hands every hook (the
// 2048-byte element record of "/usr/diz4/qs" and an extension the archive does not store), the
// data area gathered from the declarant's other quadri, the link table that ties an aid code to
// those data, the aid-code tables, and the engine state of the rows. Offsets are 0-based bytes;
// amounts 7 bytes, integers 2 bytes, dates 4 bytes, boxes one character ("X" ticked).
#include <cstdint>
#include <string>

namespace man03::aiuti {

inline constexpr int LunghezzaBuffer = 3221;
inline constexpr char SezioneAiuti = '5';      // section letter of the State-aid rows
inline constexpr char TipoElemento = 'A';
inline constexpr char TipoTotale = 'T';        // total record of an aid code
inline constexpr char TipoDichiarante = 'M';   // declarant-wide record
inline constexpr int CodiceNormaLibera = 999;  // an aid whose norm the user describes
inline constexpr int MassimoCodice = 999;
inline constexpr int MassimoElementi = 20000;

// ---- the element record -------------------------------------------------------------------------------
inline constexpr int Elemento = 18;            // 2-byte integer
inline constexpr int ChiaveUlteriore = 20;     // 2 bytes copied into the engine's own records
inline constexpr int CodiceAiuto = 26;         // QSACODICEAIUTO
inline constexpr int TipoNorma = 28;           // QSATIPONORMA
inline constexpr int RegioneNorma = 30;        // QSACODREGIONE1, 2
inline constexpr int AnnoNorma = 34;           // QSA_ANNO
inline constexpr int NumeroNorma = 36;         // QSANUMERO, 6
inline constexpr int ArticoloNorma = 42;       // QSA_ARTICOLO, 6
inline constexpr int Riferimento1 = 48;        // 6
inline constexpr int Riferimento2 = 54;        // 6
inline constexpr int Ateco = 60;               // QSACODATTIVITA, 6
inline constexpr int LunghezzaAteco = 6;
inline constexpr int Settore = 66;             // QSASETTORE
inline constexpr int TipoSieg = 68;            // QSATIPOSIEG
inline constexpr int DataInizio = 70;          // QSADT_INITPROG
inline constexpr int DataFine = 74;            // QSADT_ENDPROG
inline constexpr int Regione = 78;             // QSACODREGIONE2, 2 digits
inline constexpr int NomeComune = 80;          // QSACOMUNE_DESC, 35
inline constexpr int LunghezzaNomeComune = 35;
inline constexpr int CodiceComune = 115;       // QSACOMUNE_CODI, 4
inline constexpr int ProvinciaComune = 124;    // 2
inline constexpr int TipoCosti = 188;          // QSATIPOCOSTI
inline constexpr int CostiAgevolabili = 190;   // QSACOSTIAGEVOLA
inline constexpr int Obiettivo = 197;          // QSAOBIETTIVO
inline constexpr int ImportoAiuto = 199;       // QSAIMPAIUTOSPET, column 29
inline constexpr int SecondoImporto = 206;     // totalled for code 999 by code 1004
inline constexpr int Riferimento3 = 213;       // 16
inline constexpr int Riferimento4 = 239;       // 16
inline constexpr int QuadroNorma = 255;        // QSAQUADRO, 2 letters
inline constexpr int IdentificativoNorma = 267;  // 22, code 999 only
inline constexpr int RS402 = 299;              // six slots of 16 characters
inline constexpr int SlotRS402 = 6;
inline constexpr int LunghezzaSlotRS402 = 16;
inline constexpr int ImportoManuale = 2030;    // box: the aid amount not taken from the link
inline constexpr int SottoIndice = 2032;       // 2-byte integer
inline constexpr int Origine = 2034;           // origin quadro key ("740_RF"), 10
inline constexpr int LunghezzaOrigine = 10;

// ---- the extension -----------------------------------------------------------------------------------------
inline constexpr int FormaGiuridica = 2048;    // QFF_FORMAGIURID, 2 (declarant-wide)
inline constexpr int Dimensione = 2050;        // QFF_DIM_IMPRESA (declarant-wide)
inline constexpr int TotaleCodice = 2052;      // the aid amounts of the elements with this code
inline constexpr int DescrizioneBreve = 2059;  // 100
inline constexpr int LunghezzaDescrizioneBreve = 100;
inline constexpr int Descrizione = 2159;       // 600
inline constexpr int LunghezzaDescrizione = 600;
inline constexpr int AssenzaImpresaUnica = 2759;  // box (declarant-wide)
inline constexpr int Azzerato2760 = 2760;
inline constexpr int Azzerato2767 = 2767;
inline constexpr int Azzerato2774 = 2774;
inline constexpr int TestoOrigine = 2781;      // 40
inline constexpr int LunghezzaTestoOrigine = 40;
// The linked amount due, shown in the form as "Importo spettante". No linked amount is a blank
// field, not a number: the form shows it empty (a -1 would read "-1,00" before anything is
// typed), and a linked amount of zero still tells itself apart from none.
inline constexpr int ImportoSpettante = 3138;
inline bool SenzaImportoSpettante(const char* b) {
    for (int i = 0; i < 7; ++i)
        if (b[ImportoSpettante + i] != ' ') return false;
    return true;
}
inline constexpr int OffsetRecordRS = 3219;    // 2-byte integer: where the 2145-byte RS record lies

// ---- the data area (same offsets in the buffer) --------------------------------------------------------------
namespace area {
inline constexpr int ImpatriatiRF = 2821;
inline constexpr int RF55Cod67 = 2822, RF50Col4 = 2829, RF55Cod29 = 2836, RF55Cod43 = 2843, RF55Cod77 = 2850,
                     RF55Cod71 = 2857;
inline constexpr int ImpatriatiRG = 2864;
inline constexpr int RG22Cod35 = 2865, RG23Col4 = 2872, RG10Cod3 = 2879, RG10Cod26 = 2886, RG22Cod41 = 2893,
                     RG22Cod16 = 2900, RG2907 = 2907;
inline constexpr int RP80StartUp = 2914, ImportoStartUp = 2915;
inline constexpr int RP80PMI = 2922, ImportoPMI = 2923;
inline constexpr int RP73 = 2930;
inline constexpr int RP91 = 2937;
inline constexpr int RE21Col1 = 2938;
inline constexpr int ImpatriatiRE = 2945;
inline constexpr int MetaRE21 = 3145;
inline constexpr int MetaRH1 = 3152;
inline constexpr int MetaRF = 3159;
inline constexpr int MetaRG = 3166;
inline constexpr int MetaRH36 = 3173;
inline constexpr int MetaRE = 3180;
inline constexpr int QuotaRP91 = 3187;         // aid code 19
inline constexpr int RP90 = 3194;
inline constexpr int RientroRH1 = 3195;
inline constexpr int RientroRH2 = 3196;
inline constexpr int ImpatriatiRD = 3197;
inline constexpr int QuotaZes = 3198;          // aid code 25
inline constexpr int RS493Col1 = 3205;
inline constexpr int RS493Col2 = 3212;
}  // namespace area

// The RU section-I credits of the data area: a presence box and the amount after it.
struct CreditoRU {
    const char* codice;
    int casella;
};
inline constexpr CreditoRU kCreditiRU[] = {
    {"C4", 2946}, {"E3", 2954}, {"E4", 2962}, {"E5", 2970}, {"F7", 2978}, {"F3", 2986}, {"H3", 2994}, {"H5", 3002},
    {"H8", 3010}, {"L1", 3018}, {"I5", 3026}, {"M9", 3034}, {"N5", 3042}, {"M5", 3050}, {"N6", 3058}, {"N9", 3066},
    {"O9", 3074}, {"P1", 3082}, {"Q1", 3090}, {"Q6", 3098}, {"Q7", 3106}, {"R3", 3114}};
inline constexpr int R3Col2 = 3122;   // R3 on RU5 column 2: box, amount at 3123
inline constexpr int R3ColB2 = 3130;  // R3 on RU5 column B2

// ---- the engine's own records in "/usr/diz4/qs" ------------------------------------------------------------
inline constexpr int TotaleImporto = 199;        // "T": the total of the code's aid amounts
inline constexpr int DichFormaGiuridica = 2044;  // "M": 2
inline constexpr int DichDimensione = 2046;      // "M": 2-byte integer
inline constexpr int DichAssenza = 2031;         // "M": the box
inline constexpr const char* LayoutRecordPropri = "rd4qs102";
// The form's suite tables (archives 1 and 2 of its descriptor): municipalities by their 4-character
// code (name, 40, at 4; province key, 2, at 44) and provinces by their 2-character key (region
// number, a 2-byte integer, at 42).
inline constexpr int SlotComuni = 694;
inline constexpr int SlotProvince = 695;
inline constexpr int ComuneNome = 4;
inline constexpr int ComuneProvincia = 44;
inline constexpr int ProvinciaRegione = 42;
inline constexpr int RecordPropri = 2;

// ---- the link table ------------------------------------------------------------------------------------------
struct RigaCollegamento {
    int32_t codice;        // aid code; -1 ends the table
    int32_t importo;       // data-area offset of the tested amount, -1 none
    int32_t casella;       // data-area offset of the presence box, -1 none
    int32_t zero;          // 0
    int32_t campoFonte;    // offset of the source field in the other quadro's record (informative)
    int32_t colonna;       // the RP80 code, the RU5 column, or ColonneRU5 for a credit on two columns
    int32_t secondario;    // data-area offset of a secondary amount, -1 none
    int32_t destinazione;  // offset of the target amount in the buffer, -1 none
    int32_t bloccoAteco;   // -1 locks the ATECO code of linked rows
    int32_t tipo;          // link kind 0 to 5
    int32_t livello;       // message kind of the message that an absent datum gives
    int32_t sottoIndice;   // 0
    char carattere;        // blank
    const char* quadro;
    const char* testoBreve;   // "  " when none
    const char* descrizione;  // an article and a "|" before the field's name
};
inline constexpr int ColonneRU5 = 1069;
inline constexpr int NessunCampo = -1;
extern const RigaCollegamento TabellaCollegamentiAiuti[];
int NumeroRigheCollegamento();  // 49

// ---- the aid-code tables ---------------------------------------------------------------------------------------
int fnTipoCodiceAiuto(int codice);
// The sector when the code's set holds one value, else 0; `insieme` (5 values, 0 ends) the set.
int fnClassificaCodiceAiuto(int codice, int* insieme = nullptr);
const char* fnComuneFisso(int codice);  // nullptr for none
bool RichiedeRegioneComune(int codice);
bool SenzaComuneRegione(int codice);
bool ObiettivoAbilitato(int codice);
bool ImportoSempreDisabilitato(int codice);
bool TotaleControllato(int codice);
extern const int kPromemoria50[];
extern const int kNumeroPromemoria50;

// ---- the quadri the gathering may read -------------------------------------------------------------------------
struct QuadroCompilazione {
    const char* chiave;
    const char* nome;
    int32_t scelto;  // 1 chosen; -1 until the first automatic compilation
};
QuadroCompilazione* QuadriCompilazioneAut();  // ended by the key "NULL"

// ---- engine state ------------------------------------------------------------------------------------------------
struct StatoAiuti {
    int ContatoreCodiciAiuto[MassimoCodice + 1] = {};
    int ContatoreRS402[MassimoElementi] = {};
    int RigaCollegata = -1;
    const void* bElementoEsistente = nullptr;
    char AreaDatiAltriQuadri[LunghezzaBuffer] = {};
};
StatoAiuti& SA();

// ---- routines shared by the files of the State-aid rows --------------------------------------------------------
int CodiceDi(const char* b);
// The origin key: the bytes 2034-2043 that are not blank, in order.
std::string ChiaveOrigine(const char* b);
int fnCercaRigaCollegamento(const char* b);
void sbRicalcolaAiutoStato(char* b);
void sbContaCodiciAiuto(const char* b);
void sbImportoCollegato(char* b);
// Enable rule of a field: 0 enabled, -1 disabled; `collegamenti` applies the link conditions.
int fnAbilitaCampoAiutoStato(const char* b, int campo, bool collegamenti);
void sbPulisciCampiAiutoStato(char* b, bool prendi);
void sbAssenzaImpresaUnica(char* b, bool chiedi);
int fnAggiornaImpresaUnica(char* b, int handle, bool propaga);
bool fnPresenzaRS402(const char* r);
// 1 compiled, 0 not compiled (or not asked), -1 unknown letters.
int fnQuadroCompilato(const char* b, bool chiedi);
void sbImpostaComuneFisso(char* b, bool imposta, bool controlla);
int fnRegioneDaComune(char* b, bool imposta);
int fnControllaCodiceAteco(const char* b, bool mostra);
void sbCopiaValoriDichiarante(char* b);
void sbLeggiDatiAltriQuadriRS(char* b, int raccolta);
bool fnQuadriImpresaCompilati();
void sbControlliCollegamenti(char* b);

}  // namespace man03::aiuti
