// ScriviCampo: one value of a telematic file into the record field that its map line targets,
// converted by the field's type and by the markers of the line ("@", "<", "+", boxes, constants).
#include "base/cp1252.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/rapporto.h"
#include "import/routine_importazione.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"

namespace importazione {

namespace {

const std::string kTitolo = "FrmProgress::ScriviCampo";

// Last entries of a constant line that name what the target receives.
constexpr const char* kCodiceDitta = "CODICEDITTA";
constexpr const char* kCodiceFiscale = "CODICEFISCALE";
constexpr const char* kCodiceEstinto = "CODICEESTINTO";
constexpr const char* kDefinitivo = "DEFINITIVO";
constexpr const char* kNessunaDestinazione = "-1";
// The value's form of a line whose text field holds a date: day, month and year in eight digits.
constexpr const char* kFormatoData = "DT";
constexpr size_t CifreData = 8;

const std::string kDataNonValida = "Data non valida";
const std::string kConControllo = "Caratteri di controllo non ammessi in un testo";

// A continuation value ("+" then text) carries characters 2 to 16.
constexpr long InizioSeguito = 2;
constexpr long LunghezzaSeguito = 15;

bool Numerico(int tipo) { return tipo == TipoIntero || tipo == TipoLungo || tipo == TipoImporto || tipo == 7; }

// The target entry k (from 1); Errore 9 for an entry the line does not have.
const std::string& Voce(const DescrittoreCampo& c, long k) {
    if (k < 1 || k >= static_cast<long>(c.Macro().size()))
        throw Errore(ErrIndice, "La riga della mappa non ha la destinazione " + std::to_string(k));
    return c.Macro()[static_cast<size_t>(k)];
}

// The deceased subject's tax code of the current group; Errore 9 outside the list.
std::string& EstintoCorrente() {
    auto& codici = Importazione().CodiciEstinto;
    const long n = Telematico().NumeroGruppo();
    if (n < 0 || n >= static_cast<long>(codici.size()))
        throw Errore(ErrIndice, "Nessun codice fiscale per il gruppo " + std::to_string(n));
    return codici[static_cast<size_t>(n)];
}

std::string Seguito(const std::string& valore) { return Trim(Mid(valore, InizioSeguito, LunghezzaSeguito)); }

// A date of the file: day, month and year in eight characters; refused when it is no date.
std::string DataDelFile(const std::string& valore) {
    const std::string t = Trim(valore);
    const auto data = DataDa(Mid(t, 1, 2), Mid(t, 3, 2), Mid(t, 5, 4));
    if (!data || t.size() != CifreData) throw ValoreRifiutato(t, kDataNonValida);
    return *data;
}

class Scrittura {
public:
    Scrittura(const std::string& codice, const std::string& valore)
        : c_(ModContr::Stato().CampoCorrente), a_(ModContr::Stato().ArchivioCorrente), codice_(codice), valore_(valore) {}

    void Esegui();
    // The target known when the failure came: ";" and its name, or nothing.
    std::string Nota() const { return nota_.empty() ? "" : ";" + nota_; }
    // The record field the value was going to.
    const std::string& Destinazione() const { return destinazione_; }

private:
    // 2. A kind-4 or kind-2 archive moves the target to the first empty one; False: dropped.
    bool ScegliDestinazione(Record& rec);
    void Costante(Record& rec, int k);
    void Combinati(Record& rec, int k, bool seguito);
    void PerTipo(::Field& f, bool seguito);

