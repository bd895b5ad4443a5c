/*
 * Most functions here work the same way: a work record with events off is set on an archive
 * handle, takes a key of declarant and section with module 0, and is positioned by Requery, after
 * which the walk steps on until the key leaves that section. A section-I element instead travels
 * as one long buffer, whose two linked blocks are filled by the read mode of sbRecordCollegatiRU
 * and stored by its write mode; the keys of those blocks must be in the buffer before a write. The
 * shared state is nAnnoRiferimentoRU, the tax-code table and the F24 provider oUtilizziF24,
 * without which the two F24 functions do nothing.
 */
#include "panels/credits/lookup_ru.h"

#include <charconv>

#include "base/cp1252.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "records/stati.h"

namespace {

// Strips blanks at both ends, no other whitespace; an all-blank text becomes empty.
std::string Rifilato(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return std::string(s);
}

// A field by name, or nullptr when the layout lacks it.
Field* Campo(Record& r, std::string_view nome) { return r.Fields().Trova(nome); }

std::string Testo(Record& r, std::string_view nome) {
    // A field the layout lacks reads as empty text, so the key comparisons below need no null
    // checks.
    Field* f = Campo(r, nome);
    return f ? f->Testo() : std::string();
}

template <typename T>
void Imposta(Record& r, std::string_view nome, const T& v) {
    // A missing field is passed over silently, which lets one caller serve layouts with different
    // fields; the result of SetValue is dropped.
    if (Field* f = Campo(r, nome)) f->SetValue(v);
}

// Copies a field's stored bytes (keys are copied as they stand).
void Copia(Record& r, std::string_view da, std::string_view a) {
    Field* f = Campo(r, da);
    Field* t = Campo(r, a);
    if (f && t) t->SetRawValue(f->RawValue());
}
// The same field from one record to another.
void Copia(Record& da, Record& a, std::string_view nome) {
    Field* f = Campo(da, nome);
    Field* t = Campo(a, nome);
    if (f && t) t->SetRawValue(f->RawValue());
}

// Parses the leading digits: "12AB" gives 12. Empty text, a leading blank or an overflowing number
// gives 0, which fnVerificaTributoCotribu treats as no entry.
int ComeIntero(const std::string& s) {
    int n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    (void)p;
    return ec == std::errc() ? n : 0;
}

// Returns exactly n bytes, padded with blanks, so that the blocks of an element keep their offsets
// when the buffer is short. For a 3000-byte buffer, Parte(b, 2048, 2048) gives 952 bytes of data
// and 1096 blanks.
std::string Parte(const std::string& s, size_t da, size_t n) {
    std::string r = da < s.size() ? s.substr(da, n) : std::string();
    if (r.size() < n) r.append(n - r.size(), ' ');
    return r;
}

}  // namespace

std::string fnDescrittoreRU(long nModello) {
    switch (nModello) {
        case 0: return "RD4QUARU";
        case 1: return "RD5QUARU";
        case 2:
        case 3: return "RD6QUARU";
        default: return "";
    }
}

std::string fnVistaRighe3RU(long nModello, char cSezione) {
    const char* v = cSezione == '7' ? "v1" : cSezione == '8' ? "v2" : cSezione == 'E' ? "v3" : nullptr;
    if (!v) return "";
    switch (nModello) {
        case 0: return std::string("rd4ru1") + v;
        case 1: return std::string("rd5ru3") + v;
        case 2:
        case 3: return std::string("rd6ru3") + v;
        default: return "";
    }
}

std::shared_ptr<Record> fnRecordSezioneRU(Pds& oPds, int nLayout, int nArchivio, Record& oChiave,
                                          std::string_view sSezione, std::string_view sVista) {
    auto r = oPds.Record(nLayout);
    r->fdArchivio(oPds.Handle(nArchivio));
    if (!sVista.empty()) r->SetVista(sVista);
    r->setEventi(false);
    r->Clear();
    Copia(oChiave, *r, "QQTR");
    Copia(oChiave, *r, "QQCOFI");
    Imposta(*r, "QRTRSEZ", std::string(sSezione));
    // Modules are numbered from 1, so 0 places the key before the section's first record.
    Imposta(*r, "QUNUQUA", 0);
    return r;
}

