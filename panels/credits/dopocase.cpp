#include "panels/credits/dopocase.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/f24.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/ordine.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/sezione1.h"
#include "panels/credits/sezioni.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

using namespace ru;

namespace {

constexpr const char* TitoloAttenzione = "Attenzione!!!";

// The handlers compare field names with upper-case literals, so names pass through here first. The
// cast to unsigned char is needed because std::toupper is undefined for negative values other than
// EOF.
std::string Maiuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// substr stops at the end of s, so a name shorter than the prefix compares unequal and nothing is
// read past it.
bool Inizia(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The slot number that follows the prefix ("RU1F24P7" -> 7); 0 when the name is not the prefix
// followed by a number from 1 to 99.
int Slot(std::string_view campo, std::string_view prefisso) {
    if (!Inizia(campo, prefisso)) return 0;
    std::string_view resto = campo.substr(prefisso.size());
    if (resto.empty() || resto.size() > 2) return 0;
    int n = 0;
    // The number must reach the end of the name. For "RU1F24P7A" parsing stops at the A, p falls
    // short of the end and the result is 0, so the field is not taken for slot 7.
    auto [p, ec] = std::from_chars(resto.data(), resto.data() + resto.size(), n);
    if (ec != std::errc() || p != resto.data() + resto.size()) return 0;
    return n;
}

// Returns a reference, so the null case needs a string that outlives the call, which the static
// one does. Otherwise the reference is valid as long as the object behind c.
const std::string& Codice(const cCodiceCredito* c) {
    static const std::string vuoto;
    return c ? c->sCodiceCredito : vuoto;
}

// The codes that keep their F24 amounts in slot 12, and for which case 103 also checks the old and
// new amounts.
bool SeiSlot(const std::string& c) { return c == "3L" || c == "2L" || c == "L3"; }

void Avviso(const std::string& testo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloAttenzione);
}

// The numeric value of a tax-code text, as a two-byte key part; false when it has none that
// fits.
bool CodiceTributo(const std::string& testo, int& codice) {
    size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    long v = 0;
    size_t cifre = 0;
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i, ++cifre) {
        v = v * 10 + (testo[i] - '0');
        // Tested after each digit, so v never exceeds 32767 * 10 + 9 and cannot overflow. "3918"
        // gives 3918, while "32768" is turned away.
        if (v > 32767) return false;
    }
    codice = static_cast<int>(v);
    return true;
}

// Case 101: the tax code must be in the F24 tax-code table; otherwise the box, and the field is
// cleared (the change itself is not refused).
void ControllaTributo(Record& r, const std::string& campo) {
    // A blank field is accepted without a lookup, so a code can be removed without the box
    // appearing.
    if (Vuoto(r, campo)) return;
    const int h = fnHandleCotribuRU();
    bool trovato = false;
    // With a negative handle trovato stays false, which leads to the same box and cleared field as
    // a code that is not in the table.
    if (h >= 0) {
        const std::string testo = r.Field(campo).Testo();
        int codice = 0;
        if (CodiceTributo(testo, codice)) {
            // A record laid out by hand serves as the lookup key, TREC first and the two-byte
            // CODTRIB after it. The fields have to be added before their values can be set.
            Record chiave;
            chiave.Fields().Add("TREC", 0, 0, 1, 1, 0);
            chiave.Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
            chiave.fdArchivio(h);
            chiave.setEventi(false);
            // TREC takes the first character of the typed text: "3918" searches for TREC "3" with
            // CODTRIB 3918.
            chiave.Field("TREC").SetValue(std::string_view(testo.substr(0, 1)));
            chiave.Field("CODTRIB").SetValue(codice);
            trovato = chiave.Reposition(false) == 0;
        }
    }
    if (!trovato) {
        Avviso("Tributo non trovato !!! ");
        Svuota(r, campo);
    }
}