    const DescrittoreCampo& c_;
    DescrittoreArchivio& a_;
    const std::string& codice_;
    const std::string& valore_;
    std::string nota_;
    std::string destinazione_;
};

void Scrittura::Esegui() {
    auto& r = Importazione();
    if (!a_.Record) throw Errore(ErrOggetto, "Record dell'archivio non impostato");
    Record& rec = *a_.Record;
    const int n = c_.NumeroMacro();
    if (n < r.MacroCorrente) r.MacroCorrente = n;
    const std::string_view rigaColonna = VistaMezzo(codice_, c_.InizioRiga, c_.LunghezzaColonna + 3);
    const bool costante = !rigaColonna.empty() && rigaColonna.find_first_not_of('O') == std::string_view::npos;
    const bool seguito = valore_.find('+') != std::string::npos;
    // 2. - 3. The destination of the value, or the constant the map gives.
    if (!seguito && !costante && !ScegliDestinazione(rec)) return;
    const int k = r.MacroCorrente;
    if (Voce(c_, k) == kNessunaDestinazione) return;
    if (costante) return Costante(rec, k);
    destinazione_ = Voce(c_, k);
    ::Field& f = CampoRecord(rec, destinazione_);
    // No text field of the archives holds a control character: the value is refused.
    if (f.Tipo() == TipoTesto && ConCaratteriDiControllo(valore_)) throw ValoreRifiutato(Trim(valore_), kConControllo);
    // File value 1: a box takes the marked-box letter for "1", the value itself otherwise.
    if (n >= 3 && Voce(c_, n - 1).size() == 1 && f.Cifre() == 1) {
        const std::string_view t = VistaTrim(valore_);
        ScriviTesto(f, t == "1" ? std::string_view(Voce(c_, n - 1)) : t);
        return;
    }
    // File value 2: spread over every target.
    if (c_.ElencoCodici().find('@') != std::string::npos && n > 1) return Combinati(rec, k, seguito);
    // File value 3.
    PerTipo(f, seguito);
}

bool Scrittura::ScegliDestinazione(Record& rec) {
    auto& r = Importazione();
    const bool dalPrimo = a_.TipoArchivio == ArchivioMultiNegativo;
    if (!dalPrimo && a_.TipoArchivio != ArchivioManBlocco) return true;
    const int n = c_.NumeroMacro();
    for (int k = dalPrimo ? 1 : std::max(1, r.MacroCorrente); k <= n; ++k) {
        const std::string& m = Voce(c_, k);
        if (!dalPrimo) nota_ = m;
        if (m != kNessunaDestinazione && m.size() > 1 && CampoRecord(rec, m).IsEmpty()) {
            r.MacroCorrente = k;
            nota_.clear();
            return true;
        }
    }
    nota_.clear();
    return false;
}

void Scrittura::Costante(Record& rec, int k) {
    const int n = c_.NumeroMacro();
    if (n < 2) return;
    nota_ = Voce(c_, k);
    const std::string& ultima = Voce(c_, n);
    ::Field& f = CampoRecord(rec, nota_);
    Record& anagrafico = DichiarazioneCorrente().RecordAnagrafico();
    if (ultima == kCodiceDitta) return ScriviValore(f, anagrafico.Field("AUCODNO").Value());
    if (ultima == kCodiceFiscale) return ScriviValore(f, anagrafico.Field("AUCODFI").Value());
    if (ultima == kCodiceEstinto) return ScriviTesto(f, EstintoCorrente());
    if (ultima == kDefinitivo) return ScriviTesto(f, Importazione().Definitivo ? "S" : "N");
    const int tipo = CampoRecord(rec, Voce(c_, 1)).Tipo();
    if (tipo == TipoTesto) {
        ScriviTesto(f, ultima);
    } else if (Numerico(tipo)) {
        ScriviNumero(f, TestoNumero(ultima, false));
    } else if (tipo == TipoData) {
        const auto data = DataDiSistema(ultima);
        if (!data) throw Errore(ErrTipo, "Data non valida: " + suite::Cp1252ToUtf8(ultima));
        ScriviData(f, *data);
    }
}

void Scrittura::Combinati(Record& rec, int k, bool seguito) {
    const int n = c_.NumeroMacro();
    // Values are spread only from the first target.
    if (k != 1) return;
    const int tipo = CampoRecord(rec, Voce(c_, 1)).Tipo();
    const size_t minore = valore_.find('<');
    if (minore != std::string::npos && minore > 0) {
        // Parts split at "<", one per target.
        const auto parti = Dividi(valore_, '<');
        for (int i = 1; i <= n; ++i) {
            ::Field& fi = CampoRecord(rec, Voce(c_, i));
            const std::string& parte = Parte(parti, i - 1);
            if (tipo == TipoTesto) ScriviTesto(fi, i == 1 && seguito ? fi.Value().Testo() + parti[0] : parte);
            else if (tipo == TipoIntero || tipo == TipoLungo) ScriviNumero(fi, TestoNumero(parte, false));
        }
        return;
    }
    if (seguito) {
        // A continuation joins the last target that holds something (or the first).
        for (int i = n; i >= 1; --i) {
            ::Field& fi = CampoRecord(rec, Voce(c_, i));
            if (!fi.IsEmpty() || i == 1) {
                ScriviTesto(fi, fi.Value().Testo() + Seguito(valore_));
                return;
            }
        }
        return;
    }
    // Cut by position: each target takes as many characters as its field has digits.
    const std::string ridotto = Trim(valore_);
    long s = 1;
    for (int i = 1; i <= n; ++i) {
        ::Field& fi = CampoRecord(rec, Voce(c_, i));
        const long w = fi.Cifre();
        if (tipo == TipoTesto) ScriviTesto(fi, Mid(valore_, s, w));
        else if (tipo == TipoIntero || tipo == TipoLungo) ScriviNumero(fi, TestoNumero(Mid(ridotto, s, w), false));
        s += w;
    }
}

void Scrittura::PerTipo(::Field& f, bool seguito) {
    const int tipo = f.Tipo();
    if (tipo == TipoTesto) {
        // A date held as text is a date all the same: stored as the file gives it, once it is one.
        if (c_.Formato == kFormatoData && !seguito && !VistaTrim(valore_).empty()) DataDelFile(valore_);
        // A text longer than its field is stored cut, and the report says so (naming the line's
        // code and the field).
        if (seguito) ScriviTestoDelFile(f, f.Value().Testo() + Seguito(valore_), codice_, destinazione_, kTitolo);
        else ScriviTestoDelFile(f, VistaTrim(valore_), codice_, destinazione_, kTitolo);
        if (Voce(c_, c_.NumeroMacro()) == kCodiceEstinto) EstintoCorrente() = Trim(valore_);
    } else if (tipo == TipoImporto) {
        // A plain amount's bytes made directly; any other goes through the record layer's store,
        // and one the field cannot hold leaves it empty with a line of the report.
        if (!ScriviImportoSemplice(f, valore_)) ScriviNumeroDelFile(f, TestoNumero(valore_, true), Trim(valore_));
    } else if (Numerico(tipo)) {
        ScriviNumeroDelFile(f, TestoNumero(valore_, true), Trim(valore_));
    } else if (tipo == TipoData) {
        ScriviData(f, DataDelFile(valore_));
    }
}

}  // namespace

void ScriviCampo(const std::string& codice, const std::string& valore) {
    Scrittura scrittura(codice, valore);
    try {
        scrittura.Esegui();
    } catch (const ValoreRifiutato& e) {
        // A line of the report: the field keeps what it held and the other values are written.
        Segnala(kTitolo, RigaRapporto{.dichiarazione = CodiceDichiarazioneCorrente(),
                                      .campo = codice + " (" + scrittura.Destinazione() + ")",
                                      .valore = e.Valore(),
                                      .motivo = e.Motivo()});
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitolo, "Campo: " + codice + scrittura.Nota());
    }
}

}  // namespace importazione
