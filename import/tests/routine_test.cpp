// The field, key and numbering routines of the telematic path: value conversion by the target's
// type and by the markers of the map line, element numbers of every width, the VAT
// classification of a declarant from its "D" records, parent numbers and extension records.
#include <fstream>

#include "import/routine_importazione.h"
#include "import/testo.h"
#include "motore_fixture.h"

using namespace telematico_prova;

namespace {

class Routine : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        CreaArchivio("IMPCAMPI", 0);
        CreaArchivio("IMPCAMPI", 1);
        telematico->AggiungiDichiarazione(kDichiarante);
        ASSERT_TRUE(pds.Load("IMPCAMPI")) << pds.UltimoErrore();
        auto& d = ModContr::Stato().ArchivioCorrente;
        d = DescrittoreArchivio{};
        d.Record = pds.Record(0);
        d.Record->Clear();
        auto& r = importazione::Importazione();
        r.MacroCorrente = 1;
        // As the group import seeds it for every record: the declarant's own code.
        r.CodiciEstinto.assign(2, kDichiarante);
    }

    // The map line of code `codice` with its targets (from 1).
    void Linea(const std::string& codice, std::vector<std::string> destinazioni, const std::string& elenco = "") {
        auto& c = ModContr::Stato().CampoCorrente;
        c = DescrittoreCampo{};
        c.Codici = {codice};
        c.ListaCodici = elenco.empty() ? codice : elenco;
        c.InizioRiga = 3;
        c.InizioColonna = 6;
        c.LunghezzaColonna = 3;
        c.LunghezzaCodice = 8;
        c.LunghezzaValore = 16;
        c.NumeroCampi = static_cast<int16_t>(destinazioni.size());
        destinazioni.insert(destinazioni.begin(), "");
        c.CampiArchivio = std::move(destinazioni);
    }

    Record& Rec() { return *ModContr::Stato().ArchivioCorrente.Record; }
    std::string Testo(const char* campo) { return Rec().Field(campo).Testo(); }

    Pds pds;
};

TEST_F(Routine, ValuesAreConvertedByTheTypeOfTheirTarget) {
    Linea("RU005001", {"CAIMP"});
    importazione::ScriviCampo("RU005001", "  1234,56       ");
    EXPECT_DOUBLE_EQ(Rec().Field("CAIMP").Numero(), 1234.56);
    importazione::ScriviCampo("RU005001", "   -12,5abc     ");
    EXPECT_DOUBLE_EQ(Rec().Field("CAIMP").Numero(), -12.5);

    Linea("RU006001", {"CADATA"});
    importazione::ScriviCampo("RU006001", "31122022        ");
    EXPECT_EQ(Testo("CADATA"), "20221231");
    EXPECT_TRUE(Testi().empty());

    // Eight zeros are no date: reported, and the field keeps its date.
    importazione::ScriviCampo("RU006001", "00000000        ");
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "FrmProgress::ScriviCampo");
    EXPECT_NE(messaggi->Mostrati()[0].testo.find("Campo: RU006001"), std::string::npos) << messaggi->Mostrati()[0].testo;
    EXPECT_EQ(Testo("CADATA"), "20221231");
}

TEST_F(Routine, AMarkedBoxTakesItsLetterAndAContinuationAppends) {
    Linea("RU007001", {"CABOX", "S", "X"});
    const std::pair<const char*, const char*> casi[] = {{"1", "S"}, {"0", "0"}, {" ", ""}};
    for (const auto& [valore, atteso] : casi) {
        importazione::ScriviCampo("RU007001", std::string(valore) + "               ");
        EXPECT_EQ(Testo("CABOX"), atteso) << valore;
    }
    Linea("RU008001", {"CADESCR"});
    importazione::ScriviCampo("RU008001", "VIA ROMA        ");
    importazione::ScriviCampo("RU008001", "+ABC            ");
    EXPECT_EQ(Testo("CADESCR"), "VIA ROMAABC");
    EXPECT_TRUE(Testi().empty());
}

TEST_F(Routine, AKindFourArchiveFillsItsTargetsInOrderAndDropsWhatFindsNoRoom) {
    ModContr::Stato().ArchivioCorrente.TipoArchivio = ArchivioMultiNegativo;
    Linea("RU009001", {"CAT1", "CAT2", "CAT3"});
    for (const char* v : {"UNO", "DUE", "TRE", "QUATTRO"}) importazione::ScriviCampo("RU009001", v);
    EXPECT_EQ(Testo("CAT1"), "UNO");
    EXPECT_EQ(Testo("CAT2"), "DUE");
    EXPECT_EQ(Testo("CAT3"), "TRE");
    EXPECT_TRUE(Testi().empty());
}