// Adds the slots from da to a, both included, except salta. Slots are numbered from 1, so the
// default of 0 skips none.
double SommaSlot(Record& r, std::string_view prefisso, int da, int a, int salta = 0) {
    double s = 0;
    for (int i = da; i <= a; ++i)
        if (i != salta) s += Num(r, prefisso, i);
    return s;
}

// The own slot of the received and transferred amounts.
int SlotProprio() {
    // The code comes from the shared oCodiceCorrenteRU, not from the k given to the handlers.
    // Without a current code the string is empty and the result is slot 1.
    const std::string& c = Codice(oCodiceCorrenteRU.get());
    return c == "L3" ? 3 : (c == "3L" || c == "2L") ? 2 : 1;
}

}  // namespace

void sbRiportaUtilizziF24RU(Record& r, std::string_view sCampo, const cCodiceCredito& k) {
    if (!oUtilizziF24) return;
    const std::string campo = Maiuscolo(sCampo);
    const std::string s = std::to_string(k.nSezione);
    const std::string flag = "RU" + s + "F24P";
    const std::string vecchi = "RU" + s + "UTIOLDP";
    const std::string nuovi = "RU" + s + "UTINEWP";
    const std::string& c = k.sCodiceCredito;
    // nCodiceTributo serves as the number of slots when it lies between 1 and 999; other values,
    // and the SeiSlot codes, give a single slot. For code "99" a count of 16 becomes 14, and a
    // result below 1 means the loop does not run.
    int n = (!SeiSlot(c) && k.nCodiceTributo > 0 && k.nCodiceTributo < 1000) ? k.nCodiceTributo : 1;
    // The last two columns of section V ("Altri tributi", "Att. regolar.") have no F24 code.
    if (c == "99") n -= 2;
    const long ordine = fnOrdineCodiceCredito(c);
    const std::string qualificatore = oUtilizziF24->QualificatoreChiave();
    for (int i = 1; i <= n; ++i) {
        // An empty sCampo processes all the slots whose flag is set; a field name limits the copy
        // to that one flag.
        if (!(campo.empty() || campo == Nome(flag, i))) continue;
        if (!Flag(r, flag, i)) continue;
        const int destinazione = SeiSlot(c) ? 12 : i;
        std::string chiave;
        // A slot owns two consecutive row numbers, the odd one for the old amount and the even one
        // for the new: slot 3 uses 5 and 6. For the SeiSlot codes rows 1 and 2 are read, but the
        // amounts land in slot 12.
        oUtilizziF24->ChiaveRiga(ordine, 2 * i - 1, qualificatore, chiave);
        // When no row is found the field keeps its value and is not reset to 0. The same happens
        // when nfCompPImposta, or nfCompAnnoCor for the new amount, is not 1.
        if (auto riga = oUtilizziF24->RigaDaChiave(chiave); riga && k.nfCompPImposta == 1)
            Metti(r, vecchi, destinazione, riga->Importo());
        oUtilizziF24->ChiaveRiga(ordine, 2 * i, qualificatore, chiave);
        if (auto riga = oUtilizziF24->RigaDaChiave(chiave); riga && k.nfCompAnnoCor == 1)
            Metti(r, nuovi, destinazione, riga->Importo());
    }
}

