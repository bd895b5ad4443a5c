#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/errore.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/istantanea_cartelle.h"
#include "records/records.h"

#include "record_fixture.h"

namespace fs = std::filesystem;


// Fields are found by name without regard to case, through the layout's index, and so are those
// added in code after the layout's.
TEST_F(RecordTest, CampiPerNomeDalLayoutEAggiunti) {
    ScriviDescrittore(radice_ / "descrittori", "nomi.x",
                      "DESCRITTORE NOMI\nARCHIVIO 0 /usr/diz4/n 20\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 20\n"
                      "CAMPO TR 0 0 1 1 0\nCAMPO Nome 0 1 8 8 0\nCAMPO COGNOME 0 9 8 8 0\n");
    Pds p;
    ASSERT_TRUE(p.Load("nomi")) << p.UltimoErrore();
    auto r = p.Record(0);
    for (const char* n : {"NOME", "nome", "Nome", " nome "}) {
        ASSERT_NE(r->Fields().Trova(n), nullptr) << n;
        EXPECT_EQ(r->Fields().Trova(n)->Start(), 1) << n;
    }
    EXPECT_EQ(r->Field("cognome").Start(), 9);
    EXPECT_EQ(r->Fields().Trova("NOMEX"), nullptr);
    r->Fields().Add("Extra", 0, 17, 3, 3, 0);
    ASSERT_NE(r->Fields().Trova("EXTRA"), nullptr);
    EXPECT_EQ(r->Fields().Trova("extra")->Start(), 17);
    EXPECT_THROW(r->Fields().Add("NOME", 0, 17, 3, 3, 0), Errore);
    EXPECT_EQ(r->Fields().Trova("ASSENTE"), nullptr);
}

// Fields added in code to a record without a layout are found field by field: names of the same
// length that differ in their first, middle or last byte, or in case alone, each give their own.
TEST(RecordSenzaLayout, CampiAggiuntiPerNome) {
    Record r;
    const char* nomi[] = {"CODA", "CODB", "XODA", "CxDA", "Co", "CODA2"};
    for (int k = 0; k < 6; ++k) r.Fields().Add(nomi[k], TipoTesto, k * 4, 4, 4, 0);
    const struct {
        const char* nome;
        int inizio;  // -1: no field
    } casi[] = {{"coda", 0}, {"CODB", 4}, {"codb", 4}, {"xoda", 8}, {"CXDA", 12}, {"cxda", 12}, {"CO", 16},
                {" coda2 ", 20}, {"CODC", -1}, {"YODA", -1}, {"COD", -1}, {"C", -1}, {"CODA22", -1}, {"", -1}};
    for (const auto& c : casi) {
        ::Field* f = r.Fields().Trova(c.nome);
        EXPECT_EQ(f ? f->Start() : -1, c.inizio) << "'" << c.nome << "'";
    }
}

// Many fields added one after the other, each asked as soon as it is there and all asked again at
// the end, in capitals and in small letters: every one gives its own, a name not yet added none,
// and one taken in another case is refused.
TEST(RecordSenzaLayout, MoltiCampiAggiuntiTrovatiMentreCrescono) {
    Record r;
    auto nome = [](int k) { return "AUCAMPO" + std::to_string(k); };
    auto piccolo = [](std::string n) {
        for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return n;
    };
    constexpr int kCampi = 70;
    for (int k = 0; k < kCampi; ++k) {
        EXPECT_EQ(r.Fields().Trova(nome(k)), nullptr) << k;
        r.Fields().Add(nome(k), TipoTesto, k, 1, 1, 0);
        ::Field* f = r.Fields().Trova(piccolo(nome(k)));
        EXPECT_EQ(f ? f->Start() : -1, k) << k;
    }
    for (int k = 0; k < kCampi; ++k) {
        ::Field* f = r.Fields().Trova(nome(k));
        EXPECT_EQ(f ? f->Start() : -1, k) << k;
        EXPECT_EQ(&r.Fields().Item(piccolo(nome(k))), f) << k;
    }
    EXPECT_THROW(r.Fields().Add("aucampo7", TipoTesto, 0, 1, 1, 0), Errore);
    EXPECT_EQ(r.Fields().Trova("AUCAMPO"), nullptr);
    EXPECT_EQ(r.Fields().Count(), kCampi);
}

// A name is looked up as given before it is folded: names declared in capitals, in mixed case
// and longer than a short text, asked in every case, with blanks around, and names the layout
// lacks, blank ones among them, give the field a scan of all the fields would.
TEST_F(RecordTest, CampiPerNomeComeDatiOPiegati) {
    ScriviDescrittore(radice_ / "descrittori", "piega.x",
                      "DESCRITTORE PIEGA\nARCHIVIO 0 /usr/diz4/pg 40\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 40\n"
                      "CAMPO TR 0 0 1 1 0\nCAMPO ImportoDelRigoCredito 5 1 7 13 2\nCAMPO CODICEDELCREDITOSPETTANTE 0 8 4 4 0\n"
                      "CAMPO x 0 12 1 1 0\n");
    Pds p;
    ASSERT_TRUE(p.Load("piega")) << p.UltimoErrore();
    auto r = p.Record(0);
    const struct {
        const char* nome;
        int inizio;  // -1: no field
    } casi[] = {
        {"ImportoDelRigoCredito", 1}, {"IMPORTODELRIGOCREDITO", 1}, {"importodelrigocredito", 1},
        {" ImportoDelRigoCredito\t", 1}, {"CODICEDELCREDITOSPETTANTE", 8}, {"codiceDelCreditoSpettante", 8},
        {"X", 12}, {"x", 12}, {" x ", 12}, {"tr", 0}, {"", -1}, {"   ", -1}, {"IMPORTODELRIGO", -1},
        {"CODICEDELCREDITOSPETTANTEX", -1},
    };
    for (const auto& c : casi) {
        ::Field* f = r->Fields().Trova(c.nome);
        if (c.inizio < 0) {
            EXPECT_EQ(f, nullptr) << "'" << c.nome << "'";
        } else {
            ASSERT_NE(f, nullptr) << "'" << c.nome << "'";
            EXPECT_EQ(f->Start(), c.inizio) << "'" << c.nome << "'";
        }
    }
}

// An amount written as a number is rounded at the field's decimals, halves away from zero, as
// the same amount written as its rounded text: carries into a further digit, signs of what
// rounds to zero and no decimals at all among them.
TEST_F(RecordTest, ImportiDaNumeroComeDaTestoArrotondato) {
    ScriviDescrittore(radice_ / "descrittori", "arrot.x",
                      "DESCRITTORE ARROT\nARCHIVIO 0 /usr/diz4/ar 40\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 40\n"
                      "CAMPO TR 0 0 1 1 0\nCAMPO I0 5 1 7 13 0\nCAMPO I2 5 8 7 13 2\nCAMPO I3 5 15 7 13 3\n");
    Pds p;
    ASSERT_TRUE(p.Load("arrot")) << p.UltimoErrore();
    const struct {
        const char* campo;
        double numero;
        const char* testo;
    } casi[] = {
        {"I2", 2.675, "2.68"},    {"I2", 9.995, "10.00"},    {"I2", -9.995, "-10.00"},
        {"I2", -0.004, "0.00"},   {"I2", 1e-7, "0.00"},      {"I2", 999999.999, "1000000.00"},
        {"I2", -12.5, "-12.50"},  {"I0", 0.5, "1"},          {"I0", -0.5, "-1"},
        {"I0", 99.49, "99"},      {"I3", 123.4, "123.400"},  {"I3", -0.0005, "-0.001"},
    };
    for (const auto& c : casi) {
        auto n = p.Record(0);
        auto t = p.Record(0);
        ASSERT_TRUE(n->Field(c.campo).SetValue(c.numero)) << c.numero;
        ASSERT_TRUE(t->Field(c.campo).SetValue(c.testo)) << c.testo;
        EXPECT_EQ(n->Field(c.campo).RawValue(), t->Field(c.campo).RawValue()) << c.numero;
        EXPECT_EQ(n->Field(c.campo).Testo(), c.testo) << c.numero;
    }
}

