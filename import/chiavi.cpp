// Record keys and element numbers: the key roles of an archive line written into a record, the
// element number in its three encodings, and the progressive numbering of a group's elements.
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <string_view>

#include "base/cp1252.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/rapporto.h"
#include "import/routine_importazione.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "services/messaggi.h"

namespace importazione {

namespace {

constexpr int LeggiNumero = 0;
constexpr int ModoScrivi = 1;

// The accounting year of a key: a 2-byte integer.
constexpr long LarghezzaAnno = 2;
// A progressive read back is read from its first 10 characters.
constexpr long CifreProgressivo = 10;
// Regime of a return with several VAT activities: their section letters tell the elements apart.
constexpr const char* kRegimeMultiattivita = "Q";

const std::string kTitoloChiave = "FrmProgress::InizializzaChiave";
const std::string kTitoloNumero = "frmProgress::LeggiScriviNumeroElemento";
const std::string kTitoloProgressivo = "FrmProgress::StartImportazione";
const std::string kTitoloRitorna = "FrmProgress::RitornaProgressivo";

// Which key part numbers the elements of a group: a part with no fixed value, or one whose fixed
// value was joined with "\".
enum class Progressivo { Prospetto, Elemento, Nessuno };

Progressivo CampoProgressivo(const DescrittoreArchivio& d) {
    if (d.PosNumElemProsp != -1 && (d.ValNumElemProsp == -1 || d.ModoNumElemProsp == ModoEquivale))
        return Progressivo::Prospetto;
    if (d.PosNumeroElemento != -1 && (d.ValNumeroElemento == -1 || d.ModoNumeroElemento == ModoEquivale))
        return Progressivo::Elemento;
    return Progressivo::Nessuno;
}

bool Intera(long larghezza) { return larghezza == LarghezzaIntero || larghezza == LarghezzaLungo; }

// A further key part: text over its width, 2- and 4-byte integers (one blank stores 0).
void ScriviAltraChiave(std::string& b, const DescrittoreArchivio& d, size_t i) {
    const long pos = d.PosAltreChiavi[i];
    const std::string& valore = d.ValAltreChiavi[i];
    switch (d.TipoAltreChiavi[i]) {
        case TipoTesto: SovrascriviLargo(b, pos, valore, d.LenAltreChiavi[i]); break;
        case TipoIntero: ScriviNumeroChiave(b, pos, LarghezzaIntero, valore == " " ? "0" : valore); break;
        case TipoLungo: ScriviNumeroChiave(b, pos, LarghezzaLungo, valore == " " ? "0" : valore); break;
        default: break;
    }
}

// The key parts written into the record's text. False when an element number is refused (said
// by LeggiScriviNumeroElemento): the record then keeps what it held.
bool ScriviChiave(std::string& b, const DescrittoreArchivio& d) {
    DichiarazioneTelematica& dich = DichiarazioneCorrente();
    Record& anagrafico = dich.RecordAnagrafico();
    // 1. - 5. The fixed parts of the key: VAT regime, record type, year.
    if (d.PosRegimeIva != -1) SovrascriviLargo(b, d.PosRegimeIva, dich.Regime(), 1);
    if (d.PosTipoRecord != -1) SovrascriviLargo(b, d.PosTipoRecord, d.ValTipoRecord, 1);
    if (d.PosAnnoContabile != -1)
        ScriviNumeroChiave(b, d.PosAnnoContabile, LarghezzaAnno, std::to_string(Telematico().Anno()));
    if (d.PosLetteraQuadro != -1) SovrascriviLargo(b, d.PosLetteraQuadro, d.ValLetteraQuadro, d.LenLetteraQuadro);
    if (d.PosTipoRecordSezione != -1) SovrascriviLargo(b, d.PosTipoRecordSezione, d.ValTipoRecordSezione, 1);
    // 6. - 8. The declarant, as its header record stores it, read where it lies.
    if (d.PosCodiceDitta != -1) Sovrascrivi(b, d.PosCodiceDitta, Grezzo(anagrafico.Field("AUCODNO")), 2);
    if (d.PosCodiceFiscale != -1)
        SovrascriviLargo(b, d.PosCodiceFiscale, Grezzo(anagrafico.Field("AUCODFI")), LarghezzaCodiceFiscale);
    if (d.PosCodiceEstinto != -1) SovrascriviLargo(b, d.PosCodiceEstinto, {}, LarghezzaCodiceFiscale);
    // 9. - 10. The element numbers.
    if (d.PosNumeroElemento != -1) {
        std::string v = d.ValNumeroElemento == -1 ? "0" : std::to_string(d.ValNumeroElemento);
        if (!LeggiScriviNumeroElemento(ModoScrivi, d.LenNumeroElemento, d.PosNumeroElemento, v, b)) return false;
    }
    if (d.PosNumElemProsp != -1) {
        std::string v = d.ValNumElemProsp == -1 ? "0" : std::to_string(d.ValNumElemProsp);
        if (!LeggiScriviNumeroElemento(ModoScrivi, d.LenNumElemProsp, d.PosNumElemProsp, v, b)) return false;
    }
    for (int i = 1; i <= d.NumeroAltreChiavi; ++i) ScriviAltraChiave(b, d, static_cast<size_t>(i));
    return true;
}

}  // namespace

std::pair<size_t, size_t> TrattoChiave(const DescrittoreArchivio& d, size_t dimensione) {
    long da = std::numeric_limits<long>::max();
    long a = 0;
    const auto parte = [&](long pos, long larghezza) {
        if (pos < 0 || larghezza <= 0) return;
        da = std::min(da, pos);
        a = std::max(a, pos + larghezza);
    };
    parte(d.PosRegimeIva, 1);
    parte(d.PosTipoRecord, 1);
    parte(d.PosAnnoContabile, LarghezzaAnno);
    parte(d.PosLetteraQuadro, d.LenLetteraQuadro);
    parte(d.PosTipoRecordSezione, 1);
    parte(d.PosCodiceDitta, 2);
    parte(d.PosCodiceFiscale, LarghezzaCodiceFiscale);
    parte(d.PosCodiceEstinto, LarghezzaCodiceFiscale);
    parte(d.PosNumeroElemento, d.LenNumeroElemento);
    parte(d.PosNumElemProsp, d.LenNumElemProsp);
    const auto altre = static_cast<size_t>(std::max(0, static_cast<int>(d.NumeroAltreChiavi)));
    if (altre > 0 && (d.TipoAltreChiavi.size() <= altre || d.PosAltreChiavi.size() <= altre || d.LenAltreChiavi.size() <= altre))
        return {0, dimensione};
    for (size_t i = 1; i <= altre; ++i) {
        const int tipo = d.TipoAltreChiavi[i];
        parte(d.PosAltreChiavi[i], tipo == TipoIntero ? LarghezzaIntero : tipo == TipoLungo ? LarghezzaLungo : d.LenAltreChiavi[i]);
    }
    if (da >= a) return {0, 0};
    return {static_cast<size_t>(da), static_cast<size_t>(a)};
}

void InizializzaChiave(DescrittoreArchivio& archivio) {
    auto& d = archivio;
    try {
        if (!d.Record) throw Errore(ErrOggetto, "Record dell'archivio non impostato");
        const auto [da, a] = TrattoChiave(d, d.Record->buffer().size());
        d.Record->ScriviInPosto(da, a, [&d](std::string& b) { return ScriviChiave(b, d); });
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloChiave, "Archivio: " + PrimoArchivio(d));
    }
}