TEST_F(Routine, ConstantLinesWriteTheDefinitiveFlagAndTheDeclarantsOwnCode) {
    Linea("RUOOOOOO", {"CADEF", "DEFINITIVO"});
    importazione::ScriviCampo("RUOOOOOO", "");
    EXPECT_EQ(Testo("CADEF"), "N");
    // No deceased subject met yet: the declarant's own code.
    Linea("RUOOOOOO", {"CAEST", "CODICEESTINTO"});
    importazione::ScriviCampo("RUOOOOOO", "");
    EXPECT_EQ(Testo("CAEST"), kDichiarante);
    Linea("RUOOOOOO", {"CAIMP", "12.5"});
    importazione::ScriviCampo("RUOOOOOO", "");
    EXPECT_DOUBLE_EQ(Rec().Field("CAIMP").Numero(), 12.5);
    EXPECT_TRUE(Testi().empty());
}

TEST_F(Routine, ElementNumbersOfEveryWidthAndOnesThatDoNotFit) {
    std::string b(40, ' ');
    std::string v = "3";
    ASSERT_TRUE(importazione::LeggiScriviNumeroElemento(1, 5, 17, v, b));
    EXPECT_EQ(b.substr(17, 5), "00003");
    std::string letto;
    ASSERT_TRUE(importazione::LeggiScriviNumeroElemento(0, 5, 17, letto, b));
    EXPECT_EQ(importazione::ValIntero(letto), 3);

    // A 2-byte part round trip.
    v = "300";
    ASSERT_TRUE(importazione::LeggiScriviNumeroElemento(1, 2, 0, v, b));
    ASSERT_TRUE(importazione::LeggiScriviNumeroElemento(0, 2, 0, letto, b));
    EXPECT_EQ(importazione::ValIntero(letto), 300);

    // Too large for its field, or a field outside the buffer: refused, nothing changes.
    const std::string prima = b;
    for (const auto& [larghezza, posizione, valore] :
         std::vector<std::tuple<int, int, std::string>>{{5, 17, "123456"}, {2, 0, "40000"}, {5, 38, "1"}}) {
        messaggi->Pulisci();
        std::string x = valore;
        EXPECT_FALSE(importazione::LeggiScriviNumeroElemento(1, larghezza, posizione, x, b)) << valore;
        EXPECT_EQ(b, prima) << valore;
        ASSERT_EQ(messaggi->Mostrati().size(), 1u) << valore;
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, "frmProgress::LeggiScriviNumeroElemento");
    }
}

// ---- VAT classification ---------------------------------------------------------------------------

class Iva : public MotoreProva {
protected:
    std::string Dichiara(const std::vector<std::string>& record, const std::string& procedura = "740",
                         std::string_view fornitura = "RPF23") {
        importazione::Importazione().Procedura = procedura;
        const std::string f = File("iva", fornitura, record);
        EXPECT_TRUE(importazione::AggiungiDichiarante(kDichiarante, "", f));
        return f;
    }
    DichiarazioneTelematica& D() { return *telematico->DatiDichiarazione(-1L); }
    // A new run: a fresh telematic-file object.
    void AzzeraRun() {
        telematico = std::make_shared<TelematicoProva>();
        ModContr::Stato().FileTelematico = telematico;
    }
};

TEST_F(Iva, RecordsOfTheSameModuleAreJudgedTogether) {
    // Module 1 spread over two records: the quarterly code in one, "VO" in the other.
    Dichiara({Riga('D', kDichiarante, 1, {{"VF030008", "1"}}), Riga('D', kDichiarante, 1, {{"VO001001", "1"}}),
              Riga('D', kDichiarante, 2, {{"VH004001", "1"}})});
    EXPECT_EQ(D().Regime(), "T");
    EXPECT_EQ(D().RegimeModulo(1), "T");
    // Module 2 has no code of a further activity: not judged.
    EXPECT_EQ(D().RegimeModulo(2), "");
    EXPECT_EQ(D().Liquidazione(), "T");
}