// The text an amount written as a number stands for: the shortest text that reads back as the
// number, rounded at d decimals, halves away from zero.
std::string TestoArrotondato(double x, int d) {
    char b[512];
    auto [fine, ec] = std::to_chars(b, b + sizeof b, x, std::chars_format::fixed);
    EXPECT_EQ(ec, std::errc());
    std::string t(b, fine);
    const bool neg = t.front() == '-';
    if (neg) t.erase(0, 1);
    const auto punto = t.find('.');
    std::string intera = t.substr(0, punto), fraz = punto == std::string::npos ? "" : t.substr(punto + 1);
    const bool su = fraz.size() > static_cast<size_t>(d) && fraz[static_cast<size_t>(d)] >= '5';
    fraz.resize(static_cast<size_t>(d), '0');
    std::string cifre = intera + fraz;
    for (auto i = cifre.size(); su; --i) {
        if (i == 0) {
            cifre.insert(0, "1");
            break;
        }
        if (cifre[i - 1] == '9') {
            cifre[i - 1] = '0';
        } else {
            ++cifre[i - 1];
            break;
        }
    }
    const bool zero = cifre.find_first_not_of('0') == std::string::npos;
    std::string r = (neg && !zero ? "-" : "") + cifre.substr(0, cifre.size() - static_cast<size_t>(d));
    if (d > 0) r += "." + cifre.substr(cifre.size() - static_cast<size_t>(d));
    return r;
}

// Any number written into an amount field lays the bytes, and is refused, exactly as its rounded
// text is: fields of every width, mask and scale, numbers that are halves in their shortest text
// but not in binary and the reverse, their neighbours, signs, zeros, the tiny and the too wide.
TEST_F(RecordTest, ImportiDaNumeroIdenticiAlTestoInOgniCampo) {
    ScriviDescrittore(radice_ / "descrittori", "forme.x",
                      "DESCRITTORE FORME\nARCHIVIO 0 /usr/diz4/fo 80\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 80\n"
                      "CAMPO TR 0 0 1 1 0\nCAMPO A2 5 1 7 13 2\nCAMPO B3 5 8 4 7 3\nCAMPO C0 5 12 3 5 0\n"
                      "CAMPO D7 5 15 9 17 7\nCAMPO E1 5 24 2 3 1\nCAMPO F4 5 26 12 23 4\nCAMPO G5 5 38 7 9 5\n"
                      "CAMPO H0 5 45 1 1 0\nCAMPO K2 5 54 7 4 2\n");
    Pds p;
    ASSERT_TRUE(p.Load("forme")) << p.UltimoErrore();
    std::vector<double> numeri = {0.0,    -0.0,   2.675,  -2.675, 1.005,   0.125,  -0.125, 0.5,     -0.5,
                                  1.5,    2.5,    9.995,  -0.004, -0.005,  1e-300, 5e-324, 0.1 + 0.2, 1e15,
                                  -1e15,  99.995, 0.0005, 0x1p40, -0x1p40, 0x1p40 - 0.5, 99999.95, 123456789012.0,
                                  99999999999.995, 1e22, 4503599627370495.5, 0.45, 1234.5678949999};
    std::mt19937_64 caso(20261231);
    for (int i = 0; i < 4000; ++i) {
        // Decimals of few digits, many of them halves at some scale, and their binary neighbours.
        const double base = static_cast<double>(static_cast<long long>(caso() % 2000000001ULL) - 1000000000LL) /
                            std::pow(10.0, static_cast<double>(caso() % 9));
        numeri.push_back(base);
        numeri.push_back(std::nextafter(base, 1e300));
        numeri.push_back(std::nextafter(base, -1e300));
        // Any double of moderate size.
        numeri.push_back(std::ldexp(static_cast<double>(caso() >> 11), static_cast<int>(caso() % 80) - 90));
    }
    const struct {
        const char* campo;
        int decimali;
    } campi[] = {{"A2", 2}, {"B3", 3}, {"C0", 0}, {"D7", 7}, {"E1", 1}, {"F4", 4}, {"G5", 5}, {"H0", 0}, {"K2", 2}};
    auto n = p.Record(0);
    auto t = p.Record(0);
    for (const auto& c : campi) {
        for (double x : numeri) {
            const std::string testo = TestoArrotondato(x, c.decimali);
            n->Clear();
            t->Clear();
            const bool daNumero = n->Field(c.campo).SetValue(x);
            const bool daTesto = t->Field(c.campo).SetValue(testo);
            ASSERT_EQ(daNumero, daTesto) << c.campo << " " << testo;
            ASSERT_EQ(n->Field(c.campo).RawValue(), t->Field(c.campo).RawValue()) << c.campo << " " << testo;
            ASSERT_EQ(n->State(), t->State()) << c.campo << " " << testo;
            ASSERT_EQ(n->Iserrno(), t->Iserrno()) << c.campo << " " << testo;
        }
    }
}

// An amount reads as the number its text reads as: at the field's decimals, beyond the digits it
// declares (read at its full width), too long for a text at all (zero), past 2^53 in a wide
// field, signs and zeros among them.
// Amount fields of every shape the amounts take: no decimals, two, three, few digits, many.
constexpr const char* kDescrittoreImporti =
    "DESCRITTORE NUMERI\nARCHIVIO 0 /usr/diz4/nu 60\nINDICE 0 0 K A:0:1:0\nLAYOUT 0 L 0 60\n"
    "CAMPO TR 0 0 1 1 0\nCAMPO I0 5 1 7 13 0\nCAMPO I2 5 8 7 13 2\nCAMPO I3 5 15 7 13 3\n"
    "CAMPO C4 5 22 7 4 2\nCAMPO L2 5 29 16 31 2\nCAMPO D2 5 45 7 13 2\n";

TEST_F(RecordTest, ImportiLettiComeIlLoroTesto) {
    ScriviDescrittore(radice_ / "descrittori", "numeri.x", kDescrittoreImporti);
    Pds p;
    ASSERT_TRUE(p.Load("numeri")) << p.UltimoErrore();
    const struct {
        const char* campo;
        const char* scritto;
        const char* via;  // the field written, whose bytes are laid into `campo`; nullptr: itself
        double atteso;
    } casi[] = {
        {"I2", "0.1", nullptr, 0.1},
        {"I2", "-0.07", nullptr, -0.07},
        {"I2", "1234567890.12", nullptr, 1234567890.12},
        {"I2", "", nullptr, 0.0},
        {"I2", "-9999999999.99", nullptr, -9999999999.99},
        {"I0", "-17", nullptr, -17.0},
        {"I3", "0.001", nullptr, 0.001},
        {"I3", "2.675", nullptr, 2.675},
        {"C4", "12345.67", "I2", 12345.67},
        {"C4", "-0.01", nullptr, -0.01},
        {"D2", "1234567890123", "I0", 0.0},
        {"D2", "-12345678901", "I0", -12345678901.0},
        {"D2", "-123456789012", "I0", 0.0},
        {"L2", "12345678901234567890.13", nullptr, 12345678901234567890.13},
        {"L2", "-0.29", nullptr, -0.29},
    };
    for (const auto& c : casi) {
        auto r = p.Record(0);
        ASSERT_TRUE(r->Field(c.via ? c.via : c.campo).SetValue(c.scritto)) << c.scritto;
        if (c.via) r->Field(c.campo).SetRawValue(r->Field(c.via).RawValue());
        const ::Field& f = r->Field(c.campo);
        EXPECT_EQ(f.Numero(), c.atteso) << c.scritto;
        EXPECT_EQ(f.Numero(), std::strtod(f.Testo().c_str(), nullptr)) << c.scritto;
        EXPECT_EQ(std::signbit(f.Numero()), std::signbit(c.atteso)) << c.scritto;
    }
}

