// The extension records of a group: an archive line that follows another one names an archive
// whose record, under the same key, carries more of the quadro's data. LeggiExtender builds that
// key over a copy of the current record's buffer and reads the record.
#include <optional>

#include "import/errori.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/modcontr.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

using namespace importazione;

namespace ModContr {

namespace {

// An extinct subject's part of 17 characters or more carries the element number after its tax code.
constexpr long MinimoEstintoConElemento = 17;

// The key parts the definitions collect, each offset -1 until a definition sets it.
struct ChiaveEstensione {
    long posTipo = -1;
    std::string tipo = " ";
    long posSezione = -1;
    std::string sezione = " ";
    long posLettere = -1;
    long lenLettere = 0;
    std::string lettere = "  ";
    long posElemento = -1;
    long lenElemento = 0;
    std::optional<long> elemento;
    long posProspetto = -1;
    std::optional<long> prospetto;
    struct Altro {
        long inizio, lunghezza;
        int tipo;
        std::string valore;
    };
    std::vector<Altro> altri;
};

void Raccogli(const std::string& definizione, const SegmentoChiave& seg, ChiaveEstensione& k) {
    const auto v = ValoreDi(definizione);
    switch (RuoloEstensione(definizione)) {
        case RuoloCodiceEstinto:
            if (seg.lunghezza >= MinimoEstintoConElemento) {
                k.posElemento = seg.inizio + LarghezzaCodiceFiscale;
                k.lenElemento = seg.lunghezza - MinimoEstintoConElemento;
            }
            break;
        case RuoloNumeroElemento:
            k.posElemento = seg.inizio;
            k.lenElemento = seg.lunghezza;
            if (v) k.elemento = Intero32(v->valore);
            break;
        case RuoloNumElemProsp:
            k.posProspetto = seg.inizio;
            if (v) k.prospetto = Intero16(v->valore);
            break;
        case RuoloLetteraQuadro:
            k.posLettere = seg.inizio;
            k.lenLettere = seg.lunghezza;
            if (v) k.lettere = v->valore;
            break;
        case RuoloTipoRecordSezione:
            k.posSezione = seg.inizio;
            if (v) k.sezione = v->valore;
            break;
        case RuoloTipoRecord:
            k.posTipo = seg.inizio;
            if (v) k.tipo = v->valore;
            break;
        default:
            k.altri.push_back({seg.inizio, seg.lunghezza, seg.tipo, v ? v->valore : " "});
            break;
    }
}

// cfstore of a 2-byte or 4-byte integer; Errore 13 for a value that is not a number.
void ScriviNumero(const std::string& valore, std::string& t, long pos, long larghezza) {
    if (pos < 0 || pos + larghezza > static_cast<long>(t.size())) return;
    const int esito = larghezza == 2 ? cfstore(valore.c_str(), t.data(), static_cast<int>(pos), 2, TipoIntero, 4, 0)
                                     : cfstore(valore.c_str(), t.data(), static_cast<int>(pos), 4, TipoLungo, 8, 0);
    if (esito != 0) throw Errore(ErrTipo, "Valore di chiave non numerico: " + valore);
}

void Scrivi(const ChiaveEstensione& k, std::string& t) {
    if (k.tipo != " " && k.posTipo >= 0) Sovrascrivi(t, k.posTipo, Left(k.tipo, 1), 1);
    if (k.lettere != "  " && k.posLettere >= 0) Sovrascrivi(t, k.posLettere, k.lettere, k.lenLettere);
    if (k.sezione != " " && k.posSezione >= 0) Sovrascrivi(t, k.posSezione, Left(k.sezione, 1), 1);
    if (k.posElemento >= 0 && k.elemento) {
        if (k.lenElemento == 2 || k.lenElemento == 4) {
            ScriviNumero(std::to_string(*k.elemento), t, k.posElemento, k.lenElemento);
        } else {
            auto cifre = CifreElemento(*k.elemento, k.lenElemento);
            if (!cifre)
                throw Errore(ErrOverflow, "Il numero di elemento " + std::to_string(*k.elemento) + " non entra in " +
                                              std::to_string(k.lenElemento) + " caratteri");
            Sovrascrivi(t, k.posElemento, *cifre, k.lenElemento);
        }
    }
    if (k.posProspetto >= 0 && k.prospetto) ScriviNumero(std::to_string(*k.prospetto), t, k.posProspetto, 2);
    for (const auto& a : k.altri) {
        if (a.valore == " ") continue;
        if (a.tipo == TipoIntero) ScriviNumero(a.valore, t, a.inizio, 2);
        else if (a.tipo == TipoLungo) ScriviNumero(a.valore, t, a.inizio, 4);
        else if (a.tipo == TipoTesto) Sovrascrivi(t, a.inizio, a.valore, a.lunghezza);
    }
}

}  // namespace

std::string LeggiExtender(const std::string& buffer, const cGruppo& gruppo) {
    std::string primo;
    try {
        // 1. The names: only the first archive is read.
        const auto voci = Dividi(gruppo.RigaLst, ';');
        const std::string nome = Dividi(Mid(voci[0], InizioNomeArchivio), '|')[0];
        if (nome.empty()) throw Errore(ErrIndice, "La riga non indica l'archivio");
        primo = ContestoApp().PathDati() + nome;
        PercorsoArchivio(nome);
        // 2. - 3. The first archive opened for reading; a failure raises its error.
        FileIsam file;
        if (!file.Open(primo, 1, 1)) {
            const int e = file.Errore() ? file.Errore() : isam::NonAperto;
            throw Errore(e, isam::DescrizioneErrore(e));
        }
        const long indice = Val16(Parte(voci, 1));
        const long n = Val16(Parte(voci, 2));
        ChiaveEstensione k;
        for (long i = 1; i <= n; ++i) {
            const std::string& definizione = Parte(voci, i + 2);
            // "-1" marks a part without a role, as in every archive line.
            if (definizione == "-1") continue;
            const SegmentoChiave seg = file.Segmento(static_cast<int>(indice), static_cast<int>(i - 1));
            if (seg.inizio < 0)
                throw Errore(ErrIndice, "La chiave " + std::to_string(indice) + " non ha la parte " + std::to_string(i));
            Raccogli(definizione, seg, k);
        }
        // 4. - 6. The key over a copy of the buffer, then the keyed read.
        if (!file.SetKey(static_cast<int>(indice)))
            throw Errore(get_iserrno(), "Chiave " + std::to_string(indice) + " assente nell'archivio");
        const long lunghezza = file.LunghezzaRecord();
        std::string t = buffer;
        if (static_cast<long>(t.size()) < lunghezza) t.resize(static_cast<size_t>(lunghezza), ' ');
        Scrivi(k, t);
        Record record;
        record.Attach(file);
        record.setBuffer(t);
        const int stato = record.Leggi(false);
        if (stato == 1) return "";
        if (stato != 0) throw Errore(record.Iserrno(), isam::DescrizioneErrore(record.Iserrno()));
        return record.buffer().substr(0, static_cast<size_t>(lunghezza));
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "FrmControlli::LeggiExtender", "Archivio: " + primo);
        return "";
    }
}

}  // namespace ModContr
