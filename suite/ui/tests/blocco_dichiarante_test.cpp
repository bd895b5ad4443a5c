#include <gtest/gtest.h>

#include <QSysInfo>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "pannello_prova_quadro.h"
#include "records/records.h"
#include "services/accessi.h"
#include "ui/blocco_dichiarante.h"

using namespace suite::ui;

namespace {

constexpr const char* kAnagrafica = "/usr/diz4/anag4";

class BloccoDichiaranteTest : public prova_quadro::AmbienteQuadro {
protected:
    std::string Chiave() const { return "A" + cf_; }
    // The note of the declarant's lock beside the archive.
    std::filesystem::path Nota() const {
        std::string hex;
        for (unsigned char c : Chiave()) {
            static const char* cifre = "0123456789abcdef";
            hex += cifre[c >> 4];
            hex += cifre[c & 15];
        }
        return radice_ / "diz4" / "anag4.titolari" / hex;
    }
};

// A declarant held through another lock is refused with the holder's workstation and user; once
// the holder lets it go (its note with it), it is taken.
TEST_F(BloccoDichiaranteTest, AHeldDeclarantIsRefusedNamingItsHolder) {
    BloccoDichiarante primo, secondo;
    ASSERT_EQ(primo.Blocca(kAnagrafica, Chiave()), 0);
    EXPECT_TRUE(primo.Tenuto());
    EXPECT_TRUE(std::filesystem::exists(Nota()));
    EXPECT_EQ(primo.MotivoRifiuto(), "");

    EXPECT_EQ(secondo.Blocca(kAnagrafica, Chiave()), -2);
    EXPECT_EQ(secondo.Iserrno(), records::ErrBloccato);
    EXPECT_EQ(secondo.MotivoRifiuto(), "Il dichiarante è in uso su un'altra postazione (postazione " +
                                           QSysInfo::machineHostName().toStdString() + ", utente " +
                                           suite::GestoreAccessi().NomeUtente(0) + ").");
    secondo.MostraRifiuto();
    ASSERT_EQ(msg_->Mostrati().size(), 1u);
    EXPECT_EQ(msg_->Mostrati()[0].titolo, "Attenzione");

    EXPECT_TRUE(primo.Rilascia());
    EXPECT_FALSE(std::filesystem::exists(Nota()));
    EXPECT_EQ(secondo.Blocca(kAnagrafica, Chiave()), 0);
}

// The two refusals the record layer answers alike (-2) are told apart; an archive that does not
// open is said too; a note left by a process of this workstation that has ended is not believed.
TEST_F(BloccoDichiaranteTest, EachRefusalSaysItsReason) {
    BloccoDichiarante b;
    EXPECT_EQ(b.Blocca(kAnagrafica, "AZZZZZZ99Z99Z999Z"), -2);
    EXPECT_EQ(b.Iserrno(), records::ErrNonTrovato);
    EXPECT_EQ(b.MotivoRifiuto(), "Il record anagrafico del dichiarante non è stato trovato: il dichiarante potrebbe "
                                 "essere stato cancellato da un'altra postazione.");

    EXPECT_EQ(b.Blocca("/usr/diz4/nessuno", Chiave()), -1);
    EXPECT_FALSE(b.Aperto());
    EXPECT_EQ(b.MotivoRifiuto(),
              "Impossibile aprire l'archivio anagrafico dei dichiaranti: il dichiarante non può essere aperto.");

    BloccoDichiarante titolare;
    ASSERT_EQ(titolare.Blocca(kAnagrafica, Chiave()), 0);
    const pid_t finito = fork();
    if (finito == 0) ::_exit(0);
    ASSERT_GT(finito, 0);
    ::waitpid(finito, nullptr, 0);
    std::ofstream(Nota(), std::ios::trunc) << "postazione=" << QSysInfo::machineHostName().toStdString()
                                           << "\nutente=andato\nprocesso=" << finito << "\n";
    EXPECT_FALSE(BloccoDichiarante::Titolare(kAnagrafica, Chiave()));
    EXPECT_EQ(b.Blocca(kAnagrafica, Chiave()), -2);
    EXPECT_EQ(b.MotivoRifiuto(), "Il dichiarante è in uso su un'altra postazione.");
}

}  // namespace