// Whatever bytes an amount field holds (written by another program, damaged, half-written),
// its number is the one its text reads as.
TEST_F(RecordTest, ImportiDiByteQualsiasiLettiComeIlLoroTesto) {
    ScriviDescrittore(radice_ / "descrittori", "numeri.x", kDescrittoreImporti);
    Pds p;
    ASSERT_TRUE(p.Load("numeri")) << p.UltimoErrore();
    auto r = p.Record(0);
    std::mt19937 caso(20261229);
    for (const char* nome : {"I0", "I2", "I3", "C4", "L2", "D2"}) {
        ::Field& f = r->Field(nome);
        const size_t lunghezza = f.RawValue().size();
        for (int prova = 0; prova < 20000; ++prova) {
            std::string grezzo(lunghezza, '\0');
            // Half the trials keep to digit-like bytes, where most real values lie.
            for (char& c : grezzo)
                c = static_cast<char>(prova % 2 ? caso() % 256 : (caso() % 4 ? caso() % 10 : caso() % 256));
            f.SetRawValue(grezzo);
            const std::string testo = f.Testo();
            std::string punto = testo;
            for (char& c : punto)
                if (c == ',') c = '.';
            const double atteso = punto.find_first_not_of(" ") == std::string::npos ? 0.0 : std::strtod(punto.c_str(), nullptr);
            ASSERT_EQ(f.Numero(), atteso) << nome << " [" << testo << "]";
        }
    }
}
TEST_F(RecordTest, RecordNuovoAOgniRichiesta) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto a = p.Record(0);
    auto b = p.Record(0);
    EXPECT_NE(a.get(), b.get());
    a->Field("DMDESCR").SetValue("solo in a");
    EXPECT_TRUE(b->Field("DMDESCR").IsEmpty());
    EXPECT_EQ(a->fdArchivio(), -1);  // archive not open yet: attached to nothing
    int h = p.ApriArchivio(0);
    EXPECT_EQ(p.Record(0)->fdArchivio(), h);
    EXPECT_EQ(p.Record(1)->buffer().size(), 4096u);
    EXPECT_EQ(p.Record(1)->PathArchivio(), "/usr/diz4/demo");
    EXPECT_EQ(p.Record(1)->NomeDescrittore(), "DEMO");
}

// Every field type through the layer: set, save, read back in a new record.
TEST_F(RecordTest, OgniTipoDiCampoFaIlGiroCompleto) {
    struct Caso {
        const char* campo;
        Valore valore;
        std::string testo;  // Testo() after the round trip
    };
    const std::vector<Caso> casi = {
        {"QUNUQUA", Valore(-300), "-300"},  // a key field: first, before any record exists
        {"DMDESCR", Valore("abc  "), "abc"},
        {"DMNOTE", Valore(std::string("\xe8 perch\xe9")), "\xe8 perch\xe9"},  // CP1252 bytes kept
        {"DMCODICE", Valore(2000000000LL), "2000000000"},
        {"DMDATA", Valore("20230305"), "20230305"},
        {"DMIMPORTO", Valore("-1234567890.25"), "-1234567890.25"},
        {"DMIMPORTO", Valore(2.675), "2.68"},  // halves away from zero at the field's decimals
        {"DMQUOTA", Valore("1.5"), "1.500"},
    };
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto r = Chiave(p, kCf1, '1', 1);
    for (size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(casi[i].campo);
        ASSERT_TRUE(r->Field(casi[i].campo).SetValue(casi[i].valore));
        ASSERT_EQ(r->Save(1), 0);
        // A new record gets the key by raw copy, as the panels copy keys between buffers.
        auto l = p.Record(0);
        l->fdArchivio(p.ApriArchivio(0));
        for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ", "QUNUQUA"})
            l->Field(k).SetRawValue(r->Field(k).RawValue());
        ASSERT_EQ(l->Leggi(false), 0);
        EXPECT_EQ(l->Field(casi[i].campo).Testo(), casi[i].testo);
        EXPECT_EQ(l->Field(casi[i].campo).RawValue(), r->Field(casi[i].campo).RawValue());
    }
    auto l = Chiave(p, kCf1, '1', -300);
    ASSERT_EQ(l->Leggi(false), 0);
    EXPECT_EQ(l->Field("QUNUQUA").Value(), Valore(-300));
    EXPECT_TRUE(l->Field("DMCODICE").Value().IsIntero());
    EXPECT_EQ(l->Field("DMCODICE").Value().Intero(), 2000000000LL);
    EXPECT_TRUE(l->Field("DMIMPORTO").Value().IsNumero());
    EXPECT_DOUBLE_EQ(l->Field("DMIMPORTO").Value().Numero(), 2.68);
    EXPECT_EQ(l->Field("DMDATA").Value(), Valore("20230305"));
    EXPECT_EQ(l->Field("DMDESCR").RawValue(), "abc             ");
}

// The same bytes reach the ISAM library: written by the layer, read raw; written raw, read by
// the layer.
TEST_F(RecordTest, TipiDiCampoAttraversoLaLibreriaIsam) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    int h = p.ApriArchivio(0);
    auto r = Chiave(p, kCf1, '1', 513);
    r->Field("DMCODICE").SetValue(-70000);
    r->Field("DMDATA").SetValue("19991231");
    r->Field("DMIMPORTO").SetValue("12.34");
    ASSERT_EQ(r->Save(1), 0);

    std::string buf(2048, ' ');
    buf[0] = 'A';
    std::memcpy(buf.data() + 1, kCf1.data(), 16);
    buf[17] = '1';
    stint(513, buf.data() + 18);
    ASSERT_EQ(isamkey(h, 0), 0);
    ASSERT_EQ(isamrk(h, buf.data(), 0), 0);
    EXPECT_EQ(ldint(buf.data() + 18), 513);
    EXPECT_EQ(ldlong(buf.data() + 20), -70000);
    char t[32];
    lddata(buf.data() + 40, t);
    EXPECT_STREQ(t, "19991231");
    cfload(t, buf.data(), 44, 7, 5, 13, 2);
    EXPECT_STREQ(t, "12.34");

    // Raw write, layer read.
    std::string w(2048, ' ');
    w[0] = 'A';
    std::memcpy(w.data() + 1, kCf2.data(), 16);
    w[17] = '1';
    stint(-2, w.data() + 18);
    stlong(123456, w.data() + 20);
    stdata("20240229", w.data() + 40, 8);
    cfstore("-0.07", w.data(), 44, 7, 5, 13, 2);
    cfstore("3.125", w.data(), 51, 4, 5, 7, 3);
    ASSERT_EQ(isamwa(h, w.data()), 0);
    auto l = Chiave(p, kCf2, '1', -2);
    ASSERT_EQ(l->Reposition(false), 0);
    EXPECT_EQ(l->Field("DMCODICE").Intero(), 123456);
    EXPECT_EQ(l->Field("DMDATA").Testo(), "20240229");
    EXPECT_EQ(l->Field("DMIMPORTO").Testo(), "-0.07");
    EXPECT_EQ(l->Field("DMQUOTA").Testo(), "3.125");
    EXPECT_EQ(l->buffer(), w);
}

TEST_F(RecordTest, ValoriRifiutatiLascianoIlCampoIntatto) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto r = p.Record(0);
    r->Field("DMIMPORTO").SetValue("5.00");
    r->Field("QUNUQUA").SetValue(7);
    struct Caso {
        const char* campo;
        Valore valore;
    };
    const std::vector<Caso> casi = {
        {"DMIMPORTO", Valore("abc")},
        {"DMIMPORTO", Valore(1e15)},
        {"QUNUQUA", Valore(40000)},
        {"QUNUQUA", Valore("12x")},
        {"DMDATA", Valore("20231301")},
        {"DMCODICE", Valore(5000000000LL)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        std::string prima = r->Field(c.campo).RawValue();
        EXPECT_FALSE(r->Field(c.campo).SetValue(c.valore));
        EXPECT_LT(r->State(), 0);
        EXPECT_EQ(r->Iserrno(), records::ErrValoreRifiutato);
        EXPECT_EQ(r->Field(c.campo).RawValue(), prima);
    }
    // 13 digits with 2 decimals: 11 integer digits fit, 12 do not.
    EXPECT_TRUE(r->Field("DMIMPORTO").SetValue("12345678901.00"));
    EXPECT_FALSE(r->Field("DMIMPORTO").SetValue("123456789012.00"));
    EXPECT_EQ(r->Field("DMIMPORTO").Testo(), "12345678901.00");
}

TEST_F(RecordTest, ValoreVuotoSvuotaECampiVuoti) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto r = p.Record(0);
    for (const char* c : {"DMDESCR", "QUNUQUA", "DMCODICE", "DMDATA", "DMIMPORTO", "DMQUOTA"})
        EXPECT_TRUE(r->Field(c).IsEmpty()) << c;
    r->Field("DMDESCR").SetValue("x");
    r->Field("QUNUQUA").SetValue(3);
    r->Field("DMCODICE").SetValue(-1);
    r->Field("DMDATA").SetValue("20230101");
    r->Field("DMIMPORTO").SetValue("0.01");
    for (const char* c : {"DMDESCR", "QUNUQUA", "DMCODICE", "DMDATA", "DMIMPORTO"}) {
        EXPECT_FALSE(r->Field(c).IsEmpty()) << c;
        r->Field(c).SetValue("");
        EXPECT_TRUE(r->Field(c).IsEmpty()) << c;
    }
    r->Field("DMIMPORTO").SetValue(0.0);  // an amount of zero counts as empty
    EXPECT_TRUE(r->Field("DMIMPORTO").IsEmpty());
    EXPECT_EQ(r->Field("DMIMPORTO").Value().Numero(), 0.0);
    EXPECT_EQ(r->Field("DMDATA").Testo(), "");
    EXPECT_THROW(r->Field("NESSUNO"), Errore);
}