// Returns whether the change is accepted. An unlisted case is accepted, and so is a field that its
// case does not deal with.
short fnDopoCaseSezione1RU(Record& r, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* k, Dichiarazione* d) {
    const std::string campo = Maiuscolo(sCampo);
    const std::string& c = Codice(k);
    switch (nCaso) {
        case 101:
            ControllaTributo(r, campo);
            return DopoCaseAccettato;
        case 102:
            if (campo == "RU1RESPRECP1") return DopoCaseAccettato;
            // Slot 12 is the ceiling for the sum of slots 2 to 11, and a blank one sets no
            // ceiling. With 300 and 250 against 500 the change is refused; slot 1 is not in the
            // sum, so a change to it was accepted above.
            if (!Vuoto(r, "RU1RESPRECP12") &&
                SommaSlot(r, "RU1RESPRECP", 2, 11) > Num(r, "RU1RESPRECP12"))
                return DopoCaseRifiutato;
            return DopoCaseAccettato;
        case 103: {
            // Slot gives 0 for any other field, which fails the range test, and the case goes on
            // to the amount fields. A flag that has just been cleared copies nothing.
            int i = Slot(campo, "RU1F24P");
            if (i >= 1 && i <= 12 && Flag(r, campo)) {
                if (k) sbRiportaUtilizziF24RU(r, campo, *k);
                return DopoCaseAccettato;
            }
            if (SeiSlot(c)) {
                for (const char* p : {"RU1UTIOLDP", "RU1UTINEWP"}) {
                    int s = Slot(campo, p);
                    // A change to slots 2 to 4 triggers the check, yet the sum runs up to slot 11.
                    // With RU1F24P1 blank there is no check.
                    if (s >= 2 && s <= 4) {
                        if (!Vuoto(r, "RU1F24P1") && SommaSlot(r, p, 2, 11) > Num(r, p, 12))
                            return DopoCaseRifiutato;
                        return DopoCaseAccettato;
                    }
                }
            }
            return DopoCaseAccettato;
        }
        case 104:
        case 106: {
            const char* p = nCaso == 104 ? "RU1TUIRP" : "RU1CRTRACONP";
            // The own slot is free and stays out of the sum. For current code L3 it is slot 3, and
            // the other slots from 1 to 11 together may not exceed slot 12.
            const int g = SlotProprio();
            if (campo == Nome(p, g)) return DopoCaseAccettato;
            if (SommaSlot(r, p, 1, 11, g) > Num(r, p, 12)) return DopoCaseRifiutato;
            return DopoCaseAccettato;
        }
        case 108:
            if (SommaSlot(r, "RU1RXP", 1, 12) > Num(r, "RU1RX")) return DopoCaseRifiutato;
            return DopoCaseAccettato;
        case 111: {
            // Both amounts draw on the same residue, so a change to either is tested alone and
            // then together with the other. With res4 = 1000 and 700 already in one, 400 in the
            // other passes the first test and is refused by the second, as 1100 exceeds 1000.
            const double res4 = Num(r, "RU1RESPRECP4");
            const char* somma2223 =
                "La somma dei crediti interconnessi nel 2022 e 2023 non può eccedere il residuo "
                "dell'anno precedente";
            if (campo == "RU1CREINT1_4") {
                const double v = Num(r, "RU1CREINT1_4");
                if (v > res4) {
                    Avviso("Il valore del bene interconnesso nel 2022 non può eccedere il residuo "
                           "dell'anno precedente");
                    return DopoCaseRifiutato;
                }
                if (v + Num(r, "RU1CREINT2_4") > res4) {
                    Avviso(somma2223);
                    return DopoCaseRifiutato;
                }
            } else if (campo == "RU1CREINT2_4") {
                const double v = Num(r, "RU1CREINT2_4");
                if (v > res4) {
                    Avviso("Il valore del bene interconnesso nel 2023 non può eccedere il residuo "
                           "dell'anno precedente");
                    return DopoCaseRifiutato;
                }
                if (v + Num(r, "RU1CREINT1_4") > res4) {
                    Avviso(somma2223);
                    return DopoCaseRifiutato;
                }
            } else if (campo == "RU1CREINT2_5") {
                // This ceiling includes the credit of slot 5 as well: a residue of 600 and a
                // credit of 500 allow up to 1100.
                if (Num(r, "RU1CREINT2_5") > Num(r, "RU1RESPRECP5") + Num(r, "RU1CREDSPETTP5")) {
                    Avviso("Il valore del bene interconnesso nel 2023 non può eccedere la somma del "
                           "residuo dell'anno precedente e del credito spettante");
                    return DopoCaseRifiutato;
                }
            }
            return DopoCaseAccettato;
        }
        case 7003:
            if (k && fnIndiceModello(d) == 1 && c != "H8" && Inizia(campo, "RU1CRTRACON") &&
                k->nfCeduto1 == 1 && Num(r, campo) > Num(r, "RU1CRCEDUTO2"))
                return DopoCaseRifiutato;
            return DopoCaseAccettato;
        default:
            return DopoCaseAccettato;
    }
}