// Meant as the condition of a walk: the records of other sections and declarants may follow in the
// same archive, so both the state and the key have to be tested after each move.
bool fnInSezioneRU(Record& oRecord, Record& oChiave, std::string_view sSezione) {
    return oRecord.State() == records::StatoFatto && Testo(oRecord, "QQTR") == Testo(oChiave, "QQTR") &&
           Testo(oRecord, "QQCOFI") == Testo(oChiave, "QQCOFI") && Testo(oRecord, "QRTRSEZ") == sSezione;
}

// The text before the first bar is the marker, and entries are compared whole, without trimming.
// With "+|H3|M1", H3 passes and C4 does not; with "-|H3|M1" it is the reverse. A lone "+" accepts
// no code.
bool fnCodiceInListaRU(std::string_view sCodiceCredito, std::string_view sElencoCodici) {
    if (sElencoCodici.empty()) return true;
    size_t i = sElencoCodici.find('|');
    const std::string_view marcatore = sElencoCodici.substr(0, i);
    const bool includi = marcatore == "+";
    while (i != std::string_view::npos) {
        const size_t j = sElencoCodici.find('|', i + 1);
        const std::string_view voce = sElencoCodici.substr(i + 1, j == std::string_view::npos ? std::string_view::npos : j - i - 1);
        if (voce == sCodiceCredito) return includi;
        i = j;
    }
    return !includi;
}

Variante fnRigheSezione3RU(std::string_view sCodiceFiscale, Dichiarazione* oDichiarazione,
                           int nModo, int nModulo, double dStart, int nAnnoSelettore,
                           int nColonna, std::string_view sElencoCodici) {
    // Selectors 1 and 2 pick sections "7" and "8"; any other value is taken as a year within
    // section "E", so the replacement of 0 has to come first.
    const int selettore = nAnnoSelettore == 0 ? nAnnoRiferimentoRU : nAnnoSelettore;
    const char sezione = selettore == 1 ? '7' : selettore == 2 ? '8' : 'E';
    const long modello = fnIndiceModello(oDichiarazione);
    const std::string nome = fnDescrittoreRU(modello);
    if (nome.empty()) return Variante();
    Pds pds;
    if (!pds.Load(nome)) return Variante();
    const int h0 = pds.Handle(0);
    if (h0 < 0) {
        pds.Chiudi();
        return Variante();
    }
    // Deletions go through archive 0 and the other modes through archive 1, but archive 0 must
    // open in every mode.
    const int h = nModo == 1 ? h0 : pds.Handle(1);
    if (h < 0) {
        pds.Chiudi();
        return Variante();
    }
    double somma = dStart;
    bool esiste = false;
    const char* colonna = nColonna == 1 ? "RU3CREDRES" : nColonna == 2 ? "RU3CREDUTIL" : "RU3IMPRICEVUTO";
    const std::string cf = Rifilato(sCodiceFiscale);
    const std::string sez(1, sezione);
    {
        // The inner block lets go of the work record before pds.Chiudi() closes the set it came
        // from.
        auto r = pds.Record(LayoutRighe3RU);
        r->fdArchivio(h);
        r->SetVista(fnVistaRighe3RU(modello, sezione));
        r->setEventi(false);
        r->Clear();
        Imposta(*r, "QQTR", "A");
        Imposta(*r, "QQCOFI", std::string(sCodiceFiscale));
        Imposta(*r, "QRTRSEZ", sez);
        Imposta(*r, "QUNUQUA", 0);
        r->Requery();
        while (r->State() == records::StatoFatto) {
            if (Testo(*r, "QQTR") != "A" || Testo(*r, "QQCOFI") != cf || Testo(*r, "QRTRSEZ") != sez) break;
            // The year is not part of the key, so a row of another year is skipped and does not
            // end the walk.
            if (sezione == 'E' && r->Field("RU3ANNOECC").Intero() != selettore) {
                r->MoveNext();
                continue;
            }
            // The sum leaves out module nModulo. With dStart 100, a row of 40 in module 1 and one
            // of 60 in module 2, nModulo 2 gives 140.
            if (nModo == 0) {
                if (fnCodiceInListaRU(Testo(*r, "RU3CODCRED"), sElencoCodici) &&
                    r->Field("QUNUQUA").Intero() != nModulo)
                    somma += r->Field(colonna).Numero();
                r->MoveNext();
            } else if (nModo == 1) {
                // A row that cannot be deleted is stepped over; trying it again would loop
                // forever.
                if (r->Delete() != 0) {
                    r->MoveNext();
                    continue;
                }
                // MoveFirst shows whether the view still holds a record, but it replaces the
                // buffer. Restoring the deleted row's buffer lets Requery resume from that key, so
                // rows already passed over are not visited again.
                const std::string tenuto = r->buffer();
                r->MoveFirst();
                if (r->State() != records::StatoFatto) break;  // nothing left in the view
                r->setBuffer(tenuto);
                r->Requery();
            } else if (nModo == 2) {
                esiste = true;
                break;
            } else {
                break;
            }
        }
    }
    pds.Chiudi();
    // With no matching row the sum is dStart itself, not an empty result.
    if (nModo == 0) return Variante(somma);
    if (nModo == 2) return Variante(esiste);
    return Variante();
}