// A text is laid into its field as its bytes cut or blank-padded to the width, and only a change
// of the stored bytes marks the record changed and tells the handlers; the bytes given may be the
// record's own, even overlapping the field.
TEST_F(RecordTest, TestoPosatoNelCampoComeSta) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto r = p.Record(0);
    ::Field& f = r->Field("DMDESCR");
    const auto w = static_cast<size_t>(f.Length());
    ASSERT_GE(w, 4u);
    const std::string lungo(w + 5, 'L');
    const std::string conNul("a\0b", 3);
    struct Caso {
        std::string prima, testo, atteso;
        bool cambia;
    } casi[] = {
        {"", "abc", "abc" + std::string(w - 3, ' '), true},
        {"", lungo, std::string(w, 'L'), true},
        {"abc", "", std::string(w, ' '), true},
        {"abc", "abc", "abc" + std::string(w - 3, ' '), false},
        {"abc", "abc   ", "abc" + std::string(w - 3, ' '), false},
        {"abcd", "abc", "abc" + std::string(w - 3, ' '), true},
        {"", conNul, conNul + std::string(w - 3, ' '), true},
    };
    int avvisi = 0;
    r->FieldChange.Collega([&](::Field&) { ++avvisi; });
    for (const auto& c : casi) {
        f.SetRawValue(c.prima);
        r->setChanged(false);
        avvisi = 0;
        EXPECT_TRUE(f.SetValue(std::string_view(c.testo))) << c.testo;
        EXPECT_EQ(f.RawValue(), c.atteso) << c.testo;
        EXPECT_EQ(r->Changed(), c.cambia) << c.testo;
        EXPECT_EQ(avvisi, c.cambia ? 1 : 0) << c.testo;
    }
    // The field's own bytes, one place on: they move to its front.
    f.SetValue("wxyz");
    const std::string_view propri(r->buffer().data() + f.Start() + 1, w - 1);
    EXPECT_TRUE(f.SetValue(propri));
    EXPECT_EQ(f.RawValue(), "xyz" + std::string(w - 3, ' '));
    EXPECT_EQ(r->State(), 0);
}

TEST_F(RecordTest, ClearECfinitExt) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto r = p.Record(0);
    std::string sporco(2048, 'Z');
    r->setBuffer(sporco);
    r->Clear();
    EXPECT_TRUE(r->Field("DMIMPORTO").IsEmpty());
    EXPECT_TRUE(r->Field("DMDATA").IsEmpty());
    EXPECT_EQ(r->buffer()[1000], ' ');
    EXPECT_EQ(r->buffer().size(), 2048u);

    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kCf1);
    r->Field("DMIMPORTO").SetValue("9.99");
    r->Field("DMNOTE").SetValue("resta");
    int ultimo = 7;  // fields 0..7: up to DMIMPORTO, not DMQUOTA/DMNOTE
    r->CfinitExt(ultimo, 11);
    EXPECT_TRUE(r->Field("QQTR").IsEmpty());
    EXPECT_TRUE(r->Field("DMIMPORTO").IsEmpty());
    EXPECT_EQ(r->Field("DMNOTE").Testo(), "resta");
}

TEST_F(RecordTest, StatiDellaLetturaPerChiave) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 10, "", "1.00");

    auto r = Chiave(p, kCf1, '1', 1);
    EXPECT_EQ(r->Leggi(true), 0);
    EXPECT_EQ(r->Field("DMIMPORTO").Testo(), "1.00");
    EXPECT_FALSE(r->Bof());
    EXPECT_FALSE(r->Eof());

    // No such record, without lock: 1 / 141, the buffer keeps the key (a new record).
    auto n = Chiave(p, kCf1, '1', 2);
    n->Field("DMDESCR").SetValue("nuovo");
    std::string prima = n->buffer();
    EXPECT_EQ(n->Leggi(true), 1);
    EXPECT_EQ(n->Iserrno(), 141);
    EXPECT_EQ(n->buffer(), prima);
    EXPECT_EQ(n->Reposition(false), 1);
    EXPECT_EQ(n->Iserrno(), 141);

    // With lock: -2 / 141.
    EXPECT_EQ(n->Reposition(true), -2);
    EXPECT_EQ(n->Iserrno(), 141);
    EXPECT_EQ(n->buffer(), prima);

    // Found with lock; a second handle of the archive is refused the lock: -2 / 107.
    EXPECT_EQ(r->Reposition(true), 0);
    auto altro = Chiave(p, kCf1, '1', 1, p.SecondoHandle(0));
    EXPECT_EQ(altro->Reposition(true), -2);
    EXPECT_EQ(altro->Iserrno(), 107);

    // Not attached: negative with 101.
    Record solo;
    EXPECT_LT(solo.Reposition(false), 0);
    EXPECT_EQ(solo.Iserrno(), 101);
}

TEST_F(RecordTest, LetturaConBloccoTenutoDaUnAltroProcesso) {
    {
        Pds p;
        ASSERT_TRUE(p.Load("DEMO"));
        Aggiungi(p, kCf1, '1', 1, 10);
    }
    int verso_padre[2], verso_figlio[2];
    ASSERT_EQ(pipe(verso_padre), 0);
    ASSERT_EQ(pipe(verso_figlio), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        char esito = 'N';
        {
            Pds p;
            if (p.Load("DEMO")) {
                auto r = Chiave(p, kCf1, '1', 1);
                if (r->Reposition(true) == 0) esito = 'S';
            }
            (void)!write(verso_padre[1], &esito, 1);
            char c;
            (void)!read(verso_figlio[0], &c, 1);
        }
        _exit(0);
    }
    char esito = 0;
    ASSERT_EQ(read(verso_padre[0], &esito, 1), 1);
    ASSERT_EQ(esito, 'S');
    {
        Pds p;
        ASSERT_TRUE(p.Load("DEMO"));
        auto r = Chiave(p, kCf1, '1', 1);
        EXPECT_EQ(r->Reposition(true), -2);
        EXPECT_EQ(r->Iserrno(), 107);
        // Nor can it be replaced while the other process holds it.
        r->Field("DMCODICE").SetValue(11);
        EXPECT_EQ(r->Save(1), -1);
        EXPECT_EQ(r->Iserrno(), 107);
        // Nor inside the common batch after a save that added, which may try the add first: the
        // record stays as it was.
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        auto nuovo = Chiave(p, kCf1, '1', 2);
        nuovo->Field("DMCODICE").SetValue(20);
        EXPECT_EQ(nuovo->Save(1), 0);
        EXPECT_EQ(r->Save(1), -1);
        EXPECT_EQ(r->Iserrno(), 107);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        auto letto = Chiave(p, kCf1, '1', 1);
        ASSERT_EQ(letto->Leggi(false), 0);
        EXPECT_EQ(letto->Field("DMCODICE").Intero(), 10);
        char c = 'x';
        ASSERT_EQ(write(verso_figlio[1], &c, 1), 1);
        int st = 0;
        waitpid(pid, &st, 0);
        // The lock went with the process.
        EXPECT_EQ(r->Reposition(true), 0);
    }
    for (int f : {verso_padre[0], verso_padre[1], verso_figlio[0], verso_figlio[1]}) close(f);
}

TEST_F(RecordTest, NavigazioneInOrdineDiChiaveSuOgniIndice) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    // Modules with negatives and values above 255, written out of order.
    Aggiungi(p, kCf1, '1', 300, 5, "20230102");
    Aggiungi(p, kCf1, '1', -1, -7, "20221231");
    Aggiungi(p, kCf1, '1', 2, 100000, "20230102");
    Aggiungi(p, kCf1, '1', 256, 0, "20200101");
    Aggiungi(p, kCf2, '1', 1, -100000, "20230101");

    auto r = p.Record(0);
    r->fdArchivio(p.ApriArchivio(0));
    EXPECT_EQ(Moduli(*r, true), (std::vector<int>{-1, 2, 256, 300, 1}));
    EXPECT_EQ(Moduli(*r, false), (std::vector<int>{1, 300, 256, 2, -1}));
    EXPECT_TRUE(r->BOF());
    EXPECT_EQ(r->State(), 1);
    EXPECT_EQ(r->Iserrno(), 142);

    // Index 1 (tax code, date; duplicates in primary order).
    ASSERT_TRUE(r->SetKey("demok1"));
    EXPECT_EQ(Moduli(*r, true), (std::vector<int>{256, -1, 2, 300, 1}));
    // Index 2 (4-byte integer code).
    ASSERT_TRUE(r->SetKey(2));
    std::vector<long long> codici;
    for (int s = r->MoveFirst(); s == 0; s = r->MoveNext()) codici.push_back(r->Field("DMCODICE").Intero());
    EXPECT_EQ(codici, (std::vector<long long>{-100000, -7, 0, 5, 100000}));
    EXPECT_TRUE(r->Eof());
    EXPECT_FALSE(r->SetKey("NESSUNO"));
    EXPECT_EQ(r->Iserrno(), records::ErrChiaveSconosciuta);
}