bool LeggiScriviNumeroElemento(int nModo, int nLunghezza, int nPosizione, std::string& sValore, std::string& sBuffer) {
    try {
        if (nModo == LeggiNumero) sValore = LeggiNumeroChiave(sBuffer, nPosizione, nLunghezza);
        else if (nModo == ModoScrivi) ScriviNumeroChiave(sBuffer, nPosizione, nLunghezza, sValore);
        return true;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloNumero);
        return false;
    }
}

void ImpostaProgressivo(const std::string& sQuadro, const std::string& sSezione) {
    auto& r = Importazione();
    auto& d = ModContr::Stato().ArchivioCorrente;
    try {
        if (!d.Record) throw Errore(ErrOggetto, "Record dell'archivio non impostato");
        ++r.Progressivo;
        const std::string numero = std::to_string(r.Progressivo);
        // Where the number goes (position, width), if anywhere.
        std::optional<std::pair<long, long>> campo;
        switch (CampoProgressivo(d)) {
            // 2. A prospect progressive of another width is never numbered.
            case Progressivo::Prospetto:
                if (Intera(d.LenNumElemProsp)) campo.emplace(d.PosNumElemProsp, d.LenNumElemProsp);
                break;
            case Progressivo::Elemento: campo.emplace(d.PosNumeroElemento, d.LenNumeroElemento); break;
            // 4. The elements share the key InizializzaChiave gave them.
            case Progressivo::Nessuno:
                if (!(DichiarazioneCorrente().Regime() == kRegimeMultiattivita && r.ListaIva))
                    suite::MostraMessaggio("Per il Quadro " + suite::Cp1252ToUtf8(sQuadro) + " sezione " +
                                               suite::Cp1252ToUtf8(sSezione) +
                                               " non è stato specificato il campo contenente il progressivo",
                                           suite::Pulsanti::OK, suite::Icona::Critico, "ATTENZIONE!!");
                break;
        }
        // A refused number writes nothing (ScriviNumeroChiave keeps the text as it was): nothing
        // to put back. Without a number the record still takes its text as it stands.
        d.Record->ScriviInPosto(0, 0, [&campo, &numero](std::string& b) {
            if (campo) ScriviNumeroChiave(b, campo->first, campo->second, numero);
            return true;
        });
    } catch (const Errore& e) {
        // More elements than the field numbers: the declaration cannot be stored whole. Refused
        // once, whole, instead of once for every element past the last number.
        if (e.Numero() == ErrOverflow)
            throw DichiarazioneRifiutata(RigaRapporto{
                .dichiarazione = CodiceDichiarazioneCorrente(),
                .campo = "Quadro " + sQuadro,
                .valore = std::to_string(r.Progressivo),
                .motivo = e.Descrizione() + ": la dichiarazione ha più elementi di quanti l'archivio ne numeri e non è "
                                            "stata importata"});
        fnSegnalaErrore(e, StileCritico, kTitoloProgressivo);
    }
}

long RitornaProgressivo(const std::string& sBuffer) {
    const auto& d = ModContr::Stato().ArchivioCorrente;
    try {
        std::string t;
        switch (CampoProgressivo(d)) {
            case Progressivo::Prospetto:
                if (!Intera(d.LenNumElemProsp)) return 0;
                t = LeggiNumeroChiave(sBuffer, d.PosNumElemProsp, d.LenNumElemProsp);
                break;
            case Progressivo::Elemento: t = LeggiNumeroChiave(sBuffer, d.PosNumeroElemento, d.LenNumeroElemento); break;
            case Progressivo::Nessuno: return 0;
        }
        return ArrotondaPari(Val(Left(t, CifreProgressivo)));
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, kTitoloRitorna);
        return 0;
    }
}

}  // namespace importazione