// Callers subtract the result from the year after the reference year. With reference year 2024, an
// entry marked "S" gives 2025 and any other outcome 2024.
int fnVerificaTributoCotribu(int nCodiceTributo) {
    const int h = fnHandleCotribuRU();
    if (h < 0 || nCodiceTributo <= 0) return 1;
    Record r;
    r.fdArchivio(h);
    r.setEventi(false);
    r.Fields().Add("TREC", 0, 0, 1, 1, 0);
    r.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
    r.Fields().Add("UNITCTANNOCOMP", 0, 57, 1, 1, 0);
    // The key is the first digit of the tax code followed by the whole code: 6920 is looked up as
    // "6" and 6920.
    r.Field("TREC").SetValue(std::to_string(nCodiceTributo).substr(0, 1));
    if (!r.Field("CODTRIB").SetValue(nCodiceTributo)) return 1;
    if (r.Leggi(false) != 0) return 1;
    return r.Field("UNITCTANNOCOMP").Testo() == "S" ? 0 : 1;
}

int fnProssimoModuloRU(Record& oRecord, Pds& oPds, const DescrittoreQuadro& oQuadro) {
    auto r = oPds.Record(oQuadro.LayoutPrimoRecord());
    const int h = oPds.Handle(ArchivioRicercaRU);
    if (h < 0) return 1;
    r->fdArchivio(h);
    // True only when the quadro names a view and it could be set; otherwise the count below is
    // used.
    const bool vista = !oQuadro.Vista().empty() && r->SetVista(oQuadro.Vista());
    r->setEventi(false);
    r->Clear();
    for (const char* k : {"QQTR", "QQCOFI", "QRTRSEZ"})
        if (Field* da = Campo(oRecord, k))
            if (Field* a = Campo(*r, k)) a->SetRawValue(da->RawValue());
    if (!vista) {
        // Without a view the last record of the archive is not the section's: count the
        // section's modules directly.
        const long n = cerca_last(r->buffer().c_str(), h);
        return n < 1 ? 1 : static_cast<int>(n);
    }
    r->MoveLast();
    if (r->State() != records::StatoFatto) return 1;
    // Numbers freed by deleted modules are not reused while a higher one exists: modules 1, 2 and
    // 5 give 6. This relies on the view ending at the section's highest module.
    return static_cast<int>(r->Field("QUNUQUA").Intero()) + 1;
}