TEST_F(RecordTest, PrimoAllaChiaveOOltre) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 1);
    Aggiungi(p, kCf1, '1', 5, 2);
    Aggiungi(p, kCf1, '3', 1, 3);

    auto r = Chiave(p, kCf1, '1', 2);
    EXPECT_EQ(r->Requery(), 0);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 5);
    auto s = Chiave(p, kCf1, '1', 0);  // 0 stands below every module
    EXPECT_EQ(s->Requery(), 0);
    EXPECT_EQ(s->Field("QUNUQUA").Intero(), 1);
    auto t = Chiave(p, kCf1, '2', 0);  // no section 2: the next record is section 3
    EXPECT_EQ(t->Requery(), 0);
    EXPECT_EQ(t->Field("QQTRSEZ").Testo(), "3");
    auto u = Chiave(p, kCf2, '1', 0);  // past the end
    std::string prima = u->buffer();
    EXPECT_EQ(u->Requery(), 1);
    EXPECT_EQ(u->Iserrno(), 142);
    EXPECT_TRUE(u->Eof());
    EXPECT_EQ(u->buffer(), prima);
    // After a keyed read that found nothing, next goes on from the key's place.
    auto v = Chiave(p, kCf1, '1', 3);
    EXPECT_EQ(v->Leggi(false), 1);
    EXPECT_EQ(v->MoveNext(), 0);
    EXPECT_EQ(v->Field("QUNUQUA").Intero(), 5);
}

TEST_F(RecordTest, LaVistaSiFermaAllaFineDellaSezioneDelDichiarante) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '0', 9, 1);
    Aggiungi(p, kCf1, '1', 1, 2);
    Aggiungi(p, kCf1, '1', 2, 3);
    Aggiungi(p, kCf1, '1', 5, 4);
    Aggiungi(p, kCf1, '2', 1, 5);
    Aggiungi(p, kCf2, '1', 1, 6);

    auto r = p.Record(0);
    r->fdArchivio(p.ApriArchivio(1));
    ASSERT_TRUE(r->SetVista("DEMOV1"));
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kCf1);
    r->Field("QQTRSEZ").SetValue("1");
    EXPECT_EQ(Moduli(*r, true), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(r->Eof());
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 5);  // the buffer stays on the last of the range
    EXPECT_EQ(Moduli(*r, false), (std::vector<int>{5, 2, 1}));
    EXPECT_TRUE(r->Bof());

    // "Last" stands on the last record of the range: the next module number is 6.
    auto ultimo = p.Record(0);
    ultimo->fdArchivio(p.ApriArchivio(1));
    ultimo->SetVista("demov1");
    ultimo->Clear();
    ultimo->Field("QQTR").SetValue("A");
    ultimo->Field("QQCOFI").SetValue(kCf1);
    ultimo->Field("QQTRSEZ").SetValue("1");
    ASSERT_EQ(ultimo->MoveLast(), 0);
    EXPECT_EQ(ultimo->Field("QUNUQUA").Intero(), 5);

    // An empty range: State 1, both flags, buffer untouched.
    auto vuota = p.Record(0);
    vuota->fdArchivio(p.ApriArchivio(1));
    vuota->SetVista("demov1");
    vuota->Field("QQTR").SetValue("A");
    vuota->Field("QQCOFI").SetValue(kCf2);
    vuota->Field("QQTRSEZ").SetValue("7");
    std::string prima = vuota->buffer();
    EXPECT_EQ(vuota->MoveFirst(), 1);
    EXPECT_TRUE(vuota->Bof() && vuota->Eof());
    EXPECT_EQ(vuota->MoveLast(), 1);
    EXPECT_EQ(vuota->buffer(), prima);
    EXPECT_FALSE(vuota->SetVista("nessuna"));
}

TEST_F(RecordTest, DueRecordSulloStessoHandleNonSiDisturbano) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    for (int m = 1; m <= 4; ++m) Aggiungi(p, kCf1, '1', m, m);
    int h = p.ApriArchivio(0);
    auto a = p.Record(0);
    auto b = p.Record(0);
    a->fdArchivio(h);
    b->fdArchivio(h);
    ASSERT_EQ(a->MoveFirst(), 0);
    ASSERT_EQ(b->MoveLast(), 0);
    ASSERT_EQ(a->MoveNext(), 0);
    ASSERT_EQ(b->MovePrevious(), 0);
    EXPECT_EQ(a->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(b->Field("QUNUQUA").Intero(), 3);
    // A different index selected by b does not change a's order.
    b->SetKey(2);
    ASSERT_EQ(b->MoveFirst(), 0);
    ASSERT_EQ(a->MoveNext(), 0);
    EXPECT_EQ(a->Field("QUNUQUA").Intero(), 3);
}

// Moves go on from the handle's own place while nothing else moved it: writes made meanwhile,
// through the same handle or another, must show up all the same.
TEST_F(RecordTest, LoScorrimentoVedeLeScrittureFatteNelFrattempo) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    for (int m : {1, 3, 5, 7}) Aggiungi(p, kCf1, '1', m, m);
    auto r = p.Record(0);
    r->fdArchivio(p.ApriArchivio(0));
    const int altro = p.SecondoHandle(0);
    ASSERT_EQ(r->MoveFirst(), 0);
    ASSERT_EQ(r->MoveNext(), 0);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 3);
    Aggiungi(p, kCf1, '1', 4, 4);  // through the scan's own handle
    auto w = Chiave(p, kCf1, '1', 5, altro);
    ASSERT_EQ(w->Delete(), 0);
    w = Chiave(p, kCf1, '1', 7, altro);
    ASSERT_EQ(w->Leggi(false), 0);
    w->Field("DMCODICE").SetValue(70);
    ASSERT_EQ(w->Save(1), 0);
    ASSERT_EQ(r->MoveNext(), 0);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 4);
    ASSERT_EQ(r->MoveNext(), 0);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 7);
    EXPECT_EQ(r->Field("DMCODICE").Intero(), 70);
    EXPECT_EQ(r->MoveNext(), 1);
    EXPECT_TRUE(r->Eof());
    // Back from the end, with a record added behind meanwhile.
    Aggiungi(p, kCf1, '1', 2, 2);
    std::vector<int> indietro;
    for (int s = r->MovePrevious(); s == 0; s = r->MovePrevious())
        indietro.push_back(static_cast<int>(r->Field("QUNUQUA").Intero()));
    EXPECT_EQ(indietro, (std::vector<int>{7, 4, 3, 2, 1}));
    EXPECT_TRUE(r->Bof());
}

TEST_F(RecordTest, LoScorrimentoCheCancellaIlRecordCorrenteProsegue) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    for (int m = 1; m <= 5; ++m) Aggiungi(p, kCf1, '1', m, m);
    auto r = p.Record(0);
    r->fdArchivio(p.ApriArchivio(0));
    std::vector<int> visti;
    for (int s = r->MoveFirst(); s == 0; s = r->MoveNext()) {
        visti.push_back(static_cast<int>(r->Field("QUNUQUA").Intero()));
        if (visti.back() % 2 == 0) {
            ASSERT_EQ(r->Delete(), 0);
        }
    }
    EXPECT_EQ(visti, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Moduli(*r, true), (std::vector<int>{1, 3, 5}));
}