short fnDopoCaseSezione2RU(Record& r, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* k) {
    const std::string campo = Maiuscolo(sCampo);
    // The two amounts are held to their P1 counterparts just while Automatico(r) is true;
    // otherwise case 201 accepts what was entered.
    if (nCaso == 201 && Automatico(r)) {
        if (campo == "RU2UTIOLD1" && Num(r, "RU2UTIOLD1") > Num(r, "RU2UTIOLDP1"))
            return DopoCaseRifiutato;
        if (campo == "RU2UTINEW1" && Num(r, "RU2UTINEW1") > Num(r, "RU2UTINEWP1"))
            return DopoCaseRifiutato;
    } else if (nCaso == 203 && (campo == "RU2F24P1" || campo == "RU2F24P2") && Flag(r, campo)) {
        if (k) sbRiportaUtilizziF24RU(r, campo, *k);
    }
    return DopoCaseAccettato;
}

short fnDopoCaseSezione3RU(Record& r, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* k) {
    const std::string campo = Maiuscolo(sCampo);
    if (nCaso == 303 && (campo == "RU3F24P1" || campo == "RU3F24P2") && Flag(r, campo) && k)
        sbRiportaUtilizziF24RU(r, campo, *k);
    return DopoCaseAccettato;
}

short fnDopoCaseSezione4RU(Record& r, short nCaso, std::string_view sCampo,
                           const cCodiceCredito*, Pds* pds, Dichiarazione* d) {
    if (nCaso != 415 && nCaso != 416 && nCaso != 417 && nCaso != 419 && nCaso != 422)
        return DopoCaseAccettato;
    const std::string campo = Maiuscolo(sCampo);
    // Stays null for a field tied to none of the three codes, and the test below then ends the
    // handler.
    const char* codice = nullptr;
    if (campo == "RU4VARCRE1BS213")
        codice = "L3";
    else if (Uno(campo, {"RU4INVEST1BS21", "RU4VARCRE2BS213", "RU4INV1GRABS21", "RU4INV2GRABS21",
                         "RU4INV3GRABS21"}))
        codice = "2L";
    else if (Uno(campo, {"RU4INVEST1BS212", "RU4VARCRE3BS213", "RU4INV1GRABS212",
                         "RU4INV2GRABS212", "RU4INV3GRABS212"}))
        codice = "3L";
    if (!codice || !pds || !d) return DopoCaseAccettato;
    auto riga = fnRigaCatalogoRU(codice);
    DescrittoreQuadro* q = d->TrovaQuadro(d->QuadroAttivo());
    if (!riga || !q) return DopoCaseAccettato;

    // The section-I elements have the layout of the section's own, with "1" for "2".
    std::string layout = q->NomeLayout();
    std::replace(layout.begin(), layout.end(), '2', '1');
    std::string buffer;
    // buffer is handed to the search and then loaded into elemento, so it must not be used when
    // the search returns false. In that case nothing is recalculated or saved.
    if (!fnCercaCodiceSezione1RU(r, codice, *pds, buffer, layout, false)) return DopoCaseAccettato;

    auto elemento = pds->Record(LayoutSezione1RU);
    elemento->fdArchivio(pds->ApriArchivio(ArchivioScritturaRU));
    elemento->setBuffer(buffer);
    sbRecordCollegatiRU(*elemento, *pds, 0);
    // Works on the content loaded by setBuffer, so it has to come after that call and before the
    // save. It uses the catalogue row of the element's code, not the section IV row.
    sbCalcolaSezione1RU(*elemento, *riga, d);
    // A failed save shows the error number in a message and skips the closing call on the linked
    // records, but the user's change in section IV stands.
    if (elemento->Save(1) != 0) {
        sbMostraErroreScritturaRU(elemento->Iserrno());
        return DopoCaseAccettato;
    }
    sbRecordCollegatiRU(*elemento, *pds, -1);
    return DopoCaseAccettato;
}