bool fnCercaCodiceSezione1RU(Record& oRecord, std::string_view sCodiceCredito, Pds& oPds,
                             std::string& sBuffer, std::string_view sVista, bool bSaltaModulo) {
    const int h = oPds.Handle(ArchivioRicercaRU);
    if (h < 0) return false;
    auto r = oPds.Record(LayoutSezione1RU);
    r->fdArchivio(h);
    r->SetVista(sVista);
    r->setEventi(false);
    r->Clear();
    const std::string tr = Testo(oRecord, "QQTR");
    const std::string cf = Testo(oRecord, "QQCOFI");
    // Without a QUNUQUA field the module is 0, which no numbered element has, so nothing is
    // skipped.
    const long modulo = Campo(oRecord, "QUNUQUA") ? oRecord.Field("QUNUQUA").Intero() : 0;
    Imposta(*r, "QQTR", tr);
    Imposta(*r, "QQCOFI", cf);
    Imposta(*r, "QRTRSEZ", "1");
    Imposta(*r, "QUNUQUA", 0);
    // From the key: the first element of the declarant's section I, whatever the view does.
    r->Requery();
    while (r->State() == records::StatoFatto) {
        if (Testo(*r, "QQTR") != tr || Testo(*r, "QQCOFI") != cf || Testo(*r, "QRTRSEZ") != "1") break;
        if ((!bSaltaModulo || r->Field("QUNUQUA").Intero() != modulo) &&
            Testo(*r, "RU1CODCRED") == sCodiceCredito) {
            sBuffer = r->buffer();
            return true;
        }
        r->MoveNext();
    }
    return false;
}

void sbImpostaChiaviCollegateRU(Record& oRecord) {
    // Suffix 2 belongs to section "2", but suffix 3 belongs to section "6".
    for (const char* s : {"2", "3"}) {
        const std::string n(s);
        Copia(oRecord, "QQTR", "QQTR" + n);
        Copia(oRecord, "QQCOFI", "QQCOFI" + n);
        Copia(oRecord, "QRCODIC", "QRCODIC" + n);
        Copia(oRecord, "QUNUQUA", "QUNUQUA" + n);
        Imposta(oRecord, "QRTRSEZ" + n, n == "2" ? "2" : "6");
    }
    for (int i = 1; i <= 12; ++i) Imposta(oRecord, "RU1F24P" + std::to_string(i), "X");
}

