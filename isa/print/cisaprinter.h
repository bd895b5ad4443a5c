#pragma once
#include <string>

#include "isa/sheet/stampante.h"
#include "kelisa23lib/layoutisa.h"

class cSchedaISA;
class Record;
#include "ui/kelpdfsrv32.h"

// The print of one ISA sheet into a PDF file through the suite's PDF print service
// (ui/kelpdfsrv32.h): a cover page, the declarant's personal and general data, the body drawn
// from the sheet layout panel by panel, the certification block and, on request, the notes.
// Every page after the cover carries a running header with the page number.
//
// Positions are twips from the top left of the printable area; a print position (x, y) puts the
// next text at x + 400 (the left offset) with its top at y, while lines, boxes and pictures use
// plain page coordinates. Amounts use "." between thousands and "," before decimals.
//
// Failures: a refused session shows "Impossibile inizializzare il processo di conversione in
// PDF." and a refused file "Impossibile creare il documento PDF." (title "ATTENZIONE!!!"); no file
// is made. Any other error while drawing (a picture missing, a record the sheet does not hold)
// reaches the caller; the document is then dropped (no half-written file) and the session closed.
class cIsaPrinter {
public:
    void PrintScheda(cSchedaISA& schedaisa, const std::string& PDFOutputFileName, bool StampaNote);

    // The body, open to the tests of the layout walk.
    void StampaPannello(PannelloIsa& pannello);
    void StampaCampo(CampoIsa& f, Record* record);

    // Screen twips per pixel of the layout rectangles (96 dots per inch).
    static constexpr float tx = 15;
    static constexpr float ty = 15;

    float RigaCorrente() const { return m_RigaCorrente; }

private:
    void PosizionaCursore(float x, float y);
    void Testo(float x, float y, const std::string& testo);
    // Where a text drawn at x in the current font ends, a blank further on.
    float Dopo(float x, const std::string& testo) const;
    void StampaEtichettaValore(float x, float y, const std::string& etichetta, const std::string& valore);
    void StampaTestoACapo(const std::string& testo, float y, float x);
    void StampaCopertina();
    void StampaIntestazionePagina();
    void StampaDatiAnagrafici();
    void StampaAsseverazione();
    void StampaNote();
    void NuovaPagina();
    void Carattere(double punti, bool grassetto);
    void RegolaDidascalia(CampoIsa& f, float y);
    void RegolaImporto(CampoIsa& f, Record& record, float y, float r);

    cSchedaISA* m_Scheda = nullptr;
    StampantePdf* m_P = &Printer();
    float m_RigaCorrente = 0;
    CampoIsa* m_CampoPrecedente = nullptr;
    float m_SottoTitolo = 0;  // below the rule of the title drawn last, until a row is placed
    float m_OffsetSinistro = 400;
    std::string m_CartellaImmagini;
    std::string m_CodiceFiscale;
    std::string m_Nominativo;
    std::string m_CodiceIsa;
    std::string m_CodiceAttivita;
    std::string m_DescrizioneAttivita;
};

// The number patterns of the print ("##,##", "##,##.00", "##,#0.##", ...): "#" a digit shown
// only when significant, "0" a digit always shown, "," groups of three (".") and "." the
// decimal separator (","); rounded half away from zero, negatives with a leading "-".
std::string FormatoStampa(double valore, const std::string& modello);

// The sheet printer the sheet's PrintScheda uses.
class StampanteSchedaPdf : public StampanteScheda {
public:
    bool PrintScheda(cSchedaISA& scheda, const std::string& PDFOutputFileName, bool StampaNote) override;
};