short fnDopoCaseSezione5RU(Record& r, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* k) {
    const std::string campo = Maiuscolo(sCampo);
    if (nCaso == 503 && k) {
        // Section V has flags up to slot 16, against 12 in section I.
        int i = Slot(campo, "RU5F24P");
        if (i >= 1 && i <= 16 && Flag(r, campo)) sbRiportaUtilizziF24RU(r, campo, *k);
    }
    return DopoCaseAccettato;
}

short fnDopoCaseSezione6RU(Record& r, short nCaso, std::string_view sCampo) {
    // A total at or below SogliaLimiteRU empties the field again, so in automatic mode the entry
    // is accepted but does not stay.
    if (nCaso == 601 && Maiuscolo(sCampo) == "RU6ANNOPRECUTI" && Automatico(r) &&
        Num(r, "RU6ANNOPRECTOT") <= SogliaLimiteRU)
        Svuota(r, "RU6ANNOPRECUTI");
    return DopoCaseAccettato;
}

short fnDopoCaseRU(Record& r, Pds* pds, short nCaso, std::string_view sCampo,
                   const cCodiceCredito* k, Dichiarazione* d, Record* elemento) {
    if (k) {
        // esito is kept while the section is recalculated, because the calculation runs after a
        // refusal too. The handler must come first, since it may copy in or clear amounts that the
        // calculation then finds in the record.
        short esito = DopoCaseAccettato;
        switch (k->nSezione) {
            case 1:
                esito = fnDopoCaseSezione1RU(r, nCaso, sCampo, k, d);
                sbCalcolaSezione1RU(r, *k, d);
                break;
            case 2:
                esito = fnDopoCaseSezione2RU(r, nCaso, sCampo, k);
                sbCalcolaSezione2RU(r, *k);
                break;
            case 3:
                esito = fnDopoCaseSezione3RU(r, nCaso, sCampo, k);
                sbCalcolaSezione3RU(r, *k);
                break;
            case 4:
                esito = fnDopoCaseSezione4RU(r, nCaso, sCampo, k, pds, d);
                sbCalcolaSezione4RU(r, k);
                break;
            case 5:
                esito = fnDopoCaseSezione5RU(r, nCaso, sCampo, k);
                sbCalcolaSezione5RU(r, *k);
                break;
            case 6:
                esito = fnDopoCaseSezione6RU(r, nCaso, sCampo);
                sbCalcolaLimiteUtilizzoRU(r);
                break;
            default:
                break;
        }
        return esito;
    }

    if (oCodiceCorrenteRU && elemento) sbCalcolaSezione1RU(*elemento, *oCodiceCorrenteRU, d);
    // Each section is represented by the catalogue row of a fixed code, and a row that is not
    // found skips its section.
    if (auto riga = fnRigaCatalogoRU("23")) sbCalcolaSezione2RU(r, *riga);
    // Section III is recalculated here just for model index 2.
    if (fnIndiceModello(d) == 2)
        if (auto riga = fnRigaCatalogoRU("76")) sbCalcolaSezione3RU(r, *riga);
    if (auto riga = fnRigaCatalogoRU("IV")) sbCalcolaSezione4RU(r, riga.get());
    if (auto riga = fnRigaCatalogoRU("99")) sbCalcolaSezione5RU(r, *riga);
    sbCalcolaLimiteUtilizzoRU(r);
    return DopoCaseAccettato;
}