TEST_F(Iva, TheScanGivesEveryDeclarantTheRegimeOfItsOwnRecordsFromTheBytesTheFileWasCheckedWith) {
    // Read by the scan with the library's own routines: each declarant met reads the file's "D"
    // records from the bytes the telematic-file object checked, not from the disk.
    importazione::InstallaRoutineCampi(nullptr);
    importazione::Importazione().Dichiarazione = nullptr;
    const std::string f = File("iva", "RPF23",
                               {Riga('B', kAltro, 1), Riga('D', kAltro, 1, {{"VH004001", "1"}}), Riga('B', kDichiarante, 1),
                                Riga('D', kDichiarante, 1, {{"VF030008", "1"}})});
    ASSERT_TRUE(telematico->ApriFile(f, true));
    std::filesystem::remove(f);
    importazione::ApriFileTelematico(f);
    ASSERT_EQ(telematico->NumeroDichiarazioni(), 2);
    EXPECT_EQ(telematico->DatiDichiarazione(kAltro)->Regime(), "N");
    EXPECT_EQ(telematico->DatiDichiarazione(kAltro)->Liquidazione(), "M");
    EXPECT_EQ(telematico->DatiDichiarazione(kDichiarante)->Regime(), "T");
    EXPECT_EQ(telematico->DatiDichiarazione(kDichiarante)->Liquidazione(), "T");
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

// Every declarant of a file read from the bytes held gets what a reading of the file on disk
// gives it, whatever the order of the declarants' "D" records; files read in turn under the same
// name, each held in the room the one before handed back, each give their own.
TEST_F(Iva, EachFileHeldGivesEveryDeclarantWhatTheFileOnDiskGives) {
    importazione::InstallaRoutineCampi(nullptr);
    importazione::Importazione().Dichiarazione = nullptr;
    const std::string terzo = "BNCGNN70C03L219K";
    using Slot = std::vector<std::pair<std::string, std::string>>;
    const std::vector<std::vector<std::string>> file{
        // The declarants' modules between each other's, a module met again after another.
        {Riga('B', kAltro, 1), Riga('B', kDichiarante, 1), Riga('B', terzo, 1),
         Riga('D', kDichiarante, 1, Slot{{"VF030008", "1"}}), Riga('D', kAltro, 1, Slot{{"VO001001", "1"}}),
         Riga('D', kDichiarante, 2, Slot{{"V1000001", "1"}, {"VH004001", "1"}}),
         Riga('D', kAltro, 1, Slot{{"VH003001", "1"}}), Riga('D', kDichiarante, 1, Slot{{"VH001001", "1"}})},
        // The same size, other codes: the room of the file before, other answers.
        {Riga('B', kAltro, 1), Riga('B', kDichiarante, 1), Riga('B', terzo, 1),
         Riga('D', kDichiarante, 1, Slot{{"VH012001", "1"}}), Riga('D', kAltro, 1, Slot{{"VA001001", "1"}}),
         Riga('D', kAltro, 2, Slot{{"V1000001", "1"}}), Riga('D', terzo, 1, Slot{{"VO001001", "1"}}),
         Riga('D', kAltro, 3, Slot{{"V1000001", "1"}, {"VF030008", "1"}})},
        // Only one declarant with "D" records.
        {Riga('B', kAltro, 1), Riga('B', kDichiarante, 1), Riga('D', kAltro, 1, Slot{{"VF030008", "1"}})},
    };
    auto stato = [&](const std::string& cf) {
        const DichiarazioneTelematica* d = telematico->DatiDichiarazione(cf);
        if (!d) return std::string("-");
        std::string t = d->Regime() + d->Liquidazione();
        for (long m = 1; m <= 3; ++m) t += "/" + d->RegimeModulo(m) + d->LiquidazioneModulo(m);
        return t;
    };
    for (size_t i = 0; i < file.size(); ++i) {
        const std::string f = File("iva", "RPF23", file[i]);
        // On disk: each declarant added as the scan adds it, the file read record by record.
        std::map<std::string, std::string> attesi;
        for (const std::string& cf : {std::string(kAltro), std::string(kDichiarante), terzo}) {
            AzzeraRun();
            EXPECT_TRUE(importazione::AggiungiDichiarante(cf, "", f));
            attesi[cf] = stato(cf);
        }
        AzzeraRun();
        ASSERT_TRUE(telematico->ApriFile(f, true)) << i;
        importazione::ApriFileTelematico(f);
        const bool tuttiTre = i < 2;
        ASSERT_EQ(telematico->NumeroDichiarazioni(), tuttiTre ? 3 : 2) << i;
        for (const auto& [cf, atteso] : attesi)
            if (tuttiTre || cf != terzo) EXPECT_EQ(stato(cf), atteso) << "file " << i << ", " << cf;
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(Iva, MonthlyCodesWinOverQuarterlyOnesAndFurtherActivitiesMakeTheRegimeQ) {
    Dichiara({Riga('D', kDichiarante, 1, {{"VH003001", "1"}, {"VH004001", "1"}})});
    EXPECT_EQ(D().Liquidazione(), "M");
    AzzeraRun();
    Dichiara({Riga('D', kDichiarante, 1, {{"VO001001", "1"}}), Riga('D', kDichiarante, 2, {{"V1000001", "1"}})});
    EXPECT_EQ(D().Regime(), "Q");
    EXPECT_EQ(D().Liquidazione(), "K");
}

TEST_F(Iva, TheCodesOfTheFirstModuleCountWhereverTheyStand) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> slot;
        const char* regime;
        const char* liquidazione;
    };
    for (const auto& [slot, regime, liquidazione] : std::vector<Caso>{
             {{{"VO001001", "1"}}, "O", " "},
             {{{"VA001001", "1"}, {"VO001001", "1"}}, "N", "T"},
             {{{"VO001001", "1"}, {"VH006001", "1"}}, "O", "T"},
             {{{"VO001001", "1"}, {"VH012001", "1"}}, "O", "M"},
             {{{"VH013001", "1"}, {"VF030009", "1"}, {"V1000001", "1"}}, "N", "T"},
             {{{"VF030008", "1"}, {"VH001001", "1"}}, "T", "M"},
             // Within a value, and with a near code before it.
             {{{"XX001001", "VHVH00VH0100VO"}}, "O", "M"},
         }) {
        AzzeraRun();
        Dichiara({Riga('D', kDichiarante, 1, slot)});
        EXPECT_EQ(D().Regime(), regime) << slot.front().first << slot.front().second;
        EXPECT_EQ(D().Liquidazione(), liquidazione) << slot.front().first << slot.front().second;
        EXPECT_EQ(D().RegimeModulo(1), std::string(regime) == "T" ? "T" : "N") << slot.front().first;
    }
}

TEST_F(Iva, AnF24SupplyOfPublicBodiesMakesEveryVRecordKindOne) {
    Dichiara({Riga('V', kDichiarante, 1)}, "DEL", "F24EP");
    EXPECT_EQ(D().Regime(), "D");
    for (char tipo : {'A', 'B', '8', 'Z'}) {
        std::string v(1900, ' ');
        v[89] = tipo;
        EXPECT_EQ(importazione::ClassificaRecordV(v), 1) << tipo;
    }
    AzzeraRun();
    Dichiara({Riga('V', kDichiarante, 1)}, "DEL", "F24AA");
    EXPECT_EQ(D().Regime(), "A");
    std::string v(1900, ' ');
    v[89] = 'B';
    EXPECT_EQ(importazione::ClassificaRecordV(v), 2);
}

// ---- parent numbers and extension records ----------------------------------------------------------

TEST_F(Routine, TheNextElementFollowsTheLastConsecutiveStoredOne) {
    auto& d = ModContr::Stato().ArchivioCorrente;
    d.Record = pds.Record(1);
    d.PosTipoRecord = 0;
    d.ValTipoRecord = "P";
    d.PosCodiceFiscale = 1;
    d.PosNumeroElemento = 17;
    d.LenNumeroElemento = 2;
    {
        ASSERT_GE(pds.ApriArchivio(1), 1);
        auto r = pds.Record(1);
        for (int n : {1, 2, 3}) {
            r->Clear();
            r->Field("PATR").SetValue("P");
            r->Field("PACF").SetValue(kDichiarante);
            r->Field("PANUM").SetValue(n);
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    d.FileArchivio = std::make_shared<FileIsam>();
    ASSERT_TRUE(d.FileArchivio->Open(pds.Descrizione().Archivio(1)->nome, 3, 1));
    d.Record->Attach(*d.FileArchivio);
    d.Record->Clear();
    d.Record->Field("PATR").SetValue("P");
    d.Record->Field("PACF").SetValue(kDichiarante);
    EXPECT_EQ(importazione::ProssimoNumeroElemento("17", d), 4);
    EXPECT_EQ(importazione::ProssimoNumeroElemento("PANUM", d), 4);
    d.FileArchivio->Close();
}

}  // namespace

// The VAT list of a quadro: the first list of the VAT return, the second of the procedures that
// carry a VAT part; no other procedure (nor a name only like theirs) and no other list.
TEST(ListaIva, OnlyTheListsOfTheProceduresWithAVatPartAreVatLists) {
    const char* procedure[] = {"IVA", "USP", "QOV", "USC", "ENC", "740", "IV", "IVAX", "usp", ""};
    auto& r = importazione::Importazione();
    const std::string prima = r.Procedura;
    for (const char* p : procedure)
        for (const int lista : {0, 1, 2, 3}) {
            r.Procedura = p;
            r.ListaIva = !r.ListaIva;
            importazione::SelectIVA_770(lista);
            const std::string q = p;
            const bool attesa = (q == "IVA" && lista == 1) ||
                                ((q == "USP" || q == "QOV" || q == "USC" || q == "ENC") && lista == 2);
            EXPECT_EQ(r.ListaIva, attesa) << p << " " << lista;
        }
    r.Procedura = prima;
}