void sbInizializzaElementoRU(Record& oRecord, const cCodiceCredito* oCodice,
                             Dichiarazione* oDichiarazione) {
    if (!oCodice) return;
    const std::string& k = oCodice->sCodiceCredito;
    const int ct = oCodice->nCodiceTributo;
    // nCodiceTributo has two uses: from 1 to 999 it is the number of use slots, above 1000 it is
    // the tax code itself. So 6 gives six slots, while 6920 gives one.
    const int slot = (ct >= 1 && ct <= 999) ? ct : 1;
    const int Y = nAnnoRiferimentoRU;
    Imposta(oRecord, "RU1CODCRED", k);
    Imposta(oRecord, "RU1DESCSEZ", suite::Utf8ToCp1252(oCodice->sDescrizioneCredito));

    // These codes have a fixed tax code, which wins over the catalogue's.
    const char* fisso = k == "L3" ? "6935" : k == "2L" ? "6936" : k == "3L" ? "6937"
                      : k == "H3" ? "6916" : k == "H8" ? "6920" : k == "C4" ? "6869" : nullptr;
    if (fisso)
        Imposta(oRecord, "RU1CODTRIBU", fisso);
    else if (ct > 1000)
        Imposta(oRecord, "RU1CODTRIBU", std::to_string(ct));

    const long modello = fnIndiceModello(oDichiarazione);
    for (int n = 1; n <= slot; ++n) {
        // The order of the tests matters: codes with a year rule of their own come before the
        // general rules on nCodiceTributo.
        int anno;
        if (k == "H9")
            anno = 2020;
        else if (k == "M1")
            anno = 2021;
        else if (k == "3L" || k == "2L" || k == "L3")
            anno = Y + 1;
        else if (k == "H3")
            anno = Y + 1 - fnVerificaTributoCotribu(6916);
        else if (k == "H8")
            anno = Y + 1 - fnVerificaTributoCotribu(6920);
        else if (k == "C4")
            anno = Y + 1 - fnVerificaTributoCotribu(6869);
        else if (ct > 1000)
            anno = Y + 1 - fnVerificaTributoCotribu(ct);
        else if (ct >= 1) {
            // Each slot has its own tax code, so the year is worked out per slot and the single
            // RU1CODTRIBU stays empty. A slot whose tax code is not numeric gets the reference
            // year.
            anno = Y + 1 - fnVerificaTributoCotribu(ComeIntero(fnCodiceTributoCredito(k, n, modello, 1)));
            Imposta(oRecord, "RU1CODTRIBU", "");
        } else {
            anno = 0;
            Imposta(oRecord, "RU1CODTRIBU", "");
        }
        const std::string s = std::to_string(n);
        if (oCodice->nAnnoInizioRateizzazione > 0) {
            const bool terzo = (k == "3L" || k == "2L") && (n == 2 || n == 5);
            // The quotas normally run over five years ending at anno: 2025 gives 2021, 2022, 2023,
            // 2024 and 2025. Year 0 leaves all five at 0.
            Imposta(oRecord, "RU1ANNO1_" + s, anno > 0 ? anno - 4 : 0);
            Imposta(oRecord, "RU1ANNO2_" + s, anno > 0 ? anno - 3 : 0);
            Imposta(oRecord, "RU1ANNO3_" + s, anno > 0 ? (terzo ? anno - 1 : anno - 2) : 0);
            Imposta(oRecord, "RU1ANNO4_" + s, anno > 0 ? anno - 1 : 0);
            Imposta(oRecord, "RU1ANNO5_" + s, anno > 0 ? anno : 0);
        } else if (n == 1) {
            // There is one RU1ANNO for the whole element, so the first slot decides it.
            Imposta(oRecord, "RU1ANNO", anno);
        }
    }
}

bool sbRecordCollegatiRU(Record& oRecord, Pds& oPds, int nModo) {
    int nErrore = 0;
    return sbRecordCollegatiRU(oRecord, oPds, nModo, nErrore);
}