// A buffer longer than the record keeps its tail through moves as through keyed reads.
TEST_F(RecordTest, LoScorrimentoConservaLaCodaDelBuffer) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    for (int m = 1; m <= 3; ++m) Aggiungi(p, kCf1, '1', m, m);
    Record r;
    r.fdArchivio(p.ApriArchivio(0));
    r.setBuffer(std::string(2048, ' ') + "coda");
    std::vector<int> moduli;
    for (int s = r.MoveFirst(); s == 0; s = r.MoveNext()) {
        moduli.push_back(ldint(r.buffer().data() + 18));
        EXPECT_EQ(r.buffer().substr(2048), "coda");
    }
    EXPECT_EQ(moduli, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.buffer().size(), 2052u);
}

TEST_F(RecordTest, SalvaSostituisceECancellaLaChiaveDelBuffer) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    for (int m = 1; m <= 3; ++m) Aggiungi(p, kCf1, '1', m, m, "", "1.00");
    auto r = Chiave(p, kCf1, '1', 2);
    r->Field("DMIMPORTO").SetValue("2.00");
    ASSERT_EQ(r->Save(1), 0);  // replaces the stored record of the key
    auto l = Chiave(p, kCf1, '1', 2);
    ASSERT_EQ(l->Leggi(false), 0);
    EXPECT_EQ(l->Field("DMIMPORTO").Testo(), "2.00");

    // Another mode only adds.
    EXPECT_LT(r->Save(0), 0);
    EXPECT_EQ(r->Iserrno(), 100);

    // A unique secondary key taken by another record: refused, nothing replaced.
    auto dup = Chiave(p, kCf1, '1', 9);
    dup->Field("DMCODICE").SetValue(1);
    EXPECT_LT(dup->Save(1), 0);
    EXPECT_EQ(dup->Iserrno(), 100);

    // Delete the record under the buffer's key; next goes on after its place.
    auto d = Chiave(p, kCf1, '1', 1);
    ASSERT_EQ(d->Leggi(false), 0);
    ASSERT_EQ(d->MoveNext(), 0);
    ASSERT_EQ(d->Delete(), 0);
    EXPECT_EQ(d->Reposition(false), 1);
    EXPECT_EQ(d->MoveNext(), 0);
    EXPECT_EQ(d->Field("QUNUQUA").Intero(), 3);
    auto x = Chiave(p, kCf1, '1', 2);
    EXPECT_LT(x->Delete(), 0);
    EXPECT_EQ(x->Iserrno(), 141);
}

// Saves in mode 1 inside the common batch, where after a save that added the next may try the add
// first: every mix of new and stored keys, and of unique secondary keys taken, stores and answers
// as the rewrite-then-add does, and the batch's end, committed or dropped, keeps or undoes it.
TEST_F(RecordTest, SalvaNelLottoComuneComeRiscritturaPoiAggiunta) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    struct Caso {
        int modulo;
        long codice;
        int esito, iserrno;
    };
    // modules 1-3 are stored with codes 1-3; each case follows a save that added (module 7 first)
    const Caso casi[] = {
        {4, 40, 0, 0},     // a new key
        {2, 20, 0, 0},     // a stored key, replaced
        {5, 1, -1, 100},   // a new key whose code another record holds: refused
        {3, 40, -1, 100},  // a stored key given a code another record holds: refused, kept
        {6, 60, 0, 0},     // a new key again, after the refusals
        {1, 10, 0, 0},     // a stored key again
        {6, 66, 0, 0},     // a key the batch added, replaced
    };
    for (const bool conferma : {true, false}) {
        SCOPED_TRACE(conferma ? "confermato" : "annullato");
        for (int m = 1; m <= 3; ++m) Aggiungi(p, kCf1, '1', m, m, "", "1.00");
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        auto primo = Chiave(p, kCf1, '1', 7);
        primo->Field("DMCODICE").SetValue(70);
        ASSERT_EQ(primo->Save(1), 0) << primo->Iserrno();
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.modulo);
            auto r = Chiave(p, kCf1, '1', c.modulo);
            r->Field("DMCODICE").SetValue(c.codice);
            r->Field("DMIMPORTO").SetValue("2.00");
            EXPECT_EQ(r->Save(1), c.esito);
            EXPECT_EQ(r->Iserrno(), c.iserrno);
            // each case is followed by an add, so that the next one starts from an add
            auto dopo = Chiave(p, kCf1, '1', 10 + c.modulo + (c.codice == 66 ? 10 : 0));
            dopo->Field("DMCODICE").SetValue(100 + c.modulo + (c.codice == 66 ? 10 : 0));
            ASSERT_EQ(dopo->Save(1), 0) << dopo->Iserrno();
        }
        ASSERT_EQ(conferma ? isam::ConfermaLottoComune() : isam::AnnullaLottoComune(), 0);
        // what each module holds after the batch: its code and amount, or absent
        std::map<int, std::pair<long, std::string>> attesi;
        if (conferma) {
            attesi = {{1, {10, "2.00"}}, {2, {20, "2.00"}}, {3, {3, "1.00"}}, {4, {40, "2.00"}}, {6, {66, "2.00"}},
                      {7, {70, "0.00"}}, {26, {116, "0.00"}}};
            for (const Caso& c : casi)
                if (c.codice != 66) attesi[10 + c.modulo] = {100 + c.modulo, "0.00"};
        } else {
            attesi = {{1, {1, "1.00"}}, {2, {2, "1.00"}}, {3, {3, "1.00"}}};
        }
        for (int m = 1; m <= 30; ++m) {
            SCOPED_TRACE(m);
            auto l = Chiave(p, kCf1, '1', m);
            const auto a = attesi.find(m);
            ASSERT_EQ(l->Leggi(false), a == attesi.end() ? 1 : 0);
            if (a == attesi.end()) continue;
            EXPECT_EQ(l->Field("DMCODICE").Intero(), a->second.first);
            EXPECT_EQ(l->Field("DMIMPORTO").Testo(), a->second.second);
            ASSERT_EQ(l->Delete(), 0);  // the next round starts from modules 1-3 alone
        }
    }
}

TEST_F(RecordTest, ArchiviDelloStessoNomeVedonoLeScrittureDegliAltri) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto w = Chiave(p, kCf1, '1', 1, p.ApriArchivio(0));
    ASSERT_EQ(w->Save(1), 0);
    auto r = Chiave(p, kCf1, '1', 1, p.ApriArchivio(1));
    EXPECT_EQ(r->Leggi(false), 0);
    ASSERT_EQ(w->Delete(), 0);
    EXPECT_EQ(r->Leggi(false), 1);
    // A handle opened by the procedural API works with the layer and the other way round.
    int h = isamoo("/usr/diz4/demo", "u", "m");
    ASSERT_GE(h, 1);
    auto z = Chiave(p, kCf2, '1', 1, h);
    ASSERT_EQ(z->Save(1), 0);
    std::string buf = z->buffer();
    EXPECT_EQ(isamrk(p.Handle(0), buf.data(), 0), 0);
    isamcl(h);
}

TEST_F(RecordTest, IlBufferLungoConservaLaCodaEQuelloCortoNonSiScrive) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    int h = p.ApriArchivio(0);
    auto k = Chiave(p, kCf1, '1', 1);
    std::string elemento = k->buffer();               // 2048
    elemento += std::string(2048, '2');               // linked record area
    elemento += std::string(2048, '6');
    ASSERT_EQ(elemento.size(), 6144u);
    Record r;
    r.fdArchivio(h);
    r.setBuffer(elemento);
    ASSERT_EQ(r.Save(1), 0);
    std::string letto = elemento;
    letto.replace(100, 5, "XXXXX");  // in the record: replaced by the read
    letto.replace(5000, 5, "YYYYY");  // in the tail: kept
    r.setBuffer(letto);
    ASSERT_EQ(r.Reposition(false), 0);
    ASSERT_EQ(r.buffer().size(), 6144u);
    EXPECT_EQ(r.buffer().substr(100, 5), elemento.substr(100, 5));
    EXPECT_EQ(r.buffer().substr(5000, 5), "YYYYY");
    EXPECT_EQ(r.buffer().substr(2048, 10), std::string(10, '2'));

    // A buffer shorter than the record, or empty, is not written (it would store blanks in
    // place of the data), by either mode of Save; the record stored under its key stays as it was.
    const std::string chiave = std::string("A") + kCf1 + "1" + std::string("\x01\x00", 2);
    for (const std::string& b : {chiave + "abc", std::string(2047, 'z'), std::string()}) {
        Record corto;
        corto.fdArchivio(h);
        corto.setBuffer(b);
        for (int modo : {1, 0}) {
            EXPECT_EQ(corto.Save(modo), -1) << b.size();
            EXPECT_EQ(corto.State(), -1);
            EXPECT_EQ(corto.Iserrno(), records::ErrValoreRifiutato);
        }
    }
    Record vuoto;
    vuoto.fdArchivio(h);
    EXPECT_EQ(vuoto.Save(1), -1);
    EXPECT_EQ(vuoto.Iserrno(), records::ErrValoreRifiutato);
    std::string raw = chiave + std::string(2048 - chiave.size(), ' ');
    ASSERT_EQ(isamrk(h, raw.data(), 0), 0);
    EXPECT_EQ(raw, elemento.substr(0, 2048));
    int n = 0;
    for (int rc = isamrf(h, raw.data(), 0); rc == 0; rc = isamrn(h, raw.data(), 0)) ++n;
    EXPECT_EQ(n, 1);
}

