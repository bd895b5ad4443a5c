#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The suite's PDF print service (kelpdfsrv32) and the printer object it turns into PDF files.
//
// A caller opens a session, points the printer at a PDF path, draws its pages on the printer
// object, ends the document and closes the session; the file is complete when the session is
// closed (in fact once EndDoc has returned). The printer is the process's one drawing surface,
// an A4 portrait page written by Qt's PDF writer, measured in twips (1440 to the inch) from the
// top left of the printable area; font sizes are in points.
//
// Service results, as the suite's service gave them: non-zero done, 0 refused.
//   KelSrvOpenSession     accepted while a session is already open (the earlier one goes on).
//   KelSrvSetPdfPrinting  0 when no session is open or the file cannot be created, with the reason
//                         in the 256-byte message buffer; a document not ended is dropped first.
//   KelSrvCloseSession    accepted with no session open; a document that was started and not
//                         ended is dropped (no file), so a print that failed half way leaves no
//                         half-written PDF at the path.
// A file is written beside its path and moved there whole by EndDoc: an earlier file of that
// name stays until then.
//
// Texts given to the printer are the system's single-byte CP1252. Drawing while no PDF path is
// set raises Errore 482 ("Errore della stampante"); a picture that cannot be read raises Errore
// 481 ("Immagine non valida") and draws nothing.
//
// Fonts: the printer's default face is DejaVu Sans; the faces the callers name are matched by
// kind (names with "Courier" or "Mono" DejaVu Sans Mono, "Times" or "Serif" DejaVu Serif, any
// other DejaVu Sans).
namespace kelpdfsrv32 {

std::int16_t KelSrvOpenSession();
// `percorso` is the full path of the PDF (left as given); `riservato` is always 0; `messaggio`
// receives the service's message (the callers pass 256 NUL characters).
std::int16_t KelSrvSetPdfPrinting(std::string& percorso, std::int32_t riservato, std::string& messaggio);
void KelSrvCloseSession();

// For tests: refusals to script and what the service saw.
struct StatoServizio {
    bool rifiutaApertura = false;      // KelSrvOpenSession answers 0
    bool rifiutaImpostazione = false;  // KelSrvSetPdfPrinting answers 0
    bool sessioneAperta = false;
    int aperture = 0;  // calls of KelSrvOpenSession that were accepted
    int chiusure = 0;  // calls of KelSrvCloseSession
    std::string ultimoPercorso;  // the path of the last accepted KelSrvSetPdfPrinting
};
StatoServizio& Stato();
// Back to a fresh service (no session, no refusals, counters at 0); a pending document is dropped.
void AzzeraStato();

}  // namespace kelpdfsrv32

// One text the printer printed, as a test reads it back.
struct VoceStampata {
    std::string testo;  // CP1252
    double x = 0, y = 0;  // twips, top left of the text
    double punti = 0;
    bool grassetto = false;
    std::uint32_t colore = 0;  // 0xRRGGBB
    int pagina = 1;
};

// The platform's printer object, as the system draws on it.
class StampantePdf {
public:
    static constexpr int vbTwips = 1;

    // Only twips are kept; other modes raise Errore 380.
    void ScaleMode(int modo);
    // Size of the printable area, twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    void FontName(const std::string& nome);
    std::string FontName() const { return nomeFont_; }
    void FontSize(double punti);
    double FontSize() const { return punti_; }
    void FontBold(bool b) { grassetto_ = b; }
    bool FontBold() const { return grassetto_; }
    // Colour of texts, lines and points: 0xRRGGBB (the callers' RGB(r, g, b) as red, green, blue).
    void ForeColor(std::uint32_t rgb) { colore_ = rgb; }
    std::uint32_t ForeColor() const { return colore_; }
    static std::uint32_t RGB(int r, int g, int b) {
        return (static_cast<std::uint32_t>(r & 255) << 16) | (static_cast<std::uint32_t>(g & 255) << 8) |
               static_cast<std::uint32_t>(b & 255);
    }

    double CurrentX = 0;
    double CurrentY = 0;

    // Width and height of a text in the current font, twips (a height of one line for "").
    double TextWidth(const std::string& testo) const;
    double TextHeight(const std::string& testo) const;
    // Prints at (CurrentX, CurrentY) with the text's top there; then CurrentX is 0 and CurrentY
    // one line lower.
    void Print(const std::string& testo);
    // One point of the colour; the current position moves there.
    void PSet(double x, double y, std::uint32_t colore);
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colore);
    // A rectangle between two corners, outlined or filled with the colour.
    void Box(double x1, double y1, double x2, double y2, std::uint32_t colore, bool riempito);
    // A picture file stretched to the rectangle.
    void PaintPicture(const std::string& file, double x, double y, double larghezza, double altezza);
    // The picture's own size in hundredths of a millimetre (the picture object's Width and
    // Height); raises Errore 481 when it cannot be read.
    static std::pair<double, double> DimensioniImmagine(const std::string& file);

    // Ends the page; the next drawing goes on a new one.
    void NewPage();
    // Ends the document and writes the file; nothing when nothing was drawn.
    void EndDoc();
    // Drops the document being drawn: no file.
    void KillDoc();
    // Number of the page being drawn, from 1.
    int Page() const { return pagina_; }
    bool DocumentoAperto() const;

    // The texts printed since the document began (kept until the next one begins).
    const std::vector<VoceStampata>& Registro() const { return registro_; }

    // Internal to the service: the file the next document goes to ("" none).
    void Destinazione(const std::string& percorso);
    const std::string& Destinazione() const { return destinazione_; }

    StampantePdf();
    ~StampantePdf();

private:
    struct Documento;
    Documento& Apri();
    void Chiudi(bool salva);

    std::string nomeFont_ = "DejaVu Sans";
    double punti_ = 8;
    bool grassetto_ = false;
    std::uint32_t colore_ = 0;
    int pagina_ = 1;
    std::string destinazione_;
    std::unique_ptr<Documento> doc_;
    std::vector<VoceStampata> registro_;
};

// The printer object of the process.
StampantePdf& Printer();
