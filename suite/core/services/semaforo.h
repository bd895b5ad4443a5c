#pragma once
#include <string>

// The workstation semaphore: it keeps archive-wide work of one workstation (process) from
// running while another workstation works on the same data root.
//
// Holds, by the second of the seven integers:
//   3          exclusive: archive-wide work (service jobs, base-module rebuild, entry patches).
//              Granted only when no other process holds the semaphore in any way.
//   any other  shared (the shell's hold while a declarant is open, 1): granted unless another
//              process holds it exclusively; any number of processes share it.
// The other integers (1, 0, 0, 512, 1 or 0, 0 or 1 in the callers) are accepted and not read.
// Holds of one process never refuse each other: a service job of the shell takes the exclusive
// hold while the shell keeps its shared one.
//
// Between processes the semaphore is an open-file-description lock (fcntl F_OFD_SETLK, never
// waiting) on the lock file "kelsemaforo.lck" at the top of the data root: a read lock while the
// process holds only shared holds, a write lock while it holds an exclusive one. The kernel drops
// it when the process ends, also by a crash, so a hold never outlives its owner.
//
// Results: 1 granted; 0 refused (another process holds it); -1 no data root, or the lock file
// cannot be opened.
namespace suite {

inline constexpr int SemaforoEsclusivo = 3;
inline constexpr const char* FileSemaforo = "kelsemaforo.lck";

// The semaphore object of the shell and of the service jobs (m_oSemaforo). One hold per object;
// it lasts until Rilascia or the end of the object.
class Semaforo {
public:
    Semaforo() = default;
    ~Semaforo();
    Semaforo(const Semaforo&) = delete;
    Semaforo& operator=(const Semaforo&) = delete;

    // Takes the hold the integers ask for. An object that already holds gives its hold up first.
    int Acquisisci(int a, int tipo, int c, int d, int e, int f, int g);
    void Rilascia();
    bool Tenuto() const { return tenuto_; }
    bool Esclusivo() const { return tenuto_ && esclusivo_; }

private:
    bool tenuto_ = false;
    bool esclusivo_ = false;
    std::string file_;  // the lock file of the hold (the data root may change between holds)
};

// Releases every hold of `ambiente` taken through SemaforoServ32.
void SemaforoServ32Rilascia(void* ambiente);

// For tests: how many holds this process keeps (all objects and environments).
int HoldsSemaforoProcesso();

}  // namespace suite

// The declared form of the computation libraries: SemaforoServ32 (0, 3, 0, 0, 512, 0, 1,
// g_lpSemaforoEnv). The hold belongs to the environment pointer: asking again with the same
// environment while it holds (an exclusive hold, or a shared one when a shared one is asked)
// answers 1 without a second hold, and the hold lasts until
// suite::SemaforoServ32Rilascia (ambiente) or the end of the process. A null environment is one
// environment of its own.
int SemaforoServ32(int a, int tipo, int c, int d, int e, int f, int g, void* ambiente);