// A raw write stores the bytes given cut or blank-padded to the field's width, and marks and tells
// only when the stored bytes change; the bytes may be the record's own, overlapping the field.
TEST_F(RecordTest, IByteGrezziTagliatiOCompletatiSegnalatiSoloSeCambiano) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    auto r = p.Record(0);
    ::Field& f = r->Field("DMDESCR");
    const size_t larghezza = f.RawValue().size();
    ASSERT_GT(larghezza, 4u);
    int avvisi = 0;
    r->FieldChange.Collega([&](Field&) { ++avvisi; });
    auto proprio = [&](size_t da) {
        return std::string_view(r->buffer()).substr(static_cast<size_t>(f.Start()) + da, larghezza - da);
    };
    const std::string lungo(larghezza + 3, 'L');
    const struct {
        const char* nome;
        std::function<void()> scrivi;
        std::string atteso;
        bool avviso;
    } casi[] = {
        {"short", [&] { f.SetRawValue("abc"); }, "abc" + std::string(larghezza - 3, ' '), true},
        {"the same again", [&] { f.SetRawValue("abc"); }, "abc" + std::string(larghezza - 3, ' '), false},
        {"the same with its blanks", [&] { f.SetRawValue("abc  "); }, "abc" + std::string(larghezza - 3, ' '), false},
        {"the same first bytes, then another", [&] { f.SetRawValue("abd"); }, "abd" + std::string(larghezza - 3, ' '), true},
        {"the record's own, the same", [&] { f.SetRawValue(proprio(0)); }, "abd" + std::string(larghezza - 3, ' '), false},
        {"the first bytes back", [&] { f.SetRawValue("abc"); }, "abc" + std::string(larghezza - 3, ' '), true},
        {"the record's own, one on", [&] { f.SetRawValue(proprio(1)); }, "bc" + std::string(larghezza - 2, ' '), true},
        {"too long", [&] { f.SetRawValue(lungo); }, std::string(larghezza, 'L'), true},
        {"empty", [&] { f.SetRawValue(""); }, std::string(larghezza, ' '), true},
        {"empty again", [&] { f.SetRawValue(""); }, std::string(larghezza, ' '), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        r->setChanged(false);
        const int prima = avvisi;
        c.scrivi();
        EXPECT_EQ(f.RawValue(), c.atteso);
        EXPECT_EQ(avvisi - prima, c.avviso ? 1 : 0);
        EXPECT_EQ(r->Changed(), c.avviso);
    }
}

TEST_F(RecordTest, EventiDelRecord) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 1);
    Aggiungi(p, kCf1, '1', 2, 2);
    auto r = Chiave(p, kCf1, '1', 1);
    int cambi = 0, prima = 0;
    std::vector<std::string> campi;
    r->ChangeRecord.Collega([&] { ++cambi; });
    r->WillChangeRecord.Collega([&](bool&, long) { ++prima; });
    r->FieldChange.Collega([&](Field& f) { campi.push_back(f.Name()); });

    ASSERT_EQ(r->Reposition(false), 0);
    EXPECT_EQ(cambi, 1);
    EXPECT_EQ(prima, 1);
    ASSERT_EQ(r->MoveNext(), 0);
    EXPECT_EQ(cambi, 2);
    EXPECT_EQ(r->MoveNext(), 1);  // nothing read: no ChangeRecord
    EXPECT_EQ(cambi, 2);

    r->setChanged(false);
    r->Field("DMDESCR").SetValue("x");
    EXPECT_EQ(campi, (std::vector<std::string>{"DMDESCR"}));
    EXPECT_TRUE(r->Changed());
    r->Field("DMDESCR").SetValue("x");  // same value: no change
    EXPECT_EQ(campi.size(), 1u);

    // The panels' read with events off, and the switch that turns them all off.
    ASSERT_EQ(r->Leggi(false), 0);
    EXPECT_EQ(cambi, 2);
    r->setEventi(false);
    r->MoveFirst();
    r->Field("DMDESCR").SetValue("y");
    EXPECT_EQ(cambi, 2);
    EXPECT_EQ(campi.size(), 1u);
}

TEST_F(RecordTest, WillChangeRecordPuoAnnullareLoSpostamento) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 1);
    Aggiungi(p, kCf1, '1', 2, 2);
    auto r = Chiave(p, kCf1, '1', 1);
    ASSERT_EQ(r->Reposition(false), 0);
    r->Field("DMDESCR").SetValue("modificato");
    int cambi = 0;
    r->ChangeRecord.Collega([&] { ++cambi; });
    r->WillChangeRecord.Collega([](bool& Cancel, long) { Cancel = true; });
    std::string prima = r->buffer();
    EXPECT_EQ(r->MoveNext(), 0);  // State unchanged
    EXPECT_EQ(r->buffer(), prima);
    EXPECT_EQ(cambi, 0);
    r->WillChangeRecord.ScollegaTutti();
    ASSERT_EQ(r->MoveNext(), 0);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 2);  // the move was not made before: now it is
}

namespace {
struct Controllo : KelComponent {
    std::string campo;
    int aggiornamenti = 0;
    explicit Controllo(std::string c) : campo(std::move(c)) {}
    std::string KelMacro() const override { return campo; }
    void AggiornaDaRecord() override { ++aggiornamenti; }
};
}  // namespace

TEST_F(RecordTest, ControlliLegatiVengonoAggiornati) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 1);
    auto r = Chiave(p, kCf1, '1', 1);
    Controllo descr("dmdescr"), importo("DMIMPORTO");
    r->Attach(&descr);
    r->Attach(&importo);
    r->Field("DMDESCR").SetValue("a");
    EXPECT_EQ(descr.aggiornamenti, 1);
    EXPECT_EQ(importo.aggiornamenti, 0);
    r->Reposition(false);
    EXPECT_EQ(descr.aggiornamenti, 2);
    EXPECT_EQ(importo.aggiornamenti, 1);
    r->setBuffer(r->buffer());
    EXPECT_EQ(importo.aggiornamenti, 2);
    r->Detach(&importo);
    r->Clear();
    EXPECT_EQ(importo.aggiornamenti, 2);
    EXPECT_EQ(descr.aggiornamenti, 4);
}

// What a caller can read of a record: a record laid out again reads exactly as a new one.
std::vector<std::string> Aspetto(Record& r) {
    return {r.buffer(), std::to_string(r.fdArchivio()), std::to_string(r.Key()), r.Vista(),
            std::to_string(r.State()), std::to_string(r.Iserrno()), std::to_string(r.Bof()),
            std::to_string(r.Eof()), std::to_string(r.Changed()), std::to_string(r.Eventi()),
            r.PathArchivio(), r.NomeDescrittore(), std::to_string(r.Fields().Count())};
}