bool sbRecordCollegatiRU(Record& oRecord, Pds& oPds, int nModo, int& nErrore) {
    nErrore = 0;
    Record s;
    s.setEventi(false);
    const bool lettura = nModo == 0;
    s.fdArchivio(oPds.Handle(lettura ? ArchivioCollegatiRU : ArchivioScritturaRU));
    if (lettura) {
        // The linked keys must be set before the buffer is copied below, since the reads take
        // their keys from that copy. A write sets no keys and stores the blocks as they stand.
        Copia(oRecord, "QQTR", "QQTR2");
        Copia(oRecord, "QQCOFI", "QQCOFI2");
        Imposta(oRecord, "QRTRSEZ2", "2");
        Copia(oRecord, "QUNUQUA", "QUNUQUA2");
        Copia(oRecord, "QQTR", "QQTR3");
        Copia(oRecord, "QQCOFI", "QQCOFI3");
        Imposta(oRecord, "QRTRSEZ3", "6");
        Copia(oRecord, "QUNUQUA", "QUNUQUA3");
    }
    const std::string b = oRecord.buffer();
    const std::string a = Parte(b, LunghezzaRecordRU, LunghezzaRecordRU);
    const std::string c = Parte(b, 2 * LunghezzaRecordRU, LunghezzaRecordRU);
    // The tail is taken as it is, without padding, and is at most one block long.
    const std::string coda = b.size() > 3u * LunghezzaRecordRU ? b.substr(3 * LunghezzaRecordRU, LunghezzaRecordRU) : std::string();
    // The error of the first step that failed.
    auto Esito = [&](int stato) {
        // Keeps the first failure. When the record layer reports no number, -1 stands in, so
        // nErrore is nonzero whenever a step failed.
        if (stato != 0 && nErrore == 0) nErrore = s.Iserrno() != 0 ? s.Iserrno() : -1;
        return stato == 0;
    };
    s.setBuffer(a);
    if (lettura) {
        const bool primo = Esito(s.Leggi(false));
        // The first linked record has to be copied out here, because s is reused for the second.
        std::string fronte = Parte(b, 0, LunghezzaRecordRU) + Parte(s.buffer(), 0, LunghezzaRecordRU);
        s.setBuffer(c);
        const bool secondo = Esito(s.Leggi(false));
        oRecord.setBuffer(fronte + Parte(s.buffer(), 0, LunghezzaRecordRU) + coda);
        return primo && secondo;
    }
    const bool primo = Esito(s.Save(1));
    s.setBuffer(c);
    // The second save runs even if the first failed, and neither is undone, so a false result can
    // mean that one block was stored.
    const bool secondo = Esito(s.Save(1));
    return primo && secondo;
}

std::string fnRigoRUCodice(std::string_view sCodiceCredito) {
    if (sCodiceCredito == "23") return "24";
    if (sCodiceCredito == "76") return "34";
    if (sCodiceCredito == "99") return "404";
    return "6";
}

void sbAllineaF24CodiceRU(std::string_view sCodiceCredito, int nRighe, Record& oRecord) {
    if (!oUtilizziF24) return;
    const long ordine = fnOrdineCodiceCredito(sCodiceCredito);
    long primo = -1, ultimo = -1;
    for (int n = 1; n <= nRighe; ++n) {
        // With nRighe 5, rows 1 and 2 are removed and 3 to 5 aligned. The removals come first, so
        // the positions collected afterwards already allow for them.
        if (sCodiceCredito == "H3" && n <= nRighe / 2.0) {
            oUtilizziF24->RimuoviRighe(std::to_string(ordine) + "$" + std::to_string(n));
            continue;
        }
        std::string chiave;
        oUtilizziF24->ChiaveRiga(ordine, n, oUtilizziF24->QualificatoreChiave(), chiave);
        if (!oUtilizziF24->RigaDaChiave(chiave)) continue;
        long pos = -1;
        oUtilizziF24->PosizioneRiga(chiave, pos);
        // Rows the provider lacks are skipped; the positions of the first and last row found bound
        // a single alignment call, and with none found there is no call.
        if (primo < 0) primo = pos;
        ultimo = pos;
    }
    if (primo >= 0) oUtilizziF24->AllineaRecord(primo, ultimo, oRecord, 0);
}

void fnChiaviF24CodiceRU(std::string& sElenco, std::string_view sCodiceCredito, int nRighe) {
    if (!oUtilizziF24) return;
    const long ordine = fnOrdineCodiceCredito(sCodiceCredito);
    for (int n = 1; n <= nRighe; ++n) {
        std::string chiave;
        oUtilizziF24->ChiaveRiga(ordine, n, oUtilizziF24->QualificatoreChiave(), chiave);
        if (!oUtilizziF24->RigaDaChiave(chiave)) continue;
        if (!sElenco.empty()) sElenco += "|";
        // The list takes the order number and row, not the provider key, which serves just to test
        // existence. Order 12 with rows 1 and 3 present adds "12$1|12$3"; earlier content is kept,
        // so calls for several codes can build one list.
        sElenco += std::to_string(ordine) + "$" + std::to_string(n);
    }
}
