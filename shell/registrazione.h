#pragma once
// The program's start-up registration: every library linked into the program registers its
// classes (ProgIDs, panels by quadro key) and the computation libraries their hook tables for the
// form engine, here, once, before the frame is created. A new library adds its one line.
void RegistraLibrerieProgramma();