// A read answered with the image the caller knows the archive holds leaves the record as the
// read does: its buffer (a longer one keeps its tail, a shorter one grows), its state and events,
// and the steps after it; an image of another length is not taken.
TEST_F(RecordTest, UnaRiletturaNotaLasciaIlRecordComeLaLettura) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 1);
    Aggiungi(p, kCf1, '1', 5, 2);
    Aggiungi(p, kCf1, '3', 1, 3);
    const int h = p.ApriArchivio(0);
    const int lunghezza = isam::LunghezzaRecord(h);
    auto memorizzato = Chiave(p, kCf1, '1', 5, h);
    ASSERT_EQ(memorizzato->Reposition(false), 0);
    const std::string immagine = memorizzato->buffer().substr(0, static_cast<size_t>(lunghezza));
    const std::vector<std::pair<const char*, std::function<void(Record&)>>> prima = {
        {"buffer of the record's length", [](Record&) {}},
        {"longer buffer", [](Record& r) { r.setBuffer(r.buffer() + "coda"); }},
        {"shorter buffer", [lunghezza](Record& r) { r.setBuffer(r.buffer().substr(0, static_cast<size_t>(lunghezza) - 3)); }},
    };
    const std::vector<std::pair<const char*, std::function<int(Record&)>>> dopo = {
        {"nothing", [](Record&) { return 0; }},
        {"next", [](Record& r) { return r.MoveNext(); }},
        {"previous", [](Record& r) { return r.MovePrevious(); }},
        {"next twice", [](Record& r) { r.MoveNext(); return r.MoveNext(); }},
    };
    for (const auto& [nomePrima, prepara] : prima)
        for (const auto& [nomeDopo, passo] : dopo) {
            SCOPED_TRACE(std::string(nomePrima) + ", " + nomeDopo);
            std::vector<std::vector<std::string>> aspetti;
            std::vector<int> eventi;
            for (bool nota : {false, true}) {
                auto r = Chiave(p, kCf1, '1', 5, h);
                prepara(*r);
                int cambi = 0;
                r->ChangeRecord.Collega([&cambi] { ++cambi; });
                EXPECT_EQ(nota ? r->RequeryNoto(immagine) : r->Requery(), 0);
                eventi.push_back(cambi);
                const int esito = passo(*r);
                auto a = Aspetto(*r);
                a.push_back(std::to_string(esito));
                aspetti.push_back(a);
            }
            EXPECT_EQ(aspetti[1], aspetti[0]);
            EXPECT_EQ(eventi[1], eventi[0]);
        }
    // An image of another length: the archive is read.
    auto r = Chiave(p, kCf1, '1', 2, h);
    EXPECT_EQ(r->RequeryNoto(immagine + "x"), 0);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 5);
    EXPECT_EQ(r->MoveNext(), 0);
    EXPECT_EQ(r->Field("QQTRSEZ").Testo(), "3");
}

TEST_F(RecordTest, RecordRiusatoSiLeggeComeUnoNuovo) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO"));
    Aggiungi(p, kCf1, '1', 1, 1);
    Aggiungi(p, kCf1, '1', 2, 2);
    Aggiungi(p, kCf1, '1', 5, 3);
    const int h = p.ApriArchivio(0);
    // Used every way that leaves a trace: view, index, reads and moves to the end, a long
    // buffer, a refused value, events off, names changed, a handler connected and let go.
    auto r = Chiave(p, kCf1, '1', 1);
    ASSERT_TRUE(r->SetVista("DEMOV1"));
    ASSERT_EQ(r->Reposition(false), 0);
    while (r->MoveNext() == 0) {
    }
    r->setBuffer(r->buffer() + "coda");
    r->Field("DMDESCR").SetValue("scritto");
    EXPECT_FALSE(r->Field("QUNUQUA").SetValue("non un numero"));
    r->setEventi(false);
    r->setPathArchivio("altro");
    r->setNomeDescrittore("ALTRO");
    r->ChangeRecord.Scollega(r->ChangeRecord.Collega([] {}));
    Record* prima = r.get();
    auto riusato = p.Record(0, r);
    EXPECT_EQ(riusato.get(), prima);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(riusato->fdArchivio(), h);
    auto nuovo = p.Record(0);
    EXPECT_EQ(Aspetto(*riusato), Aspetto(*nuovo));
    EXPECT_EQ(riusato->ChangeRecord.Collega([] {}), nuovo->ChangeRecord.Collega([] {}));
    // Moves start from nowhere, as a new record's do.
    for (auto* x : {riusato.get(), nuovo.get()}) {
        x->Field("QQTR").SetValue("A");
        x->Field("QQCOFI").SetValue(kCf1);
        x->Field("QQTRSEZ").SetValue("1");
        x->Field("QUNUQUA").SetValue(2);
    }
    riusato->ChangeRecord.ScollegaTutti();
    nuovo->ChangeRecord.ScollegaTutti();
    EXPECT_EQ(riusato->MoveNext(), nuovo->MoveNext());
    EXPECT_EQ(Aspetto(*riusato), Aspetto(*nuovo));

    // A record that is not one a new record could be is left alone, and a new one made.
    Controllo controllo("DMDESCR");
    std::shared_ptr<Record> altro;
    const std::vector<std::pair<const char*, std::function<void(std::shared_ptr<Record>&, int&)>>> casi = {
        {"shared", [&](std::shared_ptr<Record>& x, int&) { altro = x; }},
        {"added field", [](std::shared_ptr<Record>& x, int&) { x->Fields().Add("EXTRA", 0, 4096, 4, 0, 0); }},
        {"bound control", [&](std::shared_ptr<Record>& x, int&) { x->Attach(&controllo); }},
        {"change handler", [](std::shared_ptr<Record>& x, int&) { x->ChangeRecord.Collega([] {}); }},
        {"field handler", [](std::shared_ptr<Record>& x, int&) { x->FieldChange.Collega([](Field&) {}); }},
        {"move handler", [](std::shared_ptr<Record>& x, int&) { x->WillChangeRecord.Collega([](bool&, long) {}); }},
        {"other layout", [](std::shared_ptr<Record>&, int& n) { n = 1; }},
        {"standalone", [](std::shared_ptr<Record>& x, int&) { x = std::make_shared<Record>(); }},
    };
    for (const auto& [nome, prepara] : casi) {
        SCOPED_TRACE(nome);
        auto x = p.Record(0);
        int layout = 0;
        prepara(x, layout);
        Record* vecchio = x.get();
        auto y = p.Record(layout, x);
        EXPECT_NE(y.get(), vecchio);
        EXPECT_EQ(x.get(), vecchio);
        EXPECT_EQ(Aspetto(*y), Aspetto(*p.Record(layout)));
        x->Detach(&controllo);
    }
}

// A record laid out again reads as a new one whatever wrote its image or names in between, also
// when it had been laid out again already with nothing written since.
TEST_F(RecordTest, UnRecordRidispostoDopoOgniScritturaSiLeggeComeUnoNuovo) {
    Pds p;
    ASSERT_TRUE(p.Load("DEMO")) << p.UltimoErrore();
    const int h = p.ApriArchivio(0);
    ASSERT_GE(h, 0);
    // A stored record under the key a new record's empty image holds: every read of a new record
    // finds it and brings its code into the image.
    {
        auto r = p.Record(0);
        r->fdArchivio(h);
        ASSERT_TRUE(r->Field("DMCODICE").SetValue(7));
        ASSERT_TRUE(r->Field("DMDESCR").SetValue("memorizzato"));
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    const std::vector<std::pair<const char*, std::function<void(Record&)>>> casi = {
        {"only attached and keyed", [](Record& r) { r.SetKey(0); }},
        {"field", [](Record& r) { r.Field("DMDESCR").SetValue("scritto"); }},
        {"raw value", [](Record& r) { r.Field("DMDESCR").SetRawValue("grezzo"); }},
        {"buffer", [](Record& r) { r.setBuffer(std::string(r.buffer().size(), 'x')); }},
        {"longer buffer", [](Record& r) { r.setBuffer(r.buffer() + "coda"); }},
        {"keyed read", [](Record& r) { EXPECT_EQ(r.Reposition(false), 0); }},
        {"read without events", [](Record& r) { EXPECT_EQ(r.Leggi(false), 0); }},
        {"first at or after", [](Record& r) { EXPECT_EQ(r.Requery(), 0); }},
        {"first", [](Record& r) { EXPECT_EQ(r.MoveFirst(), 0); }},
        {"last", [](Record& r) { EXPECT_EQ(r.MoveLast(), 0); }},
        {"archive name", [](Record& r) { r.setPathArchivio("altro"); }},
        {"descriptor name", [](Record& r) { r.setNomeDescrittore("ALTRO"); }},
    };
    for (const auto& [nome, scrivi] : casi) {
        SCOPED_TRACE(nome);
        auto x = p.Record(0);
        Record* stesso = x.get();
        x = p.Record(0, x);
        ASSERT_EQ(x.get(), stesso);
        x->fdArchivio(h);
        scrivi(*x);
        auto y = p.Record(0, x);
        ASSERT_EQ(y.get(), stesso);
        EXPECT_EQ(Aspetto(*y), Aspetto(*p.Record(0)));
        // Written again after a laying out that found it untouched.
        y->fdArchivio(h);
        scrivi(*y);
        auto z = p.Record(0, y);
        ASSERT_EQ(z.get(), stesso);
        EXPECT_EQ(Aspetto(*z), Aspetto(*p.Record(0)));
    }
}
